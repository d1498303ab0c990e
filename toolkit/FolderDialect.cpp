/*
 * Tells a folder's dialect by letting its files vote: each readable file with the wanted extension
 * is put to a callback, and the larger tally wins. For a new file, the folder's files of the same
 * kind are asked first. When they give no answer, the other kinds vote into one shared tally, from
 * that folder and from the sibling folders named for them.
 */
#include "toolkit/FolderDialect.h"

#include "toolkit/Paths.h"
#include "toolkit/WindowKind.h"

#include <QDir>
#include <QStringList>

namespace zw {
namespace {

struct DialectCount {
    int circle = 0;
    int tba = 0;

    // Three votes each give Circle, while 2 for Circle and 3 for Tba give Tba.
    std::optional<Dialect> majority() const {
        if (circle == 0 && tba == 0) {
            return std::nullopt;
        }
        return tba > circle ? Dialect::Tba : Dialect::Circle;
    }
};

void CountFolder(DialectCount& count, const QDir& dir, const char* extension,
                 const FileDialect& dialectOf) {
    // A kind without a callback casts no votes; calling an empty std::function would throw.
    if (!dialectOf) {
        return;
    }
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(extension)},
                                            QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (const std::optional<Dialect> dialect = dialectOf(ToFsPath(dir.filePath(name)))) {
            (*dialect == Dialect::Tba ? count.tba : count.circle) += 1;
        }
    }
}

} // namespace

std::optional<Dialect> FolderDialect(const QString& folder, const char* extension,
                                     const FileDialect& dialectOf) {
    DialectCount count;
    CountFolder(count, QDir(folder), extension, dialectOf);
    return count.majority();
}

std::optional<Dialect> NewFileDialect(const std::vector<WindowKind>& kinds, std::size_t kind,
                                      const QString& folder) {
    const WindowKind& own = kinds[kind];
    if (const std::optional<Dialect> dialect =
            FolderDialect(folder, own.extension, own.dialectOf)) {
        return dialect;
    }
    // The server's layout keeps each kind in a folder named for its extension ("wld/").
    const QDir here(folder);
    const QString world = QDir::cleanPath(here.absoluteFilePath(QStringLiteral("..")));
    DialectCount count;
    for (std::size_t other = 0; other < kinds.size(); ++other) {
        if (other == kind) {
            continue;
        }
        const WindowKind& row = kinds[other];
        CountFolder(count, here, row.extension, row.dialectOf);
        // The + 1 skips the extension's dot: from "/w/mob", the kind ".wld" looks in "/w/wld".
        const QDir beside(world + QLatin1Char('/') + QLatin1String(row.extension + 1));
        // When the folder is itself this sibling, its files were counted just above. Comparing
        // canonical paths keeps them from voting twice, also when a symbolic link leads there.
        if (beside.exists() && beside.canonicalPath() != here.canonicalPath()) {
            CountFolder(count, beside, row.extension, row.dialectOf);
        }
    }
    return count.majority();
}

} // namespace zw
