/*
 * Checks a record's extra descriptions and writes them out as "E" blocks. WriteExtraDescs tests
 * nothing itself, so ExtraDescsProblem has to have returned "" for the same list first.
 */
#include "core/ExtraDescLines.h"

#include "core/Limits.h"
#include "core/RecordLines.h"

namespace zw {

std::string ExtraDescsProblem(const ExtraDescs& extras, std::string_view holder, Dialect dialect) {
    if (static_cast<int>(extras.size()) > MaxUsedSubRecords) {
        return std::to_string(extras.size()) + " extra descriptions are more than the " +
               std::to_string(MaxUsedSubRecords) + " " + std::string(holder) + " can hold";
    }
    // The first failing entry decides the message, and entries are counted from 1 in it: index 0
    // is "extra description 1".
    for (std::size_t j = 0; j < extras.size(); ++j) {
        const ExtraDescRecord& extra = extras[j];
        const std::string name = "extra description " + std::to_string(j + 1);
        if (!ExtraDescUsable(extra)) {
            return "the keywords of " + name + " are empty";
        }
        if (TildeEndsEarly(extra.keywords, dialect)) {
            return TildeRefusal("the keywords of " + name, dialect, true);
        }
        // The flag follows descriptionClosesText because WriteExtraDescs hands that same field to
        // Description; check and writer must agree on how the text closes.
        if (TildeEndsEarly(extra.description, dialect, !extra.descriptionClosesText)) {
            return TildeRefusal("the text of " + name, dialect);
        }
    }
    return {};
}

void WriteExtraDescs(TextWriter& out, const ExtraDescs& extras) {
    for (const ExtraDescRecord& extra : extras) {
        out.Line("E");
        out.Tilde(extra.keywords);
        out.Description(extra.description, extra.descriptionClosesText);
    }
}

} // namespace zw
