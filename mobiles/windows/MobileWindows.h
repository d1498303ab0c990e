#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The mobile files' row of the windows' kinds table.
const WindowKind& MobileWindows();

} // namespace zw
