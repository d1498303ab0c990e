#pragma once

#include "toolkit/TextDialog.h"

namespace zw {

class formObject;

// The object editor's action description dialog.
class formObjectActionDesc : public TextDialog {
    Q_OBJECT
public:
    formObjectActionDesc(Globals& globals, formObject& editor);
};

} // namespace zw
