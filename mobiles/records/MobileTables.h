#pragma once

#include "core/ControlTables.h"

namespace zw {

// The mobile editor's gender options, in the order the window shows them.
inline constexpr OptionDef MobileGenderTable[] = {
    {1, "optionMale", "Male"},
    {2, "optionFemale", "Female"},
    {0, "optionNeutral", "Neutral"},
};
inline constexpr int GenderNeutral = 0;

// Position codes the server knows for a mobile's load and default positions.
inline constexpr int PositionSleeping = 4;
inline constexpr int PositionResting = 5;
inline constexpr int PositionSitting = 6;
inline constexpr int PositionStanding = 8;

inline constexpr OptionDef MobileDefaultPositionTable[] = {
    {PositionStanding, "optionStanding", "Standing"},
    {PositionResting, "optionResting", "Resting"},
    {PositionSitting, "optionSitting", "Sitting"},
    {PositionSleeping, "optionSleeping", "Sleeping"},
};

inline constexpr OptionDef MobileLoadPositionTable[] = {
    {PositionSleeping, "optionLoadSleeping", "Sleeping"},
    {PositionSitting, "optionLoadSitting", "Sitting"},
    {PositionResting, "optionLoadResting", "Resting"},
    {PositionStanding, "optionLoadStanding", "Standing"},
};

// Action flags; the letter d has no box.
inline constexpr FlagDef MobileActionTable[] = {
    {'a', "checkSpec", "Spec"},
    {'b', "checkSentinel", "Sentinel"},
    {'c', "checkScavenger", "Scavenger"},
    {'e', "checkAware", "Aware"},
    {'f', "checkAggressive", "Aggressive"},
    {'g', "checkStayZone", "StayZone"},
    {'h', "checkWimpy", "Wimpy"},
    {'i', "checkAggrEvil", "AggrEvil"},
    {'j', "checkAggrGood", "AggrGood"},
    {'k', "checkAggrNeutral", "AggrNeutral"},
    {'l', "checkMemory", "Memory"},
    {'m', "checkHelper", "Helper"},
    {'n', "checkNoCharm", "NoCharm"},
    {'o', "checkNoSummon", "NoSummon"},
    {'p', "checkNoSleep", "NoSleep"},
    {'q', "checkNoBash", "NoBash"},
    {'r', "checkNoBlind", "NoBlind"},
};

// Affect flags; i, l, o, q, r and the letters after t have no box.
inline constexpr FlagDef MobileAffectTable[] = {
    {'a', "checkBlind", "Blind"},
    {'b', "checkInvisible", "Invisible"},
    {'c', "checkDetectAlign", "DetectAlign"},
    {'d', "checkDetectInvis", "DetectInvis"},
    {'e', "checkDetectMagic", "DetectMagic"},
    {'f', "checkSenseLife", "SenseLife"},
    {'g', "checkWaterwalk", "Waterwalk"},
    {'h', "checkSanctuary", "Sanctuary"},
    {'j', "checkCurse", "Curse"},
    {'k', "checkInfravision", "Infravision"},
    {'m', "checkProtectEvil", "ProtectEvil"},
    {'n', "checkProtectGood", "ProtectGood"},
    {'p', "checkNoTrack", "NoTrack"},
    {'s', "checkSneak", "Sneak"},
    {'t', "checkHide", "Hide"},
};

// Affect flags of tbaMUD's flags line (four fields): tbaMUD counts its affects from bit 1
// (its bit 0 is unused), so each letter is one further on than in CircleMUD; its names
// are those of tbaMUD's affected_bits. A CircleMUD-form flags line in a tbaMUD file keeps
// CircleMUD's letters: tbaMUD's loader moves them one bit on as it reads them.
inline constexpr FlagDef MobileTbaAffectTable[] = {
    {'b', "checkBlind", "Blind"},
    {'c', "checkInvisible", "Invisible"},
    {'d', "checkDetectAlign", "DetectAlign"},
    {'e', "checkDetectInvis", "DetectInvis"},
    {'f', "checkDetectMagic", "DetectMagic"},
    {'g', "checkSenseLife", "SenseLife"},
    {'h', "checkWaterwalk", "Waterwalk"},
    {'i', "checkSanctuary", "Sanctuary"},
    {'k', "checkCurse", "Curse"},
    {'l', "checkInfravision", "Infravision"},
    {'n', "checkProtectEvil", "ProtectEvil"},
    {'o', "checkProtectGood", "ProtectGood"},
    {'q', "checkNoTrack", "NoTrack"},
    {'r', "checkFly", "Fly"},
    {'s', "checkScuba", "Scuba"},
    {'t', "checkSneak", "Sneak"},
    {'u', "checkHide", "Hide"},
};

} // namespace zw
