#pragma once

#include "core/ControlTables.h"

#include <array>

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

// Action flags; the letter d (which the server sets on every mobile) has no box.
inline constexpr std::array<FlagDef, 17> MobileActionTable{{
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
}};

// tbaMUD's action flags: CircleMUD's and NoKill, where CircleMUD has the mark of a mobile
// being taken out of the game; tbaMUD moves that mark to t, which has no box (its loader
// clears it with a complaint).
inline constexpr auto MobileTbaActionTable =
    Joined(MobileActionTable, std::array<FlagDef, 1>{{{'s', "checkNoKill", "NoKill"}}});

} // namespace zw
