#pragma once

#include "toolkit/Widgets.h"
#include "toolkit/ZoneWindow.h"

#include <QString>

class QListWidget;
class QPushButton;

namespace zw {

class RecordEditor;

// Base of the dialogs that list and edit the entries of one record of the editor's
// working copy (its extra descriptions, an object's applies): the list, Add, Edit,
// Update, Remove, Remove All and Clear All, Done and Cancel, the changed and editing
// flags. Add, Update, Remove and Remove All change the working copy at once and mark
// the editor changed; the file is written by the editor's Save. Which entries may be
// added and how many a record may hold are the core's rules, which the writer keeps too.
class ListDialog : public ZoneWindow {
    Q_OBJECT
public:
    bool isChanged() const { return changed_; }
    bool isEditing() const { return editing_; }

protected:
    // `word` names the dialog in its Done and Cancel questions ("Desc", "Object
    // Affects"); `listName` is the list's objectName (the subclass lays the list out).
    ListDialog(RecordEditor& editor, QString word, const QString& listName);

    // Connects the list and the buttons; call once the subclass made its fields.
    void connectList();
    // Lists the entries afresh (SetupForm's part), with no entry loaded.
    void listEntries();

    int selectedRow() const;
    // An entry left the list: what Edit loaded moves with the others or is gone.
    void entryRemoved(int row);

    // The subclass's entries and fields.
    virtual int entryCount() const = 0;
    virtual QString entryLine(int index) const = 0;
    virtual void eraseEntry(int index) = 0;
    virtual void clearEntries() = 0;
    virtual void edit() = 0;
    virtual void add() = 0;
    virtual void update() = 0;
    // Empties the fields and sets the buttons.
    virtual void clearFields() = 0;
    // After Clear All emptied the fields.
    virtual void afterClearAll() {}
    // After Done was refused for unstored input.
    virtual void afterDoneRefused() {}

    RecordEditor& editor_;
    QListWidget* list_;
    ListButtons listButtons_;
    QPushButton* buttonDone_;
    QPushButton* buttonCancel_;

    int count_ = 0;
    bool changed_ = false;
    bool editing_ = false;
    int loaded_ = -1; // the entry Edit loaded, which Update stores into

private:
    void listClicked();
    void remove();
    void removeAll();
    void clearAllAsked();
    void doneClicked();
    void cancel();

    const QString word_;
};

} // namespace zw
