#pragma once

#include "core/Result.h"
#include "worlds/checks/World.h"
#include "worlds/references/NumberScan.h"
#include "worlds/references/ZoneMove.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// Works out taking away what names record `vnum` of `kind`, before it is deleted: each
// exit to it (its "D" line to its numbers line), each zone command naming it with the
// commands after it that hang on it (those with an if-flag, up to one without), each
// shop product or room line naming it. Other places (keys, "T" lines, scripts, quests,
// keepers) are left. The plan lists what it removes as its numbers.
Result<ZoneMovePlan> PlanRemoveReferences(const World& world, WorldKind kind, std::int32_t vnum);

// "Room 3014 is named by 4 exits and 2 zone commands" (and "3 other places, which stay"):
// what names `vnum` of `kind`, as Delete's question says it.
std::string ReferenceSummary(WorldKind kind, std::int32_t vnum,
                             const std::vector<NumberUse>& references);

// `text`, a file of `kind`, without the record of `vnum`: its bytes from its "#" line to
// the next record's (or the "$" line).
std::string WithoutRecord(WorldKind kind, const std::string& text, std::int32_t vnum);

} // namespace zw
