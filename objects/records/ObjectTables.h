#pragma once

#include "core/ControlTables.h"

#include <algorithm>
#include <array>

namespace zw {

// Object type codes as the server knows them.
enum ObjectTypeCode : int {
    ObjectTypeLight = 1,
    ObjectTypeScroll = 2,
    ObjectTypeWand = 3,
    ObjectTypeStaff = 4,
    ObjectTypeWeapon = 5,
    ObjectTypeFurniture = 6, // tbaMUD's; CircleMUD's 6 (a fire weapon) is unimplemented
    ObjectTypeTreasure = 8,
    ObjectTypeArmor = 9,
    ObjectTypePotion = 10,
    ObjectTypeOther = 12,
    ObjectTypeTrash = 13,
    ObjectTypeContainer = 15,
    ObjectTypeNote = 16,
    ObjectTypeDrinkCon = 17,
    ObjectTypeKey = 18,
    ObjectTypeFood = 19,
    ObjectTypeMoney = 20,
    ObjectTypePen = 21,
    ObjectTypeBoat = 22,
    ObjectTypeFountain = 23,
};

// The types the object editor offers, in the order of their options. Codes 0, 6, 7, 11,
// 14 and above 23 have no option.
inline constexpr std::array<OptionDef, 19> ObjectTypeTable{{
    {ObjectTypeLight, "optionLight", "Light"},
    {ObjectTypeScroll, "optionScroll", "Scroll"},
    {ObjectTypeWand, "optionWand", "Wand"},
    {ObjectTypeStaff, "optionStaff", "Staff"},
    {ObjectTypeWeapon, "optionWeapon", "Weapon"},
    {ObjectTypeTreasure, "optionTreasure", "Treasure"},
    {ObjectTypeArmor, "optionArmor", "Armor"},
    {ObjectTypePotion, "optionPotion", "Potion"},
    {ObjectTypeOther, "optionOther", "Other"},
    {ObjectTypeTrash, "optionTrash", "Trash"},
    {ObjectTypeContainer, "optionContainer", "Container"},
    {ObjectTypeNote, "optionNote", "Note"},
    {ObjectTypeDrinkCon, "optionDrinkCon", "DrinkCon"},
    {ObjectTypeKey, "optionKey", "Key"},
    {ObjectTypeFood, "optionFood", "Food"},
    {ObjectTypeMoney, "optionMoney", "Money"},
    {ObjectTypePen, "optionPen", "Pen"},
    {ObjectTypeBoat, "optionBoat", "Boat"},
    {ObjectTypeFountain, "optionFountain", "Fountain"},
}};

// tbaMUD's types: CircleMUD's and Furniture, which tbaMUD's 6 is.
inline constexpr auto ObjectTbaTypeTable =
    Joined(ObjectTypeTable,
           std::array<OptionDef, 1>{{{ObjectTypeFurniture, "optionFurniture", "Furniture"}}});

// The types whose four values the values dialog edits.
inline constexpr std::array<int, 12> ObjectTypesWithValues{
    ObjectTypeLight,    ObjectTypeScroll, ObjectTypeWand,   ObjectTypeStaff,
    ObjectTypeWeapon,   ObjectTypeArmor,  ObjectTypePotion, ObjectTypeContainer,
    ObjectTypeDrinkCon, ObjectTypeFood,   ObjectTypeMoney,  ObjectTypeFountain,
};

constexpr bool TypeHasValues(int type) {
    return std::find(ObjectTypesWithValues.begin(), ObjectTypesWithValues.end(), type) !=
           ObjectTypesWithValues.end();
}

// The effect flags with a box on the object editor; the flag string lists them in this
// order.
inline constexpr std::array<FlagDef, 17> ObjectEffectTable{{
    {'a', "checkGlow", "Glow"},
    {'b', "checkHum", "Hum"},
    {'c', "checkNoRent", "NoRent"},
    {'d', "checkNoDonate", "NoDonate"},
    {'e', "checkNoInvis", "NoInvis"},
    {'f', "checkInvisible", "Invisible"},
    {'g', "checkMagic", "Magic"},
    {'h', "checkNoDrop", "NoDrop"},
    {'i', "checkBless", "Bless"},
    {'j', "checkAntiGood", "AntiGood"},
    {'k', "checkAntiEvil", "AntiEvil"},
    {'l', "checkAntiNeutral", "AntiNeutral"},
    {'m', "checkAntiMagicUser", "AntiMagicUser"},
    {'n', "checkAntiCleric", "AntiCleric"},
    {'o', "checkAntiThief", "AntiThief"},
    {'p', "checkAntiWarrior", "AntiWarrior"},
    {'q', "checkNoSell", "NoSell"},
}};

// tbaMUD's effect flags: CircleMUD's and QuestItem. Both servers have the same wear flags.
inline constexpr auto ObjectTbaEffectTable =
    Joined(ObjectEffectTable, std::array<FlagDef, 1>{{{'r', "checkQuestItem", "QuestItem"}}});

// The wear flags with a box on the object editor, in flag string order.
inline constexpr std::array<FlagDef, 15> ObjectWearTable{{
    {'a', "checkTake", "Take"},
    {'b', "checkFinger", "Finger"},
    {'c', "checkNeck", "Neck"},
    {'d', "checkBody", "Body"},
    {'e', "checkHead", "Head"},
    {'f', "checkLegs", "Legs"},
    {'g', "checkFeet", "Feet"},
    {'h', "checkHands", "Hands"},
    {'i', "checkArms", "Arms"},
    {'j', "checkShield", "Shield"},
    {'k', "checkAbout", "About"},
    {'l', "checkWaist", "Waist"},
    {'m', "checkWrist", "Wrist"},
    {'n', "checkWield", "Wield"},
    {'o', "checkHold", "Hold"},
}};

// The apply locations the affects dialog offers; the caption is also the name its list
// shows. Codes 7, 8, 15, 16 and above 24 have no option.
inline constexpr std::array<OptionDef, 21> ApplyLocationTable{{
    {0, "optionNone", "None"},
    {1, "optionStr", "Str"},
    {2, "optionDex", "Dex"},
    {3, "optionInt", "Int"},
    {4, "optionWis", "Wis"},
    {5, "optionCon", "Con"},
    {6, "optionCha", "Cha"},
    {9, "optionAge", "Age"},
    {10, "optionCharWeight", "CharWeight"},
    {11, "optionCharHeight", "CharHeight"},
    {12, "optionMana", "Mana"},
    {13, "optionHit", "Hit"},
    {14, "optionMove", "Move"},
    {17, "optionAC", "AC"},
    {18, "optionHitRoll", "HitRoll"},
    {19, "optionDamRoll", "DamRoll"},
    {20, "optionSavingPara", "SavingPara"},
    {21, "optionSavingRod", "SavingRod"},
    {22, "optionSavingPetri", "SavingPetri"},
    {23, "optionSavingBreath", "SavingBreath"},
    {24, "optionSavingSpell", "SavingSpell"},
}};

// The name of an apply location, or nullptr for a code without an option.
constexpr const char* ApplyLocationName(int code) {
    for (const OptionDef& def : ApplyLocationTable) {
        if (def.code == code) {
            return def.caption;
        }
    }
    return nullptr;
}

} // namespace zw
