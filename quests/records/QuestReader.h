#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "quests/records/QuestRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a quest file of tbaMUD (its whole text in `data`; `fileName` names it in errors),
// as tbaMUD's loader reads one: each quest is a "#vnum" line, five texts ending in "~"
// (name, description, info, done and quit), the line "type questmaster flags target
// previous next prerequisite", the line of values "points penalty min-level max-level
// time-limit return-mobile quantity", the line "gold experience object" and an "S" line;
// a line beginning with "$" ends the file. Texts end at a "~" that closes their line.
// Where the loader passes over empty lines and lines beginning with "*" (before the "#"
// line and each number line) so does the reader; they stay in the quest's bytes.
//
// Refused, with the line and, where it has them, the loader's words: a line that is
// neither a "#" line nor the "$" line where a quest begins, a "#" line without a number
// or with one of 99999 or more, a number line with fewer numbers than its form (the
// loader stops there) or with more pieces or a piece that is not a number (the loader
// would drop what follows), a line other than "S" after the rewards (the loader passes
// over it, and it would be lost), and a file that ends inside a quest. Each quest keeps
// its bytes, up to the end of its "S" line.
//
// Quests are tbaMUD's alone: the document is always a tbaMUD one, and a read in
// CircleMUD's dialect (ParseQuestsIn) reads by tbaMUD's grammar all the same.
Result<QuestDocument> ParseQuests(std::string_view data, const std::string& fileName);
Result<QuestDocument> ParseQuestsIn(std::string_view data, const std::string& fileName,
                                    Dialect dialect);

// Reads the quest file at `path`.
Result<QuestDocument> LoadQuests(const std::string& path);

} // namespace zw
