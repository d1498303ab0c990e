/*
 * Describes the object files to the window code: captions, file filters and a factory that makes
 * an editor. The row is built on the first call, and later calls return a reference to that same
 * object.
 */
#include "objects/windows/ObjectWindows.h"

#include "objects/records/ObjectWriter.h"
#include "objects/windows/formObject.h"

namespace zw {

const WindowKind& ObjectWindows() {
    static const WindowKind row{
        "Object",
        "&Object",
        "&New Object File",
        "&Open Object File",
        ".obj",
        "New Object File",
        "Open Object File",
        "Object files (*.obj)|*.obj",
        "CircleMUD 3 object files (*.obj)|*.obj",
        "tbaMUD object files (*.obj)|*.obj",
        WorldKind::Objects,
        [](Globals& globals) { return std::make_unique<formObject>(globals); },
        RecordDialect(ObjectFile)};
    return row;
}

} // namespace zw
