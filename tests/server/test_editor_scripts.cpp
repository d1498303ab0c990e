// tbaMUD's part of the editor-made zone, with the trigger and quest files the trigger and
// quest editors wrote and the T command the zone editor added (the UI test ServerScripts,
// which runs first; server/EditorScripts.h), boots in tbaMUD swapped into its stock
// world: no SYSERR, and the server counts the stock world's records plus the zone's. A
// room given the captain's mobile trigger boots as clean: the server attaches a trigger
// of the wrong kind without a word, which is why the editor's trigger-kind check exists.

#include "server/EditorScripts.h"
#include "server/ServerBoot.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace zw::test::server {
namespace {

class EditorScriptsBoot : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(TbaMud); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }

    // A copy of the editor's world folder beside `world`, without the indexes of a world
    // of the zone alone, to be changed before it is swapped in; empty (and the test
    // failed) when the UI test did not write it.
    static fs::path copyOfTheZone(const WorldCopy& world) {
        const fs::path zone = fs::path(EditorScriptsDir) / "tbamud";
        for (const char* kind : {"trg", "qst"}) {
            const fs::path file = zone / kind / (std::to_string(EditorZone) + "." + kind);
            if (!fs::is_regular_file(file)) {
                ADD_FAILURE() << file << " is missing: the UI test ServerScripts writes it";
                return {};
            }
        }
        const fs::path swap = world.path().parent_path() / "zone";
        fs::copy(zone, swap, fs::copy_options::recursive);
        for (const char* kind : EditorScriptsKinds) {
            fs::remove(swap / kind / "index");
        }
        return swap;
    }

    // Gives room 16000 of the copy `swap` a T line naming trigger `trigger`.
    static void attachToTheGatehouse(const fs::path& swap, int trigger) {
        const fs::path rooms = swap / "wld" / (std::to_string(EditorZone) + ".wld");
        std::string text;
        {
            std::ifstream in(rooms, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The gatehouse's record ends where the next one begins.
        const std::size_t next = text.find("\n#", text.find("#16000\n") + 1);
        ASSERT_NE(next, std::string::npos) << text;
        text.insert(next + 1, "T " + std::to_string(trigger) + "\n");
        std::ofstream(rooms, std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(EditorScriptsBoot, TbaMudBootsTheZoneWithItsTriggerAndQuest) {
    const Boot baseline = BootWorld(TbaMud, StockWorld(TbaMud));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(TbaMud));
    const fs::path swap = copyOfTheZone(world);
    ASSERT_FALSE(swap.empty());
    ASSERT_EQ(AddFiles(world.path(), swap), "");
    for (const char* kind : {"trg", "qst"}) {
        const std::vector<std::string> entries = IndexEntries(world.path() / kind / "index");
        EXPECT_EQ(
            std::count(entries.begin(), entries.end(), std::to_string(EditorZone) + "." + kind), 1)
            << kind << "/index";
    }
    const Boot boot = BootWorld(TbaMud, world.path());
    std::cout << "tbamud with the editor's zone and scripts: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(
        CountsAre(boot, baseline, Counts{EditorZoneRooms, EditorZoneMobiles, EditorZoneObjects}));
}

// The clean boot above read the trigger file: without it the server finds no trigger for
// the zone's T command and disables it.
TEST_F(EditorScriptsBoot, WithoutTheTriggerFileTheTCommandIsDisabled) {
    WorldCopy world(StockWorld(TbaMud));
    const fs::path swap = copyOfTheZone(world);
    ASSERT_FALSE(swap.empty());
    fs::remove_all(swap / "trg");
    ASSERT_EQ(AddFiles(world.path(), swap), "");
    const Boot boot = BootWorld(TbaMud, world.path());
    // "Invalid vnum 16000, cmd disabled", then "...offending cmd: 'T' cmd in zone #160".
    const auto logged = [&](const std::string& words) {
        return std::any_of(boot.syserrs.begin(), boot.syserrs.end(), [&](const std::string& line) {
            return line.find(words) != std::string::npos;
        });
    };
    const bool disabled = logged("Invalid vnum 16000, cmd disabled") &&
                          logged("'T' cmd in zone #" + std::to_string(EditorZone));
    EXPECT_TRUE(disabled) << boot.output;
}

// The captain's challenge is a mobile's trigger. Given to the gatehouse by a T line of the
// room, the server attaches it without a word (and runs its type letters as a room's);
// the editor's check names the line. A trigger no file holds, by contrast, the server
// reports.
TEST_F(EditorScriptsBoot, AttachesATriggerOfTheWrongKindWithoutAWord) {
    {
        WorldCopy world(StockWorld(TbaMud));
        const fs::path swap = copyOfTheZone(world);
        ASSERT_FALSE(swap.empty());
        attachToTheGatehouse(swap, EditorScriptsTrigger);
        ASSERT_EQ(AddFiles(world.path(), swap), "");
        const Boot boot = BootWorld(TbaMud, world.path());
        EXPECT_TRUE(BootedClean(boot)) << "the server says nothing of the kind";

        const server::Run check = RunShell(Quote(ZW_CHECK_TOOL) + " --world " +
                                           Quote(world.path()) + " --only trigger-kind");
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_NE(check.output.find("wld/160.wld:"), std::string::npos) << check.output;
        EXPECT_NE(check.output.find("room 16000 is given trigger 16000, a mobile trigger: the "
                                    "server attaches it all the same"),
                  std::string::npos)
            << check.output;
    }
    {
        WorldCopy world(StockWorld(TbaMud));
        const fs::path swap = copyOfTheZone(world);
        ASSERT_FALSE(swap.empty());
        attachToTheGatehouse(swap, 16099);
        ASSERT_EQ(AddFiles(world.path(), swap), "");
        const Boot boot = BootWorld(TbaMud, world.path());
        const bool reported =
            std::any_of(boot.syserrs.begin(), boot.syserrs.end(), [](const std::string& line) {
                return line.find("Trigger vnum #16099 asked for but non-existant!") !=
                       std::string::npos;
            });
        EXPECT_TRUE(reported) << boot.output;
    }
}

} // namespace
} // namespace zw::test::server
