#pragma once

#include "objects/records/ObjectRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Globals.h"
#include "toolkit/ListDialog.h"

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

class RecordEditor;
class formObject;

// Lists and edits the applies of the object editor's working copy: a location and a
// modifier each.
class formObjectAffects : public ListDialog {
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

    int applyCount() const { return count_; }

private:
    int entryCount() const override;
    QString entryLine(int index) const override;
    void eraseEntry(int index) override;
    void clearEntries() override;
    void edit() override;
    void add() override;
    void update() override;
    void clearFields() override { ClearAll(); }

    void locationClicked(int code);
    void valueChanged();
    // The value box as a modifier; shows why not and gives false when it holds none.
    bool readValue(std::int32_t& modifier);
    void setCaption(int entry);
    AffectRecord& entry(int i);
    Affects& entries() const;

    Globals& globals_;
    formObject& object_;

    std::unique_ptr<OptionGroup> locations_;
    QLineEdit* textValue_;

    int index_ = 0;
};

} // namespace zw
