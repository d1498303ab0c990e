#pragma once

#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneDocument.h"

#include <string>
#include <vector>

namespace zw {

// Something in a zone's commands that the server would not run as it stands.
struct ZoneFinding {
    int command = 0; // 0-based index of the command
    int line = 0;    // its line in the file read; 0 for a command not yet written
    std::string message;

    bool operator==(const ZoneFinding&) const = default;
};

// The commands checked against each other and against the names read: a G or E with no
// M before it, a P whose container no earlier command loads, an if-flag on the first
// command, an E position the servers do not have, a D on an exit its room does not
// have, and a vnum that no file read holds.
std::vector<ZoneFinding> CheckZone(const ZoneDocument& doc, const ZoneNames& names);

// "line 12: ..." or "command 3: ..." for a command not yet written.
std::string FindingText(const ZoneFinding& finding);

} // namespace zw
