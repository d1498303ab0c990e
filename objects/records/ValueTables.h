#pragma once

// The vocabulary of an object's four type-dependent values: the frames and fields of the
// values dialog with their limits, and the code tables of the spell, liquid and
// container-state pickers (the weapon types are the attack types of core/AttackTypes.h).

#include "core/ControlTables.h"
#include "objects/records/ObjectTables.h"

#include <array>
#include <cstdint>
#include <span>

namespace zw {

inline constexpr std::int32_t MaxValue = 2147483647;

// The spells an object can carry. -1 is "No Spell"; 201 is Identify, so the spell fields
// take -1 to 201.
inline constexpr int NoSpell = -1;
inline constexpr int MaxSpellCode = 201;

// Which keys a field of the values dialog lets through while typing.
enum class ValueKeys {
    Digits,      // digits and Backspace
    DigitsMinus, // digits, Backspace and "-"
    Any,         // no key filter
};

// The picker dialog a field's button opens.
enum class ValuePicker { None, Spell, Liquid, WeaponType, ContainerState };

// One text field of the values dialog: the value it shows and saves, its label or picker
// button to its left, and its limits.
struct ValueFieldDef {
    const char* objectName;  // the text field
    const char* captionName; // its label, or its picker button
    const char* caption;     // the label's or button's caption
    int value;               // 0 to 3: value0 to value3
    ValueKeys keys;
    int length; // the most characters the builder can type
    std::int32_t min;
    std::int32_t max;
    ValuePicker picker = ValuePicker::None;
    int slot = 0; // the slot the spell picker is given
};

// The check box of a frame, below its fields.
enum class ValueCheck {
    None,
    Eternal,  // a light that never burns out: the duration -1
    Poisoned, // value3: -1 when checked, 0 when not; any non-zero value shows checked
};

// One frame of the values dialog: the types it serves, its place and its controls.
// A value that no field and no Poisoned box stands for is saved as 0.
struct ValueFrameDef {
    const char* objectName;
    const char* caption;
    std::array<int, 2> types; // a second type of 0: none
    int column;               // 0 to 3, frames of a column top to bottom in table order
    std::span<const ValueFieldDef> fields;
    ValueCheck check = ValueCheck::None;
    const char* checkName = nullptr;
    const char* checkCaption = nullptr;
};

namespace values_detail {

using K = ValueKeys;
using P = ValuePicker;

inline constexpr ValueFieldDef LightFields[] = {
    {"textLightDuration", "labelLightDuration", "Duration", 2, K::Digits, 5, -1, MaxValue},
};
inline constexpr ValueFieldDef ScrollPotionFields[] = {
    {"textScrollPotionLevel", "labelScrollPotionLevel", "Level", 0, K::Digits, 2, 1, 30},
    {"textScrollPotionS1", "buttonScrollPotionS1", "Spell 1", 1, K::DigitsMinus, 3, NoSpell,
     MaxSpellCode, P::Spell, 1},
    {"textScrollPotionS2", "buttonScrollPotionS2", "Spell 2", 2, K::DigitsMinus, 3, NoSpell,
     MaxSpellCode, P::Spell, 2},
    {"textScrollPotionS3", "buttonScrollPotionS3", "Spell 3", 3, K::DigitsMinus, 3, NoSpell,
     MaxSpellCode, P::Spell, 3},
};
inline constexpr ValueFieldDef WandStaffFields[] = {
    {"textWandStaffLevel", "labelWandStaffLevel", "Level", 0, K::Any, 2, 1, 30},
    {"textWandStaffCharges", "labelWandStaffCharges", "Max Charges", 1, K::Any, 3, 1, 127},
    {"textWandStaffRemaining", "labelWandStaffRemaining", "Remaining", 2, K::Any, 3, 1, 127},
    {"textWandStaffSpell", "buttonWandStaffSpell", "Spell", 3, K::DigitsMinus, 3, NoSpell,
     MaxSpellCode, P::Spell, 0},
};
inline constexpr ValueFieldDef WeaponFields[] = {
    {"textWeaponNumD", "labelWeaponNumD", "Num Dice", 1, K::Any, 3, 0, 127},
    {"textWeaponSizeD", "labelWeaponSizeD", "Die Size", 2, K::Any, 3, 0, 127},
    {"textWeaponType", "buttonWeaponType", "Type", 3, K::Any, 2, 0, 14, P::WeaponType},
};
inline constexpr ValueFieldDef ArmorFields[] = {
    {"textArmorACApply", "labelArmorACApply", "AC Apply", 0, K::DigitsMinus, 3, -127, 127},
};
inline constexpr ValueFieldDef ContainerFields[] = {
    {"textContainerCapacity", "labelContainerCapacity", "Capacity", 0, K::Any, 5, 0, MaxValue},
    {"textContainerState", "buttonContainerState", "State", 1, K::Any, 2, 0, 15, P::ContainerState},
    {"textContainerKey", "labelContainerKey", "Key", 2, K::DigitsMinus, 5, -1, 99999},
};
inline constexpr ValueFieldDef DrinkConFountainFields[] = {
    {"textDrinkConFountainCapacity", "labelDrinkConFountainCapacity", "Capacity", 0, K::Any, 5, 0,
     MaxValue},
    {"textDrinkConFountainRemaining", "labelDrinkConFountainRemaining", "Remaining", 1, K::Any, 5,
     0, MaxValue},
    {"textDrinkConFountainLiquid", "buttonDrinkConFountainLiquid", "Liquid", 2, K::Any, 2, 0, 15,
     P::Liquid},
};
inline constexpr ValueFieldDef FoodFields[] = {
    {"textFoodFillHours", "labelFoodFillHours", "Fill Hours", 0, K::Digits, 5, 0, MaxValue},
};
inline constexpr ValueFieldDef MoneyFields[] = {
    {"textMoneyAmount", "labelMoneyAmount", "Amount", 0, K::Any, 7, 0, MaxValue},
};

} // namespace values_detail

// The nine frames, column by column: Light, Food and Money; Container and
// DrinkCon/Fountain; Weapon and Scroll/Potion; Armor and Wand/Staff.
inline constexpr ValueFrameDef ValueFrames[] = {
    {"frameLight",
     "Light",
     {ObjectTypeLight, 0},
     0,
     values_detail::LightFields,
     ValueCheck::Eternal,
     "checkEternal",
     "Eternal"},
    {"frameFood",
     "Food",
     {ObjectTypeFood, 0},
     0,
     values_detail::FoodFields,
     ValueCheck::Poisoned,
     "checkFoodPoisoned",
     "Poisoned"},
    {"frameMoney", "Money", {ObjectTypeMoney, 0}, 0, values_detail::MoneyFields},
    {"frameContainer", "Container", {ObjectTypeContainer, 0}, 1, values_detail::ContainerFields},
    {"frameDrinkConFountain",
     "DrinkCon/Fountain",
     {ObjectTypeDrinkCon, ObjectTypeFountain},
     1,
     values_detail::DrinkConFountainFields,
     ValueCheck::Poisoned,
     "checkDrinkConFountainPoisoned",
     "Poisoned"},
    {"frameWeapon", "Weapon", {ObjectTypeWeapon, 0}, 2, values_detail::WeaponFields},
    {"frameScrollPotion",
     "Scroll/Potion",
     {ObjectTypeScroll, ObjectTypePotion},
     2,
     values_detail::ScrollPotionFields},
    {"frameArmor", "Armor", {ObjectTypeArmor, 0}, 3, values_detail::ArmorFields},
    {"frameWandStaff",
     "Wand/Staff",
     {ObjectTypeWand, ObjectTypeStaff},
     3,
     values_detail::WandStaffFields},
};

// The index in ValueFrames of the frame that serves `type`, or -1 for a type without one.
constexpr int ValueFrameFor(int type) {
    for (int i = 0; i < static_cast<int>(std::size(ValueFrames)); ++i) {
        const auto& types = ValueFrames[i].types;
        if (type != 0 && (types[0] == type || types[1] == type)) {
            return i;
        }
    }
    return -1;
}

// The spell field the spell picker writes for an object type and a slot, or nullptr:
// scrolls and potions have a field per slot 1 to 3, wands and staves one field for any
// slot, other types none.
constexpr const char* SpellFieldFor(int type, int slot) {
    if (type == ObjectTypeScroll || type == ObjectTypePotion) {
        switch (slot) {
        case 1:
            return "textScrollPotionS1";
        case 2:
            return "textScrollPotionS2";
        case 3:
            return "textScrollPotionS3";
        default:
            return nullptr;
        }
    }
    if (type == ObjectTypeWand || type == ObjectTypeStaff) {
        return "textWandStaffSpell";
    }
    return nullptr;
}

// The spells, in code order. The objectName column is a stem: the option is "option" +
// stem.
inline constexpr OptionDef Spells[] = {
    {NoSpell, "NoSpell", "No Spell"},
    {1, "Armor", "Armor"},
    {2, "Teleport", "Teleport"},
    {3, "Bless", "Bless"},
    {4, "Blindness", "Blindness"},
    {5, "BurningHands", "Burning Hands"},
    {6, "CallLightening", "Call Lightning"},
    {7, "Charm", "Charm"},
    {8, "ChillTouch", "Chill Touch"},
    {9, "Clone", "Clone"},
    {10, "ColorSpray", "Color Spray"},
    {11, "ControlWeather", "Control Weather"},
    {12, "CreateFood", "Create Food"},
    {13, "CreateWater", "Create Water"},
    {14, "CureBlind", "Cure Blind"},
    {15, "CureCritical", "Cure Critical"},
    {16, "CureLight", "Cure Light"},
    {17, "Curse", "Curse"},
    {18, "DetectAlign", "Detect Align"},
    {19, "DetectInvis", "Detect Invis"},
    {20, "DetectMagic", "Detect Magic"},
    {21, "DetectPoison", "Detect Poison"},
    {22, "DispelEvil", "Dispel Evil"},
    {23, "Earthquake", "Earthquake"},
    {24, "EnchantWeapon", "Enchant Weapon"},
    {25, "EnergyDrain", "Energy Drain"},
    {26, "Fireball", "Fireball"},
    {27, "Harm", "Harm"},
    {28, "Heal", "Heal"},
    {29, "Invisibility", "Invisibility"},
    {30, "LighteningBolt", "Lightning Bolt"},
    {31, "LocateObject", "Locate Object"},
    {32, "MagicMissile", "Magic Missile"},
    {33, "Poison", "Poison"},
    {34, "ProtectionFromEvil", "Protection From Evil"},
    {35, "RemoveCurse", "Remove Curse"},
    {36, "Sanctuary", "Sanctuary"},
    {37, "ShockingGrasp", "Shocking Grasp"},
    {38, "Sleep", "Sleep"},
    {39, "Strength", "Strength"},
    {40, "Summon", "Summon"},
    {41, "Ventriloquate", "Ventriloquate"},
    {42, "WordOfRecall", "Word of Recall"},
    {43, "RemovePoison", "Remove Poison"},
    {44, "SenseLife", "Sense Life"},
    {45, "AnimateDead", "Animate Dead"},
    {46, "DispelGood", "Dispel Good"},
    {47, "GroupArmor", "Group Armor"},
    {48, "GroupHeal", "Group Heal"},
    {49, "GroupRecall", "Group Recall"},
    {50, "Infravision", "Infravision"},
    {51, "WaterWalk", "WaterWalk"},
    {201, "Identify", "Identify"},
};

// The liquids of drink containers and fountains, in code order (stems as for Spells).
inline constexpr OptionDef Liquids[] = {
    {0, "Water", "Water"},
    {1, "Beer", "Beer"},
    {2, "Wine", "Wine"},
    {3, "Ale", "Ale"},
    {4, "DarkAle", "Dark Ale"},
    {5, "Whisky", "Whisky"},
    {6, "Lemonade", "Lemonade"},
    {7, "FireBreather", "FireBreather"},
    {8, "LocalSpecial", "Local Special"},
    {9, "Slime", "Slime"},
    {10, "Milk", "Milk"},
    {11, "Tea", "Tea"},
    {12, "Coffee", "Coffee"},
    {13, "Blood", "Blood"},
    {14, "SaltWater", "SaltWater"},
    {15, "ClearWater", "ClearWater"},
};

// What a drink of each liquid does, shown beside it for the builder (same order as
// Liquids).
struct LiquidEffects {
    int drunk;
    int fill;
    int thirst;
};
inline constexpr LiquidEffects LiquidEffectTable[] = {
    {0, 1, 10}, {3, 2, 5},  {5, 2, 5}, {2, 2, 5}, {1, 2, 5}, {6, 1, 4},  {0, 1, 8},  {10, 0, 0},
    {3, 3, 3},  {0, 4, -8}, {0, 3, 6}, {0, 1, 6}, {0, 1, 6}, {0, 2, -1}, {0, 1, -2}, {0, 0, 10},
};
static_assert(std::size(LiquidEffectTable) == std::size(Liquids));

// The bits of a container's state; the code column is the bit's value, the objectName
// the check box's.
inline constexpr OptionDef ContainerStateBits[] = {
    {1, "checkCloseable", "Closeable"},
    {2, "checkPickProof", "PickProof"},
    {4, "checkClosed", "Closed"},
    {8, "checkLocked", "Locked"},
};
inline constexpr int MaxContainerState = 15;

} // namespace zw
