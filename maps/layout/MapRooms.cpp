#include "maps/layout/MapRooms.h"

#include "rooms/records/RoomFile.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zw {

std::vector<MapRoom> MapRoomsOf(const RoomTable& table, int count) {
    std::vector<MapRoom> rooms;
    for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i) {
        const RoomRecord& record = table[static_cast<std::size_t>(i)];
        MapRoom room{record.vnum, record.name, record.sectorType, {}};
        for (int d = 0; d < DirectionCount; ++d) {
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
    return vnums.count(vnum) != 0 || (vnum >= 0 && unread.count(vnum / 100) != 0);
}

WorldRooms ReadWorldRooms(const std::string& folder, const std::string& except) {
    namespace fs = std::filesystem;
    WorldRooms world;
    auto table = std::make_unique<RoomTable>();
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& path = entry->path();
        if (path.extension() != ".wld" || path.filename() == except) {
            continue;
        }
        ResetRoomTable(*table);
        const Result<LoadInfo> read = LoadRooms(path.string(), *table);
        if (!read) {
            const std::string zone = path.stem().string();
            if (!zone.empty() && zone[0] >= '0' && zone[0] <= '9') {
                world.unread.insert(std::atoi(zone.c_str()));
            }
            continue;
        }
        for (int i = 0; i < read.value().count; ++i) {
            world.vnums.insert((*table)[static_cast<std::size_t>(i)].vnum);
        }
    }
    return world;
}

} // namespace zw
