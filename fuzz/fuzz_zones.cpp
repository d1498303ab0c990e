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
    const auto parse = [](std::string_view text, const std::string& name) {
        return ParseZone(text, name);
    };
    fuzz::CheckDocumentRoundTrip(data, size, parse, FormatZone, Count);
    fuzz::CheckDocumentRoundTrip(
        data, size, parse, [](const ZoneDocument& doc) { return FormatZone(Canonical(doc)); },
        Count);
    // The world's checks read without the commands' lines and notes: the same refusal, or
    // the same entries.
    const Result<ZoneDocument> kept = ParseZone(bytes, fuzz::FileName);
    const Result<ZoneDocument> skipped = ParseZone(bytes, fuzz::FileName, Texts::Skipped);
    fuzz::Check(kept.ok() == skipped.ok(), "a read without the texts ends otherwise");
    if (kept) {
        fuzz::Check(kept.value().entries.size() == skipped.value().entries.size() &&
                        kept.value().header.sameFields(skipped.value().header),
                    "a read without the texts finds other entries");
    } else {
        fuzz::Check(FormatError(kept.error()) == FormatError(skipped.error()),
                    "a read without the texts is refused otherwise");
    }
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
