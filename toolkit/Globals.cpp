#include "toolkit/Globals.h"

#include "core/FileVersions.h"
#include "toolkit/Paths.h"

#include <QDir>

namespace zw {

Globals::Globals() {
    QObject::connect(documents.get(), &DocumentManager::fileChanged, documents.get(),
                     [checks = saveChecks](OpenFile* file) { checks->forget(file->path()); });
}

void Globals::keepFilesIn(const QString& configDir) {
    const QDir config(configDir);
    documents->keepVersionsIn(
        std::make_shared<FileVersions>(ToFsPath(config.filePath(QStringLiteral("history")))));
    recoveryDir = config.filePath(QStringLiteral("recovery"));
}

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
