// Any bytes given to the quest reader either read, or are refused with an error naming
// the file and a line. What was read is written back as it was; written in the canonical
// form, and with every quest edited, it reads back to the same quests (no flags are
// written "0").

#include "fuzz/FuzzCheck.h"
#include "quests/records/QuestReader.h"
#include "quests/records/QuestWriter.h"

#include <cstddef>
#include <cstdint>

namespace {

zw::QuestRecord AsWritten(zw::QuestRecord record) {
    zw::fuzz::FlagsAsWritten(record.flags);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zw::fuzz::CheckRoundTrip(zw::QuestFile, data, size, AsWritten);
}
