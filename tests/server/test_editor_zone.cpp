// The zone the editor windows wrote (the UI test ServerZone, which runs first) boots in
// both servers, swapped into their stock worlds with a zone file of each server's form:
// no SYSERR, and the server counts the stock world's records plus the zone's.

#include "server/EditorZone.h"
#include "server/ServerBoot.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <string>

namespace zw::test::server {
namespace {

// The zone's resets; the servers check every vnum they name at boot. The captain stands
// in the guard room with the key and a flask, wielding the sword (position 16) and
// wearing the shield (11); the chest lies on the tower top; the gate is closed and locked
// (state 2) on its north side in 16000 and its south side in 16001. `gTail` ends each G
// command.
std::string Resets(const std::string& gTail) {
    std::string text = "M 0 16000 1 16001\t(the guard captain)\n";
    text += "G 1 16010 1" + gTail + "\t(the gate key)\n";
    text += "G 1 16003 5" + gTail + "\t(a leather flask)\n";
    text += "E 1 16000 5 16\t(a gate warden's sword)\n"
            "E 1 16001 5 11\t(a kite shield)\n"
            "O 0 16002 1 16002\t(an iron chest)\n"
            "D 0 16000 0 2\n"
            "D 0 16001 2 2\n"
            "S\n"
            "$\n";
    return text;
}

struct ZoneCase {
    ServerDef server;
    std::string zoneFile; // 160.zon in the server's form
};
void PrintTo(const ZoneCase& c, std::ostream* out) {
    *out << c.server.name;
}

const ZoneCase Zones[] = {
    // #number, name, then bottom, top, lifespan and reset mode.
    {CircleMud, "#160\nThe Editor's Gatehouse~\n16000 16099 30 2\n" + Resets("")},
    // tbaMUD adds the builders line and, after the reset mode, the four zone flag fields
    // and the level range; its G command takes a fourth argument.
    {TbaMud, "#160\nZoneWright~\nThe Editor's Gatehouse~\n16000 16099 30 2 0 0 0 0 -1 -1\n" +
                 Resets(" -1")},
};

class EditorZoneBoots : public ::testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(GetParam().server); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
};

TEST_P(EditorZoneBoots, WithTheStockWorldAndCountsItsRecords) {
    const ZoneCase& c = GetParam();
    const fs::path zone = EditorZoneDir;
    for (const char* file : {"wld/160.wld", "mob/160.mob", "obj/160.obj"}) {
        ASSERT_TRUE(fs::is_regular_file(zone / file))
            << zone / file << " is missing: the UI test ServerZone writes it";
    }
    const Boot baseline = BootWorld(c.server, StockWorld(c.server));
    ASSERT_TRUE(BootedClean(baseline));

    // The editor's files and the zone file, swapped in together.
    WorldCopy world(StockWorld(c.server));
    const fs::path swap = world.path().parent_path() / "zone";
    fs::copy(zone, swap, fs::copy_options::recursive);
    fs::create_directories(swap / "zon");
    std::ofstream(swap / "zon" / "160.zon", std::ios::binary) << c.zoneFile;
    ASSERT_EQ(AddFiles(world.path(), swap), "");

    const Boot boot = BootWorld(c.server, world.path());
    std::cout << c.server.name << " with the editor's zone: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(
        CountsAre(boot, baseline, Counts{EditorZoneRooms, EditorZoneMobiles, EditorZoneObjects}));
}

INSTANTIATE_TEST_SUITE_P(Servers, EditorZoneBoots, ::testing::ValuesIn(Zones),
                         [](const auto& info) { return std::string(info.param.server.name); });

} // namespace
} // namespace zw::test::server
