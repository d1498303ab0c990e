// The rows of the room editor's exits panel as they name their destinations and doors,
// and Way Back, which makes the exit back in the destination room.

#include "rooms/windows/formRoom.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"

#include <QCheckBox>
#include <QColor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>

namespace zw {
namespace {

// The door a door flag makes, as the server of `dialect` reads it ("" for none: CircleMUD
// makes no door of tbaMUD's hidden doors, nor either server of a flag it does not know).
QString DoorWords(std::int16_t flag, Dialect dialect) {
    const bool tba = dialect == Dialect::Tba;
    switch (flag) {
    case 1:
        return QStringLiteral("door");
    case 2:
        return QStringLiteral("pick-proof door");
    case 3:
        return tba ? QStringLiteral("hidden door") : QString();
    case 4:
        return tba ? QStringLiteral("hidden pick-proof door") : QString();
    default:
        return {};
    }
}

} // namespace

void formRoom::showExitRows() {
    for (int d = 0; d < AllDirectionCount; ++d) {
        showExitRow(d);
    }
}

// Reads the destination from the row's widgets as typed, but the door from the working copy, which
// is where the door dialog writes it.
void formRoom::showExitRow(int direction) {
    ExitRow& r = row(direction);
    if (!r.name || !worldNames_) {
        return; // the window is still being built
    }
    const bool open = r.check->isChecked();
    // An unchecked row counts as having no destination even if its field still holds a number, so
    // its name is blank and Way Back is off.
    const auto destination = open ? FieldNumber(r.field) : std::nullopt;
    QString name;
    bool known = false;
    if (destination && *destination == -1) {
        name = QStringLiteral("nowhere");
    } else if (destination && FieldNumber(textVNum_) == destination) {
        // The destination is the room on the window: its name as typed now is shown, and it counts
        // as known even when no file holds it yet.
        name = textName_->text();
        known = true;
    } else if (destination) {
        const std::string* found =
            worldNames_->names().roomName(static_cast<std::int32_t>(*destination));
        name = found ? ToDisplay(*found) : QStringLiteral("no such room");
        known = found != nullptr;
    }
    // An empty field and -1 are not errors. Only another number that no file holds, such as 3001
    // in a world without that room, turns the name red.
    const bool missing = destination && *destination != -1 && !known;
    r.name->setText(name);
    r.name->setToolTip(
        missing ? QStringLiteral("No file of the world holds room %1.").arg(*destination) : name);
    r.name->setProperty("zwError", missing);
    QPalette palette = r.name->palette();
    palette.setColor(QPalette::WindowText,
                     missing ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
    r.name->setPalette(palette);

    const ExitRecord& exit = working_.exits[static_cast<std::size_t>(direction)];
    QString mark = open && !exit.noExit ? DoorWords(exit.doorFlag, document().dialect) : QString();
    const bool door = !mark.isEmpty();
    // Key 0 and -1 both count as no key. A flag 2 door with key 3010 reads "pick-proof door, key";
    // with key -1, just "pick-proof door".
    if (door && exit.keyVnum > 0) {
        mark += QStringLiteral(", key");
    }
    r.doorMark->setText(mark);
    r.doorMark->setToolTip(
        door ? QStringLiteral("Door \"%1\", key %2")
                   .arg(ToDisplay(exit.keywords))
                   .arg(exit.keyVnum > 0 ? QString::number(exit.keyVnum) : QStringLiteral("none"))
             : QString());
    r.wayBack->setEnabled(known);
}

// Runs the checks that change nothing first, then stores the fields, builds the changed
// destination record and commits both rooms together. Once keepWorking has been called, every
// early return has to call restoreWorking.
void formRoom::makeWayBack(int direction) {
    ExitRow& r = row(direction);
    const auto destination = FieldNumber(r.field);
    const QString caption = r.check->text();
    if (!r.check->isChecked() || !destination || *destination < 0) {
        ShowMessage(this, QString(),
                    QStringLiteral("The %1 exit leads to no room to come back from.").arg(caption));
        return;
    }
    if (const QString problem = invalidField(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    const auto to = static_cast<std::int32_t>(*destination);
    const std::int32_t here = vnumField();
    const auto indexOf = [](const Document<RoomRecord>& document, std::int32_t vnum) {
        for (int i = 0; i < document.size(); ++i) {
            if (document[i].vnum == vnum) {
                return i;
            }
        }
        return -1;
    };
    // hereIndex below 0 means the room on the window is not in the file yet, so committing adds a
    // record and needs a free place in the zone.
    const int hereIndex = indexOf(document(), here);
    if (hereIndex < 0 && recordCount() >= span().size()) {
        ShowMessage(this, QString(),
                    QStringLiteral("Zone Already Contains %1 Rooms").arg(span().size() - 1));
        return;
    }

    // The file that holds the destination: this one, or another of the world.
    std::shared_ptr<File> other;
    if (to != here && indexOf(document(), to) < 0) {
        const std::string* place = worldNames_->names().roomFile(to);
        if (!place) {
            ShowMessage(this, QString(),
                        QStringLiteral("No file of the world holds room %1.").arg(to));
            return;
        }
        const std::string path =
            (std::filesystem::path(NamesFolderOf(ToFsPath(filePath()))) / *place).string();
        // The file's name without its extension gives the number passed on: 30 for 30.wld, and 0
        // when the stem is not a number.
        const QString stem = QFileInfo(FromFsPath(path)).completeBaseName();
        Result<std::shared_ptr<File>> opened = openOtherFile(path, stem.toInt());
        if (!opened) {
            ShowMessage(this, QString(), ToDisplay(FormatError(opened.error())));
            return;
        }
        other = opened.value();
        // The name list may be behind the file's own contents, so the opened document is searched
        // itself before its index is used below.
        if (indexOf(other->document(), to) < 0) {
            ShowMessage(
                this, QString(),
                QStringLiteral("%1 no longer holds room %2.").arg(other->fileName()).arg(to));
            return;
        }
    }

    // Must precede storeFields, which overwrites the working copy; restoreWorking brings back the
    // state kept here.
    const auto restoreWorking = keepWorking();
    storeFields();
    const int reverse = ReverseDirections[direction];
    // A copy, because for an exit leading to its own room working_ is overwritten further down.
    const ExitRecord exit = working_.exits[static_cast<std::size_t>(direction)];
    const RoomRecord& target = to == here ? working_
                               : other    ? other->document()[indexOf(other->document(), to)]
                                          : document()[indexOf(document(), to)];
    const ExitRecord before = target.exits[static_cast<std::size_t>(reverse)];
    const QString back = QString::fromLatin1(DirectionNames[reverse]);
    // Asks only when a different exit would be lost. Going north from 3001 to 3005, a south exit
    // of 3005 to 3010 prompts; one to 3001, or none, does not.
    if (!before.noExit && before.toVnum != here) {
        const QString leads = before.toVnum == -1 ? QStringLiteral("nowhere")
                                                  : QStringLiteral("to room %1").arg(before.toVnum);
        if (!AskYesNo(
                this, QStringLiteral("Replace Exit"),
                QStringLiteral("Room %1's %2 exit leads %3.\nLead It Back to Room %4 Instead?")
                    .arg(to)
                    .arg(back, leads)
                    .arg(here))) {
            restoreWorking();
            return;
        }
    }
    // An exit that already leads back keeps its description and takes the door from this side;
    // otherwise the old exit is dropped and a blank one filled in.
    ExitRecord made = before.toVnum == here && !before.noExit ? before : ExitRecord{};
    made.noExit = false;
    made.toVnum = here;
    made.doorFlag = exit.doorFlag;
    made.keywords = exit.keywords;
    made.keyVnum = exit.keyVnum;
    RoomRecord changed = target;
    changed.exits[static_cast<std::size_t>(reverse)] = made;
    // Has to be computed before working_ is assigned: when to equals here, target is working_
    // itself and would then equal changed.
    const bool targetChanged = !(changed == target);
    if (to == here) {
        working_ = changed;
    }

    // A room not in the file yet never counts as unchanged, so it is still committed even when the
    // destination needs nothing.
    const bool roomUnchanged = hereIndex >= 0 && document()[hereIndex] == working_;
    if (roomUnchanged && !targetChanged) {
        restoreWorking();
        statusLine_->showMessage(
            QStringLiteral("Room %1's %2 exit leads back here already").arg(to).arg(back));
        return;
    }

    const QString what = QStringLiteral("Way Back %1 from Room %2").arg(back).arg(to);
    const QString done =
        QStringLiteral("Made the way back %1 from Room %2 to Room %3").arg(back).arg(to).arg(here);
    const int slot = hereIndex >= 0 ? hereIndex : insertPosition(here);
    HistoryStep step = commitWorking(slot, hereIndex < 0);
    step.text = what;
    bool committed = false;
    if (to == here || !targetChanged) {
        // The destination is this room, or leads back already: a step of this file.
        committed = commit(std::move(step), done, restoreWorking);
    } else if (!other) {
        // Both rooms are in this file: one step of it.
        HistoryStep there = putRecord(sharedDocument().get(), indexOf(document(), to), changed);
        // The captures copy the step's own functions before the assignment replaces them. Undo
        // runs the two halves in the reverse order of redo.
        step.undo = [first = step.undo, second = there.undo] {
            second();
            first();
        };
        step.redo = [first = step.redo, second = there.redo] {
            first();
            second();
        };
        step.bytes += there.bytes;
        committed = commit(std::move(step), done, restoreWorking);
    } else {
        HistoryStep there = putRecord(other.get(), indexOf(other->document(), to), changed);
        there.text = what;
        // Each file gets its own half of the step. commit is not used here, so the message and the
        // restore on failure are done by hand.
        committed = OpenFile::CommitTogether(
            this, {{sharedDocument(), std::move(step)}, {other, std::move(there)}});
        if (committed) {
            statusLine_->showMessage(done);
        } else {
            restoreWorking();
        }
        if (std::find(wayBackFiles_.begin(), wayBackFiles_.end(), other) == wayBackFiles_.end()) {
            wayBackFiles_.push_back(other);
        }
    }
    if (committed) {
        // The index is looked up again because a new room had none before the commit.
        LoadRecord(indexOf(document(), here));
        selectLine(currentIndex());
    }
}

} // namespace zw
