#include "core/LineCursor.h"

#include <algorithm>
#include <cctype>

namespace zw {

LineCursor::LineCursor(std::string_view data, const std::string& fileName, int firstLine)
    : data_(data), errors_(data, fileName), number_(firstLine) {}

void LineCursor::FailAtEnd(std::string_view what) const {
    // The last line of the file, as the other readers name it: the line before the one a
    // next read would start on, whether the file ends in a line break or not.
    const int last = number_ > 1 ? number_ - 1 : 1;
    Fail(last, "expected " + std::string(what) + ", found the end of the file");
}

FileLine LineCursor::Next(std::string_view what) {
    if (atEnd()) {
        FailAtEnd(what);
    }
    FileLine line;
    line.begin = pos_;
    line.number = number_;
    const std::size_t lf = data_.find('\n', pos_);
    std::size_t end = lf == std::string_view::npos ? data_.size() : lf;
    line.next = lf == std::string_view::npos ? data_.size() : lf + 1;
    if (lf != std::string_view::npos && end > pos_ && data_[end - 1] == '\r') {
        --end;
    }
    line.text = data_.substr(pos_, end - pos_);
    pos_ = line.next;
    ++number_;
    return line;
}

FileLine LineCursor::NextValue(std::string_view what) {
    for (;;) {
        FileLine line = Next(what);
        const bool passedOver =
            data_[line.begin] == '*' || data_[line.begin] == '\n' || data_[line.begin] == '\r';
        if (!passedOver) {
            return line;
        }
    }
}

std::string LineCursor::ReadTilde(std::string_view what, int* firstLine) {
    const std::string ending = std::string(what) + " ending in '~'";
    std::string text;
    std::size_t length = 0; // as the server holds it, each line break two bytes
    bool first = true;
    for (;;) {
        const FileLine line = Next(first ? ending : "the rest of " + ending);
        if (first && firstLine != nullptr) {
            *firstLine = line.number;
        }
        first = false;
        // The line's bytes but its line break: a CR LF break's CR, which the server reads
        // with the line, is not counted, so that a line reads alike with either line end
        // (one that fills the server's read but for that CR gains an empty line there).
        const std::size_t bytes = line.text.size();
        if (bytes > MaxTextLine) {
            Fail(line.number, "expected a line of " + std::string(what) + " of at most " +
                                  std::to_string(MaxTextLine) + " characters, found one of " +
                                  std::to_string(bytes) + " (the server would cut it in two)");
        }
        std::string_view body = line.text;
        while (!body.empty() && body.back() == '\r') {
            body.remove_suffix(1);
        }
        const bool closes = !body.empty() && body.back() == '~';
        if (closes) {
            body.remove_suffix(1);
        }
        length += body.size() + (closes ? 0 : 2);
        if (length > MaxTextLength) {
            Fail(line.number, "expected " + std::string(what) + " of at most " +
                                  std::to_string(MaxTextLength) +
                                  " characters, found a longer one (the server: "
                                  "\"fread_string: string too large\")");
        }
        if (closes) {
            text.append(body);
            return text;
        }
        text.append(line.text);
        text += '\n';
    }
}

std::string TextLimitProblem(std::string_view text, std::string_view field) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', from);
        // The last line is written with its "~".
        const std::size_t length =
            lf == std::string_view::npos ? text.size() - from + 1 : lf - from;
        if (length > MaxTextLine) {
            return std::string(field) + " has a line of " + std::to_string(length) +
                   " characters, where the server reads at most " + std::to_string(MaxTextLine) +
                   " as one line";
        }
        if (lf == std::string_view::npos) {
            break;
        }
        from = lf + 1;
    }
    // In memory each line break is two bytes.
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (text.size() + breaks > MaxTextLength) {
        return std::string(field) + " is longer than the " + std::to_string(MaxTextLength) +
               " characters the server reads";
    }
    return {};
}

std::int32_t ReadRecordNumber(const LineCursor& in, const FileLine& line, std::string_view noun) {
    // The loader's "#%d" passes over blanks before the number.
    std::string_view rest = line.text.substr(1);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    const std::string what = "the " + std::string(noun) + " number";
    const std::string_view number = TrimTrailingBlanks(rest);
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number.front())) ||
                            number.front() == '-' || number.front() == '+')) {
        in.Fail(line.number, "expected '#' and " + what + ", found " + QuoteFound(line.text) +
                                 " (the server: \"Format error after " + std::string(noun) + "\")");
    }
    const std::int32_t vnum = ToInt32(in.errors(), line.number, number, what);
    if (vnum >= 99999) {
        in.Fail(line.number, "expected " + what + " below 99999, found " + QuoteFound(line.text) +
                                 " (the server stops reading the file at it)");
    }
    return vnum;
}

int ScannedCount(std::span<const std::string_view> pieces, std::string_view format) {
    int count = 0;
    for (std::size_t i = 0; i < format.size() && i < pieces.size(); ++i) {
        if (format[i] == 'd') {
            std::string_view piece = pieces[i];
            if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) {
                piece.remove_prefix(1);
            }
            if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front()))) {
                return count;
            }
        }
        ++count;
    }
    return count;
}

} // namespace zw
