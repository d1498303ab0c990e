#pragma once

#include "core/ControlTables.h"

#include <array>
#include <cstdint>
#include <span>

namespace zw {

// The tables of tbaMUD's triggers, as its constants.c names them: the widgets of the
// trigger editor are built from them.

// What a trigger attaches to: the first number of its attach line.
inline constexpr std::array<OptionDef, 3> TriggerAttachTable{{
    {0, "optionAttachMobile", "Mobile"},
    {1, "optionAttachObject", "Object"},
    {2, "optionAttachRoom", "Room"},
}};

// The types of a mobile's triggers (trig_types), by letter: bit 0 is "a".
inline constexpr std::array<FlagDef, 21> MobileTriggerTypeTable{{
    {'a', "checkTypeGlobal", "Global"},   {'b', "checkTypeRandom", "Random"},
    {'c', "checkTypeCommand", "Command"}, {'d', "checkTypeSpeech", "Speech"},
    {'e', "checkTypeAct", "Act"},         {'f', "checkTypeDeath", "Death"},
    {'g', "checkTypeGreet", "Greet"},     {'h', "checkTypeGreetAll", "Greet-All"},
    {'i', "checkTypeEntry", "Entry"},     {'j', "checkTypeReceive", "Receive"},
    {'k', "checkTypeFight", "Fight"},     {'l', "checkTypeHitPercent", "HitPrcnt"},
    {'m', "checkTypeBribe", "Bribe"},     {'n', "checkTypeLoad", "Load"},
    {'o', "checkTypeMemory", "Memory"},   {'p', "checkTypeCast", "Cast"},
    {'q', "checkTypeLeave", "Leave"},     {'r', "checkTypeDoor", "Door"},
    {'s', "checkTypeUnused", "UNUSED"},   {'t', "checkTypeTime", "Time"},
    {'u', "checkTypeDamage", "Damage"},
}};

// The types of an object's triggers (otrig_types).
inline constexpr std::array<FlagDef, 20> ObjectTriggerTypeTable{{
    {'a', "checkTypeGlobal", "Global"},   {'b', "checkTypeRandom", "Random"},
    {'c', "checkTypeCommand", "Command"}, {'d', "checkTypeUnused1", "UNUSED1"},
    {'e', "checkTypeUnused2", "UNUSED2"}, {'f', "checkTypeTimer", "Timer"},
    {'g', "checkTypeGet", "Get"},         {'h', "checkTypeDrop", "Drop"},
    {'i', "checkTypeGive", "Give"},       {'j', "checkTypeWear", "Wear"},
    {'k', "checkTypeUnused3", "UNUSED3"}, {'l', "checkTypeRemove", "Remove"},
    {'m', "checkTypeUnused4", "UNUSED4"}, {'n', "checkTypeLoad", "Load"},
    {'o', "checkTypeUnused5", "UNUSED5"}, {'p', "checkTypeCast", "Cast"},
    {'q', "checkTypeLeave", "Leave"},     {'r', "checkTypeUnused6", "UNUSED6"},
    {'s', "checkTypeConsume", "Consume"}, {'t', "checkTypeTime", "Time"},
}};

// The types of a room's triggers (wtrig_types).
inline constexpr std::array<FlagDef, 20> RoomTriggerTypeTable{{
    {'a', "checkTypeGlobal", "Global"},   {'b', "checkTypeRandom", "Random"},
    {'c', "checkTypeCommand", "Command"}, {'d', "checkTypeSpeech", "Speech"},
    {'e', "checkTypeUnused1", "UNUSED1"}, {'f', "checkTypeZoneReset", "Zone Reset"},
    {'g', "checkTypeEnter", "Enter"},     {'h', "checkTypeDrop", "Drop"},
    {'i', "checkTypeUnused2", "UNUSED2"}, {'j', "checkTypeUnused3", "UNUSED3"},
    {'k', "checkTypeUnused4", "UNUSED4"}, {'l', "checkTypeUnused5", "UNUSED5"},
    {'m', "checkTypeUnused6", "UNUSED6"}, {'n', "checkTypeUnused7", "UNUSED7"},
    {'o', "checkTypeUnused8", "UNUSED8"}, {'p', "checkTypeCast", "Cast"},
    {'q', "checkTypeLeave", "Leave"},     {'r', "checkTypeDoor", "Door"},
    {'s', "checkTypeLogin", "Login"},     {'t', "checkTypeTime", "Time"},
}};

// The type table of triggers of `attachType`; that of mobiles for an attach type other
// than 1 and 2, as the server's trigger editor takes it.
constexpr std::span<const FlagDef> TriggerTypeTable(std::int32_t attachType) {
    if (attachType == 1) {
        return ObjectTriggerTypeTable;
    }
    if (attachType == 2) {
        return RoomTriggerTypeTable;
    }
    return MobileTriggerTypeTable;
}

} // namespace zw
