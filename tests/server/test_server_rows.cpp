// Rooms and objects: small files the servers load, load with a SYSERR or refuse, each read
// by the editor as the server of its dialect reads it (ServerRows.h).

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

const std::string PlainRoom = "The Room~\nA room.\n~\n0 0 0\n";
const std::string TbaRoom = "The Room~\nA room.\n~\n50 0 0 0 0 0\n";
const std::string PlainObject =
    "thing~\na thing~\nA thing lies here.~\n~\n12 0 a\n0 0 0 0\n1 1 0\n";
const std::string TbaObject =
    "thing~\na thing~\nA thing lies here.~\n~\n12 0 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 0\n1 1 0 0 0\n";

const Row RoomRows[] = {
    {"Room", "wld", Dialect::Circle, RoomFileOf(PlainRoom + "S\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].vnum, 5000);
         EXPECT_EQ(rooms[0].name, "The Room");
         EXPECT_EQ(rooms[0].description, "A room.");
     })},
    {"TbaRoom", "wld", Dialect::Tba, RoomFileOf(TbaRoom + "S\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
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
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].name, "The Room");
         EXPECT_EQ(rooms[0].description, "A room.");
     })},
    // A "#" line of 99999 or more ends the file: what follows is never loaded.
    {"RecordsAfterTheEndingNumber", "wld", Dialect::Circle,
     RoomFileOf(PlainRoom + "S\n#99999\n#30001\nB~\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Rooms& rooms = As<Rooms>(read);
         ASSERT_EQ(rooms.size(), 1);
         EXPECT_EQ(rooms[0].vnum, 5000);
         EXPECT_EQ(rooms.tail, "#99999\n#30001\nB~\n$\n");
     })},
};
INSTANTIATE_TEST_SUITE_P(Rooms, ServerRows, ::testing::ValuesIn(RoomRows),
                         [](const auto& info) { return info.param.name; });

const Row ObjectRows[] = {
    {"Object", "obj", Dialect::Circle, ObjectFileOf(PlainObject), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         EXPECT_EQ(objects[0].aliasList, "thing");
         EXPECT_EQ(objects[0].shortDesc, "a thing");
         EXPECT_EQ(objects[0].type, 12);
     })},
    {"TbaObject", "obj", Dialect::Tba, ObjectFileOf(TbaObject), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         EXPECT_EQ(objects[0].weightLinePieces, 5);
     })},
    {"SevenApplies", "obj", Dialect::Circle,
     ObjectFileOf(PlainObject + "A\n1 1\nA\n2 1\nA\n3 1\nA\n4 1\nA\n5 1\nA\n12 1\nA\n13 1\n"),
     Refuses("Too many A fields (6 max), object #5000"),
     ReadsAndFinds({{"error", "7 applies"}},
                   [](const ReadDocument& read) {
                       const Objects& objects = As<Objects>(read);
                       ASSERT_EQ(objects.size(), 1);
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
         EXPECT_EQ(objects[0].shortDesc, "the guard");
     })},
    {"TbaObjectsAfterTheEndingNumber", "obj", Dialect::Tba,
     ObjectFileOf(TbaObject + "#100000\nnot an object\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const Objects& objects = As<Objects>(read);
         ASSERT_EQ(objects.size(), 1);
         EXPECT_EQ(objects.tail, "#100000\nnot an object\n$\n");
     })},
};
INSTANTIATE_TEST_SUITE_P(Objects, ServerRows, ::testing::ValuesIn(ObjectRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zw::test::server
