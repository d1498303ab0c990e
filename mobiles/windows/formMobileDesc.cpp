/*
 * Runs the shared text dialog on the working record's detailedDesc, reached through a callback
 * that ignores the index.
 */
#include "mobiles/windows/formMobileDesc.h"

#include "mobiles/windows/formMobile.h"

namespace zw {

formMobileDesc::formMobileDesc(Globals&, formMobile& editor)
    : TextDialog(
          {QStringLiteral("formMobileDesc"), QStringLiteral("Mobile Detailed Description"), true},
          editor, [&editor](int) -> std::string& { return editor.working().detailedDesc; }) {}

} // namespace zw
