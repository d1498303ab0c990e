/*
 * Turns shop records into the text of a shop file and tells beforehand why a record could not be
 * written as it is. The check and the formatting of item types both go through TypeLine, which
 * tries candidate lines against the reader's own ReadItemTypeLine, so the two agree on what a line
 * can hold. FormatShop itself refuses nothing, so ShopProblem has to be asked first, for the same
 * dialect. ShopFile bundles these functions with the parsers for the shared document code that
 * FormatShops and WriteShops call.
 */
#include "shops/records/ShopWriter.h"

#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "shops/records/ShopReader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace zw {
namespace {

// The value `text` reads as.
double AsRead(const std::string& text) {
    double value = 0;
    // On text that holds no number from_chars leaves the value alone, so the result is 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The line of an item type, or nullopt when no form of it reads back as it is.
std::optional<std::string> TypeLine(const ShopBuyType& buy, Dialect dialect) {
    const auto names = ItemTypeNames(dialect);
    std::vector<std::string> forms;
    // A name stays a name, in its own spelling where it still names the type.
    if (!buy.name.empty()) {
        const auto read = ReadItemTypeLine(buy.name, dialect);
        // The name must be read whole: for tbaMUD "FREE2" reads as type 7 with the keyword "2", so
        // it does not count as a name of type 14. A name whose type was since changed fails here
        // too: "Weapon" with type 9 becomes "ARMOR".
        if (read && read->type == buy.type && read->keywords.empty()) {
            forms.push_back(buy.name);
        } else if (buy.type >= 0 && static_cast<std::size_t>(buy.type) < names.size()) {
            forms.emplace_back(names[static_cast<std::size_t>(buy.type)]);
        }
    }
    const std::string number = std::to_string(buy.type);
    // tbaMUD's saver writes a number and its keywords without a blank between them
    // ("5fur"); keywords that start with a digit would join the number, so they get one.
    std::vector<std::string> lines;
    if (buy.name.empty() && dialect == Dialect::Tba) {
        lines.push_back(number + buy.keywords);
    }
    // The number comes after the name, as the form to fall back on when the name does not read
    // back.
    forms.push_back(number);
    for (const std::string& form : forms) {
        lines.push_back(buy.keywords.empty() ? form : form + " " + buy.keywords);
    }
    // The first line that reads back the same wins. For tbaMUD, type 5 with the keywords "2h"
    // first gives "52h", which reads as type 52, so "5 2h" is taken.
    for (const std::string& line : lines) {
        const auto read = ReadItemTypeLine(line, dialect);
        if (read && read->type == buy.type && read->keywords == buy.keywords) {
            // The comment is added only after the test, because ReadItemTypeLine expects a line
            // without it.
            return line + buy.comment;
        }
    }
    return std::nullopt;
}

// Returns the first reason the shop cannot be written, or nullopt when there is none.
std::optional<std::string> FirstProblem(const ShopRecord& shop, Dialect dialect) {
    const auto list = [](const std::vector<std::int32_t>& entries, const char* what,
                         const char* plural) -> std::optional<std::string> {
        // Exactly 100 entries still pass.
        if (entries.size() > MaxShopListEntries) {
            return std::to_string(entries.size()) + " " + plural + " are more than the " +
                   std::to_string(MaxShopListEntries) + " a shop can hold";
        }
        for (std::int32_t entry : entries) {
            if (entry < 0) {
                return std::string(what) + " " + std::to_string(entry) +
                       " is below 0, which would end the list";
            }
        }
        return std::nullopt;
    };
    if (auto problem = list(shop.products, "the product", "products")) {
        return problem;
    }
    if (auto problem = list(shop.rooms, "the room", "rooms")) {
        return problem;
    }
    if (shop.buyTypes.size() > MaxShopListEntries) {
        return std::to_string(shop.buyTypes.size()) + " item types are more than the " +
               std::to_string(MaxShopListEntries) + " a shop can hold";
    }
    for (std::size_t i = 0; i < shop.buyTypes.size(); ++i) {
        const ShopBuyType& buy = shop.buyTypes[i];
        const std::string field = "item type " + std::to_string(i + 1);
        if (buy.type < 0) {
            return field + " is below 0, which would end the list";
        }
        // This has to come before TypeLine, whose test would not treat a ';' as the start of a
        // comment.
        if (buy.keywords.find_first_of(";\n\r") != std::string::npos) {
            return "the keywords of " + field +
                   " hold a ';' or a line break, which would cut them short";
        }
        if (!buy.comment.empty() &&
            (buy.comment[0] != ';' || buy.comment.find_first_of("\n\r") != std::string::npos)) {
            return "the comment of " + field + " does not start with ';' or holds a line break";
        }
        // Keywords " fur" give "5  fur", which reads back as "fur", so no form matches.
        if (!TypeLine(buy, dialect)) {
            return "the keywords of " + field +
                   " have blanks around them, which the server does not keep";
        }
    }
    for (const ShopMessageDef& def : ShopMessageTable) {
        if (HoldsTilde(shop.message(def.message))) {
            return TildeRefusal(def.field);
        }
    }
    // The range depends on the dialect: 40000 passes for tbaMUD and is refused for CircleMUD 3,
    // while -1 passes for both.
    if (!KeeperFits(shop.keeper, dialect)) {
        return "the keeper " + std::to_string(shop.keeper) + " is outside " +
               std::to_string(KeeperRange(dialect).first) + " to " +
               std::to_string(KeeperRange(dialect).second) + ", what the server reads";
    }
    // Infinity and NaN have no decimal digits for FactorText to write.
    if (!std::isfinite(shop.buyFactor) || !std::isfinite(shop.sellFactor)) {
        return std::string("a factor is not a number");
    }
    return std::nullopt;
}

std::int32_t ShopVnum(const ShopRecord& shop) {
    return shop.vnum;
}

} // namespace

std::string ShopProblem(const ShopRecord& shop, Dialect dialect) {
    // An empty text means the shop can be written.
    return FirstProblem(shop, dialect).value_or("");
}

// For tbaMUD 1.5 becomes "1.50", the two decimals TellShopDialect counts as the saver's form.
// 1.125 would lose a digit that way, so it is written as "1.125".
std::string FactorText(double factor, Dialect dialect) {
    if (dialect == Dialect::Tba) {
        // The largest double has 309 digits before the point, so sign, decimals and the closing
        // null fit as well.
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%1.2f", factor);
        if (AsRead(fixed) == factor) {
            return fixed;
        }
    }
    // The shortest decimals that read back as the same value, never with an exponent.
    char shortest[400];
    const auto [end, ec] =
        std::to_chars(shortest, shortest + sizeof shortest, factor, std::chars_format::fixed);
    std::string text(shortest, ec == std::errc{} ? end : shortest);
    // A whole factor such as 2 comes out of to_chars as "2" and is written as "2.0".
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

// The file has no field names, so the order of these lines alone tells the reader what each value
// is. The unnamed number is not used.
void FormatShop(TextWriter& out, const ShopRecord& shop, int, Dialect dialect) {
    out.Line("#" + std::to_string(shop.vnum) + "~");
    for (std::int32_t product : shop.products) {
        out.Line(std::to_string(product));
    }
    out.Line("-1");
    out.Line(FactorText(shop.buyFactor, dialect));
    out.Line(FactorText(shop.sellFactor, dialect));
    for (const ShopBuyType& buy : shop.buyTypes) {
        // ShopProblem refuses an item type that no line holds as it is; such a type is
        // written as its number alone.
        out.Line(TypeLine(buy, dialect).value_or(std::to_string(buy.type)));
    }
    out.Line("-1");
    // The array is indexed by ShopMessage, whose order is that of the file, so changing the enum
    // would change the file.
    for (const std::string& message : shop.messages) {
        out.Tilde(message);
    }
    for (std::int32_t number : {shop.temper, shop.flags, shop.keeper, shop.noTrade}) {
        out.Line(std::to_string(number));
    }
    for (std::int32_t room : shop.rooms) {
        out.Line(std::to_string(room));
    }
    // Each of the three lists needs its own -1, even when empty, or the reader would take the
    // lines after it as entries.
    out.Line("-1");
    for (std::int32_t hour : {shop.open1, shop.close1, shop.open2, shop.close2}) {
        out.Line(std::to_string(hour));
    }
}

// The entries go by position and must keep the order RecordKind expects.
const RecordKind<ShopRecord> ShopFile{"shops",
                                      "shop",
                                      ".shp",
                                      ParseShops,
                                      ParseShopsIn,
                                      ShopProblem,
                                      FormatShop,
                                      ShopVnum,
                                      "$~",
                                      "$~",
                                      "CircleMUD v3.0 Shop File~"};

Result<std::string> FormatShops(const ShopDocument& document, WriteForm form) {
    return FormatDocument(ShopFile, document, 0, form);
}

Status WriteShops(const std::string& path, const ShopDocument& document) {
    return WriteDocument(ShopFile, path, document, 0);
}

} // namespace zw
