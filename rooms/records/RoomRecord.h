#pragma once

#include "core/Document.h"
#include "core/Limits.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// One extra description: a keyword list and the text shown for it. Used by rooms and
// objects.
struct ExtraDescRecord {
    std::string keywords;
    std::string description;
    bool descriptionClosesText = false; // its "~" closed its last line ("text~"); written so

    bool operator==(const ExtraDescRecord&) const = default;
};
using ExtraDescs = std::vector<ExtraDescRecord>;

// The directions in the order of their numbers. CircleMUD has the first six; tbaMUD adds
// the diagonals, which its server loads only with its diagonal_dirs setting on.
enum Direction : int {
    North = 0,
    East = 1,
    South = 2,
    West = 3,
    Up = 4,
    Down = 5,
    NorthWest = 6,
    NorthEast = 7,
    SouthEast = 8,
    SouthWest = 9,
};
inline constexpr int DirectionCount = 6;     // CircleMUD's directions
inline constexpr int AllDirectionCount = 10; // tbaMUD's, the diagonals included
inline constexpr const char* DirectionNames[AllDirectionCount] = {
    "north", "east",      "south",     "west",      "up",
    "down",  "northwest", "northeast", "southeast", "southwest"};

// "the north exit".
inline std::string ExitName(int direction) {
    return std::string("the ") + DirectionNames[direction] + " exit";
}

// The exit of one room in one direction.
struct ExitRecord {
    std::string description;
    std::string keywords;
    std::int16_t doorFlag = 0;          // 0 no door, 1 door, 2 pick-proof door; tbaMUD: 3, 4 hidden
    std::int32_t keyVnum = 0;           // -1: no key
    std::int32_t toVnum = 0;            // -1: nowhere
    std::int32_t savedKeyVnum = 0;      // set aside by the door dialog; never in the file
    std::int32_t savedToVnum = 0;       // set aside by the door dialog; never in the file
    bool noExit = true;                 // no exit in this direction; not written
    bool descriptionClosesText = false; // its "~" closed its last line ("text~"); written so

    bool operator==(const ExitRecord&) const = default;
};

struct RoomRecord {
    std::int32_t vnum = 0;
    std::string name;
    std::string description;
    std::string roomFlags;       // flag string, stored as read (tbaMUD: its first field)
    std::int16_t sectorType = 0; // 0 to 7 offered by the editor; others kept
    std::array<ExitRecord, AllDirectionCount> exits{};
    ExtraDescs extraDescs{};
    bool descriptionClosesText = false; // its "~" closed its last line ("text~"); written so
    // tbaMUD's second to fourth room flag fields, as read; empty for a flags line of
    // CircleMUD's form (zone, flags, sector).
    std::vector<std::string> moreRoomFlags{};
    Triggers triggers{}; // tbaMUD only

    bool operator==(const RoomRecord&) const = default;
};

using RoomDocument = Document<RoomRecord>;

} // namespace zw
