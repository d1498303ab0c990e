#pragma once

#include "mobiles/windows/MobileFlagsDialog.h"

namespace zw {

// The mobile editor's affect flags dialog.
class formMobileAffect : public MobileFlagsDialog {
    Q_OBJECT
public:
    formMobileAffect(Globals& globals, formMobile& editor);
};

} // namespace zw
