#pragma once

#include "toolkit/OpenDocuments.h"
#include "worlds/checks/SaveChecks.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLockFile;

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

    // Where the editors keep the recovery files of their unsaved edits; empty: nowhere.
    QString recoveryDir;
    // This run of the program, as its recovery files name it ("4711-1": the process and
    // a count), and the lock it holds in the recovery folder while it runs
    // (`4711-1.lock`): a run whose lock is still held has not ended, and its recovery
    // files are not offered.
    QString run;
    std::shared_ptr<QLockFile> runLock;

    // Every change of an open file makes the world kept for the checks and names read that
    // file again, before any window hears of it; each file opened has its world read and
    // checked on another thread, ahead of its first Save.
    Globals();

    // Keeps the history of every file written (each version a write replaces) in the
    // folder `history` of `configDir`, the user's configuration folder, and the recovery
    // files of unsaved edits in its folder `recovery`. Until then neither is kept. Each
    // call starts a new run (the lock of the one before is let go).
    void keepFilesIn(const QString& configDir);
    // Whether the run `other` is over: not this one, and its lock is no longer held by
    // a process that runs (it crashed, or ended).
    bool runEnded(const QString& other) const;

    // Makes the program directory the process's current directory.
    void ChProgDir() const;
};

} // namespace zw
