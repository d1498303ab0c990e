// The map's markers of what a zone's reset puts in each room: read from the reset
// preview, for small previews and for the stock Midgaard zone as the server boots it.

#include "maps/layout/MapResets.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneReader.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zw;
namespace fs = std::filesystem;
using Kind = ResetMarker::Kind;

TEST(MapResets, MarkersAreTheMobilesAndFloorObjectsOfEachRoom) {
    const std::vector<PreviewNode> preview{
        {"3033 The Wizard's Shop",
         {{"mobile 3000 the wizard",
           {{"carries 3010 a bread", {}}, {"wears 3020 a cloak on body", {{"trigger 5", {}}}}}},
          {"object 3035 the fountain", {{"holds 3036 a cup", {}}}},
          {"door north: closed", {}},
          {"trigger 7", {}}}},
        {"3034 (missing)", {{"door south: open", {}}}},
        {"-1 (missing)", {{"object 3001 a stone", {}}}},
        {"Not run", {{"line 4 (M): the maximum of 1 is reached", {}}}},
    };
    const RoomMarkers expected{
        {3033,
         {{Kind::Mobile,
           3000,
           "the wizard",
           {"carries 3010 a bread", "wears 3020 a cloak on body", "  trigger 5"}},
          {Kind::Object, 3035, "the fountain", {"holds 3036 a cup"}}}},
        {-1, {{Kind::Object, 3001, "a stone", {}}}},
    };
    EXPECT_EQ(MarkersOf(preview), expected);
}

TEST(MapResets, TheZoneFileIsFoundBesideTheRoomFileOrInTheServersLayout) {
    const char* circle = std::getenv("ZW_WORLD_DIR");
    if (circle == nullptr) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const fs::path world(circle);
    EXPECT_EQ(fs::path(ZoneFileOf((world / "wld" / "30.wld").string())), world / "zon" / "30.zon");
    EXPECT_EQ(ZoneFileOf((world / "wld" / "9999.wld").string()), "");
}

// Every room of Midgaard is marked with exactly the mobiles and floor objects the
// preview of the server's boot order places there, and a few read off the zone file by
// hand stand where the server puts them.
TEST(MapResets, MidgaardsRoomsAreMarkedWithWhatItsResetPlacesThere) {
    const char* circle = std::getenv("ZW_WORLD_DIR");
    if (circle == nullptr) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const std::string rooms = (fs::path(circle) / "wld" / "30.wld").string();
    const RoomMarkers markers = LoadRoomMarkers(rooms);
    const std::string zoneFile = ZoneFileOf(rooms);
    const Result<ZoneDocument> zone = LoadZone(zoneFile);
    ASSERT_TRUE(zone.ok());
    const ZoneNames names = LoadZoneNames(zoneFile);
    for (const PreviewNode& room : PreviewReset(zone.value(), names)) {
        if (room.text == "Not run") {
            continue;
        }
        const std::int32_t vnum = std::stoi(room.text);
        std::multiset<std::string> placed;
        for (const PreviewNode& line : room.children) {
            if (line.text.starts_with("mobile ") || line.text.starts_with("object ")) {
                placed.insert(line.text);
            }
        }
        std::multiset<std::string> marked;
        if (const auto found = markers.find(vnum); found != markers.end()) {
            for (const ResetMarker& marker : found->second) {
                marked.insert((marker.kind == Kind::Mobile ? "mobile " : "object ") +
                              std::to_string(marker.vnum) + " " + marker.name);
            }
        }
        EXPECT_EQ(marked, placed) << "room " << vnum;
    }
    struct Placed {
        std::int32_t room;
        Kind kind;
        std::int32_t vnum;
        std::string name;
    };
    const Placed byHand[] = {
        {3033, Kind::Mobile, 3000, "the wizard"},
        {3009, Kind::Mobile, 3001, "the baker"},
        {3004, Kind::Mobile, 3059, "the Peacekeeper"},
        {3004, Kind::Mobile, 3060, "the cityguard"},
        {3001, Kind::Object, 3034, "an automatic teller machine"},
        {3005, Kind::Object, 3035, "the large fountain"},
    };
    for (const Placed& p : byHand) {
        const auto found = markers.find(p.room);
        ASSERT_NE(found, markers.end()) << "room " << p.room;
        bool seen = false;
        for (const ResetMarker& marker : found->second) {
            seen =
                seen || (marker.kind == p.kind && marker.vnum == p.vnum && marker.name == p.name);
        }
        EXPECT_TRUE(seen) << p.vnum << " " << p.name << " in " << p.room;
    }
}

} // namespace
