#pragma once

#include "core/ControlTables.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/ZoneWindow.h"

#include <QList>
#include <cstdint>
#include <span>

class QCheckBox;
class QGroupBox;
class QGridLayout;

namespace zw {

class formObjectValues;

// What tells the three option pickers apart.
struct OptionPickerDef {
    const char* windowName;           // "formObjectLiquids"
    const char* title;                // "Liquids"
    const char* frameName;            // "frameLiquids"
    const char* frameCaption;         // "Liquids"
    std::span<const OptionDef> table; // objectName column: stems after "option"
    int columns;
    int startCode; // the option selected when the picker is created
    // The Cancel question's title and first line; nullptr: Cancel closes without asking
    // and without writing.
    const char* cancelTitle;
    const char* cancelLine;
};

// A picker that offers one option button per code of its table. It opens on the code of
// a field of the values dialog; Done writes the chosen code back into that field and,
// when the choice changed, marks the values dialog changed. A code the table has no
// option for selects nothing new and is written back unchanged unless another option is
// chosen.
class OptionPicker : public ZoneWindow {
    Q_OBJECT
public:
    ~OptionPicker() override;

    bool isChanged() const { return changed_; }

protected:
    OptionPicker(formObjectValues& values, const OptionPickerDef& def);

    // Makes `code` the current code and selects its option, if it has one.
    void preselect(int code);
    // Stores the given code, preselects it and clears the changed flag.
    void setupCode(int code);
    // The field of the values dialog that Done writes, or nullptr for none.
    virtual const char* targetField() const = 0;

    // Puts option `index` of the table into cell (row, column) of the frame's grid.
    void placeOption(int index, int row, int column);
    QGridLayout* grid() const;

    formObjectValues& values_;
    const OptionPickerDef& def_;
    QGroupBox* frame_;
    OptionGroup options_;

private:
    void optionClicked(int code);
    void doneClicked();
    void cancel();
    void clearAllAsked();

    bool changed_ = false;
    int current_ = 0;
};

} // namespace zw
