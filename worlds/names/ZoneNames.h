#pragma once

#include "core/FlagString.h"
#include "core/Result.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zw {

struct World;

// The rooms, mobiles and objects a zone's or a shop's numbers name, from the world files
// around the zone or shop file: vnum to name (a room's name, a mobile's or object's short
// description), and which exits each room has and which of them are doors.
struct ZoneNames {
    struct Room {
        std::string name;
        unsigned exits = 0; // bit d: the room has an exit in direction d (0-5)
        unsigned doors = 0; // bit d: that exit has a door (else it is a plain exit)
        int file = -1;      // the file that holds the room: its index in `places`

        bool operator==(const Room&) const = default;
    };
    std::map<std::int32_t, Room> rooms;
    // The world's triggers (of its trigger files, read after the other kinds): the
    // name, and what the trigger attaches to (0 a mobile, 1 an object, 2 a room).
    struct Trigger {
        std::string name;
        std::int32_t attachType = 0;

        bool operator==(const Trigger&) const = default;
    };
    std::map<std::int32_t, Trigger> triggers;
    std::map<std::int32_t, std::string> mobiles;
    std::map<std::int32_t, std::string> objects;
    // What decides whether a mobile can wear an object: the mobile's alignment, and the
    // object's anti-good, anti-evil and anti-neutral flags (its extra flag bits).
    std::map<std::int32_t, std::int32_t> alignments;
    std::map<std::int32_t, FlagBits> objectExtras;
    // tbaMUD's triggers, as far as a reset runs them: those each room's, mobile's and
    // object's record names (by its vnum, in record order), and of each trigger what it
    // attaches to (0 a mobile, 1 an object, 2 a room), when it fires (its type bits) and
    // its numeric argument (for a load, wear or reset trigger, the percentage of times it
    // runs).
    struct Script {
        std::int32_t attach = 0;
        FlagBits types = 0;
        std::int32_t chance = 0;

        bool operator==(const Script&) const = default;
    };
    std::map<std::int32_t, std::vector<std::int32_t>> roomScripts;
    std::map<std::int32_t, std::vector<std::int32_t>> mobileScripts;
    std::map<std::int32_t, std::vector<std::int32_t>> objectScripts;
    std::map<std::int32_t, Script> scripts;

    // The files read (by file name, "30.wld"), and the errors of those that could not be
    // (they are skipped).
    std::vector<std::string> filesRead;
    // Beside filesRead: each file's name in the world folder ("wld/30.wld", "30.wld").
    std::vector<std::string> places;
    std::vector<Error> skipped;

    // Where the names come from, as the editors tell the builder: "Names from 4 files;
    // not read: 42.mob".
    std::string sources() const;

    const std::string* roomName(std::int32_t vnum) const;
    // The name in the world folder (NamesFolderOf) of the file that holds the room, or
    // nullptr.
    const std::string* roomFile(std::int32_t vnum) const;
    const std::string* mobileName(std::int32_t vnum) const;
    const Trigger* trigger(std::int32_t vnum) const;
    const std::string* objectName(std::int32_t vnum) const;

    bool operator==(const ZoneNames&) const = default;
};

// The world folder whose .wld, .mob and .obj files name what the zone or shop file at
// `path` names: the world of the servers' layout the file stands in (SaveChecks.h,
// WorldPlaceOf); else the file's own folder when it holds any of its zone's .wld, .mob
// and .obj files ("30.wld" beside "30.zon") or is no kind's folder; else, for a file in a
// folder "zon" or "shp" that has no index, the folder above when it holds the folders
// "wld", "mob" or "obj".
std::string NamesFolderOf(const std::string& path);

// The names for the zone or shop file at `path` from `world`, the world read in
// NamesFolderOf(path). The zone's own .wld, .mob and .obj files come first (those named
// as the file, "30.wld" for "30.zon" or "30.shp"), then the world's other files of those
// kinds in the order the servers load them; a vnum already named keeps its first name.
ZoneNames NamesFrom(const World& world, const std::string& path);

// What the server's resets go by of every file of `world` it loads (those its indexes
// name), as NamesFrom takes it, less the names themselves: each name is empty.
ZoneNames ResetNamesFrom(const World& world);

// The same from the world read now. An editor asks SaveChecker::namesOf instead, which
// reads again only the files that changed since it last read the world.
ZoneNames LoadZoneNames(const std::string& path);

} // namespace zw
