#pragma once

#include "maps/layout/MapLayout.h"
#include "rooms/records/RoomRecord.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zw {

// The map's view of the rooms of a room file: number, name, sector and the exits in
// use, in direction order.
std::vector<MapRoom> MapRoomsOf(const RoomDocument& document);

// The rooms the other zones of a world folder hold, for the map's exits out of its zone.
struct WorldRooms {
    std::set<std::int32_t> vnums;  // the rooms of the files read
    std::set<std::int32_t> unread; // the zone numbers of room files that could not be read

    // Whether room `vnum` may exist: it is in a file read, or in the hundred of a zone
    // whose file could not be read.
    bool mayExist(std::int32_t vnum) const;
};

// Reads every room file ("*.wld") of `folder` but `except` (a bare file name).
WorldRooms ReadWorldRooms(const std::string& folder, const std::string& except);

} // namespace zw
