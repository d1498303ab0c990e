#pragma once

#include "core/Dialect.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zw {

struct WindowKind;

// What one file says of its dialect: nullopt for a file that does not count (it does not
// read, or holds nothing to tell by).
using FileDialect = std::function<std::optional<Dialect>(const std::string& path)>;

// The dialect most of the files of `extension` (".wld") in `folder` are written in, as
// `dialectOf` tells each: CircleMUD 3 for as many of each, nullopt when none counts.
std::optional<Dialect> FolderDialect(const QString& folder, const char* extension,
                                     const FileDialect& dialectOf);

// The dialect of a new file of `kinds[kind]` in `folder`, so that it matches the world it
// joins: the dialect of most of the folder's files of that kind; with none, of most of the
// world's files of the other kinds, in `folder` itself and in the kind folders beside it
// (a new .mob in "mob/" looks at "../wld/", "../obj/" ...); nullopt when no file tells.
std::optional<Dialect> NewFileDialect(const std::vector<WindowKind>& kinds, std::size_t kind,
                                      const QString& folder);

} // namespace zw
