#pragma once

#include "worlds/checks/World.h"
#include "zones/records/ZoneDocument.h"

#include <vector>

namespace zw {

// The zone files of `world` the server resets at boot, in the order it resets them: each
// one its zone index names and that could be read, in index order (a file the index
// leaves out is never loaded).
std::vector<const ZoneDocument*> BootOrder(const World& world);

} // namespace zw
