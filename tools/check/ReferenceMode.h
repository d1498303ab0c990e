#pragma once

#include <cstdint>
#include <string>

namespace zw::check {

// What `zonewright-check --world DIR --where-used KIND VNUM` or `--move-zone N M` was
// asked.
struct ReferenceOptions {
    std::string folder;
    std::string kind; // "room", "mobile", "object", "trigger", "quest"
    std::int32_t vnum = 0;
    std::int32_t from = 0; // the zone to move, or the record to renumber (with `kind`)
    std::int32_t to = 0;   // its new number
    bool dryRun = false;
    std::string server; // the server's folder, "" when not given
};

// Prints each place of the world that names the record as "FILE:LINE: note: ..."; the
// exit status: 0, 1 when the world cannot be read, 2 for a kind that is none.
int RunWhereUsed(const ReferenceOptions& options);

// Moves the zone, or with `dryRun` only lists what it would change; the exit status: 0
// when moved (or listed), 1 when refused or a write failed (every file put back).
int RunMoveZone(const ReferenceOptions& options);
// Renumbers record `from` of `kind` to `to` the same way.
int RunRenumber(const ReferenceOptions& options);

} // namespace zw::check
