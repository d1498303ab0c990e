/*
 * Checks and writes extra descriptions kept in a fixed table, where the first entry with empty
 * keywords ends the list.
 */
#include "rooms/records/ExtraDescFile.h"

#include "core/Limits.h"
#include "core/RecordLines.h"

namespace zw {

// The bound is tested before the entry is read, so a full table gives MaxSubRecords without
// reading past its end. With entries 0, 1 and 3 filled and 2 empty the result is 2, and entry 3 is
// neither checked nor written.
int ExtraDescRun(const ExtraDescs& extras) {
    int n = 0;
    while (n < MaxSubRecords && !extras[static_cast<std::size_t>(n)].keywords.empty()) {
        ++n;
    }
    return n;
}

std::string ExtraDescsProblem(const ExtraDescs& extras, std::string_view holder) {
    const int run = ExtraDescRun(extras);
    if (run > MaxUsedSubRecords) {
        return std::to_string(run) + " extra descriptions are more than the " +
               std::to_string(MaxUsedSubRecords) + " " + std::string(holder) + " can hold";
    }
    for (int j = 0; j < run; ++j) {
        const ExtraDescRecord& extra = extras[static_cast<std::size_t>(j)];
        // Messages count from 1, so entry 0 is "extra description 1".
        const std::string name = "extra description " + std::to_string(j + 1);
        if (HoldsTilde(extra.keywords)) {
            return TildeRefusal("the keywords of " + name, true);
        }
        if (HoldsTilde(extra.description)) {
            return TildeRefusal("the text of " + name);
        }
    }
    return {};
}

void WriteExtraDescs(TextWriter& out, const ExtraDescs& extras) {
    const int run = ExtraDescRun(extras);
    for (int j = 0; j < run; ++j) {
        const ExtraDescRecord& extra = extras[static_cast<std::size_t>(j)];
        out.Line("E");
        out.Tilde(extra.keywords);
        out.Description(extra.description);
    }
}

} // namespace zw
