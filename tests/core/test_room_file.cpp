/*
 * Checks that room files are read into a RoomDocument and written back without loss. Most tests
 * send a literal text through Parse and then Format or Rewrite and compare bytes. Two ways of
 * writing are told apart: as read, where untouched records keep their own bytes, and canonical,
 * where each record is built anew from its fields. Others read small faulty fixtures and compare
 * the full error text, spoil one field of a record and expect writing to refuse it, or write into
 * a temporary folder and look at what is left there. The last two depend on folders named by
 * environment variables.
 */
#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw::test;
using zw::LineEnd;
using zw::RoomDocument;
using zw::RoomRecord;
using zw::WriteForm;

// Reads `data`, expecting success.
RoomDocument Parse(const std::string& data) {
    return Parsed(zw::RoomFile, data);
}

// The canonical text of `document` for `zone`.
std::string Format(const RoomDocument& document, int zone = 30) {
    // `zone` goes into the zone line of rooms that have no zone number of their own, such as those
    // made by PlainRoom. A room read from a file keeps the number it was read with: the cases
    // below hold 29 and -58 while writing for zone 30.
    return Written(zw::FormatRooms(document, zone, WriteForm::Canonical));
}

// The canonical text of a file of `rooms`.
std::string Format(std::vector<RoomRecord> rooms, LineEnd lineEnd = LineEnd::LF) {
    return Format(NewDocument(std::move(rooms), lineEnd));
}

// Reads `data` and writes it again, canonically, for zone 30.
std::string Rewrite(const std::string& data) {
    return Format(Parse(data));
}

// A room that can be written, for the cases that are about one of its fields.
RoomRecord PlainRoom(std::int32_t vnum) {
    // The fields left alone keep their defaults: empty texts, sector 0 and no exits. Written for
    // zone 30 such a room has the zone line "30 0 0".
    RoomRecord room;
    room.vnum = vnum;
    room.roomFlags = "0";
    return room;
}

// Already in canonical form, so tests can expect the same bytes back after reading and writing. It
// has one exit, to the east without a key (-1), and one extra description.
const char* const ReadingRoom = "#3000\n"
                                "The Reading Room~\n"
                                "   You are in a small, simple room.\n"
                                "Wooden desks.\n"
                                "~\n"
                                "30 cdeh 0\n"
                                "D1\n"
                                "You see the Temple of Midgaard.\n"
                                "~\n"
                                "~\n"
                                "0 -1 3001\n"
                                "E\n"
                                "desks benches~\n"
                                "They are wooden.\n"
                                "~\n"
                                "S\n"
                                "$\n";

// ---------------------------------------------------------------------------------------
// Reading and writing good files

TEST(RoomFile, ReadsEveryField) {
    const RoomDocument document = Parse(ReadingRoom);
    ASSERT_EQ(document.size(), 1);
    EXPECT_EQ(document.lineEnd, LineEnd::LF);
    const RoomRecord& room = document[0];
    EXPECT_EQ(room.vnum, 3000);
    EXPECT_EQ(room.name, "The Reading Room");
    // The blanks that begin the first line are kept. The line break right before the closing '~'
    // belongs to the form of the file and is not part of the text.
    EXPECT_EQ(room.description, "   You are in a small, simple room.\nWooden desks.");
    EXPECT_EQ(room.roomFlags, "cdeh");
    EXPECT_EQ(room.sectorType, 0);
    for (int d = 0; d < zw::DirectionCount; ++d) {
        // Only the "D1" block is in the text, so `noExit` must be false for East and still true
        // for the other directions.
        EXPECT_EQ(room.exits[d].noExit, d != zw::East) << d;
    }
    const zw::ExitRecord& east = room.exits[zw::East];
    EXPECT_EQ(east.description, "You see the Temple of Midgaard.");
    EXPECT_EQ(east.keywords, "");
    EXPECT_EQ(east.doorFlag, 0);
    EXPECT_EQ(east.keyVnum, -1);
    EXPECT_EQ(east.toVnum, 3001);
    ASSERT_EQ(room.extraDescs.size(), 1u);
    EXPECT_EQ(room.extraDescs[0].keywords, "desks benches");
    EXPECT_EQ(room.extraDescs[0].description, "They are wooden.");
    const std::string text = ReadingRoom;
    // The text ends in "$\n", two bytes that belong to the tail, so the record's own bytes run
    // from '#' to the break behind "S".
    EXPECT_EQ(document.raw(document.entries[0]), text.substr(0, text.size() - 2))
        << "all but the '$' line";
    EXPECT_EQ(document.tail, "$\n");
    EXPECT_EQ(Format(document), ReadingRoom);
}

// Files that read and are written back in the canonical form: `written` is the exact
// output for zone 30 ("" when it is the input itself). Written as read, each is the input.
struct RewriteCase {
    const char* name;
    std::string input;
    std::string written;
};

// Puts each input through three checks: its canonical text, that this text no longer changes when
// rewritten, and that writing it as read gives the input.
TEST(RoomFile, FilesWriteBackInTheCanonicalForm) {
    // The beginning of a good room up to its zone line. The cases add exits, extra descriptions
    // and the ending lines to it.
    const std::string room = "#1\nA~\nB\n~\n30 0 0\n";
    // One line break before '~' is form and the rest is text: "B\n~" reads as "B", while "B\n\n~"
    // reads as "B" and a line break and is written the same way. Blanks and signs in numbers are
    // not kept in the canonical form, so "30  d   +2" becomes "30 d 2" and "#+7" becomes "#7".
    // Exits are sorted by direction, but extra descriptions stay in file order, even when the two
    // are mixed in the input. A CR counts as part of a line end just before LF; alone it is text.
    const RewriteCase cases[] = {
        {"plain room: number, name, description, zone line, S",
         "#3000\nRoom~\nText.\n~\n30 0 0\nS\n$\n", ""},
        {"no rooms is '$' alone", "$\n", ""},
        {"a line that begins with '$' ends the file", "$ junk $ more\n#1\n", "$\n"},
        {"'$~' ends the file", room + "S\n$~\n", room + "S\n$\n"},
        {"what follows '$' is ignored", room + "S\n$\n\n\n#2\nnot read\n", room + "S\n$\n"},
        {"last line without a line break", room + "S\n$", room + "S\n$\n"},
        {"empty description as a lone '~' line", "#1\nA~\n~\n30 0 0\nS\n$\n", ""},
        {"empty description as an empty line before '~'", "#1\nA~\n\n~\n30 0 0\nS\n$\n",
         "#1\nA~\n~\n30 0 0\nS\n$\n"},
        {"empty exit and extra descriptions, both forms",
         room + "D0\n\n~\n~\n0 0 2\nD1\n~\n~\n0 0 3\nE\nk~\n\n~\nE\nl~\n~\nS\n$\n",
         room + "D0\n~\n~\n0 0 2\nD1\n~\n~\n0 0 3\nE\nk~\n~\nE\nl~\n~\nS\n$\n"},
        {"description ending in a line break keeps it", "#1\nA~\nB\n\n~\n30 0 0\nS\n$\n", ""},
        {"description with '~' behind its text keeps it there", "#1\nA~\nShort.~\n30 0 0\nS\n$\n",
         ""},
        {"zone 29 on the third line stays as written", "#2900\nA~\nB\n~\n29 d 1\nS\n$\n", ""},
        {"a negative zone number stays as written, -1 too",
         "#3000\nA~\n~\n-58 0 0\nS\n#3001\nB~\n~\n-1 0 0\nS\n$\n", ""},
        {"flags and sectors beyond the editor's are kept", "#1\nA~\nB\n~\n30 8193zQ 12\nS\n$\n",
         ""},
        {"a '~' in the room flags ends nothing and is kept", "#1\nA~\nB\n~\n30 a~b$ 0\nS\n$\n", ""},
        {"exits in direction order", room + "D3\nW\n~\n~\n0 0 4\nD0\nN\n~\n~\n0 0 2\nS\n$\n",
         room + "D0\nN\n~\n~\n0 0 2\nD3\nW\n~\n~\n0 0 4\nS\n$\n"},
        {"mixed D and E blocks: exits first, extra descriptions in file order",
         room + "E\nk1~\nx\n~\nD2\nS\n~\ndoor~\n1 3005 3002\nE\nk2~\ny\n~\nS\n$\n",
         room + "D2\nS\n~\ndoor~\n1 3005 3002\nE\nk1~\nx\n~\nE\nk2~\ny\n~\nS\n$\n"},
        {"trailing blanks on record and number lines",
         "#5233 \nA~\nB\n~\n30 d 0 \nD0 \nN\n~\n~\n0 -1 15065        \nE \nk~\nx\n~\nS \n$\n",
         "#5233\nA~\nB\n~\n30 d 0\nD0\nN\n~\n~\n0 -1 15065\nE\nk~\nx\n~\nS\n$\n"},
        {"runs of blanks and '+' signs in numbers",
         "#+7\nA~\nB\n~\n30  d   +2\nD0\nN\n~\n~\n1  +200\t-1\nS\n$\n",
         "#7\nA~\nB\n~\n30 d 2\nD0\nN\n~\n~\n1 200 -1\nS\n$\n"},
        {"text after a '~' on its line is dropped", "#1\nA~ junk\nB\n~ more\n30 0 0\nS\n$\n",
         "#1\nA~\nB\n~\n30 0 0\nS\n$\n"},
        {"names and keywords are kept as read, blanks and line breaks included",
         "#1\n  A\nsecond~\nB\n~\n30 0 0\nD5\n~\n  trap door ~\n2 7 -1\nS\n$\n", ""},
        {"8-bit bytes and lone CRs are kept",
         "#1\nCaf\xe9 \xff~\nA\rB\x01\n~\n30 0 0\nE\n\xe9t\xe9~\nx\r\n~\nS\n$\n",
         "#1\nCaf\xe9 \xff~\nA\rB\x01\n~\n30 0 0\nE\n\xe9t\xe9~\nx\n~\nS\n$\n"},
        {"description ending in a lone CR in an LF file keeps it", "#1\nA~\nabc\r~\n30 0 0\nS\n$\n",
         ""},
        {"negative numbers", "#-5\nA~\nB\n~\n30 0 -3\nD4\n~\n~\n-1 -1 -1\nS\n$\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = Rewrite(c.input);
        // An empty `written` means the input is canonical already and is itself the expected
        // output.
        EXPECT_EQ(written, c.written.empty() ? c.input : c.written);
        // The canonical form reads back to itself.
        EXPECT_EQ(Rewrite(written), written);
        // Written as read, nothing changes.
        EXPECT_EQ(Written(zw::FormatRooms(Parse(c.input), 30)), c.input);
    }
}

TEST(RoomFile, EmptyDescriptionsReadEmptyInBothForms) {
    // The three forms of nothing before the closing '~': the '~' alone on its line, an empty line
    // before it, and the same with CR LF.
    for (const std::string blank : {"", "\n", "\r\n"}) {
        // PrintToString shows the line breaks as escapes, which keeps the trace of a failure
        // readable.
        SCOPED_TRACE(::testing::PrintToString(blank));
        const RoomDocument document = Parse("#1\nA~\n" + blank + "~\n30 0 0\nD0\n" + blank +
                                            "~\n~\n0 0 2\nE\nk~\n" + blank + "~\nS\n$\n");
        ASSERT_EQ(document.size(), 1);
        EXPECT_EQ(document[0].description, "");
        EXPECT_EQ(document[0].exits[0].description, "");
        ASSERT_EQ(document[0].extraDescs.size(), 1u);
        EXPECT_EQ(document[0].extraDescs[0].description, "");
    }
}

TEST(RoomFile, DescriptionEndingInALineBreakKeepsIt) {
    RoomRecord room = PlainRoom(1);
    room.name = "A";
    // The break at the end is part of the text. The writer has to add a second one before the '~',
    // because the reader takes exactly one off; without it the text would come back as "Line
    // one.".
    room.description = "Line one.\n";
    const std::string text = Format({room});
    EXPECT_EQ(text, "#1\nA~\nLine one.\n\n~\n30 0 0\nS\n$\n");
    const RoomDocument back = Parse(text);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].description, "Line one.\n");
}

TEST(RoomFile, ExtraDescriptionsAreWrittenInTheirOrder) {
    RoomRecord room = PlainRoom(1);
    // The middle text is empty and must give "two~" followed at once by '~', with no empty line
    // between them.
    room.extraDescs = {{"one", "first"}, {"two", ""}, {"three", "third"}};
    EXPECT_EQ(Format({room}),
              "#1\n~\n~\n30 0 0\nE\none~\nfirst\n~\nE\ntwo~\n~\nE\nthree~\nthird\n~\nS\n$\n");
}

TEST(RoomFile, AnExitAddedWithoutTheDoorDialog) {
    RoomRecord room = PlainRoom(3001);
    room.name = "A";
    // Clearing `noExit` is what makes the exit exist. The door flag and the key are left alone,
    // and their defaults give "0 0" before the destination 3002.
    room.exits[zw::North].noExit = false;
    room.exits[zw::North].toVnum = 3002;
    room.exits[zw::South].toVnum = 9999; // noExit: not written
    EXPECT_EQ(Format({room}), "#3001\nA~\n~\n30 0 0\nD0\n~\n~\n0 0 3002\nS\n$\n");
}

TEST(RoomFile, NoRooms) {
    EXPECT_EQ(Format(std::vector<RoomRecord>{}), "$\n");
    EXPECT_EQ(Format(std::vector<RoomRecord>{}, LineEnd::CRLF), "$\r\n");
    // A file with no rooms is still a document: its '$' line is kept as the tail.
    const RoomDocument none = Parse("$\n");
    EXPECT_EQ(none.size(), 0);
    EXPECT_EQ(none.tail, "$\n");
}

TEST(RoomFile, LineEndsAreReadInAnyFormAndWrittenInTheFilesStyle) {
    const std::string crlf = WithCrlf(ReadingRoom);
    RoomDocument document = Parse(crlf);
    EXPECT_EQ(document.lineEnd, LineEnd::CRLF);
    EXPECT_EQ(document[0].description, "   You are in a small, simple room.\nWooden desks.");
    EXPECT_EQ(Format(document), crlf);
    // The style is a setting of the document and not of its texts, which hold "\n" in either case,
    // so changing this one field turns the canonical output from CR LF to LF.
    document.lineEnd = LineEnd::LF;
    EXPECT_EQ(Format(document), ReadingRoom);

    // A file mixing the two: every line break reads as "\n"; the first one sets the style.
    const std::string mixedText = "#1\nA~\r\nOne\r\nTwo\n~\r\n30 0 0\nS\r\n$\r\n";
    const RoomDocument mixed = Parse(mixedText);
    EXPECT_EQ(mixed.lineEnd, LineEnd::LF);
    EXPECT_EQ(mixed[0].description, "One\nTwo");
    EXPECT_EQ(Format(mixed), "#1\nA~\nOne\nTwo\n~\n30 0 0\nS\n$\n");
    EXPECT_EQ(Written(zw::FormatRooms(mixed, 30)), mixedText) << "as read, each line end stays";
}

// A file of `rooms` rooms, the first of which has `extras` extra descriptions.
std::string Generated(int rooms, int extras) {
    std::string text;
    for (int i = 0; i < rooms; ++i) {
        text += "#" + std::to_string(3000 + i) + "\nRoom~\n~\n30 0 0\n";
        // The test on `i` is in the loop's condition, so rooms after the first get no extra
        // descriptions.
        for (int j = 0; i == 0 && j < extras; ++j) {
            text += "E\nk" + std::to_string(j) + "~\n~\n";
        }
        text += "S\n";
    }
    return text + "$\n";
}

TEST(RoomFile, AFileOfAnySizeAndAFullRoomAreRead) {
    // MaxUsedSubRecords is the most a room may hold, 127, so the first room is exactly full and
    // its last keywords are "k126". The test after the bad files tries one more.
    const std::string full = Generated(300, zw::MaxUsedSubRecords);
    const RoomDocument document = Parse(full);
    ASSERT_EQ(document.size(), 300);
    EXPECT_EQ(document[299].vnum, 3299);
    ASSERT_EQ(document[0].extraDescs.size(), 127u);
    EXPECT_EQ(document[0].extraDescs[126].keywords, "k126");
    EXPECT_EQ(Format(document), full);
}

// ---------------------------------------------------------------------------------------
// Bad input

struct BadCase {
    const char* data;     // a fixture file under tests/data/rooms, or inline text
    const char* expected; // the formatted error
};

TEST(RoomFile, BadFilesAreRefusedNamingFileLineAndWhatWasExpected) {
    // The line reported is the one where reading could not go on. For a missing '~' this is the
    // line where the text began, since the search for its end runs to the end of the file. The
    // accepted ranges come with the message: the sector type must fit 16 bits, so 32768 is
    // refused, while the refusals of a room number or a key of 2147483648 give the 32-bit range.
    const BadCase fixtures[] = {
        {"empty-file.wld", "empty-file.wld line 1: expected the first room ('#' and its number) "
                           "or '$', found the end of the file"},
        {"end-of-file-before-dollar.wld", "end-of-file-before-dollar.wld line 11: expected the "
                                          "next room ('#' and its number) or '$', found the end "
                                          "of the file"},
        {"end-of-file-inside-the-name.wld", "end-of-file-inside-the-name.wld line 2: expected "
                                            "the room name ending in '~', found no '~' up to "
                                            "the end of the file"},
        {"exit-keywords-without-tilde.wld", "exit-keywords-without-tilde.wld line 9: expected "
                                            "the keywords of the east exit ending in '~', found "
                                            "no '~' up to the end of the file"},
        {"room-number-without-hash.wld", "room-number-without-hash.wld line 1: expected '#' and "
                                         "the room number, found '3000'"},
        {"room-number-not-a-number.wld", "room-number-not-a-number.wld line 1: expected the "
                                         "room number as a number, found 'x3000'"},
        {"room-number-too-big.wld", "room-number-too-big.wld line 1: expected the room number "
                                    "as a number from -2147483648 to 2147483647, found "
                                    "'2147483648'"},
        {"sector-not-a-number.wld", "sector-not-a-number.wld line 5: expected the sector type "
                                    "as a number, found 'x'"},
        {"sector-too-big-for-16-bits.wld", "sector-too-big-for-16-bits.wld line 5: expected the "
                                           "sector type as a number from -32768 to 32767, found "
                                           "'32768'"},
        {"flags-line-without-sector.wld", "flags-line-without-sector.wld line 5: expected the "
                                          "room flags and the sector type after '30', found the "
                                          "end of the line"},
        {"flags-line-of-blanks.wld",
         "flags-line-of-blanks.wld line 5: expected the zone number, room "
         "flags and sector type, found an empty line"},
        {"direction-past-the-exits.wld", "direction-past-the-exits.wld line 6: expected a "
                                         "direction number from 0 to 5 after 'D', found 'D12' "
                                         "(the server has no place for that exit)"},
        {"door-line-without-destination.wld", "door-line-without-destination.wld line 10: "
                                              "expected the destination room number after '0 "
                                              "-1', found the end of the line"},
        {"door-flag-not-a-number.wld", "door-flag-not-a-number.wld line 10: expected the door "
                                       "flag as a number, found 'door'"},
        {"key-too-big.wld", "key-too-big.wld line 10: expected the key number as a number from "
                            "-2147483648 to 2147483647, found '2147483648'"},
        {"extra-description-without-keywords.wld",
         "extra-description-without-keywords.wld line 11: expected the keywords of extra "
         "description 2, found an empty keyword list (which would end the room's extra "
         "descriptions)"},
        {"room-not-ended-by-s.wld", "room-not-ended-by-s.wld line 11: expected 'S' (the end of "
                                    "room 3000) or a 'D' or 'E' line, found '#3001' (the "
                                    "server stops: \"Format error in room #3000 (expecting "
                                    "D/E/S)\")"},
    };
    for (const auto& c : fixtures) {
        SCOPED_TRACE(c.data);
        // The path has folders in it, but the expected texts begin with the bare file name.
        const auto result = zw::LoadRooms(std::string(ZW_TEST_DATA "/rooms/") + c.data);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(zw::FormatError(result.error()), c.expected);
    }
}

// Two "D1" blocks are no error: the later one replaces the earlier in the record, and a note tells
// the caller that this happened.
TEST(RoomFile, ASecondExitInADirectionIsReadOverTheFirstAndNoted) {
    const std::string path = std::string(ZW_TEST_DATA "/rooms/direction-twice.wld");
    const auto result = zw::LoadRooms(path);
    ASSERT_TRUE(result.ok()) << zw::FormatError(result.error());
    const zw::RoomDocument& rooms = result.value();
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms[0].exits[1].description, "East again.");
    EXPECT_EQ(rooms[0].exits[1].toVnum, 3002);
    ASSERT_EQ(rooms.notes.size(), 1u);
    // The note gives the line and the room's number, 3000, so that a user can be led to the place.
    // After reading, the record itself no longer shows that there were two exits.
    EXPECT_EQ(rooms.notes[0].kind, zw::ReadNote::Kind::RepeatedExit);
    EXPECT_EQ(rooms.notes[0].line, 11);
    EXPECT_EQ(rooms.notes[0].vnum, 3000);
    // Written as read, the room keeps both exits' lines.
    const auto written = zw::FormatDocument(zw::RoomFile, rooms, 30);
    ASSERT_TRUE(written.ok());
    // Opened as binary so that no line end is translated before the bytes are compared.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(written.value(), std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(RoomFile, ARoomBeyondTheExtraDescriptionLimitIsRefusedNotCut) {
    const auto result = zw::ParseRooms(Generated(1, 128), "30.wld");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(zw::FormatError(result.error()),
              "30.wld line 386: expected at most 127 extra descriptions in a room, found a "
              "128th 'E' line");
}

TEST(RoomFile, NoInputCrashesOrHangs) {
    // Every prefix of a good file, and a few stray bytes, end in a result, never a crash.
    const std::string good = std::string(ReadingRoom) + "junk";
    // Runs up to and including the full size: the first input is empty and the last is the whole
    // text.
    for (std::size_t n = 0; n <= good.size(); ++n) {
        const auto result = zw::ParseRooms(good.substr(0, n), "30.wld");
        // Some prefixes are good files, those that reach the '$', so success is allowed. A failure
        // has to name a line, counted from 1.
        if (!result.ok()) {
            EXPECT_GT(result.error().line, 0);
        }
    }
    // Fragments with no complete first room and no '$' line; each must come back as an error and
    // not as an empty document.
    for (const char* odd : {"\"", ",", "#", "#\n~", "\r", "\r\n\r\n", "~~~~", "#1,~,~,~\n"}) {
        EXPECT_FALSE(zw::ParseRooms(odd, "30.wld").ok()) << odd;
    }
}

TEST(RoomFile, MissingFileNamesTheFileAndTheReason) {
    const auto result = zw::LoadRooms(ZW_TEST_DATA "/rooms/no-such-file.wld");
    ASSERT_FALSE(result.ok());
    // This error belongs to the file and not to a place in it, so its text has no "line" part.
    EXPECT_EQ(zw::FormatError(result.error()),
              "no-such-file.wld: cannot open the file: No such file or directory");
}

// ---------------------------------------------------------------------------------------
// Writing refusals

struct RefusalCase {
    const char* name;
    void (*spoil)(RoomRecord&);
    const char* expected;
};

TEST(RoomFile, TextsHoldingATildeAreRefusedNamingTheRoomAndTheField) {
    // Each message gives the room's number and its place in the file counted from 1, then the
    // field. Extra descriptions are counted from 1 too: the bad keywords in the second entry are
    // reported as "extra description 2".
    const RefusalCase cases[] = {
        {"name", [](RoomRecord& r) { r.name = "The ~ Room"; },
         "room 3001 (record 2): the name holds a '~', which would end it early"},
        {"description", [](RoomRecord& r) { r.description = "A\n~\nB"; },
         "room 3001 (record 2): the description holds a '~', which would end it early"},
        {"room flags with a blank", [](RoomRecord& r) { r.roomFlags = "a b"; },
         "room 3001 (record 2): the room flags hold a blank, a comma or a line break, which "
         "would split "
         "the line of zone number, flags and sector type"},
        {"room flags with a comma", [](RoomRecord& r) { r.roomFlags = "a,b"; },
         "room 3001 (record 2): the room flags hold a blank, a comma or a line break, which "
         "would split the line of zone number, flags and sector type"},
        {"exit description",
         [](RoomRecord& r) {
             // The exit has to exist for its texts to matter. With `noExit` left true the '~'
             // would not be refused, as the end of the loop below shows.
             r.exits[zw::West].noExit = false;
             r.exits[zw::West].description = "~";
         },
         "room 3001 (record 2): the description of the west exit holds a '~', which would end it "
         "early"},
        {"exit keywords",
         [](RoomRecord& r) {
             r.exits[zw::Up].noExit = false;
             r.exits[zw::Up].keywords = "trap~door";
         },
         "room 3001 (record 2): the keywords of the up exit hold a '~', which would end them "
         "early"},
        {"extra keywords",
         [](RoomRecord& r) {
             // The first entry is good, so the case also shows that the message counts to the
             // entry at fault.
             r.extraDescs = {{"sign", "x"}, {"~", "x"}};
         },
         "room 3001 (record 2): the keywords of extra description 2 hold a '~', which would end "
         "them early"},
        {"extra description",
         [](RoomRecord& r) {
             r.extraDescs = {{"sign", "Read~me"}};
         },
         "room 3001 (record 2): the text of extra description 1 holds a '~', which would end it "
         "early"},
        {"128 extra descriptions",
         [](RoomRecord& r) {
             // One more than the 127 a room can hold. The writer refuses the room as a whole and
             // does not drop the last entry, just as the reader refuses such a file.
             r.extraDescs.assign(128, {"k", ""});
         },
         "room 3001 (record 2): 128 extra descriptions are more than the 127 a room can hold"},
        {"a number that ends the file", [](RoomRecord& r) { r.vnum = 99999; },
         "room 99999 (record 2): the number 99999 would end the file for the servers, which "
         "load no record after a '#' line of 99999 or more"},
    };
    const TempDir dir("zw-room-refusal");
    const fs::path file = dir / "30.wld";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rooms, and the second is the one spoiled, so a message that always said "record 1"
        // would not pass.
        RoomDocument document = NewDocument<RoomRecord>({PlainRoom(3000), PlainRoom(3001)});
        c.spoil(document.entries[1].record);
        const auto text = zw::FormatRooms(document, 30);
        ASSERT_FALSE(text.ok());
        // Nothing has been said about a file here, so the text starts with an empty name and ": ".
        // WriteRooms below gives the same refusal with the file's name.
        EXPECT_EQ(zw::FormatError(text.error()), std::string(": ") + c.expected);

        // The old content shows whether a refused write touched the file.
        std::ofstream(file, std::ios::binary) << "old";
        const auto status = zw::WriteRooms(file.string(), document, 30);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(zw::FormatError(status.error()), std::string("30.wld: ") + c.expected);
        EXPECT_EQ(ReadBytes(file), "old"); // nothing written
        // The folder holds just the file itself, so the refused write left no temporary file
        // beside it.
        EXPECT_EQ(EntryCount(dir.path()), 1);
        // The texts of absent exits are never written: no refusal.
        document.entries[1].record = PlainRoom(3001);
        document.entries[1].record.exits[zw::Down].keywords = "~";
        EXPECT_TRUE(zw::FormatRooms(document, 30).ok());
    }
}

// Covers a write over an existing file, one into a folder that does not exist, and one whose
// target can't be replaced.
TEST(RoomFile, WriteRoomsWritesAtomicallyAndReportsFailures) {
    const TempDir dir("zw-room-write");
    const RoomDocument document = Parse(ReadingRoom);

    const fs::path file = dir / "30.wld";
    // With content already there, the write has to replace it as a whole and not add to it.
    std::ofstream(file) << "old";
    ASSERT_TRUE(zw::WriteRooms(file.string(), document, 30).ok());
    EXPECT_EQ(ReadBytes(file), ReadingRoom);

    // The folder "gone" is not created for the caller; the write fails with the system's reason.
    const auto missingDir = zw::WriteRooms((dir / "gone" / "31.wld").string(), document, 31);
    ASSERT_FALSE(missingDir.ok());
    EXPECT_EQ(zw::FormatError(missingDir.error()),
              "31.wld: cannot write the file: No such file or directory");

    // A directory where the file should be: the rename fails, the directory and its
    // contents stay, and no temporary file is left.
    const fs::path blocked = dir / "32.wld";
    fs::create_directory(blocked);
    // The file inside makes the folder non-empty, and reading it back later shows that its
    // contents were left alone.
    std::ofstream(blocked / "keep") << "old";
    const auto status = zw::WriteRooms(blocked.string(), document, 32);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().file, "32.wld");
    // Just the beginning of the message is looked for, because the reason behind it comes from the
    // system and may differ between platforms.
    EXPECT_NE(status.error().message.find("cannot replace the file: "), std::string::npos);
    EXPECT_EQ(ReadBytes(blocked / "keep"), "old");
    // The two entries are "30.wld" and the folder "32.wld".
    EXPECT_EQ(EntryCount(dir.path()), 2);
}

// ---------------------------------------------------------------------------------------
// The stock files (from ZW_WORLD_DIR): every one reads, 25.wld and 54.wld with their 183
// and 285 rooms too; written as read it is the file, and writing it canonically, then
// reading and writing that again, changes nothing. The comparison of the canonical text
// with the originals is the round-trip test's.

TEST(RoomFile, StockFilesReadAndWriteBackStably) {
    ExpectStockFilesRewriteStably(zw::RoomFile, "wld");
}

// The way back of each direction is the servers' own: the entries of rev_dir in each
// server's constants.c, written as numbers (CircleMUD) or as direction names (tbaMUD).
TEST(RoomFile, ReverseDirectionsAreTheServers) {
    const char* servers = std::getenv("ZW_SERVERS_DIR");
    if (servers == nullptr) {
        GTEST_SKIP() << "ZW_SERVERS_DIR is not set: the servers' tables were not compared";
    }
    // The two servers have tables of different length, so each comes with the number of directions
    // its table must cover; both are compared with the start of the same ReverseDirections.
    for (const auto& [server, count] : {std::pair{"circlemud-3.1", zw::DirectionCount},
                                        std::pair{"tbamud", zw::AllDirectionCount}}) {
        SCOPED_TRACE(server);
        const std::string source = ReadBytes(fs::path(servers) / server / "src" / "constants.c");
        const std::size_t start = source.find("int rev_dir[] =");
        // The search is for this exact spelling of the declaration. If a server writes it
        // otherwise, the test stops here and does not go on with a position that is not there.
        ASSERT_NE(start, std::string::npos);
        const std::size_t end = source.find("};", start);
        // "int rev_dir[] =" is 15 characters long, so the body starts right behind the '=' and
        // runs up to the closing "};". It is kept in a variable because the regex iterators below
        // point into it.
        const std::string body = source.substr(start + 15, end - start - 15);
        std::vector<int> table;
        // Matches a run of capitals or of digits, which takes the entries and leaves out braces,
        // commas and blanks. A word in capitals inside a comment would be taken for an entry as
        // well, and the size check below would then fail.
        const std::regex entry("([A-Z]+|[0-9]+)");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), entry);
             it != std::sregex_iterator(); ++it) {
            const std::string word = (*it)[1];
            // Stays -1 when the word names no direction, and the comparison below then fails for
            // that entry.
            int direction = -1;
            for (int d = 0; d < zw::AllDirectionCount; ++d) {
                std::string name = zw::DirectionNames[d];
                // DirectionNames are put into capitals to match the spelling of the names in the
                // server's source.
                std::transform(name.begin(), name.end(), name.begin(), ::toupper);
                direction = name == word ? d : direction;
            }
            // An entry of digits is the direction's number already; any other is the number found
            // by its name.
            table.push_back(std::isdigit(static_cast<unsigned char>(word[0])) ? std::stoi(word)
                                                                              : direction);
        }
        // Has to stop the test on a mismatch, because the loop below indexes the table up to
        // `count`.
        ASSERT_EQ(static_cast<int>(table.size()), count);
        for (int d = 0; d < count; ++d) {
            EXPECT_EQ(static_cast<int>(zw::ReverseDirections[d]),
                      table[static_cast<std::size_t>(d)])
                << zw::DirectionNames[d];
        }
    }
}

} // namespace
