#pragma once

#include "app/FlagsDialog.h"
#include "app/Globals.h"

namespace zw {

class formMobile;

// The mobile editor's affect flags dialog.
class formMobileAffect : public FlagsDialog {
    Q_OBJECT
public:
    formMobileAffect(Globals& globals, formMobile& editor);
};

} // namespace zw
