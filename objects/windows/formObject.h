#pragma once

#include "core/FlagString.h"
#include "objects/records/ObjectRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/TriggerList.h"

#include <cstdint>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zw {

// The object editor: the shared record workflow with an object's descriptions, weight,
// cost and rent, its type, effect and wear flags, and the buttons of its dialogs (values,
// applies, tbaMUD's permanent affects, extra descriptions, action description), which work
// on the record at the current index. The type options and the effect boxes are those of
// the file's dialect.
class formObject : public DocumentEditor<ObjectRecord> {
    Q_OBJECT
public:
    explicit formObject(Globals& globals);
    ~formObject() override;

    // A new, empty file of `zone`.
    void NewObject(int zone) { NewFile(zone); }
    // Shows the record at `index`.
    void LoadObject(int index) { LoadRecord(index); }

    void ClearAll() override;
    // The dialect of the new file NewFile made (CircleMUD 3 until told).
    void setNewFileDialect(Dialect dialect) override;
    // Selects the type option of the record at the current index; a type without an
    // option selects none and is kept.
    void ParseOType();
    // Tick the effect or wear boxes of the flags the record at the current index holds.
    void ParseEBitV();
    void ParseWBitV();
    // Store the boxes into the flag strings of the record at the current index; flags of
    // the loaded object that have no box are kept.
    void CalculateEBitV();
    void CalculateWBitV();
    // Untick the effect or wear boxes, then mark the object changed.
    void ClearEBits();
    void ClearWBits();

    // The type Save stores: the selected option's code, or the loaded object's code when
    // no option stands for it.
    std::int16_t selectedType() const { return type_; }

protected:
    void fillFields() override;
    void applyNewDefaults() override;
    QString invalidField() const override;
    void storeFields() override;
    void afterLoad() override;
    QString itemLine(int index) const override;

private:
    void fieldChanged();
    // Shows the fields of the document's dialect and sets its "~" rule.
    void showDialectFields();
    void typeClicked(int code);
    void openValues();
    void openAffects();
    void openPermAffects();
    void openExtraDescs();
    void openActionDesc();
    ObjectRecord& current() { return working_; }

    QLineEdit* textAlias_;
    QLineEdit* textSDesc_;
    QLineEdit* textLDesc_;
    QLineEdit* textWeight_;
    QLineEdit* textCost_;
    QLineEdit* textRPD_;
    // tbaMUD's level and timer and the triggers, shown for a tbaMUD file only.
    QGroupBox* frameLevel_;
    QLineEdit* textLevel_;
    QGroupBox* frameTimer_;
    QLineEdit* textTimer_;
    std::unique_ptr<TriggerList> triggers_;
    std::unique_ptr<OptionGroup> types_;
    std::unique_ptr<FlagBoxes> effects_;
    std::unique_ptr<FlagBoxes> wears_;
    QPushButton* buttonClearEBits_;
    QPushButton* buttonClearWBits_;
    QPushButton* buttonValues_;
    QPushButton* buttonObjectAffects_;
    QPushButton* buttonPermAffects_; // tbaMUD only
    QPushButton* buttonEDescs_;
    QPushButton* buttonADesc_;

    std::int16_t type_ = 12;
    // The loaded object's flags; those without a box are written back after the boxed ones.
    FlagBits loadedEffects_ = 0;
    FlagBits loadedWears_ = 0;
};

} // namespace zw
