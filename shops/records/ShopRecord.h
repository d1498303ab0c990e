#pragma once

#include "core/Dialect.h"
#include "core/LineEnd.h"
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

// A shop as its document holds it. A shop read from a file keeps the bytes it was read
// from and what they read as: while its fields still equal those, the writer writes the
// bytes back unchanged; once they differ, it writes the shop in the canonical form.
struct ShopEntry {
    ShopRecord shop;
    std::string raw;   // the bytes read, from the '#' line to the next shop or '$'; "" if new
    ShopRecord asRead; // what `raw` reads as
    int line = 0;      // the '#' line in the file read; 0 for a new shop
    std::array<int, ShopMessageCount> messageLines{}; // the first line of each message
    int keeperLine = 0;

    explicit ShopEntry(ShopRecord record = {}) : shop(std::move(record)) {}

    bool Unchanged() const { return !raw.empty() && shop == asRead; }
};

// The keeper numbers the server reads: CircleMUD 3 reads a 16-bit signed number, tbaMUD
// the same 16 bits as an unsigned mobile number (-1, read as 65535, is no keeper).
constexpr std::pair<std::int32_t, std::int32_t> KeeperRange(Dialect dialect) {
    return {-32768, dialect == Dialect::Tba ? 65535 : 32767};
}
constexpr bool KeeperFits(std::int32_t keeper, Dialect dialect) {
    return keeper >= KeeperRange(dialect).first && keeper <= KeeperRange(dialect).second;
}

// The title line with the version marker the server needs before it reads shops in this
// form; the servers write this one.
inline constexpr const char* ShopFileTitle = "CircleMUD v3.0 Shop File";

// A shop file: its title, its shops in the order of the file, and its end.
struct ShopDocument {
    Dialect dialect = Dialect::Circle;
    LineEnd lineEnd = NativeLineEnd();
    // The title's bytes as read (its "~" and line break included); "" when the file had
    // none, which a file without shops may lack.
    std::string title;
    std::vector<ShopEntry> shops;
    // The '$' line and whatever follows it (which the server does not read), as read;
    // "" for a new document, which ends in "$~".
    std::string end;

    // The entry of the shop `vnum`, or nullptr.
    ShopEntry* Find(std::int32_t vnum);
    const ShopEntry* Find(std::int32_t vnum) const;
};

} // namespace zw
