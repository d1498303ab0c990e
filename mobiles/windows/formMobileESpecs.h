#pragma once

#include "mobiles/records/MobileRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Globals.h"
#include "toolkit/ZoneWindow.h"

#include <QList>
#include <memory>

class QLineEdit;

namespace zw {

class formMobile;

class RecordEditor;

// Edits the E-specs of the record at the editor's current index: the bare-hand attack
// type and the seven abilities, and in a tbaMUD file the five saving throws. Done with a change
// stores them and marks the editor changed; the editor's Save then makes the mobile an E mobile.
class formMobileESpecs : public ZoneWindow {
    Q_OBJECT
public:
    formMobileESpecs(Globals& globals, formMobile& editor);
    ~formMobileESpecs() override;

    // Shows the E-specs of record `index`, nothing changed yet.
    void SetupForm(int index);
    // Selects the attack option and fills the ability boxes (a value of 0: empty box).
    void ParseESpecs(int index);
    // Stores the attack option and the ability boxes into the record; an emptied box
    // stores 0, which the file does not write.
    void CalculateESpecs();

    bool isChanged() const { return changed_; }

private:
    void clearAllAsked();
    void doneClicked();
    void cancel();
    MobileRecord& record();

    Globals& globals_;
    formMobile& editor_;
    std::unique_ptr<OptionGroup> attacks_;
    QList<QLineEdit*> abilities_; // in the order of the ability table

    int index_ = 0;
    bool changed_ = false;
};

} // namespace zw
