// Any bytes given to the trigger reader either read, or are refused with an error naming
// the file and a line. What was read is written back as it was; written in the canonical
// form, and with every trigger edited, it reads back to the same triggers (a script whose
// last line was closed by its "~" gets its line break, no types are written "0").

#include "fuzz/FuzzCheck.h"
#include "triggers/records/TriggerReader.h"
#include "triggers/records/TriggerWriter.h"

#include <cstddef>
#include <cstdint>

namespace {

zw::TriggerRecord AsWritten(zw::TriggerRecord record) {
    zw::fuzz::FlagsAsWritten(record.types);
    record.script = zw::ScriptAsWritten(record.script);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zw::fuzz::CheckRoundTrip(zw::TriggerFile, data, size, AsWritten);
}
