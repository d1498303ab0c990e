/*
 * Holds the steps that the readers and writers of record files share. On the reading side NextLine
 * fetches a line with its number and starting offset, EndsFile, ReadVnum and ReadTrigger judge or
 * parse that line, and the text helpers go back to the TextReader for what follows it. Bad input
 * leaves through FailAt or a thrown TbaOnlyLine, while pieces the server merely ignores become a
 * note. On the writing side the checks mirror the reading rules: they answer with a bool or a
 * refusal text for a value that would not read back as written.
 */
#include "core/RecordLines.h"

#include <algorithm>
#include <limits>

namespace zw {

// ---------------------------------------------------------------------------------------
// Reading

RecordLine NextLine(TextReader& in, std::string_view what) {
    // A record ends where the read of the line after it began: the comment lines before
    // that line belong to the next record.
    const std::size_t from = in.offset();
    in.SkipCommentLines();
    // Taken after the comment lines are passed and before ReadLine moves on, so that errors name
    // the line itself.
    const int number = in.line();
    const std::string_view text = in.ReadLine(what);
    return {text, number, from, in.indented()};
}

// A '$' ends the file whatever follows it, a '#' line only when its number reaches EndingVnum. A
// '#' with no digits behind it ends nothing.
bool EndsFile(const RecordLine& line) {
    if (line.text.starts_with('$')) {
        return true;
    }
    if (!line.text.starts_with('#')) {
        return false;
    }
    // The servers take the number as sscanf's "#%d" does: blanks, a sign and the digits
    // up to the first other byte ("#99999 end" and "# 100000" end the file). A number
    // beyond 32 bits ends nothing: the record's read refuses it.
    std::size_t i = 1;
    while (i < line.text.size() && (line.text[i] == ' ' || line.text[i] == '\t')) {
        ++i;
    }
    if (i < line.text.size() && (line.text[i] == '+' || line.text[i] == '-')) {
        // A negative number cannot reach EndingVnum, so its digits need no reading.
        if (line.text[i] == '-') {
            return false;
        }
        ++i;
    }
    long long number = 0;
    std::size_t digits = 0;
    for (; i < line.text.size() && line.text[i] >= '0' && line.text[i] <= '9'; ++i, ++digits) {
        number = number * 10 + (line.text[i] - '0');
        // Tested after each digit, so that number stays far inside a long long however many digits
        // the line has.
        if (number > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
    }
    return digits > 0 && number >= EndingVnum;
}

std::int32_t ReadVnum(const TextReader& in, const RecordLine& line, std::string_view what) {
    // The servers take a record's first line by its first byte.
    const std::size_t hash = line.text.starts_with('#') ? 0 : std::string_view::npos;
    if (hash == std::string_view::npos) {
        in.FailAt(line.number,
                  "expected '#' and " + std::string(what) + ", found " + QuoteFound(line.text));
    }
    // The number as sscanf's "#%d" reads it: blanks, a sign and the digits up to the first
    // other byte, which ends it ("#3001~" and "#3001#7" are 3001).
    std::string_view piece = line.text.substr(hash + 1);
    // For an empty or all-blank piece the search gives npos; min turns that into the piece's
    // length, which keeps the indexing below in range.
    const std::size_t start = std::min(piece.find_first_not_of(" \t"), piece.size());
    std::size_t end = start;
    if (end < piece.size() && (piece[end] == '-' || piece[end] == '+')) {
        ++end;
    }
    const std::size_t digits = end;
    while (end < piece.size() && piece[end] >= '0' && piece[end] <= '9') {
        ++end;
    }
    // From " 3001~" start is 1 and end 5, which leaves "3001". Where no digit was found the piece
    // stays whole, so that ToInt32 is given the text as it stands.
    if (end > digits) {
        piece = piece.substr(start, end - start);
    }
    const std::int32_t vnum = ToInt32(in, line.number, TrimTrailingBlanks(piece), what);
    // The servers keep a record's number in 16 bits: CircleMUD 3 with a sign, tbaMUD
    // without; a number past them would be another one.
    const bool circle = in.dialect() == Dialect::Circle;
    const std::int32_t low = circle ? -32768 : 0;
    const std::int32_t high = circle ? 32767 : 65535;
    // A number of EndingVnum or more passes this check and is returned, so a caller has to rule it
    // out itself, as EndsFile does. 40000 is refused for CircleMUD 3 and taken for tbaMUD; with -1
    // it is the other way round.
    if ((vnum < low || vnum > high) && vnum < EndingVnum) {
        in.FailAt(line.number, "expected " + std::string(what) + " as a number from " +
                                   std::to_string(low) + " to " + std::to_string(high) +
                                   ", found " + std::to_string(vnum) + " (" +
                                   DialectName(in.dialect()) + " keeps it in 16 bits" +
                                   (circle ? " with a sign" : "") + ")");
    }
    return vnum;
}

// Finishes the line the text closes on, so that the next read starts on a fresh one. ReadNameLine
// and ReadDescriptionLine do the same for the reader's other two kinds of text.
std::string ReadTildeLine(TextReader& in, std::string_view what) {
    std::string text = in.ReadTilde(what);
    in.SkipRestOfLine();
    return text;
}

std::string ReadNameLine(TextReader& in, std::string_view what) {
    std::string text = in.ReadName(what);
    in.SkipRestOfLine();
    return text;
}

std::string ReadDescriptionLine(TextReader& in, std::string_view what) {
    std::string text = in.ReadDescription(what);
    in.SkipRestOfLine();
    return text;
}

// Returns false with nothing changed for a line that does not begin with 'T', so the caller can
// try it as something else. The number is checked before TbaLine is asked: a malformed line fails
// as such and does not turn the reader to tbaMUD first.
bool ReadTrigger(TextReader& in, const RecordLine& line, Triggers& triggers, bool& sawTba) {
    if (!line.text.starts_with('T')) {
        return false;
    }
    const auto pieces = SplitBlanks(line.text);
    // "T3001" begins with the right letter but lacks the blank, so it is refused here and not
    // handed back as some other line.
    if (pieces[0] != "T") {
        in.FailAt(line.number, "expected a trigger line ('T' and a trigger number), found " +
                                   QuoteFound(line.text));
    }
    const std::int32_t vnum =
        ToInt32(in, line.number, Piece(in, line.number, pieces, 1, "the trigger number"),
                "the trigger number");
    NoMorePieces(in, line.number, pieces, 2, "the trigger number");
    TbaLine(in, line.number, "a trigger line " + QuoteFound(line.text), sawTba);
    // Reached only when TbaLine has not thrown, so a line the dialect does not allow adds no
    // trigger.
    triggers.push_back(vnum);
    return true;
}

void FailIndented(const TextReader& in, const RecordLine& line, std::string_view expected,
                  std::string_view serverWords) {
    in.FailAt(line.number, "expected " + std::string(expected) +
                               " at the start of its line, found " + QuoteFound(line.text) +
                               " behind blanks (the server stops: \"" + std::string(serverWords) +
                               "\")");
}

void NoteIgnoredPieces(std::vector<ReadNote>& notes, int line, std::int32_t vnum,
                       std::span<const std::string_view> pieces, std::size_t count,
                       std::string_view record, std::string_view what) {
    if (pieces.size() <= count) {
        return;
    }
    // The pieces have to be views into one and the same line: the quote runs from the first
    // ignored piece to the end of the last, with the blanks between them as they stand. With a
    // count of 2, "1 2 3 4" gives "3 4".
    const char* begin = pieces[count].data();
    const char* end = pieces.back().data() + pieces.back().size();
    notes.push_back(
        {ReadNote::Kind::IgnoredPieces, line, vnum,
         std::string(record) + ": the server ignores " +
             QuoteFound(std::string_view(begin, static_cast<std::size_t>(end - begin))) +
             " after " + std::string(what)});
}

// 11, 12 and 13 take "th" in every hundred, so the last two digits are tested before the last one:
// 21 gives "21st", 111 gives "111th".
std::string Ordinal(int n) {
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

// Fits a call at the first entry too many: with a limit of 6 the message says "at most 6" and
// "found a 7th".
void FailOverLimit(const TextReader& in, int line, int most, std::string_view entries,
                   std::string_view found) {
    in.FailAt(line, "expected at most " + std::to_string(most) + " " + std::string(entries) +
                        ", found a " + Ordinal(most + 1) + " " + std::string(found));
}

// ---------------------------------------------------------------------------------------
// Writing

void WriteTriggers(TextWriter& out, const Triggers& triggers) {
    // The list's order becomes the order in the file, and each line has the form ReadTrigger takes
    // back.
    for (const std::int32_t trigger : triggers) {
        out.Line("T " + std::to_string(trigger));
    }
}

// ---------------------------------------------------------------------------------------
// What keeps a record from being written

bool HoldsTilde(std::string_view text) {
    return text.find('~') != std::string_view::npos;
}

// For CircleMUD 3 any '~' ends the text. For tbaMUD only one at the end of a line does, CRs aside:
// "a~b" passes, "a~\r\nb" does not.
bool TildeEndsEarly(std::string_view text, Dialect dialect, bool lineBreakAfter) {
    if (dialect == Dialect::Circle) {
        return HoldsTilde(text);
    }
    for (std::size_t i = text.find('~'); i != std::string_view::npos; i = text.find('~', i + 1)) {
        std::size_t after = i + 1;
        while (after < text.size() && text[after] == '\r') {
            ++after;
        }
        // A '~' at the very end of the text has no next byte to look at, so the caller says
        // through lineBreakAfter whether a line break will follow it in the file.
        if (after < text.size() ? text[after] == '\n' : lineBreakAfter) {
            return true;
        }
    }
    return false;
}

// Lets a line through when the reader is on tbaMUD already or can still be turned to it; turnTba
// is tried only in the second case. sawTba is set but not cleared here, so one flag can serve for
// many lines.
void TbaLine(TextReader& in, int line, std::string_view what, bool& sawTba) {
    if (in.dialect() == Dialect::Tba || in.turnTba()) {
        sawTba = true;
        return;
    }
    throw TbaOnlyLine{Error{in.fileName(), line,
                            "expected a line of CircleMUD 3's grammar, found " + std::string(what) +
                                ", which only tbaMUD reads"}};
}

// An empty string means that the number may be written. Any other answer stands for a '#' line
// that EndsFile would take for the end of the file.
std::string EndingVnumRefusal(std::int32_t vnum) {
    if (vnum < EndingVnum) {
        return "";
    }
    return "the number " + std::to_string(vnum) +
           " would end the file for the servers, which load no record after a '#' line of " +
           std::to_string(EndingVnum) + " or more";
}

// Unlike TbaLine this has a third way out: it returns false when the reader stays with CircleMUD 3
// for good, and the caller then reads the line by that grammar.
bool TbaForm(TextReader& in, int line, std::string_view what, bool& sawTba) {
    if (in.dialect() == Dialect::Tba || in.turnTba()) {
        sawTba = true;
        return true;
    }
    // Asked only after turnTba has failed. A reader that may still turn gets the exception, here
    // with its second member set to true, which TbaLine leaves at its default.
    if (!in.mayTurnTba()) {
        return false;
    }
    throw TbaOnlyLine{Error{in.fileName(), line,
                            "expected a line of CircleMUD 3's grammar, found " + std::string(what) +
                                ", which only tbaMUD reads"},
                      true};
}

std::string TildeRefusal(std::string_view field, bool plural) {
    return std::string(field) + (plural ? " hold a '~', which would end them early"
                                        : " holds a '~', which would end it early");
}

// The wording follows TildeEndsEarly: a tbaMUD text may hold a '~' inside a line, so the message
// names the end of the line as the trouble.
std::string TildeRefusal(std::string_view field, Dialect dialect, bool plural) {
    if (dialect == Dialect::Circle) {
        return TildeRefusal(field, plural);
    }
    return std::string(field) +
           (plural ? " hold a '~' at the end of a line, which would end them early"
                   : " holds a '~' at the end of a line, which would end it early");
}

// The comma counts because TextReader::ReadLine cuts lines at commas, so a word holding one would
// come back in two parts.
bool SplitsLine(std::string_view piece) {
    return piece.find_first_of(" \t\n,") != std::string_view::npos;
}

std::string SplitRefusal(std::string_view field, bool plural, std::string_view line) {
    return std::string(field) + (plural ? " hold" : " holds") +
           " a blank, a comma or a line break, which would split " + std::string(line);
}

} // namespace zw
