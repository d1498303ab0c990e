#include "core/CommonLines.h"

#include <algorithm>

namespace zw {
namespace {

// The search of one comparison: the lines and the furthest points reached on each
// diagonal, from the start and from the end, which every stretch reuses.
class Search {
public:
    Search(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b,
           int mostDifferences)
        : a_(a), b_(b), most_(std::max(mostDifferences, 1)),
          forward_(static_cast<std::size_t>(2 * most_ + 2)),
          backward_(static_cast<std::size_t>(2 * most_ + 2)) {}

    // Pairs the lines of a[a0, a1) and b[b0, b1).
    void Compare(int a0, int a1, int b0, int b1) {
        while (a0 < a1 && b0 < b1 && Equal(a0, b0)) {
            pairs.emplace_back(a0++, b0++);
        }
        int common = 0;
        while (a0 < a1 - common && b0 < b1 - common && Equal(a1 - 1 - common, b1 - 1 - common)) {
            ++common;
        }
        a1 -= common;
        b1 -= common;
        int x = 0;
        int y = 0;
        if (a0 < a1 && b0 < b1 && Split(a0, a1, b0, b1, x, y)) {
            Compare(a0, x, b0, y);
            Compare(x, a1, y, b1);
        }
        for (int k = 0; k < common; ++k) {
            pairs.emplace_back(a1 + k, b1 + k);
        }
    }

    std::vector<std::pair<int, int>> pairs;

private:
    bool Equal(int x, int y) const {
        return a_[static_cast<std::size_t>(x)] == b_[static_cast<std::size_t>(y)];
    }

    // A point (x, y) on a shortest path of insertions and deletions through a stretch
    // whose first lines differ and whose last lines differ, about halfway along it, found
    // by searching from both ends until the searches meet; false when they have not met
    // within `most_` differences each. On diagonal k lie the points with x - y == k
    // (from the stretch's start; the search from the end counts from its end, mirrored).
    bool Split(int a0, int a1, int b0, int b1, int& splitX, int& splitY) {
        const int n = a1 - a0;
        const int m = b1 - b0;
        const int delta = n - m;
        // The search from the start meets the one from the end on its own step when the
        // lengths differ by an odd number of lines, on the other's step when by an even.
        const bool forwardMeets = (delta & 1) != 0;
        const int steps = std::min((n + m + 1) / 2, most_);
        const int offset = most_;
        // Only the diagonals this stretch can reach are cleared, so that a comparison of
        // many small stretches costs no more than their sizes.
        const auto from = static_cast<std::ptrdiff_t>(offset - steps);
        const auto to = static_cast<std::ptrdiff_t>(offset + steps + 1);
        std::fill(forward_.begin() + from, forward_.begin() + to, -1);
        std::fill(backward_.begin() + from, backward_.begin() + to, -1);
        forward_[static_cast<std::size_t>(offset + 1)] = 0;
        backward_[static_cast<std::size_t>(offset + 1)] = 0;
        // Diagonals trimmed off each side once a search has left the stretch there.
        int forwardStart = 0;
        int forwardEnd = 0;
        int backwardStart = 0;
        int backwardEnd = 0;
        const auto at = [offset](std::vector<int>& v, int k) -> int& {
            return v[static_cast<std::size_t>(offset + k)];
        };
        for (int d = 0; d < steps; ++d) {
            for (int k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                int x = k == -d || (k != d && at(forward_, k - 1) < at(forward_, k + 1))
                            ? at(forward_, k + 1)
                            : at(forward_, k - 1) + 1;
                int y = x - k;
                while (x < n && y < m && Equal(a0 + x, b0 + y)) {
                    ++x;
                    ++y;
                }
                at(forward_, k) = x;
                if (x > n) {
                    forwardEnd += 2;
                } else if (y > m) {
                    forwardStart += 2;
                } else if (forwardMeets) {
                    const int c = delta - k;
                    if (c >= -steps && c <= steps && at(backward_, c) != -1 &&
                        x >= n - at(backward_, c)) {
                        splitX = a0 + x;
                        splitY = b0 + y;
                        return true;
                    }
                }
            }
            for (int c = -d + backwardStart; c <= d - backwardEnd; c += 2) {
                int x = c == -d || (c != d && at(backward_, c - 1) < at(backward_, c + 1))
                            ? at(backward_, c + 1)
                            : at(backward_, c - 1) + 1;
                int y = x - c;
                while (x < n && y < m && Equal(a1 - 1 - x, b1 - 1 - y)) {
                    ++x;
                    ++y;
                }
                at(backward_, c) = x;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!forwardMeets) {
                    const int k = delta - c;
                    if (k >= -steps && k <= steps && at(forward_, k) != -1) {
                        const int forwardX = at(forward_, k);
                        if (forwardX >= n - x) {
                            splitX = a0 + forwardX;
                            splitY = b0 + forwardX - k;
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    const std::vector<std::string_view>& a_;
    const std::vector<std::string_view>& b_;
    const int most_;
    std::vector<int> forward_;
    std::vector<int> backward_;
};

} // namespace

std::vector<std::pair<int, int>> CommonLines(const std::vector<std::string_view>& a,
                                             const std::vector<std::string_view>& b,
                                             int mostDifferences) {
    Search search(a, b, mostDifferences);
    search.Compare(0, static_cast<int>(a.size()), 0, static_cast<int>(b.size()));
    return std::move(search.pairs);
}

} // namespace zw
