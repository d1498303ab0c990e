#include "maps/layout/MapRooms.h"

#include <cstddef>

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

} // namespace zw
