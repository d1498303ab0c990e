#pragma once

#include "toolkit/WindowKind.h"

namespace zw {

// The quest files' row of the windows' kinds table.
const WindowKind& QuestWindows();

} // namespace zw
