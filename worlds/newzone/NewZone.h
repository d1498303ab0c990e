#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "worlds/references/ZoneMove.h"
#include "zones/records/ZoneRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// A new zone of a world: its zone file, its first room, the empty files of its other
// kinds, and each named in its folder's index at its place in zone-number order, so that
// the server boots it at once.

// A zone of the world as its zone file says: its number, name and span.
struct ZoneOfWorld {
    std::int32_t number = 0;
    std::string name;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::string file; // "30.zon"
};

// The zones of the world in `world` (the folder that holds zon/, wld/ ...): every zone
// file of zon/ that reads, in number order.
std::vector<ZoneOfWorld> ZonesOfWorld(const std::string& world);

// The span a new zone `number` is offered: its hundred (4500 to 4599 for zone 45), cut
// short where another zone's span begins within it or where the numbers of the server of
// `dialect` end (HighestVnum); nullopt when its first number is taken by another zone
// already, or lies beyond the server's numbers.
std::optional<std::pair<std::int32_t, std::int32_t>>
ProposedSpan(const std::vector<ZoneOfWorld>& zones, std::int32_t number, Dialect dialect);

struct NewZoneRequest {
    std::string world; // the folder that holds zon/, wld/, mob/, obj/, shp/ (trg/ on tbaMUD)
    Dialect dialect = Dialect::Circle;
    ZoneHeader header; // number, name, span, lifespan, reset mode; builders, flags (tbaMUD)
    std::string roomName = "A New Room";
};

// One file the new zone writes: a new file, or an index with the new file's line added.
struct NewZoneWrite {
    std::string path;
    std::string content;
    bool isIndex = false;
};

struct NewZonePlan {
    std::vector<NewZoneWrite> writes; // the new files first, then the indexes
    std::string roomFile;             // the path of the first room's file
    std::int32_t room = 0;            // the first room's number: the span's bottom
};

// What the new zone writes, or why it cannot be made: a number or span outside the
// servers' numbers or overlapping another zone (naming it), a file of the zone that
// exists already, a kind folder or index the world lacks, an index that cannot be read.
// Nothing is written.
Result<NewZonePlan> PlanNewZone(const NewZoneRequest& request);

// Writes the plan's files, each atomically. When one cannot be written, every file
// written before it is put back as it was (a new one removed) and the error names it.
Status WriteNewZone(const NewZonePlan& plan);

// Takes a new zone back: removes the files WriteNewZone created and puts the indexes back
// as `before` held them (the bytes each had before), for an undo.
struct NewZoneUndo {
    std::vector<std::string> created;
    std::vector<std::pair<std::string, std::string>> indexes; // path, bytes before
};
Result<NewZoneUndo> UndoOf(const NewZonePlan& plan);
Status TakeBack(const NewZoneUndo& undo);

// Whether the world still holds the new zone as WriteNewZone left it (every file of the
// plan with the bytes written), so that TakeBack loses nothing; the error names the first
// file that was changed or removed since.
Status StillAsWritten(const NewZonePlan& plan);
// Whether the world stands as before the new zone (none of its files there, each index
// as it was), so that WriteNewZone may make it again; the error names the first file in
// the way.
Status StillAsBefore(const NewZoneUndo& undo);

} // namespace zw
