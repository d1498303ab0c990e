#pragma once

#include "core/LineEnd.h"
#include "core/LoadInfo.h"
#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a room file (its whole text in `data`; `fileName` names it in errors) into
// `table`, which must be in its reset state. On an error the table is reset again. A room
// is its "#" line with the room number, the name and the description as tilde texts, the
// line of zone number, room flags and sector type, its "D" (exit) and "E" (extra
// description) blocks and an "S" line; a "$" line ends the file. Tolerated, as the stock
// files need: LF, CR LF or mixed line ends; trailing blanks on record and number lines;
// runs of blanks and "+" signs in numbers; "D" and "E" blocks in any order; anything
// after the "$" line. Refused, because the data could not be held or written back whole:
// a 102nd room, a 128th extra description (one place stays empty to end the run), an
// extra description with an empty keyword list (it would end the run), a second exit in
// one direction, and a room whose end line is not "S" (the server refuses such a room
// too).
Result<LoadInfo> ParseRooms(std::string_view data, const std::string& fileName, RoomTable& table);

// Reads the room file at `path`.
Result<LoadInfo> LoadRooms(const std::string& path, RoomTable& table);

// The text of a room file holding records 0 .. count-1, with `zone` on every room's
// third line. Refuses a record whose text holds a "~" (or whose flags hold a blank or line
// break, or that has more extra descriptions than a file can hold), naming the record
// ("room 3001 (record 2): ...", record counted from 1 in file order) and the field; the
// error's file is empty here and filled in by WriteRooms. Written in the canonical form:
// exits in direction order, then the extra descriptions; an empty description as a lone
// "~" line.
Result<std::string> FormatRooms(const RoomTable& table, int count, int zone, LineEnd lineEnd);

// Writes the room file at `path` atomically.
Status WriteRooms(const std::string& path, const RoomTable& table, int count, int zone,
                  LineEnd lineEnd);

} // namespace zw
