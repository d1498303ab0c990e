/*
 * Binds the shared extra descriptions dialog to the object's working copy: the callback ignores
 * its index and returns extraDescs by reference.
 */
#include "objects/windows/formObjectExtraDescs.h"

#include "objects/windows/formObject.h"

namespace zw {

formObjectExtraDescs::formObjectExtraDescs(Globals&, formObject& editor)
    : ExtraDescsDialog(
          {QStringLiteral("formObjectExtraDescs"), QStringLiteral("Object Extra Descriptions"),
           QStringLiteral("object"), false, false, false},
          editor, [&editor](int) -> ExtraDescs& { return editor.working().extraDescs; }) {}

} // namespace zw
