#include "toolkit/Globals.h"

#include "core/FileVersions.h"
#include "toolkit/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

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
    static int runs = 0;
    run = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++runs);
    runLock.reset();
    if (QDir().mkpath(recoveryDir)) {
        auto lock =
            std::make_shared<QLockFile>(QDir(recoveryDir).filePath(run + QStringLiteral(".lock")));
        // Only a process that no longer runs leaves its lock behind.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            runLock = std::move(lock);
        }
    }
}

bool Globals::runEnded(const QString& other) const {
    if (other == run || recoveryDir.isEmpty()) {
        return false;
    }
    QLockFile lock(QDir(recoveryDir).filePath(other + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);
    // Taken, it goes again with `lock`.
    return lock.tryLock(0);
}

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
