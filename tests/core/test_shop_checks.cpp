/*
 * Tests the checks made on a shop before it is saved, which compare it with the vnums a world
 * holds and with the ranges of its own fields. The tests start from one shop that raises no
 * finding and a small world that holds what it refers to, then change the shop and look at the
 * findings. A finding carries the check, whether it refuses the save, and a text for the user. A
 * change to the base shop or the world has to keep the two in step, or unrelated findings appear
 * in the tests.
 */
#include "shops/records/ShopChecks.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zw;

// A shop that passes every check in the world below.
ShopRecord GoodShop() {
    // The hours are not set, so the record's defaults have to lie within 0 to 28 too.
    ShopRecord shop;
    shop.vnum = 3000;
    shop.products = {3050, 3051};
    shop.buyFactor = 1.15;
    shop.sellFactor = 0.15;
    // Seven messages, the last two with a '%d' for the price, as the buying and selling messages
    // may have.
    shop.messages = {"%s a", "%s b", "%s c", "%s d", "%s e", "%s f %d", "%s g %d"};
    shop.keeper = 3000;
    shop.rooms = {3033};
    return shop;
}

WorldVnums World() {
    const auto in = [](std::set<std::int32_t> vnums) {
        // The set is captured by copy because the lambda outlives the call that made it; a
        // reference would dangle once World() returns.
        return [vnums](std::int32_t vnum) { return vnums.count(vnum) > 0; };
    };
    // The order is mobiles, objects, rooms. Swapping two of them still compiles, as all three have
    // the same type.
    return {in({3000}), in({3050, 3051}), in({3033})};
}

TEST(ShopSaveChecks, EachCheckAndWhatItSays) {
    struct Case {
        const char* name;
        std::function<void(ShopRecord&)> change;
        ShopCheck check;
        bool refuses;
        const char* text;
    };
    // Things missing from the world are reported without refusing the save; negative factors,
    // hours outside 0 to 28 and bad messages refuse it. Where a list holds good entries and a
    // missing one, the text names the missing one: of rooms 3033 and 3034, just 3034.
    const Case cases[] = {
        {"a keeper the world lacks", [](ShopRecord& s) { s.keeper = 3099; },
         ShopCheck::MissingKeeper, false, "no file of the world holds the keeper, mobile 3099"},
        {"a product the world lacks", [](ShopRecord& s) { s.products.push_back(3059); },
         ShopCheck::MissingProduct, false, "no file of the world holds the product, object 3059"},
        {"a room the world lacks",
         [](ShopRecord& s) {
             s.rooms = {3033, 3034};
         },
         ShopCheck::MissingRoom, false, "no file of the world holds the room 3034"},
        {"a buy factor below 0", [](ShopRecord& s) { s.buyFactor = -0.5; },
         ShopCheck::NegativeFactor, true, "the buy factor -0.5 is below 0"},
        {"a sell factor below 0", [](ShopRecord& s) { s.sellFactor = -1; },
         ShopCheck::NegativeFactor, true, "the sell factor -1.0 is below 0"},
        {"an hour after 28", [](ShopRecord& s) { s.close1 = 29; }, ShopCheck::HourOutOfRange, true,
         "the first closing hour 29 is outside 0 to 28"},
        {"an hour before 0", [](ShopRecord& s) { s.open2 = -1; }, ShopCheck::HourOutOfRange, true,
         "the second opening hour -1 is outside 0 to 28"},
        {"a message that breaks its rules",
         [](ShopRecord& s) { s.message(ShopMessage::PlayerSells) = "%s %d%%"; }, ShopCheck::Message,
         true,
         "the sell message holds '%%', where only '%s' and, buying and selling, '%d' may "
         "follow a '%' (the server drops it at boot: the invalid format a '%' at the end)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopRecord shop = GoodShop();
        c.change(shop);
        const auto findings = CheckShopForSave(shop, World());
        // Exactly one finding shows that the change trips no other check, and the assertion keeps
        // findings[0] from being read out of an empty list.
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].check, c.check);
        EXPECT_EQ(findings[0].refuses, c.refuses);
        EXPECT_EQ(findings[0].text, c.text);
    }
}

TEST(ShopSaveChecks, EdgesThatPass) {
    ShopRecord shop = GoodShop();
    // The unchanged shop must give nothing, or the counts of one in the test above would mean
    // little.
    EXPECT_TRUE(CheckShopForSave(shop, World()).empty());
    // No keeper at all is no missing keeper; 0 and 28 are hours; 0 is a factor.
    shop.keeper = -1;
    shop.open1 = 0;
    shop.close1 = 28;
    shop.sellFactor = 0;
    EXPECT_TRUE(CheckShopForSave(shop, World()).empty());
}

// The order is that of the fields in a shop file: products, messages, keeper, rooms, hours. Two
// missing products give two findings, not one for the list.
TEST(ShopSaveChecks, EveryFindingInTheOrderOfTheFields) {
    ShopRecord shop = GoodShop();
    shop.products = {1, 2};
    shop.keeper = 7;
    shop.rooms = {9};
    shop.close2 = 30;
    shop.message(ShopMessage::ShopLacksItem) = "";
    std::vector<ShopCheck> checks;
    for (const ShopFinding& finding : CheckShopForSave(shop, World())) {
        checks.push_back(finding.check);
    }
    EXPECT_EQ(checks, (std::vector<ShopCheck>{ShopCheck::MissingProduct, ShopCheck::MissingProduct,
                                              ShopCheck::Message, ShopCheck::MissingKeeper,
                                              ShopCheck::MissingRoom, ShopCheck::HourOutOfRange}));
}

} // namespace
