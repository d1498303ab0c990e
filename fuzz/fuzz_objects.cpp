// Any bytes given to the object reader either read, or are refused with an error naming
// the file and a line. What was read is written back as it was; written in the canonical
// form, and with every record edited, it reads back to the same records (an empty flag
// string coming back as the "0" it is written as).

#include "fuzz/FuzzCheck.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

zw::ObjectRecord AsWritten(zw::ObjectRecord record) {
    zw::fuzz::FlagsAsWritten(record.effectFlags);
    zw::fuzz::FlagsAsWritten(record.wearFlags);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zw::fuzz::CheckSkippedTexts(
        zw::fuzz::Bytes(data, size),
        [](std::string_view bytes, const std::string& name, zw::Texts texts) {
            return zw::ParseObjects(bytes, name, texts);
        },
        &zw::ObjectRecord::shortDesc);
    return zw::fuzz::CheckRoundTrip(zw::ObjectFile, data, size, AsWritten);
}
