#include "toolkit/FolderDialect.h"

#include "toolkit/Paths.h"

#include <QDir>
#include <QStringList>

namespace zw {

Dialect FolderDialect(const QString& folder, const char* extension, const FileDialect& dialectOf) {
    int tba = 0;
    int circle = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(extension)},
                                            QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (const std::optional<Dialect> dialect = dialectOf(ToFsPath(dir.filePath(name)))) {
            (*dialect == Dialect::Tba ? tba : circle) += 1;
        }
    }
    return tba > circle ? Dialect::Tba : Dialect::Circle;
}

} // namespace zw
