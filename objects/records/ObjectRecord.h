#pragma once

#include "core/Limits.h"
#include "rooms/records/RoomRecord.h" // ExtraDescRecord

#include <array>
#include <cstdint>
#include <string>

namespace zw {

struct AffectRecord {
    std::int16_t location = 0;  // 0: none, ends the run
    std::string locationName;   // filled by the affects dialog; not in the file, not reset
    std::int32_t modifier = 0;
};
using Affects = std::array<AffectRecord, MaxSubRecords>;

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
    std::int32_t savedLightDuration = 0; // set aside by the values dialog; not reset
};

using ObjectTable = std::array<ObjectRecord, TableCapacity>;

// Leaves locationName and savedLightDuration as they are.
void ResetObjectTable(ObjectTable& table);

} // namespace zw
