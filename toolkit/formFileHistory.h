#pragma once

#include "core/FileVersions.h"
#include "toolkit/ZoneWindow.h"

#include <QString>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zw {

class EditingSession;
class OpenFile;

// The history of an editor's file: the versions kept before each write, newest first,
// each with the time the write replaced it and the records that write changed; the lines
// it changed for the version selected; and Restore, which makes the file that version
// again through the editor, as a step its Undo takes back.
class formFileHistory : public ZoneWindow {
    Q_OBJECT
public:
    explicit formFileHistory(EditingSession& editor);

    // The list line of each kept version, newest first.
    QStringList versionLines() const;

private:
    // Reads the versions and the file again and fills the list.
    void fill();
    void showChanges();
    void restore();
    // What version `row` was replaced by: the version before it in the list, or the file
    // as it is now for the newest.
    const std::string& successor(int row) const;
    int selectedRow() const;

    EditingSession& editor_;
    OpenFile& file_;
    std::vector<KeptVersion> versions_;
    std::vector<std::string> bytes_;
    std::string current_;
    QLabel* labelFile_;
    QListWidget* listVersions_;
    QPlainTextEdit* textChanges_;
    QLabel* labelStatus_;
    QPushButton* buttonRestore_;
    QPushButton* buttonClose_;
};

} // namespace zw
