#pragma once

#include "objects/windows/OptionPicker.h"

namespace zw {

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

} // namespace zw
