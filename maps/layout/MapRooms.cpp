/*
 * Reduces room records to what the map needs and gathers the room numbers of the other zone files
 * in a folder. The numbers serve to tell exits to real rooms from exits to missing ones; an
 * unreadable file leaves its zone's hundred in doubt, not missing.
 */
#include "maps/layout/MapRooms.h"

#include "rooms/records/RoomReader.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zw {

std::vector<MapRoom> MapRoomsOf(const RoomDocument& document) {
    std::vector<MapRoom> rooms;
    for (int i = 0; i < document.size(); ++i) {
        const RoomRecord& record = document[i];
        MapRoom room{record.vnum, record.name, record.sectorType, {}};
        // The index in the record's exits is the direction number itself, so the exits come out in
        // ascending direction.
        for (int d = 0; d < AllDirectionCount; ++d) {
            const ExitRecord& exit = record.exits[static_cast<std::size_t>(d)];
            if (!exit.noExit) {
                room.exits.push_back({d, exit.toVnum, exit.doorFlag, exit.keyVnum});
            }
        }
        rooms.push_back(std::move(room));
    }
    return rooms;
}

bool WorldRooms::mayExist(std::int32_t vnum) const {
    // Room 3014 falls under zone 30. Without the sign test, -1 / 100 would give 0 and match zone
    // 0.
    return vnums.count(vnum) != 0 || (vnum >= 0 && unread.count(vnum / 100) != 0);
}

WorldRooms ReadWorldRooms(const std::string& folder, const std::string& except) {
    namespace fs = std::filesystem;
    WorldRooms world;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& path = entry->path();
        if (path.extension() != ".wld" || path.filename() == except) {
            continue;
        }
        const Result<RoomDocument> read = LoadRooms(path.string());
        if (!read) {
            const std::string zone = path.stem().string();
            if (!zone.empty() && zone[0] >= '0' && zone[0] <= '9') {
                // atoi stops at the first character that is no digit, so "30.wld" is noted as 30.
                world.unread.insert(std::atoi(zone.c_str()));
            }
            continue;
        }
        for (int i = 0; i < read.value().size(); ++i) {
            world.vnums.insert(read.value()[i].vnum);
        }
    }
    return world;
}

} // namespace zw
