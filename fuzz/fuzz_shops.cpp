// Any bytes given to the shop reader either load, or are refused with an error naming
// the file and a line. What loaded is written back byte for byte while no shop changed;
// written with every shop in the canonical form, it reads back to the same shops, and
// writing those gives the same text again.

#include "fuzz/FuzzCheck.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zw;
    const std::string_view bytes = fuzz::Bytes(data, size);
    Result<ShopDocument> loaded = ParseShops(bytes, fuzz::FileName);
    if (!loaded) {
        fuzz::CheckRefusal(loaded.error(), bytes);
        return 0;
    }
    ShopDocument& document = loaded.value();
    const Result<std::string> unchanged = FormatShops(document);
    fuzz::Check(unchanged.ok() && unchanged.value() == bytes,
                "a file read is not written back byte for byte");

    for (ShopEntry& entry : document.shops) {
        entry.raw.clear();
    }
    const Result<std::string> text = FormatShops(document);
    if (!text) {
        return 0;
    }
    Result<ShopDocument> reloaded = ParseShops(text.value(), fuzz::FileName, document.dialect);
    if (!reloaded) {
        std::fprintf(stderr, "check failed: written text does not read back: %s\n",
                     FormatError(reloaded.error()).c_str());
        std::abort();
    }
    fuzz::Check(reloaded.value().shops.size() == document.shops.size(),
                "written text reads back with another count");
    for (std::size_t i = 0; i < document.shops.size(); ++i) {
        fuzz::Check(reloaded.value().shops[i].shop == document.shops[i].shop,
                    "a shop written reads back as another");
        reloaded.value().shops[i].raw.clear();
    }
    const Result<std::string> again = FormatShops(reloaded.value());
    fuzz::Check(again.ok() && again.value() == text.value(),
                "the shops read back are written as another text");
    return 0;
}
