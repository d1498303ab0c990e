// Any bytes given to the room reader either read, or are refused with an error naming
// the file and a line. What was read is written back as it was; written in the canonical
// form, and with every record edited, it reads back to the same records (an empty flag
// string coming back as the "0" it is written as).

#include "fuzz/FuzzCheck.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

zw::RoomRecord AsWritten(zw::RoomRecord record) {
    zw::fuzz::FlagsAsWritten(record.roomFlags);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zw::fuzz::CheckSkippedTexts(
        zw::fuzz::Bytes(data, size),
        [](std::string_view bytes, const std::string& name, zw::Texts texts) {
            return zw::ParseRooms(bytes, name, texts);
        },
        &zw::RoomRecord::name);
    return zw::fuzz::CheckRoundTrip(zw::RoomFile, data, size, AsWritten);
}
