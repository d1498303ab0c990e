#include "shops/records/ShopNames.h"

#include <filesystem>
#include <system_error>

namespace zw {

ZoneNames LoadShopNames(const std::string& shopPath) {
    namespace fs = std::filesystem;
    const fs::path shop(shopPath);
    const fs::path folder = shop.parent_path();
    const std::string stem = shop.stem().string();
    std::error_code ec;
    bool besideIt = false;
    for (const char* ext : {".wld", ".mob", ".obj"}) {
        besideIt = besideIt || fs::exists(folder / (stem + ext), ec);
    }
    // In the servers' layout the zone file of the same zone stands in the sibling "zon",
    // and its names come from the siblings of that folder.
    if (!besideIt && folder.filename() == "shp") {
        return LoadZoneNames((folder.parent_path() / "zon" / (stem + ".zon")).string());
    }
    return LoadZoneNames(shopPath);
}

} // namespace zw
