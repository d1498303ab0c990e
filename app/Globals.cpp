/*
 * Creates and resets the three record tables at start, and returns the process to the program
 * directory when one is set.
 */
#include "app/Globals.h"

#include <QDir>

namespace zw {

Globals::Globals()
    : rooms(std::make_unique<RoomTable>()), mobiles(std::make_unique<MobileTable>()),
      objects(std::make_unique<ObjectTable>()) {
    ResetRoomTable(*rooms);
    ResetMobileTable(*mobiles);
    ResetObjectTable(*objects);
}

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
