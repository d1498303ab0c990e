// Moving a zone to another number: every record of its span renumbered, every number of
// the world that names them rewritten and nothing else, its files renamed and their
// index lines moved; refused before anything is touched, and put back whole when a
// write fails. With the numbers the server's own code names, and zonewright-check's
// --where-used and --move-zone.

#include "CoreTestSupport.h"
#include "core/ZoneMoveFixture.h"
#include "support/FolderFiles.h"
#include "worlds/checks/World.h"
#include "worlds/references/ReferenceIndex.h"
#include "worlds/references/RemoveReferences.h"
#include "worlds/references/ServerNumbers.h"
#include "worlds/references/ZoneMove.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace zw {
namespace {

namespace fs = std::filesystem;
using test::Fixture;
using test::Moved;
using test::ReadBytes;
using test::RenumberedRoom;

// Gives each test its own throwaway world: SetUp writes the Fixture map into a fresh temporary
// folder and TearDown deletes it, so a test may change files freely. Tests plan from read(), apply
// the plan to the folder, then compare files() with a whole expected map. That comparison catches
// a missed change, a stray file and an altered byte in a file that should have stayed as it was.
class ZoneMove : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer; after the call pattern
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "zw-move-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        world_ = pattern;
        for (const auto& [name, text] : Fixture) {
            write(name, text);
        }
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(world_, ec);
    }

    // Creates the parent folder when needed and replaces a file that exists. Binary mode keeps the
    // bytes as given, and the unnamed stream closes at the end of its statement, so the text is on
    // disk before the next read.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((world_ / name).parent_path());
        std::ofstream(world_ / name, std::ios::binary) << text;
    }

    // Every file of the world and its bytes.
    std::map<std::string, std::string> files() const { return test::FolderFiles(world_); }

    // Reads the folder afresh on each call, so a plan made from it matches the present bytes.
    // EXPECT is used because gtest's ASSERT macros return nothing and cannot stand in a function
    // that returns a World.
    World read() const {
        Result<World> world = ReadWorld(world_.string());
        EXPECT_TRUE(world.ok());
        // A world can be read as a whole while one of its files is unreadable, so the files are
        // checked one by one, with the place of the trouble in the message.
        for (const WorldFile& file : world.value().files) {
            EXPECT_TRUE(file.read())
                << file.name << " line " << file.unreadableLine << ": " << file.unreadable;
        }
        return std::move(world.value());
    }

    fs::path world_;
};

TEST_F(ZoneMove, RenumbersTheZoneAndEverythingThatNamesItAndNothingElse) {
    const Result<ZoneMovePlan> plan = PlanZoneMove(read(), 10, 30);
    ASSERT_TRUE(plan.ok()) << FormatError(plan.error());
    // The offset is the distance between the two spans' bottoms: 3000 - 1000 = 2000, so room 1001
    // becomes 3001.
    EXPECT_EQ(plan.value().offset, 2000);
    ASSERT_TRUE(ApplyZoneMove(plan.value()).ok());
    // Comparing the whole map also proves that the old names, such as wld/10.wld, are gone.
    EXPECT_EQ(files(), Moved);
    // The world reads as it did: every file, with the same findings but the numbers.
    const World moved = read();
    EXPECT_TRUE(moved.has(WorldKind::Rooms, 3001));
    EXPECT_FALSE(moved.has(WorldKind::Rooms, 1001));
}

TEST_F(ZoneMove, ListsWhatItChangesBeforeItDoes) {
    const Result<ZoneMovePlan> plan = PlanZoneMove(read(), 10, 30);
    ASSERT_TRUE(plan.ok());
    const std::vector<std::string> lines = DescribePlan(plan.value());
    // The order is part of what is tested: the summary, the zone's own files with just a count,
    // other zones' files with a line per number showing old and new, then the index files. Changes
    // outside the zone are spelled out because they touch files the user did not ask to move.
    const std::vector<std::string> expected = {
        "zone 10 (1000-1099) becomes zone 30 (3000-3099): every number moves by 2000",
        "zon/10.zon becomes zon/30.zon: 9 numbers renumbered",
        "wld/10.wld becomes wld/30.wld: 7 numbers renumbered",
        "mob/10.mob becomes mob/30.mob: 1 number renumbered",
        "obj/10.obj becomes obj/30.obj: 3 numbers renumbered",
        "shp/10.shp becomes shp/30.shp: 4 numbers renumbered",
        "zon/20.zon: 3 numbers renumbered",
        "  zon/20.zon:4: the M command at line 4 of 20.zon: 1000 -> 3000",
        "  zon/20.zon:5: the O command at line 5 of 20.zon: 1010 -> 3010",
        "  zon/20.zon:6: the D command at line 6 of 20.zon: 1000 -> 3000",
        "wld/20.wld: 1 number renumbered",
        "  wld/20.wld:8: the west exit of room 2000: 1001 -> 3001",
        "obj/20.obj: 1 number renumbered",
        "  obj/20.obj:7: the key of container object 2010: 1011 -> 3011",
        "mob/index: the zone's files named at their place in number order",
        "obj/index: the zone's files named at their place in number order",
        "shp/index: the zone's files named at their place in number order",
        "wld/index: the zone's files named at their place in number order",
        "zon/index: the zone's files named at their place in number order",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(files(), Fixture) << "planning wrote a file";
}

TEST_F(ZoneMove, WarnsOfNumbersOfTheNewSpanThatNoRecordHolds) {
    // Zone 20 loads object 3050, which no file holds: moved to 30, zone 10's 1050 would
    // answer to it.
    write("zon/20.zon", "#20\nTwenty~\n2000 2150 30 2\nO 0 3050 1 2000\nS\n$\n");
    const Result<ZoneMovePlan> plan = PlanZoneMove(read(), 10, 30);
    ASSERT_TRUE(plan.ok());
    ASSERT_EQ(plan.value().captured.size(), 1u);
    // The warning is the last line of the description. Its object 1050 is 3050 less the offset of
    // 2000, and the fixture has no such object, hence "there or not": the warning is given either
    // way.
    EXPECT_EQ(DescribePlan(plan.value()).back(),
              "warning: zon/20.zon:4: the O command at line 4 of 20.zon names object 3050, which "
              "no record holds: after the move it names the zone's object 1050 (there or not)");
    // Moving to zone 40 takes the span 4000-4099, which 3050 lies outside, so the same dangling
    // number is no concern there.
    EXPECT_TRUE(PlanZoneMove(read(), 10, 40).value().captured.empty());
}

// One refused move: the zone, its wanted number and the full text of the error.
struct RefusalCase {
    const char* what;
    std::int32_t zone;
    std::int32_t to;
    std::string extraName; // a file added to the fixture first ("" none)
    std::string extraText;
    std::string message;
};

TEST_F(ZoneMove, RefusesBeforeTouchingAnything) {
    // The rows go from the zone numbers themselves to what the new span would hit. Zone 21 is
    // refused because zone 20 reaches up to 2150, past its usual hundred, so 2100-2150 would be
    // shared. Zone 400 is a readable zone number whose records, from 40000, pass 32767; zone 40000
    // already fails as a zone number, so its message gives no span.
    const RefusalCase cases[] = {
        {"a zone that is none", 99, 30, "", "",
         "moving zone 99: no zone file of the world is zone 99"},
        {"its own number", 10, 10, "", "", "moving zone 10: it is zone 10 already"},
        {"a zone's number", 10, 20, "", "",
         "moving zone 10 to 20 (span 2000-2099): zone 20 is there already (zon/20.zon)"},
        {"into another zone's span", 10, 21, "", "",
         "moving zone 10 to 21 (span 2100-2199): it overlaps zone 20's span (2000-2150, "
         "zon/20.zon)"},
        {"past CircleMUD's numbers", 10, 400, "", "",
         "moving zone 10 to 400 (span 40000-40099): the CircleMUD 3 server keeps numbers 0 "
         "to 32767"},
        {"a zone number the servers cannot read", 10, 40000, "", "",
         "moving zone 10 to 40000: the servers read zone numbers 0 to 32767"},
        {"a record of the new span", 10, 30, "wld/25.wld", "#3050\nStray~\n~\n30 0 0\nS\n$\n",
         "moving zone 10 to 30 (span 3000-3099): room 3050 (wld/25.wld line 1) holds a number "
         "of the new span"},
        {"a new name that is taken", 10, 30, "shp/30.shp", "$~\n",
         "moving zone 10 to 30 (span 3000-3099): shp/30.shp is there already"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.extraName.empty()) {
            write(c.extraName, c.extraText);
        }
        // Taken after the extra file is written, so that file too must come through the refusal
        // unchanged.
        const auto before = files();
        const Result<ZoneMovePlan> plan = PlanZoneMove(read(), c.zone, c.to);
        ASSERT_FALSE(plan.ok());
        EXPECT_EQ(plan.error().message, c.message);
        EXPECT_EQ(files(), before);
        if (!c.extraName.empty()) {
            // Takes the extra file away again; left behind, shp/30.shp or room 3050 would still be
            // there for the rows that follow.
            fs::remove(world_ / c.extraName);
        }
    }
}

// Zone 20's room file must be rewritten because the west exit of room 2000 leads to 1001. The
// refusal comes from the planning, before a file has been written, and names the file in the
// error's file field and not in its message.
TEST_F(ZoneMove, RefusesAFileItCannotWrite) {
    ::chmod((world_ / "wld/20.wld").c_str(), 0444);
    const Result<ZoneMovePlan> plan = PlanZoneMove(read(), 10, 30);
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.error().file, "wld/20.wld");
    EXPECT_EQ(plan.error().message, "moving zone 10 to 30 (span 3000-3099): the file is read-only");
    EXPECT_EQ(files(), Fixture);
}

// Fails the writes and removes one at a time, a fresh run for each, and expects the fixture back
// after every failure. The loop's bound must equal the number of steps a full apply takes: were it
// larger, the last runs would meet no failure and ASSERT_FALSE would stop the test; were it
// smaller, the last steps would go untried.
TEST_F(ZoneMove, PutsEveryFileBackWhenAStepFails) {
    const Result<ZoneMovePlan> plan = PlanZoneMove(read(), 10, 30);
    ASSERT_TRUE(plan.ok());
    const FileSystemOps real = RealFileSystem();
    const int writes = static_cast<int>(plan.value().files.size());
    const int removes = 5; // the renamed files' old names
    for (int failing = 0; failing < writes + removes; ++failing) {
        SCOPED_TRACE("step " + std::to_string(failing) + " fails");
        int step = 0;
        // Counts writes and removes together, in the order they are made. With failing at 2, the
        // calls see 0, 1 and 2, and the third one fails.
        const auto fails = [&] { return step++ == failing; };
        // Set once the chosen step has failed. Calls after that are the ones restoring files, so
        // they skip the count and go straight to the disk.
        bool putting_back = false;
        FileSystemOps ops{
            [&](const std::string& path, std::string_view text) -> Status {
                if (!putting_back && fails()) {
                    putting_back = true;
                    return Error{BareFileName(path), 0, "cannot write the file: no space"};
                }
                // The steps before the failing one really change the disk, so there is something
                // to put back.
                return real.write(path, text);
            },
            [&](const std::string& path) -> Status {
                if (!putting_back && fails()) {
                    putting_back = true;
                    return Error{BareFileName(path), 0, "cannot remove the file: busy"};
                }
                return real.remove(path);
            },
        };
        // The same plan serves every round, which holds only because the round before left the
        // world exactly as it was when the plan was made.
        const Status applied = ApplyZoneMove(plan.value(), ops);
        ASSERT_FALSE(applied.ok());
        EXPECT_EQ(files(), Fixture);
    }
}

// Room 1000 becomes 1060, which sorts after 1001, so the record has to move within its file as
// well as change its number. Going back tests the opposite move.
TEST_F(ZoneMove, RenumbersOneRecordEverywhereAndPutsItInNumberOrder) {
    const Result<ZoneMovePlan> plan = PlanRenumber(read(), WorldKind::Rooms, 1000, 1060);
    ASSERT_TRUE(plan.ok()) << FormatError(plan.error());
    ASSERT_TRUE(ApplyZoneMove(plan.value()).ok());
    EXPECT_EQ(files(), RenumberedRoom());

    // And back: the room goes before 1001 again, and every file is as it was.
    const Result<ZoneMovePlan> back = PlanRenumber(read(), WorldKind::Rooms, 1060, 1000);
    ASSERT_TRUE(back.ok()) << FormatError(back.error());
    ASSERT_TRUE(ApplyZoneMove(back.value()).ok());
    EXPECT_EQ(files(), Fixture);
}

TEST_F(ZoneMove, RefusesARenumberingBeforeTouchingAnything) {
    struct Case {
        WorldKind kind;
        std::int32_t from;
        std::int32_t to;
        std::string message;
    };
    // A single record must stay inside its own zone's span, so 1200 is refused although the number
    // itself is one the server could hold. Zones are refused as a kind, since moving one is
    // PlanZoneMove's work.
    const Case cases[] = {
        {WorldKind::Rooms, 1000, 1001,
         "renumbering room 1000 to 1001: room 1001 is there already (wld/10.wld line 12)"},
        {WorldKind::Rooms, 1000, 1200,
         "renumbering room 1000 to 1200: 1200 lies outside zone 10's span (1000-1099)"},
        {WorldKind::Objects, 1050, 1051,
         "renumbering object 1050 to 1051: no object file holds object 1050"},
        {WorldKind::Mobiles, 1000, 1000,
         "renumbering mobile 1000 to 1000: it is mobile 1000 already"},
        {WorldKind::Zones, 10, 11,
         "renumbering zone 10 to 11: only rooms, mobiles, objects, triggers and quests are "
         "renumbered"},
    };
    for (const Case& c : cases) {
        const Result<ZoneMovePlan> plan = PlanRenumber(read(), c.kind, c.from, c.to);
        ASSERT_FALSE(plan.ok()) << c.message;
        EXPECT_EQ(plan.error().message, c.message);
    }
    // One check after the loop is enough: no row applies a plan, so a change found here came from
    // planning.
    EXPECT_EQ(files(), Fixture);
}

// Plans from a record's number which uses can be taken out whole. A zone command or a product line
// can go; a key is one field of a record that must remain, so it is left and counted as staying.
TEST_F(ZoneMove, RemovesWhatNamesARecordAndLeavesTheRest) {
    const World world = read();
    const Result<ZoneMovePlan> plan = PlanRemoveReferences(world, WorldKind::Objects, 1011);
    ASSERT_TRUE(plan.ok());
    // Gathers the uses the index finds so the summary can count them: the P command, the product,
    // and three keys, those of a door and of containers 1010 and 2010.
    std::vector<NumberUse> named;
    const ReferenceIndex index = IndexReferences(world);
    for (const Reference& reference : index.find(WorldKind::Objects, 1011)) {
        named.push_back(reference.use);
    }
    EXPECT_EQ(ReferenceSummary(WorldKind::Objects, 1011, named),
              "Object 1011 is named by 1 zone command, 1 shop product and 3 other places, "
              "which stay");
    ASSERT_TRUE(ApplyZoneMove(plan.value()).ok());
    // Starts from the fixture and replaces two files, so the room and object files that hold the
    // keys must be unchanged.
    std::map<std::string, std::string> expected = Fixture;
    // The P command and the product line go; the door's key and the containers' keys stay.
    expected["zon/10.zon"] =
        "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nM 0 1000 1 1001 keeper\n"
        "G 1 1010 1\nO 0 2010 1 1000\nS\n$\n";
    // The -1 right after the shop's number now closes an empty product list; the marker stays
    // though its one product is gone.
    expected["shp/10.shp"] = "CircleMUD v3.0 Shop File~\n#1000~\n-1\n1.1\n0.9\n-1\n%s a~\n%s b~\n"
                             "%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n1000\n0\n1000\n-1\n"
                             "0\n28\n0\n0\n$~\n";
    EXPECT_EQ(files(), expected);
    // WithoutRecord works on text and returns the new text. The two calls drop the first and the
    // last record, and the closing $ must remain in both. In the second, chest 1010 still holds
    // 1011 as its key: dropping a record does not clear the numbers that name it.
    EXPECT_EQ(WithoutRecord(WorldKind::Objects, Fixture.at("obj/10.obj"), 1010),
              "#1011\nkey~\na key~\nA key is here.~\n~\n18 0 1\n0 0 0 0\n1 0 0\n$\n");
    EXPECT_EQ(WithoutRecord(WorldKind::Objects, Fixture.at("obj/10.obj"), 1011),
              "#1010\nchest~\na chest~\nA chest is here.~\n~\n15 0 1\n10 0 1011 0\n5 0 0\n$\n");
}

// The numbers of the stock CircleMUD server's code that zone 30 holds.
TEST(ServerNumbers, MovingZoneThirtyOfCircleMudListsWhatItsCodeNames) {
    const char* servers = std::getenv("ZW_SERVERS_DIR");
    // The null test must come first, since a path cannot be built from a null pointer.
    if (servers == nullptr || !fs::is_directory(fs::path(servers) / "circlemud-3.1")) {
        GTEST_SKIP() << "ZW_SERVERS_DIR is not set to the servers' folder";
    }
    const Result<std::vector<ServerNumber>> numbers =
        ReadServerNumbers((fs::path(servers) / "circlemud-3.1").string());
    ASSERT_TRUE(numbers.ok()) << FormatError(numbers.error());
    // Passes the zone's number as well as its span, because code may name a zone directly and not
    // one of its records.
    const std::vector<ServerNumber> named = NumbersOfZone(numbers.value(), 30, {3000, 3099});
    std::vector<std::string> lines;
    int procedures = 0;
    for (const ServerNumber& number : named) {
        lines.push_back(FormatServerNumber(number));
        procedures += number.file == "src/spec_assign.c" ? 1 : 0;
    }
    // 28 in total less 26 from spec_assign.c leaves two, the start room and the donation room of
    // config.c listed below.
    EXPECT_EQ(named.size(), 28u);
    EXPECT_EQ(procedures, 26);
    // A sample with one line for each kind of naming; they are looked for anywhere in the list, so
    // its order is not tested here.
    const std::string expected[] = {
        "src/config.c:171: room 3001: the mortal start room (mortal_start_room)",
        "src/config.c:184: room 3063: a donation room (donation_room_1)",
        "src/spec_assign.c:102: mobile 3005: the special procedure receptionist (ASSIGNMOB)",
        "src/spec_assign.c:289: object 3034: the special procedure bank (ASSIGNOBJ)",
        "src/spec_assign.c:300: room 3030: the special procedure dump (ASSIGNROOM)",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // King's Castle's procedures count from zone 150's bottom: the zone is what they name.
    const std::vector<ServerNumber> castle = NumbersOfZone(numbers.value(), 150, {15000, 15099});
    EXPECT_TRUE(std::any_of(castle.begin(), castle.end(), [](const ServerNumber& n) {
        return n.kind == WorldKind::Zones && n.file == "src/castle.c" && n.vnum == 150;
    }));
}

// A small server folder, as relative paths and their texts, and the formatted lines expected from
// it, in order.
struct ServerCodeCase {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> numbers;
};

TEST(ServerNumbers, ReadsOnlyWhatTheCompilerAndTheServerRead) {
    const ServerCodeCase cases[] = {
        {"comments and #if 0 parts are passed over",
         {{"src/spec_assign.c",
           "void ASSIGNMOB(mob_vnum mob, SPECIAL(fname));\n/* ASSIGNMOB(1, a);\n"
           "ASSIGNMOB(2, b); */\n  ASSIGNMOB(3, c); // ASSIGNMOB(4, d);\n#if 0\n"
           "  ASSIGNOBJ(5, e);\n#if 1\nASSIGNOBJ(6, f);\n#endif\n#else\n  ASSIGNROOM(7, g);\n"
           "#endif\n  NOTASSIGNMOB(8, h);\n  ASSIGNMOB (9 , i);\n"}},
         {"src/spec_assign.c:4: mobile 3: the special procedure c (ASSIGNMOB)",
          "src/spec_assign.c:11: room 7: the special procedure g (ASSIGNROOM)",
          "src/spec_assign.c:14: mobile 9: the special procedure i (ASSIGNMOB)"}},
        {"tbaMUD's etc/config sets the rooms over config.c; NOWHERE names none",
         {{"src/config.c", "room_vnum mortal_start_room = 3001;\nroom_vnum donation_room_1 = "
                           "3063;\nroom_vnum donation_room_2 = NOWHERE;\n"},
          {"lib/etc/config", "* cedit\nmortal_start_room = 3005\n"}},
         {"lib/etc/config:2: room 3005: the mortal start room (mortal_start_room)",
          "src/config.c:2: room 3063: a donation room (donation_room_1)"}},
    };
    for (const ServerCodeCase& c : cases) {
        // These tests do not use the ZoneMove fixture, so each row makes its own folder and
        // removes it at the end.
        std::string pattern = (fs::temp_directory_path() / "zw-server-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        for (const auto& [name, text] : c.files) {
            fs::create_directories((fs::path(pattern) / name).parent_path());
            std::ofstream(fs::path(pattern) / name) << text;
        }
        const Result<std::vector<ServerNumber>> numbers = ReadServerNumbers(pattern);
        ASSERT_TRUE(numbers.ok()) << c.what;
        std::vector<std::string> lines;
        for (const ServerNumber& number : numbers.value()) {
            lines.push_back(FormatServerNumber(number));
        }
        EXPECT_EQ(lines, c.numbers) << c.what;
        fs::remove_all(pattern);
    }
    // A folder without the server's code gives an error and not an empty list, so a caller can
    // tell "nothing named" from "could not look".
    EXPECT_FALSE(ReadServerNumbers(fs::temp_directory_path().string()).ok());
}

#ifdef ZW_CHECK_TOOL
// What a run of the checker left: its exit status, or -1 when it did not end by exiting, and its
// output with the error stream mixed in.
struct ToolRun {
    int exit = -1;
    std::string out;
};

// Runs the checker through the shell, so args is split at spaces and must need no quoting. The
// process number in the output file's name keeps test processes running at once apart, and timeout
// turns a hang into a failing status after 60 seconds.
ToolRun Check(const std::string& args) {
    const fs::path out = fs::temp_directory_path() / ("zw-move-out-" + std::to_string(::getpid()));
    const int status = std::system(
        (std::string("timeout 60 ") + ZW_CHECK_TOOL + " " + args + " >" + out.string() + " 2>&1")
            .c_str());
    // The output must be read before the file is removed on the next line.
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out)};
    fs::remove(out);
    return run;
}

// Drives the built tool over one world. Runs that must write nothing come first, with the fixture
// checked between them, and the real move is last because it changes the files. The statuses
// expected are 0 for done, 1 for a request the world refuses, such as a number already taken, and
// 2 for a kind the option does not take.
TEST_F(ZoneMove, TheCheckerSaysWhereARecordIsUsedAndMovesAZone) {
    const std::string world = "--world " + world_.string();
    const ToolRun used = Check(world + " --where-used room 1001");
    EXPECT_EQ(used.exit, 0);
    EXPECT_EQ(used.out, "zon/10.zon:5: note: the M command at line 5 of 10.zon names room 1001\n"
                        "wld/10.wld:10: note: the north exit of room 1000 names room 1001\n"
                        "wld/20.wld:8: note: the west exit of room 2000 names room 1001\n"
                        "room 1001: 3 references\n");
    EXPECT_EQ(Check(world + " --where-used zone 10").exit, 2);

    const ToolRun dry = Check(world + " --move-zone 10 30 --dry-run");
    EXPECT_EQ(dry.exit, 0);
    // The test world stands alone in a temporary folder with no server code near it; the tool says
    // so and still ends with 0.
    EXPECT_NE(dry.out.find("could not look for the numbers the server's own code names"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("dry run: nothing written"), std::string::npos);
    EXPECT_EQ(files(), Fixture);

    const ToolRun refused = Check(world + " --move-zone 10 20");
    EXPECT_EQ(refused.exit, 1);
    EXPECT_EQ(files(), Fixture);

    EXPECT_EQ(Check(world + " --renumber room 1000 1060 --dry-run").exit, 0);
    EXPECT_EQ(Check(world + " --renumber room 1000 1001").exit, 1);
    EXPECT_EQ(Check(world + " --renumber zone 10 11").exit, 2);
    EXPECT_EQ(files(), Fixture);

    const ToolRun moved = Check(world + " --move-zone 10 30");
    EXPECT_EQ(moved.exit, 0) << moved.out;
    EXPECT_EQ(files(), Moved);
}
#endif

} // namespace
} // namespace zw
