#pragma once

#include "core/Document.h"
#include "core/Limits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

struct MobileRecord {
    std::int32_t vnum = 0;
    std::string aliasList;
    std::string shortDesc;
    std::string longDesc;     // without its final line break
    std::string detailedDesc; // lines separated by "\n", without the final line break
    std::string actionFlags;  // flag string, or whatever text the file held (tbaMUD: field 1)
    std::string affectFlags;  // flag string, or whatever text the file held (tbaMUD: field 1)
    std::int32_t alignment = 0;
    std::string mobType; // "S", "E" or the piece read ("e", "Ex"): MobTypeLetter tells it
    std::int16_t level = 0;
    std::int16_t thac0 = 0;
    std::int16_t armorClass = 0;
    std::string hitPointDice = "0d0+0";   // e.g. "2d10+40"
    std::string bareHandDamage = "0d0+0"; // e.g. "1d6+1"
    std::int32_t gold = 0;
    std::int32_t experience = 0;
    std::int16_t loadPosition = 0;
    std::int16_t defaultPosition = 0;
    std::int16_t gender = 0;
    // E-specs, as the server loads them (its range applied: "Int: 0" is 3); 0 means "not
    // given" and is not written (the server's value of a BareHandAttack, StrAdd or saving
    // throw not given, and none of an ability, whose range begins at 3).
    std::int16_t bareHandAttack = 0;
    std::int16_t strength = 0;
    std::int16_t strengthAdd = 0;
    std::int16_t intelligence = 0;
    std::int16_t wisdom = 0;
    std::int16_t dexterity = 0;
    std::int16_t constitution = 0;
    std::int16_t charisma = 0;
    // tbaMUD's E-specs: saving throw modifiers.
    std::int16_t savingPara = 0;
    std::int16_t savingRod = 0;
    std::int16_t savingPetri = 0;
    std::int16_t savingBreath = 0;
    std::int16_t savingSpell = 0;
    Triggers triggers{};                 // tbaMUD only
    bool longDescClosesText = false;     // its "~" closed its last line ("text~"); written so
    bool detailedDescClosesText = false; // the same for the detailed description
    // tbaMUD's second to fourth action and affect flag fields, as read; both empty for a
    // flags line of CircleMUD's form (action, affect, alignment, type).
    std::vector<std::string> moreActionFlags{};
    std::vector<std::string> moreAffectFlags{};
    // The lines of the E-spec block that the canonical form would not write as they stand,
    // as read: those of a keyword the server does not know ("Luck: 3", " Str: 5" behind a
    // blank), which it logs and passes over, written after the E-specs it knows; and those
    // it reads otherwise than they are written ("Int: 0" is Int 3, "str: 9", "Str: 18 x"),
    // each written in its E-spec's place while that still holds the value it reads.
    std::vector<std::string> especLines{};

    bool operator==(const MobileRecord&) const = default;
};

using MobileDocument = Document<MobileRecord>;

// The letter the servers take a mobile's type from: the first byte of its piece, in upper
// case ("e" and "Ex" are E); 0 for an empty piece.
inline char MobTypeLetter(std::string_view mobType) {
    if (mobType.empty()) {
        return 0;
    }
    const char c = mobType.front();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The E-specs in the order CircleMUD's files give them. A line belongs to one when the
// text before its colon is its keyword, in any case ("str: 9" is Str; "Str : 9" and
// " Str: 9" are no E-spec the server knows). The server takes the number after the colon
// into its range, `low` to `high` (tbaMUD's `tbaHigh`). `tbaOrder` is the place tbaMUD's
// saver writes it in; `tbaOnly` marks the keywords only tbaMUD knows.
struct ESpec {
    std::string_view keyword; // with its colon
    std::int16_t MobileRecord::*field;
    const char* what;
    int tbaOrder;
    bool tbaOnly;
    std::int16_t low;
    std::int16_t high;
    std::int16_t tbaHigh;
};

inline constexpr ESpec MobileESpecs[] = {
    // tbaMUD knows 15 attack types, CircleMUD takes any code up to 99.
    {"BareHandAttack:", &MobileRecord::bareHandAttack, "the bare hand attack", 0, false, 0, 99, 14},
    {"Str:", &MobileRecord::strength, "the strength", 1, false, 3, 25, 25},
    {"StrAdd:", &MobileRecord::strengthAdd, "the strength addition", 2, false, 0, 100, 100},
    {"Int:", &MobileRecord::intelligence, "the intelligence", 4, false, 3, 25, 25},
    {"Wis:", &MobileRecord::wisdom, "the wisdom", 5, false, 3, 25, 25},
    {"Dex:", &MobileRecord::dexterity, "the dexterity", 3, false, 3, 25, 25},
    {"Con:", &MobileRecord::constitution, "the constitution", 6, false, 3, 25, 25},
    {"Cha:", &MobileRecord::charisma, "the charisma", 7, false, 3, 25, 25},
    {"SavingPara:", &MobileRecord::savingPara, "the saving throw against paralysis", 8, true, 0,
     100, 100},
    {"SavingRod:", &MobileRecord::savingRod, "the saving throw against rods", 9, true, 0, 100, 100},
    {"SavingPetri:", &MobileRecord::savingPetri, "the saving throw against petrification", 10, true,
     0, 100, 100},
    {"SavingBreath:", &MobileRecord::savingBreath, "the saving throw against breath", 11, true, 0,
     100, 100},
    {"SavingSpell:", &MobileRecord::savingSpell, "the saving throw against spells", 12, true, 0,
     100, 100},
};

} // namespace zw
