#pragma once

#include "core/Dialect.h"
#include "core/Document.h"
#include "shops/records/ShopTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zw {

// One entry of the item types a shop buys: a type, written in the file as a number or as
// a type name, optionally with keywords an item must match.
struct ShopBuyType {
    std::int32_t type = 0;
    std::string name;     // the type name as written ("WEAPON", "Weapon"); "" for a number
    std::string keywords; // what follows the type, without surrounding blanks ("fur")
    std::string comment;  // from a ';' to the end of the line, which the server ignores

    bool operator==(const ShopBuyType&) const = default;
};

struct ShopRecord {
    std::int32_t vnum = 0;
    std::vector<std::int32_t> products; // object vnums the shop produces and always sells
    double buyFactor = 1.0;             // a player pays the object's cost times this
    double sellFactor = 1.0;            // the shop pays the object's cost times this
    std::vector<ShopBuyType> buyTypes;
    std::array<std::string, ShopMessageCount> messages; // by ShopMessage
    std::int32_t temper = 0;                            // ShopTemperTable
    std::int32_t flags = 0;                             // ShopFlagTable bits
    std::int32_t keeper = -1;                           // the keeper's mobile vnum; -1 for none
    std::int32_t noTrade = 0;                           // NoTradeTable bits
    std::vector<std::int32_t> rooms;                    // room vnums the keeper trades in
    std::int32_t open1 = 0;
    std::int32_t close1 = 28;
    std::int32_t open2 = 0;
    std::int32_t close2 = 0;

    const std::string& message(ShopMessage which) const {
        return messages[static_cast<std::size_t>(which)];
    }
    std::string& message(ShopMessage which) { return messages[static_cast<std::size_t>(which)]; }

    bool operator==(const ShopRecord&) const = default;
};

// A shop file: its title line as its head, its shops, and its "$~" line as its tail.
using ShopDocument = Document<ShopRecord>;

// The keeper numbers the server reads: CircleMUD 3 reads a 16-bit signed number, tbaMUD
// the same 16 bits as an unsigned mobile number (-1, read as 65535, is no keeper).
constexpr std::pair<std::int32_t, std::int32_t> KeeperRange(Dialect dialect) {
    return {-32768, dialect == Dialect::Tba ? 65535 : 32767};
}
constexpr bool KeeperFits(std::int32_t keeper, Dialect dialect) {
    return keeper >= KeeperRange(dialect).first && keeper <= KeeperRange(dialect).second;
}

} // namespace zw
