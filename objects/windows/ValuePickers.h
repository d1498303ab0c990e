#pragma once

#include "app/FlagBoxes.h"
#include "app/ZoneWindow.h"
#include "core/ControlTables.h"

#include <QList>
#include <cstdint>
#include <span>

class QCheckBox;
class QGroupBox;
class QGridLayout;
class QPushButton;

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

    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;
    bool changed_ = false;
    int current_ = 0;
};

// "Object Spells": the spell of a scroll's or potion's slot (1 to 3), or of a wand or
// staff. The options stand in alphabetical order, "No Spell" at the bottom of the last
// column.
class formObjectSpells : public OptionPicker {
    Q_OBJECT
public:
    explicit formObjectSpells(formObjectValues& values);

    void SetupForm(int objectType, int slot, int spell);
    void ParseSpell(int spell) { preselect(spell); }

    int slot() const { return slot_; }

private:
    const char* targetField() const override;

    int type_ = 0;
    int slot_ = 0;
};

// "Liquids": the liquid of a drink container or fountain, each with what a drink of it
// does (Drunk, Fill, Thirst).
class formObjectLiquids : public OptionPicker {
    Q_OBJECT
public:
    explicit formObjectLiquids(formObjectValues& values);

    void SetupForm(int liquid) { setupCode(liquid); }
    void ParseLiquid(int liquid) { preselect(liquid); }

private:
    const char* targetField() const override { return "textDrinkConFountainLiquid"; }
};

// "Weapon Type": a weapon's attack type.
class formObjectWType : public OptionPicker {
    Q_OBJECT
public:
    explicit formObjectWType(formObjectValues& values);

    void SetupForm(int weaponType) { setupCode(weaponType); }
    // The weapon types' preselection carries the liquids' name.
    void ParseLiquid(int weaponType) { preselect(weaponType); }

private:
    const char* targetField() const override { return "textWeaponType"; }
};

// "Container State": the four bits of a container's state as check boxes; the state is
// the sum of the checked boxes' values.
class formObjectContainerState : public ZoneWindow {
    Q_OBJECT
public:
    explicit formObjectContainerState(formObjectValues& values);
    ~formObjectContainerState() override;

    // Starts from state 0 and checks the boxes of `state`; a state outside 1 to 15
    // checks nothing.
    void SetupForm(int state);
    void ParseContainerState(int state);

    bool isChanged() const { return changed_; }
    int currentState() const { return state_; }

private:
    void boxToggled(int index, bool checked);
    void doneClicked();
    void cancel();
    void clearAllAsked();

    formObjectValues& values_;
    QList<QCheckBox*> boxes_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;
    bool changed_ = false;
    std::int16_t state_ = 0;
};

} // namespace zw
