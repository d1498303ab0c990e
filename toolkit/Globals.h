#pragma once

#include "toolkit/OpenDocuments.h"
#include "worlds/checks/SaveChecks.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zw {

// The program-wide state: the world directory. `main` owns the one instance and hands it
// to the main window, which hands it on to the editors.
struct Globals {
    QString progDir;  // the program's own directory
    QString worldDir; // directory of the file being edited, with its trailing separator
    // The world checks of the editors' Saves, shared by every editor: it keeps the world
    // it last read.
    std::shared_ptr<SaveChecker> saveChecks = std::make_shared<SaveChecker>();
    // Every file open in any window, each once.
    std::shared_ptr<DocumentManager> documents = std::make_shared<DocumentManager>();
    // Shows what names record `vnum` of `kind` in the world of the file at `path` (the
    // main window's References); none where no such window is (an editor shows no
    // References button then).
    std::function<void(const std::string& path, WorldKind kind, std::int32_t vnum)> showReferences;

    // Every change of an open file makes the world kept for the checks and names read that
    // file again, before any window hears of it.
    Globals();

    // Makes the program directory the process's current directory.
    void ChProgDir() const;
};

} // namespace zw
