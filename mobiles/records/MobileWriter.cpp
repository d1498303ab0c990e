#include "mobiles/records/MobileWriter.h"

#include "core/RecordLines.h"
#include "mobiles/records/MobileReader.h"

#include <initializer_list>
#include <tuple>

namespace zw {
namespace {

// Why a text cannot stand as one piece of its number line, or "".
std::string PieceProblem(std::string_view text, std::string_view field, bool mayBeEmpty,
                         bool plural) {
    if (text.empty() && !mayBeEmpty) {
        return std::string(field) + (plural ? " are empty" : " is empty");
    }
    if (SplitsLine(text)) {
        return SplitRefusal(field, plural, "its line");
    }
    return {};
}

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

std::int32_t MobileVnum(const MobileRecord& record) {
    return record.vnum;
}

} // namespace

std::string MobileProblem(const MobileRecord& record) {
    const std::pair<const std::string*, const char*> texts[] = {
        {&record.aliasList, "the alias list"},
        {&record.shortDesc, "the short description"},
        {&record.longDesc, "the long description"},
        {&record.detailedDesc, "the detailed description"},
    };
    for (const auto& [text, field] : texts) {
        if (HoldsTilde(*text)) {
            return TildeRefusal(field);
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
    return {};
}

void FormatMobile(TextWriter& out, const MobileRecord& record, int) {
    out.Line("#" + std::to_string(record.vnum));
    out.Tilde(record.aliasList);
    out.Tilde(record.shortDesc);
    out.Description(record.longDesc);
    out.Description(record.detailedDesc);
    out.Line(Numbers({FlagField(record.actionFlags), FlagField(record.affectFlags),
                      std::to_string(record.alignment), record.mobType}));
    out.Line(Numbers({std::to_string(record.level), std::to_string(record.thac0),
                      std::to_string(record.armorClass), record.hitPointDice,
                      record.bareHandDamage}));
    out.Line(Numbers({std::to_string(record.gold), std::to_string(record.experience)}));
    out.Line(Numbers({std::to_string(record.loadPosition), std::to_string(record.defaultPosition),
                      std::to_string(record.gender)}));
    for (const ESpec& spec : MobileESpecs) {
        if (const std::int16_t value = record.*spec.field; value != 0) {
            out.Line(std::string(spec.keyword) + " " + std::to_string(value));
        }
    }
    if (record.mobType == "E") {
        out.Line("E");
    }
}

const RecordKind<MobileRecord> MobileFile{"mobiles",     "mobile",     ".mob",    ParseMobiles,
                                          MobileProblem, FormatMobile, MobileVnum};

Result<std::string> FormatMobiles(const MobileDocument& document, WriteForm form) {
    return FormatDocument(MobileFile, document, 0, form);
}

Status WriteMobiles(const std::string& path, const MobileDocument& document, WriteForm form) {
    return WriteDocument(MobileFile, path, document, 0, form);
}

} // namespace zw
