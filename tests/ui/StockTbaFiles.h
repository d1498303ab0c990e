#pragma once

// tbaMUD's stock world files in the UI tests, and how a saved file differs from one.

#include "support/TextLines.h"

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <string>
#include <utility>
#include <vector>

namespace zw::test {

// tbaMUD's stock file `kind`/`zone`.`kind`, or "" (the test then skips).
inline QString StockTbaFile(const char* kind, int zone = 30) {
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    const QString file =
        world + QStringLiteral("/%1/%2.%1").arg(QString::fromLatin1(kind)).arg(zone);
    return !world.isEmpty() && QFile::exists(file) ? file : QString();
}

// Copies tbaMUD's stock `kind`/`zone`.`kind` over `to` and makes it writable.
inline bool CopyStock(const char* kind, const QString& to, int zone = 30) {
    const QString stock = StockTbaFile(kind, zone);
    if (QFile::exists(to)) {
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(to);
    }
    if (stock.isEmpty() || !QFile::copy(stock, to)) {
        return false;
    }
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace zw::test
