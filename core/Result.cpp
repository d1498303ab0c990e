#include "core/Result.h"

namespace zw {

std::string FormatError(const Error& error) {
    std::string text = error.file;
    if (error.line > 0) {
        text += " line " + std::to_string(error.line);
    }
    text += ": " + error.message;
    return text;
}

} // namespace zw
