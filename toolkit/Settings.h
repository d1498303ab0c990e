#pragma once

#include <QString>

namespace zw {

// The program's settings (QSettings, IniFormat): settings.ini in the user's configuration
// folder for the program, beside recent.dat.
QString SettingsPath();

// For tests: the settings file to use instead; an empty text puts the user's back.
void SetSettingsPathForTesting(const QString& path);

} // namespace zw
