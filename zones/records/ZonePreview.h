#pragma once

#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneDocument.h"

#include <string>
#include <vector>

namespace zw {

// One line of the reset preview and the lines under it.
struct PreviewNode {
    std::string text;
    std::vector<PreviewNode> children;

    bool operator==(const PreviewNode&) const = default;
};

// What the first reset of the zone creates, as the server runs the commands: each command
// with its if-flag set runs only when the one before it ran (a command that failed, or
// that the server disabled at boot for naming a number no world file holds, did not); a
// mobile or object loads while fewer than its maximum exist (on a first reset none exist
// yet). The tree has a line per room, in the order the commands first name them ("3033
// The Wizard's Shop"), with the mobiles there ("mobile 3000 the wizard", carrying
// "carries ..." and "wears ... on <position>"; an object whose anti-good, anti-evil or
// anti-neutral flag refuses the mobile's alignment is carried, as the server zaps it
// off), the objects on the floor ("object ..."), the contents of containers under them
// ("holds ..."), the doors ("door north: closed and locked"; a plain exit the command
// closes stays closed, as it has no door to open) and the triggers attached; then, when
// any command did not run, a line "Not run" with one line per such command and why.
std::vector<PreviewNode> PreviewReset(const ZoneDocument& doc, const ZoneNames& names);

} // namespace zw
