#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <string>

namespace zw {

// The room file's row: how rooms are read and written.
extern const RecordKind<RoomRecord> RoomFile;

// The first problem that keeps `room` from being written, or "": a "~" in a text, a
// blank or line break in the flags, more extra descriptions than a room can hold.
std::string RoomProblem(const RoomRecord& room);

// A room in the canonical form: exits in direction order, then the extra descriptions;
// an empty description as a lone "~" line; `zone` on the flags line.
void FormatRoom(TextWriter& out, const RoomRecord& room, int zone);

// The text of a room file; a record that cannot be written is refused, naming it ("room
// 3001 (record 2): ..."); the error's file is empty here and filled in by WriteRooms.
Result<std::string> FormatRooms(const RoomDocument& document, int zone,
                                WriteForm form = WriteForm::Faithful);

// Writes the room file at `path` atomically.
Status WriteRooms(const std::string& path, const RoomDocument& document, int zone,
                  WriteForm form = WriteForm::Faithful);

} // namespace zw
