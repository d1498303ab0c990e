/*
 * Builds the whole text of a zone file in memory, then hands it on to be written. HeaderLines and
 * CommandText each try the lines as read first and build new ones only when those no longer give
 * the same fields. Their checks throw a Refusal, which FormatZone catches and turns into an Error
 * that says where it happened. One refusal ends the run, so a caller gets either the complete text
 * or an error.
 */
#include "zones/records/ZoneWriter.h"

#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneTables.h"

#include <string_view>

namespace zw {
namespace {

// Carries a message from a check up to FormatZone, which wraps both HeaderLines and CommandText in
// a catch for it. A new caller of either needs the same catch.
struct Refusal {
    std::string message;
};

[[noreturn]] void Refuse(const std::string& message) {
    throw Refusal{message};
}

// True when `text` holds at least one of the characters in `what`; `what` is a set, not a
// substring.
bool Reads(const std::string& text, std::string_view what) {
    return text.find_first_of(what) != std::string::npos;
}

void CheckHeaderText(const std::string& text, const std::string& field) {
    if (HoldsTilde(text)) {
        Refuse(TildeRefusal(field));
    }
    if (Reads(text, "\n\r")) {
        Refuse(field + " holds a line break, which would end its line early");
    }
    if (text.starts_with('*')) {
        Refuse(field + " begins with '*', which makes the server pass over its line");
    }
}

std::vector<std::string> HeaderLines(const ZoneHeader& header, Dialect dialect) {
    if (!header.lines.empty()) {
        try {
            std::size_t next = 0;
            const ZoneHeader asRead = ReadHeaderLines(header.lines, std::string(), 1, next);
            // Both tests matter: the reader must have used up every kept line, and the fields must
            // be equal. An edited name or a leftover line leads to new lines.
            if (next == header.lines.size() && asRead.sameFields(header)) {
                return header.lines;
            }
        } catch (const ParseError&) {
            // Lines that no longer read: written anew below.
        }
    }
    std::vector<std::string> lines;
    lines.push_back("#" + std::to_string(header.number));
    if (dialect == Dialect::Tba) {
        CheckHeaderText(header.builders, "the builders");
        lines.push_back(header.builders + "~");
    }
    CheckHeaderText(header.name, "the zone name");
    lines.push_back(header.name + "~");
    // Only the low 16 bits are compared. A top of -1 counts as 65535, so a bottom of 3000 with a
    // top of -1 passes.
    if ((header.bottom & 0xFFFF) > (header.top & 0xFFFF)) {
        Refuse("the bottom vnum " + std::to_string(header.bottom) + " is above the top vnum " +
               std::to_string(header.top));
    }
    std::string numbers = std::to_string(header.bottom) + " " + std::to_string(header.top) + " " +
                          std::to_string(header.lifespan) + " " + std::to_string(header.resetMode);
    // An empty flag does not count as set here, so it does not by itself bring in the long numbers
    // line. Once that line is needed for another reason, an empty flag is refused below, because
    // the levels after it would move up one place.
    bool flagged = false;
    for (const std::string& flag : header.flags) {
        flagged = flagged || (flag != "0" && !flag.empty());
    }
    if (dialect == Dialect::Tba &&
        (header.hasLevels || flagged || header.minLevel != -1 || header.maxLevel != -1)) {
        for (const std::string& flag : header.flags) {
            if (flag.empty() || SplitsLine(flag) || Reads(flag, "\t\v\f")) {
                Refuse(SplitRefusal("a zone flag field", false, "the numbers line"));
            }
            numbers += " " + flag;
        }
        numbers += " " + std::to_string(header.minLevel) + " " + std::to_string(header.maxLevel);
    }
    lines.push_back(numbers);
    // Only newly built lines are measured, since kept lines have already been returned. 255
    // characters pass, 256 do not.
    for (const std::string& line : lines) {
        if (line.size() > MaxZoneLine) {
            Refuse("a header line is longer than the 255 characters the server reads as one line");
        }
    }
    return lines;
}

// Gives the command's line without its line break. An unchanged command comes back as its raw
// line, spacing and note included; a new one has no raw line and goes straight to the canonical
// form.
std::string CommandText(const ZoneCommand& command, Dialect dialect) {
    if (!command.raw.empty()) {
        try {
            if (ReadCommandLine(command.raw, dialect, std::string(), command.line)
                    .sameFields(command)) {
                return command.raw;
            }
        } catch (const ParseError&) {
            // A line that no longer reads: written anew below.
        }
    }
    if (!DialectHasCommand(dialect, command.type)) {
        Refuse(std::string("a ") + DialectName(dialect) + " file has no '" +
               std::string(1, command.type) + "' command");
    }
    std::string text(1, command.type);
    const std::int32_t numbers[] = {command.ifFlag, command.arg1, command.arg2, command.arg3};
    // A G command with if-flag 1, object 3050, max 500 and arg3 -1 becomes "G 1 3050 500" for
    // CircleMUD and "G 1 3050 500 -1" for tbaMUD.
    const int count = dialect == Dialect::Tba ? 4 : NumbersRead(dialect, command.type);
    for (int i = 0; i < count; ++i) {
        text += " " + std::to_string(numbers[i]);
    }
    if (command.type == 'V') {
        if (command.varName.empty() || Reads(command.varName, " \t\n\r\v\f")) {
            Refuse("the variable name must be one word");
        }
        // Blanks inside the value are allowed, unlike in the name: the first blank after the name
        // separates the two, and the value is the rest.
        if (command.varValue.empty() || Reads(command.varValue, "\t\n\r\v\f") ||
            command.varValue.starts_with(' ')) {
            Refuse("the variable's value must not be empty, begin with a blank or hold a tab or "
                   "a line break");
        }
        if (command.varName.size() > MaxVarText || command.varValue.size() > MaxVarText) {
            Refuse("the variable's name and value may be at most 79 characters long");
        }
        text += " " + command.varName + " " + command.varValue;
    }
    if (Reads(command.note, "\n")) {
        Refuse("the note holds a line break");
    }
    text += command.note;
    if (text.size() > MaxZoneLine) {
        Refuse("its line is longer than the 255 characters the server reads as one line");
    }
    // The finished line is read back as a last check. A note "7" directly behind room 3033 would
    // make the number 30337, which no longer matches the command.
    ZoneCommand back;
    try {
        back = ReadCommandLine(text, dialect, std::string(), 0);
    } catch (const ParseError& e) {
        Refuse("its line would not read back: " + e.error.message);
    }
    ZoneCommand expected = command;
    // A three-number line cannot give arg3 back. Without this, a value left in arg3 would make the
    // comparison fail and refuse a good line.
    if (count < 4 && !(dialect == Dialect::Tba && command.type == 'R')) {
        expected.arg3 = -1; // not in the line
    }
    if (!back.sameFields(expected)) {
        Refuse("its note would run into its numbers: '" + text + "'");
    }
    return text;
}

} // namespace

Result<std::string> FormatZone(const ZoneDocument& doc) {
    TextWriter out(doc.lineEnd);
    std::vector<std::string> lines;
    try {
        lines = HeaderLines(doc.header, doc.dialect);
    } catch (const Refusal& r) {
        return Error{"", 0, "the header: " + r.message};
    }
    // Counts commands only, so comment lines between them do not shift the number in an error
    // message.
    int index = 0;
    for (const ZoneEntry& entry : doc.entries) {
        if (!entry.isCommand) {
            lines.push_back(entry.text);
            continue;
        }
        ++index;
        try {
            lines.push_back(CommandText(entry.command, doc.dialect));
        } catch (const Refusal& r) {
            std::string where = "command " + std::to_string(index);
            if (entry.command.line > 0) {
                where += " (line " + std::to_string(entry.command.line) + ")";
            }
            return Error{"", 0, where + ": " + r.message};
        }
    }
    // A document without a tail gets the closing lines here and also ends with a line break,
    // whatever endsWithBreak says. With a tail, the last line gets its break only if endsWithBreak
    // is set.
    if (doc.tail.empty()) {
        lines.push_back("S");
        lines.push_back("$");
    } else {
        lines.insert(lines.end(), doc.tail.begin(), doc.tail.end());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.Text(lines[i]);
        if (i + 1 < lines.size() || doc.endsWithBreak || doc.tail.empty()) {
            out.EndLine();
        }
    }
    return out.str();
}

// FormatZone has finished before WriteFormatted is called, which therefore receives the complete
// text or the error, never a part.
Status WriteZone(const std::string& path, const ZoneDocument& doc) {
    return WriteFormatted(path, FormatZone(doc));
}

} // namespace zw
