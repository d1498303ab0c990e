#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The trigger files' row of the windows' kinds table.
const WindowKind& TriggerWindows();

} // namespace zw
