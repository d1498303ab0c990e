#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The room files' row of the windows' kinds table.
const WindowKind& RoomWindows();

} // namespace zw
