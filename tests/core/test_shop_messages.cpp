/*
 * Checks the texts a shopkeeper tells a player against the rules for their '%s' and '%d', and
 * against what the server would drop at boot. One table of texts drives both the full check and
 * the server's check alone, since a text can break a rule that the server lets pass. The other
 * tests pin the wording of a problem and then run the whole path: a shop file is parsed into a
 * document, its messages are searched, and each finding carries its line and its shop.
 */
#include "CoreTestSupport.h"
#include "shops/records/ShopMessages.h"
#include "shops/records/ShopReader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

constexpr ShopMessage Buy = ShopMessage::PlayerBuys;
constexpr ShopMessage Sell = ShopMessage::PlayerSells;
constexpr ShopMessage Lacks = ShopMessage::ShopLacksItem;

// One text with the outcome expected of it. A rule with an empty server text marks a message the
// server keeps although it breaks the rule; a row without a rule has an empty server text as well.
struct Case {
    const char* text;
    ShopMessage message;
    std::optional<MessageRule> rule; // the rule broken; nullopt for none
    const char* server;              // why the server drops it; "" when it keeps it
};

// The edge cases of the server's boot check: each "%" is read with the character after
// it, and that character is read again in its turn.
const Case Cases[] = {
    {"%s Sorry, I haven't got that.", Lacks, std::nullopt, ""},
    {"%s That'll be %d coins, please.", Buy, std::nullopt, ""},
    {"%s You'll get %d coins for it!", Sell, std::nullopt, ""},
    {"%s Line one\nline two.", Lacks, std::nullopt, ""},
    {"%s You owe me %d coins.", Lacks, MessageRule::NoPrice, "the invalid format '%d'"},
    {"%d coins, %s.", Buy, MessageRule::StartsWithName, "'%d' before '%s'"},
    {"%s and %s", Lacks, MessageRule::OneName, "too many specifiers, 2 '%s' and 0 '%d'"},
    {"%s %d and %d", Sell, MessageRule::OnePrice, "too many specifiers, 1 '%s' and 2 '%d'"},
    {"%s I take 100%% of it.", Lacks, MessageRule::OnlyNameAndPrice, "the invalid format '% '"},
    {"%s I take 100%%", Lacks, MessageRule::OnlyNameAndPrice,
     "the invalid format a '%' at the end"},
    {"%s It ends in %", Lacks, MessageRule::OnlyNameAndPrice,
     "the invalid format a '%' at the end"},
    {"%s Half off, 50%%s!", Lacks, MessageRule::OnlyNameAndPrice,
     "too many specifiers, 2 '%s' and 0 '%d'"},
    // A "%%" the server lets pass: its second "%" is followed by a "d" it counts.
    {"%s Pay 50%%d", Buy, MessageRule::OnlyNameAndPrice, ""},
    {"%s %d coins, 10%%%% off", Buy, MessageRule::OnlyNameAndPrice, "the invalid format '% '"},
    {"%s Costs %i coins.", Buy, MessageRule::OnlyNameAndPrice, "the invalid format '%i'"},
    {"%s A %\nbreak", Lacks, MessageRule::OnlyNameAndPrice,
     "the invalid format a '%' before a line break"},
    {"%s costs %d%%", Buy, MessageRule::OnlyNameAndPrice, "the invalid format a '%' at the end"},
    // The server keeps these, but the tell goes to the wrong name.
    {"Hello %s", Lacks, MessageRule::StartsWithName, ""},
    {"%sHello", Lacks, MessageRule::StartsWithName, ""},
    {"%%s hi", Lacks, MessageRule::StartsWithName, ""},
    {"", Lacks, MessageRule::StartsWithName, "it reads an empty message as none"},
};

TEST(ShopMessageRules, EdgeCasesOfTheServersCheck) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.text);
        const auto problem = CheckShopMessage(c.message, c.text);
        // Both hold a value or neither does, which is what makes *c.rule valid below.
        ASSERT_EQ(problem.has_value(), c.rule.has_value());
        if (problem) {
            EXPECT_EQ(problem->rule, *c.rule);
            EXPECT_EQ(problem->server, c.server);
        }
        // Asked for the rows without a problem too. In "50%%s" the second '%' is read again with
        // the 's', which makes 2 '%s' and 0 '%d'; in "50%%d" it makes the one '%d' a buy message
        // may have, so the answer is empty.
        EXPECT_EQ(ServerDropsShopMessage(c.message, c.text), c.server);
    }
}

TEST(ShopMessageRules, TextsNameTheFieldAndTheRule) {
    const auto problem = CheckShopMessage(Buy, "%s %s");
    ASSERT_TRUE(problem);
    EXPECT_EQ(MessageProblemText(Buy, *problem),
              "the buy message holds a second '%s' (the server drops it at boot: too many "
              "specifiers, 2 '%s' and 0 '%d')");
    const auto kept = CheckShopMessage(Lacks, "Hi %s");
    ASSERT_TRUE(kept);
    // With no reason from the server, the text ends after the rule and has no bracket about the
    // boot.
    EXPECT_EQ(MessageProblemText(Lacks, *kept),
              "the no-such-item message does not start with '%s ' (the player's name, whom "
              "the keeper tells it)");
}

TEST(ShopMessageRules, FindingsOfAFileByLine) {
    std::string file = ReadBytes(fs::path(ZW_TEST_DATA) / "shops" / "valid.shp");
    // The count 26 is the length of the sentence replaced. The new one loses its "%s " and gains a
    // line break, which moves all later lines down by one. If valid.shp no longer held the
    // sentence, find would give npos and replace would throw.
    file.replace(file.find("%s I don't buy such items."), 26, "I don't buy\nsuch items.");
    file.replace(file.find("%s You'll get %d coins"), 22, "%s You'll get %d%% coins");
    const Result<ShopDocument> read = ParseShops(file, "30.shp");
    // A broken message rule does not make the parser refuse the file; it is found afterwards, in
    // the document.
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const auto findings = FindMessageProblems(read.value());
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line, 11);
    EXPECT_EQ(findings[0].message, ShopMessage::DoesNotBuy);
    EXPECT_EQ(findings[0].problem.rule, MessageRule::StartsWithName);
    EXPECT_EQ(findings[1].line, 16);
    EXPECT_EQ(MessageFindingText(findings[1]),
              "shop 3000: the sell message holds '%%', where only '%s' and, buying and selling, "
              "'%d' may follow a '%' (the server drops it at boot: the invalid format '% ')");
}

} // namespace
