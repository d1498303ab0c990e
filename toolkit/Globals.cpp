#include "toolkit/Globals.h"

#include <QDir>

namespace zw {

Globals::Globals() {
    QObject::connect(documents.get(), &DocumentManager::fileChanged, documents.get(),
                     [checks = saveChecks](OpenFile* file) { checks->forget(file->path()); });
}

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
