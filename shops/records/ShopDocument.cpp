/*
 * Finds a shop in a document by its number with a linear search from the front, so the first of
 * several shops sharing a number is returned.
 */
#include "shops/records/ShopDocument.h"

#include <algorithm>

namespace zw {

// The pointer points into the shops vector and is invalid once the vector reallocates or the entry
// moves.
ShopEntry* ShopDocument::Find(std::int32_t vnum) {
    const auto found = std::find_if(shops.begin(), shops.end(), [vnum](const ShopEntry& entry) {
        return entry.shop.vnum == vnum;
    });
    return found == shops.end() ? nullptr : &*found;
}

const ShopEntry* ShopDocument::Find(std::int32_t vnum) const {
    return const_cast<ShopDocument*>(this)->Find(vnum);
}

} // namespace zw
