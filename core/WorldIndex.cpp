#include "core/WorldIndex.h"

#include "core/TextReader.h"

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

} // namespace

bool IndexLists(std::string_view index, std::string_view fileName) {
    bool listed = false;
    ForEachListed(index, [&](std::string_view word) { listed = listed || word == fileName; });
    return listed;
}

Result<std::string> AddToIndex(std::string_view index, std::string_view fileName) {
    const std::optional<std::size_t> dollar = ForEachListed(index, [](std::string_view) {});
    if (!dollar) {
        return Error{"index", 0, "the index has no \"$\" line that ends its list"};
    }
    const std::string_view eol = LineBreakOf(index);
    // The "$" keeps its line when only blanks stand before it there; otherwise it moves
    // to a line of its own after the new name.
    std::size_t lineStart = *dollar;
    while (lineStart > 0 && index[lineStart - 1] != '\n' && IsBlank(index[lineStart - 1])) {
        --lineStart;
    }
    const bool ownLine = lineStart == 0 || index[lineStart - 1] == '\n';
    std::string text(index.substr(0, ownLine ? lineStart : *dollar));
    if (!ownLine) {
        text += eol;
    }
    text += fileName;
    text += eol;
    text += index.substr(ownLine ? lineStart : *dollar);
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
