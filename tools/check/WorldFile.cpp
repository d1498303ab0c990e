/*
 * Reads a world file into the document type its extension calls for, then writes, counts and
 * reports on it. LoadWorldFile comes first: it builds the LoadedFile, whose variant the other
 * functions take by const reference and leave unchanged. Writing, counting and telling the dialect
 * visit that variant and let overloads choose the work, a template for the record kinds and a
 * separate overload for zone files, which hold commands in place of records. No state is kept
 * between calls.
 */
#include "tools/check/WorldFile.h"

#include "core/Limits.h"
#include "core/TextReader.h"
#include "shops/records/ShopMessages.h"
#include "worlds/checks/World.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace zw::check {

namespace {

Result<std::int32_t> ReadZone(const std::string& bare) {
    const std::string_view zoneText = std::string_view(bare).substr(0, bare.find('.'));
    const char* first = zoneText.data();
    const char* last = first + zoneText.size();
    std::int32_t zone = 0;
    const auto [end, ec] = std::from_chars(first, last, zone);
    // from_chars accepts a leading minus and stops quietly at the first character that is no
    // digit, so both are tested here: "-3.wld" fails on its sign, "30a.wld" because `end` stops at
    // the "a". A number too large for 32 bits sets `ec`.
    if (zoneText.empty() || zoneText.front() == '-' || ec != std::errc{} || end != last) {
        return Error{bare, 0,
                     "expected the zone number before the first '.' of the name, found '" +
                         std::string(zoneText) + "'"};
    }
    return zone;
}

// The result keeps a pointer to `kind`, which CountOf and Write follow later, so the row must
// outlive the loaded file; a temporary row would leave it dangling.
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
    // The extension starts at the last dot, while ReadZone stops at the first, so "30.old.wld" is
    // a room file of zone 30.
    const auto lastDot = name.bare.rfind('.');
    // This view points into `name.bare`, so `name` is copied into the results below and not moved
    // or changed while rows are still being compared.
    const std::string_view extension = lastDot == std::string::npos
                                           ? std::string_view{}
                                           : std::string_view(name.bare).substr(lastDot);
    // The row whose extension the name ends in reads the file.
    std::optional<Result<LoadedFile>> loaded;
    // A generic lambda, since each row of Kinds has its own record type. The first row that
    // matches settles the result, and later rows return at once.
    const auto tryKind = [&](const auto& kind) {
        if (loaded || extension != kind.extension) {
            return;
        }
        const Result<std::int32_t> zone = ReadZone(name.bare);
        if (!zone) {
            // A bad zone number fills `loaded` too, with an error, so the search ends here and the
            // caller gets this message instead of the one about extensions.
            loaded = Result<LoadedFile>(zone.error());
            return;
        }
        name.zone = zone.value();
        loaded = LoadAs(kind, path, name);
    };
    // The fold over the comma operator tries the rows from left to right, in the order of Kinds.
    std::apply([&](const auto&... kind) { (tryKind(kind), ...); }, Kinds);
    // Zone files have no row in Kinds, because they load into a ZoneDocument and not a Document of
    // records, so their extension is handled by hand.
    if (!loaded && extension == ".zon") {
        const Result<std::int32_t> zone = ReadZone(name.bare);
        if (!zone) {
            return zone.error();
        }
        name.zone = zone.value();
        Result<ZoneDocument> resets = LoadZone(path);
        if (!resets) {
            return resets.error();
        }
        return LoadedFile{name, ZoneFile{std::move(resets.value())}};
    }
    if (!loaded) {
        return Error{name.bare, 0,
                     "expected a name ending in .wld, .mob, .obj, .shp, .trg, .qst or .zon"};
    }
    return std::move(*loaded);
}

namespace {

struct Counted {
    int count;
    const char* noun;
};

template <typename Record> Counted CountOf(const KindDocument<Record>& read) {
    return {read.document.size(), read.kind->noun};
}
Counted CountOf(const ZoneFile& read) {
    return {read.document.commandCount(), "command"};
}

// Serves the record kinds except shops: overload resolution prefers the non-template function
// below for a ShopRecord document.
template <typename Record>
Status Write(const std::string& path, const KindDocument<Record>& read, int zone) {
    return WriteDocument(*read.kind, path, read.document, zone, WriteForm::Canonical);
}
// A shop file as the editor's Save writes it: a shop keeps its bytes until it changes.
Status Write(const std::string& path, const KindDocument<ShopRecord>& read, int zone) {
    return WriteDocument(*read.kind, path, read.document, zone, WriteForm::Faithful);
}
// The zone number is unnamed because WriteZone works from the document alone; the parameter stays
// so that the visitor can call each overload alike.
Status Write(const std::string& path, const ZoneFile& read, int) {
    return WriteZone(path, read.document);
}

} // namespace

Status WriteWorldFile(const std::string& path, const LoadedFile& file) {
    return std::visit([&](const auto& read) { return Write(path, read, file.name.zone); },
                      file.file);
}

std::string CountText(const LoadedFile& file) {
    const Counted counted = std::visit([](const auto& read) { return CountOf(read); }, file.file);
    return std::to_string(counted.count) + " " + counted.noun + (counted.count == 1 ? "" : "s");
}

namespace {

template <typename Record> std::optional<Dialect> ShownDialect(const KindDocument<Record>& read) {
    return read.document.size() > 0 ? std::optional(read.document.dialect) : std::nullopt;
}
std::optional<Dialect> ShownDialect(const ZoneFile& read) {
    return read.document.dialect;
}

} // namespace

std::optional<Dialect> FileDialect(const LoadedFile& file) {
    return std::visit([](const auto& read) { return ShownDialect(read); }, file.file);
}

std::string SummaryText(const LoadedFile& file) {
    std::string text = CountText(file);
    // A file without records has no lines to tell its dialect by, and shows none.
    if (const std::optional<Dialect> dialect = FileDialect(file)) {
        text += " (" + std::string(DialectName(*dialect)) + ")";
    }
    return text;
}

std::vector<std::string> WarningTexts(const LoadedFile& file) {
    std::vector<std::string> warnings;
    std::visit(
        [&](const auto& read) {
            // A ZoneFile skips this branch at compile time. The decay is needed because `read` is
            // a const reference, which would never compare equal to the plain type.
            if constexpr (!std::is_same_v<std::decay_t<decltype(read)>, ZoneFile>) {
                for (const ReadNote& note : read.document.notes) {
                    const char* severity =
                        note.kind == ReadNote::Kind::RepeatedExit ? "warning: " : "note: ";
                    warnings.push_back(
                        FormatError({file.name.bare, note.line, severity + note.message}));
                }
            }
        },
        file.file);
    if (const auto* shops = std::get_if<KindDocument<ShopRecord>>(&file.file)) {
        for (const MessageFinding& finding : FindMessageProblems(shops->document)) {
            warnings.push_back(FormatError(
                {file.name.bare, finding.line, "warning: " + MessageFindingText(finding)}));
        }
    }
    return warnings;
}

// Only object files can give errors here; for another kind get_if returns null and the list stays
// empty.
std::vector<std::string> ErrorTexts(const LoadedFile& file) {
    std::vector<std::string> errors;
    if (const auto* objects = std::get_if<KindDocument<ObjectRecord>>(&file.file)) {
        const Document<ObjectRecord>& document = objects->document;
        std::vector<int> lines;
        for (int i = 0; i < document.size(); ++i) {
            const ObjectRecord& object = document[i];
            const int applies = static_cast<int>(object.affects.size());
            // The limit itself is allowed: with a limit of 6, an object with 6 applies passes and
            // one with 7 is reported.
            if (applies <= ServerApplyLimit) {
                continue;
            }
            // The start lines are worked out once, at the first object over the limit, so a file
            // without one skips that work. They are indexed by the record's position in the
            // document, not by its vnum.
            if (lines.empty()) {
                lines = RecordStartLines(document);
            }
            errors.push_back(FormatError(
                {file.name.bare, lines[static_cast<std::size_t>(i)],
                 "error: object " + std::to_string(object.vnum) + " has " +
                     std::to_string(applies) + " applies; the server stops at more than " +
                     std::to_string(ServerApplyLimit) + " (\"Too many A fields (" +
                     std::to_string(ServerApplyLimit) + " max)\")"}));
        }
    }
    return errors;
}

} // namespace zw::check
