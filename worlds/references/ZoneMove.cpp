/*
 * Plans and carries out two changes to a world: moving a zone to another number and renumbering
 * one record. PlanZoneMove and PlanRenumber refuse what cannot be done, fill a ZoneMovePlan and
 * hand it to Rewrite, which scans the files, asks MovedNumber what each number becomes and builds
 * the new texts. Whether plan.record is set tells the two apart throughout. Planning writes
 * nothing: DescribePlan puts the plan in words, and ApplyZoneMove writes it through a
 * FileSystemOps, putting the old files back when a step fails. The plan holds whole texts, so the
 * files must not change before it is applied.
 */
#include "worlds/references/ZoneMove.h"

#include "core/AtomicWrite.h"
#include "core/FileError.h"
#include "core/FileRead.h"
#include "core/WorldIndex.h"
#include "worlds/references/ReferenceIndex.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zw {
namespace {

namespace fs = std::filesystem;

std::string Span(const ZoneSpan& span) {
    return std::to_string(span.bottom) + "-" + std::to_string(span.top);
}

// `name` ("wld/71.wld") with the zone number its file name begins with changed from
// `zone` to `to`, or nullopt when it does not begin with `zone` and a ".".
std::optional<std::string> RenamedFor(const std::string& name, std::int32_t zone, std::int32_t to) {
    const fs::path path(name);
    const std::string bare = path.filename().string();
    // The dot belongs to the prefix, so zone 7 does not claim "71.wld".
    const std::string prefix = std::to_string(zone) + ".";
    if (!bare.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string renamed = std::to_string(to) + "." + bare.substr(prefix.size());
    return (path.parent_path() / renamed).string();
}

// What `use` becomes, or nullopt when the move leaves it.
std::optional<std::int32_t> MovedNumber(const NumberUse& use, const ZoneMovePlan& plan) {
    // In a record plan the span ends and a room's zone number are left even where they equal the
    // record's number. In a zone plan each number goes by what it means: for zone 30 moving to 50
    // with offset 2000, zone 30 becomes 50, room 3005 becomes 5005 and the bottom 3000 becomes
    // 5000.
    if (plan.record) {
        const bool span = use.role == NumberRole::ZoneBottom || use.role == NumberRole::ZoneTop ||
                          use.role == NumberRole::RoomZone;
        return !span && use.kind == *plan.record && use.vnum == plan.recordFrom
                   ? std::optional(plan.recordTo)
                   : std::nullopt;
    }
    switch (use.role) {
    case NumberRole::RoomZone:
        return use.vnum == plan.zone ? std::optional(plan.to) : std::nullopt;
    case NumberRole::ZoneBottom:
    case NumberRole::ZoneTop:
        // The ends of a span follow the zone whose header they stand in, not their value, since
        // another zone's header could hold an equal number.
        return use.owner == plan.zone ? std::optional(use.vnum + plan.offset) : std::nullopt;
    default:
        break;
    }
    if (use.kind == WorldKind::Zones) {
        return use.vnum == plan.zone ? std::optional(plan.to) : std::nullopt;
    }
    return plan.moves(use.vnum) ? std::optional(use.vnum + plan.offset) : std::nullopt;
}

// Sorts the caller's `numbers` too, so the plan lists them in file order. The offsets count in the
// old text, so the new one is built from the pieces between them instead of being changed in
// place, where 9905 becoming 10005 would shift what follows. The numbers must not overlap.
std::string Rewritten(std::string_view text, std::vector<NumberChange>& numbers) {
    std::sort(numbers.begin(), numbers.end(), [](const NumberChange& a, const NumberChange& b) {
        return a.use.offset < b.use.offset;
    });
    std::string out;
    out.reserve(text.size() + numbers.size() * 2);
    std::size_t at = 0;
    for (const NumberChange& change : numbers) {
        out.append(text.substr(at, change.use.offset - at));
        out += std::to_string(change.to);
        at = change.use.offset + change.use.length;
    }
    out.append(text.substr(at));
    return out;
}

// The bytes C's isspace accepts in the "C" locale, so the index falls into words as a scan with %s
// would split it.
bool IsIndexBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The index without its word `name` (before the "$"): the word's line goes when the word
// is all it holds, otherwise the word and the blanks before it. Nullopt when the index
// does not list it.
std::optional<std::string> RemovedFromIndex(std::string_view index, std::string_view name) {
    std::size_t at = 0;
    while (at < index.size()) {
        if (IsIndexBlank(index[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < index.size() && !IsIndexBlank(index[at])) {
            ++at;
        }
        const std::string_view word = index.substr(start, at - start);
        // The "$" ends the list, so a name standing after it does not count as listed.
        if (word.starts_with('$')) {
            return std::nullopt;
        }
        if (word != name) {
            continue;
        }
        std::size_t lineStart = start;
        while (lineStart > 0 && index[lineStart - 1] != '\n') {
            --lineStart;
        }
        std::size_t lineEnd = at;
        while (lineEnd < index.size() && index[lineEnd] != '\n') {
            ++lineEnd;
        }
        const auto blank = [](std::string_view s) {
            return std::all_of(s.begin(), s.end(), IsIndexBlank);
        };
        std::string out;
        // From "30.wld\n31.wld\n$" without 31.wld the whole line goes, break included, leaving
        // "30.wld\n$". From "30.wld 31.wld 32.wld" the word and the blank before it go, leaving
        // "30.wld 32.wld".
        if (blank(index.substr(lineStart, start - lineStart)) &&
            blank(index.substr(at, lineEnd - at))) {
            out = std::string(index.substr(0, lineStart));
            out += index.substr(std::min(lineEnd + 1, index.size()));
        } else {
            std::size_t from = start;
            while (from > lineStart && IsIndexBlank(index[from - 1])) {
                --from;
            }
            out = std::string(index.substr(0, from));
            out += index.substr(at);
        }
        return out;
    }
    return std::nullopt;
}

// The zone files' headers: number, span and the file.
struct ZoneOf {
    std::int32_t number = 0;
    ZoneSpan span;
    // Points into the world's file list, so it holds while that world lives unchanged.
    const WorldFile* file = nullptr;
};

std::vector<ZoneOf> ZonesOf(const World& world) {
    std::vector<ZoneOf> zones;
    for (const WorldFile& file : world.files) {
        // A zone file without a header that was read is left out, having no number or span to
        // compare.
        if (file.kind == WorldKind::Zones && file.zone) {
            const ZoneHeader& header = file.zone->header;
            zones.push_back({header.number, {header.bottom, header.top, true}, &file});
        }
    }
    return zones;
}

// Both ends belong to a span: 3000-3099 and 3099-3150 overlap, 3000-3099 and 3100-3199 do not.
bool Overlap(const ZoneSpan& a, const ZoneSpan& b) {
    return a.bottom <= b.top && b.bottom <= a.top;
}

// Declared ahead for PlanZoneMove; the body stands in the second unnamed namespace, which is the
// same one as this.
Result<ZoneMovePlan> Rewrite(const World& world, ZoneMovePlan plan, const std::string& toWhat);

Error Refused(const std::string& file, const std::string& why) {
    return Error{file, 0, why};
}

} // namespace

// Looks at the paths alone, so it can be asked before the texts are filled in. An empty answer
// means no obstacle was found. A rename makes and removes directory entries, so there the folder
// counts and not the file.
std::string WhyNotWritable(const FileChange& change) {
    const std::string target =
        change.renamed() ? fs::path(change.path).parent_path().string() : change.path;
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return "cannot look at " + target;
    }
    // The mode bits are tested as well because access says yes to root even for a file without
    // write bits.
    if ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
        return change.renamed() ? "its folder is read-only, so it cannot be renamed"
                                : "the file is read-only";
    }
    return {};
}

// The new number is checked first, then the new span against the server's limits, the other zones
// and last the records that are there. The plan goes to Rewrite only when none of these objects.
Result<ZoneMovePlan> PlanZoneMove(const World& world, std::int32_t zone, std::int32_t to) {
    const std::vector<ZoneOf> zones = ZonesOf(world);
    const auto found =
        std::find_if(zones.begin(), zones.end(), [&](const ZoneOf& z) { return z.number == zone; });
    const std::string what = "moving zone " + std::to_string(zone);
    if (found == zones.end()) {
        return Refused(world.folder,
                       what + ": no zone file of the world is zone " + std::to_string(zone));
    }
    ZoneMovePlan plan;
    plan.zone = zone;
    plan.to = to;
    plan.from = found->span;
    plan.dialect = found->file->dialect.value_or(Dialect::Circle);
    if (to == zone) {
        return Refused(found->file->name, what + ": it is zone " + std::to_string(to) + " already");
    }
    if (to < 0 || to > HighestZone) {
        return Refused(found->file->name, what + " to " + std::to_string(to) +
                                              ": the servers read zone numbers 0 to " +
                                              std::to_string(HighestZone));
    }
    // Each step in the zone number is worth a hundred record numbers, so zone 30 to 50 moves them
    // by 2000. The span is shifted, not worked out anew: 3050-3120 becomes 5050-5120 and keeps its
    // width.
    plan.offset = (to - zone) * 100;
    plan.span = {plan.from.bottom + plan.offset, plan.from.top + plan.offset, true};
    const std::string toWhat =
        what + " to " + std::to_string(to) + " (span " + Span(plan.span) + ")";
    if (plan.span.bottom < 0 || plan.span.top > HighestVnum(plan.dialect)) {
        return Refused(found->file->name, toWhat + ": the " + DialectName(plan.dialect) +
                                              " server keeps numbers 0 to " +
                                              std::to_string(HighestVnum(plan.dialect)));
    }
    for (const ZoneOf& other : zones) {
        if (other.number == to) {
            return Refused(other.file->name, toWhat + ": zone " + std::to_string(to) +
                                                 " is there already (" + other.file->name + ")");
        }
        // The zone's own old span may overlap the new one, as when 3000-3199 moves by 100 to
        // 3100-3299, since its numbers all move together.
        if (other.number != zone && Overlap(other.span, plan.span)) {
            return Refused(other.file->name, toWhat + ": it overlaps zone " +
                                                 std::to_string(other.number) + "'s span (" +
                                                 Span(other.span) + ", " + other.file->name + ")");
        }
    }
    // A record can carry a number that no zone's span covers, so the records themselves are
    // searched too, kind by kind. Zones are left out, as their numbers were compared above.
    for (int k = 0; k < WorldKindCount; ++k) {
        if (static_cast<WorldKind>(k) == WorldKind::Zones) {
            continue;
        }
        const VnumIndex& index = world.vnums[static_cast<std::size_t>(k)];
        auto low = std::lower_bound(index.vnums.begin(), index.vnums.end(), plan.span.bottom);
        // Needs the numbers in ascending order. With 3000-3199 moving to 3100-3299, 3150 is passed
        // over because it moves away itself, while 3250 stops the loop and refuses the move.
        while (low != index.vnums.end() && *low <= plan.span.top && plan.from.holds(*low)) {
            ++low; // a record that moves itself
        }
        if (low != index.vnums.end() && *low <= plan.span.top) {
            const VnumHolder& holder =
                index.holders[static_cast<std::size_t>(low - index.vnums.begin())];
            const WorldFile& file = world.files[static_cast<std::size_t>(holder.file)];
            const RecordPlace& place = file.records[static_cast<std::size_t>(holder.record)];
            return Refused(file.name, toWhat + ": " + InfoOf(static_cast<WorldKind>(k)).noun + " " +
                                          std::to_string(*low) + " (" + file.name + " line " +
                                          std::to_string(place.line) +
                                          ") holds a number of the new span");
        }
    }

    return Rewrite(world, std::move(plan), toWhat);
}

namespace {

// The files of the world the plan changes: every number MovedNumber moves, the files of
// a moved zone renamed and their index lines moved.
Result<ZoneMovePlan> Rewrite(const World& world, ZoneMovePlan plan, const std::string& toWhat) {
    const std::int32_t zone = plan.zone;
    const std::int32_t to = plan.to;
    // Every file's text and numbers, side by side.
    const int count = static_cast<int>(world.files.size());
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    std::vector<std::string> unread(static_cast<std::size_t>(count));
    // Each call writes just the slot of its own file in vectors sized beforehand, so the workers
    // need no lock. A failed reading is noted, not returned, because the file may turn out to have
    // no part in the change.
    SideBySide(count, [&](int f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        Result<std::string> read = ReadWholeFile(file.path);
        if (read) {
            texts[static_cast<std::size_t>(f)] = std::move(read.value());
        } else {
            unread[static_cast<std::size_t>(f)] = FormatError(read.error());
        }
    });
    // The index is built from these very texts, so its offsets fit the strings that Rewritten cuts
    // below.
    const ReferenceIndex numbers = IndexReferences(world, texts);

    std::set<std::string> names;
    for (const WorldFile& file : world.files) {
        names.insert(file.name);
    }
    std::vector<FileChange> renamed;
    std::vector<FileChange> others;
    for (int f = 0; f < count; ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        FileChange change;
        for (const NumberUse& use : numbers.file(f).uses) {
            if (const std::optional<std::int32_t> moved = MovedNumber(use, plan)) {
                change.numbers.push_back({use, *moved, DescribeUse(use, file.kind, file.name)});
            }
        }
        // A reference to a number that no record holds yet would suddenly lead somewhere: when
        // zone 30 moves to 50, an exit to the missing room 5005 ends up naming the old room 3005.
        // It does not stop the plan but is noted for a warning. This runs before the files without
        // changes are skipped, as such a file can hold one too.
        for (const NumberUse& use : numbers.file(f).uses) {
            const bool captures = plan.record
                                      ? use.kind == *plan.record && use.vnum == plan.recordTo
                                      : use.kind != WorldKind::Zones && plan.span.holds(use.vnum) &&
                                            !plan.from.holds(use.vnum);
            if (IsReference(use) && captures && !world.has(use.kind, use.vnum)) {
                plan.captured.push_back({use, use.vnum, DescribeUse(use, file.kind, file.name)});
                plan.capturedFiles.push_back(file.name);
            }
        }
        const std::optional<std::string> newName =
            plan.record ? std::nullopt : RenamedFor(file.name, zone, to);
        if (change.numbers.empty() && !newName) {
            continue;
        }
        if (!unread[static_cast<std::size_t>(f)].empty()) {
            return Refused(file.name, toWhat + ": " + unread[static_cast<std::size_t>(f)]);
        }
        // A file whose reading stopped partway refuses the plan only if it would change; otherwise
        // it does not stand in the way.
        if (!file.read()) {
            return Refused(file.name, toWhat + ": the file names numbers of the zone, but line " +
                                          std::to_string(file.unreadableLine) +
                                          " stops its reading: " + file.unreadable);
        }
        change.path = file.path;
        change.name = file.name;
        change.newName = newName.value_or(file.name);
        change.newPath =
            newName
                ? (fs::path(file.path).parent_path() / fs::path(change.newName).filename()).string()
                : file.path;
        if (newName) {
            std::error_code ec;
            // The world's names cover the files it knows, the disk the others. is_symlink is asked
            // too because exists follows links and says no to one whose target is gone.
            if (names.contains(change.newName) || fs::exists(change.newPath, ec) ||
                fs::is_symlink(change.newPath, ec)) {
                return Refused(change.newName,
                               toWhat + ": " + change.newName + " is there already");
            }
        }
        if (const std::string why = WhyNotWritable(change); !why.empty()) {
            return Refused(file.name, toWhat + ": " + why);
        }
        change.before = std::move(texts[static_cast<std::size_t>(f)]);
        change.after = Rewritten(change.before, change.numbers);
        (newName ? renamed : others).push_back(std::move(change));
    }

    // The index lines of the renamed files, moved to their place in number order.
    std::vector<FileChange> indexes;
    if (world.serverLayout) {
        std::set<std::string> folders;
        for (const FileChange& change : renamed) {
            folders.insert(fs::path(change.name).parent_path().string());
        }
        for (const std::string& folder : folders) {
            for (const char* indexName : {"index", "index.mini"}) {
                const std::string name = (fs::path(folder) / indexName).string();
                const std::string path = (fs::path(world.folder) / name).string();
                std::error_code ec;
                if (!fs::is_regular_file(path, ec)) {
                    continue;
                }
                Result<std::string> read = ReadWholeFile(path);
                if (!read) {
                    return read.error();
                }
                std::string text = read.value();
                for (const FileChange& change : renamed) {
                    if (fs::path(change.name).parent_path().string() != folder) {
                        continue;
                    }
                    const std::string oldBare = fs::path(change.name).filename().string();
                    const std::string newBare = fs::path(change.newName).filename().string();
                    // Each renamed file of the folder works on the text the one before it left. A
                    // name this index does not list changes nothing and is not added, so a shorter
                    // index.mini stays as short as it was.
                    if (std::optional<std::string> removed = RemovedFromIndex(text, oldBare)) {
                        Result<std::string> added = AddToIndex(*removed, newBare);
                        if (!added) {
                            return Refused(name, toWhat + ": " + added.error().message);
                        }
                        text = std::move(added.value());
                    }
                }
                if (text != read.value()) {
                    FileChange change;
                    change.path = change.newPath = path;
                    change.name = change.newName = name;
                    if (const std::string why = WhyNotWritable(change); !why.empty()) {
                        return Refused(name, toWhat + ": " + why);
                    }
                    change.before = std::move(read.value());
                    change.after = std::move(text);
                    change.index = true;
                    indexes.push_back(std::move(change));
                }
            }
        }
    }
    // ApplyZoneMove writes in this order. With the indexes last, an index names a new file only
    // once that file is written; the old files go after that, so a renamed file is there at each
    // step under the name its index gives.
    for (auto* group : {&renamed, &others, &indexes}) {
        for (FileChange& change : *group) {
            plan.files.push_back(std::move(change));
        }
    }
    return plan;
}

// `text` with the record of `vnum` (a file of `kind`) moved to its place in number order:
// its bytes, from its "#" line to the next record's (or the "$" line), before the first
// other record of a higher number, or after the last.
std::string InNumberOrder(WorldKind kind, const std::string& text, std::int32_t vnum) {
    const auto records = [kind](std::string_view of) {
        std::vector<NumberUse> found;
        for (const NumberUse& use : ScanNumbers(kind, of)) {
            if (use.role == NumberRole::Record) {
                found.push_back(use);
            }
        }
        return found;
    };
    // Where the records end: the "$" line after the last one (or at `last`).
    const auto end = [](std::string_view of, std::size_t last) {
        // `last` may itself be the "$" when no other record is left, and then the search below,
        // which starts at `last`, would miss the break before it.
        if (of.substr(last).starts_with('$') && (last == 0 || of[last - 1] == '\n')) {
            return last;
        }
        std::size_t at = of.find("\n$", last);
        return at == std::string_view::npos ? of.size() : at + 1;
    };
    const std::vector<NumberUse> all = records(text);
    const auto self = std::find_if(all.begin(), all.end(),
                                   [&](const NumberUse& use) { return use.vnum == vnum; });
    if (self == all.end()) {
        return text;
    }
    // The use points at the digits, so the "#" is one byte before.
    const std::size_t start = self->offset - 1;
    const std::size_t stop = self + 1 != all.end() ? (self + 1)->offset - 1 : end(text, start);
    const std::string block = text.substr(start, stop - start);
    const std::string rest = text.substr(0, start) + text.substr(stop);
    // Scanned anew because the cut moved the offsets of what followed. With 3002 and 3005 left, a
    // record now numbered 3003 goes before 3005; one numbered 3009 finds no higher number and goes
    // before the "$".
    const std::vector<NumberUse> others = records(rest);
    std::size_t at = others.empty() ? end(rest, 0) : end(rest, others.back().offset - 1);
    for (const NumberUse& other : others) {
        // Takes the first higher number even in a file out of order, and leaves the order of the
        // others as it is.
        if (other.vnum > vnum) {
            at = other.offset - 1;
            break;
        }
    }
    return rest.substr(0, at) + block + rest.substr(at);
}

} // namespace

// Both numbers must lie in the span of one zone, so neither a file's name nor an index has to
// change. After Rewrite has replaced the number in the files, the record's own file gets it moved
// to its place in number order.
Result<ZoneMovePlan> PlanRenumber(const World& world, WorldKind kind, std::int32_t from,
                                  std::int32_t to) {
    const std::string noun = InfoOf(kind).noun;
    const std::string what =
        "renumbering " + noun + " " + std::to_string(from) + " to " + std::to_string(to);
    if (kind == WorldKind::Zones || kind == WorldKind::Shops) {
        return Refused(world.folder, what + ": only rooms, mobiles, objects, triggers and "
                                            "quests are renumbered");
    }
    const std::span<const VnumHolder> holders = world.holders(kind, from);
    if (holders.empty()) {
        return Refused(world.folder,
                       what + ": no " + noun + " file holds " + noun + " " + std::to_string(from));
    }
    const auto place = [&](const VnumHolder& holder) {
        const WorldFile& file = world.files[static_cast<std::size_t>(holder.file)];
        return file.name + " line " +
               std::to_string(file.records[static_cast<std::size_t>(holder.record)].line);
    };
    // With two records of one number it would be open which of them the references mean.
    if (holders.size() > 1) {
        return Refused(world.files[static_cast<std::size_t>(holders[0].file)].name,
                       what + ": " + std::to_string(holders.size()) + " records hold it (" +
                           place(holders[0]) + ", " + place(holders[1]) + ")");
    }
    const WorldFile& file = world.files[static_cast<std::size_t>(holders[0].file)];
    if (to == from) {
        return Refused(file.name, what + ": it is " + noun + " " + std::to_string(to) + " already");
    }
    if (const std::span<const VnumHolder> taken = world.holders(kind, to); !taken.empty()) {
        return Refused(file.name, what + ": " + noun + " " + std::to_string(to) +
                                      " is there already (" + place(taken[0]) + ")");
    }
    const std::vector<ZoneOf> zones = ZonesOf(world);
    const auto zone = std::find_if(zones.begin(), zones.end(),
                                   [&](const ZoneOf& z) { return z.span.holds(from); });
    if (zone == zones.end()) {
        return Refused(file.name, what + ": no zone's span holds " + std::to_string(from));
    }
    if (!zone->span.holds(to)) {
        return Refused(file.name, what + ": " + std::to_string(to) + " lies outside zone " +
                                      std::to_string(zone->number) + "'s span (" +
                                      Span(zone->span) + ")");
    }
    ZoneMovePlan plan;
    plan.zone = plan.to = zone->number;
    plan.from = plan.span = zone->span;
    plan.dialect = file.dialect.value_or(Dialect::Circle);
    if (to < 0 || to > HighestVnum(plan.dialect)) {
        return Refused(file.name, what + ": the " + std::string(DialectName(plan.dialect)) +
                                      " server keeps numbers 0 to " +
                                      std::to_string(HighestVnum(plan.dialect)));
    }
    // Setting `record` switches MovedNumber and Rewrite from the zone's span to this one number.
    plan.record = kind;
    plan.recordFrom = from;
    plan.recordTo = to;
    Result<ZoneMovePlan> planned = Rewrite(world, std::move(plan), what);
    if (!planned) {
        return planned;
    }
    for (FileChange& change : planned.value().files) {
        if (change.path == file.path) {
            // Done after the rewriting, so the record is looked up by its new number. The offsets
            // and lines in `numbers` belong to the text before and are not touched by the
            // reordering.
            change.after = InNumberOrder(kind, change.after, to);
        }
    }
    return planned;
}

std::vector<std::string> DescribePlan(const ZoneMovePlan& plan) {
    std::vector<std::string> lines;
    if (plan.record) {
        lines.push_back(std::string(InfoOf(*plan.record).noun) + " " +
                        std::to_string(plan.recordFrom) + " becomes " + InfoOf(*plan.record).noun +
                        " " + std::to_string(plan.recordTo));
    } else {
        lines.push_back("zone " + std::to_string(plan.zone) + " (" + Span(plan.from) +
                        ") becomes zone " + std::to_string(plan.to) + " (" + Span(plan.span) +
                        "): every number moves by " + std::to_string(plan.offset));
    }
    for (const FileChange& change : plan.files) {
        if (change.index) {
            lines.push_back(change.name +
                            ": the zone's files named at their place in number order");
            continue;
        }
        std::string line = change.name;
        if (change.renamed()) {
            line += " becomes " + change.newName;
        }
        line += ": " + std::to_string(change.numbers.size()) + " number" +
                (change.numbers.size() == 1 ? "" : "s") + " renumbered";
        lines.push_back(line);
        if (change.renamed()) {
            continue; // the zone's own files: every record of them
        }
        for (const NumberChange& number : change.numbers) {
            // The line is counted in the file as it was before the change.
            lines.push_back("  " + change.name + ":" + std::to_string(number.use.line) + ": " +
                            number.where + ": " + std::to_string(number.use.vnum) + " -> " +
                            std::to_string(number.to));
        }
    }
    // Rewrite fills `captured` and `capturedFiles` together, so one index serves both.
    for (std::size_t i = 0; i < plan.captured.size(); ++i) {
        const NumberChange& number = plan.captured[i];
        // Works back to the number before the move: 5005 with offset 2000 was 3005, which the zone
        // may not have.
        const std::int32_t was = plan.record ? plan.recordFrom : number.use.vnum - plan.offset;
        lines.push_back("warning: " + plan.capturedFiles[i] + ":" +
                        std::to_string(number.use.line) + ": " + number.where + " names " +
                        InfoOf(number.use.kind).noun + " " + std::to_string(number.use.vnum) +
                        ", which no record holds: after the move it names the zone's " +
                        InfoOf(number.use.kind).noun + " " + std::to_string(was) +
                        (plan.record ? "" : " (there or not)"));
    }
    return lines;
}

FileSystemOps RealFileSystem() {
    return {
        [](const std::string& path, std::string_view text) {
            return WriteFileAtomically(path, text);
        },
        [](const std::string& path) -> Status {
            std::error_code ec;
            // fs::remove gives false without an error when there was nothing to remove; that
            // counts as a failure here, with ENOENT in place of the missing code.
            if (!fs::remove(path, ec) || ec) {
                return SystemError(path, "cannot remove the file", ec ? ec.value() : ENOENT);
            }
            return Done{};
        },
    };
}

// First writes each new text, then removes the old names of renamed files, so a failed write finds
// the originals of those in place. The caller gets the failure that started the undoing. If
// writing the index fails after 50.wld (once 30.wld) and 31.zon were written, 31.zon gets its old
// text back and 50.wld is removed.
Status ApplyZoneMove(const ZoneMovePlan& plan, const FileSystemOps& ops) {
    std::vector<const FileChange*> written;
    std::vector<const FileChange*> removed;
    const auto putBack = [&] {
        // The removed originals come back before the new copies go, so the order does not leave a
        // record missing under both names.
        for (const FileChange* change : removed) {
            ops.write(change->path, change->before);
        }
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            const FileChange* change = *it;
            if (change->renamed()) {
                ops.remove(change->newPath);
            } else {
                ops.write(change->path, change->before);
            }
        }
    };
    for (const FileChange& change : plan.files) {
        const Status status = ops.write(change.newPath, change.after);
        if (!status) {
            putBack();
            return status;
        }
        // Noted only after success: a file whose write failed is not put back, so `write` has to
        // leave the old one whole when it fails.
        written.push_back(&change);
    }
    for (const FileChange& change : plan.files) {
        if (!change.renamed()) {
            continue;
        }
        const Status status = ops.remove(change.path);
        if (!status) {
            putBack();
            return status;
        }
        removed.push_back(&change);
    }
    return Done{};
}

} // namespace zw
