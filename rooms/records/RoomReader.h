#pragma once

#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a room file (its whole text in `data`; `fileName` names it in errors). A room is
// its "#" line with the room number, the name and the description as tilde texts, the
// line of zone number, room flags and sector type, its "D" (exit) and "E" (extra
// description) blocks and an "S" line; a "$" line ends the file. Tolerated, as the stock
// files need: LF, CR LF or mixed line ends; trailing blanks on record and number lines;
// runs of blanks and "+" signs in numbers; "D" and "E" blocks in any order; anything
// after the "$" line. Refused, because the data could not be held or written back whole:
// a 128th extra description, an extra description with an empty keyword list, a second
// exit in one direction, and a room whose end line is not "S" (the server refuses such a
// room too). Each record keeps the bytes it was read from.
Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName);

// Reads the room file at `path`.
Result<RoomDocument> LoadRooms(const std::string& path);

} // namespace zw
