// The comparison of a record's lines before and after an edit, which decides the lines a
// Save keeps as they were read: its pairs must be equal lines in order, as many as a
// longest common subsequence holds, however long the record.

#include "core/CommonLines.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using zw::CommonLines;
using Pairs = std::vector<std::pair<int, int>>;

// One line per letter: "abc" is the lines "a", "b", "c".
std::vector<std::string_view> Letters(const std::string& text) {
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines.push_back(std::string_view(text).substr(i, 1));
    }
    return lines;
}

// The length of a longest common subsequence, by the full table (small inputs only).
int LongestCommon(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    std::vector<std::vector<int>> length(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            length[i][j] = a[i] == b[j] ? length[i + 1][j + 1] + 1
                                        : std::max(length[i + 1][j], length[i][j + 1]);
        }
    }
    return length[0][0];
}

// Whether `pairs` pair equal lines of `a` and `b`, both indexes rising.
::testing::AssertionResult PairsEqualLinesInOrder(const Pairs& pairs,
                                                  const std::vector<std::string_view>& a,
                                                  const std::vector<std::string_view>& b) {
    int lastI = -1;
    int lastJ = -1;
    for (const auto& [i, j] : pairs) {
        if (i <= lastI || j <= lastJ || i >= static_cast<int>(a.size()) ||
            j >= static_cast<int>(b.size())) {
            return ::testing::AssertionFailure()
                   << "pair (" << i << ", " << j << ") out of order or range";
        }
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(j)]) {
            return ::testing::AssertionFailure()
                   << "pair (" << i << ", " << j << ") pairs '" << a[static_cast<std::size_t>(i)]
                   << "' with '" << b[static_cast<std::size_t>(j)] << "'";
        }
        lastI = i;
        lastJ = j;
    }
    return ::testing::AssertionSuccess();
}

struct Case {
    const char* what;
    std::string a;
    std::string b;
};

TEST(CommonLines, PairsAsManyLinesAsALongestCommonSubsequence) {
    const Case cases[] = {
        {"both empty", "", ""},
        {"one empty", "abc", ""},
        {"the other empty", "", "abc"},
        {"alike", "abcdef", "abcdef"},
        {"nothing alike", "abc", "xyz"},
        {"one line changed in the middle", "abcdefg", "abcXefg"},
        {"a line inserted", "abcdef", "abcXdef"},
        {"a line removed", "abcdef", "abdef"},
        {"first and last changed", "abcdef", "XbcdeY"},
        {"lines moved", "abcdef", "defabc"},
        {"an odd difference in length", "abcabba", "cbabac"},
        {"an even difference in length", "xaxbxcxd", "axbxcx"},
        {"repeated lines", "aaaaab", "baaaaa"},
        {"the servers' tilde lines", "N~D~~E~~0S", "N~D~~E~k~0S"},
        {"many scattered changes", "abcdefghijklmnopqrstuvwxyz", "aXcdYfghZjkWmnoVqrsUuvTxyS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = Letters(c.a);
        const auto b = Letters(c.b);
        const Pairs pairs = CommonLines(a, b);
        EXPECT_TRUE(PairsEqualLinesInOrder(pairs, a, b));
        EXPECT_EQ(static_cast<int>(pairs.size()), LongestCommon(a, b));
    }
}

TEST(CommonLines, GeneratedEditsOverAFewDistinctLines) {
    // Lines drawn from a few values, so that many pairings tie: the pairing found must
    // still be a longest one, in both directions of the comparison.
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % below;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto alphabet = 2 + next(4);
        std::string a;
        std::string b;
        for (std::uint32_t i = 0, n = next(40); i < n; ++i) {
            a += static_cast<char>('a' + next(alphabet));
        }
        for (std::uint32_t i = 0, n = next(40); i < n; ++i) {
            b += static_cast<char>('a' + next(alphabet));
        }
        const auto left = Letters(a);
        const auto right = Letters(b);
        const Pairs there = CommonLines(left, right);
        const Pairs back = CommonLines(right, left);
        EXPECT_TRUE(PairsEqualLinesInOrder(there, left, right)) << a << " / " << b;
        EXPECT_TRUE(PairsEqualLinesInOrder(back, right, left)) << b << " / " << a;
        const int longest = LongestCommon(left, right);
        EXPECT_EQ(static_cast<int>(there.size()), longest) << a << " / " << b;
        EXPECT_EQ(static_cast<int>(back.size()), longest) << b << " / " << a;
    }
}

TEST(CommonLines, AStretchBeyondTheBoundStaysUnpairedButItsEndsArePaired) {
    // 40 lines replaced by 40 others in the middle of two alike runs: with at most 8
    // differences searched, the middle is taken as changed, the runs around it are kept.
    std::string a = "0123456789";
    std::string b = a;
    a += std::string(40, 'a');
    b += std::string(40, 'b');
    a += "ZYXWVUTSRQ";
    b += "ZYXWVUTSRQ";
    const auto left = Letters(a);
    const auto right = Letters(b);
    const Pairs pairs = CommonLines(left, right, 8);
    EXPECT_TRUE(PairsEqualLinesInOrder(pairs, left, right));
    EXPECT_EQ(pairs.size(), 20u);

    // Within the bound the middle's common lines are found as well.
    b.replace(10 + 20, 1, "a");
    const auto changed = Letters(b);
    EXPECT_EQ(CommonLines(left, changed, 8).size(), 20u);
    EXPECT_EQ(CommonLines(left, changed).size(), 21u);
}

TEST(CommonLines, ALongRecordWithAFewChanges) {
    // 600,000 lines, one changed near the start, one inserted near the end: every other
    // line is paired, where a table of lines by lines would not fit in memory.
    const int count = 600000;
    std::vector<std::string> text;
    text.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        text.push_back("line " + std::to_string(i % 1000));
    }
    std::vector<std::string_view> before(text.begin(), text.end());
    std::vector<std::string_view> after = before;
    const std::string changed = "a changed line";
    const std::string inserted = "an inserted line";
    after[123] = changed;
    after.insert(after.begin() + 599000, inserted);
    const Pairs pairs = CommonLines(before, after);
    EXPECT_TRUE(PairsEqualLinesInOrder(pairs, before, after));
    EXPECT_EQ(static_cast<int>(pairs.size()), count - 1);
}

} // namespace
