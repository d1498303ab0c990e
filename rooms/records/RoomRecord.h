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

    bool operator==(const ExtraDescRecord&) const = default;
};
using ExtraDescs = std::vector<ExtraDescRecord>;

enum Direction : int { North = 0, East = 1, South = 2, West = 3, Up = 4, Down = 5 };
inline constexpr int DirectionCount = 6;
inline constexpr const char* DirectionNames[DirectionCount] = {"north", "east", "south",
                                                               "west",  "up",   "down"};

// "the north exit".
inline std::string ExitName(int direction) {
    return std::string("the ") + DirectionNames[direction] + " exit";
}

// The exit of one room in one direction.
struct ExitRecord {
    std::string description;
    std::string keywords;
    std::int16_t doorFlag = 0;     // 0 no door, 1 door, 2 pick-proof door
    std::int32_t keyVnum = 0;      // -1: no key
    std::int32_t toVnum = 0;       // -1: nowhere
    bool noExit = true;            // no exit in this direction; not written

    bool operator==(const ExitRecord&) const = default;
};

// The exits of a room by direction number. Only the directions a room has an exit in, or
// that were written to, take room in memory: most rooms have two or three exits of the
// six (or ten) directions.
class Exits {
public:
    // The exit in `direction`; one with noExit set when the room has none there.
    const ExitRecord& operator[](std::size_t direction) const {
        for (const auto& [d, exit] : exits_) {
            if (d == direction) {
                return exit;
            }
        }
        static const ExitRecord none{};
        return none;
    }
    // The exit in `direction`, made (without an exit) for the room when it has none yet.
    ExitRecord& operator[](std::size_t direction) {
        for (auto& [d, exit] : exits_) {
            if (d == direction) {
                return exit;
            }
        }
        return exits_.emplace_back(direction, ExitRecord{}).second;
    }
    // Equal direction by direction, however each side came to hold its entries.
    bool operator==(const Exits& other) const {
        const auto covers = [](const Exits& a, const Exits& b) {
            for (const auto& [d, exit] : a.exits_) {
                if (!(exit == b[d])) {
                    return false;
                }
            }
            return true;
        };
        return covers(*this, other) && covers(other, *this);
    }

    // Gives back the memory of places not in use (the reader calls it once a room is read).
    void compact() { exits_.shrink_to_fit(); }

private:
    std::vector<std::pair<std::size_t, ExitRecord>> exits_;
};

struct RoomRecord {
    std::int32_t vnum = 0;
    std::string name;
    std::string description;
    std::string roomFlags;       // flag string, stored as read
    std::int16_t sectorType = 0; // 0 to 7 offered by the editor; others kept
    Exits exits;
    ExtraDescs extraDescs{};

    bool operator==(const RoomRecord&) const = default;
};

using RoomDocument = Document<RoomRecord>;

} // namespace zw
