#pragma once

#include "app/Globals.h"
#include "app/Widgets.h"
#include "app/ZoneWindow.h"
#include "rooms/records/RoomRecord.h"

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

// Lists and edits the extra descriptions of the editor's working copy. Add, Update,
// Remove and Remove All change the copy at once and mark the editor changed; the file is
// written by the editor's Save.
class ExtraDescsDialog : public ZoneWindow {
    Q_OBJECT
public:
    using Entries = std::function<ExtraDescs&(int index)>;

    ExtraDescsDialog(ExtraDescsKind kind, RecordEditor& editor, Entries entries);

    // Lists the entries of record `index`.
    void SetupForm(int index);
    // Empties the two fields and sets the buttons.
    void ClearAll();

    bool isChanged() const { return changed_; }

private:
    void keywordsChanged();
    void descChanged();
    void textChanged(const QString& text);
    void listClicked();
    void edit();
    void add();
    void update();
    void remove();
    void removeAll();
    void clearAllAsked();
    void doneClicked();
    void cancel();
    int selectedRow() const;
    bool keywordsGiven();
    void setCaption(int entry);
    ExtraDescs& entries() { return entries_(index_); }

    const ExtraDescsKind kind_;
    RecordEditor& editor_;
    Entries entries_;

    QGroupBox* frameExtraDescs_;
    QListWidget* listExtraDescs_;
    QLineEdit* textKeywords_;
    QPlainTextEdit* textDesc_;
    ListButtons listButtons_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;

    int index_ = 0;
    int count_ = 0;
    bool changed_ = false;
    bool editing_ = false;
    int loaded_ = -1; // the entry Edit loaded, which Update stores into
};

} // namespace zw
