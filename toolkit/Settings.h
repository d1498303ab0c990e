#pragma once

#include <QString>

namespace zw {

// The program's settings (QSettings, IniFormat): settings.ini in the user's configuration
// folder for the program, beside recent.dat.
QString SettingsPath();

} // namespace zw
