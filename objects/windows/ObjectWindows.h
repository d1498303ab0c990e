#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The object files' row of the windows' kinds table.
const WindowKind& ObjectWindows();

} // namespace zw
