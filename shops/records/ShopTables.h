#pragma once

#include "core/ControlTables.h"
#include "core/Dialect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zw {

// The tables of a shop file: what the servers' shop code and its tables name. Widgets
// are built from them; the reader takes the item type names from them.

// What the keeper does after telling a player who cannot pay that they cannot afford it.
// Any other number makes the keeper do nothing more.
inline constexpr std::array<OptionDef, 3> ShopTemperTable{{
    {0, "optionTemperPuke", "Puke on the player"},
    {1, "optionTemperSmoke", "Smoke on his joint"},
    {2, "optionTemperNothing", "Nothing"},
}};

// One bit of a numeric bit field: its value, its check box's objectName, its name in the
// servers' tables and a caption.
struct BitDef {
    std::int64_t bit;
    const char* objectName;
    const char* serverName;
    const char* caption;
};

// The shop flags (shop_bits). The third is tbaMUD's only; CircleMUD 3 ignores it.
inline constexpr std::array<BitDef, 3> ShopFlagTable{{
    {1 << 0, "checkWillFight", "WILL_FIGHT", "Fights players who attack"},
    {1 << 1, "checkUsesBank", "USES_BANK", "Keeps its money in the bank"},
    {1 << 2, "checkUnlimitedCash", "UNLIMITED_CASH", "Has unlimited cash"},
}};

// The shop flags a dialect's server knows.
constexpr std::span<const BitDef> ShopFlags(Dialect dialect) {
    return dialect == Dialect::Tba ? std::span<const BitDef>(ShopFlagTable)
                                   : std::span<const BitDef>(ShopFlagTable).first(2);
}

// Whom the shop will not trade with (trade_letters): three alignments, then four classes.
inline constexpr std::array<BitDef, 7> NoTradeTable{{
    {1 << 0, "checkNoGood", "Good", "Good players"},
    {1 << 1, "checkNoEvil", "Evil", "Evil players"},
    {1 << 2, "checkNoNeutral", "Neutral", "Neutral players"},
    {1 << 3, "checkNoMagicUser", "Magic User", "Magic users"},
    {1 << 4, "checkNoCleric", "Cleric", "Clerics"},
    {1 << 5, "checkNoThief", "Thief", "Thieves"},
    {1 << 6, "checkNoWarrior", "Warrior", "Warriors"},
}};

// The object type names the servers accept in a shop's item types (item_types), by type
// number. A name is matched at the start of its line without regard to case, and the
// first name in this order that matches wins: in tbaMUD "FREE2" is the type FREE
// followed by the keyword "2".
inline constexpr std::array<const char*, 24> CircleItemTypeNames{
    "UNDEFINED", "LIGHT",         "SCROLL", "WAND", "STAFF", "WEAPON", "FIRE WEAPON", "MISSILE",
    "TREASURE",  "ARMOR",         "POTION", "WORN", "OTHER", "TRASH",  "TRAP",        "CONTAINER",
    "NOTE",      "LIQ CONTAINER", "KEY",    "FOOD", "MONEY", "PEN",    "BOAT",        "FOUNTAIN",
};
inline constexpr std::array<const char*, 24> TbaItemTypeNames{
    "UNDEFINED", "LIGHT",         "SCROLL", "WAND", "STAFF", "WEAPON", "FURNITURE", "FREE",
    "TREASURE",  "ARMOR",         "POTION", "WORN", "OTHER", "TRASH",  "FREE2",     "CONTAINER",
    "NOTE",      "LIQ CONTAINER", "KEY",    "FOOD", "MONEY", "PEN",    "BOAT",      "FOUNTAIN",
};

constexpr std::span<const char* const> ItemTypeNames(Dialect dialect) {
    return dialect == Dialect::Tba ? std::span<const char* const>(TbaItemTypeNames)
                                   : std::span<const char* const>(CircleItemTypeNames);
}

// The seven messages of a shop, in the order of the file. Each is a format the server
// fills with the player's name (and, buying and selling, the price) and tells the player.
enum class ShopMessage : int {
    ShopLacksItem,   // no_such_item1
    PlayerLacksItem, // no_such_item2
    DoesNotBuy,      // do_not_buy
    ShopCannotPay,   // missing_cash1
    PlayerCannotPay, // missing_cash2
    PlayerBuys,      // message_buy
    PlayerSells,     // message_sell
};
inline constexpr std::size_t ShopMessageCount = 7;

struct ShopMessageDef {
    ShopMessage message;
    const char* objectName;
    const char* field;   // the message's name in messages: "the buy message"
    const char* purpose; // what it is for
    bool takesPrice;     // the server fills in the price ("%d") after the name
};

inline constexpr std::array<ShopMessageDef, ShopMessageCount> ShopMessageTable{{
    {ShopMessage::ShopLacksItem, "editShopLacksItem", "the no-such-item message",
     "the shop does not have the item", false},
    {ShopMessage::PlayerLacksItem, "editPlayerLacksItem", "the player-lacks-item message",
     "the player does not have the item", false},
    {ShopMessage::DoesNotBuy, "editDoesNotBuy", "the does-not-buy message",
     "the shop does not buy such items", false},
    {ShopMessage::ShopCannotPay, "editShopCannotPay", "the shop-cannot-pay message",
     "the shop cannot afford it", false},
    {ShopMessage::PlayerCannotPay, "editPlayerCannotPay", "the player-cannot-pay message",
     "the player cannot afford it", false},
    {ShopMessage::PlayerBuys, "editPlayerBuys", "the buy message", "the player buys", true},
    {ShopMessage::PlayerSells, "editPlayerSells", "the sell message", "the player sells", true},
}};

constexpr const ShopMessageDef& MessageDef(ShopMessage message) {
    return ShopMessageTable[static_cast<std::size_t>(message)];
}

// Hours of the day the shop opens and closes: 0 to 28 (28: open round the clock).
inline constexpr int LastShopHour = 28;

// Entries a shop's list of products, item types or rooms holds in the server.
inline constexpr int MaxShopListEntries = 100;

} // namespace zw
