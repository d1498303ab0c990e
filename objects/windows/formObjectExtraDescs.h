#pragma once

#include "toolkit/ExtraDescsDialog.h"

namespace zw {

class formObject;

// The object editor's extra descriptions dialog.
class formObjectExtraDescs : public ExtraDescsDialog {
    Q_OBJECT
public:
    formObjectExtraDescs(Globals& globals, formObject& editor);
};

} // namespace zw
