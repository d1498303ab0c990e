#include "rooms/records/RoomRecord.h"

namespace zw {

namespace {

// Field by field rather than by assigning a fresh record: a room is some 260 texts, most
// of them empty, and the table is reset after every read that fails and before every
// read-back, so this stays cheap.
void Reset(std::string& text) {
    if (!text.empty()) {
        text.clear();
    }
}

void Reset(ExtraDescRecord& extra) {
    Reset(extra.keywords);
    Reset(extra.description);
}

void Reset(ExitRecord& exit) {
    exit = ExitRecord{};
}

void Reset(RoomRecord& room) {
    room.vnum = 0;
    Reset(room.name);
    Reset(room.description);
    Reset(room.roomFlags);
    room.sectorType = 0;
    for (ExitRecord& exit : room.exits) {
        Reset(exit);
    }
    for (ExtraDescRecord& extra : room.extraDescs) {
        Reset(extra);
    }
}

} // namespace

void ResetRoomTable(RoomTable& table) {
    for (RoomRecord& room : table) {
        Reset(room);
    }
}

} // namespace zw
