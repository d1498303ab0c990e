#pragma once

#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// Reads a room file (its whole text in `data`; `fileName` names it in errors) in the
// dialect its lines show (ReadEitherDialect). A room is its "#" line with the room number,
// the name and the description as tilde texts, the line of zone number, room flags and
// sector type (tbaMUD: four room flag fields), its "D" (exit) and "E" (extra description)
// blocks, an "S" line and, in tbaMUD, its "T" (trigger) lines; a "$" line ends the file.
// Tolerated, as the stock files need: LF, CR LF or mixed line ends; trailing blanks on
// record and number lines; runs of blanks and "+" signs in numbers; "D" and "E" blocks in
// any order; anything after the "$" line. Refused, because the data could not be held or
// written back whole or the server reads it otherwise: a number line with fewer or more
// pieces than its form has, a 128th extra description, an extra description with an
// empty keyword list, a second exit in one direction, a direction the dialect does not
// have (D6 to D9 are tbaMUD's), and a room whose end line is not "S" (the server refuses
// such a room too). Each record keeps the bytes it was read from.
Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName);
// The same keeping the texts or not (Texts::Skipped: every text field empty; Texts::Names:
// all but the name).
Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName, Texts texts);

// The same by the grammar of `dialect` alone.
Result<RoomDocument> ParseRoomsIn(std::string_view data, const std::string& fileName,
                                  Dialect dialect);

// The direction a room's "D" line names, as the servers read it: the number atoi reads
// after the "D" (blanks skipped, a sign, digits), so that "D0 north" and "Dx" are north,
// "D01" and "D 1" east; nullopt for a line that does not begin with "D". `digitsEnd`, when
// given, gets the position after the number's last digit (0 when there is none).
std::optional<std::int64_t> ExitLineDirection(std::string_view line,
                                              std::size_t* digitsEnd = nullptr);

// Reads the room file at `path`.
Result<RoomDocument> LoadRooms(const std::string& path);

} // namespace zw
