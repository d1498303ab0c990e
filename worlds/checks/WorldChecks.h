#pragma once

#include "worlds/checks/World.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

enum class Severity {
    Error,   // the server refuses to boot, or loses records
    Warning, // the game breaks without a word
    Note,    // worth a look
};

// "error", "warning", "note".
const char* SeverityName(Severity severity);

// One check of a world: its short name, its severity and what it catches.
struct WorldCheck {
    const char* name;
    Severity severity;
    const char* summary;
};

// Every check, in the order findings are reported.
extern const std::vector<WorldCheck> WorldCheckTable;

// The row of `name`, or nullptr.
const WorldCheck* FindWorldCheck(std::string_view name);

// What a check found: where (the file, its line and the record it concerns) and what.
struct Finding {
    Severity severity = Severity::Error;
    std::string check; // "missing-exit-room"
    std::string file;  // the file's path, the world folder joined with its name
    std::string name;  // the file's name in the world folder: "wld/30.wld"
    int line = 0;      // 0: the file as a whole
    WorldKind kind = WorldKind::Rooms;
    std::int32_t vnum = -1; // the record the finding is about; -1 for none
    std::string message;
    int record = -1; // the index in its file of the record that holds `line`; -1 for none
};

// Which checks run: every check, or those named in `only`, less those in `skip`.
struct CheckSelection {
    std::set<std::string> only; // empty: all
    std::set<std::string> skip;

    bool runs(std::string_view name) const;
};

// Runs the selected checks over `world`; the findings in the order of the check table,
// within a check in load order.
std::vector<Finding> CheckWorld(const World& world, const CheckSelection& selection = {});

// "wld/30.wld:12: error: room 3001: ... [check-name]", with the file's path; control
// bytes escaped.
std::string FormatFinding(const Finding& finding);

} // namespace zw
