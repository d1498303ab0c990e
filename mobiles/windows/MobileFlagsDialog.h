#pragma once

#include "app/FlagBoxes.h"
#include "app/Globals.h"
#include "app/ZoneWindow.h"
#include "core/ControlTables.h"
#include "core/FlagString.h"
#include "mobiles/records/MobileRecord.h"

#include <QString>
#include <memory>
#include <span>
#include <string>

class QPushButton;

namespace zw {

class formMobile;

class RecordEditor;

// What tells the action and the affect flag dialogs apart.
struct MobileFlagsKind {
    QString windowName; // "formMobileAction"
    // The window's caption, also its frame's, and what the Cancel question names
    // ("Action Bitvector Not Saved").
    QString caption;
    QString frameName; // "frameActionBit"
    std::span<const FlagDef> table;
    std::string MobileRecord::*field;
    int columns;
};

// Edits one flag string of the record at the editor's current index as check boxes.
// Done with a change stores the rebuilt string and marks the editor changed; flags that
// have no box (and the flags of a decimal field) are kept.
class MobileFlagsDialog : public ZoneWindow {
    Q_OBJECT
public:
    MobileFlagsDialog(MobileFlagsKind kind, Globals& globals, formMobile& editor);
    ~MobileFlagsDialog() override;

    // Shows the flags of record `index`, nothing changed yet.
    void SetupForm(int index);
    // Checks the boxes of the flags the record's text holds.
    void ParseBitV(int index);
    // The flag string of the boxes, with the record's flags that have no box kept.
    std::string CalculateBitV();

    bool isChanged() const { return changed_; }

private:
    void clearAllAsked();
    void doneClicked();
    void cancel();
    std::string& flags();

    const MobileFlagsKind kind_;
    Globals& globals_;
    formMobile& editor_;
    std::unique_ptr<FlagBoxes> boxes_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;

    int index_ = 0;
    bool changed_ = false;
    FlagBits original_ = 0; // the flags the record held when the dialog opened
    std::string flagString_;
};

} // namespace zw
