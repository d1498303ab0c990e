#include "toolkit/Globals.h"

#include "core/FileVersions.h"
#include "toolkit/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <chrono>
#include <future>
#include <memory>

namespace zw {

namespace {

// The world of a file opened being read for its first Save's checks, on its own thread;
// waited for when the files' manager goes.
struct ReadAhead {
    std::future<void> running;
    ~ReadAhead() {
        if (running.valid()) {
            running.wait();
        }
    }
};

} // namespace

Globals::Globals() {
    QObject::connect(documents.get(), &DocumentManager::fileChanged, documents.get(),
                     [checks = saveChecks](OpenFile* file) { checks->forget(file->path()); });
    QObject::connect(
        documents.get(), &DocumentManager::fileOpened, documents.get(),
        [checks = saveChecks, ahead = std::make_shared<ReadAhead>()](OpenFile* file) {
            // One world at a time: a file opened while one is read is read at its first Save.
            if (ahead->running.valid() &&
                ahead->running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return;
            }
            ahead->running = std::async(std::launch::async,
                                        [checks, path = file->path()] { checks->prepare(path); });
        });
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
