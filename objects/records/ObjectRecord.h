#pragma once

#include "core/Document.h"
#include "core/ExtraDesc.h"
#include "core/Limits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zw {

struct AffectRecord {
    std::int16_t location = 0;
    std::int32_t modifier = 0;

    bool operator==(const AffectRecord&) const = default;
};
using Affects = std::vector<AffectRecord>;

// Whether an apply may stand in an object: one without a location does nothing in the
// game. The editor's dialog and the writer both keep this rule.
inline bool ApplyUsable(const AffectRecord& affect) {
    return affect.location != 0;
}

struct ObjectRecord {
    std::int32_t vnum = 0;
    std::string aliasList;
    std::string shortDesc;
    std::string longDesc;
    std::string actionDesc; // kept verbatim, trailing line break included
    std::int16_t type = 0;
    std::string effectFlags; // flag string, stored as read (tbaMUD: its first field)
    std::string wearFlags;   // flag string, stored as read (tbaMUD: its first field)
    std::int32_t value0 = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t weight = 0;
    std::int32_t cost = 0;
    std::int32_t rentPerDay = 0;
    ExtraDescs extraDescs{};
    Affects affects{};
    std::int32_t savedLightDuration = 0; // set aside by the values dialog; not in the file
    Triggers triggers{};                 // tbaMUD only
    // tbaMUD's type line: the second to fourth effect and wear flag fields and the four
    // permanent affect fields, as read; all empty for a type line of CircleMUD's form
    // (type, effect, wear). tbaMUD's loader also reads a line of type, effect, wear and one
    // affect field, which leaves one affect field here and the others empty.
    std::vector<std::string> moreEffectFlags{};
    std::vector<std::string> moreWearFlags{};
    std::vector<std::string> affectFlags{};
    // tbaMUD's level and timer after the rent; `weightLinePieces` tells how many of the
    // line's numbers the file gave: 3 (CircleMUD), 4 (the level) or 5.
    std::int32_t level = 0;
    std::int32_t timer = 0;
    int weightLinePieces = 3;

    bool operator==(const ObjectRecord&) const = default;
};

using ObjectDocument = Document<ObjectRecord>;

} // namespace zw
