#pragma once

#include "toolkit/WindowKind.h"

#include <vector>

namespace zw {

// The kinds of file the program edits, a row each, in the order of the menu bar (and of
// the kinds of recent.dat, whose numbers a new kind at the end keeps): mobiles, rooms,
// objects, shops, zones, triggers, quests.
std::vector<WindowKind> ProgramKinds();

} // namespace zw
