#pragma once

#include <cctype>
#include <string_view>

namespace zw {

// How the server's script code reads the words of a line.

// A blank as isspace() takes it.
inline bool IsScriptBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

inline char ScriptLower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Whether `text` begins with `word`, without regard to case (the server's strn_cmp).
inline bool ScriptBeginsWith(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ScriptLower(text[i]) != ScriptLower(word[i])) {
            return false;
        }
    }
    return true;
}

} // namespace zw
