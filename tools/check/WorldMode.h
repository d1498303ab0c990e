#pragma once

#include <set>
#include <string>

namespace zw::check {

// What `zonewright-check --world DIR` was asked.
struct WorldOptions {
    std::string folder;
    bool json = false;
    bool warningsFail = false; // --werror
    std::set<std::string> only;
    std::set<std::string> skip;
};

// The lines of --help that list the world checks.
std::string WorldCheckHelp();

// Reads and checks the world, prints its findings and a summary; the exit status: 1 when
// a finding of error level (with `warningsFail`, of warning level too) was found or the
// folder could not be read, else 0.
int RunWorldCheck(const WorldOptions& options);

} // namespace zw::check
