/*
 * Tells how two versions of a text differ, once by numbered record and once by line.
 * ChangedRecords cuts both texts into parts, one for each numbered "#" line and one for the lines
 * outside the records, and pairs them by number and occurrence; DescribeChanges puts the resulting
 * list into words. DiffLines compares lines without regard to records, and FormatDiff prints its
 * list with some unchanged lines around the changes. Both ways start from SplitLines, whose pieces
 * are views into the text passed in and share its lifetime.
 */
#include "core/FileChanges.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <utility>

namespace zw {

namespace {

// A file's lines, each with its line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // "a\nb" gives "a\n" and "b", and an empty text gives no lines. As the breaks stay on,
    // comparing two pieces also tells a CR LF line from an LF one.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The number of a record's `#` line, or false.
bool RecordNumber(std::string_view line, std::int32_t& vnum) {
    if (line.size() < 2 || line[0] != '#') {
        return false;
    }
    // A number too large for 32 bits fails here, and the line then stays in the part around it.
    // What follows the digits is ignored: "#3001 x" gives 3001.
    const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), vnum);
    return error == std::errc() && end != line.data() + 1;
}

// A file's records by their numbers, in file order; a number written twice is a record
// twice, told apart by its count. The lines outside the records are part -1.
struct Part {
    std::int32_t vnum;
    // 0 for the first record of this number in the text, 1 for the second; together with vnum it
    // is the key that ChangedRecords pairs parts by.
    int occurrence;
    std::string text;
};

std::vector<Part> SplitRecords(std::string_view text) {
    std::vector<Part> parts;
    Part outside{-1, 0, {}};
    std::map<std::int32_t, int> seen;
    // Lines before the first record go to the outside part, as do those from a "$" line up to the
    // next numbered one.
    Part* current = &outside;
    for (const std::string_view line : SplitLines(text)) {
        std::int32_t vnum = 0;
        if (RecordNumber(line, vnum)) {
            parts.push_back(Part{vnum, seen[vnum]++, {}});
            // Taken anew after each push_back, which may move the parts and leave the earlier
            // pointer dangling.
            current = &parts.back();
        } else if (line.starts_with('$')) {
            current = &outside;
        }
        current->text += line;
    }
    if (!outside.text.empty()) {
        parts.push_back(std::move(outside));
    }
    return parts;
}

} // namespace

// Additions and changes come in the order of `after`, then removals in the order of `before`. A
// record that merely moved is not listed, since its place is not in the key. When the first of two
// records numbered 5 is dropped, the other becomes occurrence 0 and is compared with the dropped
// one, while occurrence 1 is listed as removed.
std::vector<RecordChange> ChangedRecords(std::string_view before, std::string_view after) {
    const std::vector<Part> old = SplitRecords(before);
    const std::vector<Part> now = SplitRecords(after);
    // Holds pointers into `old`, which must not change while the map is in use.
    std::map<std::pair<std::int32_t, int>, const Part*> oldByKey;
    for (const Part& part : old) {
        oldByKey[{part.vnum, part.occurrence}] = &part;
    }
    std::vector<RecordChange> changes;
    for (const Part& part : now) {
        const auto found = oldByKey.find({part.vnum, part.occurrence});
        if (found == oldByKey.end()) {
            changes.push_back({part.vnum, RecordChange::Kind::Added});
            continue;
        }
        if (found->second->text != part.text) {
            changes.push_back({part.vnum, RecordChange::Kind::Changed});
        }
        // A paired part leaves the map, so what remains after the loop has no partner in `after`.
        oldByKey.erase(found);
    }
    for (const Part& part : old) {
        if (oldByKey.contains({part.vnum, part.occurrence})) {
            changes.push_back({part.vnum, RecordChange::Kind::Removed});
        }
    }
    return changes;
}

// Goes through the list once per kind, giving text such as "changed 3001, 3004; added 3010". The
// part of number -1 reads "other lines".
std::string DescribeChanges(const std::vector<RecordChange>& changes) {
    if (changes.empty()) {
        return "nothing";
    }
    std::string text;
    for (const auto& [kind, word] : {std::pair{RecordChange::Kind::Changed, "changed"},
                                     std::pair{RecordChange::Kind::Added, "added"},
                                     std::pair{RecordChange::Kind::Removed, "removed"}}) {
        std::string numbers;
        for (const RecordChange& change : changes) {
            if (change.kind != kind) {
                continue;
            }
            if (!numbers.empty()) {
                numbers += ", ";
            }
            numbers += change.vnum < 0 ? "other lines" : std::to_string(change.vnum);
        }
        if (!numbers.empty()) {
            if (!text.empty()) {
                text += "; ";
            }
            text += std::string(word) + " " + numbers;
        }
    }
    return text;
}

// Equal lines at both ends are set aside first, so that just the middle needs aligning. Unchanged
// and removed lines carry their number in `before`, added ones their number in `after`.
std::vector<DiffLine> DiffLines(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> a = SplitLines(before);
    const std::vector<std::string_view> b = SplitLines(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // Lines already counted in head are barred from tail. For x, x against a single x, head is 1
    // and tail must stay 0, or m would wrap below zero.
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;

    std::vector<DiffLine> lines;
    auto same = [&](std::size_t i, std::size_t) {
        lines.push_back({DiffLine::Kind::Same, static_cast<int>(i + 1), WithoutLineEnd(a[i])});
    };
    auto removed = [&](std::size_t i) {
        lines.push_back({DiffLine::Kind::Removed, static_cast<int>(i + 1), WithoutLineEnd(a[i])});
    };
    auto added = [&](std::size_t j) {
        lines.push_back({DiffLine::Kind::Added, static_cast<int>(j + 1), WithoutLineEnd(b[j])});
    };

    for (std::size_t i = 0; i < head; ++i) {
        same(i, i);
    }
    // Limits the table to 4194304 cells of four bytes, 16 MiB: 2047 lines against 2047 just fit. A
    // larger middle is listed as wholly removed, then wholly added.
    constexpr std::size_t MostPairs = std::size_t{4} << 20;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= MostPairs) {
        // The longest common subsequence of the differing middle, from its end.
        std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
        // at(i, j) is the most lines the two middles can share from i and j onwards. The extra
        // last row and column stay 0, so i + 1 and j + 1 are valid in the loops below.
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
            return common[i * (m + 1) + j];
        };
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1
                                                      : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        // Follows the table from the front, dropping the line whose loss keeps more in common. j
        // == m is tested first because at(i, j + 1) would then lie beyond the row. For A replaced
        // by B the tie 0 >= 0 removes A, and B is added next.
        while (i < n || j < m) {
            if (i < n && j < m && a[head + i] == b[head + j]) {
                same(head + i, head + j);
                ++i;
                ++j;
            } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
                // A removal before the addition that replaces it.
                removed(head + i);
                ++i;
            } else {
                added(head + j);
                ++j;
            }
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            removed(head + i);
        }
        for (std::size_t j = 0; j < m; ++j) {
            added(head + j);
        }
    }
    for (std::size_t k = 0; k < tail; ++k) {
        same(a.size() - tail + k, b.size() - tail + k);
    }
    return lines;
}

std::string FormatDiff(const std::vector<DiffLine>& lines, int context) {
    // Which lines are shown: the changes and `context` lines either side.
    const int count = static_cast<int>(lines.size());
    std::vector<bool> shown(lines.size(), false);
    for (int k = 0; k < count; ++k) {
        if (lines[static_cast<std::size_t>(k)].kind == DiffLine::Kind::Same) {
            continue;
        }
        // With a context of 1, changes at indexes 3 and 6 show 2 to 4 and 5 to 7; these touch, so
        // they print as one run under one header.
        for (int s = std::max(0, k - context); s <= std::min(count - 1, k + context); ++s) {
            shown[static_cast<std::size_t>(s)] = true;
        }
    }
    std::string text;
    int oldLine = 1;
    bool inRun = false;
    for (int k = 0; k < count; ++k) {
        const DiffLine& line = lines[static_cast<std::size_t>(k)];
        if (!shown[static_cast<std::size_t>(k)]) {
            inRun = false;
        } else {
            if (!inRun) {
                text += "@@ line " + std::to_string(oldLine) + " @@\n";
                inRun = true;
            }
            text += line.kind == DiffLine::Kind::Removed ? "- "
                    : line.kind == DiffLine::Kind::Added ? "+ "
                                                         : "  ";
            text += line.text;
            text += '\n';
        }
        // Kept up for hidden lines too, so that a header gives the right place in the old text.
        // Added lines have no number there: a run that begins with one names the old line it
        // stands before.
        if (line.kind != DiffLine::Kind::Added) {
            oldLine = line.line + 1;
        }
    }
    return text;
}

} // namespace zw
