// What the zone editor shows beside a zone's commands: the names read from the world
// files around the zone file, the commands in words, the checks and the reset preview.

#include "CoreTestSupport.h"
#include "objects/records/ObjectReader.h"
#include "worlds/checks/SaveChecks.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneChecks.h"
#include "zones/records/ZonePreview.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWords.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>

namespace zw {
// A preview tree in failure messages, one line per node.
inline void PrintTo(const PreviewNode& node, std::ostream* out) {
    *out << "\n  {" << node.text;
    for (const PreviewNode& child : node.children) {
        PrintTo(child, out);
    }
    *out << "}";
}
} // namespace zw

namespace {

using namespace zw;
using namespace zw::test;

// tests/data/zones: zone 40 in the servers' layout, a room of zone 41 and a broken
// 42.mob beside it.
const fs::path World = fs::path(ZW_TEST_DATA) / "zones";

// A text that does not parse fails the calling test without ending it: EXPECT_TRUE records the
// error, and the caller goes on with an empty document. A test that indexes a command therefore
// depends on the parse having worked.
ZoneDocument Read(const std::string& text) {
    Result<ZoneDocument> doc = ParseZone(text, "40.zon");
    EXPECT_TRUE(doc.ok()) << FormatError(doc.error());
    return doc.ok() ? doc.value() : ZoneDocument{};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The world folder is read once, on the first call, and later calls in the same process get the
// same object. It is const, so no test can change what another one looks up.
const ZoneNames& Names() {
    static const ZoneNames names = LoadZoneNames((World / "zon" / "40.zon").string());
    return names;
}

TEST(ZoneNames, ReadsTheSiblingFoldersAndSaysWhichFileFailed) {
    const ZoneNames& names = Names();
    ASSERT_NE(names.roomName(4001), nullptr);
    EXPECT_EQ(*names.roomName(4001), "The Courtyard");
    ASSERT_NE(names.roomName(4100), nullptr) << "a room of another zone's file";
    EXPECT_EQ(names.rooms.at(4000).exits, 1u) << "an exit north only";
    EXPECT_EQ(names.rooms.at(4001).exits, 4u) << "an exit south only";
    ASSERT_NE(names.mobileName(4000), nullptr);
    EXPECT_EQ(*names.mobileName(4000), "the gate guard");
    ASSERT_NE(names.objectName(4001), nullptr);
    EXPECT_EQ(*names.objectName(4001), "a leather bag");
    EXPECT_EQ(names.objectName(4003), nullptr);
    ASSERT_EQ(names.skipped.size(), 1u);
    EXPECT_EQ(names.skipped[0].file, "42.mob");
    EXPECT_EQ(names.filesRead, (std::vector<std::string>{"40.wld", "41.wld", "40.mob", "40.obj"}));
    EXPECT_EQ(names.sources(), "Names from 4 files; not read: 42.mob");
}

// Where each room is, for an editor that changes a room of another file; and the world's
// triggers with the kind each attaches to, which the trigger pickers offer.
TEST(ZoneNames, TellTheFileOfEachRoomAndTheTriggersOfEachKind) {
    TempDir dir("zw_zone_names_rooms_triggers");
    fs::copy(World, dir.path(), fs::copy_options::recursive);
    fs::create_directories(dir / "trg");
    WriteBytes(dir / "trg" / "40.trg", "#4000\nGate greeting~\n0 g 100\n~\nsay Halt!\n~\n"
                                       "#4001\nCourtyard echo~\n2 g 100\n~\n%echo% Hush.\n~\n$~\n");
    const ZoneNames names = LoadZoneNames((dir / "zon" / "40.zon").string());
    const struct {
        std::int32_t room;
        const char* file;
    } rooms[] = {{4000, "wld/40.wld"}, {4001, "wld/40.wld"}, {4100, "wld/41.wld"}};
    for (const auto& r : rooms) {
        ASSERT_NE(names.roomFile(r.room), nullptr) << r.room;
        EXPECT_EQ(*names.roomFile(r.room), r.file) << r.room;
    }
    EXPECT_EQ(names.roomFile(4003), nullptr);
    ASSERT_NE(names.trigger(4000), nullptr);
    EXPECT_EQ(*names.trigger(4000), (ZoneNames::Trigger{"Gate greeting", 0}));
    ASSERT_NE(names.trigger(4001), nullptr);
    EXPECT_EQ(*names.trigger(4001), (ZoneNames::Trigger{"Courtyard echo", 2}));
    EXPECT_EQ(names.trigger(4002), nullptr);
    EXPECT_EQ(names.filesRead, Names().filesRead) << "the trigger file is not among the names'";
}

// Covers the flat layout, where 40.wld lies in the zone file's own folder. No .mob or .obj file is
// copied, so the lookup of a mobile gives null, yet skipped stays empty: a file that is absent is
// not reported as one that failed.
TEST(ZoneNames, ReadsTheZonesOwnFilesBesideTheZoneFile) {
    TempDir dir("zw_zone_names_beside");
    fs::copy_file(World / "wld" / "40.wld", dir / "40.wld");
    fs::copy_file(World / "zon" / "40.zon", dir / "40.zon");
    const ZoneNames names = LoadZoneNames((dir / "40.zon").string());
    EXPECT_NE(names.roomName(4000), nullptr);
    EXPECT_EQ(names.mobileName(4000), nullptr);
    EXPECT_TRUE(names.skipped.empty());
}

// The zone's own files come first, whatever the order the server loads the files in.
TEST(ZoneNames, AVnumKeepsTheNameOfTheZonesOwnFile) {
    TempDir dir("zw_zone_names_own_first");
    fs::copy_file(World / "wld" / "40.wld", dir / "40.wld");
    WriteBytes(dir / "10.wld", "#4000\nA Copy Of The Gate House~\nA copy.\n~\n10 0 0\nS\n$\n");
    const ZoneNames forty = LoadZoneNames((dir / "40.zon").string());
    ASSERT_NE(forty.roomName(4000), nullptr);
    EXPECT_EQ(*forty.roomName(4000), "The Gate House");
    EXPECT_EQ(forty.filesRead, (std::vector<std::string>{"40.wld", "10.wld"}));
    const ZoneNames ten = LoadZoneNames((dir / "10.zon").string());
    ASSERT_NE(ten.roomName(4000), nullptr);
    EXPECT_EQ(*ten.roomName(4000), "A Copy Of The Gate House");
    EXPECT_EQ(ten.rooms.at(4000).exits, 0u);
    EXPECT_EQ(ten.filesRead, (std::vector<std::string>{"10.wld", "40.wld"}));
}

TEST(ZoneNames, ComeFromTheWorldTheZoneOrShopFileStandsIn) {
    TempDir dir("zw_zone_names_folder");
    const fs::path layout = dir / "layout";
    fs::copy(World, layout, fs::copy_options::recursive);
    fs::create_directories(layout / "shp");
    const fs::path indexed = dir / "indexed";
    fs::copy(World, indexed, fs::copy_options::recursive);
    WriteBytes(indexed / "zon" / "index", "40.zon\n$\n");
    const fs::path beside = dir / "beside" / "zon"; // its own files beside it
    fs::create_directories(beside);
    fs::copy(World / "wld", dir / "beside" / "wld");
    fs::copy_file(World / "wld" / "40.wld", beside / "40.wld");
    const fs::path alone = dir / "alone" / "zon"; // no kind's folder beside it
    fs::create_directories(alone);
    const struct {
        fs::path file;
        fs::path folder;
    } cases[] = {
        {layout / "zon" / "40.zon", layout}, // the servers' layout without its index files
        {layout / "shp" / "40.shp", layout},
        {indexed / "zon" / "40.zon", indexed},
        {beside / "40.zon", beside},
        {beside / "41.zon", dir / "beside"},
        {alone / "40.zon", alone},
        {layout / "wld" / "40.zon", layout / "wld"}, // a zone file in a rooms' folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NamesFolderOf(c.file.string()), c.folder.string()) << c.file;
    }
}

// The editors take the names from the world the Save checks keep, read again only where a
// file's size or time changed.
TEST(ZoneNames, TheSaveChecksGiveTheNamesOfTheWorldTheyKeep) {
    TempDir dir("zw_zone_names_kept");
    fs::copy(World, dir.path(), fs::copy_options::recursive);
    const std::string zone = (dir / "zon" / "40.zon").string();
    SaveChecker checker;
    EXPECT_EQ(checker.namesOf(zone), LoadZoneNames(zone));
    EXPECT_EQ(checker.namesOf(zone), Names()) << "the same names as the fixture's";
    EXPECT_EQ(checker.namesOf((dir / "shp" / "40.shp").string()), Names())
        << "a shop file of the same zone";

    // Another program renames the courtyard.
    const fs::path rooms = dir / "wld" / "40.wld";
    std::string text = ReadBytes(rooms);
    text.replace(text.find("The Courtyard~"), 14, "The Old Yard~");
    WriteBytes(rooms, text);
    const ZoneNames renamed = checker.namesOf(zone);
    ASSERT_NE(renamed.roomName(4001), nullptr);
    EXPECT_EQ(*renamed.roomName(4001), "The Old Yard");
    EXPECT_EQ(renamed, LoadZoneNames(zone));

    // Bytes changed behind the size and time they had are not read again.
    const auto time = fs::last_write_time(rooms);
    text.replace(text.find("The Old Yard~"), 13, "The New Yard~");
    WriteBytes(rooms, text);
    fs::last_write_time(rooms, time);
    EXPECT_EQ(*checker.namesOf(zone).roomName(4001), "The Old Yard");

    // A file the reader refuses now is skipped with its error; a new file names its rooms.
    WriteBytes(dir / "obj" / "40.obj", "#4001\nbag~\n");
    WriteBytes(dir / "wld" / "43.wld", "#4300\nThe Well~\nA well.\n~\n43 0 0\nS\n$\n");
    const ZoneNames changed = checker.namesOf(zone);
    EXPECT_EQ(changed.objectName(4001), nullptr);
    ASSERT_EQ(changed.skipped.size(), 2u);
    EXPECT_EQ(changed.skipped[0].file, "42.mob");
    EXPECT_EQ(changed.skipped[1].file, "40.obj");
    EXPECT_EQ(FormatError(changed.skipped[1]),
              FormatError(LoadObjects((dir / "obj" / "40.obj").string()).error()));
    ASSERT_NE(changed.roomName(4300), nullptr);
    EXPECT_EQ(*changed.roomName(4300), "The Well");
    EXPECT_EQ(changed.filesRead,
              (std::vector<std::string>{"40.wld", "41.wld", "43.wld", "40.mob"}));
}

TEST(ZoneWords, EachCommandTypeInWords) {
    struct Case {
        std::string line;
        bool first;
        std::string words;
    };
    // The indented lower-case form needs both an if-flag of 1 and a command that is not the first:
    // "G 1 4001 5" changes with the flag passed in, while "G 0 4009 5" keeps its capital with
    // first false. Numbers without a name still print, as "(missing)", "missing object 4009" or
    // "position 30". Door state 2 reads as closed and locked, 0 as open.
    const std::vector<Case> cases{
        {"M 0 4000 1 4000", true, "Mobile 4000 the gate guard in 4000 The Gate House (max 1)"},
        {"M 0 4009 2 4009", true, "Mobile 4009 (missing) in 4009 (missing) (max 2)"},
        {"G 1 4001 5", false, "  gives a leather bag 4001 (max 5)"},
        {"G 1 4001 5", true, "Gives a leather bag 4001 (max 5)"},
        {"G 0 4009 5", false, "Gives missing object 4009 (max 5)"},
        {"E 1 4000 5 16", false, "  equips a short sword 4000 on wield (max 5)"},
        {"E 1 4000 5 30", false, "  equips a short sword 4000 on position 30 (max 5)"},
        {"P 1 4002 5 4001", false, "  puts a loaf of bread 4002 in a leather bag 4001 (max 5)"},
        {"O 0 4001 1 4001", true, "Object 4001 a leather bag in 4001 The Courtyard (max 1)"},
        {"D 0 4000 0 2", true, "Door north of 4000 The Gate House closed and locked"},
        {"D 0 4001 2 0", true, "Door south of 4001 The Courtyard open"},
        {"R 0 4001 4002", true, "Removes a loaf of bread 4002 from 4001 The Courtyard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The header takes three lines and holds no builders' line, so the case's line is the sole
        // command. The count is asserted before command(0) is used.
        const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.line + "\nS\n$\n");
        ASSERT_EQ(doc.commandCount(), 1);
        EXPECT_EQ(CommandWords(doc.command(0), Names(), c.first), c.words);
    }
    // Here a builders' line comes before the zone's name, the form that goes with the T and V
    // commands. The if-flag of 1 ties the first T and the V to the mobile just loaded; the last T
    // has flag 0 and names room 4001 itself.
    const ZoneDocument tba = Read("#40\nme~\nThe Gate~\n4000 4099 30 2\nM 0 4000 1 4000\n"
                                  "T 1 0 4005 -1\nV 1 0 0 -1 mood calm\nT 0 2 4006 4001\nS\n$\n");
    // The whole list shows what single commands cannot: the first line is written as a first
    // command, dependent ones are indented under it, and the T with if-flag 0 starts a new
    // capitalised line.
    EXPECT_EQ(
        CommandListWords(tba.commands(), Names()),
        (std::vector<std::string>{"Mobile 4000 the gate guard in 4000 The Gate House (max 1)",
                                  "  attaches trigger 4005 to the mobile",
                                  "  sets variable mood to \"calm\" on the mobile (context 0)",
                                  "Attaches trigger 4006 to room 4001 The Courtyard"}));
}

// The note takes the name of the thing acted on, not of the place: for "R 0 4000 4002" it is the
// bread 4002 and not room 4000. A door has no such thing, so D names its room.
TEST(ZoneWords, NoteNamesWhatTheCommandLoads) {
    const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\nM 0 4000 1 4000\nR 0 4000 4002\n"
                                  "D 0 4001 2 1\nO 0 4009 1 4000\nS\n$\n");
    EXPECT_EQ(NoteFor(doc.command(0), Names()), " \t(the gate guard)");
    EXPECT_EQ(NoteFor(doc.command(1), Names()), " \t(a loaf of bread)");
    EXPECT_EQ(NoteFor(doc.command(2), Names()), " \t(The Courtyard)");
    // Object 4009 is in no file, so there is no note at all, although room 4000 has a name that
    // could be shown.
    EXPECT_EQ(NoteFor(doc.command(3), Names()), "");
}

TEST(ZoneChecks, EachFindingOnItsSmallestZone) {
    struct Case {
        const char* what;
        std::string commands;
        std::vector<ZoneFinding> findings;
    };
    const std::vector<Case> cases{
        {"a clean zone",
         "M 0 4000 1 4000\nE 1 4000 5 16\nG 1 4001 5\nP 1 4002 5 4001\nD 0 4000 0 2\n",
         {}},
        {"a give with no mobile",
         "G 0 4001 5\n",
         {{0, 4, "G: gives an object, but no M command before it loads a mobile"}}},
        {"an equip with no mobile",
         "O 0 4001 1 4000\nE 0 4000 5 16\n",
         {{1, 5, "E: equips an object, but no M command before it loads a mobile"}}},
        {"a put into a container nothing loaded",
         "O 0 4002 1 4000\nP 1 4002 5 4001\n",
         {{1, 5, "P: the container 4001 is loaded by no command before it"}}},
        {"an if-flag on the first command",
         "O 1 4001 1 4000\n",
         {{0, 4,
           "O: the first command depends on the one before it, and there is none: it never runs"}}},
        {"a position that does not exist",
         "M 0 4000 1 4000\nE 1 4000 5 18\n",
         {{1, 5, "E: equipment position 18 does not exist (0 to 17)"}}},
        {"a door on an exit the room does not have",
         "D 0 4000 1 1\n",
         {{0, 4, "D: room 4000 has no exit east"}}},
        {"vnums no file holds",
         "M 0 4050 1 4000\nO 0 4050 1 4060\n",
         {{0, 4, "M: mobile 4050 is in no .mob file read"},
          {1, 5, "O: object 4050 is in no .obj file read"},
          {1, 5, "O: room 4060 is in no .wld file read"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.commands + "S\n$\n");
        EXPECT_EQ(CheckZone(doc, Names()), c.findings);
    }
    // A line number of 0 stands for no known line. The text then falls back to the command's place
    // counted from 1, so index 2 becomes "command 3".
    EXPECT_EQ(FindingText({2, 7, "G: x"}), "line 7: G: x");
    EXPECT_EQ(FindingText({2, 0, "G: x"}), "command 3: G: x");
}

TEST(ZonePreview, ZoneFortyAsTheServerResetsIt) {
    const ZoneDocument doc = Read(ReadBytes(World / "zon" / "40.zon"));
    const std::vector<PreviewNode> expected{
        {"4000 The Gate House",
         {{"mobile 4000 the gate guard",
           {{"wears 4000 a short sword on wield", {}},
            {"carries 4001 a leather bag", {{"holds 4002 a loaf of bread", {}}}}}},
          {"door north: closed and locked", {}}}},
        // The bread of the field is not loaded: the one in the bag reached its maximum.
        {"Not run", {{"line 10 (O): the maximum of 1 is reached", {}}}},
    };
    // Trees are compared node by node, so the order of rooms, contents and refused commands counts
    // as much as their words.
    EXPECT_EQ(PreviewReset(doc, Names()), expected);
}

TEST(ZonePreview, IfFlagChainsAndMaximumsDecideWhatLoads) {
    const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n"
                                  "M 0 4000 1 4000\n" // loads
                                  "M 0 4000 1 4001\n" // the maximum is reached
                                  "G 1 4001 5\n"      // so this does not run
                                  "G 0 4002 5\n"      // goes to the mobile loaded last
                                  "O 0 4001 2 4001\n" // a second bag
                                  "P 1 4000 1 4001\n" // into the newest bag
                                  "R 0 4001 4001\n"   // which is removed with it
                                  "D 0 4001 2 1\n"
                                  "D 0 4001 0 1\n"    // no exit north
                                  "M 0 4000 2 4001\n" // a second guard
                                  "E 1 4000 5 16\n"   // wields a sword
                                  "E 1 4000 5 16\n"   // and cannot wield a second
                                  "S\n$\n");
    const std::vector<PreviewNode> expected{
        {"4000 The Gate House",
         {{"mobile 4000 the gate guard", {{"carries 4002 a loaf of bread", {}}}}}},
        {"4001 The Courtyard",
         {{"mobile 4000 the gate guard", {{"wears 4000 a short sword on wield", {}}}},
          {"door south: closed", {}}}},
        {"Not run",
         {{"line 5 (M): the maximum of 1 is reached", {}},
          {"line 6 (G): the command before it did not run", {}},
          {"line 12 (D): the room has no such exit: the server disables the command", {}},
          {"line 15 (E): the mobile already wears something on wield", {}}}},
    };
    EXPECT_EQ(PreviewReset(doc, Names()), expected);
}

// A command that fails, or that the server disabled at boot for a number no world file
// holds, clears the flag: the if-flag load after it (the bread into the courtyard) does
// not run.
TEST(ZonePreview, AFailedOrDisabledCommandStopsTheNextIfFlagCommand) {
    const struct {
        const char* what;
        std::string commands;
        std::vector<std::string> notRun; // from line 4 on, the bread's line last
    } cases[] = {
        {"G with no mobile before it",
         "G 0 4001 5\n",
         {"line 4 (G): no mobile was loaded before it: the server disables the command"}},
        {"E with no mobile before it",
         "E 0 4000 5 16\n",
         {"line 4 (E): no mobile was loaded before it: the server disables the command"}},
        {"E at a position that does not exist",
         "M 0 4000 1 4000\nE 1 4000 5 18\n",
         {"line 5 (E): equipment position 18 does not exist"}},
        {"P whose container is not in the game",
         "P 0 4002 5 4001\n",
         {"line 4 (P): the container 4001 is not in the game: the server disables the command"}},
        {"an object no file holds",
         "O 0 4003 1 4000\n",
         {"line 4 (O): object 4003 is in no world file: the server disables the command"}},
        {"a mobile no file holds",
         "M 0 4050 1 4000\n",
         {"line 4 (M): mobile 4050 is in no world file: the server disables the command"}},
        {"a mobile loaded in a room no file holds",
         "M 0 4000 1 4060\n",
         {"line 4 (M): room 4060 is in no world file: the server disables the command"}},
        {"a container no file holds",
         "O 0 4001 1 4000\nP 1 4002 5 4003\n",
         {"line 5 (P): object 4003 is in no world file: the server disables the command"}},
        {"a door of a room no file holds",
         "D 0 4060 0 1\n",
         {"line 4 (D): room 4060 is in no world file: the server disables the command"}},
        {"a removal of an object no file holds",
         "R 0 4000 4003\n",
         {"line 4 (R): object 4003 is in no world file: the server disables the command"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneDocument doc =
            Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.commands + "O 1 4002 5 4001\nS\n$\n");
        const std::vector<PreviewNode> tree = PreviewReset(doc, Names());
        ASSERT_FALSE(tree.empty());
        const int breadLine =
            4 + static_cast<int>(std::count(c.commands.begin(), c.commands.end(), '\n'));
        PreviewNode expected{"Not run", {}};
        for (const std::string& line : c.notRun) {
            expected.children.push_back({line, {}});
        }
        expected.children.push_back(
            {"line " + std::to_string(breadLine) + " (O): the command before it did not run", {}});
        EXPECT_EQ(tree.back(), expected);
        for (const PreviewNode& room : tree) {
            EXPECT_NE(room.text, "4001 The Courtyard") << "the bread was loaded";
        }
    }
}

// The server sets the closed bit of a plain exit as of a door; with no door to open, the
// exit stays closed. Opening one needs nothing of the kind, and a door shows as before.
TEST(ZonePreview, AClosedPlainExitCannotBeOpened) {
    ZoneNames names = Names();
    names.rooms.at(4001).doors = 0; // the courtyard's south exit is a plain exit
    ASSERT_EQ(Names().rooms.at(4001).doors, 4u) << "the gate is a door on both sides";
    const struct {
        std::string command;
        std::string door;
    } cases[] = {
        {"D 0 4001 2 1\n",
         "door south: closed (a plain exit: it has no door, so it cannot be opened)"},
        {"D 0 4001 2 2\n",
         "door south: closed and locked (a plain exit: it has no door, so it cannot be opened)"},
        {"D 0 4001 2 0\n", "door south: open"},
        {"D 0 4000 0 1\n", "door north: closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.command + "S\n$\n");
        const std::vector<PreviewNode> tree = PreviewReset(doc, names);
        ASSERT_EQ(tree.size(), 1u);
        EXPECT_EQ(tree[0].children, (std::vector<PreviewNode>{{c.door, {}}}));
    }
}

// Both servers zap an object whose anti-good, anti-evil or anti-neutral flag refuses the
// mobile's alignment (good from 350, evil from -350) into its inventory: the mobile
// carries it, and the position stays free for the next E.
TEST(ZonePreview, EquipmentTheAlignmentRefusesIsCarried) {
    ASSERT_EQ(Names().alignments.at(4000), 0) << "the guard is neutral";
    ASSERT_EQ(Names().objectExtras.at(4000), 0u) << "the sword refuses no one";
    const std::string sword = "4000 a short sword";
    const std::string carried =
        "carries " + sword + " (not worn on wield: it refuses the mobile's alignment)";
    const std::string worn = "wears " + sword + " on wield";
    const struct {
        char flag; // j anti-good, k anti-evil, l anti-neutral
        std::int32_t alignment;
        std::string line;
    } cases[] = {
        {'j', 350, carried}, {'j', 349, worn}, {'k', -350, carried}, {'k', -349, worn},
        {'l', 0, carried},   {'l', 350, worn}, {'l', -350, worn},    {'l', 349, carried},
    };
    const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n"
                                  "M 0 4000 1 4000\nE 1 4000 5 16\nE 1 4002 5 16\nS\n$\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.flag) + " " + std::to_string(c.alignment));
        ZoneNames names = Names();
        names.objectExtras.at(4000) = FlagBit(c.flag);
        names.alignments.at(4000) = c.alignment;
        const std::vector<PreviewNode> tree = PreviewReset(doc, names);
        ASSERT_FALSE(tree.empty());
        ASSERT_EQ(tree[0].children.size(), 1u);
        const std::vector<PreviewNode>& guard = tree[0].children[0].children;
        ASSERT_FALSE(guard.empty());
        EXPECT_EQ(guard[0].text, c.line);
        // The bread takes the hand the sword did not.
        EXPECT_EQ(guard.size() == 2 && guard[1].text == "wears 4002 a loaf of bread on wield",
                  c.line == carried);
    }
}

// Zone 41 booted after zone 40: the server's maximums count every mobile and object in
// the game, whichever zone loaded it, so what zone 40 loaded (and did not remove) stops
// zone 41's loads; G and E still give only to a mobile of zone 41's own reset.
TEST(ZonePreview, ZonesBootedBeforeCountAgainstTheMaximums) {
    const std::string yard = "4100 " + *Names().roomName(4100);
    const struct {
        const char* what;
        std::string forty;             // zone 40's commands
        std::string fortyOne;          // zone 41's, from line 4
        std::vector<PreviewNode> tree; // zone 41's preview after the boot
    } cases[] = {
        {"a mobile zone 40 loaded",
         "M 0 4000 1 4000\n",
         "M 0 4000 1 4100\nG 1 4002 5\n",
         {{"Not run",
           {{"line 4 (M): the maximum of 1 is reached (loaded by zone 40)", {}},
            {"line 5 (G): the command before it did not run", {}}}}}},
        {"an object a mobile of zone 40 carries",
         "M 0 4000 1 4000\nG 1 4002 1\n",
         "O 0 4002 1 4100\n",
         {{"Not run", {{"line 4 (O): the maximum of 1 is reached (loaded by zone 40)", {}}}}}},
        {"zones 40 and 41 both hold what reached it",
         "O 0 4002 2 4000\n",
         "O 0 4002 2 4100\nO 0 4002 2 4100\n",
         {{yard, {{"object 4002 a loaf of bread", {}}}},
          {"Not run", {{"line 5 (O): the maximum of 2 is reached (loaded by zones 40, 41)", {}}}}}},
        {"a maximum above what zone 40 loaded",
         "O 0 4002 2 4000\n",
         "O 0 4002 2 4100\n",
         {{yard, {{"object 4002 a loaf of bread", {}}}}}},
        {"objects zone 40 removed again, with what they held",
         "O 0 4001 1 4000\nP 1 4002 1 4001\nR 0 4000 4001\n",
         "O 0 4002 1 4100\n",
         {{yard, {{"object 4002 a loaf of bread", {}}}}}},
        {"a container zone 40 put in its room",
         "O 0 4001 5 4000\n",
         "P 0 4002 5 4001\n",
         {{"4000 The Gate House",
           {{"object 4001 a leather bag (zone 40)", {{"holds 4002 a loaf of bread", {}}}}}}}},
        {"a G after zone 40's mobile",
         "M 0 4000 1 4000\n",
         "G 0 4002 5\n",
         {{"Not run",
           {{"line 4 (G): no mobile was loaded before it: the server disables the command", {}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneDocument forty = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.forty + "S\n$\n");
        const ZoneDocument fortyOne =
            Read("#41\nThe Yard~\n4100 4199 30 2\n" + c.fortyOne + "S\n$\n");
        const std::vector<const ZoneDocument*> zones{&forty, &fortyOne};
        EXPECT_EQ(PreviewBoot(zones, 1, Names(), ResetMoment::Boot), c.tree);
        // Booted first, zone 41 meets no maximum of zone 40's.
        const std::vector<const ZoneDocument*> alone{&fortyOne, &forty};
        const std::vector<PreviewNode> first = PreviewBoot(alone, 0, Names(), ResetMoment::Boot);
        EXPECT_EQ(first, PreviewReset(fortyOne, Names()));
    }
}

// One lifespan after the boot, what the boot loaded is still in the game (no player took
// it): a zone's second reset loads up to the maximums only, and the commands the server
// disabled on the first reset no longer run.
TEST(ZonePreview, TheNextResetFindsWhatTheBootLoaded) {
    const PreviewNode guardWithSword{"mobile 4000 the gate guard",
                                     {{"wears 4000 a short sword on wield", {}}}};
    const struct {
        const char* what;
        std::string commands;
        std::vector<PreviewNode> boot;
        std::vector<PreviewNode> next;
    } cases[] = {
        {"a maximum of two: the second guard comes",
         "M 0 4000 2 4000\nE 1 4000 5 16\n",
         {{"4000 The Gate House", {guardWithSword}}},
         {{"4000 The Gate House", {guardWithSword, guardWithSword}}}},
        {"a maximum of one: the guard of the boot stays alone",
         "M 0 4000 1 4000\nE 1 4000 5 16\n",
         {{"4000 The Gate House", {guardWithSword}}},
         {{"4000 The Gate House", {guardWithSword}},
          {"Not run",
           {{"line 4 (M): the maximum of 1 is reached", {}},
            {"line 5 (E): the command before it did not run", {}}}}}},
        {"a door that is not there: the flag is set the first time only",
         "D 0 4000 2 1\nO 1 4002 5 4000\n",
         {{"4000 The Gate House", {{"object 4002 a loaf of bread", {}}}},
          {"Not run",
           {{"line 4 (D): the room has no such exit: the server disables the command", {}}}}},
         {{"4000 The Gate House", {{"object 4002 a loaf of bread", {}}}},
          {"Not run",
           {{"line 4 (D): the server disabled it on an earlier reset", {}},
            {"line 5 (O): the command before it did not run", {}}}}}},
        {"a container not in the game: its object is loaded the first time only",
         "P 0 4002 1 4001\nO 0 4002 1 4000\n",
         {{"Not run",
           {{"line 4 (P): the container 4001 is not in the game: the server disables the command",
             {}},
            {"line 5 (O): the maximum of 1 is reached", {}}}}},
         {{"Not run",
           {{"line 4 (P): the server disabled it on an earlier reset", {}},
            {"line 5 (O): the maximum of 1 is reached", {}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneDocument forty = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.commands + "S\n$\n");
        const std::vector<const ZoneDocument*> zones{&forty};
        EXPECT_EQ(PreviewBoot(zones, 0, Names(), ResetMoment::Boot), c.boot);
        EXPECT_EQ(PreviewBoot(zones, 0, Names(), ResetMoment::NextReset), c.next);
    }
}

// The preview runs no scripts; where the server would run one at this reset (a mobile's or
// object's load trigger, an object's wear trigger on an E, a reset trigger of a room of
// the zone), the line says so, with the percentage of times it runs. Other triggers, and
// rooms outside the zone's span, run nothing at a reset.
TEST(ZonePreview, TellsTheScriptsTheResetRuns) {
    ZoneNames names = Names();
    names.mobileScripts[4000] = {4010, 4014};
    names.objectScripts[4000] = {4012, 4013};
    names.roomScripts[4000] = {4011};
    names.roomScripts[4001] = {4011};
    names.scripts[4010] = {0, FlagBit('n'), 50};  // load
    names.scripts[4011] = {2, FlagBit('f'), 100}; // reset
    names.scripts[4012] = {1, FlagBit('j'), 0};   // wear
    names.scripts[4013] = {1, FlagBit('n'), 10};  // load
    names.scripts[4014] = {0, FlagBit('g'), 100}; // greet: not run by a reset
    const std::string notShown = ": what it does is not shown";
    const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4050 30 2\n"
                                  "M 0 4000 1 4000\nE 1 4000 5 16\nO 0 4000 5 4001\nS\n$\n");
    ZoneDocument outside = doc;
    outside.header.top = 4000; // room 4001 is another zone's
    const std::vector<PreviewNode> wornSword{
        {"script 4013 runs as it loads (10% of the time)" + notShown, {}},
        {"script 4012 runs as it is worn, and may refuse it" + notShown, {}}};
    const PreviewNode guard{"mobile 4000 the gate guard",
                            {{"script 4010 runs as it loads (50% of the time)" + notShown, {}},
                             {"wears 4000 a short sword on wield", wornSword}}};
    const PreviewNode reset{"script 4011 runs after the reset (100% of the time)" + notShown, {}};
    const PreviewNode floorSword{
        "object 4000 a short sword",
        {{"script 4013 runs as it loads (10% of the time)" + notShown, {}}}};
    const std::vector<PreviewNode> tree = PreviewReset(doc, names);
    EXPECT_EQ(tree, (std::vector<PreviewNode>{{"4000 The Gate House", {guard, reset}},
                                              {"4001 The Courtyard", {floorSword, reset}}}));
    EXPECT_EQ(PreviewReset(outside, names),
              (std::vector<PreviewNode>{{"4000 The Gate House", {guard, reset}},
                                        {"4001 The Courtyard", {floorSword}}}));
}

} // namespace
