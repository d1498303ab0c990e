#pragma once

#include "toolkit/Globals.h"
#include "worlds/names/ZoneNames.h"

#include <QObject>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace zw {

class OpenFile;

// The names of the rooms, mobiles and objects a zone or shop file names, as its editor
// shows them: taken from the world the file belongs to, with the label `labelNames`
// saying where they come from ("Names from 4 files; not read: 42.mob"). Once read, they
// are read again whenever another room, mobile, object or trigger file open in the
// program changes (a Save, a Delete, an undo or redo, another program's change), so that the
// editor's words and pickers follow it.
class NamesOfWorld : public QObject {
    Q_OBJECT
public:
    NamesOfWorld(Globals& globals, QWidget* parent);

    QLabel* label() const { return label_; }
    const ZoneNames& names() const { return names_; }

    // Reads the names for the file at `path`.
    void read(const std::string& path);
    // Runs `changed` after the names were read again for another file's change.
    void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void otherFileChanged(OpenFile* file);

    Globals& globals_;
    QLabel* label_;
    ZoneNames names_;
    std::string path_;
    std::function<void()> changed_;
};

} // namespace zw
