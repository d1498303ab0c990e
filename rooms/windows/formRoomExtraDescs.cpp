/*
 * Sets up the shared extra descriptions dialog for a room. The list is fetched through the editor
 * at each call, so the editor must outlive the dialog; the index is ignored because a room has one
 * list.
 */
#include "rooms/windows/formRoomExtraDescs.h"

#include "rooms/windows/formRoom.h"

namespace zw {

formRoomExtraDescs::formRoomExtraDescs(Globals&, formRoom& editor)
    : ExtraDescsDialog(
          {QStringLiteral("formRoomExtraDescs"), QStringLiteral("Room Extra Descriptions"),
           QStringLiteral("room"), true, true, true},
          editor, [&editor](int) -> ExtraDescs& { return editor.working().extraDescs; }) {}

} // namespace zw
