#include "mobiles/windows/formMobileAction.h"

#include "mobiles/records/MobileTables.h"

namespace zw {

formMobileAction::formMobileAction(Globals& globals, formMobile& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAction"), QStringLiteral("Action Bitvector"),
                         QStringLiteral("frameActionBit"), MobileActionTable,
                         &MobileRecord::actionFlags, 3},
                        globals, editor) {}

} // namespace zw
