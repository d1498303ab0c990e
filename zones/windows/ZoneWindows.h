#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The zone reset files' row of the windows' kinds table.
const WindowKind& ZoneWindows();

} // namespace zw
