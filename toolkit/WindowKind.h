#pragma once

#include "core/Dialect.h"
#include "core/Document.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Globals.h"
#include "worlds/checks/World.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zw {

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
