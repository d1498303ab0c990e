#pragma once

#include "toolkit/TextDialog.h"

namespace zw {

class formMobile;

// The mobile editor's detailed description dialog.
class formMobileDesc : public TextDialog {
    Q_OBJECT
public:
    formMobileDesc(Globals& globals, formMobile& editor);
};

} // namespace zw
