/*
 * Lists the places of a world that name one record, and opens the one double-clicked.
 * showReferences() reads the world, looks the record up in an index built for the call, and makes
 * a tree of group headings with reference lines below them. Each reference line carries its
 * position in references_ and fileKinds_, which are filled side by side, and openItem() uses it to
 * find the place again. folder_, kind_ and vnum_ keep the last question, so that fileChanged() can
 * ask it again.
 */
#include "worlds/windows/formReferences.h"

#include "toolkit/Fields.h"

#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace zw {
namespace {

// Holds a line's position in references_, or -1 on a group heading.
constexpr int ReferenceRole = Qt::UserRole;

// The groups, by the kind of file a reference stands in.
QString GroupName(WorldKind kind) {
    switch (kind) {
    case WorldKind::Rooms:
        return QStringLiteral("Rooms (exits and keys)");
    case WorldKind::Zones:
        return QStringLiteral("Zone commands");
    case WorldKind::Shops:
        return QStringLiteral("Shops");
    case WorldKind::Objects:
        return QStringLiteral("Objects (containers' keys and triggers)");
    case WorldKind::Mobiles:
        return QStringLiteral("Mobiles (triggers)");
    case WorldKind::Triggers:
        return QStringLiteral("Trigger scripts");
    case WorldKind::Quests:
        return QStringLiteral("Quests");
    }
    // Reached only by a value outside the cases above; its heading would then show the count
    // alone.
    return {};
}

} // namespace

formReferences::formReferences(std::function<void(const Finding&)> open) : open_(std::move(open)) {
    setObjectName(QStringLiteral("formReferences"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("References"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("labelReferences"));
    layout->addWidget(title_);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("listReferences"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Where"), QStringLiteral("What")});
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    resize(720, 420);
}

// Drops the old answer and stores the new question before reading. When the read fails the list is
// therefore empty, but a later change in that folder still asks the same question.
Status formReferences::showReferences(const std::string& folder, WorldKind kind,
                                      std::int32_t vnum) {
    list_->clear();
    references_.clear();
    fileKinds_.clear();
    folder_ = folder;
    kind_ = kind;
    vnum_ = vnum;
    const Result<World> world = ReadWorld(folder);
    if (!world) {
        title_->setText(QString());
        return world.error();
    }
    const ReferenceIndex index = IndexReferences(world.value());
    references_ = index.find(kind, vnum);
    const QString noun = QString::fromLatin1(InfoOf(kind).noun);
    title_->setText(QStringLiteral("%1 %2: %3 %4")
                        .arg(noun)
                        .arg(vnum)
                        .arg(references_.size())
                        .arg(references_.size() == 1 ? QStringLiteral("reference")
                                                     : QStringLiteral("references")));
    setWindowTitle(QStringLiteral("References to %1 %2").arg(noun).arg(vnum));
    std::vector<std::pair<WorldKind, QTreeWidgetItem*>> groups;
    for (std::size_t i = 0; i < references_.size(); ++i) {
        const Reference& reference = references_[i];
        const WorldKind fileKind = index.file(reference.file).kind;
        fileKinds_.push_back(fileKind);
        // Groups come in the order their kinds first turn up among the references; a kind with no
        // reference gets no heading.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == fileKind; });
        if (group == groups.end()) {
            auto* top = new QTreeWidgetItem(list_);
            // Without this the role would be unset and read as 0, and a double-click on a heading
            // would open the first reference.
            top->setData(0, ReferenceRole, -1);
            groups.emplace_back(fileKind, top);
            // Adding to the vector may move its elements, so the iterator is taken again.
            group = groups.end() - 1;
        }
        auto* item = new QTreeWidgetItem(group->second);
        item->setText(0, ToDisplay(reference.name) + QLatin1Char(':') +
                             QString::number(reference.use.line));
        item->setText(1, ToDisplay(reference.where));
        item->setData(0, ReferenceRole, static_cast<int>(i));
    }
    // The headings wait until the lines are in, because each shows its number of children, as in
    // "Shops (2)".
    for (auto& [fileKind, top] : groups) {
        top->setText(0, GroupName(fileKind) + QStringLiteral(" (%1)").arg(top->childCount()));
        top->setExpanded(true);
    }
    list_->resizeColumnToContents(0);
    return Done{};
}

void formReferences::fileChanged(const std::string& path) {
    if (folder_.empty() || refreshDue_) {
        return;
    }
    // Both paths are made canonical, so that two spellings of one folder compare equal. The weak
    // form also takes a path whose file is gone, as after a Delete.
    const std::filesystem::path world = std::filesystem::weakly_canonical(folder_);
    const std::filesystem::path changed = std::filesystem::weakly_canonical(path);
    // Compares whole path components: for /lib/world, the file /lib/world/wld/30.wld uses up all
    // of the world's components and counts as inside, while /lib/world2/30.wld differs at the last
    // one and does not.
    const auto [end, at] =
        std::mismatch(world.begin(), world.end(), changed.begin(), changed.end());
    if (end != world.end()) {
        return;
    }
    // Further changes return early until the timer fires, so several files saved in one go cost
    // one reading of the world.
    refreshDue_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshDue_ = false;
        (void)showReferences(folder_, kind_, vnum_);
    });
}

void formReferences::openItem(QTreeWidgetItem* item) {
    // A heading gives -1 and is turned away by the range test below, as is a missing item.
    const int index = item == nullptr ? -1 : item->data(0, ReferenceRole).toInt();
    if (index < 0 || index >= static_cast<int>(references_.size()) || !open_) {
        return;
    }
    const Reference& reference = references_[static_cast<std::size_t>(index)];
    // A Finding is used here only to carry a place to open_, which takes no other type; its check
    // is left unset.
    Finding place;
    place.severity = Severity::Note;
    place.file = (std::filesystem::path(folder_) / reference.name).string();
    place.name = reference.name;
    place.line = reference.use.line;
    place.kind = fileKinds_[static_cast<std::size_t>(index)];
    // The owner is the record that holds the reference, not vnum_, the record it refers to.
    place.vnum = reference.use.owner;
    place.record = reference.use.record;
    place.message = reference.where;
    open_(place);
}

} // namespace zw
