#pragma once

#include "core/ExtraDesc.h"
#include "toolkit/Globals.h"
#include "toolkit/ListDialog.h"

#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zw {

class RecordEditor;

// What tells the room's and the object's extra descriptions dialogs apart.
struct ExtraDescsKind {
    QString windowName;    // "formRoomExtraDescs"
    QString designCaption; // "Room Extra Descriptions", also the list frame's caption
    QString recordWord;    // "room": in the message that the record is full
    // While an entry loaded with Edit waits for Update, typing enables Update instead of
    // Add. Without it, typing enables Add whenever a box holds text and leaves Update alone.
    bool editingFlag = true;
    // Done with unstored input also marks the editor changed.
    bool doneMarksChanged = true;
    // The window frame has a close box (which then acts as Cancel).
    bool closeBox = true;
};

// Lists and edits the extra descriptions of the editor's working copy.
class ExtraDescsDialog : public ListDialog {
    Q_OBJECT
public:
    using Entries = std::function<ExtraDescs&(int index)>;

    ExtraDescsDialog(ExtraDescsKind kind, RecordEditor& editor, Entries entries);

    // Lists the entries of record `index`.
    void SetupForm(int index);
    // Empties the two fields and sets the buttons.
    void ClearAll();

private:
    int entryCount() const override;
    QString entryLine(int index) const override;
    void eraseEntry(int index) override;
    void clearEntries() override;
    void edit() override;
    void add() override;
    void update() override;
    void clearFields() override { ClearAll(); }
    void afterClearAll() override;
    void afterDoneRefused() override;

    void textChanged(const QString& text);
    bool keywordsGiven();
    void setCaption(int entry);
    ExtraDescs& entries() const { return entries_(index_); }

    const ExtraDescsKind kind_;
    Entries entries_;

    QGroupBox* frameExtraDescs_;
    QLineEdit* textKeywords_;
    QPlainTextEdit* textDesc_;

    int index_ = 0;
};

} // namespace zw
