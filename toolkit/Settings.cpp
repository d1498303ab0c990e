/*
 * Picks the settings file's path: a test path, kept in a function-local static, wins while it is
 * not empty; otherwise each call asks QStandardPaths again.
 */
#include "toolkit/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace zw {
namespace {

QString& TestingPath() {
    static QString path;
    return path;
}

} // namespace

QString SettingsPath() {
    if (!TestingPath().isEmpty()) {
        return TestingPath();
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.ini"));
}

void SetSettingsPathForTesting(const QString& path) {
    TestingPath() = path;
}

} // namespace zw
