/*
 * Sets up the shared flags dialog on the working record's actionFlags, with the flag table that
 * fits the open document.
 */
#include "mobiles/windows/formMobileAction.h"

#include "mobiles/records/MobileTables.h"
#include "mobiles/windows/formMobile.h"

namespace zw {
namespace {

// Both forms of tbaMUD's flags line hold tbaMUD's action flags.
std::span<const FlagDef> ActionTableOf(const formMobile& editor) {
    if (editor.document().dialect == Dialect::Tba) {
        return MobileTbaActionTable;
    }
    // Any dialect other than Tba gets this table.
    return MobileActionTable;
}

} // namespace

// ActionTableOf runs once, so the table stays fixed for the dialog's life.
formMobileAction::formMobileAction(Globals&, formMobile& editor)
    : FlagsDialog({QStringLiteral("formMobileAction"), QStringLiteral("Action Bitvector"),
                   QStringLiteral("frameActionBit"), ActionTableOf(editor), 3},
                  MemberField(editor, &MobileRecord::actionFlags), editor) {}

} // namespace zw
