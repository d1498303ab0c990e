/*
 * Builds the error for a failed system call, cutting the path to its last component and adding the
 * errno text after the caller's phrase.
 */
#include "core/FileError.h"

#include <cstring>

namespace zw {

std::string BareFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Error SystemError(const std::string& path, const std::string& doing, int errorNumber) {
    return Error{BareFileName(path), 0, doing + ": " + std::strerror(errorNumber)};
}

} // namespace zw
