#pragma once

#include <QString>
#include <string>

namespace zw {

// Paths cross between the windows and the core in the file system's own encoding, so that
// a folder named "jörg" or "Мир" reaches the core as the bytes the system knows it by.
// (The texts of the world files are another matter: they are Latin-1, ToDisplay and
// FromDisplay in toolkit/Fields.h.)
std::string ToFsPath(const QString& path);
QString FromFsPath(const std::string& path);

} // namespace zw
