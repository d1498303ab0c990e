#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "triggers/records/TriggerRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a trigger file of tbaMUD's DG Scripts (its whole text in `data`; `fileName`
// names it in errors), as tbaMUD's loader reads one: each trigger is a "#vnum" line, its
// name ending in "~", the line "attach-type types numeric-argument", its argument list
// ending in "~" and its script ending in "~"; a line beginning with "$" ends the file.
// Texts end at a "~" that closes their line (a "~" inside a line is text). Where the
// loader passes over empty lines and lines beginning with "*" (before a "#" line and
// before the attach line) so does the reader; they stay in the trigger's bytes. Inside
// a text nothing is passed over: a script's lines beginning with "*" are its comments.
//
// Refused, with the line and, where it has them, the loader's words: a line that is
// neither a "#" line nor the "$" line where a trigger begins, a "#" line without a
// number, a number of 99999 or more (the loader stops reading there), an attach line
// without an attach type 0 to 2 and types, a numeric argument that is not a number or
// pieces after it (the loader would drop them), an empty script (the loader crashes on
// it), a text line too long or a text too large for the loader, and a file that ends
// inside a trigger. Each trigger keeps its bytes, from the end of the trigger before it
// to the end of its script's "~" line; the "$" line and what follows it are the
// document's tail.
//
// Triggers are tbaMUD's alone: CircleMUD 3 has no trigger files. The document is always
// a tbaMUD one, and a read in CircleMUD's dialect (ParseTriggersIn) reads by tbaMUD's
// grammar all the same, refusing nothing for the dialect: a trigger file is tbaMUD's
// whatever dialect the world's other files are in.
Result<TriggerDocument> ParseTriggers(std::string_view data, const std::string& fileName);
Result<TriggerDocument> ParseTriggersIn(std::string_view data, const std::string& fileName,
                                        Dialect dialect);

// Reads the trigger file at `path`.
Result<TriggerDocument> LoadTriggers(const std::string& path);

} // namespace zw
