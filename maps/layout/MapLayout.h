#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zw {

// The directions of an exit as the servers number them: 0 to 5 in both servers, the four
// diagonals (6 to 9) in tbaMUD only.
enum MapDirection : int {
    MapNorth = 0,
    MapEast = 1,
    MapSouth = 2,
    MapWest = 3,
    MapUp = 4,
    MapDown = 5,
    MapNorthWest = 6,
    MapNorthEast = 7,
    MapSouthEast = 8,
    MapSouthWest = 9,
};
inline constexpr int MapDirectionCount = 10;

// The exit of a room as the map needs it.
struct MapExit {
    int direction = 0;
    std::int32_t toVnum = -1; // -1: nowhere
    int doorFlag = 0;         // 0 no door
    std::int32_t keyVnum = -1;
};

// A room as the map needs it: what the layout follows and what the drawing shows.
struct MapRoom {
    std::int32_t vnum = 0;
    std::string name;
    int sector = 0;
    std::vector<MapExit> exits;
};

// A cell of the map's grid: x grows to the east, y to the south (north is up).
struct MapCell {
    int x = 0;
    int y = 0;

    bool operator==(const MapCell&) const = default;
    auto operator<=>(const MapCell&) const = default;
};

// The grid step of a direction: one cell north, east, ... or diagonally; none for up,
// down and numbers that are no direction.
MapCell DirectionStep(int direction);
// Whether the direction is drawn on the grid (all but up, down and unknown numbers).
bool IsFlatDirection(int direction);
// The direction back: south for north, north-west for south-east; up and down swap.
int OppositeDirection(int direction);

// Where a room is drawn: its cell on the grid of its level. Level 0 holds the zone's first
// room; a room up from it stands on level 1, one down on level -1.
struct MapPlace {
    MapCell cell;
    int level = 0;

    bool operator==(const MapPlace&) const = default;
    auto operator<=>(const MapPlace&) const = default;
};

// Cells by room number.
using MapCells = std::map<std::int32_t, MapCell>;
// Fixed places, by room number.
using MapPositions = std::map<std::int32_t, MapPlace>;

// An exit between two rooms of the zone whose target does not lie in the exit's
// direction: drawn as a bent line.
struct BentExit {
    std::int32_t fromVnum = 0;
    int direction = 0;
    std::int32_t toVnum = 0;

    bool operator==(const BentExit&) const = default;
};

struct MapLayout {
    MapCells cells;                     // every room of the input
    std::map<std::int32_t, int> levels; // the level of every room of the input
    std::vector<BentExit> bent;         // in the order of the rooms and their exits

    // The level of room `vnum`; 0 for a room the layout does not hold.
    int levelOf(std::int32_t vnum) const;
    // The levels that hold a room, lowest first.
    std::vector<int> levelsInUse() const;
};

// Lays the rooms out on the grid from their exits, level by level: no two rooms of one
// level share a cell. The parts of the zone that flat exits connect each stand on one
// level. Their levels follow the up and down exits between them (into them too): from
// the part of the lowest room number, on level 0, a part up is one level higher and one
// down one lower; the parts no up or down exit reaches from there start again at level 0
// from their lowest room, in number order. A part holding a fixed room stands on that
// room's level (of its lowest fixed room) and its neighbours follow it. The builder's
// fixed cells are then taken and kept on those levels (a fixed cell for a room not in
// `rooms`, or on a cell of its level a lower room number has taken already, is passed
// over). The parts are laid out in the order their levels were found. Within a part each
// room goes one step from the room that reaches it, through its own exits or the exits
// into it, two-way exits before one-way ones; a room whose cell is taken goes further out
// in the same direction, to the first free cell, and takes its branch along. A part
// reached by up or down from a room laid out before, holding no fixed room, grows from
// the room it reaches, on the cell of the room it is reached from (or the first free one
// east of it), so a stair stands over its foot. Otherwise the first part of a level grows
// from its lowest room, at 0,0 unless that room is fixed (or 0,0 is taken: then the first
// free cell east of it); a later part that holds fixed rooms grows from them; every other
// part is laid out on its own and put beside the ones of its level before, in rows. A
// room number given twice is laid out once, with the first one's exits.
MapLayout LayOutRooms(const std::vector<MapRoom>& rooms, const MapPositions& fixed = {});

// Whether `to` lies in `direction` from `from`, any number of steps out.
bool LiesInDirection(MapCell from, MapCell to, int direction);

} // namespace zw
