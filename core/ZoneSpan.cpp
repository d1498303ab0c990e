/*
 * Finds the range of record numbers for a zone, starting from a range computed from the zone
 * number and replacing it with the one in a zone file when that can be read. Candidate files are
 * tried in order, and the first that parses wins. Parsing writes its result only on success, so a
 * failed candidate leaves the computed range intact.
 */
#include "core/ZoneSpan.h"

#include "core/TextReader.h"

#include <charconv>

namespace zw {
namespace {

bool ToNumber(std::string_view text, std::int32_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool ReadZoneSpan(const std::string& text, ZoneSpan& span) {
    bool afterName = false;
    bool seenZone = false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        if (nl == std::string::npos) {
            nl = text.size();
        }
        // Adding -1 wraps in unsigned arithmetic and drops the CR; nl > from keeps an empty line
        // from testing the previous line's byte.
        const std::string_view line = TrimTrailingBlanks(std::string_view(text).substr(
            from, nl - from + (nl > from && text[nl - 1] == '\r' ? -1 : 0)));
        from = nl + 1;
        if (!seenZone) {
            seenZone = line.starts_with('#');
            continue;
        }
        // Several "~" lines may follow each other; the first line after them decides: "#30",
        // "Name~", "3000 3099 15" gives 3000 to 3099.
        if (line.ends_with('~')) {
            afterName = true;
            continue;
        }
        if (!afterName) {
            continue;
        }
        const auto pieces = SplitBlanks(line);
        std::int32_t bottom = 0;
        std::int32_t top = 0;
        if (pieces.size() >= 2 && ToNumber(pieces[0], bottom) && ToNumber(pieces[1], top) &&
            bottom <= top) {
            span.bottom = bottom;
            span.top = top;
            span.fromZoneFile = true;
            return true;
        }
        return false;
    }
    return false;
}

ZoneSpan FindZoneSpan(const std::string& folder, int zone) {
    ZoneSpan span;
    span.bottom = zone * 100;
    span.top = zone * 100 + 99;
    std::string dir = folder;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) {
        dir.pop_back();
    }
    const std::string name = std::to_string(zone) + ".zon";
    for (const std::string& path : {dir + "/" + name, dir + "/../zon/" + name}) {
        const Result<std::string> data = ReadWholeFile(path);
        if (data && ReadZoneSpan(data.value(), span)) {
            break;
        }
    }
    return span;
}

} // namespace zw
