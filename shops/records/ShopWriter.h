#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "core/TextReader.h"
#include "shops/records/ShopRecord.h"

#include <string>

namespace zw {

// The shop file's row: how shops are read and written. A shop file begins with the
// servers' title line and ends in "$~" in either dialect.
extern const RecordKind<ShopRecord> ShopFile;

// The first problem that keeps `shop` from being written in a file of `dialect`, or "": a
// "~" in a message, a list entry below 0 that would end its list early, more list
// entries than a shop can hold, item type keywords the file could not hold as they are,
// a keeper outside what the dialect's server reads, a factor that is not a number.
std::string ShopProblem(const ShopRecord& shop, Dialect dialect);

// A shop in the canonical form, as tbaMUD's saver writes one, in `dialect`: "#vnum~",
// each product, -1, the factors (FactorText), each item type, -1, the seven messages
// ending in "~", temper, flags, keeper, the "will not trade with" flags, each room, -1,
// the four hours. An item type written as a name stays a name, one written as a number a
// number; keywords follow a name after a blank, and a number as the saver writes them in
// tbaMUD (directly) and after a blank in CircleMUD 3. `zone` is not used: a shop does not
// hold its zone.
void FormatShop(TextWriter& out, const ShopRecord& shop, int zone, Dialect dialect);

// The text of a shop file (FormatDocument): a shop nobody changed as its bytes, an edited
// one keeping its lines that still say the same; the title as read, or the servers' title
// line before a document's shops; the '$' line as read, or "$~". A shop the file could
// not hold is refused, naming it and the field ("shop 3000 (record 1): ...").
Result<std::string> FormatShops(const ShopDocument& document, WriteForm form = WriteForm::Faithful);

// Writes the shop file at `path` atomically, in the faithful form, as the editor saves it.
Status WriteShops(const std::string& path, const ShopDocument& document);

// A factor as the canonical form writes it: in tbaMUD with two decimals ("1.50"), as its
// saver does; in CircleMUD 3 in its shortest form with at least one decimal ("1.5", as
// the stock files have it). Either form keeps more decimals where fewer would read as
// another value, and neither has an exponent, which the reader does not take.
std::string FactorText(double factor, Dialect dialect);

} // namespace zw
