#pragma once

#include "core/Result.h"

#include <string>

namespace zw {

// The bare file name of a path ("/mud/wld/30.wld" gives "30.wld").
std::string BareFileName(const std::string& path);

// A failure of the file at `path` that is not about one of its lines: "<doing>: <the
// system's reason for errorNumber>", on the file's bare name.
Error SystemError(const std::string& path, const std::string& doing, int errorNumber);

} // namespace zw
