#pragma once

#include "core/Limits.h"

#include "core/Document.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

struct MobileRecord {
    std::int32_t vnum = 0;
    std::string aliasList;
    std::string shortDesc;
    std::string longDesc;      // without its final line break
    std::string detailedDesc;  // lines separated by "\n", without the final line break
    std::string actionFlags;   // flag string, or whatever text the file held
    std::string affectFlags;   // flag string, or whatever text the file held
    std::int32_t alignment = 0;
    std::string mobType;       // "S", "E" or the text read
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

    bool operator==(const MobileRecord&) const = default;
};

using MobileDocument = Document<MobileRecord>;

// The E-specs in the order the file gives them. A line belongs to one when it begins
// with its keyword and the colon (case-sensitive, so "StrAdd:" is not "Str:").
struct ESpec {
    std::string_view keyword; // with its colon
    std::int16_t MobileRecord::*field;
    const char* what;
};

inline constexpr ESpec MobileESpecs[] = {
    {"BareHandAttack:", &MobileRecord::bareHandAttack, "the bare hand attack"},
    {"Str:", &MobileRecord::strength, "the strength"},
    {"StrAdd:", &MobileRecord::strengthAdd, "the strength addition"},
    {"Int:", &MobileRecord::intelligence, "the intelligence"},
    {"Wis:", &MobileRecord::wisdom, "the wisdom"},
    {"Dex:", &MobileRecord::dexterity, "the dexterity"},
    {"Con:", &MobileRecord::constitution, "the constitution"},
    {"Cha:", &MobileRecord::charisma, "the charisma"},
};


} // namespace zw
