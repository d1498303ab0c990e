#include "core/Document.h"

#include "core/CommonLines.h"

#include <algorithm>

namespace zw {
namespace {

// A line without its line break.
std::string_view Content(std::string_view line) {
    if (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
    }
    return line;
}

// A text cut into its lines, each without its line break (Content): one view per line,
// which Whole gives back with its break.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        nl = nl == std::string_view::npos ? text.size() : nl + 1;
        lines.push_back(Content(text.substr(from, nl - from)));
        from = nl;
    }
    return lines;
}

// The line of `text` whose content is `line` (a view into `text`), with its line break.
std::string_view Whole(std::string_view text, std::string_view line) {
    std::size_t end = static_cast<std::size_t>(line.data() - text.data()) + line.size();
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
        end += 2;
    } else if (end < text.size() && text[end] == '\n') {
        end += 1;
    }
    const std::size_t from = static_cast<std::size_t>(line.data() - text.data());
    return text.substr(from, end - from);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A line as the canonical writer would put the same pieces: single blanks between
// pieces, none before or after, no "+" before a number.
std::string Canonical(std::string_view line) {
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        if (!out.empty()) {
            out += ' ';
        }
        if (line[i] == '+' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9') {
            ++i;
        }
        while (i < line.size() && !IsBlank(line[i])) {
            out += line[i++];
        }
    }
    return out;
}

// Whether the raw line `line` reads as the canonical line `canonical`: written alike, or
// alike but for blanks and signs, or holding more behind it that the server does not
// read (what follows a text's "~" on its line, pieces after a line's last number).
bool ReadsAs(std::string_view line, std::string_view canonical) {
    if (line == canonical) {
        return true;
    }
    const std::string plain = Canonical(line);
    if (plain == canonical) {
        return true;
    }
    if (canonical.ends_with('~')) {
        return line.starts_with(canonical);
    }
    return !canonical.empty() && plain.size() > canonical.size() &&
           std::string_view(plain).starts_with(canonical) && plain[canonical.size()] == ' ';
}

} // namespace

std::string KeepUnchangedLines(std::string_view raw, std::string_view before,
                               std::string_view fresh, const std::vector<bool>& comments) {
    if (before.empty()) {
        return std::string(fresh);
    }
    // One view per line of each text: a record may hold hundreds of thousands of lines.
    const std::vector<std::string_view> freshLines = Lines(fresh);
    const std::vector<std::string_view> rawLines = Lines(raw);
    const std::vector<std::string_view> beforeLines = Lines(before);
    const auto isComment = [&](std::size_t k) { return k < comments.size() && comments[k]; };

    // The raw lines that hold the record (not its comments).
    std::vector<int> recordLines;
    recordLines.reserve(rawLines.size());
    for (std::size_t k = 0; k < rawLines.size(); ++k) {
        if (!isComment(k)) {
            recordLines.push_back(static_cast<int>(k));
        }
    }

    // Which raw line each line of `before` came from. Line by line when the record's
    // lines read as the canonical ones do (blanks and signs aside, and pieces after them
    // that the server ignores: "8 8 0 9" for "8 8 0"); otherwise only the lines that are
    // written exactly alike can be told apart.
    std::vector<int> source(beforeLines.size(), -1);
    bool lineByLine = recordLines.size() == beforeLines.size();
    for (std::size_t i = 0; lineByLine && i < beforeLines.size(); ++i) {
        lineByLine = ReadsAs(rawLines[static_cast<std::size_t>(recordLines[i])], beforeLines[i]);
    }
    if (lineByLine) {
        for (std::size_t i = 0; i < beforeLines.size(); ++i) {
            source[i] = recordLines[i];
        }
    } else {
        std::vector<std::string_view> recordContent;
        recordContent.reserve(recordLines.size());
        for (int k : recordLines) {
            recordContent.push_back(rawLines[static_cast<std::size_t>(k)]);
        }
        for (const auto& [i, k] : CommonLines(beforeLines, recordContent)) {
            source[static_cast<std::size_t>(i)] = recordLines[static_cast<std::size_t>(k)];
        }
    }

    // Lines of the new text that say what a line of the old one said keep its raw form.
    std::vector<int> keep(freshLines.size(), -1);
    for (const auto& [i, j] : CommonLines(beforeLines, freshLines)) {
        keep[static_cast<std::size_t>(j)] = source[static_cast<std::size_t>(i)];
    }

    std::string out;
    out.reserve(std::max(raw.size(), fresh.size()));
    const auto rawLine = [&](int k) { return Whole(raw, rawLines[static_cast<std::size_t>(k)]); };
    int next = 0; // the first raw line not yet passed
    const auto commentsUpTo = [&](int end) {
        for (; next < end; ++next) {
            if (isComment(static_cast<std::size_t>(next))) {
                out += rawLine(next);
            }
        }
    };
    // The comments before the record stay before it.
    while (next < static_cast<int>(rawLines.size()) && isComment(static_cast<std::size_t>(next))) {
        out += rawLine(next++);
    }
    for (std::size_t j = 0; j < freshLines.size(); ++j) {
        const int k = keep[j];
        if (k >= next) {
            commentsUpTo(k);
            out += rawLine(k);
            next = k + 1;
        } else {
            out += Whole(fresh, freshLines[j]);
        }
    }
    commentsUpTo(static_cast<int>(rawLines.size()));
    return out;
}

} // namespace zw
