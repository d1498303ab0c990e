#include "zones/windows/formZonePreview.h"

#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zw {
namespace {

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
    treePreview_ = new QTreeWidget(this);
    treePreview_->setObjectName(QStringLiteral("treePreview"));
    treePreview_->setHeaderHidden(true);
    treePreview_->setMinimumSize(560, 480);
    treePreview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UseFixedFont(treePreview_);
    buttonClose_ = MakeButton(this, "buttonClose", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(treePreview_);
    layout->addLayout(MakeButtonRow({}, {buttonClose_}));
    connect(buttonClose_, &QPushButton::clicked, this, [this] { finish(); });
    setEscapeButton(buttonClose_);
    setFrameCloseButton(buttonClose_);
    setDefaultSize();
}

void formZonePreview::SetupForm(const QString& fileName, const std::vector<PreviewNode>& tree) {
    setWindowTitle(QStringLiteral("Reset Preview [%1]").arg(fileName));
    treePreview_->clear();
    AddNodes(treePreview_->invisibleRootItem(), tree);
    treePreview_->expandAll();
}

} // namespace zw
