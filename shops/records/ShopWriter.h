#pragma once

#include "core/Result.h"
#include "shops/records/ShopDocument.h"

#include <string>

namespace zw {

// The text of a shop document. A shop whose fields still equal what its bytes read as is
// written as those bytes; any other shop as tbaMUD's saver writes one, in the document's
// dialect and line ends: "#vnum~", each product, -1, the factors, each item type, -1, the
// seven messages ending in "~", temper, flags, keeper, the "will not trade with" flags,
// each room, -1, the four hours. An item type written as a name stays a name, one
// written as a number a number; keywords follow a name after a blank, and a number as
// the saver writes them in tbaMUD (directly) and after a blank in CircleMUD 3. A document with
// shops and no title gets the servers' title line, one without an end gets "$~". A shop the file
// could not hold as it is (a
// "~" in a message, a list entry below 0 that would end its list early, ...) is refused,
// naming the shop and the field.
Result<std::string> FormatShops(const ShopDocument& document);
Status WriteShops(const std::string& path, const ShopDocument& document);

// One shop in the canonical form, without the file around it.
Result<std::string> FormatShop(const ShopRecord& shop, Dialect dialect, LineEnd lineEnd);

// A factor as the canonical form writes it: in tbaMUD with two decimals ("1.50"), as its
// saver does; in CircleMUD 3 in its shortest form with at least one decimal ("1.5", as
// the stock files have it). Either form keeps more decimals where fewer would read as
// another value, and neither has an exponent, which the reader does not take.
std::string FactorText(double factor, Dialect dialect);

} // namespace zw
