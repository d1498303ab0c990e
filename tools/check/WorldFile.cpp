#include "tools/check/WorldFile.h"

#include "core/TextReader.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace zw::check {

namespace {

Result<std::int32_t> ReadZone(const std::string& bare) {
    const std::string_view zoneText = std::string_view(bare).substr(0, bare.find('.'));
    const char* first = zoneText.data();
    const char* last = first + zoneText.size();
    std::int32_t zone = 0;
    const auto [end, ec] = std::from_chars(first, last, zone);
    if (zoneText.empty() || zoneText.front() == '-' || ec != std::errc{} || end != last) {
        return Error{bare, 0,
                     "expected the zone number before the first '.' of the name, found '" +
                         std::string(zoneText) + "'"};
    }
    return zone;
}

template <typename Record>
Result<LoadedFile> LoadAs(const RecordKind<Record>& kind, const std::string& path,
                          const FileName& name) {
    Result<Document<Record>> document = LoadDocument(kind, path);
    if (!document) {
        return document.error();
    }
    return LoadedFile{name, KindDocument<Record>{&kind, std::move(document.value())}};
}

} // namespace

Result<LoadedFile> LoadWorldFile(const std::string& path) {
    FileName name;
    name.bare = BareFileName(path);
    const auto lastDot = name.bare.rfind('.');
    const std::string_view extension = lastDot == std::string::npos
                                           ? std::string_view{}
                                           : std::string_view(name.bare).substr(lastDot);
    // The row whose extension the name ends in reads the file.
    std::optional<Result<LoadedFile>> loaded;
    const auto tryKind = [&](const auto& kind) {
        if (loaded || extension != kind.extension) {
            return;
        }
        const Result<std::int32_t> zone = ReadZone(name.bare);
        if (!zone) {
            loaded = Result<LoadedFile>(zone.error());
            return;
        }
        name.zone = zone.value();
        loaded = LoadAs(kind, path, name);
    };
    std::apply([&](const auto&... kind) { (tryKind(kind), ...); }, Kinds);
    if (!loaded) {
        return Error{name.bare, 0, "expected a name ending in .wld, .mob or .obj"};
    }
    return std::move(*loaded);
}

Status WriteWorldFile(const std::string& path, const LoadedFile& file) {
    return std::visit(
        [&](const auto& read) {
            return WriteDocument(*read.kind, path, read.document, file.name.zone,
                                 WriteForm::Canonical);
        },
        file.file);
}

std::string CountText(const LoadedFile& file) {
    return std::visit(
        [](const auto& read) {
            const int count = read.document.size();
            return std::to_string(count) + " " + read.kind->noun + (count == 1 ? "" : "s");
        },
        file.file);
}

} // namespace zw::check
