#pragma once

#include "maps/layout/MapLayout.h"
#include "rooms/records/RoomRecord.h"

#include <vector>

namespace zw {

// The map's view of rooms 0 .. count-1 of a room table: number, name, sector and the
// exits in use, in direction order.
std::vector<MapRoom> MapRoomsOf(const RoomTable& table, int count);

} // namespace zw
