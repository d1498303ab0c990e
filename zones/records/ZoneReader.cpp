/*
 * Turns the text of a zone file into a ZoneDocument, or into an Error with file name, line and
 * message at the first thing that does not parse. The text is split into lines, the header is read
 * from the first lines that are not passed over, the dialect is settled, and then each command
 * line goes through ReadCommandLine up to the line that ends the commands. Last, the lines are
 * counted the way the server counts them, so that a file the server would refuse is refused here
 * too. The helpers report trouble by throwing ParseError through Fail; ParseZoneFile catches it
 * and returns it as a Result, while the public ReadHeaderLines and ReadCommandLine let it reach
 * their caller. Scan is the cursor the line readers share: a number that is not there consumes
 * nothing, which lets them try one form of a line and fall back to another.
 */
#include "zones/records/ZoneReader.h"

#include "core/TextReader.h"
#include "zones/records/ZoneTables.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace zw {
namespace {

// Being [[noreturn]], it lets callers use an optional right after the check that failed on its
// absence.
[[noreturn]] void Fail(const std::string& fileName, int line, const std::string& message) {
    throw ParseError(Error{fileName, line, message});
}

// A fixed set of characters, so the reading does not change with the program's locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a line's pieces as the servers' sscanf does: "%d" skips blanks and reads a
// signed decimal number, "%s" a word, "%[^\t...]" a text up to a tab.
class Scan {
public:
    // Holds a view, not a copy: the text must outlive the Scan. `at` must not be past the end of
    // the text, or rest() throws.
    explicit Scan(std::string_view text, std::size_t at = 0) : text_(text), pos_(at) {}

    std::size_t pos() const { return pos_; }
    std::string_view rest() const { return text_.substr(pos_); }

    void skipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }

    // A number from `min` to `max`; nullopt (nothing consumed) when none stands here, and
    // a failure through `outOfRange` when it does not fit.
    template <typename OnRange>
    std::optional<std::int64_t> number(std::int64_t min, std::int64_t max, OnRange outOfRange) {
        // Remembered from before the blanks, so that a failed try gives them back as well and
        // rest() or a next read sees the line untouched.
        const std::size_t start = pos_;
        skipSpace();
        std::size_t at = pos_;
        if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) {
            ++at;
        }
        const std::size_t digits = at;
        // isdigit is undefined for negative values, which a plain char above 127 can have; hence
        // the cast.
        while (at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at]))) {
            ++at;
        }
        // A sign without digits, such as "-" or "+x", is no number either.
        if (at == digits) {
            pos_ = start;
            return std::nullopt;
        }
        const std::string_view piece = text_.substr(pos_, at - pos_);
        std::int64_t value = 0;
        bool overflow = false;
        for (std::size_t i = digits; i < at; ++i) {
            value = value * 10 + (text_[i] - '0');
            // The limit is one above the largest int32 because the sign is applied later:
            // "-2147483648" gathers 2147483648, passes here and becomes the smallest int32, while
            // the same digits without the minus are caught by the check against `max`. Stopping
            // early also keeps a long run of digits from overflowing `value`.
            if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{1}) {
                overflow = true;
                break;
            }
        }
        if (text_[pos_] == '-') {
            value = -value;
        }
        // `outOfRange` may throw or return. When it returns, the number counts as read: the
        // position moves behind all its digits, also those the overflow check left out of `value`.
        // LeadingNumbers relies on this to go on counting.
        if (overflow || value < min || value > max) {
            outOfRange(piece);
        }
        pos_ = at;
        return value;
    }

    // A word of at most `most` characters (the blanks before it skipped); "" when none.
    std::string_view word(bool (*ends)(char)) {
        // Since the blanks go first, an empty result means that the text ended, as long as `ends`
        // accepts only characters IsSpace knows; both EndsWord and EndsValue do.
        skipSpace();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !ends(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    // What stands here, for a message: the next piece, or the end of the line.
    std::string found() const {
        // Works on a copy, so building a message does not move the cursor.
        Scan copy = *this;
        copy.skipSpace();
        if (copy.pos_ >= text_.size()) {
            return "the end of the line";
        }
        std::size_t end = copy.pos_;
        while (end < text_.size() && !IsSpace(text_[end])) {
            ++end;
        }
        return QuoteFound(text_.substr(copy.pos_, end - copy.pos_));
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

bool EndsWord(char c) {
    return IsSpace(c);
}
// A plain space does not end a value, so a variable's value can be several words; a tab closes it
// and what follows is left as the note.
bool EndsValue(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A line the server passes over: get_line skips lines that begin with "*" or a line
// break; among the commands an indented "*" is passed over too.
bool Skipped(std::string_view line) {
    return line.empty() || line[0] == '*' || line[0] == '\r';
}
// tbaMUD's skip_spaces stops at a tab, so that a tab before the "*" makes the line a
// broken command there.
bool IndentedComment(std::string_view line, Dialect dialect) {
    // For "  * x" the answer is true in both dialects. For a tab and then "*", the Circle loop
    // steps over the tab and finds the "*", while the tbaMUD loop stops on the tab and the answer
    // is false.
    std::size_t at = 0;
    while (at < line.size() && IsSpace(line[at]) &&
           (dialect == Dialect::Circle || line[at] != '\t')) {
        ++at;
    }
    return at < line.size() && line[at] == '*';
}

// The name of number `index` (0 the if-flag) of a command of `def` for messages.
const char* ArgWhat(const CommandTypeDef& def, int index) {
    if (index == 0) {
        return "the if-flag";
    }
    // Asked before the kinds, since the kind alone could not tell a P's container from the object
    // put into it.
    if (def.letter == 'P' && index == 3) {
        return "the container vnum";
    }
    // Number 0 is the if-flag and has no entry in `args`, so number 1 is args[0].
    switch (def.args[static_cast<std::size_t>(index - 1)]) {
    case ArgKind::Mobile:
        return "the mobile vnum";
    case ArgKind::Object:
        return "the object vnum";
    case ArgKind::Room:
        return "the room vnum";
    case ArgKind::Max:
        return "the maximum number";
    case ArgKind::WearPos:
        return "the equipment position";
    case ArgKind::Direction:
        return "the direction";
    case ArgKind::DoorState:
        return "the door state";
    case ArgKind::Trigger:
        return "the trigger vnum";
    case ArgKind::TriggerOn:
        return "the trigger type";
    case ArgKind::Context:
        return "the context";
    case ArgKind::None:
        break;
    }
    return "the unused 4th number (tbaMUD reads four; its saver writes -1)";
}

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

void CheckLength(std::string_view text, const std::string& fileName, int line) {
    if (text.size() > MaxZoneLine) {
        Fail(fileName, line,
             "the line is " + std::to_string(text.size()) +
                 " characters long; the server reads at most 255 as one line");
    }
}

// The numbers line of a header, when it is one: bottom, top, lifespan, reset mode, and
// on the long tbaMUD form four flag fields and the level range.
struct NumbersLine {
    std::int64_t bottom = 0, top = 0, lifespan = 0, resetMode = 0;
    bool hasLevels = false;
    std::array<std::string, 4> flags{"0", "0", "0", "0"};
    std::int64_t minLevel = -1, maxLevel = -1;
};

// Gives nullopt when one of the first four numbers is missing, so that the caller can try another
// line; a number that is there but out of range ends the parse instead. The first command of a
// CircleMUD file, "M 0 ...", starts with a letter and so gives nullopt.
std::optional<NumbersLine> ScanNumbers(std::string_view text, bool longForm,
                                       const std::string& fileName, int line) {
    const std::array<const char*, 4> names{"the bottom vnum", "the top vnum", "the lifespan",
                                           "the reset mode"};
    Scan scan(text);
    std::array<std::int64_t, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        const bool vnum = i < 2;
        // The vnum range takes in both ways of writing 16 bits, with a sign (-32768 up) and
        // without (65535 down).
        const auto value =
            scan.number(vnum ? -32768 : Int32Min, vnum ? 65535 : Int32Max, [&](std::string_view p) {
                Fail(fileName, line,
                     std::string("expected ") + names[i] +
                         (vnum ? " as a number from -32768 to 65535" : " as a number") +
                         ", found " + QuoteFound(p));
            });
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    // The members not named here keep their defaults: no levels, flags "0" and levels -1.
    NumbersLine numbers{values[0], values[1], values[2], values[3]};
    if (!longForm) {
        return numbers;
    }
    Scan more = scan;
    bool complete = true;
    for (std::string& flag : numbers.flags) {
        // Flags are taken as words, not numbers, so letters are kept as written: "3000 3099 15 2 d
        // 0 0 0 1 30" gives the flags d, 0, 0, 0 and the levels 1 to 30.
        const std::string_view piece = more.word(EndsWord);
        if (piece.empty()) {
            complete = false;
            break;
        }
        flag = std::string(piece);
    }
    const auto noRange = [&](std::string_view p) {
        Fail(fileName, line, "expected a level as a number, found " + QuoteFound(p));
    };
    std::optional<std::int64_t> low, high;
    // The level range needs all four flags and both levels. The assignments sit in the condition
    // so that `high` is read only after `low` was found.
    if (complete && (low = more.number(Int32Min, Int32Max, noRange)) &&
        (high = more.number(Int32Min, Int32Max, noRange))) {
        numbers.hasLevels = true;
        numbers.minLevel = *low;
        numbers.maxLevel = *high;
    } else {
        // All or nothing: with "3000 3099 15 2 d 0 0" the loop had already stored "d", and this
        // puts the default back so that no half-read flags reach the header.
        numbers.flags = {"0", "0", "0", "0"};
    }
    return numbers;
}

// How many numbers stand at the start of `text` (for the message on a short line).
int LeadingNumbers(std::string_view text) {
    Scan scan(text);
    int count = 0;
    // The empty callback lets numbers of any size count, so that the wording of a message never
    // turns into a range failure of its own.
    while (scan.number(Int32Min, Int32Max, [](std::string_view) {})) {
        ++count;
    }
    return count;
}

std::string UpToTilde(std::string_view text) {
    // Without a tilde the whole line is the text; what follows a tilde is dropped here but stays
    // in header.lines.
    const std::size_t tilde = text.find('~');
    return std::string(tilde == std::string_view::npos ? text : text.substr(0, tilde));
}

// The lines of `data` without their line breaks (LF or CR LF); `lineEnd` is the style
// of the first break, `endsWithBreak` whether the last line has one.
std::vector<std::string_view> SplitLines(std::string_view data, LineEnd& lineEnd,
                                         bool& endsWithBreak) {
    // The views point into `data`, which must stay alive and unchanged while they are used.
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
    // Stands when the data has no line break at all, as with an empty file.
    lineEnd = NativeLineEnd();
    bool first = true;
    std::size_t start = 0;
    endsWithBreak = true;
    while (start < data.size()) {
        const std::size_t lf = data.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(data.substr(start));
            endsWithBreak = false;
            break;
        }
        // The test against `start` keeps an empty line from looking at the character before it,
        // which belongs to the line above or lies before the data. Each line loses its own kind of
        // break, so a file that mixes LF and CR LF still splits cleanly, though only the first
        // kind is recorded.
        const bool crlf = lf > start && data[lf - 1] == '\r';
        if (first) {
            lineEnd = crlf ? LineEnd::CRLF : LineEnd::LF;
            first = false;
        }
        lines.emplace_back(data.substr(start, lf - start - (crlf ? 1 : 0)));
        start = lf + 1;
    }
    return lines;
}

} // namespace

ZoneHeader ReadHeaderLines(const std::vector<std::string>& lines, const std::string& fileName,
                           int first, std::size_t& nextLine) {
    return ReadHeaderLines(lines, fileName, first, nextLine, false);
}

// `first` is the file's line number of lines[0], used for messages, and `nextLine` comes back as
// the index in `lines` of the line after the numbers line. With `circleHeader` the numbers are
// looked for on the third line only; without it the fourth line is tried first.
ZoneHeader ReadHeaderLines(const std::vector<std::string>& lines, const std::string& fileName,
                           int first, std::size_t& nextLine, bool circleHeader) {
    // The header's lines as the server reads them (passed-over lines skipped), with
    // their indices.
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < lines.size() && read.size() < 4; ++i) {
        // Comments among the header lines are measured too, before they are passed over.
        CheckLength(lines[i], fileName, first + static_cast<int>(i));
        if (!Skipped(lines[i])) {
            read.push_back(i);
        }
    }
    const auto number = [&](std::size_t k) { return first + static_cast<int>(read[k]); };
    // Where messages about a file that ends too early point; an empty file has no last line, so
    // `first` stands in.
    const int lastLine = lines.empty() ? first : first + static_cast<int>(lines.size()) - 1;
    if (read.empty()) {
        Fail(fileName, lastLine, "expected '#' and the zone number, found the end of the file");
    }

    ZoneHeader header;
    const std::string& hashLine = lines[read[0]];
    Scan hash(hashLine, 1);
    std::optional<std::int64_t> zone;
    // Indexing is fine here, and so is starting the Scan at 1: Skipped lets no empty line into
    // `read`.
    if (hashLine[0] == '#') {
        zone = hash.number(-32768, 65535, [&](std::string_view p) {
            Fail(fileName, number(0),
                 "expected the zone number as a number from -32768 to 65535, found " +
                     QuoteFound(p));
        });
    }
    if (!zone) {
        Fail(fileName, number(0),
             "expected '#' and the zone number, found " + QuoteFound(hashLine));
    }
    header.number = static_cast<std::int32_t>(*zone);
    if (read.size() < 3) {
        Fail(fileName, lastLine,
             read.size() < 2 ? "expected the zone name, found the end of the file"
                             : "expected the numbers line (bottom vnum, top vnum, lifespan, reset "
                               "mode), found the end of the file");
    }

    // tbaMUD reads its numbers from the fourth line and falls back to the third, where
    // the CircleMUD header has them.
    std::optional<NumbersLine> numbers;
    std::size_t numbersAt = 0;
    // The fourth line has to go first. In a CircleMUD file it is the first command or the "S",
    // which does not start with a number, so the try yields nothing and the third line is read
    // instead.
    if (read.size() >= 4 && !circleHeader) {
        numbers = ScanNumbers(lines[read[3]], true, fileName, number(3));
        numbersAt = 3;
    }
    if (!numbers) {
        numbers = ScanNumbers(lines[read[2]], false, fileName, number(2));
        numbersAt = 2;
    }
    if (!numbers) {
        // A third line ending in "~" is tbaMUD's name line: the numbers were due next.
        const bool tbaName = !circleHeader && lines[read[2]].find('~') != std::string::npos;
        if (tbaName && read.size() < 4) {
            Fail(fileName, lastLine,
                 "expected the numbers line (bottom vnum, top vnum, lifespan, reset mode), "
                 "found the end of the file");
        }
        // Picks the line to complain about: after a tbaMUD name line the fourth, otherwise the
        // third.
        const std::size_t k = tbaName ? 3 : 2;
        const std::string& text = lines[read[k]];
        if (LeadingNumbers(text) == 3) {
            Fail(fileName, number(k),
                 "expected bottom vnum, top vnum, lifespan and reset mode, found three numbers "
                 "(the older form without the bottom vnum, which neither server reads)");
        }
        Fail(fileName, number(k),
             "expected the numbers line (bottom vnum, top vnum, lifespan, reset mode), found " +
                 QuoteFound(text));
    }
    if (numbersAt == 3) {
        header.hasBuilders = true;
        header.builders = UpToTilde(lines[read[1]]);
        header.name = UpToTilde(lines[read[2]]);
    } else {
        header.name = UpToTilde(lines[read[1]]);
    }
    header.bottom = static_cast<std::int32_t>(numbers->bottom);
    header.top = static_cast<std::int32_t>(numbers->top);
    header.lifespan = static_cast<std::int32_t>(numbers->lifespan);
    header.resetMode = static_cast<std::int32_t>(numbers->resetMode);
    header.hasLevels = numbers->hasLevels;
    header.flags = numbers->flags;
    header.minLevel = static_cast<std::int32_t>(numbers->minLevel);
    header.maxLevel = static_cast<std::int32_t>(numbers->maxLevel);
    // The servers keep the vnums in 16 bits without a sign.
    if ((header.bottom & 0xFFFF) > (header.top & 0xFFFF)) {
        Fail(fileName, number(numbersAt),
             "the bottom vnum " + std::to_string(header.bottom) + " is above the top vnum " +
                 std::to_string(header.top));
    }
    // With the numbers on the third line, a fourth line already looked at is not consumed; it is
    // the first line after the header. header.lines keeps everything before that point, comments
    // included.
    nextLine = read[numbersAt] + 1;
    header.lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(nextLine));
    return header;
}

// Reads one line that must already be known to be a command, not a comment or the end line. The
// line must start with the letter; a failure throws ParseError, and the result is complete only on
// return.
ZoneCommand ReadCommandLine(std::string_view text, Dialect dialect, const std::string& fileName,
                            int line, Texts texts) {
    CheckLength(text, fileName, line);
    // An empty text becomes '\0' instead of an access past its end, and fails in one of the two
    // checks below.
    const char letter = text.empty() ? '\0' : text[0];
    const CommandTypeDef* def = FindCommandType(letter);
    if (def == nullptr || !DialectHasCommand(dialect, letter)) {
        Fail(fileName, line,
             std::string("expected a command (") +
                 (dialect == Dialect::Tba ? "M, O, G, E, P, D, R, T, V" : "M, O, G, E, P, D, R") +
                 "), a '*' comment or 'S', found " + QuoteFound(text));
    }
    if (text.size() < 2 || text[1] != ' ') {
        Fail(fileName, line,
             std::string("expected a blank after the command letter '") + letter +
                 "' (the server counts only such lines as commands), found " + QuoteFound(text));
    }
    ZoneCommand command;
    command.type = letter;
    // Only the copies of text depend on this. Numbers are read and limits checked either way, so a
    // file fails or passes the same with both settings.
    const bool keep = texts == Texts::Kept;
    if (keep) {
        command.raw = std::string(text);
    }
    command.line = line;
    Scan scan(text, 1);
    const int count = NumbersRead(dialect, letter);
    // The order is that of the numbers on the line, the if-flag first. NumbersRead counts the
    // if-flag too, and its result must not exceed these four places.
    std::array<std::int32_t*, 4> fields{&command.ifFlag, &command.arg1, &command.arg2,
                                        &command.arg3};
    for (int i = 0; i < count; ++i) {
        const char* what = ArgWhat(*def, i);
        const auto value = scan.number(Int32Min, Int32Max, [&](std::string_view p) {
            Fail(fileName, line,
                 std::string(1, letter) + " command: expected " + what +
                     " as a number that fits 32 bits, found " + QuoteFound(p));
        });
        if (!value) {
            Fail(fileName, line,
                 std::string(1, letter) + " command: expected " + what + ", found " + scan.found());
        }
        *fields[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(*value);
    }
    if (letter == 'R' && dialect == Dialect::Tba) {
        // tbaMUD's saver writes R with a 4th number, -1, which its loader does not read.
        if (const auto fourth = scan.number(Int32Min, Int32Max, [](std::string_view) {})) {
            command.arg3 = static_cast<std::int32_t>(*fourth);
        }
    }
    if (letter == 'V') {
        // With "key a blue stone", a tab and "note" after the numbers, the name is "key", the
        // value "a blue stone", and the tab and "note" are left for command.note.
        const std::string_view name = scan.word(EndsWord);
        if (name.empty()) {
            Fail(fileName, line,
                 "V command: expected the variable name, found the end of the line");
        }
        const std::string_view value = scan.word(EndsValue);
        if (value.empty()) {
            Fail(fileName, line, "V command: expected the variable's value, found " + scan.found());
        }
        if (name.size() > MaxVarText || value.size() > MaxVarText) {
            Fail(fileName, line,
                 std::string("V command: the variable's ") +
                     (name.size() > MaxVarText ? "name" : "value") +
                     " is longer than the 79 characters tbaMUD reads");
        }
        if (keep) {
            command.varName = std::string(name);
            command.varValue = std::string(value);
        }
    }
    if (keep) {
        // Starts right behind the last piece read, so the blanks or tab before a trailing comment
        // are part of it.
        command.note = std::string(scan.rest());
    }
    return command;
}

namespace {
// Declared ahead because both public entry points below call it before its definition.
Result<ZoneDocument> ParseZoneFile(std::string_view data, const std::string& fileName, Texts texts,
                                   bool circleHeader);
} // namespace

Result<ZoneDocument> ParseZone(std::string_view data, const std::string& fileName, Texts texts) {
    return ParseZoneFile(data, fileName, texts, false);
}

// Only Dialect::Circle changes anything: it fixes the header form and the dialect. With
// Dialect::Tba the file is still examined as in ParseZone, and a file without builders line or T
// or V commands comes out as Circle.
Result<ZoneDocument> ParseZoneIn(std::string_view data, const std::string& fileName,
                                 Dialect dialect, Texts texts) {
    return ParseZoneFile(data, fileName, texts, dialect == Dialect::Circle);
}

namespace {

Result<ZoneDocument> ParseZoneFile(std::string_view data, const std::string& fileName, Texts texts,
                                   bool circleHeader) {
    try {
        ZoneDocument doc;
        const std::vector<std::string_view> lines =
            SplitLines(data, doc.lineEnd, doc.endsWithBreak);
        // The header is read from its own lines: up to the fourth that the server reads.
        std::vector<std::string> headerLines;
        // Copies a leading run of the file, so an index or line number in `headerLines` is also
        // one in `lines`. When fewer than four lines count, the run is the whole file, and "found
        // the end of the file" points at the true last line.
        for (std::size_t i = 0, read = 0; i < lines.size() && read < 4; ++i) {
            headerLines.emplace_back(lines[i]);
            read += !Skipped(lines[i]);
        }
        std::size_t at = 0;
        doc.header = ReadHeaderLines(headerLines, fileName, 1, at, circleHeader);
        doc.entries.reserve(lines.size() - std::min(at, lines.size()));
        const std::size_t commandsStart = at;

        // The dialect: the builders line, or a tbaMUD command anywhere before "S".
        doc.dialect = doc.header.hasBuilders ? Dialect::Tba : Dialect::Circle;
        // Has to be settled before the first command is read, since the dialect decides which
        // letters are known, how many numbers a command takes and which indented comments pass:
        // one T near the end changes how the M lines above it are read. Starting at lines.size()
        // skips the search and leaves the dialect at Circle.
        for (std::size_t i = circleHeader ? lines.size() : commandsStart;
             i < lines.size() && !lines[i].starts_with('S') && !lines[i].starts_with('$'); ++i) {
            const std::string_view text = lines[i];
            if (text.size() >= 2 && (text[0] == 'T' || text[0] == 'V') && text[1] == ' ') {
                doc.dialect = Dialect::Tba;
            }
        }
        const char* letters = doc.dialect == Dialect::Tba ? "MOPGERDTV" : "MOPGERD";

        for (; at < lines.size(); ++at) {
            const std::string_view text = lines[at];
            const int line = static_cast<int>(at) + 1;
            CheckLength(text, fileName, line);
            if (Skipped(text) || IndentedComment(text, doc.dialect)) {
                // Passed-over lines get an entry as well, which keeps them in their place between
                // the commands; without Texts::Kept the entry is there but its text is empty.
                ZoneEntry& entry = doc.entries.emplace_back();
                entry.isCommand = false;
                if (texts == Texts::Kept) {
                    entry.text = text;
                }
                continue;
            }
            // The server's commands end at the first line that begins with "S" or "$".
            if (text[0] == 'S' || text[0] == '$') {
                // `at` stays on the end line, which the count and the tail below start from.
                break;
            }
            if (IsSpace(text[0])) {
                // Neither empty nor a comment at this point, so the line is either all blanks or
                // has something indented; the two get different messages.
                Scan scan(text);
                scan.skipSpace();
                Fail(fileName, line,
                     scan.rest().empty()
                         ? "a line of blanks, which the server reads as a broken command"
                         : "a command must begin at the start of its line (the server does not "
                           "count an indented one), found " +
                               QuoteFound(text));
            }
            doc.entries.emplace_back().command =
                ReadCommandLine(text, doc.dialect, fileName, line, texts);
        }
        if (at >= lines.size()) {
            Fail(fileName, lines.empty() ? 1 : static_cast<int>(lines.size()),
                 "expected 'S' to end the commands, found the end of the file");
        }
        // The server sizes its command table by the lines it counts as commands, from the
        // fourth line it reads to the end of the file: those of a command letter and a
        // blank, and "S" alone. It stops when that count is not the commands it read and
        // the "S" (it writes the "S" past the table's end when the count is one short).
        int commands = 0;
        // Comments can be left out of the count: they start with "*" or a blank, or are empty, so
        // `counted` would refuse them. The commands all start with a known letter and a blank, so
        // it would accept each.
        for (const ZoneEntry& entry : doc.entries) {
            commands += entry.isCommand;
        }
        const auto counted = [&](std::string_view text) {
            return (text.size() >= 2 && text[1] == ' ' &&
                    std::string_view(letters).find(text[0]) != std::string_view::npos) ||
                   text == "S";
        };
        int estimated = commands;
        int overAt = 0;
        // Begins with the end line itself. With 5 commands, "S" brings the count to 6, which is
        // right. A later "M 0 ..." makes it 7 and fails at that line; "S" with a blank behind it
        // is not counted, leaving 5, and fails at the end line.
        for (std::size_t i = at; i < lines.size(); ++i) {
            const std::string_view text = lines[i];
            const int line = static_cast<int>(i) + 1;
            CheckLength(text, fileName, line);
            if (counted(text)) {
                ++estimated;
                // Line numbers start at 1, so 0 can mean that no line has gone over yet; only the
                // first one is kept.
                if (estimated > commands + 1 && overAt == 0) {
                    overAt = line;
                }
            }
            if (texts == Texts::Kept) {
                // The tail includes the line that ended the commands, followed by everything after
                // it.
                doc.tail.emplace_back(text);
            }
        }
        const std::string serverWords =
            estimated == 0 ? "(the server stops: \"" + fileName + " is empty!\")"
                           : "(the server stops: \"Zone command count mismatch for " + fileName +
                                 ". Estimated: " + std::to_string(estimated) +
                                 ", Actual: " + std::to_string(commands + 1) + "\")";
        if (estimated > commands + 1) {
            Fail(fileName, overAt,
                 "a line after 'S' that the server counts as a command, found " +
                     QuoteFound(lines[static_cast<std::size_t>(overAt - 1)]) + " " + serverWords);
        }
        if (estimated < commands + 1) {
            // Not empty, since the loop above stopped on its first character.
            const std::string_view end = lines[at];
            Fail(fileName, static_cast<int>(at) + 1,
                 (end[0] == '$' ? std::string("expected 'S' to end the commands before the '$' ")
                                : "expected 'S' alone on the line that ends the commands, found " +
                                      QuoteFound(end) + " ") +
                     serverWords);
        }
        return doc;
    } catch (const ParseError& e) {
        // Only ParseError becomes a result; other exceptions, such as a failed allocation, pass
        // through.
        return e.error;
    }
}

} // namespace

// A file that cannot be read gives the reader's own error. Messages from the parse carry the bare
// file name, not the whole path.
Result<ZoneDocument> LoadZone(const std::string& path) {
    Result<std::string> data = ReadWholeFile(path);
    if (!data) {
        return data.error();
    }
    return ParseZone(data.value(), BareFileName(path));
}

} // namespace zw
