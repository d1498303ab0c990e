#pragma once

namespace zw {

// In memory every line break is "\n". Files keep the style they were read with; a new
// file gets the platform's own.
enum class LineEnd { LF, CRLF };

constexpr LineEnd NativeLineEnd() {
#ifdef _WIN32
    return LineEnd::CRLF;
#else
    return LineEnd::LF;
#endif
}

constexpr const char* LineBreak(LineEnd style) {
    return style == LineEnd::CRLF ? "\r\n" : "\n";
}

} // namespace zw
