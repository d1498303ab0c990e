/*
 * Converts with QFile's own encoding functions; separators become native on the way out and stay
 * unchanged coming back.
 */
#include "toolkit/Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace zw {

std::string ToFsPath(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

QString FromFsPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace zw
