#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "toolkit/ZoneWindow.h"

#include <QString>

namespace zw {

struct Finding;

// An editor of one file of a zone, as the program's shell opens it: a new file of a zone,
// or the zone's file read from the world directory. Several may be open at once, each on
// its own file.
class FileWindow : public ZoneWindow {
    Q_OBJECT
public:
    ~FileWindow() override;

    // A new file of `zone`: nothing is read; the first Save creates the file.
    virtual void NewFile(int zone) = 0;
    // Reads the zone's file from the world directory; on an error nothing is kept.
    virtual Status LoadFile(int zone) = 0;
    // The file the editor reads and writes.
    virtual QString filePath() const = 0;
    // Whether the window holds edits not saved yet.
    virtual bool isChanged() const = 0;
    // The dialect the New dialog chose for a new file, after NewFile: an editor that
    // chooses its new file's dialect on its own window ignores it.
    virtual void setNewFileDialect(Dialect) {}
    // Shows what a world check's finding in the file is about: its record or command.
    virtual void showFinding(const Finding& finding) = 0;
    // Shows what a file just opened starts with (a record editor: its first record).
    virtual void showStart() {}
};

} // namespace zw
