#pragma once

#include "core/ControlTables.h"

namespace zw {

// The server's attack types: a mobile's bare-hand attack and a weapon's type share them.
// The objectName column is a stem: the mobile E-specs window names its options
// "optionBHA" + stem, the weapon-type picker "option" + stem.
inline constexpr OptionDef AttackTypes[] = {
    {0, "Hit", "hit/hits"},
    {1, "Sting", "sting/stings"},
    {2, "Whip", "whip/whips"},
    {3, "Slash", "slash/slashes"},
    {4, "Bite", "bite/bites"},
    {5, "Bludgeon", "bludgeon/bludgeons"},
    {6, "Crush", "crush/crushes"},
    {7, "Pound", "pound/pounds"},
    {8, "Claw", "claw/claws"},
    {9, "Maul", "maul/mauls"},
    {10, "Thrash", "thrash/thrashes"},
    {11, "Pierce", "pierce/pierces"},
    {12, "Blast", "blast/blasts"},
    {13, "Punch", "punch/punches"},
    {14, "Stab", "stab/stabs"},
};

} // namespace zw
