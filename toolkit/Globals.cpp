#include "toolkit/Globals.h"

#include <QDir>

namespace zw {

void Globals::ChProgDir() const {
    if (!progDir.isEmpty()) {
        QDir::setCurrent(progDir);
    }
}

} // namespace zw
