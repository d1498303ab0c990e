/*
 * Supplies the row that describes mobile files to the window code, with its captions, file
 * filters, a factory for formMobile editors and a dialect entry made from MobileFile.
 */
#include "mobiles/windows/MobileWindows.h"

#include "mobiles/records/MobileWriter.h"
#include "mobiles/windows/formMobile.h"

namespace zw {

const WindowKind& MobileWindows() {
    // Built on the first call and shared by later ones.
    static const WindowKind row{
        "Mobile",
        "&Mobile",
        "&New Mobile File",
        "&Open Mobile File",
        ".mob",
        "New Mobile File",
        "Open Mobile File",
        "Mobile files (*.mob)|*.mob",
        "CircleMUD 3 mobile files (*.mob)|*.mob",
        "tbaMUD mobile files (*.mob)|*.mob",
        WorldKind::Mobiles,
        [](Globals& globals) { return std::make_unique<formMobile>(globals); },
        RecordDialect(MobileFile)};
    return row;
}

} // namespace zw
