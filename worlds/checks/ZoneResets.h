#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// One command of a zone's reset table, as the world checks need it: its letter ("M",
// "O", "G", "E", "P", "D", "R", and tbaMUD's "T" and "V"), whether it runs only after
// the command before it did, and its numbers after that flag.
struct ResetCommand {
    char letter = 'S';
    bool ifFlag = false;
    std::vector<std::int32_t> args; // M: mobile, max, room; O: object, max, room; ...
    int line = 0;

    std::int32_t arg(std::size_t i) const { return i < args.size() ? args[i] : -1; }
};

// What the checks read of a zone reset file (.zon): its number, its span of virtual
// numbers and its commands up to "S".
struct ZoneResets {
    std::int32_t number = 0;
    int line = 0;     // the "#" line
    int spanLine = 0; // the line of bottom and top
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::vector<ResetCommand> commands;
};

// Reads the zone reset file `data` in the CircleMUD 3 and tbaMUD forms: "#number", the
// name line (tbaMUD: the builders' line first), the line that begins with bottom, top,
// lifespan and reset mode, then one command per line up to "S"; "*" lines are skipped.
// A line it cannot read is refused with its line.
Result<ZoneResets> ParseZoneResets(std::string_view data, const std::string& fileName);

} // namespace zw
