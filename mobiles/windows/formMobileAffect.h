#pragma once

#include "toolkit/FlagsDialog.h"
#include "toolkit/Globals.h"

namespace zw {

class formMobile;

// The mobile editor's affect flags dialog.
class formMobileAffect : public FlagsDialog {
    Q_OBJECT
public:
    formMobileAffect(Globals& globals, formMobile& editor);
};

} // namespace zw
