#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What a write changed in a world file, as a builder reads it: which records, and which
// lines.

// A record of a file that two versions of it hold differently. Records are told by their
// `#` lines (`#3001`, a shop's `#3001~`, a zone's `#30`): a record runs from its `#` line
// to the next one, or to a line that begins with `$`. Lines outside every record (a shop
// file's first line, what follows the final `$`) count as one part of number -1.
struct RecordChange {
    enum class Kind { Added, Changed, Removed };
    std::int32_t vnum = -1;
    Kind kind = Kind::Changed;

    bool operator==(const RecordChange&) const = default;
};

// The records `after` holds differently from `before`, in the order of `after` (the
// removed ones after them, in the order of `before`).
std::vector<RecordChange> ChangedRecords(std::string_view before, std::string_view after);

// "changed 3001, 3004; added 3010; removed 3002", and "other lines" for the lines outside
// the records; "nothing" when the list is empty.
std::string DescribeChanges(const std::vector<RecordChange>& changes);

// One line of a comparison of two texts.
struct DiffLine {
    enum class Kind { Same, Removed, Added };
    Kind kind = Kind::Same;
    int line = 0;          // its line number: in the old text for Same and Removed, else in the new
    std::string_view text; // without its line end

    bool operator==(const DiffLine&) const = default;
};

// The lines of `before` and `after` as a shortest list of removals and additions turns
// one into the other. Line ends count: a line whose end changed is removed and added.
// Past about four million line pairs between the first and the last difference, the
// differing part is shown as removed whole and added whole.
std::vector<DiffLine> DiffLines(std::string_view before, std::string_view after);

// The changed lines with `context` unchanged lines around each, one a line: "- " before
// a removed line, "+ " before an added one, "  " before the others, and a line
// "@@ line N @@" (N: the line of the old text) opening each run.
std::string FormatDiff(const std::vector<DiffLine>& lines, int context = 2);

} // namespace zw
