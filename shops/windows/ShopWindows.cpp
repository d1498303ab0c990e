#include "shops/windows/ShopWindows.h"

#include "shops/records/ShopReader.h"
#include "shops/windows/formShop.h"

namespace zw {

const WindowKind& ShopWindows() {
    static const WindowKind row{
        "Shop", "&Shop", "&New Shop File", "&Open Shop File", ".shp", "New Shop File",
        "Open Shop File", "Shop files (*.shp)|*.shp",
        // The shop editor chooses a new file's dialect on its window.
        nullptr, nullptr, WorldKind::Shops,
        [](Globals& globals) { return std::make_unique<formShop>(globals); },
        [](const std::string& path) -> std::optional<Dialect> {
            const Result<ShopDocument> read = LoadShops(path);
            return read && !read.value().shops.empty() ? std::optional(read.value().dialect)
                                                       : std::nullopt;
        }};
    return row;
}

} // namespace zw
