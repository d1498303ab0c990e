#pragma once

#include "core/Dialect.h"
#include "toolkit/FlagBoxes.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneRecord.h"

#include <QString>
#include <array>
#include <cstdint>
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
    // Clears the fields for a new command of type `letter`. Until the builder ticks or
    // unticks it, the if-flag box follows the type chosen: ticked for E, G and P, which
    // almost always belong to the command before them.
    void startNew(char letter);
    // Chooses the type `letter` (the numbers stay).
    void selectType(char letter);
    // Shows `command`.
    void show(const ZoneCommand& command);
    // The type chosen, if any.
    std::optional<char> type() const;
    // T and V are offered on tbaMUD only.
    void setDialect(Dialect dialect);
    // The numbers the zone spans: the pickers of rooms, mobiles and objects list the
    // zone's own first, then the rest of the world. Fills the pickers again.
    void setZoneSpan(std::int32_t bottom, std::int32_t top);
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
    // What is wrong with the trigger a T command attaches, if anything.
    QLabel* labelTriggerWarning_ = nullptr;
    std::function<void()> edited_;
    std::int32_t bottom_ = 0;
    std::int32_t top_ = -1;
    bool new_ = false;       // the fields hold a new command
    bool ifTouched_ = false; // the builder ticked or unticked the if-flag box
};

} // namespace zw
