#include "toolkit/Globals.h"

#include <QDir>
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

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
