#pragma once

#include "zones/records/ZonePreview.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zw {

// What a zone's reset puts in a room, as the map marks it: a mobile, or an object on the
// floor, with its number, its name and the lines of the reset preview under it (what the
// mobile carries and wears, what the object holds).
struct ResetMarker {
    enum class Kind { Mobile, Object };
    Kind kind = Kind::Mobile;
    std::int32_t vnum = 0;
    std::string name;
    std::vector<std::string> details;

    bool operator==(const ResetMarker&) const = default;
};

// The markers of each room, in the order the reset puts them there.
using RoomMarkers = std::map<std::int32_t, std::vector<ResetMarker>>;

// The markers of the rooms of a reset preview (PreviewReset): each room's mobiles, then
// the objects on its floor. The preview's lines of doors, triggers and the commands that
// did not run mark nothing.
RoomMarkers MarkersOf(const std::vector<PreviewNode>& preview);

// The zone file of the room file at `roomFilePath`: the ".zon" of its zone number in the
// same folder, else in the folder "zon" beside the room file's folder (wld/30.wld,
// zon/30.zon); "" when there is none.
std::string ZoneFileOf(const std::string& roomFilePath);

// The markers of the zone of the room file at `roomFilePath`: what its zone file's reset
// leaves in its rooms at the server's boot (PreviewBoot, the zones before it in the index
// reset first), with the names of the world around it. Empty when there is no zone file
// or it cannot be read.
RoomMarkers LoadRoomMarkers(const std::string& roomFilePath);

} // namespace zw
