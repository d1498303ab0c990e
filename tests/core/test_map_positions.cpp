// The map's position file: what it reads, what it refuses, and its atomic write.

#include "CoreTestSupport.h"
#include "maps/layout/MapPositionFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zw;
using zw::test::ReadBytes;
using zw::test::TempDir;

// ZW_TEST_DATA must be a string literal, because the compiler joins it to "/maps/" as adjacent
// literals.
std::string Fixture(const std::string& name) {
    return std::string(ZW_TEST_DATA "/maps/") + name;
}

TEST(MapPositionFile, ReadsWhatItWrites) {
    // Given out of order on purpose: the text must come out sorted by room number. Room 5 sits on
    // both limits, so -100000 and 100000 themselves have to be accepted.
    const MapPositions positions{{3001, {-2, 3}},
                                 {3014, {4, -1}},
                                 {3100, {0, 0}},
                                 {5, {-MaxMapCoordinate, MaxMapCoordinate}}};
    const std::string text = FormatMapPositions(positions);
    EXPECT_EQ(text, "ZoneWright map positions 1\n5 -100000 100000\n3001 -2 3\n3014 4 -1\n"
                    "3100 0 0\n");
    const auto read = ParseMapPositions(text, "30.wld.map");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value(), positions);
    // No positions still gives the first line. An empty text would not read back, as the
    // empty-file case below shows.
    EXPECT_EQ(FormatMapPositions({}), "ZoneWright map positions 1\n");
}

TEST(MapPositionFile, ReadsCrLfAndALastLineWithoutBreak) {
    // Both fixtures hold the same two rooms, so neither the CR nor the missing last break may leak
    // into a number or lose a line.
    const MapPositions expected{{3001, {-2, 3}}, {3014, {4, -1}}};
    for (const char* name : {"crlf.wld.map", "no-last-line-break.wld.map"}) {
        const auto read = LoadMapPositions(Fixture(name));
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value(), expected) << name;
    }
}

// Each case pins the full message, because the user finds the place to correct by its file name
// and line.
TEST(MapPositionFile, RefusesWhatItDoesNotUnderstandWithItsLine) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // Lines count from 1 with the format line as the first. Duplicates are reported at the second
    // occurrence, and the limit is tested one past its end: 100001 is refused where 100000 is
    // read.
    const Case cases[] = {
        {"empty-file.wld.map", "empty-file.wld.map line 1: expected 'ZoneWright map positions "
                               "1', found the end of the file"},
        {"unknown-format.wld.map", "unknown-format.wld.map line 1: expected 'ZoneWright map "
                                   "positions 1', found 'ZoneWright map positions 2'"},
        {"no-first-line.wld.map",
         "no-first-line.wld.map line 1: expected 'ZoneWright map positions 1', found '3001 0 0'"},
        {"empty-line.wld.map", "empty-line.wld.map line 3: expected a room number, x and y with "
                               "one blank between them, found an empty line"},
        {"cell-without-y.wld.map", "cell-without-y.wld.map line 2: expected a room number, x and "
                                   "y with one blank between them, found '3001 0'"},
        {"two-blanks.wld.map", "two-blanks.wld.map line 2: expected a room number, x and y with "
                               "one blank between them, found '3001  0 0'"},
        {"trailing-blank.wld.map", "trailing-blank.wld.map line 2: expected a room number, x and "
                                   "y with one blank between them, found '3001 0 0 '"},
        {"comment.wld.map", "comment.wld.map line 2: expected a room number, x and y with one "
                            "blank between them, found '3001 0 0 # temple'"},
        {"room-not-a-number.wld.map",
         "room-not-a-number.wld.map line 2: expected the room number as a number, found 'room'"},
        {"x-not-a-number.wld.map",
         "x-not-a-number.wld.map line 2: expected x as a number, found 'east'"},
        {"y-too-far.wld.map",
         "y-too-far.wld.map line 2: expected y from -100000 to 100000, found '100001'"},
        {"room-twice.wld.map",
         "room-twice.wld.map line 4: expected one cell for room 3001, found a second one"},
        {"cell-twice.wld.map", "cell-twice.wld.map line 3: expected one room on cell 0 0, found "
                               "room 3002 beside room 3001"},
    };
    for (const Case& c : cases) {
        const auto read = LoadMapPositions(Fixture(c.file));
        // Stops the test here if a bad file was accepted, since error() on the next line needs a
        // failed result.
        ASSERT_FALSE(read.ok()) << c.file;
        EXPECT_EQ(FormatError(read.error()), c.expected);
    }
}

TEST(MapPositionFile, NoFileHoldsNoPositionsButAnUnreadableOneIsAnError) {
    // A zone whose rooms were not placed by hand has no position file, so a missing one is a
    // normal, empty result.
    const auto missing = LoadMapPositions(Fixture("no-such-file.wld.map"));
    ASSERT_TRUE(missing.ok()) << FormatError(missing.error());
    EXPECT_TRUE(missing.value().empty());

    // A path that exists but is a folder cannot be read as a file, which separates "nothing there"
    // from "there but unreadable".
    const auto folder = LoadMapPositions(std::string(ZW_TEST_DATA "/maps"));
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().file, "maps");
}

TEST(MapPositionFile, PathLiesBesideTheZoneFile) {
    // The ending is added to the whole name and does not replace .wld.
    EXPECT_EQ(MapPositionsPath("/mud/wld/30.wld"), "/mud/wld/30.wld.map");
}

TEST(MapPositionFile, WritesAtomicallyAndReportsAFailedWrite) {
    TempDir dir("zonewright-map-positions");
    const std::string path = (dir / "30.wld.map").string();
    ASSERT_TRUE(WriteMapPositions(path, {{3001, {1, 2}}}).ok());
    // Writes over the file from the line before, so replacing an existing file is covered as well
    // as creating one.
    ASSERT_TRUE(WriteMapPositions(path, {{3001, {1, 2}}, {3002, {2, 2}}}).ok());
    EXPECT_EQ(ReadBytes(path), "ZoneWright map positions 1\n3001 1 2\n3002 2 2\n");
    // A default-constructed directory_iterator is the end iterator, so the distance is the number
    // of entries: the position file alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the temporary file is left behind";

    // The parent folder does not exist, so the write has to come back as an error that carries the
    // bare file name, and not throw or create the folder.
    const Status failed = WriteMapPositions((dir / "no-folder" / "30.wld.map").string(), {});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().file, "30.wld.map");
    EXPECT_FALSE(failed.error().message.empty());
}

} // namespace
