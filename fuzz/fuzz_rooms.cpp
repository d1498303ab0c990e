// Any bytes given to the room reader either load, or are refused with an error naming the
// file and a line, leaving the table reset. What loaded is written again, and that text
// must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "rooms/records/RoomFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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
    // Every input is read into a table in its reset state. The tables are allocated once:
    // allocating some hundred kilobytes afresh for each input would cost more than the read.
    static const auto table = std::make_unique<RoomTable>();
    static const auto again = std::make_unique<RoomTable>();
    ResetRoomTable(*table);
    const auto loaded = ParseRooms(fuzz::Bytes(data, size), fuzz::FileName, *table);
    if (!loaded) {
        fuzz::CheckRefusal(loaded.error());
        fuzz::Check(IsReset(*table), "a refused file left data in the table");
        return 0;
    }
    const int count = loaded.value().count;
    fuzz::Check(count >= 0 && count <= TableCapacity, "record count out of range");
    const auto text = FormatRooms(*table, count, 30, loaded.value().lineEnd);
    if (!text) {
        return 0;
    }

    ResetRoomTable(*again);
    const auto reloaded = ParseRooms(text.value(), fuzz::FileName, *again);
    fuzz::CheckReadBack(reloaded, count);
    const auto rewritten = FormatRooms(*again, count, 30, loaded.value().lineEnd);
    fuzz::CheckSameText(rewritten, text.value());
    return 0;
}
