#pragma once

#include "core/Result.h"
#include "zones/records/ZoneDocument.h"

#include <string>

namespace zw {

// The text of a zone file. The header and every command whose fields still say what
// their lines as read say are written as those lines, byte for byte; the comment lines
// stand where they were and the "S" line and what followed it come back as read. A new
// or changed header or command is written in the canonical form: single blanks, as many
// numbers as the dialect's server reads (tbaMUD: four for every command, the unused one
// -1 as its saver writes it), then the command's note as it stands. The tbaMUD header
// gets its long numbers line when a zone flag or a level is set.
//
// Refused, naming the header or the command ("command 3 (line 12): ..."), because the
// server would read the line otherwise: a name or builders text holding a "~" or a line
// break or beginning with "*", a flag field that is empty or holds a blank, a bottom
// vnum above the top, a command the dialect does not know, a variable name or value
// the server would cut or split, a note that would run into the last number, and a line
// longer than the server reads at once. The error's file is empty; WriteZone fills it in.
Result<std::string> FormatZone(const ZoneDocument& doc);

// Writes the zone file at `path` atomically.
Status WriteZone(const std::string& path, const ZoneDocument& doc);

} // namespace zw
