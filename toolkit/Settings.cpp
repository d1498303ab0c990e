#include "toolkit/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace zw {

QString SettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.ini"));
}

} // namespace zw
