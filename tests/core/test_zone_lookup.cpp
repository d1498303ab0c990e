// What the zone editor shows beside a zone's commands: the names read from the world
// files around the zone file, the commands in words, the checks and the reset preview.

#include "CoreTestSupport.h"
#include "zones/records/ZoneChecks.h"
#include "zones/records/ZoneNames.h"
#include "zones/records/ZonePreview.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWords.h"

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

ZoneDocument Read(const std::string& text) {
    Result<ZoneDocument> doc = ParseZone(text, "40.zon");
    EXPECT_TRUE(doc.ok()) << FormatError(doc.error());
    return doc.ok() ? doc.value() : ZoneDocument{};
}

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

TEST(ZoneNames, ReadsTheZonesOwnFilesBesideTheZoneFile) {
    TempDir dir("zw_zone_names_beside");
    fs::copy_file(World / "wld" / "40.wld", dir / "40.wld");
    fs::copy_file(World / "zon" / "40.zon", dir / "40.zon");
    const ZoneNames names = LoadZoneNames((dir / "40.zon").string());
    EXPECT_NE(names.roomName(4000), nullptr);
    EXPECT_EQ(names.mobileName(4000), nullptr);
    EXPECT_TRUE(names.skipped.empty());
}

TEST(ZoneWords, EachCommandTypeInWords) {
    struct Case {
        std::string line;
        bool first;
        std::string words;
    };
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
        const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\n" + c.line + "\nS\n$\n");
        ASSERT_EQ(doc.commandCount(), 1);
        EXPECT_EQ(CommandWords(doc.command(0), Names(), c.first), c.words);
    }
    const ZoneDocument tba = Read("#40\nme~\nThe Gate~\n4000 4099 30 2\nM 0 4000 1 4000\n"
                                  "T 1 0 4005 -1\nV 1 0 0 -1 mood calm\nT 0 2 4006 4001\nS\n$\n");
    EXPECT_EQ(
        CommandListWords(tba.commands(), Names()),
        (std::vector<std::string>{"Mobile 4000 the gate guard in 4000 The Gate House (max 1)",
                                  "  attaches trigger 4005 to the mobile",
                                  "  sets variable mood to \"calm\" on the mobile (context 0)",
                                  "Attaches trigger 4006 to room 4001 The Courtyard"}));
}

TEST(ZoneWords, NoteNamesWhatTheCommandLoads) {
    const ZoneDocument doc = Read("#40\nThe Gate~\n4000 4099 30 2\nM 0 4000 1 4000\nR 0 4000 4002\n"
                                  "D 0 4001 2 1\nO 0 4009 1 4000\nS\n$\n");
    EXPECT_EQ(NoteFor(doc.command(0), Names()), " \t(the gate guard)");
    EXPECT_EQ(NoteFor(doc.command(1), Names()), " \t(a loaf of bread)");
    EXPECT_EQ(NoteFor(doc.command(2), Names()), " \t(The Courtyard)");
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
          {"line 12 (D): the room has no such exit", {}},
          {"line 15 (E): the mobile already wears something on wield", {}}}},
    };
    EXPECT_EQ(PreviewReset(doc, Names()), expected);
}

} // namespace
