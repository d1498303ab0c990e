#pragma once

#include "toolkit/FlagsDialog.h"
#include "toolkit/Globals.h"

namespace zw {

class formMobile;

// The mobile editor's action flags dialog, with the action flags of the file's dialect.
class formMobileAction : public FlagsDialog {
    Q_OBJECT
public:
    formMobileAction(Globals& globals, formMobile& editor);
};

} // namespace zw
