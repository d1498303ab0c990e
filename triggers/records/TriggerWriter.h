#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "core/TextReader.h"
#include "triggers/records/TriggerRecord.h"

#include <string>

namespace zw {

// The trigger file's row: how triggers are read and written. A trigger file is tbaMUD's
// in either dialect (see ParseTriggers) and ends in "$~".
extern const RecordKind<TriggerRecord> TriggerFile;

// The first problem that keeps `trigger` from being written, or "" (the same in either
// dialect): a text with a line ending in "~", which would end it early; types that
// would split the attach line; an attach type other than 0 to 2; a script with no line
// that is not empty, on which the server stops; a text with a line or a length the
// server does not read whole (TextLimitProblem).
std::string TriggerProblem(const TriggerRecord& trigger, Dialect dialect);

// A trigger in the canonical form, as tbaMUD's trigger editor saves one: "#vnum", the
// name and "~", "attach-type types numeric-argument" ("0" for no types), the argument
// list and "~", the script's lines and "~" on a line of its own (a script whose last line
// has no line break gets one). Unlike the server's saver, the script's empty lines are
// written as they are: the server passes over them, and a builder's spacing stays.
// `zone` and `dialect` are not used.
void FormatTrigger(TextWriter& out, const TriggerRecord& trigger, int zone, Dialect dialect);

// The script as the canonical form writes it: every line ended by "\n".
std::string ScriptAsWritten(const std::string& script);

// The text of a trigger file (FormatDocument) and its atomic write in the faithful form.
Result<std::string> FormatTriggers(const TriggerDocument& document,
                                   WriteForm form = WriteForm::Faithful);
Status WriteTriggers(const std::string& path, const TriggerDocument& document);

} // namespace zw
