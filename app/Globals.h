#pragma once

#include "mobiles/records/MobileRecord.h"
#include "objects/records/ObjectRecord.h"
#include "rooms/records/RoomRecord.h"

#include <QString>
#include <memory>

namespace zw {

// The program-wide state: the world directory and the three record tables. `main` owns
// the one instance and hands it to the main window, which hands it on to the editors.
struct Globals {
    Globals();

    QString progDir;  // the program's own directory
    QString worldDir; // directory of the file being edited, with its trailing separator
    // Set by the main window when it launches an editor: a New whose zone file exists
    // already, so that the first Save of the new file replaces the file on disk.
    bool newFileReplacesExisting = false;

    // Heap-held: each table is large.
    std::unique_ptr<RoomTable> rooms;
    std::unique_ptr<MobileTable> mobiles;
    std::unique_ptr<ObjectTable> objects;

    RoomTable& roomTable() { return *rooms; }
    MobileTable& mobileTable() { return *mobiles; }
    ObjectTable& objectTable() { return *objects; }

    // Makes the program directory the process's current directory.
    void ChProgDir() const;
};

} // namespace zw
