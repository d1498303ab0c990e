// The map's position file: what it reads, what it refuses, and its atomic write.

#include "CoreTestSupport.h"
#include "maps/layout/MapPositionFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zw;
using zw::test::ReadBytes;
using zw::test::TempDir;

// The folder part is joined to ZW_TEST_DATA as adjacent string literals, so that macro must expand
// to a literal. The name is only appended, so it is given without a leading slash.
std::string Fixture(const std::string& name) {
    return std::string(ZW_TEST_DATA "/maps/") + name;
}

TEST(MapPositionFile, ReadsWhatItWrites) {
    // Room 5 stands last here and first in the expected text, so the lines have to come out by
    // ascending room number, whatever the order given. Its values sit on both ends of the allowed
    // range. Rooms 3100 and 3101 share cell 0 0, which is allowed because they lie on levels -1
    // and 0.
    const MapPositions positions{{3001, {{-2, 3}, 0}},
                                 {3014, {{4, -1}, 2}},
                                 {3100, {{0, 0}, -1}},
                                 {3101, {{0, 0}, 0}},
                                 {5, {{-MaxMapCoordinate, MaxMapCoordinate}, MaxMapCoordinate}}};
    const std::string text = FormatMapPositions(positions);
    // Each line is room, x, y, level: {3014, {{4, -1}, 2}} becomes "3014 4 -1 2".
    EXPECT_EQ(text, "ZoneWright map positions 2\n5 -100000 100000 100000\n3001 -2 3 0\n"
                    "3014 4 -1 2\n3100 0 0 -1\n3101 0 0 0\n");
    const auto read = ParseMapPositions(text, "30.wld.map");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value(), positions);
    // A map with no rooms still gets its first line, since a file without one is refused on
    // reading.
    EXPECT_EQ(FormatMapPositions({}), "ZoneWright map positions 2\n");
}

TEST(MapPositionFile, ReadsLevelsAndTheFirstFormOnLevelZero) {
    struct Case {
        const char* file;
        MapPositions expected;
    };
    // In the first file three rooms share cell 0 0 on levels 0, 1 and -1, and a fourth lies beside
    // them. The other two give the same two rooms, so neither CR LF line ends nor a missing last
    // line break may change what is read.
    const Case cases[] = {
        {"levels.wld.map",
         {{3001, {{0, 0}, 0}}, {3002, {{0, 0}, 1}}, {3003, {{0, 0}, -1}}, {3004, {{1, 0}, 1}}}},
        {"crlf.wld.map", {{3001, {{-2, 3}, 0}}, {3014, {{4, -1}, 0}}}},
        {"no-last-line-break.wld.map", {{3001, {{-2, 3}, 0}}, {3014, {{4, -1}, 0}}}},
    };
    for (const Case& c : cases) {
        const auto read = LoadMapPositions(Fixture(c.file));
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value(), c.expected) << c.file;
    }
}

TEST(MapPositionFile, RefusesWhatItDoesNotUnderstandWithItsLine) {
    struct Case {
        const char* file;
        std::string expected;
    };
    // The beginnings of messages that several cases share. Each case adds only what was found, so
    // a change of wording is made in one place.
    const std::string firstLines =
        "expected 'ZoneWright map positions 2' or 'ZoneWright map positions 1', found ";
    // The first line of a file decides how many numbers its other lines must hold: three in the
    // first form, four in the second. A wrong count is therefore reported in one of two wordings.
    const std::string withoutLevel = "expected a room number, x and y with one blank between "
                                     "them, found ";
    const std::string withLevel = "expected a room number, x, y and level with one blank "
                                  "between them, found ";
    // Blanks are counted strictly: a doubled, trailing or missing one refuses the line. 100001 and
    // -100001 lie one step outside the range whose ends the first test reads back. For a doubled
    // room or cell, the line of the second entry is named.
    const Case cases[] = {
        {"empty-file.wld.map", "empty-file.wld.map line 1: " + firstLines + "the end of the file"},
        {"unknown-format.wld.map",
         "unknown-format.wld.map line 1: " + firstLines + "'ZoneWright map positions 3'"},
        {"no-first-line.wld.map", "no-first-line.wld.map line 1: " + firstLines + "'3001 0 0'"},
        {"empty-line.wld.map", "empty-line.wld.map line 3: " + withoutLevel + "an empty line"},
        {"cell-without-y.wld.map", "cell-without-y.wld.map line 2: " + withoutLevel + "'3001 0'"},
        {"two-blanks.wld.map", "two-blanks.wld.map line 2: " + withoutLevel + "'3001  0 0'"},
        {"trailing-blank.wld.map",
         "trailing-blank.wld.map line 2: " + withoutLevel + "'3001 0 0 '"},
        {"comment.wld.map", "comment.wld.map line 2: " + withoutLevel + "'3001 0 0 # temple'"},
        {"room-not-a-number.wld.map",
         "room-not-a-number.wld.map line 2: expected the room number as a number, found 'room'"},
        {"x-not-a-number.wld.map",
         "x-not-a-number.wld.map line 2: expected x as a number, found 'east'"},
        {"y-too-far.wld.map",
         "y-too-far.wld.map line 2: expected y from -100000 to 100000, found '100001'"},
        {"room-twice.wld.map",
         "room-twice.wld.map line 4: expected one place for room 3001, found a second one"},
        {"cell-twice.wld.map", "cell-twice.wld.map line 3: expected one room on cell 0 0 of "
                               "level 0, found room 3002 beside room 3001"},
        {"level-missing.wld.map", "level-missing.wld.map line 2: " + withLevel + "'3001 0 0'"},
        {"level-not-a-number.wld.map",
         "level-not-a-number.wld.map line 2: expected the level as a number, found 'up'"},
        {"level-too-far.wld.map", "level-too-far.wld.map line 2: expected the level from "
                                  "-100000 to 100000, found '-100001'"},
        {"cell-twice-on-level.wld.map",
         "cell-twice-on-level.wld.map line 4: expected one room on cell 0 0 of level 1, found "
         "room 3003 beside room 3001"},
    };
    for (const Case& c : cases) {
        // The full path goes in, but the expected texts begin with the bare file name, so the
        // folder must not show up in the message.
        const auto read = LoadMapPositions(Fixture(c.file));
        ASSERT_FALSE(read.ok()) << c.file;
        EXPECT_EQ(FormatError(read.error()), c.expected);
    }
}

TEST(MapPositionFile, NoFileHoldsNoPositionsButAnUnreadableOneIsAnError) {
    // A zone without a position file is a normal state: the result is ok and holds an empty map,
    // so a caller can't tell it from a file without rooms.
    const auto missing = LoadMapPositions(Fixture("no-such-file.wld.map"));
    ASSERT_TRUE(missing.ok()) << FormatError(missing.error());
    EXPECT_TRUE(missing.value().empty());

    // The path exists but is a folder, so it must not pass for a missing file and quietly yield an
    // empty map.
    const auto folder = LoadMapPositions(std::string(ZW_TEST_DATA "/maps"));
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().file, "maps");
}

TEST(MapPositionFile, PathLiesBesideTheZoneFile) {
    // The ending is added after ".wld" and doesn't replace it.
    EXPECT_EQ(MapPositionsPath("/mud/wld/30.wld"), "/mud/wld/30.wld.map");
}

TEST(MapPositionFile, WritesAtomicallyAndReportsAFailedWrite) {
    TempDir dir("zonewright-map-positions");
    const std::string path = (dir / "30.wld.map").string();
    // The first write creates the file and the second has to replace it whole: the text expected
    // below holds room 3001 once, not an appended second copy.
    ASSERT_TRUE(WriteMapPositions(path, {{3001, {{1, 2}, 0}}}).ok());
    ASSERT_TRUE(WriteMapPositions(path, {{3001, {{1, 2}, 0}}, {3002, {{2, 2}, 1}}}).ok());
    EXPECT_EQ(ReadBytes(path), "ZoneWright map positions 2\n3001 1 2 0\n3002 2 2 1\n");
    // The distance from a folder iterator to the default-made end iterator is the number of
    // entries. One entry means that only 30.wld.map itself is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the temporary file is left behind";

    // The parent folder doesn't exist, so nothing can be created there. The error must name the
    // file asked for, not a temporary one.
    const Status failed = WriteMapPositions((dir / "no-folder" / "30.wld.map").string(), {});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().file, "30.wld.map");
    EXPECT_FALSE(failed.error().message.empty());
}

} // namespace
