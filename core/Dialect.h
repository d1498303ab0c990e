#pragma once

#include "core/ControlTables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zw {

// The server family a world file is written for. tbaMUD reads the CircleMUD 3 forms of
// most lines too; a file keeps the dialect it was read in.
enum class Dialect { Circle, Tba };

// tbaMUD's flag sets (room, action, affect, effect, wear) are four fields on their line
// where CircleMUD's are one: the first stands where CircleMUD's does, the records keep the
// other three beside it.
inline constexpr int MoreFlagFields = 3;

// The triggers of tbaMUD's scripts on a room, mobile or object, by number, in file order:
// its "T vnum" lines.
using Triggers = std::vector<std::int32_t>;

constexpr const char* DialectName(Dialect dialect) {
    return dialect == Dialect::Tba ? "tbaMUD" : "CircleMUD 3";
}

// The "Server" options of the editors that choose a new file's dialect on their window;
// the code is the Dialect's.
inline constexpr std::array<OptionDef, 2> DialectTable{{
    {static_cast<int>(Dialect::Circle), "optionCircle", "CircleMUD 3"},
    {static_cast<int>(Dialect::Tba), "optionTba", "tbaMUD"},
}};

} // namespace zw
