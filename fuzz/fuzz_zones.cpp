// Any bytes given to the zone reader either load, or are refused with an error naming the
// file and a line. What loaded is written again, and that text must read back to the same
// text; a file with LF line ends only comes back byte for byte. The same is checked with
// the lines as read set aside, so that every header and command is written in the
// canonical form.

#include "fuzz/FuzzCheck.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace zw;

int Count(const ZoneDocument& doc) {
    return doc.commandCount();
}

// The document without its lines as read: everything is written anew.
ZoneDocument Canonical(ZoneDocument doc) {
    for (ZoneEntry& entry : doc.entries) {
        entry.command.raw.clear();
    }
    doc.header.lines.clear();
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::CheckDocumentRoundTrip(data, size, ParseZone, FormatZone, Count);
    fuzz::CheckDocumentRoundTrip(
        data, size,
        [](std::string_view text, const std::string& name) { return ParseZone(text, name); },
        [](const ZoneDocument& doc) { return FormatZone(Canonical(doc)); }, Count);
    if (bytes.find('\r') == std::string_view::npos) {
        const Result<ZoneDocument> doc = ParseZone(bytes, fuzz::FileName);
        if (doc) {
            const Result<std::string> text = FormatZone(doc.value());
            fuzz::Check(text.ok() && text.value() == bytes,
                        "an LF file does not come back byte for byte");
        }
    }
    return 0;
}
