/*
 * Supplies an OptionPicker with the attack types as its table, so that a weapon's type can be
 * chosen by name.
 */
#include "objects/windows/formObjectWType.h"

#include "core/AttackTypes.h"
#include "objects/records/ValueTables.h"
#include "objects/windows/formObjectValues.h"
#include "toolkit/Messages.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zw {
namespace {

// Code 0 is the start code here, where the spell picker has NoSpell. The last two strings, a title
// and a message, are null in the spell picker's definition.
constexpr OptionPickerDef WeaponTypePicker{"formObjectWType",
                                           "Weapon Type",
                                           "frameWType",
                                           "Weapon Type",
                                           AttackTypes,
                                           3,
                                           0,
                                           "Weapon Type Changed",
                                           "Changes to Weapon Type Have Been Made."};

} // namespace

// Places no option itself, unlike the spell picker, which arranges its own grid.
formObjectWType::formObjectWType(formObjectValues& values)
    : OptionPicker(values, WeaponTypePicker) {
    setDefaultSize();
}

} // namespace zw
