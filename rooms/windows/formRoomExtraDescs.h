#pragma once

#include "toolkit/ExtraDescsDialog.h"

namespace zw {

class formRoom;

// The room editor's extra descriptions dialog.
class formRoomExtraDescs : public ExtraDescsDialog {
    Q_OBJECT
public:
    formRoomExtraDescs(Globals& globals, formRoom& editor);
};

} // namespace zw
