/*
 * Holds the writing side of trigger files: a check that finds the first reason a record cannot be
 * written, a formatter that lays out its lines, and the table row that joins both to the parse
 * functions. Formatting, writing and loading a whole document hand that row to the generic
 * document functions. The formatter itself refuses nothing, so a record has to pass the check
 * first.
 */
#include "triggers/records/TriggerWriter.h"

#include "core/LineCursor.h"
#include "core/RecordLines.h"
#include "triggers/records/TriggerReader.h"

#include <utility>

namespace zw {

std::string TriggerProblem(const TriggerRecord& trigger, Dialect) {
    if (TildeEndsEarly(trigger.name, Dialect::Tba)) {
        return TildeRefusal("the name", Dialect::Tba);
    }
    if (trigger.attachType < 0 || trigger.attachType > 2) {
        return "the attach type is " + std::to_string(trigger.attachType) +
               ", where the server knows 0 (mobile), 1 (object) and 2 (room)";
    }
    // The attach line is cut at blanks only: a comma splits nothing there.
    if (trigger.types.find_first_of(" \t\n") != std::string::npos) {
        return "the types hold a blank or a line break, which would split the attach line";
    }
    if (TildeEndsEarly(trigger.argument, Dialect::Tba)) {
        return TildeRefusal("the argument list", Dialect::Tba);
    }
    // Checked in the form FormatTrigger writes, with the last line break added, so the tests below
    // see the text that reaches the file.
    const std::string script = ScriptAsWritten(trigger.script);
    if (TildeEndsEarly(script, Dialect::Tba)) {
        return TildeRefusal("the script", Dialect::Tba);
    }
    // The same test as the reader's HoldsCommand, so a script accepted here is not refused as
    // empty when read back.
    if (script.find_first_not_of("\r\n") == std::string::npos) {
        return "the script has no line that is not empty, on which the server stops";
    }
    for (const auto& [text, field] :
         {std::pair<const std::string*, const char*>{&trigger.name, "the name"},
          {&trigger.argument, "the argument list"},
          {&script, "the script"}}) {
        if (std::string problem = TextLimitProblem(*text, field); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

// "say hi" becomes "say hi\n"; "say hi\n" and an empty script come back unchanged.
std::string ScriptAsWritten(const std::string& script) {
    if (script.empty() || script.back() == '\n') {
        return script;
    }
    return script + '\n';
}

void FormatTrigger(TextWriter& out, const TriggerRecord& trigger, int, Dialect) {
    out.Line("#" + std::to_string(trigger.vnum));
    out.Tilde(trigger.name);
    // The types must never be written as nothing: "0  100" would be cut into two pieces and read
    // back with types "100" and a numeric argument of 0.
    out.Line(std::to_string(trigger.attachType) + " " + FlagField(trigger.types) + " " +
             std::to_string(trigger.numericArg));
    out.Tilde(trigger.argument);
    out.Tilde(ScriptAsWritten(trigger.script));
}

namespace {
std::int32_t TriggerVnum(const TriggerRecord& trigger) {
    return trigger.vnum;
}
} // namespace

const RecordKind<TriggerRecord> TriggerFile{"triggers",
                                            "trigger",
                                            ".trg",
                                            ParseTriggers,
                                            ParseTriggersIn,
                                            TriggerProblem,
                                            FormatTrigger,
                                            TriggerVnum,
                                            "$~",
                                            "$~",
                                            ""};

Result<std::string> FormatTriggers(const TriggerDocument& document, WriteForm form) {
    return FormatDocument(TriggerFile, document, 0, form);
}

Status WriteTriggers(const std::string& path, const TriggerDocument& document) {
    return WriteDocument(TriggerFile, path, document, 0);
}

} // namespace zw
