#pragma once

#include <cstdint>
#include <string>

namespace zw {

// The virtual numbers a zone's records may take: bottom to top, both included.
struct ZoneSpan {
    std::int32_t bottom = 0;
    std::int32_t top = 99;
    bool fromZoneFile = false; // read from the zone's reset file, not assumed

    std::int32_t size() const { return top - bottom + 1; }
    bool holds(std::int32_t vnum) const { return vnum >= bottom && vnum <= top; }
};

// The span of zone `zone` for a world file in `folder` (with or without its trailing
// separator): the bottom and top of `<zone>.zon` in the same folder, or in the `zon`
// folder beside it as the servers lay a world out (wld/ mob/ obj/ zon/); otherwise
// zone × 100 to zone × 100 + 99.
ZoneSpan FindZoneSpan(const std::string& folder, int zone);

// The bottom and top of a zone file's text (CircleMUD 3 and tbaMUD): the first line of
// two numbers after the zone's name, which ends in "~". False when there is none.
bool ReadZoneSpan(const std::string& text, ZoneSpan& span);

} // namespace zw
