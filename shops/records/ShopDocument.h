#pragma once

#include "core/Dialect.h"
#include "core/LineEnd.h"
#include "shops/records/ShopRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zw {

// A shop as its document holds it. A shop read from a file keeps the bytes it was read
// from and what they read as: while its fields still equal those, the writer writes the
// bytes back unchanged; once they differ, it writes the shop in the canonical form.
struct ShopEntry {
    ShopRecord shop;
    std::string raw;   // the bytes read, from the '#' line to the next shop or '$'; "" if new
    ShopRecord asRead; // what `raw` reads as
    int line = 0;      // the '#' line in the file read; 0 for a new shop
    std::array<int, ShopMessageCount> messageLines{}; // the first line of each message
    int keeperLine = 0;

    explicit ShopEntry(ShopRecord record = {}) : shop(std::move(record)) {}

    bool Unchanged() const { return !raw.empty() && shop == asRead; }
};

// The title line with the version marker the server needs before it reads shops in this
// form; the servers write this one.
inline constexpr const char* ShopFileTitle = "CircleMUD v3.0 Shop File";

// A shop file: its title, its shops in the order of the file, and its end.
struct ShopDocument {
    Dialect dialect = Dialect::Circle;
    LineEnd lineEnd = NativeLineEnd();
    // The title's bytes as read (its "~" and line break included); "" when the file had
    // none, which a file without shops may lack.
    std::string title;
    std::vector<ShopEntry> shops;
    // The '$' line and whatever follows it (which the server does not read), as read;
    // "" for a new document, which ends in "$~".
    std::string end;

    // The entry of the shop `vnum`, or nullptr.
    ShopEntry* Find(std::int32_t vnum);
    const ShopEntry* Find(std::int32_t vnum) const;
};

} // namespace zw
