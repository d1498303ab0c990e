/*
 * Turns two ready-made forests of preview nodes into a tree widget and shows one of them at a
 * time, with notes below it. The constructor builds the widgets and leaves the tree empty;
 * SetupForm then stores both forests and the placement text and draws the first view. From then on
 * a change in the combo box leads to showMoment, which redraws tree and notes from the stored
 * data, so switching views computes no reset again.
 */
#include "zones/windows/formZonePreview.h"

#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace zw {
namespace {

// Adds the nodes under `parent` in their given order, depth first. Each item is owned by its
// parent item, so clearing the tree frees them all; a node without children ends the recursion.
void AddNodes(QTreeWidgetItem* parent, const std::vector<PreviewNode>& nodes) {
    for (const PreviewNode& node : nodes) {
        auto* item = new QTreeWidgetItem(parent, QStringList{ToDisplay(node.text)});
        AddNodes(item, node.children);
    }
}

} // namespace

formZonePreview::formZonePreview() {
    setObjectName(QStringLiteral("formZonePreview"));
    setWindowTitle(QStringLiteral("Reset Preview"));
    comboMoment_ = new QComboBox(this);
    comboMoment_->setObjectName(QStringLiteral("comboMoment"));
    // The order matters: showMoment takes index 1 as the next reset and any other index as the
    // boot.
    comboMoment_->addItems({QStringLiteral("After the boot"), QStringLiteral("At the next reset")});
    auto* labelMoment = MakeLabel(this, "labelMoment", "&Show the zone:");
    labelMoment->setBuddy(comboMoment_);
    treePreview_ = new QTreeWidget(this);
    treePreview_->setObjectName(QStringLiteral("treePreview"));
    treePreview_->setHeaderHidden(true);
    treePreview_->setMinimumSize(560, 320);
    treePreview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UseFixedFont(treePreview_);
    labelNotes_ = MakeLabel(this, "labelNotes", "");
    labelNotes_->setWordWrap(true);
    labelNotes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    buttonClose_ = MakeButton(this, "buttonClose", "Close");
    auto* momentRow = new QHBoxLayout;
    momentRow->addWidget(labelMoment);
    momentRow->addWidget(comboMoment_);
    momentRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(momentRow);
    layout->addWidget(treePreview_, 1);
    layout->addWidget(labelNotes_);
    layout->addLayout(MakeButtonRow({}, {buttonClose_}));
    // Connected after the combo box is filled: adding the first entries selects index 0 and emits
    // this signal, which would run showMoment before the tree and the label exist.
    connect(comboMoment_, &QComboBox::currentIndexChanged, this, [this] { showMoment(); });
    connect(buttonClose_, &QPushButton::clicked, this, [this] { finish(); });
    setEscapeButton(buttonClose_);
    setFrameCloseButton(buttonClose_);
    setDefaultSize();
}

// Leaves the combo box as it is, so a repeated call redraws the moment already chosen. The members
// must be set before showMoment, which reads them.
void formZonePreview::SetupForm(const QString& fileName, std::vector<PreviewNode> boot,
                                std::vector<PreviewNode> next, const QString& placement) {
    setWindowTitle(QStringLiteral("Reset Preview [%1]").arg(fileName));
    boot_ = std::move(boot);
    next_ = std::move(next);
    placement_ = placement;
    showMoment();
}

void formZonePreview::showMoment() {
    const bool next = comboMoment_->currentIndex() == 1;
    treePreview_->clear();
    // Children of the invisible root are the tree's top-level lines.
    AddNodes(treePreview_->invisibleRootItem(), next ? next_ : boot_);
    // Expands the items present now, so it has to follow the filling.
    treePreview_->expandAll();
    QStringList notes;
    if (!placement_.isEmpty()) {
        notes << placement_;
    }
    notes << (next ? QStringLiteral(
                         "One lifespan after the boot, with no player in the game: what the "
                         "boot loaded is still there and counts against the maximums. Not "
                         "shown: what other zones' resets loaded in the meantime, where "
                         "mobiles wandered, and commands a script changed.")
                   : QStringLiteral("As the server's boot leaves the zone: the zones before it "
                                    "in the zone index reset first, and what they loaded counts "
                                    "against the maximums; what they put in this zone's rooms "
                                    "names the zone that loaded it."));
    notes << QStringLiteral(
        "The reset commands run as the server runs them, with no chance involved; the "
        "scripts of triggers do not run here. A line under a mobile, object or room tells "
        "each load, wear or reset script the server runs, and how often (its percentage): "
        "what such a script loads, purges or moves is not shown.");
    // The text goes in before the height is measured, as heightForWidth depends on it. A label
    // still 100 wide before layout is measured at the tree's minimum of 560, with one line to
    // spare.
    labelNotes_->setText(notes.join(QStringLiteral("\n\n")));
    // A wrapped label asks no height of the window by itself: the notes get the lines
    // they need at the tree's width.
    labelNotes_->setMinimumHeight(
        labelNotes_->heightForWidth(std::max(labelNotes_->width(), treePreview_->minimumWidth())) +
        labelNotes_->fontMetrics().lineSpacing());
}

} // namespace zw
