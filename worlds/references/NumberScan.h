#pragma once

#include "worlds/checks/World.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What a number of a world file is to the server that reads it.
enum class NumberRole : std::uint8_t {
    Record,         // a record's own number: its "#" line (a zone's too)
    RoomZone,       // the zone number on a room's flags line
    ZoneBottom,     // the first number of a zone's span
    ZoneTop,        // the last number of a zone's span
    ExitTo,         // the room an exit leads to
    ExitKey,        // the key of an exit's door
    CommandArg,     // an argument of a zone command
    ShopProduct,    // an object a shop makes
    ShopKeeper,     // a shop's keeper
    ShopRoom,       // a room a shop trades in
    Trigger,        // a "T" line of a room, mobile or object
    ContainerKey,   // the key of a container
    QuestMaster,    // a quest's questmaster
    QuestTarget,    // what a quest is about: an object, a room or a mobile by its type
    QuestPrevious,  // the quest before it
    QuestNext,      // the quest after it
    QuestPrereq,    // the object a player must hold to take it
    QuestReturnMob, // the mobile an object is returned to
    QuestReward,    // the object it rewards
    Script,         // a number a trigger's script command names
};

// A number in a world file that the server reads as a record's number, with where it
// stands: its bytes (to rewrite it) and its line (to show it).
struct NumberUse {
    WorldKind kind = WorldKind::Rooms; // the kind of record it numbers
    NumberRole role = NumberRole::Record;
    std::int32_t vnum = 0;
    std::uint32_t offset = 0; // of its first byte in the file
    std::uint16_t length = 0;
    int line = 0;
    std::int32_t owner = 0; // the number of the record it stands in
    // Of an exit, its direction (0-9); of a zone command, its letter; of a script, the
    // command word (ScriptWord).
    char detail = 0;
    int argument = 0;        // of a zone command: 1 to 3; of a script: its line in the script
    int record = -1;         // the record it stands in, by its place in the file
    std::uint32_t block = 0; // of an exit: the offset of its "D" line
};

// The command words of scripts that name a record by number.
enum class ScriptWord : char {
    Load = 'l',
    Teleport = 't',
    Door = 'd',
    DoorRoom = 'r', // the room a door command makes an exit lead to
    DoorKey = 'k',  // the key a door command gives a door
    At = 'a',
    Goto = 'g',
    Transform = 'x',
    ZoneEcho = 'z',
    Attach = 'A',
    Detach = 'D',
};

// Every number of `text` (a file of `kind`) that names a record, in file order: the
// records' own numbers, and what names one (exits, keys, zone commands, shops' keepers,
// products and rooms, "T" lines, containers' keys, quests, the commands of scripts that
// name a number). The server's grammar is followed (strings end at the line holding "~",
// numeric lines skip blank and "*" lines), so a text never passes for a number. Meant for
// files the readers took: on a line it cannot follow it stops, with what it found.
std::vector<NumberUse> ScanNumbers(WorldKind kind, std::string_view text);

// Where a record's text stands in its file, to scan it alone: the line before its first,
// the offset of its first byte and its place among the file's records. A shop is read in
// the form that lists products and rooms up to a -1.
struct RecordAt {
    int lineBefore = 0;
    std::uint32_t offset = 0;
    int record = 0;
};
std::vector<NumberUse> ScanRecordNumbers(WorldKind kind, std::string_view text, RecordAt at);

// The name of a script word as a builder writes it ("load", "teleport").
const char* ScriptWordName(char word);

} // namespace zw
