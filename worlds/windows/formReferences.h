#pragma once

#include "core/Result.h"
#include "worlds/checks/WorldChecks.h"
#include "worlds/references/ReferenceIndex.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zw {

// Every place of a world that names one record: a line each, grouped by the kind of
// file it stands in (rooms' exits, zone commands, shops, triggers' scripts ...), with its
// file, line and what it is. A double-click opens that file's editor at the record that
// names it. A top-level window of its own.
class formReferences : public QWidget {
    Q_OBJECT
public:
    // `open` opens a place's file in its editor at its record.
    explicit formReferences(std::function<void(const Finding&)> open);

    // Reads the world in `folder` and lists what names `vnum` of `kind`; false (with the
    // error) when the folder cannot be read.
    Status showReferences(const std::string& folder, WorldKind kind, std::int32_t vnum);

    const std::vector<Reference>& references() const { return references_; }

    // The file at `path` changed (a Save, a Delete, an undo or redo): when it lies in the
    // world shown, the list is made again, once the events at hand are done.
    void fileChanged(const std::string& path);

private:
    void openItem(QTreeWidgetItem* item);

    std::function<void(const Finding&)> open_;
    std::string folder_;
    WorldKind kind_ = WorldKind::Rooms;
    std::int32_t vnum_ = 0;
    bool refreshDue_ = false;
    std::vector<Reference> references_;
    std::vector<WorldKind> fileKinds_; // beside references_
    QLabel* title_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace zw
