#include "objects/records/ObjectWriter.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "objects/records/ObjectReader.h"
#include "rooms/records/ExtraDescLines.h"

#include <initializer_list>

namespace zw {
namespace {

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

std::string ObjectProblem(const ObjectRecord& record) {
    const std::pair<const std::string*, const char*> texts[] = {
        {&record.aliasList, "the alias list"},
        {&record.shortDesc, "the short description"},
        {&record.longDesc, "the long description"},
        {&record.actionDesc, "the action description"},
    };
    for (const auto& [text, field] : texts) {
        if (HoldsTilde(*text)) {
            return TildeRefusal(field);
        }
    }
    // The flag strings are pieces of the type line.
    const std::pair<const std::string*, const char*> flags[] = {
        {&record.effectFlags, "the effect flags"},
        {&record.wearFlags, "the wear flags"},
    };
    for (const auto& [text, field] : flags) {
        if (SplitsLine(*text)) {
            return SplitRefusal(field, true, "the type line");
        }
    }
    if (std::string problem = ExtraDescsProblem(record.extraDescs, "an object");
        !problem.empty()) {
        return problem;
    }
    if (const int applies = static_cast<int>(record.affects.size());
        applies > MaxUsedSubRecords) {
        return std::to_string(applies) + " applies are more than the " +
               std::to_string(MaxUsedSubRecords) + " an object can hold";
    }
    for (std::size_t j = 0; j < record.affects.size(); ++j) {
        if (!ApplyUsable(record.affects[j])) {
            return "apply " + std::to_string(j + 1) + " has no location";
        }
    }
    return {};
}

void FormatObject(TextWriter& out, const ObjectRecord& record, int) {
    out.Line("#" + std::to_string(record.vnum));
    for (const std::string* text :
         {&record.aliasList, &record.shortDesc, &record.longDesc, &record.actionDesc}) {
        out.Tilde(*text);
    }
    out.Line(std::to_string(record.type) + " " + FlagField(record.effectFlags) + " " +
             FlagField(record.wearFlags));
    out.Line(Numbers({record.value0, record.value1, record.value2, record.value3}));
    out.Line(Numbers({record.weight, record.cost, record.rentPerDay}));
    WriteExtraDescs(out, record.extraDescs);
    for (const AffectRecord& affect : record.affects) {
        out.Line("A");
        out.Line(Numbers({affect.location, affect.modifier}));
    }
}

const RecordKind<ObjectRecord> ObjectFile{"objects",     "object",     ".obj",    ParseObjects,
                                          ObjectProblem, FormatObject, ObjectVnum};

Result<std::string> FormatObjects(const ObjectDocument& document, WriteForm form) {
    return FormatDocument(ObjectFile, document, 0, form);
}

Status WriteObjects(const std::string& path, const ObjectDocument& document, WriteForm form) {
    return WriteDocument(ObjectFile, path, document, 0, form);
}

} // namespace zw
