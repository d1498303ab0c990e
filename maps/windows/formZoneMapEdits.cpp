// The building on the map: digging rooms, joining them and removing exits, each one step
// of the room file's history.

#include "maps/layout/MapEdits.h"
#include "maps/layout/MapPositionFile.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/formZoneMap.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace zw {

namespace {

// Indexed by direction number, so the order must match those numbers. The diagonals stand last,
// which lets menuAt leave them out by stopping early.
const char* const DirectionCaptions[AllDirectionCount] = {
    "North", "East",      "South",     "West",      "Up",
    "Down",  "NorthWest", "NorthEast", "SouthEast", "SouthWest"};

// The index is not checked: direction must be from 0 up to, but not including, AllDirectionCount.
QString Caption(int direction) {
    return QString::fromLatin1(DirectionCaptions[direction]);
}

QString ZoneName(const QString& zoneFilePath) {
    return QFileInfo(zoneFilePath).fileName().section(QLatin1Char('.'), 0, 0);
}

} // namespace

void formZoneMap::setEditGuard(std::function<bool(const std::vector<std::int32_t>&)> guard) {
    editGuard_ = std::move(guard);
}

// The result is always false, so a caller can show the reason and give up in one return statement.
bool formZoneMap::refuse(const QString& title, const QString& why) {
    ShowMessage(this, title, why);
    return false;
}

// The one way by which digging, joining and removing reach the file. The checks come first, then
// the change is applied to the document, and the commit follows; true is returned only after the
// commit succeeded.
bool formZoneMap::commitChange(const RoomChange& change, const QString& text, std::int32_t show) {
    if (!change.refused.empty()) {
        // The reason as a sentence: "Room 3001 has the east exit already, to 3002."
        QString why = ToDisplay(change.refused) + QLatin1Char('.');
        why[0] = why[0].toUpper();
        // The first word of the step's text makes the title: "Dig Room 3005" gives "Dig Refused".
        // A new kind of step should therefore have a text that begins with its verb.
        return refuse(text.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" Refused"), why);
    }
    std::vector<std::int32_t> touched;
    for (const RoomRecord& room : change.rooms) {
        touched.push_back(room.vnum);
    }
    // Asked before the document is touched, so a no leaves nothing to take back.
    if (editGuard_ && !editGuard_(touched)) {
        return false;
    }
    RoomDocument& document = file_->document();
    // Looked up before the change is applied, since that can add a room and shift the rows. It is
    // -1 when the room is not there yet, as with one about to be dug.
    const int rowBefore = [&] {
        for (int i = 0; i < document.size(); ++i) {
            if (document[i].vnum == show) {
                return i;
            }
        }
        return -1;
    }();
    // The swaps hold the changed entries as they were before and after, which is all that undo and
    // redo need.
    const std::vector<EntrySwap> swaps = ApplyRoomChange(document, change);
    HistoryStep step;
    step.text = text;
    step.vnum = show;
    step.rowBefore = rowBefore;
    for (int i = 0; i < document.size(); ++i) {
        if (document[i].vnum == show) {
            step.row = i;
        }
    }
    // The step belongs to the file's own history, so it holds a plain pointer; a shared one would
    // let the file keep itself alive. The swaps are copied into both functions.
    OpenDocument<RoomDocument>* file = file_.get();
    step.undo = [file, swaps] { PutEntries(file->document(), swaps, true); };
    step.redo = [file, swaps] { PutEntries(file->document(), swaps, false); };
    // Estimates the memory the step holds. Either side of a swap can be missing and then counts 0;
    // descriptions of 200 and 250 characters add 450 to the size of the swap itself.
    for (const EntrySwap& swap : swaps) {
        step.bytes += sizeof(swap) + (swap.before ? swap.before->record.description.size() : 0) +
                      (swap.after ? swap.after->record.description.size() : 0);
    }
    if (!file_->commit(this, std::move(step), [file] { file->reload(); })) {
        return false;
    }
    // Sent only after a successful commit, so a listener never hears of a room whose change was
    // refused.
    emit roomsEdited(show);
    return true;
}

// With a cell, the new room is fixed there on the level shown; without one, as from the menu, the
// layout finds its place. The position file is written before the room file and put back if the
// room is not dug.
bool formZoneMap::digRoom(std::int32_t from, int direction, std::optional<MapCell> cell) {
    const QString title = QStringLiteral("Dig Refused");
    if (!file_) {
        return refuse(title, QStringLiteral("The map shows no room file."));
    }
    // The zone is the file's number ("30.wld"), else the hundred of its first room.
    bool numbered = false;
    int zone = ZoneName(zoneFile_).toInt(&numbered);
    if (!numbered) {
        // For a file name that is not a number, a first room 3001 gives zone 30 by whole division;
        // a file without rooms gives zone 0.
        zone = file_->document().size() > 0 ? file_->document()[0].vnum / 100 : 0;
    }
    const ZoneSpan span = FindZoneSpan(ToFsPath(QFileInfo(zoneFile_).absolutePath()), zone);
    const std::optional<std::int32_t> vnum = NextFreeRoom(file_->document(), span);
    if (!vnum) {
        return refuse(title, QStringLiteral("Zone %1 is full: its rooms take every number from "
                                            "%2 to %3.")
                                 .arg(zone)
                                 .arg(span.bottom)
                                 .arg(span.top));
    }
    const RoomChange change = DigRoom(file_->document(), from, direction, *vnum);
    const QString text = QStringLiteral("Dig Room %1").arg(*vnum);
    // A refused dig goes to commitChange just for its message, and leaves before the position file
    // is written.
    if (!change.refused.empty()) {
        return commitChange(change, text, *vnum);
    }
    // The room stands where it was drawn to (a room fixed there before gives it up): its
    // cell is kept before the dig, so the map is laid out once, with the room in place.
    const MapPositions before = positions_;
    // Remembered so that a position file made by this dig can be told from one that was there
    // before.
    const bool existed = QFileInfo::exists(positionsPath());
    bool placed = false;
    // An unreadable position file, or a failed write below, does not stop the dig: the room is
    // then placed by the layout.
    if (cell && !positionsUnreadable_) {
        MapPositions moved = positions_;
        const MapPlace place{*cell, level_};
        std::erase_if(moved, [&](const auto& entry) { return entry.second == place; });
        moved[*vnum] = place;
        if (const Status written = WriteMapPositions(ToFsPath(positionsPath()), moved); written) {
            positions_ = std::move(moved);
            placed = true;
        } else {
            ShowMessage(this, QStringLiteral("Map Positions Not Saved"),
                        ToDisplay(FormatError(written.error())));
        }
    }
    if (!commitChange(change, text, *vnum)) {
        // No room was dug: the position file is as it was.
        if (placed) {
            // Both copies go back: positions_ in memory, and on disk either the old contents or,
            // where there was no file, none.
            positions_ = before;
            if (existed) {
                WriteMapPositions(ToFsPath(positionsPath()), before);
            } else {
                QFile::remove(positionsPath());
            }
        }
        return false;
    }
    // If the new room lies on another level, as after a dig up or down, the map changes to that
    // level.
    selectRoom(*vnum);
    return true;
}

bool formZoneMap::joinRooms(std::int32_t from, int direction, std::int32_t to) {
    if (!file_) {
        return refuse(QStringLiteral("Join Refused"),
                      QStringLiteral("The map shows no room file."));
    }
    // The room the exit leaves from is the one shown to the builder afterwards.
    return commitChange(JoinRooms(file_->document(), from, direction, to),
                        QStringLiteral("Join Rooms %1 and %2").arg(from).arg(to), from);
}

bool formZoneMap::removeExit(std::int32_t from, int direction, bool bothSides) {
    if (!file_) {
        return refuse(QStringLiteral("Remove Refused"),
                      QStringLiteral("The map shows no room file."));
    }
    // Gives texts such as "Remove the East Exit of Room 3001", which also name the step in the
    // history.
    const QString text = (bothSides ? QStringLiteral("Remove Both Sides of the %1 Exit of Room %2")
                                    : QStringLiteral("Remove the %1 Exit of Room %2"))
                             .arg(Caption(direction))
                             .arg(from);
    return commitChange(RemoveExit(file_->document(), from, direction, bothSides), text, from);
}

// Runs after the mouse event is over, so the room is looked up again and may be gone by now.
void formZoneMap::roomDrawnTo(std::int32_t vnum, QPointF edge, QPointF point) {
    const auto from = layout_.cells.find(vnum);
    if (from == layout_.cells.end() || !file_) {
        return;
    }
    const std::int32_t target = RoomAt(*scene_, point);
    const MapCell cell = CellAt(point);
    // A drag that ends on the room it began on, or on empty ground within that room's own cell,
    // does nothing. RoomAt gives a negative number where there is no room.
    if (target == vnum || (target < 0 && cell == from->second)) {
        return;
    }
    // The direction comes from the edge where the drag began, not from where it ended, so a room
    // can be joined by its east side to one lying west of it. Diagonals are allowed only in the
    // Tba dialect.
    const int direction = EdgeDirection(edge, file_->dialect() == Dialect::Tba);
    if (target >= 0) {
        joinRooms(vnum, direction, target);
    } else {
        // The cell under the pointer is used as it is, even when it does not lie in that
        // direction.
        digRoom(vnum, direction, cell);
    }
}

// A room is looked for before an exit, so where the two overlap the room's menu is given. Over the
// background the result is null and the empty menu is freed.
std::unique_ptr<QMenu> formZoneMap::menuAt(QPointF scenePoint) {
    auto menu = std::make_unique<QMenu>(this);
    const auto add = [&](const QString& name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        // A map filled by setRooms alone has no file to change, so its menu is shown with the
        // actions disabled.
        action->setEnabled(file_ != nullptr);
        connect(action, &QAction::triggered, this, slot);
    };
    if (const std::int32_t vnum = RoomAt(*scene_, scenePoint); vnum >= 0) {
        const int count =
            file_ && file_->dialect() == Dialect::Tba ? AllDirectionCount : DirectionCount;
        for (int d = 0; d < count; ++d) {
            // The actions keep the room and direction as numbers, so they stay valid if the scene
            // is redrawn while the menu is open.
            add(QStringLiteral("actionDig") + Caption(d), QStringLiteral("Dig ") + Caption(d),
                [this, vnum, d] { digRoom(vnum, d); });
        }
        return menu;
    }
    if (const auto exit = ExitAt(*scene_, scenePoint)) {
        const auto [vnum, d] = *exit;
        add(QStringLiteral("actionRemoveExit"),
            QStringLiteral("Remove Exit %1 of %2").arg(Caption(d)).arg(vnum),
            [this, vnum, d] { removeExit(vnum, d, false); });
        add(QStringLiteral("actionRemoveExitBothSides"), QStringLiteral("Remove Both Sides"),
            [this, vnum, d] { removeExit(vnum, d, true); });
        return menu;
    }
    return nullptr;
}

void formZoneMap::showMenu(QPointF scenePoint, QPoint globalPoint) {
    if (std::unique_ptr<QMenu> menu = menuAt(scenePoint)) {
        // exec returns only when the menu has closed, so the menu, owned by this block, lives
        // through the action it starts.
        menu->exec(globalPoint);
    }
}

} // namespace zw
