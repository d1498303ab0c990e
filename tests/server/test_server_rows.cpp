// Rooms, objects, shops and zones: small files the servers load, load with a SYSERR or
// refuse, each read by the editor as the server of its dialect reads it (ServerRows.h).

#include "server/ServerRows.h"

#include <gtest/gtest.h>

namespace zw::test::server {
namespace {

using Rooms = Document<RoomRecord>;
using Objects = Document<ObjectRecord>;

// A room file of one room 5000, its lines between the "#5000" line and the "$" line.
std::string RoomFileOf(const std::string& lines) {
    return "#5000\n" + lines + "$\n";
}

// An object file of one object 5000, its lines between the "#5000" line and the "$".
std::string ObjectFileOf(const std::string& lines) {
    return "#5000\n" + lines + "$\n";
}

// The room stops after its flags line, so that a row can add exits, extra descriptions or a broken
// end; without an "S" from the row the room is unfinished. These strings must stay above the
// tables: objects at namespace scope are initialised from top to bottom, and a table built before
// them would join strings that do not exist yet.
const std::string PlainRoom = "The Room~\nA room.\n~\n0 0 0\n";
// The tbaMUD flags line has six numbers where CircleMUD's has three: the zone number, four flag
// words and the sector type. The sector type is thus the sixth piece here and the third in
// PlainRoom.
const std::string TbaRoom = "The Room~\nA room.\n~\n50 0 0 0 0 0\n";
// The number lines are "12 0 a" for the type, extra flags and wear flags, "0 0 0 0" for values 0
// to 3, and "1 1 0" for the weight, cost and rent per day. Several rows write these lines out
// again with one of them changed, so a change here does not reach those rows.
const std::string PlainObject =
    "thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0 0\n1 1 0\n";
// The type line has the 13 pieces the server asks for: the type, then four words each for the
// extra, wear and affect flags, which puts the wear flag 'a' sixth. The weight line adds the level
// and the timer to CircleMUD's three numbers. The alias list must stay the first line, since
// TbaAliasLineOnlyATilde cuts the text after its first "\n" and puts a lone "~" in its place.
const std::string TbaObject =
    "thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 0\n1 1 0 0 0\n";

// A row gives its test name, the kind of world file, the dialect, the file's text, what the server
// is to do with it and what the editor is to make of it. The last two are stated separately,
// because they may differ: a flag the server only logs at boot is a finding in the editor. Flag
// letters count from 'a' as bit 0, so 's' is bit 18, beyond the 15 that CircleMUD names and the 16
// that tbaMUD names.
const Row RoomRows[] = {
    {"Room", "wld", Dialect::Circle, RoomFileOf(PlainRoom + "S\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         // A failed ASSERT returns from the lambda, so rooms[0] is not reached when the file gave
         // no room. The macro needs a function returning void, so these lambdas must not return a
         // value.
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].vnum, 5000);
         EXPECT_EQ(rooms[0].name, "The Room");
         // The line break between "A room." and the "~" on the next line is not part of the
         // expected description. The long and action descriptions of objects further down are
         // expected with theirs.
         EXPECT_EQ(rooms[0].description, "A room.");
     })},
    {"TbaRoom", "wld", Dialect::Tba, RoomFileOf(TbaRoom + "S\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
         // Of the six numbers "50 0 0 0 0 0", the first is the zone, the second the first flag
         // word and the last the sector type, which leaves three flag words for this list.
         EXPECT_EQ(rooms[0].moreRoomFlags.size(), 3u);
     })},
    {"RoomWithoutItsS", "wld", Dialect::Circle, RoomFileOf(PlainRoom + "#5001\n"),
     Refuses("Format error in room #5000 (expecting D/E/S)"),
     Refused(6, "expected 'S' (the end of room 5000)")},
    {"FlagsLineOfTwoNumbers", "wld", Dialect::Circle, RoomFileOf("The Room~\nA room.\n~\n0 0\nS\n"),
     Refuses("Format error in roomflags/sector type of room #5000"),
     Refused(5, "expected the sector type")},
    // The servers drop what follows the "~" of a text on its line, a comma included.
    {"DescriptionClosedByTildeAndComma", "wld", Dialect::Circle,
     RoomFileOf("The Room~ of old\nA room.\n~,0 0 0\n0 0 0\nS\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // The ",0 0 0" behind the "~" looks like a flags line but goes with the rest of its line,
         // and the "0 0 0" on the line below is the one that counts. Were the first taken for the
         // flags line, the second would stand where a D, E or S line is due and the room would be
         // refused.
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].name, "The Room");
         EXPECT_EQ(rooms[0].description, "A room.");
     })},
    // A letter line is its letter (and a direction's digit): the server ignores the rest.
    {"LetterLinesWithMoreOnThem", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "D0 north\n~\n~\n0 -1 5000\nE the sign\nsign~\nA sign.\n~\nS end\n"),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             ASSERT_EQ(rooms.size(), 1);
             // Exits are held by direction, so index 0 is the north exit of the "D0" line. Its
             // number comes from the door line "0 -1 5000", the third being the destination; "
             // north" behind the "D0" has no part in it.
             EXPECT_EQ(rooms[0].exits[0].toVnum, 5000);
             EXPECT_EQ(rooms[0].extraDescs.size(), 1u);
         },
         {{"note", "room 5000: the server ignores 'north' after 'D0'"},
          {"note", "room 5000: the server ignores 'the sign' after 'E'"},
          {"note", "room 5000: the server ignores 'end' after 'S'"}})},
    // A "D" line's direction is the number atoi reads after the "D": none is 0.
    {"ExitLetterWithALetterAfterIt", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "Dx\n~\n~\n0 -1 3001\nS\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].exits[0].toVnum, 3001); },
           {{"note", "room 5000: the server reads 'Dx' as 'D0', the north exit"}})},
    {"ExitDirectionOfTwoDigits", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "D01\n~\n~\n0 -1 3001\nD 3\n~\n~\n0 -1 1202\nS\n"), Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             // "D01" gives direction 1, since atoi reads "01" as 1. Slot 0 must therefore stay
             // empty: a reader that took only the first digit would put this exit north.
             EXPECT_TRUE(rooms[0].exits[0].noExit);
             EXPECT_EQ(rooms[0].exits[1].toVnum, 3001);
             // atoi passes over the blank in "D 3" and reads 3, the west exit. The two exits lead
             // to different rooms, 3001 and 1202, so that a mix-up of the slots shows.
             EXPECT_EQ(rooms[0].exits[3].toVnum, 1202);
         },
         {{"note", "the server reads 'D01' as 'D1', the east exit"},
          {"note", "the server reads 'D 3' as 'D3', the west exit"}})},
    {"TbaExitLetterWithALetterAfterIt", "wld", Dialect::Tba,
     RoomFileOf(TbaRoom + "Dnorth\n~\n~\n0 -1 3001\nS\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].exits[0].toVnum, 3001); },
           {{"note", "the server reads 'Dnorth' as 'D0'"}})},
    // The world's checks find an exit's line however its "D" line is written.
    {"ExitFindingOnTheLineOfItsLetter", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "D0 north\n~\n~\n0 -1 3001\nS\n"), Loads(),
     ReadsAndFinds({{"note", "wld/50.wld:6: note: room 5000: the north exit leads to room 3001"}})},
    // "E" and "S" lines are their first byte.
    {"LetterLinesWithALetterAfterThem", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "Ex\nsign~\nA sign.\n~\nSx\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].extraDescs.size(), 1u); },
           {{"note", "the server ignores 'x' after 'E'"},
            {"note", "the server ignores 'x' after 'S'"}})},
    // The last number a line's sscanf reads ends at its first byte that is no digit.
    {"NumbersFollowedByMoreOnTheirLines", "wld", Dialect::Circle,
     "#5000~ the hall\nThe Room~\nA room.\n~\n0 0 3~\nD0\n~\n~\n0 -1 3001~\nS\n$\n", Loads(),
     Reads(
         [](const ReadDocument& read) {
             // This row writes the whole file out, because RoomFileOf cannot put text after the
             // "#5000". From "0 0 3~" the sector type must be 3, and from "0 -1 3001~" the
             // destination 3001: a "%d" stops at the "~" and keeps the digits before it.
             const Rooms& rooms = As<Rooms>(read);
             ASSERT_EQ(rooms.size(), 1);
             EXPECT_EQ(rooms[0].vnum, 5000);
             EXPECT_EQ(rooms[0].sectorType, 3);
             EXPECT_EQ(rooms[0].exits[0].toVnum, 3001);
         },
         {{"note", "room 5000: the server ignores '~' after the sector type"},
          {"note", "room 5000, the north exit: the server ignores '~' after the destination"}})},
    {"TbaNumbersFollowedByMoreOnTheirLines", "wld", Dialect::Tba,
     "#5000x\nThe Room~\nA room.\n~\n50 0 0 0 0 3x\nD0\n~\n~\n0 -1 3001x\nS\n$\n", Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             ASSERT_EQ(rooms.size(), 1);
             // The 'x' touches the sixth number, "3x". The line still has its six numbers and so
             // passes as a tbaMUD flags line, with sector type 3.
             EXPECT_EQ(rooms[0].sectorType, 3);
             EXPECT_EQ(rooms[0].exits[0].toVnum, 3001);
         },
         {{"note", "room 5000: the server ignores 'x' after the sector type"}})},
    // A record's first line is told by its first byte.
    {"TextBeforeTheHash", "wld", Dialect::Circle, "D6" + RoomFileOf(PlainRoom + "S\n"),
     Refuses("Format error in world file"), Refused(1, "expected '#' and the room number")},
    // A "#" line of 99999 or more ends the file: what follows is never loaded.
    {"RecordsAfterTheEndingNumber", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "S\n#99999\n#30001\nB~\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         // "#30001" followed by "B~" would be a broken room if it were read. The file loads with
         // one room only because reading ends at "#99999".
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].vnum, 5000);
         // The tail holds the text from the ending line on, unchanged, as one string. Its last
         // "$\n" is the one RoomFileOf adds.
         EXPECT_EQ(rooms.tail, "#99999\n#30001\nB~\n$\n");
     })},
    // The servers tell a letter line by its first byte: a blank before it makes it none.
    {"BlankBeforeS", "wld", Dialect::Circle, RoomFileOf(PlainRoom + " S\n"),
     Refuses("Format error in room #5000 (expecting D/E/S)"),
     Refused(6, "(the server stops: \"Format error in room #5000 (expecting D/E/S)\")")},
    {"TbaBlankBeforeS", "wld", Dialect::Tba, RoomFileOf(TbaRoom + " S\n"),
     Refuses("Format error in room #5000 (expecting D/E/S)"),
     Refused(6, "at the start of its line, found 'S' behind blanks")},
    {"BlankBeforeAnExit", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + " D0\n~\n~\n0 -1 5000\nS\n"),
     Refuses("Format error in room #5000 (expecting D/E/S)"),
     Refused(6, "found 'D0' behind blanks")},
    {"BlankBeforeAnExtraDescription", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "\tE\nsign~\nA sign.\n~\nS\n"),
     Refuses("Format error in room #5000 (expecting D/E/S)"),
     Refused(6, "found 'E' behind blanks")},
    {"BlankBeforeTheNextRoom", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "S\n #5001\n" + PlainRoom + "S\n"),
     Refuses("Format error in world file"), Refused(7, "near world #5000")},
    {"BlankBeforeTheFirstRoom", "wld", Dialect::Circle, " " + RoomFileOf(PlainRoom + "S\n"),
     Refuses("Format error in world file"), Refused(1, "near world #-1")},
    {"BlankBeforeTheEndLine", "wld", Dialect::Circle, "#5000\n" + PlainRoom + "S\n $\n",
     Refuses("Format error in world file"), Refused(7, "near world #5000")},
    // tbaMUD looks for trigger lines after the "S" past every blank and line break, so
    // that it reads a "#" or "$" line behind blanks there; but it counted the file's rooms
    // by the lines beginning with "#", and a room more crashes it.
    {"TbaBlankBeforeTheEndLine", "wld", Dialect::Tba,
     RoomFileOf(TbaRoom + "S\n#5001\n" + TbaRoom + "S\n \t$\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 2);
         EXPECT_EQ(rooms[1].vnum, 5001);
     })},
    {"TbaBlankBeforeTheNextRoom", "wld", Dialect::Tba,
     RoomFileOf(TbaRoom + "S\n #5001\n" + TbaRoom + "S\n"), Refuses(""),
     Refused(7, "has no place for this one and crashes")},
    // A number line in quotes, or one behind a text's "~", is no number line.
    {"FlagsLineInQuotes", "wld", Dialect::Circle,
     RoomFileOf("The Room~\nA room.\n~\n\"0 0 0\"\nS\n"),
     Refuses("Format error in roomflags/sector type of room #5000"),
     Refused(5, "expected the zone number as a number, found '\"0'")},
    {"FlagsLineBehindTheDescriptionsTilde", "wld", Dialect::Circle,
     RoomFileOf("The Room~\nA room.~x,0 0 0\nS\n"),
     Refuses("Format error in roomflags/sector type of room #5000"),
     Refused(4, "expected the room flags and the sector type after 'S'")},
    // A second exit in a direction is read over the first.
    {"TwoExitsNorth", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "D0\nThe first.\n~\n~\n0 -1 5000\nD0\nThe second.\n~\ngate~\n1 -1 "
                            "5000\nS\n"),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             ASSERT_EQ(rooms.size(), 1);
             // Both exits land in slot 0. The first has no keywords and door flag 0, the second
             // "gate" and 1, so the checks below fail if the first is kept or if the two are
             // mixed. The file still loads, and the editor gives a warning instead of refusing it.
             const ExitRecord& north = rooms[0].exits[0];
             EXPECT_EQ(north.description, "The second.");
             EXPECT_EQ(north.keywords, "gate");
             EXPECT_EQ(north.doorFlag, 1);
         },
         {{"warning", "room 5000 has a second north exit ('D0')"}})},
    {"TbaTwoExitsDown", "wld", Dialect::Tba,
     RoomFileOf(TbaRoom + "D5\n~\n~\n0 -1 5000\nD5\n~\n~\n0 -1 3001\nS\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].exits[5].toVnum, 3001); },
           {{"warning", "a second down exit"}})},
    // Pieces after the numbers the server's sscanf reads are ignored, in tbaMUD as far as
    // its own line forms allow.
    {"DoorLineOfFourNumbers", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "D0\n~\n~\n0 -1 5000 9\nS\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].exits[0].toVnum, 5000); },
           {{"note", "room 5000, the north exit: the server ignores '9' after the destination"}})},
    {"TbaDoorLineOfFourNumbers", "wld", Dialect::Tba,
     RoomFileOf(TbaRoom + "D0\n~\n~\n0 -1 5000 9 x\nS\n"), Loads(),
     ReadsAndFinds({{"note", "the server ignores '9 x' after the destination room number"}})},
    {"FlagsLineOfFourNumbers", "wld", Dialect::Circle,
     RoomFileOf("The Room~\nA room.\n~\n50 0 3 7\nS\n"), Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             // From "50 0 3 7" CircleMUD takes zone 50, flags 0 and sector type 3. The sector type
             // is the third number, not the last one on the line.
             EXPECT_EQ(rooms[0].sectorType, 3);
             // The extra 7 must not end up as a tbaMUD flag word. The same four numbers in a
             // tbaMUD file, in the next row, are refused, as they are neither that server's six
             // nor a form it lets pass.
             EXPECT_TRUE(rooms[0].moreRoomFlags.empty());
         },
         {{"note", "room 5000: the server ignores '7' after the sector type"}})},
    {"TbaFlagsLineOfFourNumbers", "wld", Dialect::Tba,
     RoomFileOf("The Room~\nA room.\n~\n50 0 3 7\nS\n#5001\n" + TbaRoom + "S\nT 1\n"),
     Refuses("Format error in roomflags/sector type of room #5000"),
     Refused(5, "(tbaMUD stops: \"Format error in roomflags/sector type of room #5000\")")},
    {"TbaFlagsLineOfSevenPieces", "wld", Dialect::Tba,
     RoomFileOf("The Room~\nA room.\n~\n50 0 0 0 0 3 x\nS\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Rooms>(read)[0].sectorType, 3); },
           {{"note", "room 5000: the server ignores 'x' after the sector type"}})},
    // Flag bits the server has no name for: it logs them at boot.
    {"UnknownRoomFlag", "wld", Dialect::Circle, RoomFileOf("The Room~\nA room.\n~\n50 s 0\nS\n"),
     Warns("unknown room flag, bit 18 (0 through 15 known)"),
     ReadsAndFinds({{"warning", "room 5000 has room flag 's' (bit 18)"}})},
    {"TbaUnknownRoomFlag", "wld", Dialect::Tba,
     RoomFileOf("The Room~\nA room.\n~\n50 s 0 0 0 0\nS\n"),
     Warns("room #5000 has unknown room flag, bit 18 (0 through 16 known)"),
     ReadsAndFinds({{"warning", "room 5000 has room flag 's' (bit 18)"}})},
};
// The row's name becomes part of the test's name. GoogleTest takes only letters, digits and
// underscores there and stops the program on another character or on a name used twice in one
// table, so a new row needs a name of its own in that form. The prefix "Rooms" must also differ
// from the prefixes of the other tables, as they all feed the one suite ServerRows.
INSTANTIATE_TEST_SUITE_P(Rooms, ServerRows, ::testing::ValuesIn(RoomRows),
                         [](const auto& info) { return info.param.name; });

// Where a row is built on PlainObject or TbaObject, its added text follows the weight line, where
// apply lines ("A", then a line of location and modifier) or the next "#" are due. Rows that test
// one of the number lines spell out the whole object instead.
const Row ObjectRows[] = {
    {"Object", "obj", Dialect::Circle, ObjectFileOf(PlainObject), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         EXPECT_EQ(objects[0].aliasList, "thing");
         EXPECT_EQ(objects[0].shortDesc, "a thing");
         // The type is the first number of "12 0 a".
         EXPECT_EQ(objects[0].type, 12);
     })},
    {"TbaObject", "obj", Dialect::Tba, ObjectFileOf(TbaObject), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         // The count of numbers read from the weight line is kept with the object: five for "1 1 0
         // 0 0". The rows below show that four and three are accepted too, so code that relies on
         // the level or the timer has to look at this count.
         EXPECT_EQ(objects[0].weightLinePieces, 5);
     })},
    {"SevenApplies", "obj", Dialect::Circle,
     ObjectFileOf(PlainObject + "A\n1 1\nA\n2 1\nA\n3 1\nA\n4 1\nA\n5 1\nA\n12 1\nA\n13 1\n"),
     Refuses("Too many A fields (6 max), object #5000"),
     ReadsAndFinds({{"error", "7 applies"}},
                   [](const ReadDocument& read) {
                       const Objects& objects = As<Objects>(read);
                       ASSERT_EQ(objects.size(), 1);
                       // The server stops at the seventh apply, as it allows 6. The editor still
                       // reads the file, keeps all seven and reports an error, which is why this
                       // row pairs Refuses with ReadsAndFinds and not with Refused.
                       EXPECT_EQ(objects[0].affects.size(), 7u);
                   })},
    {"ValuesLineOfThreeNumbers", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0\n1 1 0\n"),
     Refuses("Format error in second numeric line (expecting 4 args, got 3), object #5000"),
     Refused(7, "expected value 3")},
    {"AliasLineWithTextAfterItsTilde", "obj", Dialect::Circle,
     ObjectFileOf("guard~, the old one\nthe guard~\nA guard lies here.~\n~\n12 0 a\n0 0 0 "
                  "0\n1 1 0\n"),
     Loads(), Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         EXPECT_EQ(objects[0].aliasList, "guard");
         // The short description shows that the next text starts on the next line. Had reading
         // gone on right behind the "~", it would have been ", the old one" and every later text
         // would have moved by one.
         EXPECT_EQ(objects[0].shortDesc, "the guard");
     })},
    {"TbaObjectsAfterTheEndingNumber", "obj", Dialect::Tba,
     ObjectFileOf(TbaObject + "#100000\nnot an object\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         // The ending number need not be 99999 itself: 100000 ends the file too. "not an object"
         // is kept in the tail and never read as a record.
         EXPECT_EQ(objects.tail, "#100000\nnot an object\n$\n");
     })},
    {"ApplyLetterWithMoreOnIt", "obj", Dialect::Circle, ObjectFileOf(PlainObject + "A x\n1 1\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].affects.size(), 1u); },
           {{"note", "object 5000: the server ignores 'x' after 'A'"}})},
    {"ObjectNumbersFollowedByMoreOnTheirLines", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n1 2 3 4~\n5 6 7x\nA~\n1 "
                  "2~\n"),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Objects& objects = As<Objects>(read);
             ASSERT_EQ(objects.size(), 1);
             // Each line here has something stuck to its last number or letter: "1 2 3 4~" gives
             // value 3 as 4, "5 6 7x" gives rent 7, "A~" still opens an apply, and "1 2~" gives
             // modifier 2. The numbers all differ, so a value read from the wrong place shows.
             EXPECT_EQ(objects[0].value3, 4);
             EXPECT_EQ(objects[0].rentPerDay, 7);
             ASSERT_EQ(objects[0].affects.size(), 1u);
             // The notes count applies from 1 and the list from 0: "apply 1" in the last note is
             // affects[0].
             EXPECT_EQ(objects[0].affects[0].modifier, 2);
         },
         {{"note", "object 5000: the server ignores '~' after value 3"},
          {"note", "object 5000: the server ignores 'x' after the rent per day"},
          {"note", "object 5000: the server ignores '~' after 'A'"},
          {"note", "object 5000: the server ignores '~' after the modifier of apply 1"}})},
    {"TbaObjectNumbersFollowedByMoreOnTheirLines", "obj", Dialect::Tba,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 "
                  "0\n1 1 0 0 9x\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].timer, 9); },
           {{"note", "object 5000: the server ignores 'x' after the timer"}})},
    // tbaMUD's weight line is read as far as its sscanf reads numbers: five, four or three.
    {"TbaWeightLineOfThreeNumbersAndMore", "obj", Dialect::Tba,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 "
                  "0\n1 1 6~ junk\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].rentPerDay, 6); },
           {{"note", "object 5000: the server ignores '~ junk' after the rent per day"}})},
    {"TbaWeightLineOfFourNumbers", "obj", Dialect::Tba,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 "
                  "0\n1 1 6 20 x\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].level, 20); },
           {{"note", "object 5000: the server ignores 'x' after the level"}})},
    {"BlankBeforeAnApply", "obj", Dialect::Circle, ObjectFileOf(PlainObject + " A\n1 1\n"),
     Refuses("Format error in ( ): object #5000"), Refused(9, "found 'A' behind blanks")},
    {"TbaBlankBeforeTheNextObject", "obj", Dialect::Tba,
     ObjectFileOf(TbaObject + " #5001\n" + TbaObject), Refuses("Format error in ( ): object #5000"),
     Refused(9, "(the server stops: \"Format error in ( ): object #5000\")")},
    {"ValuesLineInQuotes", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n\"0 0 0 0\"\n1 1 0\n"),
     Refuses("Format error in second numeric line (expecting 4 args, got 0), object #5000"),
     Refused(7, "expected value 0 as a number, found '\"0'")},
    {"AliasLineOnlyATilde", "obj", Dialect::Circle,
     ObjectFileOf("~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0 0\n1 1 0\n"),
     Refuses("Null obj name or format error at or near object #5000"),
     Refused(2, "expected the alias list, found an empty one")},
    {"TbaAliasLineOnlyATilde", "obj", Dialect::Tba,
     ObjectFileOf("~\n" + TbaObject.substr(TbaObject.find('\n') + 1)),
     Refuses("Null obj name or format error at or near object #5000"),
     Refused(2, "Null obj name or format error at or near object #5000")},
    {"FiveValues", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n1 2 3 4 5\n1 1 0\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].value3, 4); },
           {{"note", "object 5000: the server ignores '5' after value 3"}})},
    {"ApplyOfThreeNumbers", "obj", Dialect::Circle, ObjectFileOf(PlainObject + "A\n1 2 3\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].affects[0].modifier, 2); },
           {{"note", "object 5000: the server ignores '3' after the modifier of apply 1"}})},
    {"TbaApplyOfThreeNumbers", "obj", Dialect::Tba, ObjectFileOf(TbaObject + "A\n1 2 3\n"), Loads(),
     ReadsAndFinds({{"note", "the server ignores '3' after the modifier of apply 1"}})},
    {"TypeLineOfFivePieces", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a b c\n0 0 0 0\n1 1 0\n"),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Objects& objects = As<Objects>(read);
             // Of "12 0 a b c" CircleMUD reads three pieces: type 12, extra flags 0 and wear flags
             // 'a'.
             EXPECT_EQ(objects[0].wearFlags, "a");
             // The 'b' stands where affect flags might be looked for, but it is ignored with the
             // 'c'. A tbaMUD server refuses the same line, as the next row shows: it finds 5
             // pieces where it wants 13.
             EXPECT_TRUE(objects[0].affectFlags.empty());
         },
         {{"note", "object 5000: the server ignores 'b c' after the wear flags"}})},
    {"TbaTypeLineOfFivePieces", "obj", Dialect::Tba,
     ObjectFileOf(
         "thing~\na thing~\nA thing lies here.~\n~\n12 0 a b c\n0 0 0 0\n1 1 0 0 0\nT 1\n"),
     Refuses("Format error in first numeric line (expecting 13 args, got 5), object #5000"),
     Refused(6, "(expecting 13 args, got 5)")},
    {"TbaWeightLineOfSixNumbers", "obj", Dialect::Tba,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 "
                  "0\n1 1 0 3 4 5\n"),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Objects>(read)[0].timer, 4); },
           {{"note", "object 5000: the server ignores '5' after the timer"}})},
    // CircleMUD ends a text at its first "~", tbaMUD only at a "~" that ends its line.
    {"TextLineOfATildeAndMore", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.\n~ junk\nIt hums.\n~\n12 0 a\n0 0 0 0\n1 1 "
                  "0\n"),
     Loads(), Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         // The break before the "~ junk" line belongs to the text, so the string ends in "\n". The
         // "~" ends the text although more follows it, and " junk" is dropped.
         EXPECT_EQ(objects[0].longDesc, "A thing lies here.\n");
         // The action description starts on the line after "~ junk". Under tbaMUD's rule that line
         // ends nothing: the long description would run on to the lone "~", and no text would be
         // left for this one, which is what TbaTextLineOfATildeAndMore is refused for.
         EXPECT_EQ(objects[0].actionDesc, "It hums.\n");
     })},
    // A line of a tbaMUD form that CircleMUD reads too, in a file whose texts only
    // CircleMUD's rule ends where they end: a CircleMUD file.
    {"TextLineOfATildeAndMoreWithAWeightLineOfFour", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.\n~ junk\nIt hums.\n~\n12 0 a\n0 0 0 0\n1 1 "
                  "0 7\n"),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Objects& objects = As<Objects>(read);
             ASSERT_EQ(objects.size(), 1);
             EXPECT_EQ(objects[0].longDesc, "A thing lies here.\n");
             EXPECT_EQ(objects[0].rentPerDay, 0);
             // The line "1 1 0 7" has four numbers, a form tbaMUD reads with 7 as the level. As a
             // CircleMUD file it counts three pieces, rent 0, and the 7 is only noted as ignored.
             EXPECT_EQ(objects[0].weightLinePieces, 3);
         },
         {{"note", "object 5000: the server ignores '7' after the rent per day"}})},
    {"RoomNameOfATildeAndMoreWithAFlagsLineOfSix", "wld", Dialect::Circle,
     RoomFileOf("The Room~ of old\nA room.\n~\n50 0 3 0 0 1\nS\n"), Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Rooms& rooms = As<Rooms>(read);
             ASSERT_EQ(rooms.size(), 1);
             EXPECT_EQ(rooms[0].name, "The Room");
             // "50 0 3 0 0 1" could pass for a tbaMUD flags line, whose sector type would be the
             // sixth number, 1. The 3 shows that it was read by CircleMUD's form, with the sector
             // type third.
             EXPECT_EQ(rooms[0].sectorType, 3);
         },
         {{"note", "room 5000: the server ignores '0 0 1' after the sector type"}})},
    {"TbaTextLineOfATildeAndMore", "obj", Dialect::Tba,
     ObjectFileOf(
         "thing~\na thing~\nA thing lies here.\n~ junk\nIt hums.\n~\n12 0 0 0 0 a 0 0 0 0 0 "
         "0 0\n0 0 0 0\n1 1 0 0 0\nT 1\n"),
     Refuses("fread_string: format error at or near object #5000"),
     Refused(8, "expected the action description ending in '~', found no line ending in '~'")},
    {"UnknownExtraFlag", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 s a\n0 0 0 0\n1 1 0\n"),
     Warns("has unknown object extra flag, bit 18"),
     ReadsAndFinds({{"warning", "object 5000 has an extra (effect) flag 's' (bit 18)"}})},
    {"UnknownWearFlag", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 ap\n0 0 0 0\n1 1 0\n"),
     Warns("has unknown object wear flag, bit 15"),
     ReadsAndFinds({{"warning", "object 5000 has a wear flag 'p' (bit 15)"}})},
    {"NegativeWeight", "obj", Dialect::Circle,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0 0\n-2 1 0\n"),
     Warns("(a thing) has negative weight (-2)"),
     ReadsAndFinds({{"warning", "object 5000 has negative weight (-2)"}})},
    {"TbaNegativeCostPerDay", "obj", Dialect::Tba,
     ObjectFileOf("thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 "
                  "0\n1 1 -5 0 0\n"),
     Warns("Object #5000 (a thing) has negative cost/day (-5)"),
     ReadsAndFinds({{"warning", "object 5000 has negative cost/day (-5)"}})},
};
// A row added to ObjectRows becomes a test by itself; nothing else has to be registered. Its name
// need only be unique within this table.
INSTANTIATE_TEST_SUITE_P(Objects, ServerRows, ::testing::ValuesIn(ObjectRows),
                         [](const auto& info) { return info.param.name; });

// A shop file of one shop 5000 kept by the minimal world's mobile 1 in room 3001, its
// player-lacks-item message line given.
std::string ShopFileOf(const std::string& lacksItem, const std::string& typeName = "SCROLL") {
    return "CircleMUD v3.0 Shop File~\n#5000~\n1\n-1\n1.15\n0.15\n" + typeName +
           "\n-1\n%s Sorry, I haven't got exactly that item.~\n" + lacksItem +
           "\n%s I don't buy such items.~\n%s That is too expensive for me!~\n%s You can't "
           "afford it!~\n%s That'll be %d coins, please.~\n%s You'll get %d coins for "
           "it!~\n0\n2\n1\n"
           "0\n3001\n-1\n0\n28\n0\n0\n$~\n";
}

const Row ShopRows[] = {
    {"Shop", "shp", Dialect::Circle, ShopFileOf("%s You don't seem to have that.~"), Loads(),
     Reads([](const ReadDocument& read) {
         const Document<ShopRecord>& shops = As<Document<ShopRecord>>(read);
         ASSERT_EQ(shops.size(), 1);
         // The keeper is the "1" after the "0" and "2" that follow the messages, not the product
         // "1" near the top.
         EXPECT_EQ(shops[0].keeper, 1);
     })},
    // CircleMUD drops what follows a message's "~" on its line; tbaMUD reads on past it.
    {"MessageWithTextAfterItsTilde", "shp", Dialect::Circle,
     ShopFileOf("%s You don't seem to have that.~, or so"), Loads(),
     Reads([](const ReadDocument& read) {
         const Document<ShopRecord>& shops = As<Document<ShopRecord>>(read);
         ASSERT_EQ(shops.size(), 1);
         // The message is looked up by its kind, and comes back without its "~" and without the ",
         // or so" behind it.
         EXPECT_EQ(shops[0].message(ShopMessage::PlayerLacksItem),
                   "%s You don't seem to have that.");
     })},
    // The server reads a number line's number as sscanf's "%d" does, and ignores the rest.
    {"ProductLineWithAWordAfterItsNumber", "shp", Dialect::Circle,
     [] {
         // The lambda is called on the spot while the table is being built, and edits a copy of
         // the standard shop. If ShopFileOf changes so that the text searched for is gone, find
         // returns npos and replace throws std::out_of_range. Thrown while the table is
         // initialised, that ends the program before a test has run, so the edits in these rows
         // have to follow ShopFileOf.
         std::string text = ShopFileOf("%s You don't seem to have that.~");
         const std::string products = "#5000~\n1\n";
         // The search includes the "#5000~" line, which ties the edit to the product list right
         // below it; other lines of the shop hold a bare 1 as well.
         text.replace(text.find(products), products.size(), "#5000~\n1 a thing\n");
         return text;
     }(),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Document<ShopRecord>& shops = As<Document<ShopRecord>>(read);
             ASSERT_EQ(shops.size(), 1);
             // The list holds just the 1: " a thing" gives no second product, and the -1 on the
             // next line still ends the list.
             EXPECT_EQ(shops[0].products, std::vector<std::int32_t>{1});
         },
         {{"note", "shop 5000: the server ignores 'a thing' after a product's object number"}})},
    // What follows the -1 that ends the item types becomes the keywords of the type
    // before it; a factor is read as "%f" reads it.
    {"TextAfterTheItemTypesEnd", "shp", Dialect::Circle,
     [] {
         std::string text = ShopFileOf("%s You don't seem to have that.~");
         // The 10 is the length of "SCROLL\n-1\n" with both line breaks counted. It must change
         // along with the text searched for, or replace cuts into the next line or leaves part of
         // the old one.
         text.replace(text.find("SCROLL\n-1\n"), 10, "SCROLL\n-1 magic\n");
         // This matches the buy factor's line only, since the other factor is written 0.15.
         text.replace(text.find("1.15\n"), 5, "1.15~\n");
         return text;
     }(),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Document<ShopRecord>& shops = As<Document<ShopRecord>>(read);
             ASSERT_EQ(shops.size(), 1);
             ASSERT_EQ(shops[0].buyTypes.size(), 1u);
             // There is still one item type: the text behind the -1 adds no type but sets the
             // keywords of "SCROLL", which had none.
             EXPECT_EQ(shops[0].buyTypes[0].keywords, "magic");
             EXPECT_DOUBLE_EQ(shops[0].buyFactor, 1.15);
         },
         {{"note", "shop 5000: the server takes 'magic' after the -1 as the keywords of the "
                   "item type before it"},
          {"note", "shop 5000: the server ignores '~' after the buy factor"}})},
    {"TbaTextAfterTheItemTypesEnd", "shp", Dialect::Tba,
     [] {
         std::string text = ShopFileOf("%s You don't seem to have that.~", "FURNITURE");
         // The length 13 is that of "FURNITURE\n-1\n". The "~" is put right against the -1, which
         // still has to end the list.
         text.replace(text.find("FURNITURE\n-1\n"), 13, "FURNITURE\n-1~\n");
         return text;
     }(),
     Loads(), Reads([](const ReadDocument& read) {
         // Even a lone "~" is taken as keywords here, where behind a number such as a factor it
         // would be ignored.
         EXPECT_EQ(As<Document<ShopRecord>>(read)[0].buyTypes[0].keywords, "~");
     })},
    // The title, '#' and '$' lines are read for what they begin with.
    {"MarkLinesWithMoreAfterTheirTilde", "shp", Dialect::Tba,
     [] {
         std::string text = ShopFileOf("%s You don't seem to have that.~", "FURNITURE");
         // Three edits in one text: a second "~" on the title and on the "$" line, and "x~" behind
         // the shop number. All three lines still end in "~", which tbaMUD needs in order to end a
         // text there; TbaShopNumberWithTextAfterItsTilde leaves that out and is refused.
         text.replace(text.find("File~\n"), 6, "File~~\n");
         text.replace(text.find("#5000~\n"), 7, "#5000~x~\n");
         text.replace(text.find("$~\n"), 3, "$~~\n");
         return text;
     }(),
     Loads(),
     Reads(
         [](const ReadDocument& read) {
             const Document<ShopRecord>& shops = As<Document<ShopRecord>>(read);
             ASSERT_EQ(shops.size(), 1);
             // The number is read from the start of "#5000~x~" and stops at the first "~", so the
             // 'x' does not spoil it.
             EXPECT_EQ(shops[0].vnum, 5000);
         },
         {{"note", "shop 5000: the server ignores 'x~' after the shop number's '~'"}})},
    // tbaMUD ends a message at its line's last "~": a second one there is text.
    {"TbaMessageEndedByTwoTildes", "shp", Dialect::Tba,
     ShopFileOf("%s You don't seem to have that.~~", "FURNITURE"), Loads(),
     Reads([](const ReadDocument& read) {
         // The line ends in "~~": the last one closes the message and the one before it stays in
         // the text. The CircleMUD row below uses the same line and keeps neither, as its message
         // ends at the first.
         EXPECT_EQ(As<Document<ShopRecord>>(read)[0].message(ShopMessage::PlayerLacksItem),
                   "%s You don't seem to have that.~");
     })},
    {"MessageEndedByTwoTildes", "shp", Dialect::Circle,
     ShopFileOf("%s You don't seem to have that.~~"), Loads(), Reads([](const ReadDocument& read) {
         EXPECT_EQ(As<Document<ShopRecord>>(read)[0].message(ShopMessage::PlayerLacksItem),
                   "%s You don't seem to have that.");
     })},
    {"TbaShopNumberWithTextAfterItsTilde", "shp", Dialect::Tba,
     [] {
         std::string text = ShopFileOf("%s You don't seem to have that.~", "FURNITURE");
         text.replace(text.find("#5000~\n"), 7, "#5000~ x\n");
         return text;
     }(),
     Refuses(""), Refused(2, "(tbaMUD reads the text on past it)")},
    {"TbaMessageWithTextAfterItsTilde", "shp", Dialect::Tba,
     ShopFileOf("%s You don't seem to have that.~, or so", "FURNITURE"),
     Refuses("Shop #5000 has too many specifiers for message #1"),
     Refused(10, "(tbaMUD reads the text on past it)")},
};
INSTANTIATE_TEST_SUITE_P(Shops, ServerRows, ::testing::ValuesIn(ShopRows),
                         [](const auto& info) { return info.param.name; });

// A mobile file read and booted as the rows of the other kinds; the mobiles' own rules
// have their table beside this one.
const Row MobileFileRows[] = {
    {"SimpleMobile", "mob", Dialect::Circle,
     "#5000\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\n0 0 0 S\n1 20 10 1d1+1 "
     "1d1+0\n0 0\n8 8 0\n$\n",
     Loads(), Reads([](const ReadDocument& read) {
         const Document<MobileRecord>& mobiles = As<Document<MobileRecord>>(read);
         ASSERT_EQ(mobiles.size(), 1);
         EXPECT_EQ(mobiles[0].shortDesc, "the guard");
     })},
    {"BlankBeforeTheFirstMobile", "mob", Dialect::Circle,
     "\t#5000\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\n0 0 0 S\n1 20 10 1d1+1 "
     "1d1+0\n0 0\n8 8 0\n$\n",
     Refuses("Format error in mob file world/mob/50.mob near mob #-1"),
     Refused(1, "found '#5000' behind blanks")},
    {"UnknownMobileFlag", "mob", Dialect::Circle,
     "#5000\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\nbA 0 0 S\n1 20 10 1d1+1 "
     "1d1+0\n0 0\n8 8 0\n$\n",
     Warns("mob vnum 5000 has unknown mobile flag, bit 26 (0 through 18 known)"),
     ReadsAndFinds({{"warning", "mobile 5000 has an action flag 'A' (bit 26)"}})},
    {"BlankBeforeTheEndAfterAMobile", "mob", Dialect::Circle,
     "#5000\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\n0 0 0 S\n1 20 10 1d1+1 "
     "1d1+0\n0 0\n8 8 0\n $\n",
     Refuses("Format error in mob file world/mob/50.mob near mob #5000"),
     Refused(12, "found '$' behind blanks")},
    {"TbaBlankBeforeTheEndAfterAMobile", "mob", Dialect::Tba,
     "#5000\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\n0 0 0 0 0 0 0 0 0 E\n1 20 "
     "10 1d1+1 1d1+0\n0 0\n8 8 0\nE\n $\n",
     Loads(), Reads([](const ReadDocument& read) {
         // The " $" behind a blank is accepted here, after the "E" line that closes the tbaMUD
         // mobile, while the CircleMUD row above is refused for the same end line.
         EXPECT_EQ(As<Document<MobileRecord>>(read).size(), 1);
     })},
};
INSTANTIATE_TEST_SUITE_P(MobileFiles, ServerRows, ::testing::ValuesIn(MobileFileRows),
                         [](const auto& info) { return info.param.name; });

const Row ZoneRows[] = {
    {"Zone", "zon", Dialect::Circle, "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\nS\n$\n",
     Loads(), Reads([](const ReadDocument& read) {
         const ZoneDocument& zone = As<ZoneDocument>(read);
         // The header line "5000 5099 30 2" starts with the bottom and the top vnum.
         // ZoneBottomAboveItsTop swaps these two and is refused.
         EXPECT_EQ(zone.header.top, 5099);
         // The editor's count leaves out the "S". The server's "Actual" in the refusals includes
         // the end line, so one "M" line and its end give 1 here and 2 there.
         EXPECT_EQ(zone.commandCount(), 1);
     })},
    // The name's line ends at its "~" for the servers.
    {"ZoneNameWithTextAfterItsTilde", "zon", Dialect::Circle,
     "#50\nThe rows~ of old\n5000 5099 30 2\nS\n$\n", Loads(), Reads([](const ReadDocument& read) {
         EXPECT_EQ(As<ZoneDocument>(read).header.name, "The rows");
     })},
    {"TbaZone", "zon", Dialect::Tba,
     "#50\nZoneWright~\nThe rows~\n5000 5099 30 2 0 0 0 0 -1 -1\nM 0 1 1 3001 -1\nS\n$\n", Loads(),
     Reads([](const ReadDocument& read) {
         // The builders' line comes before the name in tbaMUD. Read by CircleMUD's form,
         // "ZoneWright" would be taken for the zone's name.
         EXPECT_EQ(As<ZoneDocument>(read).header.builders, "ZoneWright");
     })},
    // The server sizes its command table by the lines of a command letter and a blank
    // and the lines "S": an end line with more on it leaves the table one short.
    {"ZoneEndLineWithMoreOnIt", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\nS junk\n$\n",
     Refuses("Zone command count mismatch for world/zon/50.zon. Estimated: 1, Actual: 2"),
     Refused(5, "found 'S junk' (the server stops: \"Zone command count mismatch for 50.zon. "
                "Estimated: 1, Actual: 2\")")},
    {"TbaZoneEndLineWithMoreOnIt", "zon", Dialect::Tba,
     "#50\nZoneWright~\nThe rows~\n5000 5099 30 2 0 0 0 0 -1 -1\nM 0 1 1 3001 -1\nS junk\n$\n",
     Refuses("Zone command count mismatch"), Refused(6, "Estimated: 1, Actual: 2")},
    {"ZoneOfOnlyAnEndLineWithMoreOnIt", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nS junk\n$\n", Refuses("world/zon/50.zon is empty!"),
     Refused(4, "(the server stops: \"50.zon is empty!\")")},
    {"ZoneEndedByTheDollar", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\n$\n", Refuses("Zone command count mismatch"),
     Refused(5, "expected 'S' to end the commands before the '$'")},
    // A line "S" after the end line makes the count whole again.
    {"ZoneEndLineWithMoreOnItAndAnSAfterIt", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\nS junk\nS\n$\n", Loads(),
     Reads([](const ReadDocument& read) {
         const ZoneDocument& zone = As<ZoneDocument>(read);
         // The server estimates 2, from the "M" line and the bare "S", and reads 2, the "M" and "S
         // junk", at which it stops. In ZoneCommandAfterTheEndLine the estimate is 3 from "M", "S"
         // and the second "M", but only 2 are read, and the file is refused.
         EXPECT_EQ(zone.commandCount(), 1);
         // A zone's tail is a list of lines and not one string as in the rooms and objects. It
         // starts with the end line itself, "S junk", so the text that makes the server's count
         // come out right is kept along with the "$".
         EXPECT_EQ(zone.tail, (std::vector<std::string>{"S junk", "S", "$"}));
     })},
    {"ZoneCommandAfterTheEndLine", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\nS\nM 0 1 1 3001\n$\n",
     Refuses("Estimated: 3, Actual: 2"),
     Refused(6, "a line after 'S' that the server counts as a command")},
    // tbaMUD passes over blanks before a command but not a tab.
    {"TbaZoneCommentBehindATab", "zon", Dialect::Tba,
     "#50\nZoneWright~\nThe rows~\n5000 5099 30 2 0 0 0 0 -1 -1\nM 0 1 1 3001 -1\n\t* a "
     "note\nS\n$\n",
     Refuses("Format error in world/zon/50.zon, line 6"),
     Refused(6, "a command must begin at the start of its line")},
    {"ZoneCommentBehindATab", "zon", Dialect::Circle,
     "#50\nThe rows~\n5000 5099 30 2\nM 0 1 1 3001\n\t* a note\nS\n$\n", Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<ZoneDocument>(read).commandCount(), 1); })},
    {"ZoneBottomAboveItsTop", "zon", Dialect::Circle, "#50\nThe rows~\n5099 5000 30 2\nS\n$\n",
     Refuses("Zone 50 bottom (5099) > top (5000)"),
     Refused(3, "the bottom vnum 5099 is above the top vnum 5000")},
};
// Rows for both dialects share this table, so a case tested in both needs two names; the tbaMUD
// one begins with "Tba", as in ZoneCommentBehindATab and TbaZoneCommentBehindATab, where the same
// tab is accepted by one server and refused by the other.
INSTANTIATE_TEST_SUITE_P(Zones, ServerRows, ::testing::ValuesIn(ZoneRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zw::test::server
