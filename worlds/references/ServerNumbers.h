#pragma once

#include "core/Result.h"
#include "core/ZoneSpan.h"
#include "worlds/checks/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// A record a server finds by a number written in its own code or configuration, not in
// the world files: a start or donation room, a special procedure's mobile, object or
// room, the zone of King's Castle. Moving or renumbering it makes the server stop or log.
struct ServerNumber {
    WorldKind kind = WorldKind::Rooms;
    std::int32_t vnum = 0;
    std::string file; // relative to the server's folder: "src/config.c"
    int line = 0;
    std::string what; // "the mortal start room (mortal_start_room)"
};

// The numbers the server in `folder` names: its src/config.c start and donation rooms
// (tbaMUD's lib/etc/config, which cedit writes, over those), src/spec_assign.c's
// ASSIGNMOB, ASSIGNOBJ and ASSIGNROOM, src/castle.c's zone. Comments and "#if 0" parts
// are passed over. By file and line. Fails when the folder holds none of these files.
Result<std::vector<ServerNumber>> ReadServerNumbers(const std::string& folder);

// Those of `numbers` that name a record of `span` or zone `zone`.
std::vector<ServerNumber> NumbersOfZone(const std::vector<ServerNumber>& numbers, std::int32_t zone,
                                        const ZoneSpan& span);

// "src/spec_assign.c:102: mobile 3005: the special procedure receptionist (ASSIGNMOB)".
std::string FormatServerNumber(const ServerNumber& number);

} // namespace zw
