/*
 * Turns the text of a mobile file into a table of records and back. Reading goes from LoadMobiles
 * through ParseMobiles, which calls ReadMobile for one mobile after another and hands each the "#"
 * line that the call before it returned. A ParseError thrown on the way is caught in ParseMobiles
 * and becomes an error result. Writing goes from WriteMobiles through FormatMobiles, which checks
 * the records it is to write before it puts out a first line. Both directions walk the ESpecs
 * table, so an entry added there is both read and written.
 */
#include "mobiles/records/MobileFile.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"

#include <optional>
#include <tuple>

namespace zw {
namespace {

// The E-specs in the order the file gives them. A line belongs to one when it begins
// with its keyword and the colon (case-sensitive, so "StrAdd:" is not "Str:").
struct ESpec {
    std::string_view keyword; // with its colon
    // The member the value goes to or comes from; it lets one loop serve all the keywords.
    std::int16_t MobileRecord::*field;
    const char* what;
};

// FormatMobiles writes the E-specs in this order. Reading accepts them in any order, since no
// keyword with its colon is the beginning of another.
constexpr ESpec ESpecs[] = {
    {"BareHandAttack:", &MobileRecord::bareHandAttack, "the bare hand attack"},
    {"Str:", &MobileRecord::strength, "the strength"},
    {"StrAdd:", &MobileRecord::strengthAdd, "the strength addition"},
    {"Int:", &MobileRecord::intelligence, "the intelligence"},
    {"Wis:", &MobileRecord::wisdom, "the wisdom"},
    {"Dex:", &MobileRecord::dexterity, "the dexterity"},
    {"Con:", &MobileRecord::constitution, "the constitution"},
    {"Cha:", &MobileRecord::charisma, "the charisma"},
};

// One E-spec line; a line of any other keyword is dropped.
void ReadESpec(const TextReader& in, const RecordLine& line, MobileRecord& record) {
    for (const ESpec& spec : ESpecs) {
        if (line.text.starts_with(spec.keyword)) {
            // The value is the first piece after the colon ("Str: 18", also "Str:18").
            const auto pieces =
                SplitBlanks(std::string_view(line.text).substr(spec.keyword.size()));
            // A keyword given twice keeps the value of its later line.
            record.*spec.field =
                ToInt16(in, line.number, Piece(in, line.number, pieces, 0, spec.what), spec.what);
            // Pieces after the first are not looked at: "Str: 18 20" stores 18.
            return;
        }
    }
}

// Reads one mobile whose "#" line is `current`; returns the line after it.
RecordLine ReadMobile(TextReader& in, const RecordLine& current, MobileRecord& record) {
    // The caller has already read the "#" line; each read below takes the next part of the file,
    // so these calls must stay in file order.
    record.vnum = ReadVnum(in, current, "the mobile's virtual number");
    record.aliasList = ReadTildeLine(in, "the alias list");
    record.shortDesc = ReadTildeLine(in, "the short description");
    record.longDesc = ReadDescriptionLine(in, "the long description");
    record.detailedDesc = ReadDescriptionLine(in, "the detailed description");

    const RecordLine flags = NextLine(in, "the flags line");
    // "ab 0 350 E" gives the action flags "ab", the affect flags "0", the alignment 350 and the
    // type "E". The flags stay text and are not decoded here.
    const auto flagPieces = SplitBlanks(flags.text);
    record.actionFlags = Piece(in, flags.number, flagPieces, 0, "the action flags");
    record.affectFlags = Piece(in, flags.number, flagPieces, 1, "the affect flags");
    record.alignment = ToInt32(
        in, flags.number, Piece(in, flags.number, flagPieces, 2, "the alignment"), "the alignment");
    record.mobType = Piece(in, flags.number, flagPieces, 3, "the mobile type");

    const RecordLine numbers = NextLine(in, "the level line");
    const auto numberPieces = SplitBlanks(numbers.text);
    // `index` counts the pieces of this one line from 0, and errors carry the line's own number.
    const auto number16 = [&](std::size_t index, std::string_view what) {
        return ToInt16(in, numbers.number, Piece(in, numbers.number, numberPieces, index, what),
                       what);
    };
    // "5 15 10 2d10+40 1d6+1" gives level 5, THAC0 15 and armour class 10; both dice texts are
    // kept as written.
    record.level = number16(0, "the level");
    record.thac0 = number16(1, "the THAC0");
    record.armorClass = number16(2, "the armour class");
    record.hitPointDice = Piece(in, numbers.number, numberPieces, 3, "the hit-point dice");
    record.bareHandDamage = Piece(in, numbers.number, numberPieces, 4, "the bare hand damage");

    const RecordLine money = NextLine(in, "the gold line");
    const auto moneyPieces = SplitBlanks(money.text);
    record.gold =
        ToInt32(in, money.number, Piece(in, money.number, moneyPieces, 0, "the gold"), "the gold");
    record.experience =
        ToInt32(in, money.number, Piece(in, money.number, moneyPieces, 1, "the experience"),
                "the experience");

    const RecordLine positions = NextLine(in, "the positions line");
    const auto positionPieces = SplitBlanks(positions.text);
    const auto position16 = [&](std::size_t index, std::string_view what) {
        return ToInt16(in, positions.number,
                       Piece(in, positions.number, positionPieces, index, what), what);
    };
    record.loadPosition = position16(0, "the load position");
    record.defaultPosition = position16(1, "the default position");
    record.gender = position16(2, "the gender");

    constexpr std::string_view nextRecord = "the next mobile's '#' line or '$'";
    // Only the line after the positions shows whether an E-spec block follows, so it is read ahead
    // and must be handed back if it belongs to the next mobile.
    RecordLine line = NextLine(in, nextRecord);
    // A colon opens the E-spec block. An "E" line right here is a block with no
    // E-specs: that is how a mobile of type "E" whose E-specs are all 0 is written.
    if (line.text.find(':') == std::string::npos && TrimTrailingBlanks(line.text) != "E") {
        return line;
    }
    // A first line "E" skips the loop, and the read after it then passes over that line.
    while (TrimTrailingBlanks(line.text) != "E") {
        // A block that runs into the next mobile or the end of the file ends there. A
        // mobile of type "S" with E-specs is written without the closing "E".
        if (line.text.starts_with('#') || EndsFile(line)) {
            // The line is returned, not dropped: the caller needs it as the next mobile's "#" line
            // or as the end of the file.
            return line;
        }
        ReadESpec(in, line, record);
        line = NextLine(in, "an E-spec line or the 'E' line ending them");
    }
    return NextLine(in, nextRecord);
}

// Why a text cannot stand as one piece of its number line, or "".
std::string PieceProblem(std::string_view text, std::string_view field, bool mayBeEmpty,
                         bool plural) {
    // Emptiness is tested first, and only where it is not allowed; FormatMobiles writes empty
    // flags as "0", so they may be empty here.
    if (text.empty() && !mayBeEmpty) {
        return std::string(field) + (plural ? " are empty" : " is empty");
    }
    // A text that came back as two pieces would shift those after it: action flags "a b" would put
    // "b" in the place of the affect flags.
    if (SplitsLine(text)) {
        return SplitRefusal(field, plural, "its line");
    }
    return {};
}

// Returns the first problem found, or nothing when the record can be written. `index` counts from
// 0 and the message from 1, so index 0 is reported as "record 1".
std::optional<Error> CheckMobile(const MobileRecord& record, int index) {
    const auto refuse = [&](const std::string& problem) {
        return Error{"", 0,
                     "mobile " + std::to_string(record.vnum) + " (record " +
                         std::to_string(index + 1) + "): " + problem};
    };
    const std::pair<const std::string*, const char*> texts[] = {
        {&record.aliasList, "the alias list"},
        {&record.shortDesc, "the short description"},
        {&record.longDesc, "the long description"},
        {&record.detailedDesc, "the detailed description"},
    };
    // In the file a tilde ends a text, so one inside it would cut the text short and leave the
    // rest to be read as the next field.
    for (const auto& [text, field] : texts) {
        if (HoldsTilde(*text)) {
            return refuse(TildeRefusal(field));
        }
    }
    // The texts on the number lines are pieces of their line.
    const std::tuple<const std::string*, const char*, bool, bool> pieces[] = {
        {&record.actionFlags, "the action flags", true, true},
        {&record.affectFlags, "the affect flags", true, true},
        {&record.mobType, "the mobile type", false, false},
        {&record.hitPointDice, "the hit-point dice", false, true},
        {&record.bareHandDamage, "the bare hand damage", false, false},
    };
    // A line that begins with a double quote is read as a quoted text.
    if (record.actionFlags.starts_with('"')) {
        return refuse("the action flags begin with a double quote, which would hide the rest of "
                      "their line");
    }
    for (const auto& [text, field, mayBeEmpty, plural] : pieces) {
        if (const std::string problem = PieceProblem(*text, field, mayBeEmpty, plural);
            !problem.empty()) {
            return refuse(problem);
        }
    }
    return std::nullopt;
}

// Joins the pieces with single blanks. An empty piece leaves no trace that SplitBlanks could find
// again: {"", "0"} gives "0", one piece instead of two. Callers must therefore pass pieces that
// are not empty.
std::string Numbers(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) {
        if (!line.empty()) {
            line += ' ';
        }
        line += piece;
    }
    return line;
}

} // namespace

// Fills the table from index 0 and returns the number of mobiles read with the line end found in
// the text. On a parse error the whole table is reset, so no half-read zone stays in it.
Result<LoadInfo> ParseMobiles(std::string_view data, const std::string& fileName,
                              MobileTable& table) {
    try {
        TextReader in(data, fileName);
        RecordLine line = NextLine(in, "a mobile's '#' line or '$'");
        int count = 0;
        while (!EndsFile(line)) {
            // Tested before table[count] is used, which would lie past the end. A file of exactly
            // TableCapacity mobiles passes, because its closing line ends the loop first.
            if (count == TableCapacity) {
                FailOverLimit(in, line.number, TableCapacity, "mobiles in a file",
                              "mobile " + QuoteFound(TrimTrailingBlanks(line.text)));
            }
            // The line returned is either the next mobile's first line or the end, which the loop
            // condition tells apart.
            line = ReadMobile(in, line, table[count]);
            ++count;
        }
        return LoadInfo{count, in.lineEnd()};
    } catch (const ParseError& failure) {
        ResetMobileTable(table);
        return failure.error;
    }
}

// A file that cannot be read returns its error before the table is touched.
Result<LoadInfo> LoadMobiles(const std::string& path, MobileTable& table) {
    Result<std::string> data = ReadWholeFile(path);
    if (!data) {
        return data.error();
    }
    return ParseMobiles(data.value(), BareFileName(path), table);
}

Result<std::string> FormatMobiles(MobileTable& table, int count, LineEnd lineEnd) {
    // A count of 0 is allowed and gives a file of the "$" line alone.
    if (count < 0 || count > TableCapacity) {
        return Error{"", 0, "cannot write " + std::to_string(count) + " mobiles"};
    }
    // This pass stands apart from the writing below, which changes empty flags; a refused record
    // thus leaves all the records as they were.
    for (int i = 0; i < count; ++i) {
        if (auto refused = CheckMobile(table[i], i)) {
            return *refused;
        }
    }

    TextWriter out(lineEnd);
    for (int i = 0; i < count; ++i) {
        MobileRecord& record = table[i];
        // Without the "0" the field would vanish from its line and the affect flags would be read
        // as the action flags.
        if (record.actionFlags.empty()) {
            record.actionFlags = "0";
        }
        if (record.affectFlags.empty()) {
            record.affectFlags = "0";
        }
        out.Line("#" + std::to_string(record.vnum));
        out.Tilde(record.aliasList);
        out.Tilde(record.shortDesc);
        out.Description(record.longDesc);
        out.Description(record.detailedDesc);
        out.Line(Numbers({record.actionFlags, record.affectFlags, std::to_string(record.alignment),
                          record.mobType}));
        out.Line(Numbers({std::to_string(record.level), std::to_string(record.thac0),
                          std::to_string(record.armorClass), record.hitPointDice,
                          record.bareHandDamage}));
        out.Line(Numbers({std::to_string(record.gold), std::to_string(record.experience)}));
        out.Line(Numbers({std::to_string(record.loadPosition),
                          std::to_string(record.defaultPosition), std::to_string(record.gender)}));
        for (const ESpec& spec : ESpecs) {
            // A strength of 18 gives "Str: 18"; a 0 gives no line, as it means the E-spec is not
            // given.
            if (const std::int16_t value = record.*spec.field; value != 0) {
                out.Line(std::string(spec.keyword) + " " + std::to_string(value));
            }
        }
        // The other types get no closing line; ReadMobile ends their block at the next "#" line or
        // the end of the file.
        if (record.mobType == "E") {
            out.Line("E");
        }
    }
    out.Line("$");
    return out.str();
}

Status WriteMobiles(const std::string& path, MobileTable& table, int count, LineEnd lineEnd) {
    return WriteFormatted(path, FormatMobiles(table, count, lineEnd));
}

} // namespace zw
