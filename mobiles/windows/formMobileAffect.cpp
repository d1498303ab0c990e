#include "mobiles/windows/formMobileAffect.h"

#include "mobiles/records/MobileTables.h"

namespace zw {

formMobileAffect::formMobileAffect(Globals& globals, formMobile& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAffect"), QStringLiteral("Affection Bitvector"),
                         QStringLiteral("frameAffectionBit"), MobileAffectTable,
                         &MobileRecord::affectFlags, 3},
                        globals, editor) {}

} // namespace zw
