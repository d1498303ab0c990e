#pragma once

#include "app/FlagBoxes.h"
#include "app/Globals.h"
#include "app/Widgets.h"
#include "app/ZoneWindow.h"
#include "objects/records/ObjectRecord.h"

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

class RecordEditor;
class formObject;

// Lists and edits the applies of the record at the object editor's current index: a
// location and a modifier each. Add, Update, Remove and Remove All change the record in
// the table at once and mark the editor changed; the file is written by the editor's Save.
class formObjectAffects : public ZoneWindow {
    Q_OBJECT
public:
    formObjectAffects(Globals& globals, formObject& editor);
    ~formObjectAffects() override;

    // Lists the applies of the editor's working copy.
    void SetupForm(int index);
    // Selects the option of the entry's location (none for a code without an option).
    void ParseLocation(int entry);
    // The name the list shows for a location.
    static QString LocationName(std::int16_t location);
    // Stores the selected option's code into the entry's location.
    void CalculateLocation(int entry);
    // Empties the value box, selects None and sets the buttons.
    void ClearAll();

    bool isChanged() const { return changed_; }
    bool isEditing() const { return editing_; }
    int applyCount() const { return count_; }

private:
    void locationClicked(int code);
    void valueChanged();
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
    // The value box as a modifier; shows why not and gives false when it holds none.
    bool readValue(std::int32_t& modifier);
    QString line(int entry) const;
    void setCaption(int entry);
    AffectRecord& entry(int i);
    Affects& entries();

    Globals& globals_;
    formObject& editor_;

    QListWidget* listObjectAffects_;
    std::unique_ptr<OptionGroup> locations_;
    QLineEdit* textValue_;
    ListButtons listButtons_;
    QPushButton* buttonDone_;
    QPushButton* buttonCancel_;

    int index_ = 0;
    int count_ = 0;
    bool changed_ = false;
    bool editing_ = false;
    int loaded_ = -1; // the entry Edit loaded, which Update stores into
};

} // namespace zw
