#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What an editor with unsaved edits keeps in its recovery file, so that a crash or a
// power cut loses none of them: the file it edits, the kind of record, the record on
// the window (its number and where it stood in the file, -1 for a record not in the
// file), the run of the program that keeps it, and the working copy as the record's text.
//
// A recovery file is plain text: a line naming the format, five lines of a word and its
// value, an empty line, and the record's text to the end:
//
//     ZoneWright recovery 1
//     file /home/builder/mud/lib/world/wld/30.wld
//     kind Room
//     record 3001
//     index 1
//     run 4711-1
//
//     #3001
//     ...
struct Recovery {
    std::string file;
    std::string kind;
    std::int32_t vnum = -1;
    int index = -1;
    std::string run; // the run of the program that keeps the file
    std::string text;

    bool operator==(const Recovery&) const = default;
};

std::string FormatRecovery(const Recovery& recovery);
// Reads a recovery file's bytes; `name` names it in the error.
Result<Recovery> ParseRecovery(std::string_view bytes, const std::string& name);

// The recovery file's name of the editor of the file at `path`: the file's name and a
// hash of its absolute path ("30.wld-0123456789abcdef.recovery").
std::string RecoveryFileName(const std::string& path);
// The recovery files in `folder`, by name; none when there is no such folder.
std::vector<std::string> RecoveryFilesIn(const std::string& folder);

} // namespace zw
