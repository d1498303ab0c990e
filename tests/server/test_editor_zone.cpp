// The zone the editor windows wrote (the UI test ServerZone, which runs first) boots in
// both servers, its world folder of the server's form (server/EditorZone.h) swapped into
// the server's stock world, each file named in its kind's index: no SYSERR, and the
// server counts the stock world's records plus the zone's. syntax-check reports the
// rooms, mobiles and objects the server counted; the server checks the zone's commands
// (each vnum they name) and reads the shop as it boots, and a fault of either is a
// SYSERR.

#include "server/EditorZone.h"
#include "server/ServerBoot.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace zw::test::server {
namespace {

class EditorZoneBoots : public ServerTest {
protected:
    // A copy of the server's folder of the editor's zone beside `world`, to be changed
    // before it is swapped in; empty (and the test failed) when the zone is missing.
    fs::path copyOfTheZone(const WorldCopy& world) {
        const fs::path zone = fs::path(EditorZoneDir) / GetParam().name;
        if (!fs::is_directory(zone)) {
            ADD_FAILURE() << zone << " is missing: the UI test ServerZone writes it";
            return {};
        }
        const fs::path swap = world.path().parent_path() / "zone";
        fs::copy(zone, swap, fs::copy_options::recursive);
        return swap;
    }
};

TEST_P(EditorZoneBoots, WithTheStockWorldAndCountsItsRecords) {
    const ServerDef& server = GetParam();
    const fs::path zone = fs::path(EditorZoneDir) / server.name;
    for (const char* kind : EditorZoneKinds) {
        const fs::path file = zone / kind / (std::to_string(EditorZone) + "." + kind);
        ASSERT_TRUE(fs::is_regular_file(file))
            << file << " is missing: the UI test ServerZone writes it";
    }
    const Boot baseline = BootWorld(server, StockWorld(server));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(server));
    ASSERT_EQ(AddFiles(world.path(), zone), "");
    // The servers load only what the indexes name: the shop, too, needs its line in the
    // shop index.
    for (const char* kind : EditorZoneKinds) {
        const std::vector<std::string> entries = IndexEntries(world.path() / kind / "index");
        EXPECT_EQ(
            std::count(entries.begin(), entries.end(), std::to_string(EditorZone) + "." + kind), 1)
            << kind << "/index";
    }

    const Boot boot = BootWorld(server, world.path());
    std::cout << server.name << " with the editor's zone: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(
        CountsAre(boot, baseline, Counts{EditorZoneRooms, EditorZoneMobiles, EditorZoneObjects}));
}

// The clean boot above is the zone file's too: without the object file the server
// disables each command of the zone that names an object, with a SYSERR naming the zone
// and the command's letter.
TEST_P(EditorZoneBoots, ChecksTheZonesCommandsAgainstTheObjects) {
    const ServerDef& server = GetParam();
    WorldCopy world(StockWorld(server));
    const fs::path swap = copyOfTheZone(world);
    ASSERT_FALSE(swap.empty());
    fs::remove_all(swap / "obj");
    ASSERT_EQ(AddFiles(world.path(), swap), "");

    const Boot boot = BootWorld(server, world.path());
    std::string disabled;
    for (const std::string& syserr : boot.syserrs) {
        const std::string inZone = "' cmd in zone #" + std::to_string(EditorZone) + ",";
        if (const auto at = syserr.find(inZone); at != std::string::npos && at > 0) {
            disabled += syserr[at - 1];
        }
    }
    EXPECT_EQ(disabled, "GGEEOP") << boot.output;
}

// The editor put its guard room, made last, between the other two rooms. Moved to the end
// of the file, the rooms are out of number order and the server's search by number
// misses one of them: a zone command naming it is disabled as an invalid vnum.
TEST_P(EditorZoneBoots, FindsTheRoomsOnlyInNumberOrder) {
    const ServerDef& server = GetParam();
    WorldCopy world(StockWorld(server));
    const fs::path swap = copyOfTheZone(world);
    ASSERT_FALSE(swap.empty());
    const fs::path rooms = swap / "wld" / (std::to_string(EditorZone) + ".wld");
    std::string text;
    {
        std::ifstream in(rooms, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t guard = text.find("#16001\n");
    const std::size_t tower = text.find("#16002\n");
    const std::size_t end = text.rfind("\n$") + 1;
    ASSERT_TRUE(guard < tower && tower < end) << text;
    const std::string moved = text.substr(0, guard) + text.substr(tower, end - tower) +
                              text.substr(guard, tower - guard) + text.substr(end);
    std::ofstream(rooms, std::ios::binary | std::ios::trunc) << moved;
    ASSERT_EQ(AddFiles(world.path(), swap), "");

    const Boot boot = BootWorld(server, world.path());
    const bool missed = std::any_of(boot.syserrs.begin(), boot.syserrs.end(), [](const auto& line) {
        return line.find("Invalid vnum 1600") != std::string::npos;
    });
    EXPECT_TRUE(missed) << boot.output;
}

INSTANTIATE_TEST_SUITE_P(Servers, EditorZoneBoots, EachServer, ServerName);

} // namespace
} // namespace zw::test::server
