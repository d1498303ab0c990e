#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

// Pairs (i, j) of equal lines a[i] == b[j] in a common subsequence of `a` and `b`, in
// order, by index. The lines both begin and end with are paired first; between them the
// pairs are those of a longest common subsequence, found by following the fewest
// insertions and deletions from both ends at once, so that the time grows with the lines
// and the number of their differences and the memory with the lines alone.
//
// A stretch in which the two differ by more than `mostDifferences` lines on either side
// of its middle is taken as changed throughout: its lines are left unpaired rather than
// paying for a search that grows with the square of the stretch.
std::vector<std::pair<int, int>> CommonLines(const std::vector<std::string_view>& a,
                                             const std::vector<std::string_view>& b,
                                             int mostDifferences = 4096);

} // namespace zw
