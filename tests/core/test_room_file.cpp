#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "rooms/records/RoomFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw::test;
using zw::LineEnd;
using zw::RoomRecord;
using zw::RoomTable;

// The table is large (101 rooms of 128 extra descriptions each): keep it off the stack.
std::unique_ptr<RoomTable> NewTable() {
    auto table = std::make_unique<RoomTable>();
    zw::ResetRoomTable(*table);
    return table;
}

bool IsReset(const RoomTable& table) {
    return std::all_of(table.begin(), table.end(),
                       [](const RoomRecord& room) { return room == RoomRecord{}; });
}

// Reads `data`, expecting success.
zw::LoadInfo Parse(const std::string& data, RoomTable& table) {
    const auto result = zw::ParseRooms(data, "30.wld", table);
    EXPECT_TRUE(result.ok()) << zw::FormatError(result.error());
    return result.ok() ? result.value() : zw::LoadInfo{};
}

std::string Format(const RoomTable& table, int count, int zone = 30,
                   LineEnd lineEnd = LineEnd::LF) {
    return Written(zw::FormatRooms(table, count, zone, lineEnd));
}

// Reads `data` and writes it again for zone 30.
std::string Rewrite(const std::string& data) {
    auto table = NewTable();
    const zw::LoadInfo info = Parse(data, *table);
    return Format(*table, info.count, 30, info.lineEnd);
}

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
    auto table = NewTable();
    const zw::LoadInfo info = Parse(ReadingRoom, *table);
    EXPECT_EQ(info.count, 1);
    EXPECT_EQ(info.lineEnd, LineEnd::LF);
    const RoomRecord& room = (*table)[0];
    EXPECT_EQ(room.vnum, 3000);
    EXPECT_EQ(room.name, "The Reading Room");
    EXPECT_EQ(room.description, "   You are in a small, simple room.\nWooden desks.");
    EXPECT_EQ(room.roomFlags, "cdeh");
    EXPECT_EQ(room.sectorType, 0);
    for (int d = 0; d < zw::DirectionCount; ++d) {
        EXPECT_EQ(room.exits[d].noExit, d != zw::East) << d;
    }
    const zw::ExitRecord& east = room.exits[zw::East];
    EXPECT_EQ(east.description, "You see the Temple of Midgaard.");
    EXPECT_EQ(east.keywords, "");
    EXPECT_EQ(east.doorFlag, 0);
    EXPECT_EQ(east.keyVnum, -1);
    EXPECT_EQ(east.toVnum, 3001);
    EXPECT_EQ(room.extraDescs[0].keywords, "desks benches");
    EXPECT_EQ(room.extraDescs[0].description, "They are wooden.");
    EXPECT_EQ(room.extraDescs[1], zw::ExtraDescRecord{});
    EXPECT_EQ((*table)[1], RoomRecord{});
    EXPECT_EQ(Format(*table, 1), ReadingRoom);
}

// Files that read and are written back in the canonical form: `written` is the exact
// output for zone 30 ("" when it is the input itself).
struct RewriteCase {
    const char* name;
    std::string input;
    std::string written;
};

TEST(RoomFile, FilesWriteBackInTheCanonicalForm) {
    const std::string room = "#1\nA~\nB\n~\n30 0 0\n";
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
        {"description with '~' behind its text loses nothing", "#1\nA~\nShort.~\n30 0 0\nS\n$\n",
         "#1\nA~\nShort.\n~\n30 0 0\nS\n$\n"},
        {"zone 29 on the third line becomes the editor's zone", "#2900\nA~\nB\n~\n29 d 1\nS\n$\n",
         "#2900\nA~\nB\n~\n30 d 1\nS\n$\n"},
        {"empty room flags are read and written as 0", "#1\nA~\nB\n~\n30  0\nS\n$\n",
         "#1\nA~\nB\n~\n30 0 0\nS\n$\n"},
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
        EXPECT_EQ(written, c.written.empty() ? c.input : c.written);
        // The canonical form reads back to itself.
        EXPECT_EQ(Rewrite(written), written);
    }
}

TEST(RoomFile, EmptyDescriptionsReadEmptyInBothForms) {
    for (const std::string blank : {"", "\n", "\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(blank));
        auto table = NewTable();
        Parse("#1\nA~\n" + blank + "~\n30 0 0\nD0\n" + blank + "~\n~\n0 0 2\nE\nk~\n" + blank +
                  "~\nS\n$\n",
              *table);
        EXPECT_EQ((*table)[0].description, "");
        EXPECT_EQ((*table)[0].exits[0].description, "");
        EXPECT_EQ((*table)[0].extraDescs[0].description, "");
    }
}

TEST(RoomFile, DescriptionEndingInALineBreakKeepsIt) {
    auto table = NewTable();
    RoomRecord& room = (*table)[0];
    room.vnum = 1;
    room.name = "A";
    room.description = "Line one.\n";
    room.roomFlags = "0";
    const std::string text = Format(*table, 1);
    EXPECT_EQ(text, "#1\nA~\nLine one.\n\n~\n30 0 0\nS\n$\n");
    auto back = NewTable();
    Parse(text, *back);
    EXPECT_EQ((*back)[0].description, "Line one.\n");
}

TEST(RoomFile, ExtraDescriptionRunEndsAtTheFirstEmptyKeywordList) {
    auto table = NewTable();
    RoomRecord& room = (*table)[0];
    room.vnum = 1;
    room.roomFlags = "0";
    room.extraDescs[0] = {"one", "first"};
    room.extraDescs[1] = {"two", ""};
    room.extraDescs[2] = {"", "not in use"};
    room.extraDescs[3] = {"four", "after the end of the run"};
    EXPECT_EQ(Format(*table, 1), "#1\n~\n~\n30 0 0\nE\none~\nfirst\n~\nE\ntwo~\n~\nS\n$\n");
}

TEST(RoomFile, AnExitAddedWithoutTheDoorDialog) {
    auto table = NewTable();
    RoomRecord& room = (*table)[0];
    room.vnum = 3001;
    room.name = "A";
    room.roomFlags = "0";
    room.exits[zw::North].noExit = false;
    room.exits[zw::North].toVnum = 3002;
    room.exits[zw::South].toVnum = 9999; // noExit: not written
    EXPECT_EQ(Format(*table, 1), "#3001\nA~\n~\n30 0 0\nD0\n~\n~\n0 0 3002\nS\n$\n");
}

TEST(RoomFile, NoRooms) {
    auto table = NewTable();
    EXPECT_EQ(Format(*table, 0), "$\n");
    EXPECT_EQ(Format(*table, 0, 30, LineEnd::CRLF), "$\r\n");
    EXPECT_EQ(Parse("$\n", *table).count, 0);
    EXPECT_TRUE(IsReset(*table));
}

TEST(RoomFile, LineEndsAreReadInAnyFormAndWrittenInTheFilesStyle) {
    const std::string crlf = WithCrlf(ReadingRoom);
    auto table = NewTable();
    const zw::LoadInfo info = Parse(crlf, *table);
    EXPECT_EQ(info.lineEnd, LineEnd::CRLF);
    EXPECT_EQ((*table)[0].description, "   You are in a small, simple room.\nWooden desks.");
    EXPECT_EQ(Format(*table, 1, 30, info.lineEnd), crlf);
    EXPECT_EQ(Format(*table, 1, 30, LineEnd::LF), ReadingRoom);

    // A file mixing the two: every line break reads as "\n"; the first one sets the style.
    auto mixed = NewTable();
    const zw::LoadInfo mixedInfo = Parse("#1\nA~\r\nOne\r\nTwo\n~\r\n30 0 0\nS\r\n$\r\n", *mixed);
    EXPECT_EQ(mixedInfo.lineEnd, LineEnd::LF);
    EXPECT_EQ((*mixed)[0].description, "One\nTwo");
    EXPECT_EQ(Format(*mixed, 1, 30, mixedInfo.lineEnd), "#1\nA~\nOne\nTwo\n~\n30 0 0\nS\n$\n");
}

// A file of `rooms` rooms, the first of which has `extras` extra descriptions.
std::string Generated(int rooms, int extras) {
    std::string text;
    for (int i = 0; i < rooms; ++i) {
        text += "#" + std::to_string(3000 + i) + "\nRoom~\n~\n30 0 0\n";
        for (int j = 0; i == 0 && j < extras; ++j) {
            text += "E\nk" + std::to_string(j) + "~\n~\n";
        }
        text += "S\n";
    }
    return text + "$\n";
}

TEST(RoomFile, TheTableHoldsAFullFile) {
    auto table = NewTable();
    const std::string full = Generated(zw::TableCapacity, zw::MaxUsedSubRecords);
    EXPECT_EQ(Parse(full, *table).count, 101);
    EXPECT_EQ((*table)[100].vnum, 3100);
    EXPECT_EQ((*table)[0].extraDescs[126].keywords, "k126");
    EXPECT_EQ((*table)[0].extraDescs[127], zw::ExtraDescRecord{});
    EXPECT_EQ(Format(*table, 101), full);
}

TEST(RoomFile, ResetRoomTableResetsAllRecords) {
    auto table = NewTable();
    for (const int i : {0, 57, 100}) {
        RoomRecord& room = (*table)[static_cast<std::size_t>(i)];
        room.vnum = 3000 + i;
        room.name = "Name";
        room.description = std::string(100, 'd');
        room.roomFlags = "ab";
        room.sectorType = 3;
        room.exits[zw::Down] = {"down", "hatch", 1, 5, 6, 7, 8, false};
        room.extraDescs[127] = {"k", "v"};
    }
    EXPECT_FALSE(IsReset(*table));
    zw::ResetRoomTable(*table);
    EXPECT_TRUE(IsReset(*table));
    EXPECT_TRUE((*table)[100].exits[zw::Down].noExit);
}

// ---------------------------------------------------------------------------------------
// Bad input

struct BadCase {
    const char* data;     // a fixture file under tests/data/rooms, or inline text
    const char* expected; // the formatted error
};

TEST(RoomFile, BadFilesAreRefusedNamingFileLineAndWhatWasExpected) {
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
                                         "room number as a number, found '30x0'"},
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
        {"direction-out-of-range.wld", "direction-out-of-range.wld line 6: expected a direction "
                                       "number from 0 to 5 after 'D', found 'D6'"},
        {"direction-not-a-digit.wld", "direction-not-a-digit.wld line 6: expected a direction "
                                      "number from 0 to 5 after 'D', found 'Dx'"},
        {"direction-twice.wld", "direction-twice.wld line 11: expected one exit to the east at "
                                "most, found a second 'D1'"},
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
                                    "room 3000) or a 'D' or 'E' line, found '#3001'"},
    };
    for (const auto& c : fixtures) {
        SCOPED_TRACE(c.data);
        auto table = NewTable();
        (*table)[50].name = "left over"; // the error resets the whole table
        const auto result = zw::LoadRooms(std::string(ZW_TEST_DATA "/rooms/") + c.data, *table);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(zw::FormatError(result.error()), c.expected);
        EXPECT_TRUE(IsReset(*table));
    }
}

TEST(RoomFile, FilesBeyondTheLimitsAreRefusedNotCut) {
    const BadCase cases[] = {
        {"102 rooms", "30.wld line 506: expected at most 101 rooms in a file, found a 102nd "
                      "room '#3101'"},
        {"128 extra descriptions", "30.wld line 386: expected at most 127 extra descriptions in "
                                   "a room, found a 128th 'E' line"},
    };
    const std::string files[] = {Generated(102, 0), Generated(1, 128)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].data);
        auto table = NewTable();
        const auto result = zw::ParseRooms(files[i], "30.wld", *table);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(zw::FormatError(result.error()), cases[i].expected);
        EXPECT_TRUE(IsReset(*table));
    }
}

TEST(RoomFile, NoInputCrashesOrHangs) {
    // Every prefix of a good file, and a few stray bytes, end in a result, never a crash.
    const std::string good = std::string(ReadingRoom) + "junk";
    for (std::size_t n = 0; n <= good.size(); ++n) {
        auto table = NewTable();
        const auto result = zw::ParseRooms(good.substr(0, n), "30.wld", *table);
        if (!result.ok()) {
            EXPECT_TRUE(IsReset(*table));
            EXPECT_GT(result.error().line, 0);
        }
    }
    for (const char* odd : {"\"", ",", "#", "#\n~", "\r", "\r\n\r\n", "~~~~", "#1,~,~,~\n"}) {
        auto table = NewTable();
        EXPECT_FALSE(zw::ParseRooms(odd, "30.wld", *table).ok()) << odd;
    }
}

TEST(RoomFile, MissingFileNamesTheFileAndTheReason) {
    auto table = NewTable();
    const auto result = zw::LoadRooms(ZW_TEST_DATA "/rooms/no-such-file.wld", *table);
    ASSERT_FALSE(result.ok());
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
             r.extraDescs[0] = {"sign", "x"};
             r.extraDescs[1] = {"~", "x"};
         },
         "room 3001 (record 2): the keywords of extra description 2 hold a '~', which would end "
         "them early"},
        {"extra description",
         [](RoomRecord& r) {
             r.extraDescs[0] = {"sign", "Read~me"};
         },
         "room 3001 (record 2): the text of extra description 1 holds a '~', which would end it "
         "early"},
        {"128 extra descriptions",
         [](RoomRecord& r) {
             for (auto& e : r.extraDescs) {
                 e = {"k", ""};
             }
         },
         "room 3001 (record 2): 128 extra descriptions are more than the 127 a room can hold"},
    };
    const TempDir dir("zw-room-refusal");
    const fs::path file = dir / "30.wld";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = NewTable();
        (*table)[0].vnum = 3000;
        (*table)[1].vnum = 3001;
        c.spoil((*table)[1]);
        const auto text = zw::FormatRooms(*table, 2, 30, LineEnd::LF);
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(zw::FormatError(text.error()), std::string(": ") + c.expected);

        std::ofstream(file, std::ios::binary) << "old";
        const auto status = zw::WriteRooms(file.string(), *table, 2, 30, LineEnd::LF);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(zw::FormatError(status.error()), std::string("30.wld: ") + c.expected);
        EXPECT_EQ(ReadBytes(file), "old"); // nothing written
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
        // Texts of absent exits and of entries after the run are never written: no refusal.
        (*table)[1] = RoomRecord{};
        (*table)[1].exits[zw::Down].keywords = "~";
        (*table)[1].extraDescs[1].keywords = "~";
        EXPECT_TRUE(zw::FormatRooms(*table, 2, 30, LineEnd::LF).ok());
    }
}

TEST(RoomFile, CountOutsideTheTableIsRefused) {
    auto table = NewTable();
    EXPECT_EQ(zw::FormatError(zw::FormatRooms(*table, 102, 30, LineEnd::LF).error()),
              ": cannot write 102 rooms: a room file holds 0 to 101");
    EXPECT_FALSE(zw::FormatRooms(*table, -1, 30, LineEnd::LF).ok());
}

TEST(RoomFile, WriteRoomsWritesAtomicallyAndReportsFailures) {
    const TempDir dir("zw-room-write");
    auto table = NewTable();
    Parse(ReadingRoom, *table);

    const fs::path file = dir / "30.wld";
    std::ofstream(file) << "old";
    ASSERT_TRUE(zw::WriteRooms(file.string(), *table, 1, 30, LineEnd::LF).ok());
    EXPECT_EQ(ReadBytes(file), ReadingRoom);

    const auto missingDir =
        zw::WriteRooms((dir / "gone" / "31.wld").string(), *table, 1, 31, LineEnd::LF);
    ASSERT_FALSE(missingDir.ok());
    EXPECT_EQ(zw::FormatError(missingDir.error()),
              "31.wld: cannot write the file: No such file or directory");

    // A directory where the file should be: the rename fails, the directory and its
    // contents stay, and no temporary file is left.
    const fs::path blocked = dir / "32.wld";
    fs::create_directory(blocked);
    std::ofstream(blocked / "keep") << "old";
    const auto status = zw::WriteRooms(blocked.string(), *table, 1, 32, LineEnd::LF);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().file, "32.wld");
    EXPECT_NE(status.error().message.find("cannot replace the file: "), std::string::npos);
    EXPECT_EQ(ReadBytes(blocked / "keep"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// ---------------------------------------------------------------------------------------
// The stock files (from ZW_WORLD_DIR): every one reads but the two over the table's size,
// and writing what was read, then reading and writing that again, changes nothing. The
// byte-for-byte comparison with the originals is the round-trip test's.

TEST(RoomFile, StockFilesReadAndWriteBackStably) {
    const auto folder = StockFolder("wld");
    if (!folder) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set";
    }
    const auto files = WorldFiles(*folder, "wld");
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        auto table = NewTable();
        const auto result = zw::LoadRooms(path.string(), *table);
        if (name == "25.wld" || name == "54.wld") {
            ASSERT_FALSE(result.ok());
            EXPECT_NE(result.error().message.find("expected at most 101 rooms in a file"),
                      std::string::npos)
                << zw::FormatError(result.error());
            continue;
        }
        ASSERT_TRUE(result.ok()) << zw::FormatError(result.error());
        const int zone = std::stoi(name);
        auto again = NewTable();
        ExpectRewriteIsStable(*table, result.value(), *again, name, zw::ParseRooms,
                              [zone](const RoomTable& t, const zw::LoadInfo& info) {
                                  return zw::FormatRooms(t, info.count, zone, info.lineEnd);
                              });
        EXPECT_TRUE(std::equal(table->begin(), table->end(), again->begin()));
    }
    EXPECT_GT(files.size(), 0u);
}

} // namespace
