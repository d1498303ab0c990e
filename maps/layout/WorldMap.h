#pragma once

#include "maps/layout/MapLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// A zone of the world map: the zone's number (its room file's), the file, its room count,
// the name its zone file gives it ("" when there is no zone file, or it cannot be read)
// and the name of its lowest room.
struct WorldZone {
    int zone = 0;
    std::string file;
    int rooms = 0;
    std::string name;
    std::string firstRoom;
};

// The exits between two zones, both ways: `a` below `b`.
struct ZoneLink {
    int a = 0;
    int b = 0;
    int exits = 0;

    bool operator==(const ZoneLink&) const = default;
};

// The world as the world map draws it: every zone a block on a cell (the layout's rooms
// are the zones, by number), the links between zones, and the room files that could not
// be read (by file name).
struct WorldMap {
    std::vector<WorldZone> zones; // by zone number
    std::vector<ZoneLink> links;  // by a, then b
    MapLayout layout;
    std::vector<std::string> unread;
};

// The zones as the layout takes them: each zone a room whose exits lead to the zones its
// rooms' flat exits lead to most, in the direction most of them take (the lowest
// direction among equals). Up and down only join zones through the links.
struct ZoneExits {
    int zone = 0;
    // The exits of the zone's rooms into another zone: direction and that zone.
    std::vector<std::pair<int, int>> exits;
};
std::vector<MapRoom> ZoneRooms(const std::vector<ZoneExits>& zones);

// Reads the room files of the world folder `folder` (its "wld" folder, or `folder`
// itself when it has none): a file whose name does not begin with its zone number, or
// that the reader refuses, is left off the map.
WorldMap ReadWorldMap(const std::string& folder);

} // namespace zw
