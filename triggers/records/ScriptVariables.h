#pragma once

#include "triggers/records/ScriptLint.h"

#include <vector>

namespace zw {

// The %variables% and their fields of `trigger`'s script that the server would not find
// (the variable rule of LintScript); `globals` as LintScript takes them.
std::vector<ScriptFinding> LintVariables(const TriggerRecord& trigger, const ScriptNames* globals);

} // namespace zw
