// The three-room loop built on the zone map (the UI test MapBuilding, which runs first)
// boots in both servers beside the stock world: its rooms with the zone file of each
// server's form (tests/data/maps/loop), whose commands close and lock the door from both
// sides. No SYSERR, and the server counts the stock world's rooms and the loop's three.
// The server checks each door command against the room's exit as it boots: an exit
// missing on either side would be a SYSERR.

#include "server/ServerBoot.h"

#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <string>

#ifndef ZW_MAP_ZONE_DIR
#error "ZW_MAP_ZONE_DIR names the folder the map-made rooms are written to"
#endif

namespace zw::test::server {
namespace {

class MapZoneBoots : public ServerTest {
protected:
    // The loop's world folder (wld/161.wld, zon/161.zon) beside `world`; empty (and the
    // test failed) when the map-made rooms are missing.
    fs::path loopBeside(const WorldCopy& world) {
        const fs::path rooms = fs::path(ZW_MAP_ZONE_DIR) / "161.wld";
        if (!fs::is_regular_file(rooms)) {
            ADD_FAILURE() << rooms << " is missing: the UI test MapBuilding writes it";
            return {};
        }
        const fs::path loop = world.path().parent_path() / "loop";
        fs::create_directories(loop / "wld");
        fs::create_directories(loop / "zon");
        fs::copy_file(rooms, loop / "wld" / "161.wld");
        const fs::path zone =
            fs::path(ZW_TEST_DATA) / "maps" / "loop" / (std::string(GetParam().name) + "-161.zon");
        fs::copy_file(zone, loop / "zon" / "161.zon");
        return loop;
    }
};

TEST_P(MapZoneBoots, WithTheStockWorldAndLocksTheDoorFromBothSides) {
    const ServerDef& server = GetParam();
    const Boot baseline = BootWorld(server, StockWorld(server));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(server));
    const fs::path loop = loopBeside(world);
    ASSERT_FALSE(loop.empty());
    ASSERT_EQ(AddFiles(world.path(), loop), "");
    const Boot boot = BootWorld(server, world.path());
    std::cout << server.name << " with the map's loop: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(CountsAre(boot, baseline, Counts{3, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Servers, MapZoneBoots, EachServer, ServerName);

} // namespace
} // namespace zw::test::server
