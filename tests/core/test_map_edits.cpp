// What the map's digging, joining and exit removal change in a room file: the rooms they
// make and change, what they refuse, the file written and read back, and the swaps that
// take each change back and make it again.

#include "maps/layout/MapEdits.h"
#include "maps/layout/MapLayout.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zw;

// Room 100 (a field) east to 101, which has no way back; 102 alone; 103 up to 100.
constexpr const char* Zone1 = "#100\n"
                              "The Field~\n"
                              "A field.\n"
                              "~\n"
                              "1 0 2\n"
                              "D1\n"
                              "~\n"
                              "~\n"
                              "0 -1 101\n"
                              "S\n"
                              "#101\n"
                              "The Barn~\n"
                              "A barn.\n"
                              "~\n"
                              "1 0 0\n"
                              "S\n"
                              "#102\n"
                              "The Well~\n"
                              "A well.\n"
                              "~\n"
                              "1 0 0\n"
                              "S\n"
                              "#103\n"
                              "The Loft~\n"
                              "A loft.\n"
                              "~\n"
                              "1 0 0\n"
                              "D5\n"
                              "~\n"
                              "~\n"
                              "0 -1 100\n"
                              "S\n"
                              "$\n";

// Parses the text as a file named 1.wld. A failed parse is recorded as a test failure and an empty
// document comes back, so the caller goes on running. ASSERT_ macros cannot be used here, since
// they need a function that returns nothing.
RoomDocument Read(const std::string& text) {
    Result<RoomDocument> read = ParseRooms(text, "1.wld");
    EXPECT_TRUE(read.ok()) << (read.ok() ? "" : FormatError(read.error()));
    return read.ok() ? read.value() : RoomDocument{};
}

// Searches the records in file order for the number. The result refers into `document`, so it must
// not be kept past a change to the document or past its end.
const RoomRecord& Room(const RoomDocument& document, std::int32_t vnum) {
    for (int i = 0; i < document.size(); ++i) {
        if (document[i].vnum == vnum) {
            return document[i];
        }
    }
    // Static, so that the reference returned for a missing room stays valid after the call. The
    // failure is recorded as well, so a test that goes on to compare this empty record cannot
    // pass.
    static const RoomRecord none{};
    ADD_FAILURE() << "no room " << vnum;
    return none;
}

// The destination of each exit of `room` ({direction, to}), in direction order.
std::vector<std::pair<int, std::int32_t>> Exits(const RoomRecord& room) {
    std::vector<std::pair<int, std::int32_t>> exits;
    // Walks the slots by direction number, which fixes the order of the result. The expected lists
    // in the tests must be written in that order too, because vectors compare element by element.
    for (int d = 0; d < AllDirectionCount; ++d) {
        if (!room.exits[static_cast<std::size_t>(d)].noExit) {
            exits.emplace_back(d, room.exits[static_cast<std::size_t>(d)].toVnum);
        }
    }
    return exits;
}

// The document written and read again: what a builder's file holds after the change.
RoomDocument WrittenAndRead(const RoomDocument& document) {
    const Result<std::string> text = FormatRooms(document, 1);
    // A failed write is reported here, and value() is asked for only when there is one.
    EXPECT_TRUE(text.ok()) << (text.ok() ? "" : FormatError(text.error()));
    return Read(text.ok() ? text.value() : std::string());
}

// The lowest free number is looked for in the span alone, and a full span gives no number rather
// than one beyond its top.
TEST(MapEdits, NextFreeRoomIsTheLowestOfTheSpanNoRoomHolds) {
    const RoomDocument document = Read(Zone1);
    struct Case {
        ZoneSpan span;
        std::optional<std::int32_t> expected;
    };
    // Zone1 holds 100 to 103. From 100 the first gap is therefore 104, from 98 it is 98 itself,
    // the span 100-103 has none, and a span starting inside the used numbers at 102 skips 102 and
    // 103 to reach 104.
    const Case cases[] = {
        {{100, 199}, 104}, {{98, 199}, 98}, {{100, 103}, std::nullopt}, {{102, 105}, 104}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextFreeRoom(document, c.span), c.expected) << c.span.bottom << "-" << c.span.top;
    }
}

// Each dig starts from room 100 and is checked on the document after it has been written and read
// again, so a change that lives only in memory would not pass.
TEST(MapEdits, DigMakesTheRoomWithTheSectorAndExitsBothWays) {
    struct Case {
        int direction;
        int back;
        Dialect dialect = Dialect::Circle;
    };
    const Case cases[] = {{MapNorth, MapSouth},
                          {MapWest, MapEast},
                          {MapUp, MapDown},
                          {MapDown, MapUp},
                          {MapSouthEast, MapNorthWest, Dialect::Tba}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // Read afresh for each case, because applying the dig changes the document and 104 must be
        // free again for the next one.
        RoomDocument document = Read(Zone1);
        // Set before DigRoom is called, since a diagonal is refused in a CircleMUD document and
        // the last case would then yield no change.
        document.dialect = c.dialect;
        const RoomChange change = DigRoom(document, 100, c.direction, 104);
        // An empty refusal text means that the change can be applied. The test stops here
        // otherwise, as the checks below would only report the same trouble again.
        ASSERT_EQ(change.refused, "");
        ApplyRoomChange(document, change);
        const RoomDocument read = WrittenAndRead(document);
        // Four rooms and the new one. This has to stop the test when it fails, because the lines
        // below index entry 4, where 104 stands after 103.
        ASSERT_EQ(read.size(), 5);
        EXPECT_EQ(read[4].vnum, 104);
        // Room 100's line "1 0 2" gives it sector 2, and the dug room takes it over. The other
        // rooms have sector 0, so a default would show.
        EXPECT_EQ(read[4].sectorType, 2);
        EXPECT_EQ(Exits(read[4]), (std::vector<std::pair<int, std::int32_t>>{{c.back, 100}}));
        // Room 100 keeps its exit east to 101, and the new exit goes before or after it by
        // direction number. Digging north gives north to 104 and then east to 101, while digging
        // west gives east first.
        auto expected = std::vector<std::pair<int, std::int32_t>>{{MapEast, 101}};
        expected.insert(c.direction < MapEast ? expected.begin() : expected.end(),
                        {c.direction, 104});
        EXPECT_EQ(Exits(Room(read, 100)), expected);
        // The rooms the dig did not touch are written as they were read.
        EXPECT_EQ(read.raw(read.entries[1]), Read(Zone1).raw(Read(Zone1).entries[1]));
    }
}

TEST(MapEdits, RefusesWhatWouldOverwriteAnExitOrARoom) {
    const RoomDocument document = Read(Zone1);
    struct Case {
        const char* name;
        RoomChange change;
        const char* refused;
    };
    // Every change is worked out from the same const document and none is applied, so no case can
    // affect another. In the fifth, 102 up to 103 would need 103 to lead down to 102, but 103
    // already leads down to 100.
    const Case cases[] = {
        {"dig over an exit", DigRoom(document, 100, MapEast, 104),
         "room 100 has the east exit already"},
        {"dig from a room not in the file", DigRoom(document, 150, MapEast, 104),
         "room 150 is not in the file"},
        {"dig onto a number in use", DigRoom(document, 100, MapNorth, 102),
         "room 102 is in the file already"},
        {"join over an exit to a third room", JoinRooms(document, 100, MapEast, 102),
         "room 100 has the east exit already, to 101"},
        {"join into an exit back to a third room", JoinRooms(document, 102, MapUp, 103),
         "room 103 has the down exit already, to 100"},
        {"dig a diagonal in a CircleMUD file", DigRoom(document, 102, MapNorthEast, 104),
         "the northeast exit is a tbaMUD direction, which CircleMUD 3 does not read"},
        {"join by a diagonal in a CircleMUD file", JoinRooms(document, 102, MapSouthWest, 101),
         "the southwest exit is a tbaMUD direction, which CircleMUD 3 does not read"},
        {"join to itself", JoinRooms(document, 102, MapNorth, 102),
         "a room is not joined to itself"},
        {"remove an exit that is not there", RemoveExit(document, 102, MapNorth, true),
         "room 102 has no such exit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.change.refused, c.refused) << c.name;
        // A refusal carries no rooms at all, not even the side of a join that would have been
        // possible.
        EXPECT_TRUE(c.change.rooms.empty()) << c.name;
    }
}

TEST(MapEdits, JoinAddsOnlyTheSidesThatAreMissing) {
    struct Case {
        const char* name;
        std::int32_t from;
        int direction;
        std::int32_t to;
        // The complete exit lists of both rooms after the join, so an exit that is lost or
        // overwritten shows as well as one that is not added.
        std::vector<std::pair<int, std::int32_t>> fromExits;
        std::vector<std::pair<int, std::int32_t>> toExits;
    };
    // For 100 east to 101 the exit is there already and only 101's way west is added. Asking from
    // 101 westward must end in the same two lists. The last case adds 100's way up and leaves its
    // exit east alone.
    const Case cases[] = {
        {"a one-way exit gets its way back", 100, MapEast, 101, {{MapEast, 101}}, {{MapWest, 100}}},
        {"from the far side", 101, MapWest, 100, {{MapWest, 100}}, {{MapEast, 101}}},
        {"two rooms without exits", 102, MapNorth, 101, {{MapNorth, 101}}, {{MapSouth, 102}}},
        {"a climb", 100, MapUp, 103, {{MapEast, 101}, {MapUp, 103}}, {{MapDown, 100}}},
        {"a climb from the side that has it",
         103,
         MapDown,
         100,
         {{MapDown, 100}},
         {{MapEast, 101}, {MapUp, 103}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomDocument document = Read(Zone1);
        const RoomChange change = JoinRooms(document, c.from, c.direction, c.to);
        ASSERT_EQ(change.refused, "");
        ApplyRoomChange(document, change);
        const RoomDocument read = WrittenAndRead(document);
        EXPECT_EQ(Exits(Room(read, c.from)), c.fromExits);
        EXPECT_EQ(Exits(Room(read, c.to)), c.toExits);
    }
}

TEST(MapEdits, RemoveTakesOneSideOrBoth) {
    struct Case {
        const char* name;
        std::int32_t from;
        int direction;
        bool bothSides;
        std::vector<std::pair<int, std::int32_t>> exits100;
        std::vector<std::pair<int, std::int32_t>> exits103;
    };
    // After the setup 100 leads east to 101 and up to 103, and 103 leads down to 100. Removing one
    // side from 103 leaves 100's way up in place. Asking for both sides of the exit east is
    // accepted although 101 has no way back.
    const Case cases[] = {
        {"one side of a climb", 103, MapDown, false, {{MapEast, 101}, {MapUp, 103}}, {}},
        {"both sides of a climb", 103, MapDown, true, {{MapEast, 101}}, {}},
        {"both sides of a one-way exit: there is one",
         100,
         MapEast,
         true,
         {{MapUp, 103}},
         {{MapDown, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomDocument document = Read(Zone1);
        // Zone1 has only the way down from 103 to 100. The join adds the way up, so that there are
        // two sides to remove.
        ApplyRoomChange(document, JoinRooms(document, 100, MapUp, 103));
        // Worked out after the join has been applied, since the change is made from the document
        // as it stands at the call.
        const RoomChange change = RemoveExit(document, c.from, c.direction, c.bothSides);
        ASSERT_EQ(change.refused, "");
        ApplyRoomChange(document, change);
        const RoomDocument read = WrittenAndRead(document);
        EXPECT_EQ(Exits(Room(read, 100)), c.exits100);
        EXPECT_EQ(Exits(Room(read, 103)), c.exits103);
    }
}

TEST(MapEdits, SwapsTakeTheChangeBackByteForByteAndMakeItAgain) {
    RoomDocument document = Read(Zone1);
    // Taken from the writer and not from Zone1, so that the later comparisons set one written text
    // against another.
    const std::string original = FormatRooms(document, 1).value();
    // Applying the change hands back the swaps that undo and redo it. This dig adds room 98 and
    // also gives 101 an exit west, so an added entry and a changed one are both covered.
    const std::vector<EntrySwap> swaps =
        ApplyRoomChange(document, DigRoom(document, 101, MapWest, 98));
    const std::string dug = FormatRooms(document, 1).value();
    // Without a real difference between the two texts, the comparisons below would pass even if
    // the swaps did nothing.
    ASSERT_NE(dug, original);
    // The new room goes first, in number order.
    EXPECT_EQ(document[0].vnum, 98);
    // With true the entries from before the change are put back, with false those from after it.
    // The same swaps serve for both calls, so the first must leave them usable.
    PutEntries(document, swaps, true);
    EXPECT_EQ(FormatRooms(document, 1).value(), original);
    // Undoing takes the added entry out of the document again instead of leaving an empty one
    // behind.
    EXPECT_EQ(document.size(), 4);
    PutEntries(document, swaps, false);
    EXPECT_EQ(FormatRooms(document, 1).value(), dug);
}

} // namespace
