#include "core/WorldIndex.h"

#include "core/TextReader.h"

#include <cstdint>
#include <optional>

namespace zw {
namespace {

// The blanks the server's word reading skips.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Calls `word(start, length)` for every word before the "$" word; returns where the "$"
// word begins, or nullopt when there is none.
template <typename Visit>
std::optional<std::size_t> ForEachListed(std::string_view index, Visit word) {
    std::size_t at = 0;
    while (at < index.size()) {
        if (IsBlank(index[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < index.size() && !IsBlank(index[at])) {
            ++at;
        }
        if (index[start] == '$') {
            return start;
        }
        word(index.substr(start, at - start));
    }
    return std::nullopt;
}

std::string_view LineBreakOf(std::string_view index) {
    const std::size_t lf = index.find('\n');
    if (lf != std::string_view::npos && lf > 0 && index[lf - 1] == '\r') {
        return "\r\n";
    }
    return "\n";
}

// The zone number a file's name begins with ("45" of "45.wld"), or nullopt when it
// begins with no digit.
std::optional<std::int64_t> LeadingNumber(std::string_view name) {
    std::int64_t number = 0;
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
        if (number < (std::int64_t{1} << 40)) {
            number = number * 10 + (name[digits] - '0');
        }
        ++digits;
    }
    return digits > 0 ? std::optional(number) : std::nullopt;
}

} // namespace

bool IndexLists(std::string_view index, std::string_view fileName) {
    bool listed = false;
    ForEachListed(index, [&](std::string_view word) { listed = listed || word == fileName; });
    return listed;
}

Result<std::string> AddToIndex(std::string_view index, std::string_view fileName) {
    // The server loads the files in index order and finds a record by binary search over
    // all of them, so the new name goes before the first listed name of a higher zone
    // number; a name without a number, or one above all, goes just before the "$".
    const std::optional<std::int64_t> number = LeadingNumber(fileName);
    std::optional<std::size_t> before;
    const std::optional<std::size_t> dollar = ForEachListed(index, [&](std::string_view word) {
        const std::optional<std::int64_t> listed = LeadingNumber(word);
        if (!before && number && listed && *listed > *number) {
            before = static_cast<std::size_t>(word.data() - index.data());
        }
    });
    if (!dollar) {
        return Error{"index", 0, "the index has no \"$\" line that ends its list"};
    }
    const std::size_t at = before ? *before : *dollar;
    const std::string_view eol = LineBreakOf(index);
    // The word at `at` keeps its line when only blanks stand before it there; otherwise
    // it moves to a line of its own after the new name.
    std::size_t lineStart = at;
    while (lineStart > 0 && index[lineStart - 1] != '\n' && IsBlank(index[lineStart - 1])) {
        --lineStart;
    }
    const bool ownLine = lineStart == 0 || index[lineStart - 1] == '\n';
    std::string text(index.substr(0, ownLine ? lineStart : at));
    if (!ownLine) {
        text += eol;
    }
    text += fileName;
    text += eol;
    text += index.substr(ownLine ? lineStart : at);
    return text;
}

Status AddFileToIndex(const std::string& path, std::string_view fileName) {
    const Result<std::string> read = ReadWholeFile(path);
    if (!read) {
        return read.error();
    }
    Result<std::string> added = AddToIndex(read.value(), fileName);
    if (!added) {
        Error error = added.error();
        error.file = BareFileName(path);
        return error;
    }
    return WriteFileAtomically(path, added.value());
}

} // namespace zw
