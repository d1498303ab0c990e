#pragma once

#include "core/Dialect.h"
#include "toolkit/FlagBoxes.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneRecord.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace zw {

// The fields of one zone command in the zone editor, in their frame "frameCommand": the
// type as options, the if-flag box, the three numbers with captions and pickers that
// follow the type (the mobiles, objects and rooms of `names`, the equipment positions,
// directions, door states and what a trigger attaches to), and the variable's name and
// value for V. A type hides the rows it does not use; the frame keeps its size.
class ZoneCommandFields {
public:
    ZoneCommandFields(QWidget* parent, const ZoneNames& names);

    QGroupBox* frame() const { return frame_; }

    // Called after every edit the builder makes in the fields.
    void onEdited(std::function<void()> handler) { edited_ = std::move(handler); }

    // No type chosen and every field empty.
    void clear();
    // Chooses the type `letter` (the numbers stay).
    void selectType(char letter);
    // Shows `command`.
    void show(const ZoneCommand& command);
    // The type chosen, if any.
    std::optional<char> type() const;
    // T and V are offered on tbaMUD only.
    void setDialect(Dialect dialect);
    // Fills the pickers again from the names.
    void refreshPickers();

    // A message naming the field that cannot be stored, or an empty text.
    QString invalidField() const;
    // Stores the fields into `command`, which keeps what the fields do not show (its note,
    // unless the type changed; an if-flag other than 1 while the box stays checked).
    void store(ZoneCommand& command) const;

private:
    struct ArgRow {
        QLabel* label = nullptr;
        QLineEdit* field = nullptr;
        QComboBox* picker = nullptr;
    };

    void edited();
    void typeChosen(int letter);
    void fillPicker(int row);
    void pickerChosen(int row);
    void fieldChanged(int row);

    const ZoneNames& names_;
    QGroupBox* frame_;
    std::unique_ptr<OptionGroup> types_;
    QCheckBox* checkIfFlag_;
    std::array<ArgRow, 3> args_{};
    QLabel* labelVarName_;
    QLineEdit* textVarName_;
    QLabel* labelVarValue_;
    QLineEdit* textVarValue_;
    std::function<void()> edited_;
};

} // namespace zw
