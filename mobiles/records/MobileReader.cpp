#include "mobiles/records/MobileReader.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileWriter.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace zw {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What sscanf makes of `line` by `format`, a format of "%d", blanks and other bytes, as the
// servers' loaders scan a mobile's number lines: the text of each number converted (its
// sign and digits), up to the first directive that fails, and where the scan stopped.
struct Scan {
    std::vector<std::string_view> numbers;
    std::size_t end = 0;
};

Scan ScanLine(std::string_view line, std::string_view format) {
    Scan scan;
    std::size_t at = 0;
    for (std::size_t f = 0; f < format.size(); ++f) {
        if (format[f] == ' ') {
            while (at < line.size() && IsSpace(line[at])) {
                ++at;
            }
        } else if (format[f] == '%') {
            ++f; // "%d"
            std::size_t from = at;
            while (from < line.size() && IsSpace(line[from])) {
                ++from;
            }
            std::size_t digits = from;
            if (digits < line.size() && (line[digits] == '+' || line[digits] == '-')) {
                ++digits;
            }
            std::size_t end = digits;
            while (end < line.size() && IsDigit(line[end])) {
                ++end;
            }
            if (end == digits) {
                break;
            }
            scan.numbers.push_back(line.substr(from, end - from));
            at = end;
        } else if (at < line.size() && line[at] == format[f]) {
            ++at;
        } else {
            break;
        }
    }
    scan.end = at;
    return scan;
}

// The number the servers' atoi takes from an E-spec's value: blanks, a sign and the digits
// up to the first other byte (0 for none); `rest` is what follows them.
int ServerAtoi(std::string_view value, std::string_view& rest) {
    std::size_t at = 0;
    while (at < value.size() && IsSpace(value[at])) {
        ++at;
    }
    const bool negative = at < value.size() && value[at] == '-';
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) {
        ++at;
    }
    // strtol's long, held at its limits, then cut to an int as atoi returns it.
    constexpr std::uint64_t most = std::numeric_limits<long>::max();
    const std::uint64_t limit = negative ? most + 1 : most;
    std::uint64_t number = 0;
    const std::size_t digits = at;
    for (; at < value.size() && IsDigit(value[at]); ++at) {
        const auto digit = static_cast<std::uint64_t>(value[at] - '0');
        number = number > (limit - digit) / 10 ? limit : number * 10 + digit;
    }
    rest = at == digits ? value : value.substr(at);
    const std::uint64_t held = negative ? ~number + 1 : number; // two's complement
    return static_cast<int>(static_cast<std::uint32_t>(held));
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Keywords compared as the servers' str_cmp compares them, without regard to case.
bool SameKeyword(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Upper(x) == Upper(y); });
}

// Reads one mobile file's records by one dialect's grammar.
class MobileReader {
public:
    MobileReader(std::string_view data, const std::string& fileName, Dialect dialect, bool& sawTba,
                 bool mayTurnTba, Texts texts = Texts::Kept)
        : in_(data, fileName), data_(data), built_{data, {}, 0}, sawTba_(sawTba) {
        in_.setDialect(dialect);
        in_.setMayTurnTba(mayTurnTba);
        in_.setTexts(texts);
    }

    MobileDocument Read() {
        RecordLine line = NextLine(in_, "a mobile's '#' line or '$'");
        if (line.indented) {
            FailIndented(in_, line, "a mobile's '#' line or '$'",
                         "Format error in mob file " + in_.fileName() + " near mob #-1");
        }
        while (!EndsFile(line)) {
            MobileRecord& record = built_.Next();
            line = ReadMobile(line, record);
            // CircleMUD tells the line after a mobile by its first byte; tbaMUD looks for
            // trigger lines there past every blank, but counted the file's mobiles by the
            // lines that begin with "#".
            if (line.indented && (in_.dialect() == Dialect::Circle || line.text.starts_with('#'))) {
                FailIndented(in_, line, "the next mobile's '#' line or '$'",
                             "Format error in mob file " + in_.fileName() + " near mob #" +
                                 std::to_string(record.vnum));
            }
            // The mobile ends where the read of the line after it began.
            built_.Close(line.from);
        }
        built_.End(in_.lineEnd());
        return std::move(built_.document);
    }

private:
    // "mobile 3000".
    static std::string Name(const MobileRecord& record) {
        return "mobile " + std::to_string(record.vnum);
    }
    // What a refusal adds of the words the server stops with: " (the server stops: "...")".
    static std::string ServerStops(const std::string& words) {
        return " (the server stops: \"" + words + "\")";
    }

    // `line` whole, with the blanks before it that the read skipped.
    std::string_view WholeLine(const RecordLine& line) const {
        std::size_t start = static_cast<std::size_t>(line.text.data() - data_.data());
        while (start > 0 && data_[start - 1] != '\n') {
            --start;
        }
        const std::size_t end =
            static_cast<std::size_t>(line.text.data() - data_.data()) + line.text.size();
        return data_.substr(start, end - start);
    }

    void Note(ReadNote::Kind kind, int line, const MobileRecord& record, std::string message) {
        built_.document.notes.push_back({kind, line, record.vnum, std::move(message)});
    }

    // Notes what follows the scanned part of a number line, which the server ignores.
    void NoteRest(const RecordLine& line, const Scan& scan, const MobileRecord& record,
                  std::string_view what) {
        std::string_view rest = line.text.substr(scan.end);
        while (!rest.empty() && IsSpace(rest.front())) {
            rest.remove_prefix(1);
        }
        if (!rest.empty()) {
            Note(ReadNote::Kind::IgnoredPieces, line.number, record,
                 Name(record) + ": the server ignores " + QuoteFound(rest) + " after " +
                     std::string(what));
        }
    }

    // One line of the E-spec block, as the server's parse_espec takes it: the keyword is
    // all before the first colon (the whole line when there is none), the value what
    // follows it. A keyword the server does not know is logged by the server, which reads
    // on: the line is kept as read and noted.
    void ReadESpec(const RecordLine& line, MobileRecord& record) {
        const std::string_view whole = WholeLine(line);
        for (const ESpec& spec : MobileESpecs) {
            std::string_view rest;
            if (!ESpecValue(whole, spec, in_.dialect(), &rest)) {
                continue;
            }
            if (spec.tbaOnly) {
                TbaLine(in_, line.number, "the E-spec " + QuoteFound(line.text), sawTba_);
            }
            const std::int16_t value = *ESpecValue(whole, spec, in_.dialect());
            if (in_.dialect() == Dialect::Circle &&
                ESpecValue(whole, spec, Dialect::Tba) != value) {
                // tbaMUD reads the line otherwise: a file found to be tbaMUD's further on
                // is read again from its start, by tbaMUD's grammar.
                in_.sawCircleOnlyLine();
            }
            record.*spec.field = value;
            if (whole != std::string(spec.keyword) + " " + std::to_string(value)) {
                record.especLines.emplace_back(whole);
            }
            while (!rest.empty() && IsSpace(rest.front())) {
                rest.remove_prefix(1);
            }
            if (!rest.empty()) {
                Note(ReadNote::Kind::IgnoredPieces, line.number, record,
                     Name(record) + ": the server ignores " + QuoteFound(rest) + " after " +
                         spec.what);
            }
            return;
        }
        const std::string_view keyword = whole.substr(0, whole.find(':'));
        record.especLines.emplace_back(whole);
        Note(ReadNote::Kind::UnknownESpec, line.number, record,
             Name(record) + ": the server knows no E-spec " + QuoteFound(keyword) +
                 " and ignores the line (it logs \"unrecognized espec keyword " +
                 std::string(keyword) + "\")");
    }

    // The flags line; returns its number.
    int ReadFlagsLine(MobileRecord& record) {
        const RecordLine flags = NextLine(in_, "the flags line");
        const auto pieces = SplitBlanks(flags.text);
        std::size_t at = 0;
        const auto next = [&](std::string_view what) {
            return std::string(Piece(in_, flags.number, pieces, at++, what));
        };
        // CircleMUD reads four pieces and ignores the rest; tbaMUD reads four or ten, and
        // stops at a line of five to nine.
        if (pieces.size() <= 4 || (pieces.size() < 10 && in_.dialect() == Dialect::Circle)) {
            record.actionFlags = next("the action flags");
            record.affectFlags = next("the affect flags");
            const std::string_view alignment = Piece(in_, flags.number, pieces, 2, "the alignment");
            std::string_view rest;
            if (in_.dialect() == Dialect::Tba) {
                // tbaMUD takes a line of four pieces by atoi and the first byte of the fourth.
                record.alignment = ServerAtoi(alignment, rest);
                record.mobType = Piece(in_, flags.number, pieces, 3, "the mobile type");
                if (!rest.empty()) {
                    Note(ReadNote::Kind::IgnoredPieces, flags.number, record,
                         Name(record) + ": the server ignores " + QuoteFound(rest) +
                             " in the alignment");
                }
                return flags.number;
            }
            // CircleMUD's "%s %s %d %c": the number, then the first byte after it and any
            // blanks, in its piece or the next ("0E" is the alignment 0 and the type E).
            const std::string_view tail =
                flags.text.substr(static_cast<std::size_t>(alignment.data() - flags.text.data()));
            const Scan scan = ScanLine(tail, "%d");
            record.alignment =
                ToInt32(in_, flags.number, scan.numbers.empty() ? alignment : scan.numbers[0],
                        "the alignment");
            std::size_t type = scan.end;
            while (type < tail.size() && IsSpace(tail[type])) {
                ++type;
            }
            if (type == tail.size()) {
                Piece(in_, flags.number, pieces, pieces.size(), "the mobile type");
            }
            std::size_t end = type;
            while (end < tail.size() && !IsSpace(tail[end])) {
                ++end;
            }
            record.mobType = tail.substr(type, end - type);
            rest = tail.substr(end);
            while (!rest.empty() && IsSpace(rest.front())) {
                rest.remove_prefix(1);
            }
            if (pieces.size() != 4) {
                in_.sawCircleOnlyLine(); // tbaMUD reads four pieces or ten
            }
            if (!rest.empty()) {
                Note(ReadNote::Kind::IgnoredPieces, flags.number, record,
                     Name(record) + ": the server ignores " + QuoteFound(rest) +
                         " after the mobile type");
            }
            return flags.number;
        }
        TbaLine(in_, flags.number, "a flags line of four action and four affect flag fields",
                sawTba_);
        if (pieces.size() < 10) {
            in_.FailAt(flags.number,
                       "expected four action and four affect flag fields, the alignment and the "
                       "mobile type, found " +
                           std::to_string(pieces.size()) + " pieces in " + QuoteFound(flags.text) +
                           ServerStops("Format error after string section of mob #" +
                                       std::to_string(record.vnum)));
        }
        record.actionFlags = next("the action flags");
        record.moreActionFlags.reserve(MoreFlagFields);
        for (int i = 0; i < MoreFlagFields; ++i) {
            record.moreActionFlags.push_back(next("the action flags"));
        }
        record.affectFlags = next("the affect flags");
        record.moreAffectFlags.reserve(MoreFlagFields);
        for (int i = 0; i < MoreFlagFields; ++i) {
            record.moreAffectFlags.push_back(next("the affect flags"));
        }
        record.alignment = ToInt32(in_, flags.number, next("the alignment"), "the alignment");
        record.mobType = next("the mobile type");
        NoteIgnoredPieces(built_.document.notes, flags.number, record.vnum, pieces, 10,
                          Name(record), "the mobile type");
        return flags.number;
    }

    // The level line, as the servers scan it: "# # # #d#+# #d#+#".
    void ReadLevelLine(MobileRecord& record) {
        const RecordLine numbers = NextLine(in_, "the level line");
        const Scan scan = ScanLine(numbers.text, " %d %d %d %dd%d+%d %dd%d+%d ");
        if (scan.numbers.size() < 9) {
            in_.FailAt(numbers.number,
                       "expected the level, the THAC0, the armour class, the hit-point dice and "
                       "the bare hand damage as '# # # #d#+# #d#+#', found " +
                           QuoteFound(numbers.text) +
                           ServerStops("Format error in mob #" + std::to_string(record.vnum) +
                                       ", first line after S flag"));
        }
        const auto& n = scan.numbers;
        record.level = ToInt16(in_, numbers.number, n[0], "the level");
        record.thac0 = ToInt16(in_, numbers.number, n[1], "the THAC0");
        record.armorClass = ToInt16(in_, numbers.number, n[2], "the armour class");
        record.hitPointDice = std::string(n[3]) + "d" + std::string(n[4]) + "+" + std::string(n[5]);
        record.bareHandDamage =
            std::string(n[6]) + "d" + std::string(n[7]) + "+" + std::string(n[8]);
        NoteRest(numbers, scan, record, "the bare hand damage");
    }

    void ReadGoldLine(MobileRecord& record) {
        const RecordLine money = NextLine(in_, "the gold line");
        const Scan scan = ScanLine(money.text, " %d %d ");
        if (scan.numbers.size() < 2) {
            in_.FailAt(money.number,
                       "expected the gold and the experience as '# #', found " +
                           QuoteFound(money.text) +
                           ServerStops("Format error in mob #" + std::to_string(record.vnum) +
                                       ", second line after S flag"));
        }
        record.gold = ToInt32(in_, money.number, scan.numbers[0], "the gold");
        record.experience = ToInt32(in_, money.number, scan.numbers[1], "the experience");
        NoteRest(money, scan, record, "the experience");
    }

    void ReadPositionsLine(MobileRecord& record) {
        const RecordLine positions = NextLine(in_, "the positions line");
        const Scan scan = ScanLine(positions.text, " %d %d %d ");
        if (scan.numbers.size() < 3) {
            in_.FailAt(positions.number,
                       "expected the load position, the default position and the gender as "
                       "'# # #', found " +
                           QuoteFound(positions.text) +
                           ServerStops("Format error in last line of mob #" +
                                       std::to_string(record.vnum)));
        }
        const auto& n = scan.numbers;
        record.loadPosition = ToInt16(in_, positions.number, n[0], "the load position");
        record.defaultPosition = ToInt16(in_, positions.number, n[1], "the default position");
        record.gender = ToInt16(in_, positions.number, n[2], "the gender");
        NoteRest(positions, scan, record, "the gender");
    }

    // Reads one mobile whose "#" line is `current`; returns the line after it.
    RecordLine ReadMobile(const RecordLine& current, MobileRecord& record) {
        record.vnum = ReadVnum(in_, current, "the mobile's virtual number");
        record.aliasList = ReadTildeLine(in_, "the alias list");
        record.shortDesc = ReadNameLine(in_, "the short description");
        record.longDesc = ReadDescriptionLine(in_, "the long description");
        record.longDescClosesText = in_.tildeClosedText();
        record.detailedDesc = ReadDescriptionLine(in_, "the detailed description");
        record.detailedDescClosesText = in_.tildeClosedText();
        const int flagsLine = ReadFlagsLine(record);
        // The servers take the type from the first byte of its piece, in any case.
        const char letter = MobTypeLetter(record.mobType);
        if (letter != 'S' && letter != 'E') {
            in_.FailAt(flagsLine,
                       "expected the mobile type S or E, found " + QuoteFound(record.mobType) +
                           ServerStops("Unsupported mob type '" + record.mobType.substr(0, 1) +
                                       "' in mob #" + std::to_string(record.vnum)));
        }
        ReadLevelLine(record);
        ReadGoldLine(record);
        ReadPositionsLine(record);

        constexpr std::string_view nextRecord = "the next mobile's '#' line or '$'";
        RecordLine line = letter == 'E' ? ReadESpecs(record) : NextLine(in_, nextRecord);
        // tbaMUD's trigger lines follow the mobile.
        while (ReadTrigger(in_, line, record.triggers, sawTba_)) {
            line = NextLine(in_, "a trigger line, the next mobile's '#' line or '$'");
        }
        return line;
    }

    // The E-spec block of a mobile of type E, up to its "E" line, which stands alone on its
    // line; returns the line after it. The server reads every other line as an E-spec, a
    // "$" line too, and stops at a "#" line or the end of the file.
    RecordLine ReadESpecs(MobileRecord& record) {
        const std::string vnum = std::to_string(record.vnum);
        int looksClosing = 0; // an "E" line with blanks after it, which closes nothing
        for (;;) {
            in_.SkipCommentLines();
            if (in_.atEnd()) {
                in_.FailAt(data_.ends_with('\n') ? in_.line() - 1 : in_.line(),
                           "expected the 'E' line ending the E-specs of " + Name(record) +
                               ", found the end of the file" + ClosingHint(looksClosing) +
                               ServerStops("Unexpected end of file reached after mob #" + vnum));
            }
            const RecordLine line = NextLine(in_, "an E-spec line or the 'E' line ending them");
            const std::string_view whole = WholeLine(line);
            if (whole == "E") {
                KeepESpecLinesAsWritten(record);
                return NextLine(in_, "a trigger line, the next mobile's '#' line or '$'");
            }
            if (whole.starts_with('#')) {
                in_.FailAt(line.number, "expected the 'E' line ending the E-specs of " +
                                            Name(record) + ", found " + QuoteFound(whole) +
                                            ClosingHint(looksClosing) +
                                            ServerStops("Unterminated E section in mob #" + vnum));
            }
            if (looksClosing == 0 && TrimTrailingBlanks(whole) == "E") {
                looksClosing = line.number;
            }
            ReadESpec(line, record);
        }
    }

    // The E-spec lines kept as read in the order they are written back, and only those
    // written back: for each E-spec the last that reads as its value, then the lines of
    // keywords the server does not know, in file order.
    void KeepESpecLinesAsWritten(MobileRecord& record) const {
        std::vector<std::string> lines;
        for (const ESpec* spec : ESpecOrder(record)) {
            if (const std::string* kept = KeptESpecLine(record, *spec, in_.dialect())) {
                lines.push_back(*kept);
            }
        }
        for (std::string& line : record.especLines) {
            if (IsUnknownESpec(line, in_.dialect())) {
                lines.push_back(std::move(line));
            }
        }
        record.especLines = std::move(lines);
    }

    static std::string ClosingHint(int looksClosing) {
        if (looksClosing == 0) {
            return {};
        }
        return " (the 'E' of line " + std::to_string(looksClosing) +
               " ends nothing: blanks follow it)";
    }

    TextReader in_;
    std::string_view data_;
    DocumentBuilder<MobileRecord> built_;
    // Belongs to the caller, who can still read it after this reader is gone.
    bool& sawTba_;
};

} // namespace

Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName) {
    return ParseMobiles(data, fileName, Texts::Kept);
}

Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName,
                                    Texts texts) {
    // Each call of the callback builds a new reader, so a further pass starts at the first byte
    // with no records from an earlier one.
    return ReadEitherDialect<MobileRecord>([&](Dialect dialect, bool& sawTba, bool mayTurnTba) {
        return MobileReader(data, fileName, dialect, sawTba, mayTurnTba, texts).Read();
    });
}

Result<MobileDocument> ParseMobilesIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect) {
    // The reader takes the dialect handed to the callback as `d`. No `texts` is passed, so the
    // constructor's default keeps them.
    return ReadInDialect<MobileRecord>(
        [&](Dialect d, bool& sawTba, bool mayTurnTba) {
            return MobileReader(data, fileName, d, sawTba, mayTurnTba).Read();
        },
        dialect);
}

std::optional<std::int16_t> ESpecValue(std::string_view line, const ESpec& spec, Dialect dialect,
                                       std::string_view* rest) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos ||
        !SameKeyword(line.substr(0, colon), spec.keyword.substr(0, spec.keyword.size() - 1))) {
        return std::nullopt;
    }
    std::string_view after;
    const int number = ServerAtoi(line.substr(colon + 1), after);
    if (rest) {
        *rest = after;
    }
    const int high = dialect == Dialect::Tba ? spec.tbaHigh : spec.high;
    return static_cast<std::int16_t>(std::clamp<int>(number, spec.low, high));
}

Result<MobileDocument> LoadMobiles(const std::string& path) {
    return LoadDocument(MobileFile, path);
}

} // namespace zw
