/*
 * Checks object records and turns them into the text of an object file. ObjectFile hands the
 * parsing functions, ObjectProblem, FormatObject and ObjectVnum to the shared document code, and
 * FormatObjects and WriteObjects go through that row. FormatObject refuses nothing and writes
 * whatever the record holds, so it relies on ObjectProblem having found no fault first. The
 * record's flag vectors and weightLinePieces decide how many pieces the type line and the weight
 * line get, and both functions must agree on that.
 */
#include "objects/records/ObjectWriter.h"

#include "core/ExtraDescLines.h"
#include "core/Limits.h"
#include "core/RecordLines.h"
#include "objects/records/ObjectReader.h"

#include <initializer_list>

namespace zw {
namespace {

// The space goes in front of every number but the first, which the still empty line tells: {5, 0,
// -1} gives "5 0 -1", with no space at either end.
std::string Numbers(std::initializer_list<std::int32_t> numbers) {
    std::string line;
    for (std::int32_t number : numbers) {
        if (!line.empty()) {
            line += ' ';
        }
        line += std::to_string(number);
    }
    return line;
}

std::int32_t ObjectVnum(const ObjectRecord& record) {
    return record.vnum;
}

} // namespace

std::string ObjectProblem(const ObjectRecord& record, Dialect dialect) {
    if (std::string ends = EndingVnumRefusal(record.vnum); !ends.empty()) {
        return ends;
    }
    // Pointers spare copies of the texts. The order is the one FormatObject writes them in, so the
    // refusal names the first bad text of the record.
    const std::pair<const std::string*, const char*> texts[] = {
        {&record.aliasList, "the alias list"},
        {&record.shortDesc, "the short description"},
        {&record.longDesc, "the long description"},
        {&record.actionDesc, "the action description"},
    };
    for (const auto& [text, field] : texts) {
        if (TildeEndsEarly(*text, dialect)) {
            return TildeRefusal(field, dialect);
        }
    }
    // The flag strings are pieces of the type line.
    const std::pair<const std::string*, const char*> flags[] = {
        {&record.effectFlags, "the effect flags"},
        {&record.wearFlags, "the wear flags"},
    };
    // FormatObject joins these with single spaces, so a string that broke apart would shift the
    // fields after it.
    for (const auto& [text, field] : flags) {
        if (SplitsLine(*text)) {
            return SplitRefusal(field, true, "the type line");
        }
    }
    for (const auto& more : {record.moreEffectFlags, record.moreWearFlags, record.affectFlags}) {
        for (const std::string& text : more) {
            if (SplitsLine(text)) {
                return SplitRefusal("the flags", true, "the type line");
            }
        }
    }
    // The first effect and wear fields have strings of their own, so their vectors hold just the
    // further ones. The affect fields have no such string, which makes their vector one longer:
    // for four fields the sizes are 3, 3 and 4, and the type line has 13 pieces with the type.
    const bool fourFields = static_cast<int>(record.moreEffectFlags.size()) == MoreFlagFields &&
                            record.moreWearFlags.size() == record.moreEffectFlags.size() &&
                            static_cast<int>(record.affectFlags.size()) == MoreFlagFields + 1;
    // The short form has three pieces (type, effect, wear), or four with a single affect field.
    const bool oneField = record.moreEffectFlags.empty() && record.moreWearFlags.empty() &&
                          record.affectFlags.size() <= 1;
    if (!fourFields && !oneField) {
        return "the object's flag fields fit no type line (one or four effect and wear flag "
               "fields, and as many affect fields)";
    }
    // Level is the fourth number of the line and timer the fifth. FormatObject leaves out what
    // lies past weightLinePieces, so a timer of 7 on a line of four would be lost without a word;
    // a timer of 0 may be dropped.
    if (record.weightLinePieces < 3 || record.weightLinePieces > 5 ||
        (record.weightLinePieces < 5 && record.timer != 0) ||
        (record.weightLinePieces < 4 && record.level != 0)) {
        return "the level and timer do not fit the weight line's " +
               std::to_string(record.weightLinePieces) + " numbers";
    }
    // Further effect and wear fields need no test here: the check above lets them through only
    // together with affect fields.
    if (dialect == Dialect::Circle &&
        (!record.affectFlags.empty() || record.weightLinePieces > 3 || !record.triggers.empty())) {
        return "affect flag fields, a level, a timer and triggers are tbaMUD's, which "
               "CircleMUD 3 does not read";
    }
    if (std::string problem = ExtraDescsProblem(record.extraDescs, "an object", dialect);
        !problem.empty()) {
        return problem;
    }
    if (const int applies = static_cast<int>(record.affects.size()); applies > MaxUsedSubRecords) {
        return std::to_string(applies) + " applies are more than the " +
               std::to_string(MaxUsedSubRecords) + " an object can hold";
    }
    // The message counts from 1: a fault in affects[0] is reported as apply 1.
    for (std::size_t j = 0; j < record.affects.size(); ++j) {
        if (!ApplyUsable(record.affects[j])) {
            return "apply " + std::to_string(j + 1) + " has no location";
        }
    }
    return {};
}

// The vectors are filled only while both the further effect fields and the affect fields are
// empty, so an object that has them keeps its flags and a second call changes nothing. The first
// effect and wear strings are not touched.
void UseTbaForm(ObjectRecord& object) {
    if (object.moreEffectFlags.empty() && object.affectFlags.empty()) {
        object.moreEffectFlags.resize(MoreFlagFields, "0");
        object.moreWearFlags.resize(MoreFlagFields, "0");
        object.affectFlags.resize(MoreFlagFields + 1, "0");
    }
    object.weightLinePieces = 5;
}

void FormatObject(TextWriter& out, const ObjectRecord& record, int, Dialect) {
    out.Line("#" + std::to_string(record.vnum));
    for (const std::string* text :
         {&record.aliasList, &record.shortDesc, &record.longDesc, &record.actionDesc}) {
        out.Tilde(*text);
    }
    std::string type = std::to_string(record.type);
    // Comparing the pointer tells which vector follows its first field, so all effect fields stand
    // before the first wear field.
    for (const auto* field : {&record.effectFlags, &record.wearFlags}) {
        type += " " + FlagField(*field);
        for (const std::string& more :
             field == &record.effectFlags ? record.moreEffectFlags : record.moreWearFlags) {
            type += " " + FlagField(more);
        }
    }
    for (const std::string& affect : record.affectFlags) {
        type += " " + FlagField(affect);
    }
    out.Line(type);
    out.Line(Numbers({record.value0, record.value1, record.value2, record.value3}));
    std::string weights = Numbers({record.weight, record.cost, record.rentPerDay});
    // With weight 5, cost 100, rent 10, level 3 and four pieces the line is "5 100 10 3"; with
    // five pieces the timer follows.
    if (record.weightLinePieces > 3) {
        weights += " " + std::to_string(record.level);
    }
    if (record.weightLinePieces > 4) {
        weights += " " + std::to_string(record.timer);
    }
    out.Line(weights);
    // tbaMUD's saver writes the triggers first.
    WriteTriggers(out, record.triggers);
    WriteExtraDescs(out, record.extraDescs);
    for (const AffectRecord& affect : record.affects) {
        out.Line("A");
        out.Line(Numbers({affect.location, affect.modifier}));
    }
}

// The entries go by position, so two strings swapped here would still compile. The header's extern
// declaration gives this const external linkage; without it the row would be visible in this
// source file alone.
const RecordKind<ObjectRecord> ObjectFile{"objects",
                                          "object",
                                          ".obj",
                                          ParseObjects,
                                          ParseObjectsIn,
                                          ObjectProblem,
                                          FormatObject,
                                          ObjectVnum,
                                          "$~",
                                          "$",
                                          ""};

Result<std::string> FormatObjects(const ObjectDocument& document, WriteForm form) {
    return FormatDocument(ObjectFile, document, 0, form);
}

Status WriteObjects(const std::string& path, const ObjectDocument& document, WriteForm form) {
    return WriteDocument(ObjectFile, path, document, 0, form);
}

} // namespace zw
