#pragma once

#include "core/Result.h"
#include "core/ZoneSpan.h"
#include "worlds/checks/World.h"
#include "worlds/references/NumberScan.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The highest record number the server of a dialect keeps: CircleMUD 3.1 holds its
// numbers in signed 16 bits, tbaMUD in unsigned ones, whose top value means "none".
constexpr std::int32_t HighestVnum(Dialect dialect) {
    return dialect == Dialect::Tba ? 65534 : 32767;
}
// Both read a zone's number as a signed 16-bit number ("#%hd").
inline constexpr std::int32_t HighestZone = 32767;

// One number a move rewrites.
struct NumberChange {
    NumberUse use;
    std::int32_t to = 0;
    std::string where; // "the north exit of room 3014"
};

// One file a move writes: its text anew, under its new name when it is renamed.
struct FileChange {
    std::string path; // as it is now
    std::string name; // relative to the world: "wld/71.wld"
    std::string newPath;
    std::string newName;
    std::string before;
    std::string after;
    std::vector<NumberChange> numbers; // none for an index
    bool index = false;

    bool renamed() const { return newPath != path; }
};

// What moving a zone to another number changes, worked out before anything is touched.
struct ZoneMovePlan {
    std::int32_t zone = 0;
    std::int32_t to = 0;
    std::int32_t offset = 0; // added to every number of the zone's span
    ZoneSpan from;
    ZoneSpan span; // the new one
    Dialect dialect = Dialect::Circle;
    std::vector<FileChange> files; // renamed files, other files, then the indexes
    // Numbers of the new span that the world names but no record holds: after the move
    // they name the zone's records ("%load% mob 800" of a script, when 700 becomes 800).
    std::vector<NumberChange> captured;
    std::vector<std::string> capturedFiles; // beside `captured`

    // A renumbering of one record (PlanRenumber) in place of a zone's move: its kind, its
    // number and its new one.
    std::optional<WorldKind> record;
    std::int32_t recordFrom = 0;
    std::int32_t recordTo = 0;

    // Whether `vnum` (a record's number, not a zone's) is one the move renumbers.
    bool moves(std::int32_t vnum) const { return from.holds(vnum); }
};

// Works out moving zone `zone` of `world` to number `to`: its records, of every kind,
// renumbered by (to - zone) x 100, every number of the world that names them, the zone's
// number, span and the rooms' zone numbers, its files renamed (30.wld to 45.wld) and
// their index lines moved to their place in number order. Refused, with the reason, when
// the zone is none of the world, `to` is a zone already, the new span leaves the server's
// range or overlaps another zone's span or holds a record of the world, a new file name
// is taken, or a file the readers refused names a number of the zone.
Result<ZoneMovePlan> PlanZoneMove(const World& world, std::int32_t zone, std::int32_t to);

// Works out renumbering record `from` of `kind` (a room, mobile, object, trigger or quest)
// to `to`: its "#" line and every number of the world that names it rewritten, and the
// record moved to its place in number order in its file. Refused when no record or more
// than one holds `from`, a record of the kind holds `to` already, `to` lies outside the
// span of the zone that holds `from` or the server's numbers, or a file to write is
// read-only or refused by its reader.
Result<ZoneMovePlan> PlanRenumber(const World& world, WorldKind kind, std::int32_t from,
                                  std::int32_t to);

// Why a plan could not write `change`, or "": a file to rewrite must be writable (as the
// atomic write asks), a folder a file is renamed in too.
std::string WhyNotWritable(const FileChange& change);

// What the plan will change, a line each: the files renamed and how many numbers each
// changes, and each number of the other files ("zon/30.zon:12: the M command at line
// 12 of 30.zon: 7105 -> 17105"), then the numbers it captures.
std::vector<std::string> DescribePlan(const ZoneMovePlan& plan);

// How a move touches the disk: writing a file atomically and removing one. Tests give
// their own to make one fail.
struct FileSystemOps {
    std::function<Status(const std::string& path, std::string_view text)> write;
    std::function<Status(const std::string& path)> remove;
};
FileSystemOps RealFileSystem();

// Writes every file of the plan (the renamed ones under their new names, then the old
// names removed). When any step fails, every file already written is put back as it
// was (a new name removed) and the error of the failed step is returned.
Status ApplyZoneMove(const ZoneMovePlan& plan, const FileSystemOps& ops = RealFileSystem());

} // namespace zw
