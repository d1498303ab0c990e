/*
 * Collects everything a Save should report about a shop instead of stopping at the first problem.
 * Each check adds to one list, either as a refusal or as a question left to the caller, and an
 * empty list means nothing was found. World lookups go through the caller's functions, which must
 * be set: calling an empty std::function throws.
 */
#include "shops/records/ShopChecks.h"

#include "shops/records/ShopWriter.h"

namespace zw {

std::vector<ShopFinding> CheckShopForSave(const ShopRecord& shop, const WorldVnums& world) {
    std::vector<ShopFinding> findings;
    const auto missing = [&](ShopCheck check, const char* what, std::int32_t vnum) {
        findings.push_back(
            {check, false,
             "no file of the world holds " + std::string(what) + " " + std::to_string(vnum)});
    };
    const auto refuse = [&](ShopCheck check, std::string text) {
        findings.push_back({check, true, std::move(text)});
    };

    // A product listed twice and not found is reported twice.
    for (std::int32_t product : shop.products) {
        if (!world.hasObject(product)) {
            missing(ShopCheck::MissingProduct, "the product, object", product);
        }
    }
    const std::pair<double, const char*> factors[] = {
        {shop.buyFactor, "the buy factor"},
        {shop.sellFactor, "the sell factor"},
    };
    for (const auto& [factor, field] : factors) {
        // A factor of exactly 0 passes.
        if (factor < 0) {
            refuse(ShopCheck::NegativeFactor,
                   std::string(field) + " " + FactorText(factor, Dialect::Circle) + " is below 0");
        }
    }
    for (const ShopMessageDef& def : ShopMessageTable) {
        // CheckShopMessage stops at the first broken rule, so a message adds at most one finding.
        if (const auto problem = CheckShopMessage(def.message, shop.message(def.message))) {
            refuse(ShopCheck::Message, MessageProblemText(def.message, *problem));
        }
    }
    // -1 stands for no keeper and is not looked up.
    if (shop.keeper != -1 && !world.hasMobile(shop.keeper)) {
        missing(ShopCheck::MissingKeeper, "the keeper, mobile", shop.keeper);
    }
    for (std::int32_t room : shop.rooms) {
        if (!world.hasRoom(room)) {
            missing(ShopCheck::MissingRoom, "the room", room);
        }
    }
    const std::pair<std::int32_t, const char*> hours[] = {
        {shop.open1, "the first opening hour"},
        {shop.close1, "the first closing hour"},
        {shop.open2, "the second opening hour"},
        {shop.close2, "the second closing hour"},
    };
    for (const auto& [hour, field] : hours) {
        // Both ends are allowed: with a last hour of 28, 28 passes and 29 is refused. Each hour is
        // judged alone, so an opening hour later than its closing hour is not reported.
        if (hour < 0 || hour > LastShopHour) {
            refuse(ShopCheck::HourOutOfRange, std::string(field) + " " + std::to_string(hour) +
                                                  " is outside 0 to " +
                                                  std::to_string(LastShopHour));
        }
    }
    return findings;
}

} // namespace zw
