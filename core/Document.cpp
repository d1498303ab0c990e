#include "core/Document.h"

#include "core/CommonLines.h"

namespace zw {
namespace {

// A text cut into its lines, each with its line break (the last one may have none).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        nl = nl == std::string_view::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(from, nl - from));
        from = nl;
    }
    return lines;
}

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
    const std::vector<std::string_view> freshLines = Lines(fresh);
    if (before.empty()) {
        return std::string(fresh);
    }
    const std::vector<std::string_view> rawLines = Lines(raw);
    const std::vector<std::string_view> beforeLines = Lines(before);
    const auto isComment = [&](std::size_t k) { return k < comments.size() && comments[k]; };

    // The raw lines that hold the record (not its comments).
    std::vector<int> recordLines;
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
        const std::string_view line = Content(rawLines[static_cast<std::size_t>(recordLines[i])]);
        lineByLine = ReadsAs(line, Content(beforeLines[i]));
    }
    if (lineByLine) {
        for (std::size_t i = 0; i < beforeLines.size(); ++i) {
            source[i] = recordLines[i];
        }
    } else {
        std::vector<std::string_view> beforeContent;
        std::vector<std::string_view> recordContent;
        for (std::string_view line : beforeLines) {
            beforeContent.push_back(Content(line));
        }
        for (int k : recordLines) {
            recordContent.push_back(Content(rawLines[static_cast<std::size_t>(k)]));
        }
        for (const auto& [i, k] : CommonLines(beforeContent, recordContent)) {
            source[static_cast<std::size_t>(i)] = recordLines[static_cast<std::size_t>(k)];
        }
    }

    // Lines of the new text that say what a line of the old one said keep its raw form.
    std::vector<std::string_view> beforeContent;
    std::vector<std::string_view> freshContent;
    for (std::string_view line : beforeLines) {
        beforeContent.push_back(Content(line));
    }
    for (std::string_view line : freshLines) {
        freshContent.push_back(Content(line));
    }
    std::vector<int> keep(freshLines.size(), -1);
    for (const auto& [i, j] : CommonLines(beforeContent, freshContent)) {
        keep[static_cast<std::size_t>(j)] = source[static_cast<std::size_t>(i)];
    }

    std::string out;
    int next = 0; // the first raw line not yet passed
    const auto commentsUpTo = [&](int end) {
        for (; next < end; ++next) {
            if (isComment(static_cast<std::size_t>(next))) {
                out += rawLines[static_cast<std::size_t>(next)];
            }
        }
    };
    // The comments before the record stay before it.
    while (next < static_cast<int>(rawLines.size()) && isComment(static_cast<std::size_t>(next))) {
        out += rawLines[static_cast<std::size_t>(next++)];
    }
    for (std::size_t j = 0; j < freshLines.size(); ++j) {
        const int k = keep[j];
        if (k >= next) {
            commentsUpTo(k);
            out += rawLines[static_cast<std::size_t>(k)];
            next = k + 1;
        } else {
            out += freshLines[j];
        }
    }
    commentsUpTo(static_cast<int>(rawLines.size()));
    return out;
}

} // namespace zw
