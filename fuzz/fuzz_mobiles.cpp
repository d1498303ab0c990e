// Any bytes given to the mobile reader either load, or are refused with an error naming
// the file and a line, leaving the table reset. What loaded is written again, and that
// text must read back to the same text.

#include "fuzz/FuzzCheck.h"
#include "mobiles/records/MobileFile.h"

#include <cstddef>
#include <cstdint>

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
    return fuzz::CheckRoundTrip<MobileTable>(data, size, ResetMobileTable, ParseMobiles,
                                             FormatMobiles, IsReset);
}
