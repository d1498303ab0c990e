#pragma once

#include "worlds/checks/WorldChecks.h"

#include <string>
#include <vector>

namespace zw {

// The SYSERR lines a server logged while it booted `world` (its syntax-check mode's
// output, every line it wrote), each as an error finding of the check "server-boot" with
// the line as its message (less the time stamp), in the order logged. A finding names the
// file and line where the line tells them: a zone command's ("...offending cmd: 'M' cmd
// in zone #30, line 12", taken together with the "zone file:" line before it), a file
// and line ("Format error in 30.zon, line 12"), or a record ("Room #4500 is below zone
// 29", "Format error in mob #3001"), found in `world` at its "#" line. The rest concern
// the world as a whole.
std::vector<Finding> ServerLogFindings(const std::string& output, const World& world);

} // namespace zw
