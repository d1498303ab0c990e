#include "mobiles/windows/formMobileAffect.h"

#include "mobiles/records/MobileTables.h"
#include "mobiles/windows/formMobile.h"

namespace zw {
namespace {

// The affect table of the mobile's flags line: tbaMUD's four fields count from bit 1.
std::span<const FlagDef> AffectTableOf(const MobileRecord& mobile) {
    if (mobile.moreAffectFlags.empty()) {
        return MobileAffectTable;
    }
    return MobileTbaAffectTable;
}

} // namespace

formMobileAffect::formMobileAffect(Globals& globals, formMobile& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAffect"), QStringLiteral("Affection Bitvector"),
                         QStringLiteral("frameAffectionBit"), AffectTableOf(editor.working()),
                         &MobileRecord::affectFlags, 3},
                        globals, editor) {}

} // namespace zw
