#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "rooms/records/RoomRecord.h"

#include <string>

namespace zw {

// The room file's row: how rooms are read and written.
extern const RecordKind<RoomRecord> RoomFile;

// The first problem that keeps `room` from being written in a file of `dialect`, or "": a
// "~" in a text that would end it early, a blank or line break in the flags, more extra
// descriptions than a room can hold, and in a CircleMUD file what only tbaMUD has
// (four flag fields, diagonal exits, triggers).
std::string RoomProblem(const RoomRecord& room, Dialect dialect);

// Gives a room made for a tbaMUD file the form tbaMUD's saver writes: four room flag
// fields (the ones it lacks are "0").
void UseTbaForm(RoomRecord& room);

// A room in the canonical form, tbaMUD's saver's where the room has tbaMUD's fields: exits
// in direction order, then the extra descriptions, "S" and the trigger lines; an empty
// description as a lone "~" line, a description whose "~" closed its text as "text~";
// the room's own zone number on the flags line (`zone` for a room made in the editor).
// The room's fields tell its form, not the file's dialect.
void FormatRoom(TextWriter& out, const RoomRecord& room, int zone, Dialect dialect);

// The text of a room file; a record that cannot be written is refused, naming it ("room
// 3001 (record 2): ..."); the error's file is empty here and filled in by WriteRooms.
Result<std::string> FormatRooms(const RoomDocument& document, int zone,
                                WriteForm form = WriteForm::Faithful);

// Writes the room file at `path` atomically.
Status WriteRooms(const std::string& path, const RoomDocument& document, int zone,
                  WriteForm form = WriteForm::Faithful);

} // namespace zw
