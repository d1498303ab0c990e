// The reset preview against the servers themselves: each stock world boots in its server,
// linked with a dump of what every zone's reset left in each room (ResetDump.c: the
// mobiles with what they wear and carry, the objects on the floor and inside others, the
// doors closed or locked), and the preview's run of the same zones in boot order must
// leave the same in every room of every zone. tbaMUD's triggers run scripts at load, wear
// and reset that may load or purge anything; the preview does not run scripts, and the
// dump is taken with them silenced.

#include "server/ServerBoot.h"
#include "worlds/checks/BootOrder.h"
#include "worlds/checks/World.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZonePreview.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>

namespace zw::test::server {
namespace {

// A room's things, each as one canonical line.
using Things = std::vector<std::string>;
// By room; and the zone of each room, as the server placed it.
struct RoomState {
    std::map<std::int32_t, Things> rooms;
    std::map<std::int32_t, std::int32_t> zoneOf;
};

// `text` from `at`, one "(label child child ...)" with its children sorted, so that the
// order of the server's lists (newest first) and the preview's (oldest first) agree.
std::string Canonical(const std::string& text, std::size_t& at) {
    std::string label;
    std::vector<std::string> children;
    ++at; // "("
    while (at < text.size() && text[at] != ' ' && text[at] != '(' && text[at] != ')') {
        label += text[at++];
    }
    while (at < text.size() && text[at] != ')') {
        if (text[at] == '(') {
            children.push_back(Canonical(text, at));
        } else {
            ++at;
        }
    }
    ++at; // ")"
    std::sort(children.begin(), children.end());
    std::string out = "(" + label;
    for (const std::string& child : children) {
        out += " " + child;
    }
    return out + ")";
}
std::string Canonical(const std::string& text) {
    std::size_t at = 0;
    return Canonical(text, at);
}

RoomState ReadDump(const std::string& dump) {
    RoomState state;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        std::int32_t a = 0;
        words >> kind >> a;
        if (kind == "R") {
            std::int32_t room = 0;
            words >> room;
            state.zoneOf[room] = a;
        } else if (kind == "T") {
            const std::size_t open = line.find('(');
            state.rooms[a].push_back(Canonical(line.substr(open)));
        }
    }
    for (auto& [room, things] : state.rooms) {
        std::sort(things.begin(), things.end());
    }
    return state;
}

std::string ObjectText(const ResetRun& run, int index) {
    const ResetObject& object = run.objects()[static_cast<std::size_t>(index)];
    std::string text = "(O" + std::to_string(object.vnum);
    if (object.position >= 0) {
        text += "@" + std::to_string(object.position);
    }
    for (int inner : object.contents) {
        text += " " + ObjectText(run, inner);
    }
    return text + ")";
}

// The same of the preview's run of every zone in boot order, `rounds` times over.
std::map<std::int32_t, Things> Preview(const World& world, int rounds) {
    const std::vector<const ZoneDocument*> zones = BootOrder(world);
    const ZoneNames names = NamesFrom(world, "");
    ResetRun run(names);
    for (int round = 0; round < rounds; ++round) {
        for (const ZoneDocument* zone : zones) {
            run.reset(*zone);
        }
    }
    std::map<std::int32_t, Things> rooms;
    for (std::int32_t room : run.rooms()) {
        Things& things = rooms[room];
        for (int m : run.mobilesIn(room)) {
            const ResetMobile& mobile = run.mobiles()[static_cast<std::size_t>(m)];
            std::string text = "(M" + std::to_string(mobile.vnum);
            for (int o : mobile.objects) {
                text += " " + ObjectText(run, o);
            }
            things.push_back(Canonical(text + ")"));
        }
        for (int o : run.floorOf(room)) {
            things.push_back(Canonical(ObjectText(run, o)));
        }
        for (const auto& [direction, door] : run.doorsOf(room)) {
            if (door.state != 0) {
                things.push_back("(D" + std::to_string(direction) + ":" +
                                 std::to_string(door.state) + ")");
            }
        }
        std::sort(things.begin(), things.end());
        if (things.empty()) {
            rooms.erase(room);
        }
    }
    return rooms;
}

std::string Lines(const Things& things) {
    std::string text;
    for (const std::string& thing : things) {
        text += "\n      " + thing;
    }
    return text.empty() ? "\n      (nothing)" : text;
}

// Every zone of `folder` reset `rounds` times over in `server` and in the preview: each
// zone the same in both, or a failure naming the rooms that differ.
void Compare(const ServerDef& server, const fs::path& folder, int rounds) {
    const ResetDump dump = DumpResets(server, folder, rounds);
    ASSERT_EQ(dump.failure, "");
    const RoomState served = ReadDump(dump.text);
    ASSERT_FALSE(served.zoneOf.empty());

    const Result<World> world = ReadWorld(folder.string());
    ASSERT_TRUE(world.ok());
    const std::map<std::int32_t, Things> previewed = Preview(world.value(), rounds);

    // By zone: the rooms whose things differ.
    std::map<std::int32_t, std::vector<std::int32_t>> differing;
    std::map<std::int32_t, int> zones;
    for (const auto& [room, zone] : served.zoneOf) {
        ++zones[zone];
        const auto s = served.rooms.find(room);
        const auto p = previewed.find(room);
        const Things none;
        if ((s == served.rooms.end() ? none : s->second) !=
            (p == previewed.end() ? none : p->second)) {
            differing[zone].push_back(room);
        }
    }
    for (const auto& [room, things] : previewed) {
        EXPECT_TRUE(served.zoneOf.count(room))
            << "the preview loads into room " << room << ", which the server does not have";
    }
    std::cout << server.name << ", " << rounds << (rounds == 1 ? " reset: " : " resets: ")
              << zones.size() - differing.size() << " of " << zones.size()
              << " zones as the server resets them\n";
    for (const auto& [zone, rooms] : differing) {
        std::string shown;
        for (std::size_t i = 0; i < rooms.size() && i < 3; ++i) {
            const auto s = served.rooms.find(rooms[i]);
            const auto p = previewed.find(rooms[i]);
            shown += "\n  room " + std::to_string(rooms[i]) +
                     "\n    server:" + Lines(s == served.rooms.end() ? Things{} : s->second) +
                     "\n    preview:" + Lines(p == previewed.end() ? Things{} : p->second);
        }
        ADD_FAILURE() << "zone " << zone << ": " << rooms.size() << " rooms differ" << shown;
    }
}

class BootPreview : public ServerTest {};

TEST_P(BootPreview, EveryStockZoneAsTheServerResetsIt) {
    Compare(GetParam(), StockWorld(GetParam()), 1);
}

// A second round of resets with no player in the game, as the next reset finds the
// world: the maximums meet what the boot loaded, and the commands the server disabled
// on the first round no longer run.
TEST_P(BootPreview, EveryStockZoneAtTheNextResetAsTheServerResetsIt) {
    Compare(GetParam(), StockWorld(GetParam()), 2);
}

INSTANTIATE_TEST_SUITE_P(Servers, BootPreview, EachServer, ServerName);

// A zone of CircleMUD commands that fail, added to the stock world: a P whose container
// is not in the game, a G with no mobile before it and a D on an exit the room lacks are
// disabled as they run (the P's object loaded all the same, the D leaving the flag set),
// so that the second round of resets runs less of the zone than the first; the sword's
// maximum of 1 gives it to the first guard only.
TEST(BootPreviewOfFailures, DisabledCommandsAsTheServerRunsThemTwice) {
    if (const std::string why = WhyNoServer(CircleMud); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    WorldCopy world(StockWorld(CircleMud));
    const fs::path fixture = fs::path(ZW_TEST_DATA) / "servers" / "zone-45";
    ASSERT_EQ(AddFiles(world.path(), fixture), "");
    std::ofstream(world.path() / "zon" / "45.zon", std::ios::binary | std::ios::trunc)
        << "#45\nThe failing zone~\n4500 4599 30 2\n"
           "P 0 4501 5 4500\n" // no sword in the game: disabled
           "O 1 4501 5 4500\n" // not run
           "D 0 4500 0 1\n"    // no exit: disabled, the flag still set
           "O 1 4501 5 4501\n" // runs on the first round only
           "G 0 4500 5\n"      // no mobile yet: disabled
           "O 1 4500 5 4500\n" // not run
           "M 0 4500 2 4500\n" // a guard each round
           "E 1 4500 1 16\n"   // the first guard's sword
           "M 0 3001 1 4501\n" // zone 30's mobile: its maximum is reached
           "G 1 4501 5\n"
           "S\n$\n";
    for (const int rounds : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(rounds) + " rounds");
        Compare(CircleMud, world.path(), rounds);
    }
}

} // namespace
} // namespace zw::test::server
