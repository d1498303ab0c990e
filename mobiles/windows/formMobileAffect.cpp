#include "mobiles/windows/formMobileAffect.h"

#include "core/AffectTables.h"
#include "mobiles/windows/formMobile.h"

namespace zw {

// A flags line of CircleMUD's form (one affect field) keeps CircleMUD's letters.
formMobileAffect::formMobileAffect(Globals&, formMobile& editor)
    : FlagsDialog({QStringLiteral("formMobileAffect"), QStringLiteral("Affection Bitvector"),
                   QStringLiteral("frameAffectionBit"),
                   AffectTableFor(editor.working().moreAffectFlags.empty()), 3},
                  MemberField(editor, &MobileRecord::affectFlags), editor) {}

} // namespace zw
