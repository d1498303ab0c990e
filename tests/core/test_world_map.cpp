// The world map's zones: which zone lies where of which, the exits between zones, the
// files left off, and the stock worlds laid out zone by zone.

#include "maps/layout/WorldMap.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zw {
// Zone placement is tested from the exits of a single zone up to whole worlds. ZoneRooms turns a
// zone into a map room whose exits lead to other zones, and ReadWorldMap reads a world folder into
// zones, links, unread files and a layout of cells. A small fixture pins exact values, while the
// stock worlds, found through environment variables, are held to rules such as one cell for each
// zone. PrintTo stands in the namespace of ZoneLink because GoogleTest finds it by
// argument-dependent lookup; a link prints as "1-2: 5".
inline void PrintTo(const ZoneLink& l, std::ostream* out) {
    *out << l.a << "-" << l.b << ": " << l.exits;
}
} // namespace zw

namespace {

using namespace zw;
namespace fs = std::filesystem;

TEST(WorldMap, AZoneLiesWhereMostOfItsExitsIntoTheOtherLead) {
    struct Case {
        const char* name;
        ZoneExits zone;
        std::vector<std::pair<int, int>> expected; // direction, zone
    };
    const Case cases[] = {
        {"most lead north",
         {30, {{MapNorth, 31}, {MapEast, 31}, {MapNorth, 31}}},
         {{MapNorth, 31}}},
        {"equals take the lowest direction",
         {30, {{MapWest, 31}, {MapSouth, 31}}},
         {{MapSouth, 31}}},
        {"up and down place nothing",
         {30, {{MapUp, 31}, {MapDown, 32}, {MapEast, 32}}},
         {{MapEast, 32}}},
        {"one exit a zone, in direction order",
         {30, {{MapSouth, 40}, {MapNorth, 31}, {MapSouth, 40}}},
         {{MapNorth, 31}, {MapSouth, 40}}},
        {"an exit into its own zone places nothing", {30, {{MapNorth, 30}}}, {}},
    };
    for (const Case& c : cases) {
        // Only one zone is passed in, so zones 31, 32 and 40 exist just as targets of its exits;
        // the exits to them are expected all the same.
        const std::vector<MapRoom> rooms = ZoneRooms({c.zone});
        ASSERT_EQ(rooms.size(), 1U) << c.name;
        std::vector<std::pair<int, int>> exits;
        for (const MapExit& exit : rooms[0].exits) {
            // In these rooms toVnum holds a zone number, not a room's vnum.
            exits.emplace_back(exit.direction, exit.toVnum);
        }
        EXPECT_EQ(exits, c.expected) << c.name;
    }
}

TEST(WorldMap, ReadsTheZonesTheirLinksAndWhatItLeavesOff) {
    const WorldMap world = ReadWorldMap(ZW_TEST_DATA "/maps/world");
    std::vector<int> zones;
    for (const WorldZone& zone : world.zones) {
        zones.push_back(zone.zone);
    }
    EXPECT_EQ(zones, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world.zones[0].rooms, 2);
    EXPECT_EQ(world.zones[0].firstRoom, "Room 100");
    // Zone 1's name from its zone file; zone 2 has none.
    EXPECT_EQ(world.zones[0].name, "The First Zone");
    EXPECT_EQ(world.zones[1].name, "");
    // 1 and 2: 100 and 101 east to 200, 101 north to 201, and the two ways back; 2 and 3:
    // 201 east to 300 and back. 300 up to 9999 leads to no zone read.
    EXPECT_EQ(world.links, (std::vector<ZoneLink>{{1, 2, 5}, {2, 3, 2}}));
    EXPECT_EQ(world.unread, (std::vector<std::string>{"4.wld", "notes.wld"}));
    // The first number grows to the east. Zone 1 has two exits east and one north into zone 2, so
    // east wins and zone 2 lies at {1, 0}.
    const MapCells expected{{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}};
    EXPECT_EQ(world.layout.cells, expected);
    EXPECT_TRUE(world.layout.bent.empty());
}

TEST(WorldMap, StockWorldsPutEachZoneOnACellOfItsOwn) {
    const char* circle = std::getenv("ZW_WORLD_DIR");
    if (circle == nullptr) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    // A std::string must not be built from a null pointer, so an unset second variable becomes an
    // empty name, which the loop passes over.
    for (const std::string& folder : {std::string(circle), std::string(tba ? tba : "")}) {
        if (folder.empty()) {
            continue;
        }
        const WorldMap world = ReadWorldMap(folder);
        std::set<MapCell> cells;
        for (const WorldZone& zone : world.zones) {
            // This must stop the test before at() below, which throws for a zone that has no cell.
            ASSERT_EQ(world.layout.cells.count(zone.zone), 1U) << folder << " zone " << zone.zone;
            // insert() reports false in second when the cell is already in the set, that is, when
            // two zones share it.
            EXPECT_TRUE(cells.insert(world.layout.cells.at(zone.zone)).second)
                << folder << " zone " << zone.zone;
            EXPECT_EQ(world.layout.levelOf(zone.zone), 0);
        }
        EXPECT_GT(world.zones.size(), 25U) << folder;
        EXPECT_TRUE(world.unread.empty()) << folder;
        // Midgaard's two halves, 30 and 31, are joined by their streets.
        bool midgaard = false;
        for (const ZoneLink& link : world.links) {
            // Each link names its lower zone first, which is why looking for 30 and 31 in that
            // order is enough below.
            EXPECT_LT(link.a, link.b);
            EXPECT_GT(link.exits, 0);
            midgaard = midgaard || (link.a == 30 && link.b == 31);
        }
        EXPECT_TRUE(midgaard) << folder;
        const auto zone30 = std::find_if(world.zones.begin(), world.zones.end(),
                                         [](const WorldZone& z) { return z.zone == 30; });
        ASSERT_NE(zone30, world.zones.end());
        EXPECT_NE(zone30->name.find("Midgaard"), std::string::npos) << zone30->name;
        std::printf("%s: %zu zones, %zu links\n", folder.c_str(), world.zones.size(),
                    world.links.size());
    }
}

} // namespace
