#include "shops/records/ShopReader.h"

#include "core/LineCursor.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "shops/records/ShopWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>

namespace zw {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    return TrimTrailingBlanks(SkipBlanks(text));
}

// True as well when the texts are equal or the prefix is empty. No word boundary is asked for, so
// "weapons" starts with "WEAPON".
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The casts keep bytes above 127 from reaching tolower as negative values, for which it is
        // undefined.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// The index of the first type name of `dialect` that starts `text`, or -1.
int MatchTypeName(std::string_view text, Dialect dialect) {
    const auto names = ItemTypeNames(dialect);
    // The index is the type number, and the order decides between names that share a start: for
    // tbaMUD "free2" stops at FREE (7) before FREE2 (14) is tried.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (StartsWithNoCase(text, names[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The file line by line (LineCursor), with what the read found the server reads
// otherwise than the lines say, and the number of the shop being read, for them.
class ShopCursor : public LineCursor {
public:
    using LineCursor::LineCursor;

    std::vector<ReadNote> notes;
    std::int32_t shop = 0;
};

std::string Found(std::string_view text) {
    return text.empty() ? "an empty line" : QuoteFound(text);
}

// A text ending in "~": its lines up to the first line holding a "~", which must end
// that line. (CircleMUD drops what follows a "~" on its line, tbaMUD reads on past a "~"
// that does not end its line: a file that has either reads differently in the two.) With
// `signs`, text after the "~" is dropped as CircleMUD drops it, and told there.
std::string ReadTildeText(ShopCursor& in, std::string_view what, int* firstLine = nullptr,
                          ShopDialectSigns* signs = nullptr, std::string* tbaText = nullptr) {
    const std::string ending = std::string(what) + " ending in '~'";
    std::string text;
    FileLine line = in.Next(ending);
    if (firstLine != nullptr) {
        *firstLine = line.number;
    }
    for (;;) {
        const std::size_t tilde = line.text.find('~');
        if (tilde != std::string_view::npos) {
            if (tilde + 1 != line.text.size() && signs != nullptr && tbaText != nullptr &&
                line.text.ends_with('~')) {
                // tbaMUD reads the text up to the line's last "~".
                *tbaText = text + std::string(line.text.substr(0, line.text.size() - 1));
            } else if (tilde + 1 != line.text.size() && signs != nullptr) {
                if (signs->restAfterTilde == 0) {
                    signs->restAfterTilde = line.number;
                    signs->rest = std::string(line.text.substr(tilde + 1));
                    signs->restField = std::string(what);
                }
            } else if (tilde + 1 != line.text.size()) {
                in.Fail(line.number,
                        "expected " + std::string(what) + " to end at its '~', found " +
                            QuoteFound(line.text.substr(tilde + 1)) + " after the '~' on its line");
            }
            text.append(line.text.substr(0, tilde));
            return text;
        }
        text.append(line.text);
        text += '\n';
        line = in.Next(ending);
    }
}

// The number of a number line, as the server's sscanf "%d" takes it: a sign and the
// digits at its start. What follows them is ignored by the server; it is noted.
std::int32_t LineNumber(ShopCursor& in, const FileLine& line, std::string_view what) {
    const std::string_view text = TrimBlanks(line.text);
    std::size_t end = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end == digits || end == text.size()) {
        return ToInt32(in.errors(), line.number, text, what);
    }
    const std::int32_t value = ToInt32(in.errors(), line.number, text.substr(0, end), what);
    in.notes.push_back({ReadNote::Kind::IgnoredPieces, line.number, in.shop,
                        "shop " + std::to_string(in.shop) + ": the server ignores " +
                            QuoteFound(TrimBlanks(text.substr(end))) + " after " +
                            std::string(what)});
    return value;
}

std::int32_t ReadNumber(ShopCursor& in, std::string_view what) {
    const FileLine line = in.NextValue(what);
    return LineNumber(in, line, what);
}

// A number list up to its first negative number ("-1").
std::vector<std::int32_t> ReadNumberList(ShopCursor& in, std::string_view entry,
                                         std::string_view entries) {
    std::vector<std::int32_t> list;
    const std::string what = std::string(entry) + " or -1";
    for (;;) {
        const FileLine line = in.NextValue(what);
        const std::int32_t value = LineNumber(in, line, what);
        if (value < 0) {
            return list;
        }
        if (list.size() == MaxShopListEntries) {
            FailOverLimit(in.errors(), line.number, MaxShopListEntries, entries,
                          std::string(entry) + " " + QuoteFound(TrimBlanks(line.text)));
        }
        list.push_back(value);
    }
}

// A factor as the server reads it into a float: a decimal number ("1.15", "2", ".5").
double ReadFactor(ShopCursor& in, std::string_view what, bool& twoDecimals) {
    const FileLine line = in.NextValue(what);
    std::string_view text = TrimBlanks(line.text);
    {
        // sscanf's "%f" ends the number at the first byte that cannot go on with it; the
        // server ignores the rest of the line.
        std::size_t end = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
        const std::size_t start = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        if (end < text.size() && text[end] == '.') {
            ++end;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                ++end;
            }
        }
        const bool hasDigits =
            text.substr(start, end - start).find_first_of("0123456789") != std::string_view::npos;
        const bool exponent = end < text.size() && (text[end] == 'e' || text[end] == 'E');
        if (hasDigits && !exponent && end < text.size()) {
            in.notes.push_back({ReadNote::Kind::IgnoredPieces, line.number, in.shop,
                                "shop " + std::to_string(in.shop) + ": the server ignores " +
                                    QuoteFound(TrimBlanks(text.substr(end))) + " after " +
                                    std::string(what)});
            text = text.substr(0, end);
        }
    }
    std::string_view number = text;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    const std::size_t dot = number.find('.');
    const std::string_view whole = number.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? "" : number.substr(dot + 1);
    const auto digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    double value = 0;
    const std::string plain(!text.empty() && text.front() == '+' ? text.substr(1) : text);
    const auto [end, ec] = text.empty()
                               ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                               : std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (text.empty() || !digits(whole) || !digits(part) || whole.size() + part.size() == 0 ||
        ec != std::errc{} || end != plain.data() + plain.size()) {
        in.Fail(line.number,
                "expected " + std::string(what) + " as a decimal number, found " + Found(text));
    }
    twoDecimals = twoDecimals && dot != std::string_view::npos && part.size() == 2;
    return value;
}

// The bit of UNLIMITED_CASH in ShopFlagTable, the one shop flag that counts as a sign of tbaMUD.
constexpr std::int32_t HasUnlimitedCash = 1 << 2;
constexpr std::string_view KeeperWhat = "the keeper's mobile number";

// An item type line as read, before the dialect tells how its name reads.
struct PendingType {
    int line = 0;
    std::string body; // without the comment
    std::string comment;
    std::size_t shop = 0;  // the shop's index in the document
    std::size_t index = 0; // the item type's index in the shop
    // What follows the -1 that ends the list, when this is the list's last type: the
    // server makes it this type's keywords, over its own.
    std::optional<std::string> keywordsAfter;
};

// The item types of shop `index` up to the line of a negative number. The server reads
// these lines as they come: it skips no blank or "*" line here.
void ReadTypeLines(ShopCursor& in, ShopRecord& shop, std::size_t index,
                   std::vector<PendingType>& pending, ShopDialectSigns& signs) {
    constexpr std::string_view what = "an item type (a number or a type name) or -1";
    for (std::size_t type = 0;; ++type) {
        const FileLine line = in.Next(what);
        const std::size_t semicolon = line.text.find(';');
        const std::string_view body = line.text.substr(0, semicolon);
        const std::string_view comment =
            semicolon == std::string_view::npos ? std::string_view{} : line.text.substr(semicolon);
        const std::string_view start = SkipBlanks(body);
        const bool number = !start.empty() && (std::isdigit(static_cast<unsigned char>(start[0])) ||
                                               start[0] == '-' || start[0] == '+');
        if (number) {
            const auto read = ReadItemTypeLine(body, Dialect::Circle);
            if (!read) {
                in.Fail(line.number,
                        "expected " + std::string(what) + ", found " + Found(line.text));
            }
            if (read->type < 0) {
                if (!read->keywords.empty()) {
                    // The server gives what follows the -1 to the type before it as its
                    // keywords; before the first type it has no place for it.
                    if (type == 0) {
                        in.Fail(line.number, "expected -1 alone on the line that ends the item "
                                             "types, found " +
                                                 QuoteFound(line.text) +
                                                 " (the shop has no item type to take what "
                                                 "follows the -1)");
                    }
                    pending.back().keywordsAfter = read->keywords;
                    in.notes.push_back({ReadNote::Kind::IgnoredPieces, line.number, shop.vnum,
                                        "shop " + std::to_string(shop.vnum) +
                                            ": the server takes " + QuoteFound(read->keywords) +
                                            " after the -1 as the keywords of the item type "
                                            "before it"});
                }
                return;
            }
            // tbaMUD's saver writes the keywords right after the number ("5fur"); a blank
            // between them is not its form, unless the keywords begin with a digit.
            const std::size_t digits = start.find_first_not_of("+-0123456789");
            if (digits != std::string_view::npos && IsBlank(start[digits]) &&
                !read->keywords.empty() &&
                !std::isdigit(static_cast<unsigned char>(read->keywords.front()))) {
                signs.saverForm = false;
            }
        } else {
            const bool circle = MatchTypeName(body, Dialect::Circle) >= 0;
            const bool tba = MatchTypeName(body, Dialect::Tba) >= 0;
            if (!circle && !tba) {
                in.Fail(line.number,
                        "expected " + std::string(what) + ", found " + Found(line.text) +
                            (line.text.empty() || line.text[0] == '*'
                                 ? " (the server skips no such line among the item types)"
                                 : ""));
            }
            signs.circleOnly = signs.circleOnly || (circle && !tba);
            signs.tbaOnly = signs.tbaOnly || (tba && !circle);
            signs.saverForm = false;
        }
        if (type == MaxShopListEntries) {
            FailOverLimit(in.errors(), line.number, MaxShopListEntries, "item types in a shop",
                          "item type " + QuoteFound(line.text));
        }
        shop.buyTypes.emplace_back();
        pending.push_back(
            {line.number, std::string(body), std::string(comment), index, type, std::nullopt});
    }
}

// Reads shop `index` of the file, whose '#' line `hashLine` was read, into `shop`, and
// where its lines stand into `lines`.
void ReadShop(ShopCursor& in, const FileLine& hashLine, ShopRecord& shop, ShopLines& lines,
              std::size_t index, std::vector<PendingType>& pending, ShopDialectSigns& signs) {
    lines.shop = hashLine.number;
    const std::size_t tilde = hashLine.text.find('~');
    if (tilde == std::string_view::npos) {
        in.Fail(hashLine.number, "expected '#', the shop number and '~' on the shop's first "
                                 "line, found " +
                                     QuoteFound(hashLine.text));
    }
    // The server reads the line as a text and takes its number as sscanf's "#%d" does.
    std::string_view number = TrimBlanks(hashLine.text.substr(1, tilde - 1));
    {
        std::size_t end = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
        const std::size_t digits = end;
        while (end < number.size() && number[end] >= '0' && number[end] <= '9') {
            ++end;
        }
        if (end > digits) {
            number = number.substr(0, end);
        }
    }
    shop.vnum = ToInt32(in.errors(), hashLine.number, number, "the shop number");
    in.shop = shop.vnum;
    if (tilde + 1 != hashLine.text.size()) {
        // CircleMUD drops what follows the "~"; tbaMUD reads on to a "~" that ends a line,
        // which on this line leaves the number as it is.
        const std::string_view rest = hashLine.text.substr(tilde + 1);
        if (!rest.ends_with('~') && signs.restAfterTilde == 0) {
            signs.restAfterTilde = hashLine.number;
            signs.rest = std::string(rest);
            signs.restField = "the shop's first line";
        }
        in.notes.push_back({ReadNote::Kind::IgnoredPieces, hashLine.number, shop.vnum,
                            "shop " + std::to_string(shop.vnum) + ": the server ignores " +
                                QuoteFound(rest) + " after the shop number's '~'"});
    }

    shop.products = ReadNumberList(in, "a product's object number", "products in a shop");
    shop.buyFactor =
        ReadFactor(in, "the buy factor (what a player pays for an object's cost)", signs.saverForm);
    shop.sellFactor = ReadFactor(in, "the sell factor (what the shop pays for an object's cost)",
                                 signs.saverForm);
    ReadTypeLines(in, shop, index, pending, signs);
    for (const ShopMessageDef& def : ShopMessageTable) {
        const auto message = static_cast<std::size_t>(def.message);
        std::string tbaText;
        shop.messages[message] =
            ReadTildeText(in, def.field, &lines.messages[message], &signs, &tbaText);
        if (!tbaText.empty()) {
            signs.tbaTexts.push_back({index, message, std::move(tbaText)});
        }
    }
    shop.temper = ReadNumber(in, "the temper");
    shop.flags = ReadNumber(in, "the shop flags");
    if ((shop.flags & HasUnlimitedCash) != 0) {
        signs.tbaOnly = true;
    }
    {
        const FileLine line = in.NextValue(KeeperWhat);
        shop.keeper = LineNumber(in, line, KeeperWhat);
        lines.keeper = line.number;
        // Only tbaMUD reads the 16 bits as an unsigned number.
        signs.tbaOnly = signs.tbaOnly || shop.keeper > KeeperRange(Dialect::Circle).second;
    }
    shop.noTrade = ReadNumber(in, "the flags of whom the shop will not trade with");
    shop.rooms = ReadNumberList(in, "a room number", "rooms in a shop");
    shop.open1 = ReadNumber(in, "the first opening hour");
    shop.close1 = ReadNumber(in, "the first closing hour");
    shop.open2 = ReadNumber(in, "the second opening hour");
    shop.close2 = ReadNumber(in, "the second closing hour");
    ++signs.shops;
}

} // namespace

Dialect TellShopDialect(const ShopDialectSigns& signs) {
    if (signs.circleOnly || signs.restAfterTilde > 0) {
        return Dialect::Circle;
    }
    if (signs.tbaOnly || (signs.saverForm && signs.shops > 0)) {
        return Dialect::Tba;
    }
    return Dialect::Circle;
}

std::optional<ItemTypeLine> ReadItemTypeLine(std::string_view text, Dialect dialect) {
    ItemTypeLine read;
    std::string_view rest;
    if (const int index = MatchTypeName(text, dialect); index >= 0) {
        const std::size_t length = std::strlen(ItemTypeNames(dialect)[index]);
        read.type = index;
        // Taken from the line and not from the table, to keep the spelling. "Weapon sword" gives
        // type 5, the name "Weapon" and the keywords "sword".
        read.name = std::string(text.substr(0, length));
        rest = text.substr(length);
    } else {
        // As the server's "%d": blanks, a sign, digits; the keywords follow the digits.
        std::string_view number = SkipBlanks(text);
        std::size_t length = 0;
        if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
            length = 1;
        }
        const std::size_t digits = length;
        // Stops at the first character that is no digit, so "5fur" is type 5 with the keywords
        // "fur".
        while (length < number.size() && std::isdigit(static_cast<unsigned char>(number[length]))) {
            ++length;
        }
        // No digit was found, as in "", "fur" or "-". Returning here also means that number is not
        // empty where number[0] is read below.
        if (length == digits) {
            return std::nullopt;
        }
        // Leaves out a "+", which from_chars does not take, and keeps a "-".
        const std::string_view value =
            number.substr(number[0] == '+' ? 1 : 0, length - (number[0] == '+' ? 1 : 0));
        const auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), read.type);
        // A number too large for 32 bits ends here as nullopt instead of being cut to fit.
        if (ec != std::errc{} || end != value.data() + value.size()) {
            return std::nullopt;
        }
        rest = number.substr(length);
    }
    // The server strips every kind of white space around the keywords.
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) {
        rest.remove_suffix(1);
    }
    read.keywords = std::string(rest);
    return read;
}

namespace {

// Reads a shop file, in `dialect` when one is given and otherwise in the dialect its
// lines show.
Result<ShopDocument> ReadShops(std::string_view data, const std::string& fileName,
                               std::optional<Dialect> dialect) {
    try {
        ShopCursor in(data, fileName);
        DocumentBuilder<ShopRecord> built{data, {}, 0};
        ShopDialectSigns signs;
        std::vector<PendingType> pending;
        std::vector<ShopLines> lines;

        // The title line and the "$" line are texts the server reads only for what they
        // hold: after their "~", more that ends in "~" changes nothing in either server;
        // more that does not is dropped by CircleMUD and read on past by tbaMUD.
        const auto readMarkText = [&](std::string_view what, const FileLine& peeked) {
            ShopDialectSigns bothRead;
            const std::size_t tilde = peeked.text.find('~');
            const bool same = tilde != std::string_view::npos && peeked.text.ends_with('~');
            if (same && tilde + 1 != peeked.text.size()) {
                in.notes.push_back({ReadNote::Kind::IgnoredPieces, peeked.number, 0,
                                    "the server ignores " +
                                        QuoteFound(peeked.text.substr(tilde + 1)) + " after " +
                                        std::string(what) + "'s '~'"});
            }
            return ReadTildeText(in, what, nullptr, same ? &bothRead : &signs);
        };
        constexpr std::string_view firstWhat = "the title line holding 'v3.0', or '$~'";
        if (in.atEnd()) {
            in.FailAtEnd(firstWhat);
        }
        {
            ShopCursor peek = in;
            const FileLine first = peek.Next(firstWhat);
            if (first.text.starts_with('#')) {
                in.Fail(first.number,
                        "expected the title line holding 'v3.0' before the first shop, found " +
                            QuoteFound(first.text) +
                            " (without it the server reads the shops in an older form)");
            }
            if (!first.text.starts_with('$')) {
                const int titleLine = in.line();
                const std::string title = readMarkText("the title line", first);
                if (title.find("v3.0") == std::string::npos) {
                    in.Fail(titleLine,
                            "expected the title line holding 'v3.0', found " + QuoteFound(title));
                }
                built.Head(in.offset());
            }
        }

        for (;;) {
            ShopCursor peek = in;
            const FileLine line = peek.Next("a shop's '#' line or '$~'");
            if (line.text.starts_with('$')) {
                readMarkText("the '$' line that ends the file", line);
                break;
            }
            if (!line.text.starts_with('#')) {
                in.Fail(line.number,
                        "expected a shop's '#' line or '$~', found " + Found(line.text));
            }
            in.Next("a shop's '#' line");
            const std::size_t index = lines.size();
            ShopRecord& shop = built.Next();
            ReadShop(in, line, shop, lines.emplace_back(), index, pending, signs);
            built.Close(in.offset());
        }
        built.End(in.errors().lineEnd());

        ShopDocument& document = built.document;
        document.dialect = dialect ? *dialect : TellShopDialect(signs);
        document.notes = std::move(in.notes);
        if (signs.restAfterTilde > 0 && (document.dialect == Dialect::Tba || signs.tbaOnly)) {
            // CircleMUD drops it, tbaMUD reads the text on past it: of a tbaMUD file, or of
            // one with lines only tbaMUD reads, the two read other shops.
            in.Fail(signs.restAfterTilde,
                    "expected " + signs.restField + " to end at its '~', found " +
                        QuoteFound(signs.rest) +
                        " after the '~' on its line (tbaMUD reads the text on past it)");
        }
        if (document.dialect == Dialect::Tba) {
            for (const ShopDialectSigns::TbaText& tba : signs.tbaTexts) {
                document.entries[tba.shop].record.messages[tba.message] = tba.text;
            }
        }
        for (PendingType& type : pending) {
            const auto read = ReadItemTypeLine(type.body, document.dialect);
            if (!read) {
                in.Fail(type.line, "expected an item type (a number or a " +
                                       std::string(DialectName(document.dialect)) +
                                       " type name) or -1, found " + QuoteFound(type.body));
            }
            ShopBuyType& buy = document.entries[type.shop].record.buyTypes[type.index];
            buy.type = read->type;
            buy.name = read->name;
            buy.keywords = type.keywordsAfter.value_or(read->keywords);
            buy.comment = type.comment;
        }
        for (std::size_t i = 0; i < document.entries.size(); ++i) {
            const std::int32_t keeper = document.entries[i].record.keeper;
            if (!KeeperFits(keeper, document.dialect)) {
                in.Fail(lines[i].keeper, "expected " + std::string(KeeperWhat) + " from " +
                                             std::to_string(KeeperRange(document.dialect).first) +
                                             " to " +
                                             std::to_string(KeeperRange(document.dialect).second) +
                                             ", found " + std::to_string(keeper));
            }
        }
        return std::move(document);
    } catch (const ParseError& failure) {
        return failure.error;
    }
}

} // namespace

Result<ShopDocument> ParseShops(std::string_view data, const std::string& fileName) {
    return ReadShops(data, fileName, std::nullopt);
}

Result<ShopDocument> ParseShopsIn(std::string_view data, const std::string& fileName,
                                  Dialect dialect) {
    return ReadShops(data, fileName, dialect);
}

Result<ShopDocument> LoadShops(const std::string& path) {
    return LoadDocument(ShopFile, path);
}

std::vector<ShopLines> LinesOfShops(const ShopDocument& document) {
    std::vector<ShopLines> lines(document.entries.size());
    if (!document.source) {
        return lines;
    }
    const std::string_view source = *document.source;
    // The line the bytes of the source up to `counted` end on: the shops stand in the
    // order of their bytes, so that each line break is counted once.
    std::size_t counted = 0;
    int line = 1;
    for (std::size_t i = 0; i < document.entries.size(); ++i) {
        const Entry<ShopRecord>& entry = document.entries[i];
        if (entry.rawLength == 0) {
            continue;
        }
        if (entry.rawOffset < counted) {
            counted = 0;
            line = 1;
        }
        line += static_cast<int>(
            std::count(source.begin() + counted, source.begin() + entry.rawOffset, '\n'));
        counted = entry.rawOffset;
        // The bytes read as this shop once, and read the same again.
        try {
            ShopCursor in(document.raw(entry), "", line);
            ShopRecord shop;
            std::vector<PendingType> pending;
            ShopDialectSigns signs;
            const FileLine hashLine = in.Next("a shop's '#' line");
            ReadShop(in, hashLine, shop, lines[i], 0, pending, signs);
        } catch (const ParseError&) {
            lines[i] = {};
        }
    }
    return lines;
}

} // namespace zw
