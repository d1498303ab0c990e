/*
 * Describes zone files to the shell as one kind of window, with commands that make a whole new
 * zone, take it back and make it again. The three commands share one record per shell: New Zone
 * fills it from the window's callback, and Undo and Redo then pass it between standing and undone.
 * Both check the zone's files before they change them, and leave the record as it was when a step
 * fails, so that the same command stays on offer.
 */
#include "zones/windows/ZoneWindows.h"

#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "zones/records/ZoneReader.h"
#include "zones/windows/formNewZone.h"
#include "zones/windows/formZone.h"

#include <QFileInfo>
#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace zw {
namespace {

// The zone New Zone made last, while Undo New Zone and Redo New Zone may take it back and
// make it again: it is no step of a file's history, since it makes files.
struct MadeZone {
    // Empty until a zone is made. Undo and Redo dereference it without asking, since the tests
    // that offer them both require it.
    std::optional<NewZonePlan> plan;
    NewZoneUndo undo;
    std::int32_t zone = 0;
    bool undone = false;
};

void OpenFirstRoom(KindShell& shell, const MadeZone& made) {
    const QString folder = QFileInfo(FromFsPath(made.plan->roomFile)).absolutePath();
    shell.openKindFile("Room", folder + QLatin1Char('/'), made.zone);
}

// The shell's zone made last.
MadeZone& MadeIn(KindShell& shell) {
    std::any& state = shell.commandState("NewZone");
    // Whoever asks first puts an empty record in. The cast below must name exactly the type stored
    // here, the shared pointer, or std::any_cast throws.
    if (!state.has_value()) {
        state = std::make_shared<MadeZone>();
    }
    return *std::any_cast<std::shared_ptr<MadeZone>&>(state);
}

std::vector<KindCommand> NewZoneCommands() {
    const auto say = [](KindShell& shell, const QString& title, const QString& text) {
        ShowMessage(shell.shellWindow(), title, text);
    };
    return {
        {"NewZone", "New Zone...",
         [](KindShell& shell) {
             // The room editor opens on the new zone's first room.
             auto window = std::make_unique<formNewZone>(
                 shell.lastWorld(),
                 [&shell](const NewZonePlan& plan, const NewZoneUndo& undo, std::int32_t zone) {
                     // The record is replaced whole, so only the zone made last can be taken back.
                     // It is filled before commandsChanged(), so that the tests of Undo and Redo
                     // see the new zone.
                     MadeZone& made = MadeIn(shell);
                     made = MadeZone{plan, undo, zone, false};
                     shell.commandsChanged();
                     OpenFirstRoom(shell, made);
                 });
             shell.keepWindow(std::move(window));
         }},
        {"UndoNewZone", "Undo New Zone",
         [say](KindShell& shell) {
             MadeZone* made = &MadeIn(shell);
             const QString title = QStringLiteral("Undo New Zone");
             if (const Status same = StillAsWritten(*made->plan); !same) {
                 say(shell, title,
                     QStringLiteral("Zone %1 is not taken back: %2.")
                         .arg(made->zone)
                         .arg(ToDisplay(FormatError(same.error()))));
                 return;
             }
             // The editors of the files the zone created must close first; a refusal ends the undo
             // before anything is taken back.
             if (!shell.closeEditorsOf(made->undo.created)) {
                 return;
             }
             if (const Status back = TakeBack(made->undo); !back) {
                 say(shell, title,
                     QStringLiteral("Zone %1 was not wholly taken back.\n%2")
                         .arg(made->zone)
                         .arg(ToDisplay(FormatError(back.error()))));
                 return;
             }
             made->undone = true;
         },
         [](KindShell& shell) {
             // Undo is offered while the zone stands and Redo while it is taken back: never both,
             // and neither before a zone is made.
             const MadeZone& made = MadeIn(shell);
             return made.plan && !made.undone;
         }},
        {"RedoNewZone", "Redo New Zone",
         [say](KindShell& shell) {
             MadeZone* made = &MadeIn(shell);
             const QString title = QStringLiteral("Redo New Zone");
             if (const Status clear = StillAsBefore(made->undo); !clear) {
                 say(shell, title,
                     QStringLiteral("Zone %1 is not made again: %2.")
                         .arg(made->zone)
                         .arg(ToDisplay(FormatError(clear.error()))));
                 return;
             }
             // Writes the plan kept from the first time instead of planning afresh, so the undo
             // kept with it serves the next Undo as well.
             if (const Status written = WriteNewZone(*made->plan); !written) {
                 say(shell, title,
                     QStringLiteral("Zone %1 was not made again; every file is as it was.\n%2")
                         .arg(made->zone)
                         .arg(ToDisplay(FormatError(written.error()))));
                 return;
             }
             made->undone = false;
             OpenFirstRoom(shell, *made);
         },
         [](KindShell& shell) {
             const MadeZone& made = MadeIn(shell);
             return made.plan && made.undone;
         }},
    };
}

} // namespace

const WindowKind& ZoneWindows() {
    static const WindowKind row{
        "Zone", "&Zone", "&New Zone File", "Open Zone File", ".zon", "New Zone File",
        "Open Zone File", "Zone files (*.zon)|*.zon",
        // The zone editor chooses a new file's dialect on its window.
        nullptr, nullptr, WorldKind::Zones,
        [](Globals& globals) { return std::make_unique<formZone>(globals); },
        [](const std::string& path) -> std::optional<Dialect> {
            const Result<ZoneDocument> read = LoadZone(path);
            return read ? std::optional(read.value().dialect) : std::nullopt;
        },
        NewZoneCommands()};
    return row;
}

} // namespace zw
