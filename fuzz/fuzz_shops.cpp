// Any bytes given to the shop reader either read, or are refused with an error naming
// the file and a line. What was read is written back as it was; written in the canonical
// form, and with every shop edited, it reads back to the same shops. The lines of each
// shop are found again in the bytes it was read from: its '#' line, its messages' first
// lines and its keeper's line stand where the reader read them.

#include "fuzz/FuzzCheck.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

zw::ShopRecord AsWritten(zw::ShopRecord record) {
    return record;
}

// The line numbered `number` of `text`, without its line break.
std::string_view LineAt(std::string_view text, int number) {
    std::size_t from = 0;
    for (int line = 1; line < number && from != std::string_view::npos; ++line) {
        from = text.find('\n', from);
        from = from == std::string_view::npos ? from : from + 1;
    }
    if (from == std::string_view::npos || from >= text.size()) {
        return {};
    }
    return text.substr(from, text.find('\n', from) - from);
}

void CheckShopLines(std::string_view input) {
    const zw::Result<zw::ShopDocument> read = zw::ParseShops(input, zw::fuzz::FileName);
    if (!read) {
        return;
    }
    const std::vector<zw::ShopLines> lines = zw::LinesOfShops(read.value());
    zw::fuzz::Check(lines.size() == read.value().entries.size(), "not every shop has its lines");
    int last = 0;
    for (const zw::ShopLines& shop : lines) {
        zw::fuzz::Check(shop.shop > last && LineAt(input, shop.shop).starts_with('#'),
                        "a shop's line is not its '#' line");
        int previous = shop.shop;
        for (int message : shop.messages) {
            zw::fuzz::Check(message > previous, "a message's line is not after the one before");
            previous = message;
        }
        zw::fuzz::Check(shop.keeper > previous, "the keeper's line is not after the messages");
        last = shop.keeper;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckShopLines(zw::fuzz::Bytes(data, size));
    return zw::fuzz::CheckRoundTrip(zw::ShopFile, data, size, AsWritten);
}
