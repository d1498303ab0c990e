#pragma once

#include "core/Dialect.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneRecord.h"

#include <string>
#include <vector>

namespace zw {

// A command in words, with the names the lookup gives: "Mobile 3000 the wizard in 3033
// The Wizard's Shop (max 1)". A command whose if-flag is set depends on the one before
// it and is indented under it, its words starting in lower case ("  gives Scroll Of
// Identify 3050 (max 500)"). A vnum no file read holds is shown as missing.
std::string CommandWords(const ZoneCommand& command, const ZoneNames& names, bool first);

// The words of every command, in order (the first command is never indented).
std::vector<std::string> CommandListWords(const std::vector<ZoneCommand>& commands,
                                          const ZoneNames& names);

// The note a new command, or a changed one that had none, is written with: a blank, a
// tab and the name of what it loads in parentheses, as tbaMUD's saver writes it
// (" \t(the wizard)"); the room's name for D, none for V or when the lookup has no
// name (the note is then empty).
std::string NoteFor(const ZoneCommand& command, const ZoneNames& names);

} // namespace zw
