#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zw {

// What went wrong, and where. `line` is 0 when the error is not about one line
// (a file that cannot be opened or written, a record that cannot be written).
struct Error {
    std::string file;    // bare file name, e.g. "30.wld"
    int line = 0;        // 1-based line number in that file, or 0
    std::string message; // e.g. "expected the sector type as a number, found 'x'"

    bool operator==(const Error&) const = default;
};

// "30.wld line 12: expected ..." or "30.wld: ..." when there is no line. No control byte
// of the file name or the message reaches the text (EscapeControlBytes, line breaks
// included): a broken file cannot steer the terminal or the window that shows it.
std::string FormatError(const Error& error);

// `text` with each byte below 32 and the byte 127 written as "\x" and two hex digits
// ("\x1b" for an escape). With `keepLineBreaks` a "\n" stays as it is.
std::string EscapeControlBytes(std::string_view text, bool keepLineBreaks = false);

// A value or an error. Small on purpose: the readers and writers return one at their
// public functions and never throw past them.
template <typename T> class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Done {
    bool operator==(const Done&) const = default;
};
using Status = Result<Done>;

} // namespace zw
