/*
 * Turns an Error into one line of text, escaping the file name and message separately before
 * joining them.
 */
#include "core/Result.h"

namespace zw {

std::string EscapeControlBytes(std::string_view text, bool keepLineBreaks) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 128 up would otherwise be negative and get escaped with
        // a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 32 && byte != 127) || (keepLineBreaks && c == '\n')) {
            out += c;
        } else {
            out += "\\x";
            // High digit first: 127 splits into 7 and 15, giving "7f".
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

std::string FormatError(const Error& error) {
    std::string text = EscapeControlBytes(error.file);
    if (error.line > 0) {
        text += " line " + std::to_string(error.line);
    }
    text += ": " + EscapeControlBytes(error.message);
    return text;
}

} // namespace zw
