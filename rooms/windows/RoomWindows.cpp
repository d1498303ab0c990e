/*
 * Supplies the window code with its row for room files: captions, file filters, the factory that
 * makes a formRoom and the dialect reader built from RoomFile.
 */
#include "rooms/windows/RoomWindows.h"

#include "rooms/records/RoomWriter.h"
#include "rooms/windows/formRoom.h"

namespace zw {

const WindowKind& RoomWindows() {
    // Made at the first call and shared by later ones, so the reference returned stays good.
    static const WindowKind row{
        "Room",
        "&Room",
        "&New Room File",
        "&Open Room File",
        ".wld",
        "New World File",
        "Open World File",
        "World files (*.wld)|*.wld",
        "CircleMUD 3 room files (*.wld)|*.wld",
        "tbaMUD room files (*.wld)|*.wld",
        WorldKind::Rooms,
        [](Globals& globals) { return std::make_unique<formRoom>(globals); },
        RecordDialect(RoomFile)};
    return row;
}

} // namespace zw
