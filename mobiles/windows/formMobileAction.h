#pragma once

#include "mobiles/windows/MobileFlagsDialog.h"

namespace zw {

// The mobile editor's action flags dialog.
class formMobileAction : public MobileFlagsDialog {
    Q_OBJECT
public:
    formMobileAction(Globals& globals, formMobile& editor);
};

} // namespace zw
