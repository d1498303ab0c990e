/*
 * Reads the text of a zone file into its number, its bottom and top, and its list of reset
 * commands. Parse takes the lines in order from Lines, which counts them, and ReadNumber eats the
 * numbers off the front of each. A line that doesn't fit throws a ParseError carrying the file
 * name and the current line number, and ParseZoneResets turns it into an error result, so no
 * half-read zone is returned.
 */
#include "worlds/checks/ZoneResets.h"

#include "core/TextReader.h"

#include <charconv>
#include <cstring>

namespace zw {
namespace {

// The file's lines, without their line breaks, numbered from 1.
class Lines {
public:
    // The text is only viewed and must outlive this object; the file name is copied.
    Lines(std::string_view data, const std::string& fileName) : data_(data), file_(fileName) {}

    bool Next(std::string_view& line) {
        if (from_ >= data_.size()) {
            return false;
        }
        std::size_t end = data_.find('\n', from_);
        end = end == std::string_view::npos ? data_.size() : end;
        line = data_.substr(from_, end - from_);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Steps past the line break. At the end of the text this lands beyond its size, which is
        // why the test above uses >=.
        from_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }
    [[noreturn]] void Fail(const std::string& message) const {
        throw ParseError(Error{file_, number_, message});
    }
    [[noreturn]] void FailAtEnd(const std::string& what) const {
        throw ParseError(Error{file_, number_, "expected " + what + ", found the end of the file"});
    }

private:
    std::string_view data_;
    std::string file_;
    std::size_t from_ = 0;
    int number_ = 0;
};

// Skips blanks, reads one number and cuts it off `text`: " +12 5" gives 12 and leaves " 5". False
// when there is no number or it overflows 32 bits.
bool ReadNumber(std::string_view& text, std::int32_t& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    const char* begin = text.data();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (!text.empty() && text.front() == '+') {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end == begin) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The numbers a command of `letter` takes after its if-flag, as tbaMUD reads them;
// CircleMUD 3 gives G only two (the object and the maximum).
std::size_t ArgumentCount(char letter) {
    return letter == 'R' ? 2 : 3;
}

ZoneResets Parse(std::string_view data, const std::string& fileName) {
    Lines lines(data, fileName);
    ZoneResets zone;
    std::string_view line;
    if (!lines.Next(line)) {
        lines.FailAtEnd("'#' and the zone number");
    }
    std::string_view rest = line.substr(line.starts_with('#') ? 1 : 0);
    if (!line.starts_with('#') || !ReadNumber(rest, zone.number)) {
        lines.Fail("expected '#' and the zone number, found " + QuoteFound(line));
    }
    zone.line = lines.number();
    // The name (tbaMUD: the builders first), each ending in "~", then the numbers.
    bool named = false;
    for (;;) {
        if (!lines.Next(line)) {
            lines.FailAtEnd("the zone's bottom and top");
        }
        // The first line not ending in "~" must be the numbers, so one or several text lines are
        // accepted before it.
        if (TrimTrailingBlanks(line).ends_with('~')) {
            named = true;
            continue;
        }
        if (!named) {
            lines.Fail("expected the zone's name ending in '~', found " + QuoteFound(line));
        }
        std::string_view numbers = line;
        // Whatever follows the first two numbers on the line is ignored.
        if (!ReadNumber(numbers, zone.bottom) || !ReadNumber(numbers, zone.top)) {
            lines.Fail("expected the zone's bottom and top, found " + QuoteFound(line));
        }
        zone.spanLine = lines.number();
        break;
    }
    for (;;) {
        if (!lines.Next(line)) {
            lines.FailAtEnd("a zone command or 'S'");
        }
        std::string_view text = line;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        if (text.empty() || text.front() == '*') {
            continue;
        }
        const char letter = text.front();
        // The end mark stops the reading; later lines are not looked at.
        if (letter == 'S' || letter == '$') {
            return zone;
        }
        if (std::strchr("MOGEPDRTV", letter) == nullptr) {
            lines.Fail("expected a zone command (M, O, G, E, P, D, R, T, V) or 'S', found " +
                       QuoteFound(line));
        }
        text.remove_prefix(1);
        ResetCommand command;
        command.letter = letter;
        command.line = lines.number();
        std::int32_t flag = 0;
        if (!ReadNumber(text, flag)) {
            lines.Fail(std::string("expected the if-flag of the ") + letter + " command, found " +
                       QuoteFound(line));
        }
        command.ifFlag = flag != 0;
        for (std::size_t i = 0; i < ArgumentCount(letter); ++i) {
            std::int32_t value = 0;
            if (!ReadNumber(text, value)) {
                // "G 0 3010 5" has no third number: the command is kept with two arguments, so
                // users of `args` must check its size for G.
                if (i == 2 && letter == 'G') {
                    break;
                }
                lines.Fail(std::string("expected the numbers of the ") + letter +
                           " command, found " + QuoteFound(line));
            }
            command.args.push_back(value);
        }
        zone.commands.push_back(std::move(command));
    }
}

} // namespace

Result<ZoneResets> ParseZoneResets(std::string_view data, const std::string& fileName) {
    try {
        return Parse(data, fileName);
    } catch (const ParseError& e) {
        // Only ParseError becomes a result; other exceptions, such as running out of memory, pass
        // through.
        return e.error;
    }
}

} // namespace zw
