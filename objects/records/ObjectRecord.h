#pragma once

#include "core/Limits.h"
#include "rooms/records/RoomRecord.h" // ExtraDescRecord

#include "core/Document.h"

#include <vector>
#include <cstdint>
#include <string>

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
    std::string actionDesc;     // kept verbatim, trailing line break included
    std::int16_t type = 0;
    std::string effectFlags;    // flag string, stored as read
    std::string wearFlags;      // flag string, stored as read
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

    bool operator==(const ObjectRecord&) const = default;
};

using ObjectDocument = Document<ObjectRecord>;

} // namespace zw
