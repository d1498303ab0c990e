#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The shop files' row of the windows' kinds table.
const WindowKind& ShopWindows();

} // namespace zw
