// Any bytes given to the object reader either load, or are refused with an error naming
// the file and a line, leaving the table reset. What loaded is written again, and that
// text must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "objects/records/ObjectFile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool IsReset(const zw::ObjectTable& table) {
    for (const auto& o : table) {
        const bool texts = o.aliasList.empty() && o.shortDesc.empty() && o.longDesc.empty() &&
                           o.actionDesc.empty() && o.effectFlags.empty() && o.wearFlags.empty();
        const bool numbers = o.vnum == 0 && o.type == 0 && o.value0 == 0 && o.value1 == 0 &&
                             o.value2 == 0 && o.value3 == 0 && o.weight == 0 && o.cost == 0 &&
                             o.rentPerDay == 0;
        if (!texts || !numbers) {
            return false;
        }
        for (const auto& extra : o.extraDescs) {
            if (!extra.keywords.empty() || !extra.description.empty()) {
                return false;
            }
        }
        for (const auto& affect : o.affects) {
            if (affect.location != 0 || affect.modifier != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zw;
    return fuzz::CheckRoundTrip<ObjectTable>(data, size, ResetObjectTable, ParseObjects,
                                             FormatObjects, IsReset);
}
