// The map's markers of what a zone's reset puts in each room: read from the reset
// preview, for small previews and for the stock Midgaard zone as the server boots it.

#include "maps/layout/MapResets.h"
#include "support/FolderFiles.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneReader.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zw;
namespace fs = std::filesystem;
using Kind = ResetMarker::Kind;

TEST(MapResets, MarkersAreTheMobilesAndFloorObjectsOfEachRoom) {
    // Each room line begins with its number, and the lines below it with a word for their kind.
    // The four rooms cover things that give a marker, a room with only a door, a room numbered -1,
    // and the closing "Not run" list, which is no room at all.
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
    // Doors and room triggers give no marker, and room 3034, which has nothing else, gets no
    // entry. What a mobile carries or wears becomes a flat list of lines, where a deeper level is
    // shown by two leading blanks, as in "  trigger 5".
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
    // The world folder comes from the environment, so the test is skipped, not failed, on a
    // machine without one.
    const char* circle = std::getenv("ZW_WORLD_DIR");
    if (circle == nullptr) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const fs::path world(circle);
    // From wld/30.wld the search goes to the sibling folder zon and changes the ending, giving
    // zon/30.zon. Compared as paths, so that the spelling of separators doesn't matter.
    EXPECT_EQ(fs::path(ZoneFileOf((world / "wld" / "30.wld").string())), world / "zon" / "30.zon");
    // When no zone file is found the answer is an empty string, not a guessed path.
    EXPECT_EQ(ZoneFileOf((world / "wld" / "9999.wld").string()), "");
}

// Every room of Midgaard is marked with exactly the mobiles and floor objects the
// preview of the server's boot order places there, and a few read off the zone file by
// hand stand where the server puts them.
// The markers are what the boot leaves: a zone the index names first loads the one
// mobile the maximum allows, and the next zone's room then stays empty, as in the server.
TEST(MapResets, MarkersCountWhatTheZonesBeforeItLoadedAtBoot) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder. Clearing it first removes what an earlier run with the same number may have left.
    const fs::path world =
        fs::temp_directory_path() / ("zw-map-resets-" + std::to_string(::getpid()));
    fs::remove_all(world);
    // The first "~" line ends the long description and the second one is an empty detailed
    // description. The type S on the flags line means that no E-specs follow the positions.
    const std::string mobile = "#1000\nguard~\na guard~\nA guard stands here.\n~\n~\n0 0 0 S\n"
                               "1 20 10 1d1+1 1d1+0\n0 0\n8 8 1\n$\n";
    // Both zones hold the command "M 0 1000 1 ...", which loads mobile 1000 up to a maximum of 1.
    // Zone 10 comes first in zon/index and puts it in room 1000, so the count is already 1 when
    // zone 20 wants one for room 2000.
    zw::test::WriteFolder(world,
                          {{"zon/index", "10.zon\n20.zon\n$\n"},
                           {"zon/10.zon", "#10\nTen~\n1000 1099 30 2\nM 0 1000 1 1000\nS\n$\n"},
                           {"zon/20.zon", "#20\nTwenty~\n2000 2099 30 2\nM 0 1000 1 2000\nS\n$\n"},
                           {"wld/index", "10.wld\n20.wld\n$\n"},
                           {"wld/10.wld", "#1000\nTen~\n~\n10 0 0\nS\n$\n"},
                           {"wld/20.wld", "#2000\nTwenty~\n~\n20 0 0\nS\n$\n"},
                           {"mob/index", "10.mob\n$\n"},
                           {"mob/10.mob", mobile}});
    const RoomMarkers first = LoadRoomMarkers((world / "wld" / "10.wld").string());
    // Checked with an assertion, because at() on the next line throws for a room without an entry.
    ASSERT_EQ(first.count(1000), 1u);
    EXPECT_EQ(first.at(1000).size(), 1u);
    const RoomMarkers second = LoadRoomMarkers((world / "wld" / "20.wld").string());
    // A room that gets nothing has no entry at all, so count() is 0 rather than the list being
    // empty.
    EXPECT_EQ(second.count(2000), 0u) << "zone 10 reached the maximum of mobile 1000 first";
    fs::remove_all(world);
}

TEST(MapResets, MidgaardsRoomsAreMarkedWithWhatItsResetPlacesThere) {
    const char* circle = std::getenv("ZW_WORLD_DIR");
    if (circle == nullptr) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const std::string rooms = (fs::path(circle) / "wld" / "30.wld").string();
    // The markers are made from the room file's path alone. The same zone is then read and
    // previewed step by step below, to have something to compare them with.
    const RoomMarkers markers = LoadRoomMarkers(rooms);
    const std::string zoneFile = ZoneFileOf(rooms);
    const Result<ZoneDocument> zone = LoadZone(zoneFile);
    ASSERT_TRUE(zone.ok());
    const ZoneNames names = LoadZoneNames(zoneFile);
    for (const PreviewNode& room : PreviewReset(zone.value(), names)) {
        // This heading has no number in front, and std::stoi would throw on it.
        if (room.text == "Not run") {
            continue;
        }
        // std::stoi stops at the first character that is no digit, so "3033 The Wizard's Shop"
        // gives 3033.
        const std::int32_t vnum = std::stoi(room.text);
        // A multiset keeps two equal mobiles in one room apart from a single one, and leaves the
        // order out of the comparison.
        std::multiset<std::string> placed;
        // Only the room's direct children are looked at. Things carried or held lie one level
        // deeper and belong to a marker's details.
        for (const PreviewNode& line : room.children) {
            if (line.text.starts_with("mobile ") || line.text.starts_with("object ")) {
                placed.insert(line.text);
            }
        }
        std::multiset<std::string> marked;
        // A room without an entry leaves the set empty, which is right only if the preview places
        // nothing there either.
        if (const auto found = markers.find(vnum); found != markers.end()) {
            for (const ResetMarker& marker : found->second) {
                // Puts the preview's line together again from the marker's parts: Mobile, 3000 and
                // "the wizard" give "mobile 3000 the wizard".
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
    // These are written out by hand because the comparison above takes both sides from the
    // preview; a mistake in the preview itself would show on both and go unseen.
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
            // A hit is kept once found, since other mobiles or objects may follow in the same
            // room, as in 3004 with two of them.
            seen =
                seen || (marker.kind == p.kind && marker.vnum == p.vnum && marker.name == p.name);
        }
        EXPECT_TRUE(seen) << p.vnum << " " << p.name << " in " << p.room;
    }
}

} // namespace
