#pragma once

namespace zw {

// The server family a world file is written for. tbaMUD reads the CircleMUD 3 forms of
// most lines too; a file keeps the dialect it was read in.
enum class Dialect { Circle, Tba };

constexpr const char* DialectName(Dialect dialect) {
    return dialect == Dialect::Tba ? "tbaMUD" : "CircleMUD 3";
}

} // namespace zw
