#pragma once

#include "core/Result.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zw {

// The rooms, mobiles and objects a zone's commands name, read from the world files
// around the zone file: vnum to name (a room's name, a mobile's or object's short
// description), and which exits each room has.
struct ZoneNames {
    struct Room {
        std::string name;
        unsigned exits = 0; // bit d: the room has an exit in direction d (0-5)
    };
    std::map<std::int32_t, Room> rooms;
    std::map<std::int32_t, std::string> mobiles;
    std::map<std::int32_t, std::string> objects;

    // The files read, and the errors of those that could not be (they are skipped).
    std::vector<std::string> filesRead;
    std::vector<Error> skipped;

    // Where the names come from, as the editors tell the builder: "Names from 4 files;
    // not read: 42.mob".
    std::string sources() const;

    const std::string* roomName(std::int32_t vnum) const;
    const std::string* mobileName(std::int32_t vnum) const;
    const std::string* objectName(std::int32_t vnum) const;
};

// The names of the zone file at `zonePath`. Its zone's .wld, .mob and .obj files come
// first: beside it, or, when it stands in the servers' layout (a folder "zon"), in the
// sibling folders "wld", "mob" and "obj". The other files of those folders give the
// vnums outside the zone; a vnum already named keeps its first name.
ZoneNames LoadZoneNames(const std::string& zonePath);

// Adds the names of one file of each kind (the adapters over the record readers).
Status AddRoomNames(const std::string& path, ZoneNames& names);
Status AddMobileNames(const std::string& path, ZoneNames& names);
Status AddObjectNames(const std::string& path, ZoneNames& names);

} // namespace zw
