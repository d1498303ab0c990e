// The world checks over small worlds of their own (tests/data/world-checks: one folder per
// fault, named after the check that catches it, beside a clean world in each layout), and
// over the servers' stock worlds when they lie beside the project.

#include "core/FileRead.h"
#include "rooms/records/RoomReader.h"
#include "worlds/checks/SaveChecks.h"
#include "worlds/checks/ServerLog.h"
#include "worlds/checks/WorldChecks.h"
#include "worlds/names/ZoneNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw;

// The tests read these folders in place and leave them as they are; a test that changes a world
// takes a ScratchWorld copy. ZW_TEST_DATA is a macro that has to hold the test data's path at
// compile time.
const fs::path Data = fs::path(ZW_TEST_DATA) / "world-checks";

// ASSERT cannot be used in a function that returns a value, so a world that cannot be read is
// recorded as a failure and an empty World is returned. The caller goes on with that, so a failure
// here explains those that follow it.
World Read(const std::string& folder) {
    const Result<World> world = ReadWorld((Data / folder).string());
    EXPECT_TRUE(world.ok()) << folder;
    return world.ok() ? world.value() : World{};
}

// Runs one check by its name, so a test on one fault is not disturbed by what else its small world
// would report.
std::vector<Finding> Only(const World& world, const std::string& check) {
    CheckSelection selection;
    selection.only = {check};
    return CheckWorld(world, selection);
}

struct Case {
    const char* check;
    const char* fault; // the folder that holds the fault
    const char* clean; // the folder of the same layout without it
    const char* file;  // where the first finding points
    // It is 0 for a finding about the file as a whole, as for a file that no index names.
    int line;
    const char* text; // a part of its message
};

// A row's clean folder has the layout of its fault folder, since file names differ by it: "1.wld"
// in a flat world, "wld/1.wld" in the servers' layout. One folder can serve two checks:
// unindexed-zone is an unindexed-file fault in zon/2.zon and a room-outside-zone fault in
// wld/2.wld, whose rooms 200 and 201 then have no zone. Flag letters count from 'a' as bit 0, so
// 's' is bit 18.
const Case Cases[] = {
    {"unreadable-file", "unreadable-file", "clean", "1.wld", 6, "cannot be read: expected 'S'"},
    {"index-missing-file", "index-missing-file", "layout-clean", "mob/index", 2,
     "the index names 2.mob"},
    {"unindexed-file", "unindexed-file", "layout-clean", "obj/2.obj", 0, "no index names"},
    // What the loaded files refer to of an unindexed file, and the rooms of a zone's span.
    {"unindexed-file", "unindexed-referred", "layout-clean", "obj/2.obj", 0,
     "(add it to obj/index); the loaded files refer to 1 of its objects, which the server then "
     "does not find: object 150 (the O command of zon/1.zon line 10)"},
    {"unindexed-file", "unindexed-zone", "layout-clean", "zon/2.zon", 0,
     "(add it to zon/index); rooms 200 and 201 of wld/2.wld lie in its span 200-299, and "
     "without the zone the server stops at boot"},
    {"index-order", "index-order", "layout-clean", "obj/0.obj", 1,
     "obj/index lists 0.obj after 1.obj, which holds object 103: the server takes the files' "
     "objects in index order as one list sorted by number, and its search then misses objects "
     "50 and 60 of 0.obj (list 0.obj before 1.obj in obj/index)"},
    {"index-repeat", "index-repeat", "layout-clean", "obj/index", 2,
     "the index names 1.obj again (first on line 1): the server loads it once for each, so "
     "each of its 3 objects is held twice"},
    {"other-dialect", "other-dialect-read", "clean", "1.wld", 1,
     "read as tbaMUD's, the world's other files as CircleMUD 3's: CircleMUD 3 does not read "
     "tbaMUD's form"},
    // A file of the other dialect that the world's server cannot read: its loader's refusal.
    {"unreadable-file", "other-dialect", "clean", "1.zon", 3,
     "read as tbaMUD's, but the world's server, CircleMUD 3, cannot read it: expected the "
     "numbers line (bottom vnum, top vnum, lifespan, reset mode), found '$~'"},
    {"room-outside-zone", "room-outside-zone", "clean", "1.wld", 21,
     "room 250 is above the top of zone 1"},
    // A zone file the index leaves out: the finding says that naming it fixes the boot.
    {"room-outside-zone", "unindexed-zone", "layout-clean", "wld/2.wld", 1,
     "room 200 is above the top of zone 1 and of every zone after it: the server stops; its "
     "zone is zone 2 (200-299) of zon/2.zon, which zon/index does not name: adding 2.zon to "
     "zon/index, in zone-number order, fixes the boot"},
    {"too-many-applies", "too-many-applies", "clean", "1.obj", 17, "object 103 has 7 applies"},
    {"repeated-exit", "repeated-exit", "clean", "1.wld", 10,
     "room 100 has a second north exit ('D0'): the server keeps only this later one"},
    {"unknown-espec", "unknown-espec", "clean", "1.mob", 13,
     "mobile 100: the server knows no E-spec 'Luck' and ignores the line"},
    {"ignored-pieces", "ignored-pieces", "clean", "1.wld", 9,
     "room 100, the north exit: the server ignores '0' after the destination room number"},
    {"unknown-flag", "unknown-flag", "clean", "1.wld", 1,
     "room 100 has room flag 's' (bit 18), which the server does not know (bits 0 to 15)"},
    {"negative-weight", "negative-weight", "clean", "1.obj", 9,
     "object 102 has negative weight (-2)"},
    {"vnum-order", "vnum-order", "clean", "1.obj", 17, "object 102 follows object 103 (line 9)"},
    {"duplicate-vnum", "duplicate-vnum", "clean", "2.wld", 1, "room 101 is also at 1.wld line 11"},
    {"shop-message", "shop-message", "clean", "1.shp", 14, "shop 100: the sell message"},
    {"missing-exit-room", "missing-exit-room", "clean", "1.wld", 10,
     "room 100: the east exit leads to room 150"},
    {"missing-key", "missing-key", "clean", "1.wld", 6, "door takes key 150"},
    {"missing-zone-vnum", "missing-zone-vnum", "clean", "1.zon", 10,
     "the M command loads mobile 150"},
    {"missing-shop-vnum", "missing-shop-vnum", "clean", "1.shp", 17, "keeper, mobile 150"},
    {"missing-trigger", "missing-trigger", "clean", "1.zon", 10, "attaches trigger 500"},
    {"missing-questmaster", "missing-questmaster", "clean", "1.qst", 12,
     "quest 101: its questmaster is mobile 150, which no mobile file holds (the server: \"Quest "
     "#101 has no questmaster specified.\", and no one offers it)"},
    {"missing-quest-vnum", "missing-quest-vnum", "clean", "1.qst", 1,
     "quest 100: its target is mobile 150, which no mobile file holds"},
    {"questmaster-not-loaded", "questmaster-not-loaded", "clean", "1.qst", 1,
     "its questmaster, mobile 105, is loaded by no zone's M command and no script"},
    {"quest-chain", "quest-chain", "clean", "1.qst", 1,
     "quest 100: its next quest 101 has no previous quest: any player may join it"},
    {"quest-levels", "quest-levels", "clean", "1.qst", 1,
     "its minimum level 20 is above its maximum 10: the server lets no one join it"},
    {"script-block", "script-block", "clean", "1.trg", 6,
     "trigger 500, line 2 of its script: 'if' without 'end'"},
    {"script-command", "script-command", "clean", "1.trg", 6,
     "'smile' is no object command: the server logs \"Unknown object cmd: 'smile'\""},
    {"mob-script-command", "mob-script-command", "clean", "1.trg", 6,
     "'xyzzy' is no mobile command, player command or social"},
    {"script-missing-vnum", "script-missing-vnum", "clean", "1.trg", 6,
     "line 2 of its script: wload loads object 150, which no object file holds"},
    {"script-variable", "script-variable", "clean", "1.trg", 6,
     "trigger 500, line 2 of its script: %actor% is set by no type of this trigger (Random)"},
    {"script-variable", "script-variable", "clean", "1.trg", 6,
     "trigger 500, line 2 of its script: %actor% is set by no type of this trigger (Random)"},
    {"trigger-kind", "trigger-kind", "clean", "1.zon", 10,
     "zone 1: the T command's room is given trigger 500, a mobile trigger"},
    {"one-sided-door", "one-sided-door", "clean", "1.wld", 6,
     "the south exit of room 101 back is a plain exit"},
    {"door-kinds", "door-kinds", "clean", "1.wld", 6, "of kind 1, the south exit of room 101"},
    {"zone-dependency", "zone-dependency", "clean", "1.zon", 4,
     "the G command loads object 102, but no M command"},
    {"door-on-plain-exit", "door-on-plain-exit", "clean", "1.zon", 9,
     "closes the north exit of room 100, a plain exit"},
    {"equip-twice", "equip-twice", "clean", "1.zon", 10,
     "mobile 100 is equipped twice at position 16 (objects 101 and 102)"},
    {"keeper-room", "keeper-room", "clean", "1.zon", 4, "into room 101, where the shop"},
    {"room-outside-file-zone", "room-outside-file-zone", "clean", "1.wld", 11,
     "room 101 lies outside the span 100-100 of zone 1 (1.zon), so the server puts it in zone "
     "2: raise the top of zone 1 to 101 or more (in 1.zon), or give the room a number of the "
     "span"},
    {"never-loads", "never-loads", "clean", "2.zon", 4,
     "zone 2: the M command never loads mobile 100 at boot: the maximum of 1 is reached "
     "(loaded by zone 1)"},
    {"alignment-refuses", "alignment-refuses", "clean", "1.zon", 5,
     "equips mobile 100 (alignment 0) with object 101 on wield, which is anti-neutral: the "
     "mobile is zapped and carries it instead"},
    {"wear-position", "wear-position", "clean", "1.zon", 5,
     "equips mobile 100 with object 101 on head, where the object cannot be worn"},
    {"one-way-exit", "one-way-exit", "clean", "1.wld", 10,
     "the east exit leads to room 102, which has no exit back"},
    {"return-direction", "return-direction", "clean", "1.wld", 6,
     "comes back by the west exit, not by the south exit"},
    {"unreached-room", "unreached-room", "clean", "1.wld", 21, "room 102: no exit of another"},
};

TEST(WorldChecks, EachCheckCatchesItsFaultAndPassesTheCleanWorld) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.check);
        // The severity expected below comes from the check's own row, so the cases need no column
        // for it. The pointer is asserted first because that comparison reads through it.
        const WorldCheck* row = FindWorldCheck(c.check);
        ASSERT_NE(row, nullptr);
        // A faulty world may give more than one finding of its check: the first is compared, in
        // the order CheckWorld gives them, and the others are left alone.
        const std::vector<Finding> found = Only(Read(c.fault), c.check);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found[0].check, c.check);
        EXPECT_EQ(found[0].severity, row->severity);
        EXPECT_EQ(found[0].name, c.file);
        EXPECT_EQ(found[0].line, c.line);
        EXPECT_NE(found[0].message.find(c.text), std::string::npos) << found[0].message;
        // The other half of the proof: the same check finds nothing in the clean world of that
        // layout, so what it reported is the fault and not something both worlds share.
        EXPECT_TRUE(Only(Read(c.clean), c.check).empty());
    }
}

TEST(WorldChecks, EveryCheckHasItsCaseAndTheCleanWorldsHaveNoFinding) {
    // Keeps the two tables in step: a check added to WorldCheckTable without a row in Cases fails
    // here by its name.
    for (const WorldCheck& check : WorldCheckTable) {
        EXPECT_TRUE(std::any_of(std::begin(Cases), std::end(Cases), [&](const Case& c) {
            // Making a std::string of one side compares the names by their letters; two char
            // pointers would be compared as addresses.
            return c.check == std::string(check.name);
        })) << check.name;
    }
    for (const char* folder : {"clean", "layout-clean"}) {
        for (const Finding& finding : CheckWorld(Read(folder))) {
            ADD_FAILURE() << folder << ": " << FormatFinding(finding);
        }
    }
}

TEST(WorldChecks, SelectionRunsOnlyAndSkips) {
    const World world = Read("unreached-room"); // one one-way exit, one unreached room
    CheckSelection skip;
    skip.skip = {"one-way-exit"};
    const std::vector<Finding> found = CheckWorld(world, skip);
    // The world has one finding of each of two checks. Skipping one leaves 1, and the default
    // selection below gives 2, so the missing one was left out by the skip and not by the world.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].check, "unreached-room");
    EXPECT_EQ(CheckWorld(world).size(), 2u);
}

TEST(World, BothLayoutsIndexEveryNumberWithFileAndLine) {
    for (const auto& [folder, prefix] :
         std::map<std::string, std::string>{{"clean", ""}, {"layout-clean", "wld/"}}) {
        SCOPED_TRACE(folder);
        const World world = Read(folder);
        EXPECT_EQ(world.serverLayout, !prefix.empty());
        // holders gives places rather than records: an index into world.files and one into that
        // file's records. A span owns nothing, so the world has to outlive it.
        const std::span<const VnumHolder> room = world.holders(WorldKind::Rooms, 101);
        ASSERT_EQ(room.size(), 1u);
        const WorldFile& file = world.files[static_cast<std::size_t>(room[0].file)];
        EXPECT_EQ(file.name, prefix + "1.wld");
        EXPECT_EQ(file.records[static_cast<std::size_t>(room[0].record)].line, 11);
        EXPECT_TRUE(world.holders(WorldKind::Rooms, 150).empty());
        for (const auto& [kind, vnum] :
             std::vector<std::pair<WorldKind, int>>{{WorldKind::Zones, 1},
                                                    {WorldKind::Mobiles, 100},
                                                    {WorldKind::Objects, 103},
                                                    {WorldKind::Shops, 100}}) {
            EXPECT_TRUE(world.has(kind, vnum)) << InfoOf(kind).noun << " " << vnum;
        }
        // Numbers are kept apart by kind: 100 is a mobile and a shop in this world, and still no
        // object.
        EXPECT_FALSE(world.has(WorldKind::Objects, 100));
    }
}

TEST(World, RecordLinesCountCommentsAndRecordsBefore) {
    const auto read =
        ParseRooms("* a comment\n\n#100\nA~\n~\n0 0 0\nS\n#101\nB~\n~\n0 0 0\nS\n$\n", "1.wld");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    // Counted on the text: the comment and the empty line are 1 and 2, "#100" is 3, its record
    // runs to the 'S' on 7, and "#101" is 8.
    EXPECT_EQ(RecordStartLines(read.value()), (std::vector<int>{3, 8}));
}

// A world folder of its own, removed after the test: a copy of a fixture world, or a
// flat folder holding the files given (name, text).
class ScratchWorld {
public:
    // Delegates to the private constructor, which chooses the path. Once that has returned, the
    // object counts as constructed, so the destructor removes a half-copied folder even when
    // fs::copy throws.
    explicit ScratchWorld(const std::string& fixture) : ScratchWorld() {
        fs::copy(Data / fixture, dir_, fs::copy_options::recursive);
    }
    explicit ScratchWorld(const std::vector<std::pair<std::string, std::string>>& files)
        : ScratchWorld() {
        fs::create_directories(dir_);
        for (const auto& [name, text] : files) {
            write(name, text);
        }
    }
    ~ScratchWorld() {
        std::error_code ec;
        // The overload with an error code reports through ec instead of throwing, as an exception
        // out of a destructor would end the whole test program.
        fs::remove_all(dir_, ec);
    }
    std::string path() const { return dir_.string(); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Replaces a file that is there, and makes its folder first, so "wld/index" works in a fresh
    // world. Binary mode writes the bytes as given, which the tests that compare a file with the
    // bytes checked rely on. It is const because the disk changes, not the object.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(fs::path(path(name)).parent_path());
        std::FILE* out = std::fopen(path(name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

private:
    // Builds a folder name from the running test and a serial, as
    // zw-world-SeesWhatChangedOnDiskSinceTheLastSave-0. The test's name keeps apart tests run in
    // separate processes, the serial the worlds made within one. GoogleTest's current_test_info is
    // null outside a running test, so a ScratchWorld cannot be a global object.
    ScratchWorld()
        : dir_(fs::temp_directory_path() /
               ("zw-world-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(Serial()++))) {
        // The same name can come up again in the next run, so what an interrupted run left there
        // goes first; otherwise its files would join the new world.
        fs::remove_all(dir_);
    }
    static int& Serial() {
        static int serial = 0;
        return serial;
    }
    fs::path dir_;
};

TEST(WorldZones, BothServersZoneFilesAreReadByTheZoneReader) {
    const ScratchWorld dir({
        {"1.zon", "#1\nNorthern Midgaard~\n100 199 15 2\n* mobiles\nM 0 100 1 101 keeper\n"
                  "G 1 103 500\nS\n$\n"},
        {"2.zon", "#2\nDikuMUD~\nThe Tower~\n200 299 15 2 d 0 0 0 1 33\n"
                  "T 1 2 500 201\nV 0 2 0 201 count 7\nS\n$\n"},
    });
    const Result<World> read = ReadWorld(dir.path());
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const World& world = read.value();
    ASSERT_EQ(world.files.size(), 2u);
    for (const WorldFile& file : world.files) {
        ASSERT_TRUE(file.read()) << file.name << ": " << file.unreadable;
        ASSERT_TRUE(file.zone.has_value());
    }
    // The dialect is told for each file by its own form, so one folder can hold both: 2.zon has a
    // builders line before the name and more pieces after the first four numbers, 1.zon has
    // neither.
    EXPECT_EQ(world.files[0].zone->dialect, Dialect::Circle);
    EXPECT_EQ(world.files[1].zone->dialect, Dialect::Tba);
    EXPECT_EQ(world.files[1].zone->header.top, 299);
    EXPECT_EQ(world.files[0].zone->commandCount(), 2);
    EXPECT_EQ(world.files[0].zone->command(0).line, 5);
    // In "T 1 2 500 201" the arguments after the if-flag are 2, 500 and 201, so arg2 is the
    // trigger's number.
    EXPECT_EQ(world.files[1].zone->command(0).arg2, 500);
    EXPECT_TRUE(world.has(WorldKind::Zones, 2));
    // The zone commands name mobile 100, rooms 101 and 201, object 103 and trigger 500,
    // which no file holds.
    const std::vector<Finding> missing = Only(world, "missing-zone-vnum");
    ASSERT_EQ(missing.size(), 4u);
    EXPECT_EQ(missing[0].message,
              "zone 1: the M command loads mobile 100, which no mobile file holds");
    EXPECT_EQ(missing[0].line, 5);
    EXPECT_EQ(Only(world, "missing-trigger").size(), 1u);
}

// Trigger and quest files are read by their readers: their numbers are indexed, with the
// line of each "#" line, and a file the loader refuses is a finding at its line that
// still keeps the numbers of its "#" lines.
TEST(WorldScripts, TriggerAndQuestFilesAreReadAndIndexed) {
    // Zone 2's two T commands name trigger 500, which stands in the file the loader refuses, and
    // 501, which stands in one it reads. In trigger 502 the '~' of the argument is followed at
    // once by the script's '~', an empty script.
    const ScratchWorld dir({
        {"2.zon", "#2\nDikuMUD~\nThe Tower~\n200 299 15 2 d 0 0 0 1 33\n"
                  "T 1 2 500 201\nT 1 2 501 201\nS\n$\n"},
        {"2.trg", "* guards\n#500\nGuard~\n2 g 100\n~\nsay Halt, %actor.name%!\n~\n"
                  "#502\nMute~\n0 q 100\n~\n~\n$~\n"},
        {"3.trg", "#501\nBell~\n2 c 100\nring~\n%echo% Ding, dong.\n~\n$~\n"},
        {"2.qst", "#200\nQ~\nq~\ni~\nd~\nq~\n3 200 0 201 -1 -1 -1\n0 0 1 34 -1 -1 1\n"
                  "0 0 -1\nS\n$~\n"},
    });
    const Result<World> read = ReadWorld(dir.path());
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const World& world = read.value();
    // Finds a file by its name, so the test does not depend on the order of world.files. The
    // return type is spelled out because the lambda would otherwise deduce a value and hand back a
    // copy.
    const auto file = [&](const std::string& name) -> const WorldFile& {
        for (const WorldFile& f : world.files) {
            if (f.name == name) {
                return f;
            }
        }
        ADD_FAILURE() << name << " was not read";
        return world.files.front();
    };
    EXPECT_TRUE(file("3.trg").read()) << file("3.trg").unreadable;
    EXPECT_TRUE(file("2.qst").read()) << file("2.qst").unreadable;
    ASSERT_EQ(file("2.qst").records.size(), 1u);
    EXPECT_EQ(file("2.qst").records[0].vnum, 200);
    EXPECT_TRUE(world.has(WorldKind::Triggers, 501));
    EXPECT_TRUE(world.has(WorldKind::Quests, 200));

    // 2.trg holds an empty script, which the loader stops at.
    const std::vector<Finding> refused = Only(world, "unreadable-file");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].name, "2.trg");
    EXPECT_EQ(refused[0].line, 12);
    EXPECT_NE(refused[0].message.find("found an empty one"), std::string::npos)
        << refused[0].message;
    ASSERT_EQ(file("2.trg").records.size(), 2u);
    EXPECT_EQ(file("2.trg").records[0].line, 2);
    EXPECT_TRUE(world.has(WorldKind::Triggers, 500));
    // Trigger 500 counts as held although its file was refused. Without that, one bad script would
    // turn each use of the file's other triggers into a finding as well.
    EXPECT_TRUE(Only(world, "missing-trigger").empty());
}

// The "T" lines of rooms that were read name triggers as those of a refused file do: one
// that no trigger file holds is a finding at its line (a description line that begins
// with "T" and a number is none).
TEST(WorldScripts, TheTriggersOfReadRecordsAreChecked) {
    const ScratchWorld dir({
        {"2.zon", "#2\nDikuMUD~\nThe Tower~\n200 299 15 2 d 0 0 0 1 33\nS\n$\n"},
        {"2.wld", "#200\nHall~\nA hall.\nT 500 is a sign here.\n~\n2 0 0 0 0 0\nS\nT 500\n"
                  "T 999\n#201\nYard~\nA yard.\n~\n2 0 0 0 0 0\nS\nT 999\n$~\n"},
        {"2.trg", "#500\nGuard~\n2 g 100\n~\nsay Halt!\n~\n$~\n"},
    });
    const World world = ReadWorld(dir.path()).value();
    ASSERT_TRUE(world.files.size() >= 2u);
    const std::vector<Finding> found = Only(world, "missing-trigger");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "2.wld");
    EXPECT_EQ(found[0].line, 9);
    EXPECT_EQ(found[0].vnum, 200);
    EXPECT_EQ(found[0].message, "room 200 names trigger 999, which no trigger file holds");
    EXPECT_EQ(found[1].line, 16);
    EXPECT_EQ(found[1].vnum, 201);
}

// Of three quests, the one whose questmaster is a mobile of the world passes; one whose
// master no file holds and one without a master are each a finding at its "#" line.
TEST(WorldScripts, EachQuestWithoutItsQuestmasterIsAFinding) {
    const std::vector<Finding> found = Only(Read("missing-questmaster"), "missing-questmaster");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].vnum, 101);
    EXPECT_EQ(found[1].vnum, 102);
    EXPECT_EQ(found[1].line, 23);
    EXPECT_EQ(found[1].kind, WorldKind::Quests);
    EXPECT_TRUE(found[1].message.starts_with("quest 102 has no questmaster (the server: "))
        << found[1].message;
}

TEST(WorldZones, ARefusedZoneFileIsAFindingWithItsLineAndKeepsItsNumber) {
    // The line is where the reading stopped: 4 for a bad command, 3 for a bad numbers line, and
    // the last line there is, 4, when the closing 'S' does not come. An indented command is
    // refused as well.
    for (const auto& [text, line, words] : std::vector<std::tuple<std::string, int, std::string>>{
             {"#7\nName~\n700 799 15 2\nX 0 1 2 3\nS\n", 4, "X 0 1 2 3"},
             {"#7\nName~\n700 799 15 2\nM 0 700\nS\n", 4, "found the end of the line"},
             {"#7\nName~\nseven hundred\n", 3, "seven hundred"},
             {"#7\nName~\n700 799 15 2\nM 0 700 1 701\n", 4, "the end of the file"},
             {"#7\nName~\n799 700 15 2\nS\n$\n", 3, ""},              // bottom above the top
             {"#7\nName~\n700 799 15 2\n M 0 700 1 701\nS\n", 4, ""}, // indented
         }) {
        SCOPED_TRACE(text);
        const ScratchWorld dir({{"7.zon", text}});
        const World world = ReadWorld(dir.path()).value();
        const std::vector<Finding> found = Only(world, "unreadable-file");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, "7.zon");
        EXPECT_EQ(found[0].line, line);
        EXPECT_EQ(found[0].severity, Severity::Error);
        EXPECT_TRUE(found[0].message.starts_with("cannot be read: ")) << found[0].message;
        EXPECT_NE(found[0].message.find(words), std::string::npos) << found[0].message;
        // The number is taken from the "#7" line even though the rest was refused. The zone is so
        // known to exist while it has no parsed content, and the optional stays unset.
        EXPECT_TRUE(world.has(WorldKind::Zones, 7));
        EXPECT_FALSE(world.files[0].zone.has_value());
    }
}

TEST(WorldChecks, AnIndexOrANamedFileThatIsNoFileSaysWhatItIs) {
    const ScratchWorld dir({
        {"zon/index", "1.zon\n$\n"},
        {"zon/1.zon", "#1\nThe hall~\n100 199 15 2\nS\n$\n"},
        {"wld/1.wld", "#100\nThe hall~\nA place.\n~\n1 0 0\nS\n$\n"},
        {"mob/index", "30.mob\n$\n"},
        {"obj/index", "$\n"},
    });
    // Opening a FIFO to read waits for a writer, so a reader that opened it like any file would
    // hang here instead of reporting. The wld folder is there already because wld/1.wld was
    // written into it.
    ASSERT_EQ(::mkfifo((dir.path() + "/wld/index").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir.path() + "/mob/30.mob").c_str(), 0600), 0);
    const World world = ReadWorld(dir.path()).value();
    const std::vector<Finding> found = Only(world, "index-missing-file");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "wld/index");
    EXPECT_EQ(found[0].message,
              "the index is a named pipe (FIFO), not a file: the server cannot load the folder");
    EXPECT_EQ(found[1].name, "mob/index");
    EXPECT_EQ(found[1].line, 1);
    EXPECT_EQ(found[1].message, "the index names 30.mob, which is a named pipe (FIFO) in mob/, "
                                "not a file: the server cannot load it");
}

// index_boot loads a file once for each time the index names it, on any line; a missing
// file named twice is the missing file's finding alone.
TEST(WorldChecks, AnIndexNamingAFileTwiceIsARepeatWhereverItStands) {
    const ScratchWorld dir({
        {"zon/index", "1.zon\n$\n"},
        {"zon/1.zon", "#1\nThe hall~\n100 199 15 2\nS\n$\n"},
        {"wld/index", "1.wld 2.wld\n1.wld\n$\n1.wld\n"},
        {"wld/1.wld", "#100\nThe hall~\nA place.\n~\n1 0 0\nS\n$\n"},
        {"wld/2.wld", "#150\nThe yard~\nA place.\n~\n1 0 0\nS\n$\n"},
        {"mob/index", "3.mob\n3.mob\n$\n"},
    });
    const World world = ReadWorld(dir.path()).value();
    const std::vector<Finding> found = Only(world, "index-repeat");
    // One finding, not more: what stands after the '$' is no entry, and the double 3.mob is left
    // to the other check, which tells it once.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "wld/index");
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].severity, Severity::Error);
    EXPECT_EQ(found[0].message,
              "the index names 1.wld again (first on line 1): the server loads it once for each, "
              "so its room is held twice, the second time after the files listed "
              "between (remove this line)");
    EXPECT_EQ(Only(world, "index-missing-file").size(), 1u) << "3.mob, once";
}

TEST(WorldChecks, FindingsReadAsCompilersWriteThem) {
    // The two paths differ so that the test can tell which is printed: the path of the file,
    // "w/wld/120.wld", not its name within the world. The escape byte at the end of the message
    // must come out as the four characters \x1b, so that a terminal shows it rather than obeys it.
    Finding finding{Severity::Warning, "missing-key", "w/wld/120.wld",      "wld/120.wld", 997,
                    WorldKind::Rooms,  12038,         "room 12038: key\x1b"};
    EXPECT_EQ(FormatFinding(finding),
              "w/wld/120.wld:997: warning: room 12038: key\\x1b [missing-key]");
    finding.line = 0;
    finding.severity = Severity::Note;
    EXPECT_EQ(FormatFinding(finding), "w/wld/120.wld: note: room 12038: key\\x1b [missing-key]");
}

std::string FixtureText(const std::string& folder, const std::string& name) {
    return ReadWholeFile((Data / folder / name).string()).value();
}

// A whole room file that can stand as 2.wld, 3.wld or 4.wld beside the clean world: 150 lies
// within zone 1's span 100-199 and no file there holds it, so it brings no error by itself.
const std::string Room150 = "#150\nA cellar~\nA place.\n~\n1 0 0\nS\n$\n";

// Each case hands the checker the bytes a file would hold, without writing them, and expects the
// messages of exactly those errors that are new. Warnings, and errors the world has already, give
// an empty list.
TEST(SaveChecker, AsksOnlyAboutTheErrorsTheSaveWouldCreate) {
    const std::string rooms = FixtureText("clean", "1.wld");
    struct SaveCase {
        const char* what;
        const char* world; // the fixture folder
        const char* file;  // the file saved
        std::string bytes; // what it would hold
        std::int32_t vnum;
        std::vector<std::string> errors;
    };
    const std::vector<SaveCase> cases = {
        {"a new file holding a number another file holds",
         "clean",
         "2.wld",
         "#101\nA second yard~\nA place.\n~\n1 0 0\nS\n$\n",
         101,
         {"room 101 is also at 1.wld line 11; the server finds only one of them "
          "[duplicate-vnum]"}},
        {"a room out of number order",
         "clean",
         "1.wld",
         rooms.substr(0, rooms.size() - 2) + "#99\nBack~\nA place.\n~\n1 0 0\nS\n$\n",
         99,
         {"room 99 is below zone 1 (100-199), the zone of the room before it: the server "
          "stops [room-outside-zone]",
          "room 99 follows room 101 (line 11): out of number order, the server's search "
          "misses records [vnum-order]"}},
        {"a room above every zone",
         "clean",
         "1.wld",
         FixtureText("room-outside-zone", "1.wld"),
         250,
         {"room 250 is above the top of zone 1 and of every zone after it: the server stops "
          "[room-outside-zone]"}},
        {"an object of seven applies",
         "clean",
         "1.obj",
         FixtureText("too-many-applies", "1.obj"),
         103,
         {"object 103 has 7 applies; the server stops at more than 6 [too-many-applies]"}},
        {"a zone whose span leaves its rooms out",
         "clean",
         "1.zon",
         "#1\nTest zone~\n100 100 10 2\nS\n$\n",
         1,
         {"room 101 is above the top of zone 1 and of every zone after it: the server stops "
          "[room-outside-zone]"}},
        {"a zone file the reader refuses",
         "clean",
         "1.zon",
         "#1\nTest zone~\n100 199 10 2\n",
         1,
         {"cannot be read: expected 'S' to end the commands, found the end of the file (the "
          "numbers of its 1 records are taken from their '#' lines) [unreadable-file]"}},
        {"an exit to a missing room: a warning, not asked",
         "clean",
         "2.wld",
         "#150\nA cellar~\nA place.\n~\n1 0 0\nD0\n~\n~\n0 -1 160\nS\n$\n",
         150,
         {}},
        {"a clean new room", "clean", "2.wld", Room150, 150, {}},
        {"the file as it is", "clean", "1.wld", rooms, 100, {}},
        {"an error the world already had elsewhere",
         "duplicate-vnum",
         "2.wld",
         FixtureText("duplicate-vnum", "2.wld"),
         101,
         {}},
        {"an error the world already had, its lines moved",
         "vnum-order",
         "1.obj",
         "#90\nthing~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0 0\n1 1 0\n" +
             FixtureText("vnum-order", "1.obj"),
         90,
         {}},
        {"a duplicate in the servers' layout",
         "layout-clean",
         "wld/2.wld",
         "#101\nA second yard~\nA place.\n~\n1 0 0\nS\n$\n",
         101,
         {"room 101 is also at wld/1.wld line 11; the server finds only one of them "
          "[duplicate-vnum]"}},
    };
    SaveChecker checker; // one for all: the world is read again when another is asked
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy each time, at a new path, so the one checker has to notice that the file it
        // is asked about belongs to another world than the last one.
        const ScratchWorld world(c.world);
        EXPECT_EQ(checker.errorsOf({world.path(c.file), c.bytes, c.vnum}), c.errors);
    }
}

TEST(SaveChecker, SeesWhatChangedOnDiskSinceTheLastSave) {
    const ScratchWorld world("clean");
    SaveChecker checker;
    const PendingSave save{world.path("3.wld"), Room150, 150};
    EXPECT_TRUE(checker.errorsOf(save).empty());
    world.write("4.wld", Room150); // another program adds a file holding room 150
    // 3.wld is the file being saved and comes before 4.wld in the world, so the message points
    // into it although it is not on disk; the second holder is the file just added.
    EXPECT_EQ(checker.errorsOf(save),
              (std::vector<std::string>{"room 150 is also at 3.wld line 1; the server finds only "
                                        "one of them [duplicate-vnum]"}));
    // The file keeps its name and changes its content, so a checker that compared just the list of
    // names would still report the duplicate.
    world.write("4.wld", "#160\nA pit~\nA place.\n~\n1 0 0\nS\n$\n"); // and changes it
    EXPECT_TRUE(checker.errorsOf(save).empty());
    fs::remove(world.path("4.wld"));
    world.write("1.wld", Room150); // the world's own file now holds it
    // The duplicate now has another partner: 4.wld is gone, and 1.wld, which was in the world from
    // the first check on, holds room 150.
    EXPECT_EQ(checker.errorsOf(save).size(), 1u);
}

TEST(SaveChecker, AFileWrittenAfterItsCheckIsTheWorldTheNextSaveIsCheckedAgainst) {
    // The checker keeps the world it checked a Save against; once the file is written it
    // must stand for the file on disk only when the file holds the bytes checked.
    const std::string rooms = FixtureText("clean", "1.wld");
    const std::string grown = rooms.substr(0, rooms.size() - 2) + Room150;
    const std::string room160 = "#160\nA pit~\nA place.\n~\n1 0 0\nS\n$\n";
    const auto twin = [](std::int32_t vnum, const std::string& at) {
        return std::vector<std::string>{"room " + std::to_string(vnum) + " is also at " + at +
                                        "; the server finds only one of them [duplicate-vnum]"};
    };
    // Room 150 stands after the file's rooms, on the line its "$" stood.
    const std::string grownLine =
        "1.wld line " + std::to_string(std::count(rooms.begin(), rooms.end(), '\n'));
    struct Case {
        const char* what;
        const char* file;                          // the file saved
        std::string checked;                       // the bytes its Save was checked with
        std::string written;                       // the bytes then written there
        std::vector<std::string> room150, room160; // a fourth file's Save with that room
    };
    // In the first two rows the bytes written are the bytes checked, so room 150 is found where it
    // now stands. In the last two they differ: 3.wld then holds 160 and not 150, and 1.wld holds
    // neither, so a checker that kept to its checked world would report a room 150 that is not on
    // disk.
    const std::vector<Case> cases = {
        {"a new file written as checked", "3.wld", Room150, Room150, twin(150, "3.wld line 1"), {}},
        {"a file of the world written as checked", "1.wld", grown, grown, twin(150, grownLine), {}},
        {"a new file written otherwise than checked",
         "3.wld",
         Room150,
         room160,
         {},
         twin(160, "3.wld line 1")},
        {"a file of the world written otherwise than checked", "1.wld", grown, rooms, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchWorld world("clean");
        SaveChecker checker;
        EXPECT_TRUE(checker.errorsOf({world.path(c.file), c.checked, 150}).empty());
        world.write(c.file, c.written);
        // The order is check, write, forget: the checker is told of the path when the new bytes
        // are already on disk, so what the next check finds there is the file as written.
        checker.forget(world.path(c.file));
        // 4.wld is asked about and not written, so room 150 of this question must be gone when the
        // next one asks about 160: a pending file stands in for the disk during its own check.
        EXPECT_EQ(checker.errorsOf({world.path("4.wld"), Room150, 150}), c.room150);
        EXPECT_EQ(checker.errorsOf({world.path("4.wld"), room160, 160}), c.room160);
    }
}

TEST(SaveChecker, AWorldReadAheadStillSeesWhatChangesBeforeTheSave) {
    // An editor has the world of a file it opens read and checked on another thread, ahead
    // of its first Save: that Save's check must still see the world as it then is.
    const ScratchWorld world("clean");
    SaveChecker checker;
    const PendingSave save{world.path("3.wld"), Room150, 150};
    std::thread ahead([&] { checker.prepare(world.path("1.wld")); });
    ahead.join();
    EXPECT_TRUE(checker.errorsOf(save).empty());
    world.write("4.wld", Room150); // another program adds a file holding room 150
    // This time the thread is not joined first, so prepare and errorsOf may run in either order or
    // at once on the same checker. Each way has to give the same answer, with the new 4.wld seen.
    std::thread again([&] { checker.prepare(world.path("1.wld")); });
    const std::vector<std::string> errors = checker.errorsOf(save);
    // Joined before the comparison: a std::thread destroyed while still joinable ends the program,
    // and this one uses the checker by reference.
    again.join();
    EXPECT_EQ(errors, (std::vector<std::string>{"room 150 is also at 3.wld line 1; the server "
                                                "finds only one of them [duplicate-vnum]"}));
}

// The zone editor asks for the names of the world before any Save: the world read for them
// is checked as it is on disk, so that an error it already has is not told as the Save's.
TEST(SaveChecker, TheNamesAskedFirstReadTheWorldTheSavesAreCheckedAgainst) {
    // In this world room 101 is held by 1.wld and by 2.wld. That error has to count as old from
    // the first question on, also when that question is for names and not for a Save.
    const ScratchWorld world("duplicate-vnum");
    SaveChecker checker;
    const ZoneNames names = checker.namesOf(world.path("1.zon"));
    ASSERT_NE(names.roomName(101), nullptr);
    EXPECT_EQ(*names.roomName(101), "The yard") << "the name in the zone's own file";
    // The order is by kind, rooms, mobiles, objects, and by file within a kind. No zone file is
    // among them.
    EXPECT_EQ(names.filesRead, (std::vector<std::string>{"1.wld", "2.wld", "1.mob", "1.obj"}));
    // The same bytes as on disk bring nothing new. The same bytes as a new 3.wld do, though the
    // check, the kind and the number are those of the old error, since the finding is then in
    // another file.
    EXPECT_TRUE(checker.errorsOf({world.path("2.wld"), FixtureText("duplicate-vnum", "2.wld"), 101})
                    .empty());
    EXPECT_EQ(checker.errorsOf({world.path("3.wld"), FixtureText("duplicate-vnum", "2.wld"), 101}),
              (std::vector<std::string>{"room 101 is also at 1.wld line 11; the server finds only "
                                        "one of them [duplicate-vnum]"}))
        << "a third holder is the Save's own error";
}

TEST(SaveChecker, TheWorldOfAFileIsItsFolderOrTheLayoutAboveIt) {
    const std::string layout = (Data / "layout-clean").string();
    const std::string flat = (Data / "clean").string();
    // In the servers' layout the world's folder is the one above wld or zon, and the name keeps
    // that part. A folder called wld does not make the layout by itself: without an index it is
    // the flat world, and the name is just "1.wld".
    for (const auto& [path, folder, name] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {layout + "/wld/1.wld", layout, "wld/1.wld"},
             {layout + "/zon/7.zon", layout, "zon/7.zon"},
             {flat + "/1.wld", flat, "1.wld"},
             {(Data / "clean" / "wld" / "1.wld").string(), flat + "/wld", "1.wld"}, // no index
         }) {
        const WorldPlace place = WorldPlaceOf(path);
        EXPECT_EQ(place.folder, folder) << path;
        EXPECT_EQ(place.name, name) << path;
    }
}

TEST(NewFindings, OnlyWhatTheWorldDidNotHaveBefore) {
    // Puts the line into the message too, so two findings made for different lines differ in both,
    // as in messages that quote a line.
    const auto at = [](const char* check, const char* file, WorldKind kind, std::int32_t vnum,
                       int line) {
        Finding finding;
        finding.check = check;
        finding.name = file;
        finding.kind = kind;
        finding.vnum = vnum;
        finding.line = line;
        finding.message = std::string(check) + " at line " + std::to_string(line);
        return finding;
    };
    // order and moved differ in the line, 20 and 26, and the text made from it. otherFile, object
    // and otherCheck each differ from twin in one thing: the file, the kind or the check.
    const Finding order = at("vnum-order", "1.wld", WorldKind::Rooms, 99, 20);
    const Finding moved = at("vnum-order", "1.wld", WorldKind::Rooms, 99, 26);
    const Finding twin = at("duplicate-vnum", "2.wld", WorldKind::Rooms, 101, 1);
    const Finding otherFile = at("duplicate-vnum", "3.wld", WorldKind::Rooms, 101, 1);
    const Finding object = at("duplicate-vnum", "2.wld", WorldKind::Objects, 101, 1);
    const Finding otherCheck = at("vnum-order", "2.wld", WorldKind::Rooms, 101, 1);
    struct Case {
        const char* what;
        std::vector<Finding> before, after;
        std::vector<int> fresh; // indexes into `after`
    };
    // Another check, file or kind makes a finding new; another line, text or place in the list
    // does not. Equal ones are counted: one twin before and two after leave 1 new, while one that
    // has gone leaves none.
    const std::vector<Case> cases = {
        {"nothing before", {}, {order, twin}, {0, 1}},
        {"the same findings", {order, twin}, {twin, order}, {}},
        {"a finding whose line moved", {order}, {moved}, {}},
        {"the same record in another file", {twin}, {otherFile}, {0}},
        {"the same number of another kind", {twin}, {object}, {0}},
        {"the same record in another check", {twin}, {otherCheck}, {0}},
        {"one more of the same", {twin}, {twin, twin}, {1}},
        {"one gone", {order, twin}, {twin}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Finding> found = NewFindings(c.before, c.after);
        ASSERT_EQ(found.size(), c.fresh.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Finding& expected = c.after[static_cast<std::size_t>(c.fresh[i])];
            EXPECT_EQ(found[i].check, expected.check);
            EXPECT_EQ(found[i].name, expected.name);
            EXPECT_EQ(found[i].kind, expected.kind);
        }
    }
}

// A file of the other dialect than most of the world's: either way round, by its first
// record's line; a world of as many of each, or of files that tell nothing, has none.
TEST(WorldChecks, OtherDialectIsTheOneAgainstMostOfTheWorld) {
    // One record in each form. A room's numbers line has 3 numbers in CircleMUD 3's and 6 in
    // tbaMUD's; a tbaMUD zone has a builders line before its name and ten numbers instead of four.
    const std::string circleRoom = "#100\nA~\n~\n1 0 0\nS\n$\n";
    const std::string tbaRoom = "#100\nA~\n~\n1 0 0 0 0 1\nS\n$~\n";
    const std::string circleObject = "#101\nthing~\na thing~\nA thing.~\n~\n12 0 1\n0 0 0 "
                                     "0\n1 1 0\n$\n";
    const std::string circleZone = "#1\nZone~\n100 199 10 2\nS\n$\n";
    const std::string tbaZone = "#1\nBuilders~\nZone~\n100 199 10 2 0 0 0 0 0 0\nS\n$\n";
    struct DialectCase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* file; // nullptr: no finding
        int line;
        const char* text;
    };
    const DialectCase cases[] = {
        {"a tbaMUD room file in a CircleMUD 3 world",
         {{"1.wld", "* rooms\n" + tbaRoom}, {"1.obj", circleObject}, {"1.zon", circleZone}},
         "1.wld",
         2,
         "read as tbaMUD's, the world's other files as CircleMUD 3's: CircleMUD 3 does not read "
         "tbaMUD's form"},
        {"a CircleMUD 3 room file in a tbaMUD world",
         {{"1.wld", circleRoom}, {"1.zon", tbaZone}, {"2.zon", tbaZone}},
         "1.wld",
         1,
         "read as CircleMUD 3's, the world's other files as tbaMUD's: tbaMUD reads CircleMUD 3's "
         "form too"},
        {"as many of each", {{"1.wld", tbaRoom}, {"1.zon", circleZone}}, nullptr, 0, ""},
        {"an empty file tells nothing",
         {{"1.wld", "$~\n"}, {"1.obj", circleObject}, {"1.zon", circleZone}},
         nullptr,
         0,
         ""},
    };
    for (const DialectCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchWorld scratch(c.files);
        const Result<World> world = ReadWorld(scratch.path());
        ASSERT_TRUE(world.ok());
        const std::vector<Finding> found = Only(world.value(), "other-dialect");
        if (c.file == nullptr) {
            // GoogleTest evaluates the streamed part when the expectation fails, so front is
            // called on a list that has a finding in it.
            EXPECT_TRUE(found.empty()) << FormatFinding(found.front());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, c.file);
        EXPECT_EQ(found[0].line, c.line);
        EXPECT_EQ(found[0].severity, Severity::Warning);
        EXPECT_NE(found[0].message.find(c.text), std::string::npos) << found[0].message;
    }
}

// The stock worlds: each file of rooms, mobiles, objects and zones is read in its world's
// dialect, so none stands out.
TEST(StockWorld, EveryFileIsReadInItsWorldsDialect) {
    for (const auto& [variable, dialect] : {std::pair{"ZW_WORLD_DIR", Dialect::Circle},
                                            std::pair{"ZW_TBA_WORLD_DIR", Dialect::Tba}}) {
        SCOPED_TRACE(variable);
        const char* dir = std::getenv(variable);
        if (dir == nullptr || !fs::is_directory(fs::path(dir) / "wld")) {
            GTEST_SKIP() << "the stock worlds are not there (set " << variable << ")";
        }
        const Result<World> world = ReadWorld(dir);
        ASSERT_TRUE(world.ok());
        int told = 0;
        for (const WorldFile& file : world.value().files) {
            if (file.dialect) {
                ++told;
                EXPECT_EQ(*file.dialect, dialect) << file.name;
            }
        }
        // Without this bound the loop above would also pass if no file told its dialect at all.
        EXPECT_GT(told, 100);
        EXPECT_TRUE(Only(world.value(), "other-dialect").empty());
    }
}

// The stock CircleMUD world: the figures measured on it.
TEST(StockWorld, CircleMudFigures) {
    const char* dir = std::getenv("ZW_WORLD_DIR");
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "wld")) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    const Result<World> world = ReadWorld(dir);
    ASSERT_TRUE(world.ok());
    // A check without findings has no entry, and asking the map for it then makes one that is 0;
    // the expectation of 0 for room-outside-file-zone relies on this.
    std::map<std::string, int> counts;
    std::vector<std::string> keys;
    std::vector<std::string> boot;
    for (const Finding& finding : CheckWorld(world.value())) {
        ++counts[finding.check];
        if ((finding.name == "zon/15.zon" && finding.check == "alignment-refuses") ||
            (finding.name == "zon/50.zon" && finding.line == 17)) {
            boot.push_back(finding.name + ":" + std::to_string(finding.line) + " " +
                           finding.message);
        }
        if (finding.check == "missing-key") {
            keys.push_back(finding.name + ":" + std::to_string(finding.line) + " " +
                           finding.message);
        }
        EXPECT_NE(finding.severity, Severity::Error) << FormatFinding(finding);
    }
    // What the boot's resets load: the commands a maximum stops (the same the server's own
    // resets leave out, see the server test of the preview), the refused and misplaced
    // equipment.
    EXPECT_EQ(counts["never-loads"], 22);
    EXPECT_EQ(counts["alignment-refuses"], 2);
    EXPECT_EQ(counts["wear-position"], 7);
    EXPECT_EQ(counts["room-outside-file-zone"], 0)
        << "72.wld holds zone 73's rooms, which has none";
    // The list is in CheckWorld's order, which here gives the never-loads of zon/50.zon before the
    // alignment-refuses of zon/15.zon: findings do not come sorted by file name.
    EXPECT_EQ(boot, (std::vector<std::string>{
                        "zon/50.zon:17 zone 50: the E command never loads object 3022 at boot: "
                        "the maximum of 25 is reached (loaded by zones 25, 30, 31)",
                        "zon/15.zon:19 zone 15: the E command equips mobile 1505 (alignment 0) "
                        "with object 1508 on hold, which is anti-neutral: the mobile is zapped "
                        "and carries it instead"}));
    // Exact figures, so a check that grows stricter or laxer shows up here even when its own small
    // worlds still pass.
    EXPECT_EQ(counts["one-way-exit"], 215);
    EXPECT_EQ(counts["return-direction"], 150);
    EXPECT_EQ(counts["one-sided-door"], 3);
    EXPECT_EQ(keys, (std::vector<std::string>{"wld/120.wld:997 room 12038: the north exit's door "
                                              "takes key 12104, which is no object of the world"}));
}

// An E at a position is wearable as a player's wear and hold commands allow it: the light
// position takes a light, the hold position a holdable object or a scroll, wand, staff or
// potion without the flag, and every other position the object's own wear flag.
TEST(WorldChecks, WearPositionFollowsTheServersWearAndHoldCommands) {
    // At position 17, types 2, 3, 4 and 10 pass with the flag 'a' alone, while type 13 is a
    // finding with "a" and passes with "ao". Position 0 goes by the type: 1 passes with "a", 11
    // does not even with "ad", which position 5 accepts. Elsewhere the flag decides: "ab" passes
    // at 2 and not at 3.
    const struct {
        int type;
        const char* wears;
        int position;
        bool finding;
    } cases[] = {
        {1, "a", 0, false},    {11, "ad", 0, true},  {11, "ad", 5, false}, {2, "a", 17, false},
        {3, "a", 17, false},   {4, "a", 17, false},  {10, "a", 17, false}, {13, "a", 17, true},
        {13, "ao", 17, false}, {5, "an", 16, false}, {5, "an", 17, true},  {9, "ab", 2, false},
        {9, "ab", 3, true},    {9, "am", 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.wears + " at " + std::to_string(c.position));
        // The world is the same for each row but for the object's type, its wear flags and the E
        // command's position. The E equips the mobile that the M before it loads, and its maximum
        // of 10 is not reached.
        const ScratchWorld dir({
            {"1.wld", "#100\nThe hall~\nA place.\n~\n1 0 0\nS\n$\n"},
            {"1.mob", "#100\nkeeper~\na keeper~\nA keeper stands here.\n~\nHe looks busy.\n~\n"
                      "0 0 0 S\n1 20 10 1d1+1 1d2+0\n0 0\n8 8 1\n$\n"},
            {"1.obj", "#101\nthing~\na thing~\nA thing lies here.~\n~\n" + std::to_string(c.type) +
                          " 0 " + c.wears + "\n0 0 0 0\n1 1 0\n$\n"},
            {"1.zon", "#1\nTest zone~\n100 199 10 2\nM 0 100 1 100\nE 1 101 10 " +
                          std::to_string(c.position) + "\nS\n$\n"},
        });
        const Result<World> world = ReadWorld(dir.path());
        ASSERT_TRUE(world.ok());
        EXPECT_EQ(Only(world.value(), "wear-position").size(), c.finding ? 1u : 0u);
    }
}

// The SYSERR lines of a server's boot as findings, each at the file, line and record the
// line tells, in the order logged; other lines are not the server's complaints.
TEST(ServerLog, EachSyserrIsAFindingWhereItsLineTellsIt) {
    const World world = Read("clean");
    const struct {
        std::string log;
        const char* name; // "": the world as a whole
        int line;
        std::int32_t vnum;
        std::string message;
    } cases[] = {
        {"Mon Jan  4 06:00:00 :: SYSERR: zone file: Invalid vnum 150, cmd disabled\n"
         "Mon Jan  4 06:00:00 :: SYSERR: ...offending cmd: 'M' cmd in zone #1, line 4\n",
         "1.zon", 4, 1,
         "SYSERR: zone file: Invalid vnum 150, cmd disabled (offending cmd: 'M' cmd in zone #1, "
         "line 4)"},
        {":: SYSERR: Room #101 is below zone 0 (bot=0, top=99).\n", "1.wld", 11, 101,
         "SYSERR: Room #101 is below zone 0 (bot=0, top=99)."},
        {":: SYSERR: Format error in mob #100, second line after S flag\n", "1.mob", 1, 100,
         "SYSERR: Format error in mob #100, second line after S flag"},
        {":: SYSERR: Format error in world/1.zon, line 7: 'X 0 1 2'\n", "1.zon", 7, -1,
         "SYSERR: Format error in world/1.zon, line 7: 'X 0 1 2'"},
        {":: SYSERR: Format error in object file 1.obj near object #103\n", "1.obj", 17, 103,
         "SYSERR: Format error in object file 1.obj near object #103"},
        {"Resetting #1: Test zone (rooms 100-199).\n"
         ":: SYSERR:  Mortal start room does not exist.  Change in config.c.\n",
         "", 0, -1, "SYSERR:  Mortal start room does not exist.  Change in config.c."},
        {":: SYSERR: Room #150 is below zone 1 (bot=100, top=149).\n", "", 0, -1,
         "SYSERR: Room #150 is below zone 1 (bot=100, top=149)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        const std::vector<Finding> found = ServerLogFindings(c.log, world);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].check, "server-boot");
        EXPECT_EQ(found[0].severity, Severity::Error);
        EXPECT_EQ(found[0].name, c.name);
        EXPECT_EQ(found[0].line, c.line);
        EXPECT_EQ(found[0].vnum, c.vnum);
        // The message starts at SYSERR: the time and the "::" before it are cut, and the rest is
        // kept, double blanks included.
        EXPECT_EQ(found[0].message, c.message);
    }
    // Two in a row, and a zone error the server logged without its command line.
    const std::vector<Finding> found = ServerLogFindings(
        ":: SYSERR: zone file: door does not exist\n:: SYSERR: Room #100 has a fault\n", world);
    // The second SYSERR carries no offending command, so it is not joined to the zone error but
    // stands on its own; the zone error, which tells no place, stays with the world.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].message, "SYSERR: zone file: door does not exist");
    EXPECT_EQ(found[0].name, "");
    EXPECT_EQ(found[1].name, "1.wld");
}

} // namespace

namespace {

// A questmaster is in the game when a zone's M command loads it or when a script loads it,
// by any of the kinds' load commands and abbreviations of "mob"; a number written with a
// variable, or an object loaded, puts no one there.
TEST(QuestChecks, AScriptThatLoadsTheQuestmasterPutsItInTheGame) {
    // The fixture's questmaster is mobile 105, which nothing there loads, so a row is true when
    // its script line alone changes that. The command's case and the blanks before it do not
    // matter, but its place does: in "wecho mload mob 105" the load words are the text of wecho.
    const struct {
        const char* script;
        bool loaded;
    } cases[] = {
        {"mload mob 105\n", true},  {"%load% m 105\n", true},      {"  WLOAD MOB 105\n", true},
        {"wload obj 105\n", false}, {"wload mob %vnum%\n", false}, {"wecho mload mob 105\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScratchWorld world("questmaster-not-loaded");
        // Trigger 500 has attach type 2 in each row, also for mload and %load%: what counts here
        // is the words of the script, not the trigger's kind.
        world.write("1.trg",
                    std::string("#500\nA summoning~\n2 f 100\n~\n") + c.script + "~\n$~\n");
        const Result<World> read = ReadWorld(world.path());
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(Only(read.value(), "questmaster-not-loaded").empty(), c.loaded);
    }
}

// The quest editor's checks: at Open the findings of its file, at Save those the Save
// would bring to the quest saved, whatever their severity, and not those it had already.
TEST(SaveChecker, TellsTheFindingsOfAFileAndThoseASaveWouldBring) {
    const ScratchWorld world("quest-chain");
    SaveChecker checker;
    CheckSelection quests;
    quests.only = {"quest-chain", "missing-quest-vnum"};
    const std::vector<Finding> open = checker.fileFindings(world.path("1.qst"), quests);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].check, "quest-chain");
    EXPECT_EQ(open[0].vnum, 100);
    EXPECT_TRUE(checker.fileFindings(world.path("1.mob"), quests).empty());

    const std::string asRead = FixtureText("quest-chain", "1.qst");
    EXPECT_TRUE(checker.findingsOf({world.path("1.qst"), asRead, 100}, quests).empty())
        << "a finding the quest has already is no new one";
    std::string next = asRead;
    // Changes quest 100's next quest from 101 to 102. The 21 is the length of the text found, and
    // the new text is as long, so nothing after it moves. If the fixture no longer held this text,
    // find would give npos and replace would throw, which fails the test.
    next.replace(next.find("0 100 0 103 -1 101 -1"), 21, "0 100 0 103 -1 102 -1");
    const std::vector<Finding> saved = checker.findingsOf({world.path("1.qst"), next, 100}, quests);
    // The old quest-chain finding is gone with the link to 101, and one about 102 has come. It is
    // a warning, which errorsOf would pass over: findingsOf goes by the selection and not by
    // severity.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].check, "missing-quest-vnum");
    EXPECT_EQ(saved[0].severity, Severity::Warning);
    EXPECT_NE(saved[0].message.find("its next quest is quest 102, which no quest file holds"),
              std::string::npos)
        << saved[0].message;
    EXPECT_TRUE(checker.findingsOf({world.path("1.qst"), next, 101}, quests).empty())
        << "another quest's findings are not the Save's";
    EXPECT_EQ(checker.fileFindings(world.path("1.qst"), quests).size(), 1u)
        << "the world on disk is as it was";
}

} // namespace
