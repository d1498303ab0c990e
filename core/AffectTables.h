#pragma once

#include "core/ControlTables.h"

#include <span>

namespace zw {

// The affects a mobile has and an object gives its wearer (the servers' affected_bits).

// CircleMUD's affect flags; i, l, o, q, r and the letters after t have no box.
inline constexpr FlagDef AffectTable[] = {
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

// tbaMUD's affect flags, as a mobile's four-field flags line and an object's permanent
// affects write them: tbaMUD counts its affects from bit 1 (its bit 0 is unused), so each
// letter is one further on than in CircleMUD, and it has Fly and Scuba where CircleMUD has
// unused bits; its names are those of tbaMUD's affected_bits. As in CircleMUD's table,
// the affects the server sets itself (j, m, p, w) and its unused v have no box. A field in
// CircleMUD's form in a tbaMUD file keeps CircleMUD's letters: tbaMUD's loader moves them
// one bit on as it reads them.
inline constexpr FlagDef TbaAffectTable[] = {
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

// The table of an affect field: CircleMUD's letters for a field in CircleMUD's form, which
// tbaMUD's loader moves one bit on as it reads it; tbaMUD's otherwise.
constexpr std::span<const FlagDef> AffectTableFor(bool circleMudForm) {
    if (circleMudForm) {
        return AffectTable;
    }
    return TbaAffectTable;
}

} // namespace zw
