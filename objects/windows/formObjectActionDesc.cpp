/*
 * Binds the shared text dialog to the editor's working copy: the callback ignores its index and
 * returns actionDesc by reference.
 */
#include "objects/windows/formObjectActionDesc.h"

#include "objects/windows/formObject.h"

namespace zw {

formObjectActionDesc::formObjectActionDesc(Globals&, formObject& editor)
    : TextDialog({QStringLiteral("formObjectActionDesc"),
                  QStringLiteral("Object Action Description"), false},
                 editor, [&editor](int) -> std::string& { return editor.working().actionDesc; }) {}

} // namespace zw
