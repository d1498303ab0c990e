// The map's layout of rooms on the grid: small zones whose cells are known, and the
// server's stock worlds, where only the rules can be checked.

#include "CoreTestSupport.h"
#include "maps/layout/MapLayout.h"
#include "maps/layout/MapRooms.h"
#include "rooms/records/RoomReader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zw {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// MapCell. Without it a failed comparison would not show the cell as readable coordinates.
inline void PrintTo(const MapCell& c, std::ostream* out) {
    *out << "(" << c.x << "," << c.y << ")";
}
// Prints the direction by number in the notation of the room files, for example "2 D1 -> 3" for an
// exit east from 2 to 3.
inline void PrintTo(const BentExit& b, std::ostream* out) {
    *out << b.fromVnum << " D" << b.direction << " -> " << b.toVnum;
}
} // namespace zw

namespace {

using namespace zw;
namespace fs = std::filesystem;

// A room with plain exits (no doors): {direction, destination}.
MapRoom Room(std::int32_t vnum, std::vector<std::pair<int, std::int32_t>> exits = {}) {
    MapRoom room{vnum, "Room " + std::to_string(vnum), 0, {}};
    // The exits keep the order in which a case lists them. That order matters to the cases, since
    // one of them lists a one-way exit ahead of a two-way one on purpose.
    for (const auto& [direction, to] : exits) {
        room.exits.push_back({direction, to, 0, -1});
    }
    return room;
}

// No two rooms of a level on one cell, and every room of the input has a cell and a level.
void ExpectOneRoomPerCell(const std::vector<MapRoom>& rooms, const MapLayout& layout,
                          const std::string& what) {
    // The key is the level together with the cell, so two rooms may share a cell when they are on
    // different levels, as a floor and the room below it do.
    std::set<std::pair<int, MapCell>> seen;
    for (const auto& [vnum, cell] : layout.cells) {
        // Must come before levels.at(), which throws when the room has no level. A failure leaves
        // this helper only, and the calling test goes on.
        ASSERT_EQ(layout.levels.count(vnum), 1U) << what << ": room " << vnum << " has no level";
        const int level = layout.levels.at(vnum);
        // insert() reports false in `second` when the pair is there already, which means that an
        // earlier room holds this cell on this level.
        EXPECT_TRUE(seen.insert({level, cell}).second)
            << what << ": room " << vnum << " on a taken cell (" << cell.x << "," << cell.y
            << ") of level " << level;
    }
    // Looked up by number, so a room listed twice in the input needs one cell and not two.
    for (const MapRoom& room : rooms) {
        EXPECT_EQ(layout.cells.count(room.vnum), 1U) << what << ": room " << room.vnum;
    }
    // Each room with a cell has been shown to have a level. Equal sizes therefore also rule out a
    // level for a room without a cell.
    EXPECT_EQ(layout.levels.size(), layout.cells.size()) << what;
}

// Every exit between two rooms of the zone that has its way back lies one step away in
// its direction.
void ExpectTwoWayExitsAdjacent(const std::vector<MapRoom>& rooms, const MapLayout& layout) {
    // The pointers refer into `rooms`, which outlives the map. emplace() keeps the first entry for
    // a number, so of a room given twice the first one's exits are searched for the way back.
    std::map<std::int32_t, const MapRoom*> byVnum;
    for (const MapRoom& room : rooms) {
        byVnum.emplace(room.vnum, &room);
    }
    for (const MapRoom& room : rooms) {
        for (const MapExit& exit : room.exits) {
            const auto target = byVnum.find(exit.toVnum);
            // Exits that leave the zone have no target cell to compare with, and up and down have
            // no step on the grid.
            if (target == byVnum.end() || !IsFlatDirection(exit.direction)) {
                continue;
            }
            bool back = false;
            for (const MapExit& other : target->second->exits) {
                // The way back must have the opposite direction and also lead to this very room.
                // Two rooms that each say the other lies east do not count as a two-way exit.
                back = back || (other.direction == OppositeDirection(exit.direction) &&
                                other.toVnum == room.vnum);
            }
            if (!back) {
                continue;
            }
            const MapCell from = layout.cells.at(room.vnum);
            const MapCell step = DirectionStep(exit.direction);
            // The cells must differ by exactly one step: from a room on (1,0), an exit north has
            // to end on (1,-1). Lying further out in the right direction is not enough here.
            EXPECT_EQ(layout.cells.at(exit.toVnum), (MapCell{from.x + step.x, from.y + step.y}))
                << room.vnum << " D" << exit.direction << " -> " << exit.toVnum;
        }
    }
}

// An up or down exit between two rooms of the zone leads off its room's level, unless
// flat exits tie the two rooms to one level (a part both ends of the exit belong to). The
// stock worlds hold stairs whose ends other ways tie to one level, so only the small
// zones are held to it.
void ExpectClimbsChangeLevel(const std::vector<MapRoom>& rooms, const MapLayout& layout,
                             const std::string& what) {
    // The rooms flat exits tie together, by union of their exits both ways.
    std::map<std::int32_t, std::int32_t> parent;
    // Finds the room that stands for a whole group of tied rooms. A room missing from the map, or
    // one that is its own parent, stands for its group. It is a std::function so that the lambda
    // can call itself by name.
    std::function<std::int32_t(std::int32_t)> root = [&](std::int32_t v) {
        auto found = parent.find(v);
        if (found == parent.end() || found->second == v) {
            return v;
        }
        // Points the room straight at its group's root on the way back, which keeps later searches
        // short.
        return found->second = root(found->second);
    };
    for (const MapRoom& room : rooms) {
        for (const MapExit& exit : room.exits) {
            // Exits into other zones are passed over, since their target has no cell and must not
            // tie two parts of this zone together.
            if (IsFlatDirection(exit.direction) && layout.cells.count(exit.toVnum) != 0) {
                // Joins the two groups by hanging one root under the other. When both rooms are in
                // one group already, the root becomes its own parent, which is why root() has to
                // stop at such an entry.
                parent[root(room.vnum)] = root(exit.toVnum);
            }
        }
    }
    // A second pass, because two rooms may be tied by an exit that comes late in the list.
    // Comparing roots before all the groups are joined would demand different levels of rooms that
    // flat exits hold on one.
    for (const MapRoom& room : rooms) {
        for (const MapExit& exit : room.exits) {
            if ((exit.direction != MapUp && exit.direction != MapDown) ||
                layout.cells.count(exit.toVnum) == 0 || root(room.vnum) == root(exit.toVnum)) {
                continue;
            }
            // Only asks that the levels differ. Which of the two is higher is checked by the exact
            // levels in the table of cases.
            EXPECT_NE(layout.levelOf(room.vnum), layout.levelOf(exit.toVnum))
                << what << ": " << room.vnum << " D" << exit.direction << " -> " << exit.toVnum;
        }
    }
}

struct LayoutCase {
    const char* name;
    std::vector<MapRoom> rooms;
    // The positions given beforehand. An entry holds a cell and may hold a level too, as in {{4,
    // 4}, 3}. What becomes of such an entry varies: one for an unknown room is passed over, and of
    // two on the same cell the lower room number keeps it.
    MapPositions fixed;
    MapCells cells;                       // the cells expected for these rooms
    std::vector<BentExit> bent;           // exactly these exits bent
    bool twoWayAdjacent;                  // every two-way exit one step long
    // Stands last and has a default, so that cases which stay on level 0 can leave it out.
    std::map<std::int32_t, int> levels{}; // the rooms not on level 0
};

// The cells count x to the east and y to the south, so a room north of (0,0) is on (0,-1). Parts
// without a link leave a column free between them: with 1 on x 0, room 20 goes to x 2, its
// neighbour 21 to x 3 and the lone 30 to x 5. A floor reached by a stair starts over its foot,
// unless that cell is held on its level: 5 belongs over 2 on (1,0), where 4 already is, and goes
// to (2,0).
std::vector<LayoutCase> Cases() {
    // An exit counts as bent when its target does not lie in its direction, not when it is merely
    // long. In the taken-cell case 5 should go south of 4 to (1,0), where 2 is, so it moves on to
    // (1,1) and 6 follows to (2,1); no exit is bent. In the open loop 1 puts 2 on (1,0), and 3,
    // whose south is 1, on (0,-1). 2's exit north would need (1,-1), so that one is bent.
    return {
        {"row of two-way exits",
         {Room(10, {{MapEast, 11}}), Room(11, {{MapWest, 10}, {MapEast, 12}}),
          Room(12, {{MapWest, 11}})},
         {},
         {{10, {0, 0}}, {11, {1, 0}}, {12, {2, 0}}},
         {},
         true},
        {"square of four rooms, north is up",
         {Room(1, {{MapNorth, 2}, {MapEast, 4}}), Room(2, {{MapSouth, 1}, {MapEast, 3}}),
          Room(3, {{MapWest, 2}, {MapSouth, 4}}), Room(4, {{MapNorth, 3}, {MapWest, 1}})},
         {},
         {{1, {0, 0}}, {2, {0, -1}}, {3, {1, -1}}, {4, {1, 0}}},
         {},
         true},
        {"the lowest number starts, whatever the input order",
         {Room(7, {{MapWest, 5}}), Room(5, {{MapEast, 7}})},
         {},
         {{5, {0, 0}}, {7, {1, 0}}},
         {},
         true},
        {"diagonals step diagonally",
         {Room(1, {{MapNorthEast, 2}, {MapSouthWest, 3}}), Room(2, {{MapSouthWest, 1}}),
          Room(3, {{MapNorthEast, 1}, {MapNorthWest, 4}, {MapSouthEast, 5}}),
          Room(4, {{MapSouthEast, 3}}), Room(5, {{MapNorthWest, 3}})},
         {},
         {{1, {0, 0}}, {2, {1, -1}}, {3, {-1, 1}}, {4, {-2, 0}}, {5, {0, 2}}},
         {},
         true},
        {"a room only an exit into it reaches sits on that exit's far side",
         {Room(1), Room(2, {{MapSouth, 1}})},
         {},
         {{1, {0, 0}}, {2, {0, -1}}},
         {},
         true},
        {"a taken cell moves the branch further out in its direction",
         // 1 east to 2, 1 north to 3, 3 east to 4, 4 south to 5: 5's cell is 2's.
         {Room(1, {{MapEast, 2}, {MapNorth, 3}}), Room(2, {{MapWest, 1}}),
          Room(3, {{MapSouth, 1}, {MapEast, 4}}), Room(4, {{MapWest, 3}, {MapSouth, 5}}),
          Room(5, {{MapNorth, 4}, {MapEast, 6}}), Room(6, {{MapWest, 5}})},
         {},
         {{1, {0, 0}}, {2, {1, 0}}, {3, {0, -1}}, {4, {1, -1}}, {5, {1, 1}}, {6, {2, 1}}},
         // The way back from 5 to 4 is straight but two cells long; 4's south too.
         {},
         false},
        {"a two-way exit places a room before a one-way exit listed first",
         {Room(1, {{MapNorth, 2}, {MapEast, 2}}), Room(2, {{MapWest, 1}})},
         {},
         {{1, {0, 0}}, {2, {1, 0}}},
         {{1, MapNorth, 2}},
         true},
        {"exits that no cell satisfies are bent",
         // Both rooms say the other lies east.
         {Room(1, {{MapEast, 2}}), Room(2, {{MapEast, 1}})},
         {},
         {{1, {0, 0}}, {2, {1, 0}}},
         {{2, MapEast, 1}},
         false},
        {"a loop that does not close bends the exit reached last",
         // 3 is reached first through its exit into 1, so 2's exit north is bent.
         {Room(1, {{MapEast, 2}}), Room(2, {{MapNorth, 3}}), Room(3, {{MapSouth, 1}})},
         {},
         {{1, {0, 0}}, {2, {1, 0}}, {3, {0, -1}}},
         {{2, MapNorth, 3}},
         false},
        {"fixed cells are kept and their neighbours follow them",
         {Room(1, {{MapEast, 2}}), Room(2, {{MapWest, 1}, {MapEast, 3}}), Room(3, {{MapWest, 2}})},
         {{3, {5, 4}}},
         {{1, {0, 0}}, {2, {1, 0}}, {3, {5, 4}}},
         {{2, MapEast, 3}, {3, MapWest, 2}},
         false},
        {"a fixed first room moves its part along",
         {Room(1, {{MapEast, 2}}), Room(2, {{MapWest, 1}})},
         {{1, {-3, 2}}},
         {{1, {-3, 2}}, {2, {-2, 2}}},
         {},
         true},
        {"a fixed cell on the start cell pushes the start room east",
         {Room(1, {{MapSouth, 2}}), Room(2, {{MapNorth, 1}}), Room(9)},
         {{9, {0, 0}}},
         {{9, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}},
         {},
         true},
        {"two fixed rooms on one cell: the lower number keeps it",
         {Room(1, {{MapEast, 2}}), Room(2, {{MapWest, 1}})},
         {{1, {0, 0}}, {2, {0, 0}}},
         {{1, {0, 0}}, {2, {1, 0}}},
         {},
         true},
        {"fixed cells of rooms not in the zone are passed over",
         {Room(1)},
         {{99, {0, 0}}},
         {{1, {0, 0}}},
         {},
         true},
        {"parts with no link between them stand side by side",
         {Room(1, {{MapSouth, 2}}), Room(2, {{MapNorth, 1}}), Room(20, {{MapEast, 21}}),
          Room(21, {{MapWest, 20}}), Room(30)},
         {},
         {{1, {0, 0}}, {2, {0, 1}}, {20, {2, 0}}, {21, {3, 0}}, {30, {5, 0}}},
         {},
         true},
        {"a floor up stands on the level above, over its foot, and nothing is bent",
         {Room(1, {{MapUp, 2}}), Room(2, {{MapDown, 1}, {MapEast, 3}}), Room(3, {{MapWest, 2}})},
         {},
         {{1, {0, 0}}, {2, {0, 0}}, {3, {1, 0}}},
         {},
         true,
         {{2, 1}, {3, 1}}},
        {"a stair down goes a level lower at each step, an exit into a room counting too",
         {Room(1, {{MapDown, 2}}), Room(2, {{MapDown, 3}}), Room(3), Room(4, {{MapUp, 3}})},
         {},
         {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {0, 0}}},
         {},
         true,
         {{2, -1}, {3, -2}, {4, -3}}},
        {"a floor reached from two rooms grows from the first and keeps its cells apart",
         // 3 and 4 above 1, 5 above 2: 5's foot is 2's cell, which 4 holds a level up.
         {Room(1, {{MapEast, 2}, {MapUp, 3}}), Room(2, {{MapWest, 1}, {MapUp, 5}}),
          Room(3, {{MapEast, 4}}), Room(4, {{MapWest, 3}}), Room(5)},
         {},
         {{1, {0, 0}}, {2, {1, 0}}, {3, {0, 0}}, {4, {1, 0}}, {5, {2, 0}}},
         {},
         true,
         {{3, 1}, {4, 1}, {5, 1}}},
        {"parts no up or down exit reaches start again on level 0, beside the first",
         {Room(1, {{MapUp, 2}}), Room(2), Room(3)},
         {},
         {{1, {0, 0}}, {2, {0, 0}}, {3, {2, 0}}},
         {},
         true,
         {{2, 1}}},
        {"a fixed room's level carries its part and the floors it leads to",
         {Room(1, {{MapEast, 2}, {MapUp, 3}}), Room(2, {{MapWest, 1}}), Room(3)},
         // The first part of its level still grows from its lowest room.
         {{2, {{4, 4}, 3}}},
         {{1, {0, 0}}, {2, {4, 4}}, {3, {0, 0}}},
         {{1, MapEast, 2}, {2, MapWest, 1}},
         false,
         {{1, 3}, {2, 3}, {3, 4}}},
        {"a floor the builder put on its foot's level goes beside it there",
         {Room(1, {{MapUp, 2}}), Room(2, {{MapDown, 1}})},
         {{1, {{0, 0}, 0}}, {2, {{0, 0}, 0}}},
         {{1, {0, 0}}, {2, {1, 0}}},
         {},
         true},
        {"one cell of two levels holds a room on each, fixed ones too",
         {Room(1, {{MapUp, 2}}), Room(2, {{MapDown, 1}})},
         {{1, {{5, 5}, 0}}, {2, {{5, 5}, 1}}},
         {{1, {5, 5}}, {2, {5, 5}}},
         {},
         true,
         {{2, 1}}},
        {"exits into another zone, to nowhere and to the room itself move nothing",
         {Room(1, {{MapNorth, 9999}, {MapEast, -1}, {MapSouth, 2}, {MapWest, 1}}),
          Room(2, {{MapNorth, 1}})},
         {},
         {{1, {0, 0}}, {2, {0, 1}}},
         {},
         true},
        {"a room given twice is laid out once",
         {Room(1, {{MapEast, 2}}), Room(2, {{MapWest, 1}}), Room(2, {{MapNorth, 1}})},
         {},
         {{1, {0, 0}}, {2, {1, 0}}},
         {},
         true},
    };
}

// Runs each case through the rules that hold for layouts in general as well as against its exact
// cells, so a mistake in a case's own table is likely to show too.
TEST(MapLayout, SmallZones) {
    for (const LayoutCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const MapLayout layout = LayOutRooms(c.rooms, c.fixed);
        ExpectOneRoomPerCell(c.rooms, layout, c.name);
        EXPECT_EQ(layout.cells, c.cells);
        // A room that the case does not list must be on level 0. For the stair down, 1 is left out
        // and 2, 3 and 4 are listed with -1, -2 and -3.
        for (const auto& [vnum, level] : layout.levels) {
            const auto expected = c.levels.find(vnum);
            EXPECT_EQ(level, expected == c.levels.end() ? 0 : expected->second) << "room " << vnum;
        }
        // Compares the whole list, so an unexpected bent exit fails just as a missing one does.
        EXPECT_EQ(layout.bent, c.bent);
        // Some cases cannot keep this rule: a taken cell stretches an exit to two steps, and fixed
        // cells can pull neighbours apart. They set the flag to false.
        if (c.twoWayAdjacent) {
            ExpectTwoWayExitsAdjacent(c.rooms, layout);
        }
        // Fixed positions may put both ends of a stair on one level, as in the case where 1 and 2
        // are both fixed on level 0 and end up side by side. The rule is therefore held only where
        // nothing is fixed.
        if (c.fixed.empty()) {
            ExpectClimbsChangeLevel(c.rooms, layout, c.name);
        }
    }
}

// Rooms without exits each form a part of their own, which makes this the widest layout if parts
// were only ever set side by side.
TEST(MapLayout, ManyLonePartsWrapIntoRows) {
    std::vector<MapRoom> rooms;
    for (int i = 0; i < 100; ++i) {
        rooms.push_back(Room(i));
    }
    const MapLayout layout = LayOutRooms(rooms);
    ExpectOneRoomPerCell(rooms, layout, "lone rooms");
    // Follows the right edge only. With a free column between parts, a hundred rooms in one row
    // would reach x 198, far beyond the limit of 30 below.
    int maxX = 0;
    for (const auto& [vnum, cell] : layout.cells) {
        maxX = std::max(maxX, cell.x);
    }
    EXPECT_LT(maxX, 30) << "a hundred lone rooms in one row";
}

TEST(MapLayout, DirectionsAndTheirSteps) {
    struct Row {
        int direction;
        MapCell step;
        int opposite;
    };
    // Up and down have a zero step because they change the level and not the cell. The last row
    // uses 10, a number past the named directions: it must give a zero step and come back
    // unchanged as its own opposite.
    const Row rows[] = {
        {MapNorth, {0, -1}, MapSouth},
        {MapEast, {1, 0}, MapWest},
        {MapSouth, {0, 1}, MapNorth},
        {MapWest, {-1, 0}, MapEast},
        {MapUp, {0, 0}, MapDown},
        {MapDown, {0, 0}, MapUp},
        {MapNorthWest, {-1, -1}, MapSouthEast},
        {MapNorthEast, {1, -1}, MapSouthWest},
        {MapSouthEast, {1, 1}, MapNorthWest},
        {MapSouthWest, {-1, 1}, MapNorthEast},
        {10, {0, 0}, 10},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DirectionStep(row.direction), row.step) << row.direction;
        EXPECT_EQ(OppositeDirection(row.direction), row.opposite) << row.direction;
        // Needs no column of its own, since a direction is flat exactly when its step moves to
        // another cell.
        EXPECT_EQ(IsFlatDirection(row.direction), row.step != (MapCell{0, 0})) << row.direction;
    }
}

TEST(MapLayout, LiesInDirection) {
    struct Row {
        MapCell to;
        int direction;
        bool lies;
    };
    // The distance does not matter, only the line: (0,-5) is still north, but (1,-1) is not. A
    // diagonal needs equal distances on both axes, so (2,-2) lies northeast and (2,-1) does not. A
    // cell never lies in a direction from itself, not even up.
    const Row rows[] = {
        {{0, -1}, MapNorth, true},     {{0, -5}, MapNorth, true},
        {{0, 1}, MapNorth, false},     {{1, -1}, MapNorth, false},
        {{0, 0}, MapNorth, false},     {{3, 0}, MapEast, true},
        {{2, -2}, MapNorthEast, true}, {{2, -1}, MapNorthEast, false},
        {{-1, 1}, MapSouthWest, true}, {{0, 0}, MapUp, false},
    };
    for (const Row& row : rows) {
        // Measured from (0,0), so each row's cell is also the offset between the two.
        EXPECT_EQ(LiesInDirection({0, 0}, row.to, row.direction), row.lies)
            << row.to.x << "," << row.to.y << " D" << row.direction;
    }
}

// Builds the document by hand instead of reading a file, so that only the turning of records into
// map rooms is under test.
TEST(MapLayout, RoomsOfADocumentKeepTheirExitsInUse) {
    RoomDocument document;
    document.entries.resize(2);
    RoomRecord& room = document.entries[0].record;
    room.vnum = 3001;
    room.name = "Temple";
    room.sectorType = 1;
    // The door flag, the key and the destination all have different values, so that mixing up two
    // of them would show in the checks below.
    room.exits[East] = {"", "door", 1, 3050, 3002, false};
    // Marks the slot as unused, and it must not turn up among the map's exits. The slots left at
    // their defaults count as unused too, as the second room shows.
    room.exits[Down].noExit = true;
    document.entries[1].record.vnum = 3002;
    const std::vector<MapRoom> rooms = MapRoomsOf(document);
    ASSERT_EQ(rooms.size(), 2U);
    EXPECT_EQ(rooms[0].vnum, 3001);
    EXPECT_EQ(rooms[0].name, "Temple");
    EXPECT_EQ(rooms[0].sector, 1);
    // Stops the test before the first exit is looked at, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(rooms[0].exits.size(), 1U);
    EXPECT_EQ(rooms[0].exits[0].direction, MapEast);
    EXPECT_EQ(rooms[0].exits[0].toVnum, 3002);
    EXPECT_EQ(rooms[0].exits[0].doorFlag, 1);
    EXPECT_EQ(rooms[0].exits[0].keyVnum, 3050);
    EXPECT_EQ(rooms[1].vnum, 3002);
    EXPECT_TRUE(rooms[1].exits.empty());
}

TEST(MapLayout, WorldRoomsAreTheOtherFilesRoomsAndTheZonesOfFilesNotRead) {
    test::TempDir dir("zonewright-world-rooms");
    // Binary mode keeps the line ends as written on every platform. The stream is a temporary that
    // closes at the end of the statement, so each file is complete before the directory is read.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    };
    write("30.wld", "#3000\nOwn~\nThe zone itself.\n~\n30 0 0\nS\n$\n");
    // This file can be read, so it answers for its whole zone: 3100 and 3105 exist and the numbers
    // between them do not.
    write("31.wld", "#3100\nA~\nOne.\n~\n31 0 0\nS\n#3105\nB~\nTwo.\n~\n31 0 0\nS\n$\n");
    // Breaks off after the name, so the reader cannot take it. Its rooms are unknown, and the zone
    // number 25 from the file name is noted in their place.
    write("25.wld", "#2500\nBroken~\n");
    // Holds something like a room number under another extension, and 3200 must not appear among
    // the rooms found.
    write("notes.txt", "#3200\n");
    // The file named here is the zone being edited. It is left out of the result, which is why
    // 3000 is missing from the numbers expected below.
    const WorldRooms world = ReadWorldRooms(dir.path().string(), "30.wld");
    EXPECT_EQ(world.vnums, (std::set<std::int32_t>{3100, 3105}));
    EXPECT_EQ(world.unread, (std::set<std::int32_t>{25}));
    struct Row {
        std::int32_t vnum;
        bool mayExist;
    };
    // A number may exist if it was read from another file or if its zone's file could not be read.
    // Zones go by hundreds: 2500 and 2599 belong to the unread zone 25 and are possible, while
    // 2600 falls in zone 26, which is not listed. 3101 is ruled out because 31.wld was read
    // without it.
    const Row rows[] = {{3100, true}, {3101, false}, {3000, false}, {2500, true},
                        {2599, true}, {2600, false}, {-1, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(world.mayExist(row.vnum), row.mayExist) << row.vnum;
    }
}

// The stock worlds: ZW_WORLD_DIR (CircleMUD) and the tbaMUD world beside it.
std::vector<std::pair<std::string, fs::path>> StockWorlds() {
    std::vector<std::pair<std::string, fs::path>> worlds;
    const char* circle = std::getenv("ZW_WORLD_DIR");
    // No CircleMUD directory means no worlds at all, even when the tbaMUD variable is set, and the
    // test below is skipped.
    if (circle == nullptr) {
        return worlds;
    }
    worlds.emplace_back("CircleMUD", fs::path(circle));
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    // Without a variable of its own the tbaMUD world is looked for next to the other one:
    // /data/world leads to /data/tba-world.
    const fs::path tbaDir = tba ? fs::path(tba) : fs::path(circle).parent_path() / "tba-world";
    // The tbaMUD world is optional and is left out without a message when it has no wld directory.
    if (fs::is_directory(tbaDir / "wld")) {
        worlds.emplace_back("tbaMUD", tbaDir);
    }
    return worlds;
}

TEST(MapLayout, StockWorldsPutOneRoomOnEachCell) {
    const auto worlds = StockWorlds();
    // Skipping instead of failing lets the suite run on a machine without the stock worlds, and
    // the report still says what was not checked.
    if (worlds.empty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: the layout of the server's stock rooms is "
                        "not checked";
    }
    for (const auto& [world, dir] : worlds) {
        // Declared inside the loop, so each world starts from zero and has to meet the
        // expectations below by itself.
        int files = 0, skipped = 0, rooms = 0, bent = 0, clean = 0, withLevels = 0;
        for (const fs::path& file : test::WorldFiles(dir / "wld", "wld")) {
            const Result<RoomDocument> read = LoadRooms(file.string());
            // A file that the reader refuses is counted and not failed, because this test is about
            // the layout. The number appears in the printed line.
            if (!read) {
                ++skipped;
                continue;
            }
            const std::vector<MapRoom> zone = MapRoomsOf(read.value());
            // No fixed positions are given, so the layout is worked out from the exits alone. The
            // exact cells are not known for these zones, and only the rule of one room per cell
            // and level is checked.
            const MapLayout layout = LayOutRooms(zone);
            ExpectOneRoomPerCell(zone, layout, file.filename().string());
            ++files;
            rooms += static_cast<int>(zone.size());
            bent += static_cast<int>(layout.bent.size());
            clean += layout.bent.empty() ? 1 : 0;
            withLevels += layout.levelsInUse().size() > 1 ? 1 : 0;
        }
        // Without this a directory where nothing could be read would pass with no layout checked.
        EXPECT_GT(files, 0) << world;
        // Both worlds have towers and cellars: some zones are drawn on several levels.
        EXPECT_GT(withLevels, 0) << world;
        // Printed for comparison between runs. No limit is set on the bent exits, since real zones
        // hold loops that do not close on a grid.
        std::printf("%s: %d files laid out (%d the reader refused), %d rooms, %d bent exits, "
                    "%d files without a bent exit, %d on more than one level\n",
                    world.c_str(), files, skipped, rooms, bent, clean, withLevels);
    }
}

} // namespace
