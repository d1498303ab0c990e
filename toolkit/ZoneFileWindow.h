#pragma once

#include "core/Result.h"
#include "toolkit/ZoneWindow.h"

#include <QString>

namespace zw {

// An editor of a whole file that is not a table of records (the zone and shop files), as the
// main window launches it: a new file of a zone, or the zone's file read from the world
// directory.
class ZoneFileWindow : public ZoneWindow {
    Q_OBJECT
public:
    ~ZoneFileWindow() override;

    // A new file of `zone`: nothing is read; the first Save creates the file.
    virtual void NewFile(int zone) = 0;
    // Reads the zone's file from the world directory; on an error nothing is kept.
    virtual Status LoadFile(int zone) = 0;
    // The file the editor reads and writes.
    virtual QString filePath() const = 0;
};

} // namespace zw
