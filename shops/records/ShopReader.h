#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "shops/records/ShopRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// Reads a shop file in the version 3 form: a title line holding "v3.0", then each shop
// ("#vnum~", its products up to -1, the two factors, the item types it buys up to -1,
// seven messages ending in "~", temper, flags, keeper, the "will not trade with" flags,
// its rooms up to -1, four hours), then "$~". A file without shops may lack the title.
// The title line is the document's head; each shop keeps its bytes, from its '#' line to
// the next shop or the '$' line, which with whatever follows it is the document's tail.
//
// The dialect is told from the file's lines (TellShopDialect). Where the server skips
// blank lines and lines starting with "*" (before each number), so does the reader; they
// stay in the shop's bytes. Any other line the reader cannot take whole is refused with
// its line, and nothing of the file is kept.
Result<ShopDocument> ParseShops(std::string_view data, const std::string& fileName);

// The same by the grammar of `dialect`, which is then the document's.
Result<ShopDocument> ParseShopsIn(std::string_view data, const std::string& fileName,
                                  Dialect dialect);

// Reads the shop file at `path`.
Result<ShopDocument> LoadShops(const std::string& path);

// Where a shop read from a file stands in it, by line: its '#' line, the first line of
// each of its messages (by ShopMessage) and its keeper's line; all 0 for a shop that was
// not read from the file.
struct ShopLines {
    int shop = 0;
    std::array<int, ShopMessageCount> messages{};
    int keeper = 0;
};

// The lines of each shop of `document`, by entry, found again in the bytes it was read
// from (an edited shop's are those of the shop as read).
std::vector<ShopLines> LinesOfShops(const ShopDocument& document);

// How the dialect of a shop file shows in its lines. Only tbaMUD knows the item type
// names FURNITURE, FREE and FREE2, the unlimited-cash flag and keepers above 32767, and
// only CircleMUD 3 knows FIRE WEAPON, MISSILE and TRAP; tbaMUD's saver writes every item
// type as a number with its keywords right behind it and every factor with two
// decimals. A file is tbaMUD when it shows a form only tbaMUD reads, or the saver's form
// throughout, and no form only CircleMUD 3 reads; otherwise it is CircleMUD 3 (whose
// forms tbaMUD reads too). A CircleMUD 3 file written in the canonical form ("5 fur")
// thus reads back as one.
struct ShopDialectSigns {
    bool circleOnly = false; // an item type name only CircleMUD 3 reads
    bool tbaOnly = false;    // an item type name, a shop flag or a keeper only tbaMUD reads
    bool saverForm = true;   // every factor with two decimals, every item type a number,
                             // keywords (but those that begin with a digit) right after it
    int shops = 0;
    // The first message line with text after its '~', which CircleMUD drops (and tbaMUD
    // reads on past): 0 for none. It makes the file CircleMUD's.
    int restAfterTilde = 0;
    std::string rest; // that text
    std::string restField;
    // Messages whose "~" line ends in a second "~" ("items.~~"): both servers read them,
    // tbaMUD up to the line's last "~" ("items.~"). Their shop, message and tbaMUD's text.
    struct TbaText {
        std::size_t shop = 0;
        std::size_t message = 0;
        std::string text;
    };
    std::vector<TbaText> tbaTexts;
};
Dialect TellShopDialect(const ShopDialectSigns& signs);

// The entry a line of item types holds, as the server of `dialect` reads it: a type
// name at the start of the line, or a number, then keywords; nullopt when the line holds
// neither. `text` is the line without its ';' comment.
struct ItemTypeLine {
    std::int32_t type = 0;
    std::string name; // as written; "" for a number
    std::string keywords;
};
std::optional<ItemTypeLine> ReadItemTypeLine(std::string_view text, Dialect dialect);

} // namespace zw
