#pragma once

#include "core/Dialect.h"
#include "core/Document.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Globals.h"
#include "worlds/checks/World.h"

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zw {

class ZoneWindow;

// What a command of a kind's menu may ask of the program's shell (the main window).
class KindShell {
public:
    virtual ~KindShell() = default;
    virtual Globals& shellGlobals() = 0;
    // The window the shell's own questions and messages stand over.
    virtual QWidget* shellWindow() = 0;
    // The world folder of the last file chosen or opened (the folder above wld/, zon/
    // ...), or an empty text.
    virtual QString lastWorld() const = 0;
    // Opens the file of `zone` of the kind whose stem is `stem` ("Room") from `folder`
    // (with its trailing separator) in its editor, as Open does, and enters it in the
    // kind's recent list; nullptr, having said why, when it cannot be read.
    virtual FileWindow* openKindFile(const char* stem, const QString& folder, int zone) = 0;
    // Shows `window`, which the shell keeps until it finishes.
    virtual void keepWindow(std::unique_ptr<ZoneWindow> window) = 0;
    // The commands' items are enabled anew by their rules (after a window of a command
    // changed what they depend on).
    virtual void commandsChanged() = 0;
    // What the kind's commands keep in this shell between them, by `key`: empty at first.
    virtual std::any& commandState(const std::string& key) = 0;
    // Closes the editors of the files at `paths` as their close boxes would (an editor
    // with unsaved edits asks first); false when the builder kept one open.
    virtual bool closeEditorsOf(const std::vector<std::string>& paths) = 0;
};

// A command of a kind's menu after its Open item (Zone > New Zone...).
struct KindCommand {
    const char* name;    // after the stem: "NewZone" is menuZoneNewZone
    const char* caption; // "New Zone..."
    std::function<void(KindShell& shell)> run;
    // Whether the item is enabled, asked each time the menu opens and after each command;
    // none: always.
    std::function<bool(KindShell& shell)> enabled = {};
};

// One kind of file as the windows know it: its menu, its file dialogs, its recent list,
// its editor, how a folder's files of the kind show their dialect, and which world check
// findings it opens. The program's shell makes its menus, recent lists, New's filters
// and Check World's double-click from a table of these rows, one per kind, in menu order.
struct WindowKind {
    const char* stem;        // "Mobile": menuMobile, menuMobileNew, menuMobileRecent0, ...
    const char* caption;     // "&Mobile"
    const char* newCaption;  // "&New Mobile File"
    const char* openCaption; // "&Open Mobile File"
    const char* extension;   // ".mob", also the file dialog's default extension
    const char* newTitle;    // "New Mobile File"
    const char* openTitle;   // "Open Mobile File"
    const char* filter;      // "Mobile files (*.mob)|*.mob"
    // New's filters, one per dialect: the dialect of the new file. None: the editor
    // chooses a new file's dialect on its own window.
    const char* circleFilter;
    const char* tbaFilter;
    // The world's files of this kind, whose findings open in this editor.
    WorldKind worldKind;
    // The editor window.
    std::function<std::unique_ptr<FileWindow>(Globals& globals)> makeEditor;
    // The dialect of the file at `path`, when it reads and has records.
    std::function<std::optional<Dialect>(const std::string& path)> dialectOf;
    // The kind's own commands, in menu order after Open.
    std::vector<KindCommand> commands = {};
};

// The dialect probe of a kind of record file: the file's dialect when it reads and holds
// a record.
template <typename Record>
std::function<std::optional<Dialect>(const std::string&)>
RecordDialect(const RecordKind<Record>& kind) {
    return [&kind](const std::string& path) -> std::optional<Dialect> {
        const Result<Document<Record>> read = LoadDocument(kind, path);
        return read && read.value().size() > 0 ? std::optional(read.value().dialect) : std::nullopt;
    };
}

} // namespace zw
