#pragma once

#include "toolkit/Globals.h"
#include "toolkit/ZoneWindow.h"

#include <QString>
#include <functional>
#include <string>

class QPlainTextEdit;

namespace zw {

class RecordEditor;

// What tells the single-text dialogs apart.
struct TextDialogKind {
    QString windowName; // "formMobileDesc"
    QString caption;    // the window's caption, also its frame's
    // The window frame has a close box (which then acts as Cancel).
    bool closeBox = true;
};

// Edits one several-line text of the record at the editor's current index. Done stores
// the text into the record, unchanged, when it was edited, and marks the editor changed;
// the file is written by the editor's Save.
class TextDialog : public ZoneWindow {
    Q_OBJECT
public:
    using Text = std::function<std::string&(int index)>;

    TextDialog(TextDialogKind kind, RecordEditor& editor, Text text);

    // Shows the text of record `index`.
    void SetupForm(int index);

    bool isChanged() const { return changed_; }

private:
    void clearAllAsked();
    void doneClicked();
    void cancel();

    const TextDialogKind kind_;
    RecordEditor& editor_;
    Text text_;

    QPlainTextEdit* textDesc_;

    int index_ = 0;
    bool changed_ = false;
};

} // namespace zw
