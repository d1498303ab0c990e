#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "core/TextReader.h"
#include "quests/records/QuestRecord.h"

#include <string>

namespace zw {

// The quest file's row: how quests are read and written. A quest file is tbaMUD's in
// either dialect (see ParseQuests) and ends in "$~".
extern const RecordKind<QuestRecord> QuestFile;

// The first problem that keeps `quest` from being written, or "" (the same in either
// dialect): a text with a line ending in "~", which would end it early, or with a line or
// a length the server does not read whole (TextLimitProblem); flags that would split the
// quest line.
std::string QuestProblem(const QuestRecord& quest, Dialect dialect);

// A quest in the canonical form, as tbaMUD's quest editor saves one: "#vnum", the five
// texts each followed by "~", the quest line, the values line, the rewards line and "S",
// every number as it is held. `zone` and `dialect` are not used.
void FormatQuest(TextWriter& out, const QuestRecord& quest, int zone, Dialect dialect);

// The text of a quest file (FormatDocument) and its atomic write in the faithful form.
Result<std::string> FormatQuests(const QuestDocument& document,
                                 WriteForm form = WriteForm::Faithful);
Status WriteQuests(const std::string& path, const QuestDocument& document);

} // namespace zw
