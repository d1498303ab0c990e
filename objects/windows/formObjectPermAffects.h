#pragma once

#include "toolkit/FlagsDialog.h"
#include "toolkit/Globals.h"

namespace zw {

class formObject;

// The object editor's permanent affects dialog (tbaMUD): the affects the object gives
// whoever wears it, as tbaMUD's type line holds them.
class formObjectPermAffects : public FlagsDialog {
    Q_OBJECT
public:
    formObjectPermAffects(Globals& globals, formObject& editor);
};

} // namespace zw
