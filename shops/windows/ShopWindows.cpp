#include "shops/windows/ShopWindows.h"

#include "shops/records/ShopWriter.h"
#include "shops/windows/formShop.h"

namespace zw {

const WindowKind& ShopWindows() {
    static const WindowKind row{
        "Shop", "&Shop", "&New Shop File", "&Open Shop File", ".shp", "New Shop File",
        "Open Shop File", "Shop files (*.shp)|*.shp",
        // The shop editor chooses a new file's dialect on its window.
        nullptr, nullptr, WorldKind::Shops,
        [](Globals& globals) { return std::make_unique<formShop>(globals); },
        RecordDialect(ShopFile)};
    return row;
}

} // namespace zw
