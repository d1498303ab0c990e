#pragma once

#include "shops/records/ShopMessages.h"
#include "shops/records/ShopRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zw {

// What the world folder holds, asked by virtual number. The caller knows where the
// records come from; the checks read no files.
struct WorldVnums {
    std::function<bool(std::int32_t)> hasMobile;
    std::function<bool(std::int32_t)> hasObject;
    std::function<bool(std::int32_t)> hasRoom;
};

enum class ShopCheck {
    MissingKeeper,  // the server finds no keeper and the shop never trades
    MissingProduct, // the server drops the product
    MissingRoom,    // the keeper never trades there
    NegativeFactor,
    HourOutOfRange,
    Message, // a message breaks its rules (MessageRule)
};

struct ShopFinding {
    ShopCheck check;
    // A finding that refuses the Save; the others are the caller's to ask about.
    bool refuses = false;
    std::string text; // "no file of the world holds the keeper, mobile 3099"
};

// What a Save of `shop` finds, in the order of the shop's fields: messages that break
// their rules, a factor below 0 and an hour outside 0 to 28 refuse it; a keeper (other
// than -1, no keeper), product or room that the world does not hold is asked about.
std::vector<ShopFinding> CheckShopForSave(const ShopRecord& shop, const WorldVnums& world);

} // namespace zw
