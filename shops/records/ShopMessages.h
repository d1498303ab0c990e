#pragma once

#include "shops/records/ShopRecord.h"
#include "shops/records/ShopTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The rules of a shop's messages. The server fills each message in as a printf format
// with the player's name (buying and selling, then the price) and has the keeper tell
// the result, so its first word is whom the tell goes to: "%s " must start it. At boot
// the server checks every "%" with the character after it: "%s" may stand once, "%d"
// once and after it in the buy and sell messages only; any other character after a
// "%" (even a "%" whose own next character is a blank or the end) drops the message, and
// the missing message is later used as a format. The editor saves only a message that
// starts with "%s " and holds no other "%" but, buying and selling, one "%d".

enum class MessageRule {
    StartsWithName,   // does not start with "%s "
    OneName,          // a second "%s"
    NoPrice,          // a "%d" in a message that is given no price
    OnePrice,         // a second "%d"
    OnlyNameAndPrice, // any other "%": "%%", "%i", a "%" at the end
};

struct MessageProblem {
    MessageRule rule;
    std::string rather; // the rule broken, in words: "holds a second '%s'"
    std::string server; // why the server drops the message at boot; "" when it keeps it
};

// The first rule `text` breaks as the message `which`, or nullopt.
std::optional<MessageProblem> CheckShopMessage(ShopMessage which, std::string_view text);

// Why the server (read_shop_message of either server) drops `text` as the message
// `which` when it boots, in its own terms; "" when it keeps it.
std::string ServerDropsShopMessage(ShopMessage which, std::string_view text);

// "the buy message holds a second '%s' (the server drops it at boot: too many
// specifiers)", for a Save's refusal.
std::string MessageProblemText(ShopMessage which, const MessageProblem& problem);

// A message of a file that breaks the rules, by the line it starts on.
struct MessageFinding {
    int line = 0;
    std::int32_t vnum = 0;
    ShopMessage message = ShopMessage::ShopLacksItem;
    MessageProblem problem;
};

// Each message of the document's shops that breaks the rules, in the order of the file,
// by the line it starts on in the file read (LinesOfShops; 0 for a shop not read from it).
std::vector<MessageFinding> FindMessageProblems(const ShopDocument& document);

// "shop 3000: the buy message holds ...", the finding in words without its line.
std::string MessageFindingText(const MessageFinding& finding);

} // namespace zw
