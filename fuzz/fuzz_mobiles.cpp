// Any bytes given to the mobile reader either load, or are refused with an error naming
// the file and a line, leaving the table reset. What loaded is written again, and that
// text must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "mobiles/records/MobileFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

bool IsReset(const zw::MobileTable& table) {
    for (const auto& m : table) {
        const bool texts = m.aliasList.empty() && m.shortDesc.empty() && m.longDesc.empty() &&
                           m.detailedDesc.empty() && m.actionFlags.empty() &&
                           m.affectFlags.empty() && m.mobType.empty() && m.hitPointDice == "0" &&
                           m.bareHandDamage == "0";
        const bool numbers = m.vnum == 0 && m.alignment == 0 && m.level == 0 && m.thac0 == 0 &&
                             m.armorClass == 0 && m.gold == 0 && m.experience == 0 &&
                             m.loadPosition == 0 && m.defaultPosition == 0 && m.gender == 0 &&
                             m.bareHandAttack == 0 && m.strength == 0 && m.strengthAdd == 0 &&
                             m.intelligence == 0 && m.wisdom == 0 && m.dexterity == 0 &&
                             m.constitution == 0 && m.charisma == 0;
        if (!texts || !numbers) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zw;
    // Every input is read into a table in its reset state. The tables are allocated once:
    // allocating some hundred kilobytes afresh for each input would cost more than the read.
    static const auto table = std::make_unique<MobileTable>();
    static const auto again = std::make_unique<MobileTable>();
    ResetMobileTable(*table);
    const auto loaded = ParseMobiles(fuzz::Bytes(data, size), fuzz::FileName, *table);
    if (!loaded) {
        fuzz::CheckRefusal(loaded.error());
        fuzz::Check(IsReset(*table), "a refused file left data in the table");
        return 0;
    }
    const int count = loaded.value().count;
    fuzz::Check(count >= 0 && count <= TableCapacity, "record count out of range");
    const auto text = FormatMobiles(*table, count, loaded.value().lineEnd);
    if (!text) {
        return 0;
    }

    ResetMobileTable(*again);
    const auto reloaded = ParseMobiles(text.value(), fuzz::FileName, *again);
    fuzz::CheckReadBack(reloaded, count);
    const auto rewritten = FormatMobiles(*again, count, loaded.value().lineEnd);
    fuzz::CheckSameText(rewritten, text.value());
    return 0;
}
