#pragma once

#include "objects/windows/OptionPicker.h"

namespace zw {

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

} // namespace zw
