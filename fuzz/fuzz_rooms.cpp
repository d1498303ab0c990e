// Any bytes given to the room reader either load, or are refused with an error naming the
// file and a line, leaving the table reset. What loaded is written again, and that text
// must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "rooms/records/RoomFile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool IsReset(const zw::RoomTable& table) {
    for (const auto& room : table) {
        if (room.vnum != 0 || !room.name.empty() || !room.description.empty() ||
            !room.roomFlags.empty() || room.sectorType != 0) {
            return false;
        }
        for (const auto& exit : room.exits) {
            if (!exit.noExit || !exit.description.empty() || !exit.keywords.empty() ||
                exit.doorFlag != 0 || exit.keyVnum != 0 || exit.toVnum != 0) {
                return false;
            }
        }
        for (const auto& extra : room.extraDescs) {
            if (!extra.keywords.empty() || !extra.description.empty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zw;
    return fuzz::CheckRoundTrip<RoomTable>(
        data, size, ResetRoomTable, ParseRooms,
        [](const RoomTable& rooms, int count, LineEnd lineEnd) {
            return FormatRooms(rooms, count, 30, lineEnd);
        },
        IsReset);
}
