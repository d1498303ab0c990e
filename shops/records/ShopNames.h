#pragma once

#include "worlds/names/ZoneNames.h"

#include <string>

namespace zw {

// The rooms, mobiles and objects a shop file names, read as a zone file of the same zone
// reads them (LoadZoneNames): the zone's .wld, .mob and .obj files beside the shop file,
// or, when it stands in the servers' layout (a folder "shp"), in the sibling folders
// "wld", "mob" and "obj"; then the other files of those folders.
ZoneNames LoadShopNames(const std::string& shopPath);

} // namespace zw
