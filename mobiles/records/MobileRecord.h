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
    std::string mobType; // "S", "E" or the text read
    std::int16_t level = 0;
    std::int16_t thac0 = 0;
    std::int16_t armorClass = 0;
    std::string hitPointDice = "0";   // e.g. "2d10+40"
    std::string bareHandDamage = "0"; // e.g. "1d6+1"
    std::int32_t gold = 0;
    std::int32_t experience = 0;
    std::int16_t loadPosition = 0;
    std::int16_t defaultPosition = 0;
    std::int16_t gender = 0;
    // E-specs; 0 means "not given" and is not written.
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

    bool operator==(const MobileRecord&) const = default;
};

using MobileDocument = Document<MobileRecord>;

// The E-specs in the order CircleMUD's files give them. A line belongs to one when it
// begins with its keyword and the colon (case-sensitive, so "StrAdd:" is not "Str:").
// `tbaOrder` is the place tbaMUD's saver writes it in; `tbaOnly` marks the keywords only
// tbaMUD knows.
struct ESpec {
    std::string_view keyword; // with its colon
    std::int16_t MobileRecord::*field;
    const char* what;
    int tbaOrder;
    bool tbaOnly;
};

inline constexpr ESpec MobileESpecs[] = {
    {"BareHandAttack:", &MobileRecord::bareHandAttack, "the bare hand attack", 0, false},
    {"Str:", &MobileRecord::strength, "the strength", 1, false},
    {"StrAdd:", &MobileRecord::strengthAdd, "the strength addition", 2, false},
    {"Int:", &MobileRecord::intelligence, "the intelligence", 4, false},
    {"Wis:", &MobileRecord::wisdom, "the wisdom", 5, false},
    {"Dex:", &MobileRecord::dexterity, "the dexterity", 3, false},
    {"Con:", &MobileRecord::constitution, "the constitution", 6, false},
    {"Cha:", &MobileRecord::charisma, "the charisma", 7, false},
    {"SavingPara:", &MobileRecord::savingPara, "the saving throw against paralysis", 8, true},
    {"SavingRod:", &MobileRecord::savingRod, "the saving throw against rods", 9, true},
    {"SavingPetri:", &MobileRecord::savingPetri, "the saving throw against petrification", 10,
     true},
    {"SavingBreath:", &MobileRecord::savingBreath, "the saving throw against breath", 11, true},
    {"SavingSpell:", &MobileRecord::savingSpell, "the saving throw against spells", 12, true},
};

} // namespace zw
