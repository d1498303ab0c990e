#pragma once

// Texts cut into lines, for the tests that compare a file before and after a Save.

#include <optional>
#include <string>
#include <vector>

namespace zw::test {

// The lines of a text, each with its line break (the last one may have none).
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        nl = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(from, nl - from));
        from = nl;
    }
    return lines;
}

// The lines of a text, each without its line break.
inline std::vector<std::string> BareLinesOf(const std::string& text) {
    std::vector<std::string> lines = LinesOf(text);
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
    }
    return lines;
}

// The numbers (from 1) of the lines that differ between two texts of the same line
// count; nothing when their line counts differ.
inline std::optional<std::vector<int>> DifferingLines(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = LinesOf(a);
    const std::vector<std::string> right = LinesOf(b);
    if (left.size() != right.size()) {
        return std::nullopt;
    }
    std::vector<int> differ;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            differ.push_back(static_cast<int>(i) + 1);
        }
    }
    return differ;
}

} // namespace zw::test
