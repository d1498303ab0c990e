#pragma once

#include "core/Dialect.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace zw {

// What one file says of its dialect: nullopt for a file that does not count (it does not
// read, or holds nothing to tell by).
using FileDialect = std::function<std::optional<Dialect>(const std::string& path)>;

// The dialect most of the files of `extension` (".wld") in `folder` are written in, as
// `dialectOf` tells each; CircleMUD 3 when none counts, or as many of each. A new file of
// that kind takes it, so that it matches the files beside it.
Dialect FolderDialect(const QString& folder, const char* extension, const FileDialect& dialectOf);

} // namespace zw
