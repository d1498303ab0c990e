#pragma once

#include "core/Result.h"
#include "maps/layout/MapLayout.h"

#include <string>
#include <string_view>

namespace zw {

// The map's position file lies beside the zone's room file ("30.wld.map" for "30.wld")
// and holds the places the builder moved rooms to; the server never reads it. Its first
// line names the format, "ZoneWright map positions 2"; each further line is one room:
// its number, x, y and level, in decimal, single blanks between them ("3014 -2 3 1"), x
// growing to the east, y to the south and the level upwards. The first form of the file,
// "ZoneWright map positions 1", has no level on its lines ("3014 -2 3") and is still read,
// its rooms on level 0; it is written in the second form. Lines end in LF (CR LF is read
// too). Nothing else is read: an empty line, a blank too many, a second place for one
// room, a second room on one cell of a level or a coordinate or level beyond
// MaxMapCoordinate is refused with its line.
inline constexpr std::string_view MapPositionsFirstLine = "ZoneWright map positions 2";
inline constexpr std::string_view MapPositionsFirstLineWithoutLevels = "ZoneWright map positions 1";
inline constexpr int MaxMapCoordinate = 100000;

// The position file of the room file at `zoneFilePath`.
std::string MapPositionsPath(const std::string& zoneFilePath);

// Reads a position file's text; `fileName` names it in errors.
Result<MapPositions> ParseMapPositions(std::string_view data, const std::string& fileName);

// Reads the position file at `path`; a file that does not exist holds no positions.
Result<MapPositions> LoadMapPositions(const std::string& path);

// The text of a position file in its second form: the first line, then the rooms by
// number.
std::string FormatMapPositions(const MapPositions& positions);

// Writes the position file at `path` atomically.
Status WriteMapPositions(const std::string& path, const MapPositions& positions);

} // namespace zw
