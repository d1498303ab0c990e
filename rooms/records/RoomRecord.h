#pragma once

#include "core/Document.h"
#include "core/ExtraDesc.h"
#include "core/Limits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zw {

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

// The direction that leads back, as the servers pair them: south for north, down for up,
// south-east for north-west.
inline constexpr Direction ReverseDirections[AllDirectionCount] = {
    South, West, North, East, Down, Up, SouthEast, SouthWest, NorthWest, NorthEast};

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
    bool noExit = true;                 // no exit in this direction; not written
    bool descriptionClosesText = false; // its "~" closed its last line ("text~"); written so

    bool operator==(const ExitRecord&) const = default;
};

// The exits of a room by direction number. Only the directions a room has an exit in, or
// that were written to, take room in memory: most rooms have two or three exits of the
// six (or ten) directions.
class Exits {
public:
    // The exit in `direction`; one with noExit set when the room has none there.
    const ExitRecord& operator[](std::size_t direction) const {
        if (const int slot = find(direction); slot >= 0) {
            return exits_[static_cast<std::size_t>(slot)];
        }
        static const ExitRecord none{};
        return none;
    }
    // The exit in `direction`, made (without an exit) for the room when it has none yet.
    ExitRecord& operator[](std::size_t direction) {
        if (const int slot = find(direction); slot >= 0) {
            return exits_[static_cast<std::size_t>(slot)];
        }
        directions_ |= static_cast<std::uint64_t>(direction & 0xF) << (4 * exits_.size());
        return exits_.emplace_back();
    }
    // Equal direction by direction, however each side came to hold its entries.
    bool operator==(const Exits& other) const {
        return Covers(*this, other) && Covers(other, *this);
    }

    // Gives back the memory of places not in use (the reader calls it once a room is read).
    void compact() { exits_.shrink_to_fit(); }

private:
    // The slot that holds `direction`, or -1.
    int find(std::size_t direction) const {
        for (std::size_t i = 0; i < exits_.size(); ++i) {
            if (((directions_ >> (4 * i)) & 0xF) == direction) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Every exit `a` keeps says the same in `b` (a direction `b` keeps nothing for is an
    // exit in its reset state there).
    static bool Covers(const Exits& a, const Exits& b) {
        for (std::size_t i = 0; i < a.exits_.size(); ++i) {
            if (!(a.exits_[i] == b[(a.directions_ >> (4 * i)) & 0xF])) {
                return false;
            }
        }
        return true;
    }

    std::vector<ExitRecord> exits_;
    // The direction of each slot of exits_, four bits a slot: a room has at most one exit
    // in each of its directions, sixteen at the very most.
    std::uint64_t directions_ = 0;
};

struct RoomRecord {
    std::int32_t vnum = 0;
    std::int16_t sectorType = 0; // 0 to 9 offered by the editor; others kept
    // The zone number the flags line held as read, written back as it was (the servers
    // do not use it; any number reads, a negative one too); none for a room made in the
    // editor, which gets the file's zone.
    std::optional<std::int32_t> zone;
    std::string name;
    std::string description;
    std::string roomFlags; // flag string, stored as read (tbaMUD: its first field)
    Exits exits;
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
