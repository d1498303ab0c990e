#pragma once

#include "core/ControlTables.h"
#include "core/FlagString.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/ZoneWindow.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace zw {

class RecordEditor;

// What tells one flag dialog from another: the mobile's action and affect dialogs, the
// object's permanent affects.
struct FlagsKind {
    QString windowName; // "formMobileAction"
    // The window's caption, also its frame's, and what the Cancel question names
    // ("Action Bitvector Not Saved").
    QString caption;
    QString frameName; // "frameActionBit"
    std::span<const FlagDef> table;
    int columns;
};

// The flag string a dialog edits in its editor's working copy.
struct FlagsField {
    std::function<std::string()> read;
    std::function<void(std::string)> store;
};

// The flag string `field` of the editor's working copy.
template <typename Editor, typename Record>
FlagsField MemberField(Editor& editor, std::string Record::*field) {
    return {[&editor, field] { return editor.working().*field; },
            [&editor, field](std::string text) { editor.working().*field = std::move(text); }};
}

// Edits one flag string of the record at the editor's current index as check boxes.
// Done with a change stores the rebuilt string and marks the editor changed; flags that
// have no box (and the flags of a decimal field) are kept.
class FlagsDialog : public ZoneWindow {
    Q_OBJECT
public:
    FlagsDialog(FlagsKind kind, FlagsField field, RecordEditor& editor);
    ~FlagsDialog() override;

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

    const FlagsKind kind_;
    const FlagsField field_;
    RecordEditor& editor_;
    std::unique_ptr<FlagBoxes> boxes_;

    int index_ = 0;
    bool changed_ = false;
    FlagBits original_ = 0; // the flags the record held when the dialog opened
    std::string flagString_;
};

} // namespace zw
