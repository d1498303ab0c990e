/*
 * Turns mobile records into the text of a mobile file and decides beforehand whether a record can
 * be written at all. MobileProblem is the gate: it returns the first reason against writing, and
 * FormatMobile relies on it, since it writes every field without checking it. FormatMobile puts
 * the lines in a fixed order, with ESpecOrder, KeptESpecLine and IsUnknownESpec sharing out the
 * E-spec block between stored values and lines kept from the file. MobileFile ties these functions
 * and the parsers into the one row that FormatMobiles and WriteMobiles hand to the document code.
 */
#include "mobiles/records/MobileWriter.h"

#include "core/RecordLines.h"
#include "mobiles/records/MobileReader.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <tuple>

namespace zw {
namespace {

// Why a text cannot stand as one piece of its number line, or "".
std::string PieceProblem(std::string_view text, std::string_view field, bool mayBeEmpty,
                         bool plural) {
    // An empty piece would vanish between two blanks and the pieces after it would move up:
    // without hit-point dice, the bare hand damage would be read in their place.
    if (text.empty() && !mayBeEmpty) {
        return std::string(field) + (plural ? " are empty" : " is empty");
    }
    if (SplitsLine(text)) {
        return SplitRefusal(field, plural, "its line");
    }
    return {};
}

// Joins the pieces with single blanks. It does not drop empty ones, which would leave a doubled or
// trailing blank, so callers pass only filled pieces.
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

// A plain function, so that MobileFile can hold it beside the other function entries.
std::int32_t MobileVnum(const MobileRecord& record) {
    return record.vnum;
}

} // namespace

std::string MobileProblem(const MobileRecord& record, Dialect dialect) {
    // The last value tells whether a line break follows the text before its closing tilde. The
    // alias list and short description are closed at once; a description is too when its
    // ClosesText flag is set.
    const std::tuple<const std::string*, const char*, bool> texts[] = {
        {&record.aliasList, "the alias list", false},
        {&record.shortDesc, "the short description", false},
        {&record.longDesc, "the long description", !record.longDescClosesText},
        {&record.detailedDesc, "the detailed description", !record.detailedDescClosesText},
    };
    for (const auto& [text, field, lineBreakAfter] : texts) {
        if (TildeEndsEarly(*text, dialect, lineBreakAfter)) {
            return TildeRefusal(field, dialect);
        }
    }
    // Both lists are empty or both hold MoreFlagFields entries. The first field of each kind is
    // stored apart, hence the + 1 in the message: three more action and no more affect fields are
    // reported as 4 and 1.
    if (record.moreActionFlags.size() != record.moreAffectFlags.size() ||
        (!record.moreActionFlags.empty() &&
         static_cast<int>(record.moreActionFlags.size()) != MoreFlagFields)) {
        return "the mobile has " + std::to_string(record.moreActionFlags.size() + 1) +
               " action and " + std::to_string(record.moreAffectFlags.size() + 1) +
               " affect flag fields, where a flags line holds one or four of each";
    }
    // Only splitting is tested here, because FormatMobile passes each field through FlagField,
    // which gives an empty one as "0".
    for (const auto& more : {record.moreActionFlags, record.moreAffectFlags}) {
        for (const std::string& flags : more) {
            if (SplitsLine(flags)) {
                return SplitRefusal("the flags", true, "its line");
            }
        }
    }
    if (dialect == Dialect::Circle) {
        if (!record.moreActionFlags.empty()) {
            return "four action and affect flag fields are tbaMUD's, which CircleMUD 3 does "
                   "not read";
        }
        // Zero means "not given", so a tbaMUD-only E-spec stands in the way only when it has a
        // value.
        for (const ESpec& spec : MobileESpecs) {
            if (spec.tbaOnly && record.*spec.field != 0) {
                return "the E-spec " + std::string(spec.keyword) +
                       " is tbaMUD's, which CircleMUD 3 does not read";
            }
        }
        if (!record.triggers.empty()) {
            return "triggers are tbaMUD's, which CircleMUD 3 does not read";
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
        return "the action flags begin with a double quote, which would hide the rest of "
               "their line";
    }
    for (const auto& [text, field, mayBeEmpty, plural] : pieces) {
        if (std::string problem = PieceProblem(*text, field, mayBeEmpty, plural);
            !problem.empty()) {
            return problem;
        }
    }
    // Only the first letter counts, so "e" and "Ex" pass and are written as they stand.
    const char letter = MobTypeLetter(record.mobType);
    if (letter != 'S' && letter != 'E') {
        return "the mobile type " + QuoteFound(record.mobType) +
               " is neither S nor E, which the server refuses";
    }
    // Empty dice were refused above with a plainer message; what arrives here has text, such as
    // "1d6", which fails for lack of a bonus.
    for (const auto& [dice, field] : {std::pair{&record.hitPointDice, "the hit-point dice"},
                                      std::pair{&record.bareHandDamage, "the bare hand damage"}}) {
        if (!IsServerDice(*dice)) {
            return std::string(field) + " " + QuoteFound(*dice) +
                   " are not of the form the server reads (count d size + bonus, '2d8+10')";
        }
    }
    const bool especs = !record.especLines.empty() ||
                        std::any_of(std::begin(MobileESpecs), std::end(MobileESpecs),
                                    [&](const ESpec& spec) { return record.*spec.field != 0; });
    if (especs && letter != 'E') {
        return "the mobile has E-specs, which the server reads only for a mobile of type E";
    }
    // Each of these would change the structure of the block: a line break makes two lines, "#"
    // looks like the start of the next record, "*" marks a comment, and "E" alone closes the block
    // early.
    for (const std::string& line : record.especLines) {
        if (line.empty() || line.find('\n') != std::string::npos || line.starts_with('#') ||
            line.starts_with('*') || line == "E") {
            return "the E-spec line " + QuoteFound(line) + " would not read back as one";
        }
    }
    return {};
}

// Walks one cursor through the text. In "2d8+10" it stops at 1, 2, 3, 4 and 6, the last being the
// length. A sign may follow the plus, so "1d6+-2" passes, while "1d6-2" lacks the required "+".
bool IsServerDice(std::string_view dice) {
    // "%dd%d+%d": a sign and digits, "d", a sign and digits, "+", a sign and digits.
    std::size_t at = 0;
    const auto number = [&] {
        if (at < dice.size() && (dice[at] == '+' || dice[at] == '-')) {
            ++at;
        }
        const std::size_t digits = at;
        while (at < dice.size() && dice[at] >= '0' && dice[at] <= '9') {
            ++at;
        }
        // A sign without digits is no number, so "+d6+1" fails here.
        return at > digits;
    };
    // The cursor moves on even when the character differs; that is harmless because the chain
    // below stops at the first failure.
    const auto literal = [&](char c) { return at < dice.size() && dice[at++] == c; };
    // The parts must be tested in this order, as each starts where the one before stopped. The
    // final comparison refuses trailing text, as in "1d6+1x".
    return number() && literal('d') && number() && literal('+') && number() && at == dice.size();
}

// The pointers lead into the constant table and stay valid for the whole run.
std::vector<const ESpec*> ESpecOrder(const MobileRecord& record) {
    // A mobile of tbaMUD's form has its E-specs in the order tbaMUD's saver writes them.
    const bool tbaOrder = !record.moreActionFlags.empty();
    std::vector<const ESpec*> order;
    // The tbaOrder values must cover 0 to the table's size less one, each once: the search result
    // is dereferenced unchecked. In that order Dex, at place 3, comes before Int, at place 4.
    for (int place = 0; place < static_cast<int>(std::size(MobileESpecs)); ++place) {
        order.push_back(tbaOrder
                            ? &*std::find_if(std::begin(MobileESpecs), std::end(MobileESpecs),
                                             [&](const ESpec& s) { return s.tbaOrder == place; })
                            : &MobileESpecs[place]);
    }
    return order;
}

// The pointer leads into record.especLines and lasts only until that list changes. With
// intelligence 3 the line "Int: 0", which reads as 3, is kept; once the value is 12 it no longer
// matches and FormatMobile writes "Int: 12".
const std::string* KeptESpecLine(const MobileRecord& record, const ESpec& spec, Dialect dialect) {
    const std::string* kept = nullptr;
    for (const std::string& line : record.especLines) {
        if (ESpecValue(line, spec, dialect) == record.*spec.field) {
            kept = &line;
        }
    }
    return kept;
}

// A line of a known keyword whose value has since changed is neither kept by KeptESpecLine nor
// unknown here, so it drops out of the file.
bool IsUnknownESpec(std::string_view line, Dialect dialect) {
    return std::none_of(std::begin(MobileESpecs), std::end(MobileESpecs), [&](const ESpec& spec) {
        return ESpecValue(line, spec, dialect).has_value();
    });
}

// Fields already present stay as they are, so a second call changes nothing.
void UseTbaForm(MobileRecord& mobile) {
    mobile.moreActionFlags.resize(MoreFlagFields, "0");
    mobile.moreAffectFlags.resize(MoreFlagFields, "0");
}

void FormatMobile(TextWriter& out, const MobileRecord& record, int, Dialect dialect) {
    out.Line("#" + std::to_string(record.vnum));
    out.Tilde(record.aliasList);
    out.Tilde(record.shortDesc);
    out.Description(record.longDesc, record.longDescClosesText);
    out.Description(record.detailedDesc, record.detailedDescClosesText);
    // All action fields come before the affect fields. With the four-field form, "ab" and "c" and
    // no other flags give "ab 0 0 0 c 0 0 0"; with the short form, "ab c".
    std::string flags = FlagField(record.actionFlags);
    for (const std::string& more : record.moreActionFlags) {
        flags += " " + FlagField(more);
    }
    flags += " " + FlagField(record.affectFlags);
    for (const std::string& more : record.moreAffectFlags) {
        flags += " " + FlagField(more);
    }
    out.Line(Numbers({flags, std::to_string(record.alignment), record.mobType}));
    out.Line(
        Numbers({std::to_string(record.level), std::to_string(record.thac0),
                 std::to_string(record.armorClass), record.hitPointDice, record.bareHandDamage}));
    out.Line(Numbers({std::to_string(record.gold), std::to_string(record.experience)}));
    out.Line(Numbers({std::to_string(record.loadPosition), std::to_string(record.defaultPosition),
                      std::to_string(record.gender)}));
    // The kept line is tried before the value, so a line that reads as 0 survives although a plain
    // 0 is not written. For type S nothing comes out, since MobileProblem allows it no E-specs.
    for (const ESpec* spec : ESpecOrder(record)) {
        if (const std::string* kept = KeptESpecLine(record, *spec, dialect)) {
            out.Line(*kept);
        } else if (const std::int16_t value = record.*spec->field; value != 0) {
            out.Line(std::string(spec->keyword) + " " + std::to_string(value));
        }
    }
    // The closing "E" is written even when the mobile has no E-specs, because type E promises a
    // block and the reader needs its end.
    if (MobTypeLetter(record.mobType) == 'E') {
        for (const std::string& line : record.especLines) {
            if (IsUnknownESpec(line, dialect)) {
                out.Line(line);
            }
        }
        out.Line("E");
    }
    WriteTriggers(out, record.triggers);
}

// Filled by position, so the entries must follow the order of RecordKind's members.
const RecordKind<MobileRecord> MobileFile{"mobiles",
                                          "mobile",
                                          ".mob",
                                          ParseMobiles,
                                          ParseMobilesIn,
                                          MobileProblem,
                                          FormatMobile,
                                          MobileVnum,
                                          "$",
                                          "$",
                                          ""};

// The 0 is the zone argument, which FormatMobile leaves unnamed and does not use.
Result<std::string> FormatMobiles(const MobileDocument& document, WriteForm form) {
    return FormatDocument(MobileFile, document, 0, form);
}

Status WriteMobiles(const std::string& path, const MobileDocument& document, WriteForm form) {
    return WriteDocument(MobileFile, path, document, 0, form);
}

} // namespace zw
