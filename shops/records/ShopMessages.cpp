/*
 * Judges the texts a shop's keeper tells players, once by the editor's strict rules and once by
 * what the server accepts at boot. CheckShopMessage stops at the first rule broken and attaches
 * the reason ServerDropsShopMessage gives, which may be empty because the two tests differ.
 * FindMessageProblems runs that check over a whole document and adds line numbers, and the text
 * functions put the results into words. The functions share no state, so they can be called in any
 * order.
 */
#include "shops/records/ShopMessages.h"

#include "shops/records/ShopReader.h"

namespace zw {
namespace {

// The character after a "%" in words: "'%i'", "a line break", "the end".
std::string AfterPercent(std::string_view text, std::size_t percent) {
    if (percent + 1 >= text.size()) {
        return "a '%' at the end";
    }
    const char next = text[percent + 1];
    if (next == '\n') {
        return "a '%' before a line break";
    }
    return std::string("'%") + next + "'";
}

} // namespace

std::optional<MessageProblem> CheckShopMessage(ShopMessage which, std::string_view text) {
    // The server's verdict covers the whole text, not just the rule broken: "Hello %s" breaks
    // StartsWithName, yet the server keeps it and this part stays empty.
    const auto problem = [&](MessageRule rule, std::string rather) {
        return MessageProblem{rule, std::move(rather), ServerDropsShopMessage(which, text)};
    };
    if (!text.starts_with("%s ")) {
        return problem(MessageRule::StartsWithName,
                       "does not start with '%s ' (the player's name, whom the keeper tells it)");
    }
    const bool takesPrice = MessageDef(which).takesPrice;
    bool price = false;
    // Starts past the "%s" already matched above; from 0 it would be reported as a second name.
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        // The '\0' stands for the end of the text and matches neither 's' nor 'd', so a last "%"
        // reaches the final return.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 's') {
            return problem(MessageRule::OneName, "holds a second '%s'");
        }
        // Must come before the test for a second "%d", so that a message without a price is
        // refused at its first one.
        if (next == 'd' && !takesPrice) {
            return problem(MessageRule::NoPrice,
                           "holds '%d', which only the buy and sell messages are given");
        }
        if (next == 'd' && price) {
            return problem(MessageRule::OnePrice, "holds a second '%d'");
        }
        if (next == 'd') {
            price = true;
            ++i;
            continue;
        }
        return problem(MessageRule::OnlyNameAndPrice, "holds " + AfterPercent(text, i) +
                                                          ", where only '%s' and, buying and "
                                                          "selling, '%d' may follow a '%'");
    }
    return std::nullopt;
}

std::string ServerDropsShopMessage(ShopMessage which, std::string_view text) {
    if (text.empty()) {
        return "it reads an empty message as none";
    }
    const bool takesPrice = MessageDef(which).takesPrice;
    int names = 0;
    int prices = 0;
    std::string first;
    // As the server does: every "%" is read with the character after it, and that
    // character is read again in its turn.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        // In "%s %%s" the first "%" of the pair passes, then the second is read with the 's' and
        // makes two names.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 's') {
            ++names;
        } else if (next == 'd' && takesPrice) {
            if (names == 0 && first.empty()) {
                first = "'%d' before '%s'";
            }
            // Without a price, "%d" falls through to the branch below and counts as an invalid
            // format.
            ++prices;
        } else if (next != '%' && first.empty()) {
            first = "the invalid format " + AfterPercent(text, i);
        }
    }
    // A bad format or order is reported ahead of the counts.
    if (!first.empty()) {
        return first;
    }
    if (names > 1 || prices > 1) {
        return "too many specifiers, " + std::to_string(names) + " '%s' and " +
               std::to_string(prices) + " '%d'";
    }
    return "";
}

std::string MessageProblemText(ShopMessage which, const MessageProblem& problem) {
    std::string text = std::string(MessageDef(which).field) + " " + problem.rather;
    if (!problem.server.empty()) {
        text += " (the server drops it at boot: " + problem.server + ")";
    }
    return text;
}

std::vector<MessageFinding> FindMessageProblems(const ShopDocument& document) {
    std::vector<MessageFinding> findings;
    std::vector<ShopLines> lines;
    for (int i = 0; i < document.size(); ++i) {
        const ShopRecord& shop = document[i];
        for (const ShopMessageDef& def : ShopMessageTable) {
            // Gives at most one finding per message, even when it breaks several rules.
            if (auto problem = CheckShopMessage(def.message, shop.message(def.message))) {
                if (lines.empty()) {
                    lines = LinesOfShops(document); // found only for a file with findings
                }
                const ShopLines& at = lines[static_cast<std::size_t>(i)];
                findings.push_back({at.messages[static_cast<std::size_t>(def.message)], shop.vnum,
                                    def.message, std::move(*problem)});
            }
        }
    }
    return findings;
}

std::string MessageFindingText(const MessageFinding& finding) {
    return "shop " + std::to_string(finding.vnum) + ": " +
           MessageProblemText(finding.message, finding.problem);
}

} // namespace zw
