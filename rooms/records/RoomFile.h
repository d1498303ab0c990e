#pragma once

#include "core/LineEnd.h"
#include "core/LoadInfo.h"
#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a room file (its whole text in `data`; `fileName` names it in errors) into
// `table`, which must be in its reset state. On an error the table is reset again.
Result<LoadInfo> ParseRooms(std::string_view data, const std::string& fileName, RoomTable& table);

// Reads the room file at `path`.
Result<LoadInfo> LoadRooms(const std::string& path, RoomTable& table);

// The text of a room file holding records 0 .. count-1, with `zone` on every room's
// third line. Refuses a record whose text holds a "~", naming the record and the field.
Result<std::string> FormatRooms(const RoomTable& table, int count, int zone, LineEnd lineEnd);

// Writes the room file at `path` atomically.
Status WriteRooms(const std::string& path, const RoomTable& table, int count, int zone,
                  LineEnd lineEnd);

} // namespace zw
