// Any bytes given to the object reader either load, or are refused with an error naming
// the file and a line, leaving the table reset. What loaded is written again, and that
// text must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "objects/records/ObjectFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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
    // Every input is read into a table in its reset state. The tables are allocated once:
    // allocating some hundred kilobytes afresh for each input would cost more than the read.
    static const auto table = std::make_unique<ObjectTable>();
    static const auto again = std::make_unique<ObjectTable>();
    ResetObjectTable(*table);
    const auto loaded = ParseObjects(fuzz::Bytes(data, size), fuzz::FileName, *table);
    if (!loaded) {
        fuzz::CheckRefusal(loaded.error());
        fuzz::Check(IsReset(*table), "a refused file left data in the table");
        return 0;
    }
    const int count = loaded.value().count;
    fuzz::Check(count >= 0 && count <= TableCapacity, "record count out of range");
    const auto text = FormatObjects(*table, count, loaded.value().lineEnd);
    if (!text) {
        return 0;
    }

    ResetObjectTable(*again);
    const auto reloaded = ParseObjects(text.value(), fuzz::FileName, *again);
    fuzz::CheckReadBack(reloaded, count);
    const auto rewritten = FormatObjects(*again, count, loaded.value().lineEnd);
    fuzz::CheckSameText(rewritten, text.value());
    return 0;
}
