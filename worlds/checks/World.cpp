#include "worlds/checks/World.h"

#include "core/FileRead.h"
#include "core/FlagString.h"
#include "mobiles/records/MobileReader.h"
#include "objects/records/ObjectReader.h"
#include "quests/records/QuestReader.h"
#include "rooms/records/RoomReader.h"
#include "shops/records/ShopReader.h"
#include "triggers/records/TriggerReader.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>

#ifdef __linux__
#include <sched.h>
#endif

namespace zw {
namespace {

namespace fs = std::filesystem;

std::string_view LineAt(std::string_view data, std::size_t from, std::size_t& next) {
    std::size_t end = data.find('\n', from);
    end = end == std::string_view::npos ? data.size() : end;
    next = end + 1;
    std::string_view line = data.substr(from, end - from);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// A "T" line of a room, mobile or object: "T", blanks and a number, then blanks alone
// (and a CR before the line break).
bool TriggerLine(std::string_view line, std::int32_t& value) {
    if (!line.starts_with("T ")) {
        return false;
    }
    line.remove_prefix(std::min(line.find_first_not_of(" \t", 1), line.size()));
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data()) {
        return false;
    }
    std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    if (rest.ends_with('\r')) {
        rest.remove_suffix(1);
    }
    return TrimTrailingBlanks(rest).empty();
}

bool LeadingNumber(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data();
}

// A record's "#" line: "#" and a number, then only a "~" (shops) or blanks. A text line
// such as "#38 & #39 were bosses" is none.
bool RecordLine(std::string_view line, std::int32_t& value) {
    if (!line.starts_with('#')) {
        return false;
    }
    line.remove_prefix(1);
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data()) {
        return false;
    }
    std::string_view rest =
        TrimTrailingBlanks(line.substr(static_cast<std::size_t>(end - line.data())));
    if (rest.starts_with('~')) {
        rest.remove_prefix(1);
    }
    return rest.empty();
}

// The records of a file no reader took: each record line (RecordLine), and the "T" lines of
// tbaMUD's rooms, mobiles and objects, which name the triggers of the record above them.
void ScanNumbers(std::string_view data, WorldFile& file) {
    const bool triggers = file.kind == WorldKind::Rooms || file.kind == WorldKind::Mobiles ||
                          file.kind == WorldKind::Objects;
    int number = 0;
    for (std::size_t from = 0, next = 0; from < data.size(); from = next) {
        const std::string_view line = LineAt(data, from, next);
        ++number;
        if (line.starts_with('$')) {
            break;
        }
        std::int32_t vnum = 0;
        if (RecordLine(line, vnum)) {
            file.records.push_back({vnum, number});
        } else if (triggers && line.starts_with("T ") && !file.records.empty() &&
                   LeadingNumber(line.substr(2), vnum)) {
            file.triggers.push_back({vnum, file.records.back().vnum, number});
        }
    }
}

// The line of a zone's "#" line: the first of its header's lines that begins with "#".
int ZoneNumberLine(const ZoneHeader& header) {
    for (std::size_t i = 0; i < header.lines.size(); ++i) {
        if (header.lines[i].starts_with('#')) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

// The dialect a file of records was read as, when it holds a record to tell by.
template <typename Record> void TakeDialect(const Document<Record>& document, WorldFile& file) {
    if (document.size() > 0) {
        file.dialect = document.dialect;
    }
}

template <typename Record> void TakeRecords(const Document<Record>& document, WorldFile& file) {
    const std::vector<int> lines = RecordStartLines(document);
    file.records.reserve(document.entries.size());
    for (int i = 0; i < document.size(); ++i) {
        file.records.push_back({document[i].vnum, lines[static_cast<std::size_t>(i)]});
    }
}

// The records' names (`name`: the field that holds it), moved out of the document.
template <typename Record>
void TakeNames(Document<Record>& document, std::string Record::*name, WorldFile& file) {
    file.names.reserve(document.entries.size());
    for (Entry<Record>& entry : document.entries) {
        file.names.push_back(std::move(entry.record.*name));
    }
}

// How many bits of each flag set the server of `dialect` has names for (its constants.c
// tables); it logs every set bit above them at boot.
struct KnownBits {
    int room, extra, wear, affect;
};
constexpr KnownBits KnownBitsOf(Dialect dialect) {
    return dialect == Dialect::Tba ? KnownBits{17, 18, 15, 23} : KnownBits{16, 17, 15, 22};
}

// The letter of flag bit `bit` ("a" to "z", "A" to "Z").
char FlagLetter(int bit) {
    return static_cast<char>(bit < 26 ? 'a' + bit : 'A' + (bit - 26));
}

// A warning for each bit of the flag field `field` at or above `known`.
void WarnUnknownBits(std::vector<WorldFile::BootWarning>& out, int line, std::int32_t vnum,
                     const std::string& record, std::string_view field, int known,
                     const char* what) {
    const FlagBits bits = ReadFlagString(field);
    for (int bit = known; bit < 52; ++bit) {
        if (bits & (FlagBits{1} << bit)) {
            out.push_back({"unknown-flag", line, vnum,
                           record + " has " + what + " flag '" + FlagLetter(bit) + "' (bit " +
                               std::to_string(bit) +
                               "), which the server does not know (bits 0 "
                               "to " +
                               std::to_string(known - 1) + "): it logs it at boot"});
        }
    }
}

void TakeRoomWarnings(const RoomDocument& document, WorldFile& file) {
    const KnownBits known = KnownBitsOf(document.dialect);
    for (int i = 0; i < document.size(); ++i) {
        const RoomRecord& room = document[i];
        const int line = file.records[static_cast<std::size_t>(i)].line;
        const std::string name = "room " + std::to_string(room.vnum);
        WarnUnknownBits(file.bootWarnings, line, room.vnum, name, room.roomFlags, known.room,
                        "room");
        for (const std::string& more : room.moreRoomFlags) {
            WarnUnknownBits(file.bootWarnings, line, room.vnum, name, more, known.room, "room");
        }
    }
}

// CircleMUD 3 logs a mobile's action and affect bits it has no name for (19 and 22
// named); tbaMUD does not look.
void TakeMobileWarnings(const MobileDocument& document, WorldFile& file) {
    if (document.dialect != Dialect::Circle) {
        return;
    }
    for (int i = 0; i < document.size(); ++i) {
        const MobileRecord& mobile = document[i];
        const int line = file.records[static_cast<std::size_t>(i)].line;
        const std::string name = "mobile " + std::to_string(mobile.vnum);
        WarnUnknownBits(file.bootWarnings, line, mobile.vnum, name, mobile.actionFlags, 19,
                        "an action");
        WarnUnknownBits(file.bootWarnings, line, mobile.vnum, name, mobile.affectFlags, 22,
                        "an affect");
    }
}

void TakeObjectWarnings(const ObjectDocument& document, WorldFile& file) {
    const KnownBits known = KnownBitsOf(document.dialect);
    for (int i = 0; i < document.size(); ++i) {
        const ObjectRecord& object = document[i];
        const int line = file.records[static_cast<std::size_t>(i)].line;
        const std::string name = "object " + std::to_string(object.vnum);
        auto& out = file.bootWarnings;
        const auto fields = [&](const std::string& first, const std::vector<std::string>& more,
                                int count, const char* what) {
            WarnUnknownBits(out, line, object.vnum, name, first, count, what);
            for (const std::string& field : more) {
                WarnUnknownBits(out, line, object.vnum, name, field, count, what);
            }
        };
        fields(object.effectFlags, object.moreEffectFlags, known.extra, "an extra (effect)");
        fields(object.wearFlags, object.moreWearFlags, known.wear, "a wear");
        for (const std::string& field : object.affectFlags) {
            WarnUnknownBits(out, line, object.vnum, name, field, known.affect, "an affect");
        }
        if (object.weight < 0) {
            out.push_back({"negative-weight", line, object.vnum,
                           name + " has negative weight (" + std::to_string(object.weight) +
                               "): the server logs it at boot"});
        }
        if (object.rentPerDay < 0) {
            out.push_back({"negative-weight", line, object.vnum,
                           name + " has negative cost/day (" + std::to_string(object.rentPerDay) +
                               "): the server logs it at boot"});
        }
    }
}

// The direction of an exit's "D" line (`line` without its line break): the direction the
// server reads (ExitLineDirection) when digits follow the "D" and a blank or the end of the
// line follows them ("D0", "D0 north", "D01"), -1 for any other line. A text line such as
// "Dark stairs" is none.
int DirectionOfLine(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    std::size_t digitsEnd = 0;
    const auto direction = ExitLineDirection(line, &digitsEnd);
    if (!direction || digitsEnd == 0 || *direction < 0 || *direction >= DirectionCount ||
        (digitsEnd < line.size() && line[digitsEnd] != ' ' && line[digitsEnd] != '\t')) {
        return -1;
    }
    return static_cast<int>(*direction);
}

// The triggers each record of `document` names ("T" lines), with the line each is named
// on: the first "T" line naming it after the one before, in the record's bytes (its "#"
// line, should none be found).
template <typename Record> void TakeTriggerUses(const Document<Record>& document, WorldFile& file) {
    int line = 1 + static_cast<int>(std::count(document.head.begin(), document.head.end(), '\n'));
    for (std::size_t r = 0; r < document.entries.size(); ++r) {
        const Entry<Record>& entry = document.entries[r];
        const std::string_view raw = document.raw(entry);
        const Triggers& triggers = entry.record.triggers;
        std::size_t next = 0; // the trigger whose line is sought
        int at = line;
        for (std::size_t from = 0; from < raw.size() && next < triggers.size(); ++at) {
            const std::size_t nl = raw.find('\n', from);
            const std::string_view text =
                raw.substr(from, nl == std::string_view::npos ? raw.size() - from : nl - from);
            std::int32_t vnum = 0;
            if (TriggerLine(text, vnum) && vnum == triggers[next]) {
                file.triggers.push_back({vnum, entry.record.vnum, at});
                ++next;
            }
            if (nl == std::string_view::npos) {
                break;
            }
            from = nl + 1;
        }
        for (; next < triggers.size(); ++next) {
            const int hash = r < file.records.size() ? file.records[r].line : line;
            file.triggers.push_back({triggers[next], entry.record.vnum, hash});
        }
        line += static_cast<int>(std::count(raw.begin(), raw.end(), '\n'));
    }
}

// The triggers' scripts, attach types, types and numeric arguments, and the line each
// script begins on: after the trigger's bytes before it (the script is the last text of
// the trigger's bytes).
void TakeScripts(TriggerDocument& document, WorldFile& file) {
    file.scripts.reserve(document.entries.size());
    file.scriptLines.reserve(document.entries.size());
    int line = 1 + static_cast<int>(std::count(document.head.begin(), document.head.end(), '\n'));
    for (Entry<TriggerRecord>& entry : document.entries) {
        const std::string_view raw = document.raw(entry);
        const std::size_t at = raw.rfind(entry.record.script);
        const std::size_t before = at == std::string_view::npos ? 0 : at;
        file.scriptLines.push_back(
            line + static_cast<int>(std::count(
                       raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(before), '\n')));
        line += static_cast<int>(std::count(raw.begin(), raw.end(), '\n'));
        TriggerRecord& kept = file.scripts.emplace_back();
        kept.vnum = entry.record.vnum;
        kept.name = std::move(entry.record.name);
        kept.attachType = entry.record.attachType;
        kept.types = std::move(entry.record.types);
        kept.numericArg = entry.record.numericArg;
        kept.script = std::move(entry.record.script);
    }
}

// The rooms' records (as TakeRecords takes them) and exits, each exit with the line of
// its "D" line (DirectionOfLine) in the rooms' bytes (the last one, should a text hold such a line
// too), in one pass over the bytes: a world's rooms are most of its lines.
void TakeRooms(const RoomDocument& document, WorldFile& file) {
    file.rooms.reserve(document.entries.size());
    file.records.reserve(document.entries.size());
    int line = 1;  // the line the record's bytes begin on, by the line breaks before them
    int shift = 0; // the records before whose bytes end within a line: the "D" lines are
                   // numbered by lines begun, which counts such a line twice
    for (const Entry<RoomRecord>& entry : document.entries) {
        WorldRoom& room = file.rooms.emplace_back();
        room.vnum = entry.record.vnum;
        for (std::size_t d = 0; d < DirectionCount; ++d) {
            const ExitRecord& exit = entry.record.exits[d];
            room.exits[d] = {!exit.noExit, exit.doorFlag, exit.toVnum, exit.keyVnum, 0};
        }
        const std::string_view raw = document.raw(entry);
        int hashLine = 0; // the first line that begins with "#" (RecordStartLines)
        for (std::size_t from = 0; from < raw.size();) {
            const std::size_t nl = raw.find('\n', from);
            const std::size_t end = nl == std::string_view::npos ? raw.size() : nl;
            if (raw[from] == '#' && hashLine == 0) {
                hashLine = line;
            } else if (raw[from] == 'D') {
                if (const int d = DirectionOfLine(raw.substr(from, end - from)); d >= 0) {
                    room.exits[static_cast<std::size_t>(d)].line = line + shift;
                }
            }
            if (nl == std::string_view::npos) {
                ++shift;
                break;
            }
            ++line;
            from = nl + 1;
        }
        file.records.push_back({entry.record.vnum, hashLine == 0 ? line : hashLine});
    }
}

} // namespace

void ReadWorldFile(WorldFile& file, std::string_view text) {
    const std::string bare = fs::path(file.name).filename().string();
    auto refuse = [&](const Error& error) {
        file.unreadable = error.message;
        file.unreadableLine = error.line;
        ScanNumbers(text, file);
    };
    switch (file.kind) {
    case WorldKind::Rooms:
        if (Result<RoomDocument> read = ParseRooms(text, bare, Texts::Names)) {
            TakeDialect(read.value(), file);
            TakeRooms(read.value(), file);
            TakeTriggerUses(read.value(), file);
            TakeRoomWarnings(read.value(), file);
            file.notes = std::move(read.value().notes);
            TakeNames(read.value(), &RoomRecord::name, file);
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Mobiles:
        if (Result<MobileDocument> read = ParseMobiles(text, bare, Texts::Names)) {
            TakeDialect(read.value(), file);
            TakeRecords(read.value(), file);
            TakeTriggerUses(read.value(), file);
            TakeMobileWarnings(read.value(), file);
            TakeNames(read.value(), &MobileRecord::shortDesc, file);
            file.notes = std::move(read.value().notes);
            file.alignments.reserve(read.value().entries.size());
            for (const Entry<MobileRecord>& entry : read.value().entries) {
                file.alignments.push_back(entry.record.alignment);
            }
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Objects:
        if (Result<ObjectDocument> read = ParseObjects(text, bare, Texts::Names)) {
            TakeDialect(read.value(), file);
            TakeRecords(read.value(), file);
            TakeTriggerUses(read.value(), file);
            TakeObjectWarnings(read.value(), file);
            TakeNames(read.value(), &ObjectRecord::shortDesc, file);
            file.notes = std::move(read.value().notes);
            file.objectApplies.reserve(read.value().entries.size());
            for (const Entry<ObjectRecord>& entry : read.value().entries) {
                file.objectApplies.push_back(static_cast<int>(entry.record.affects.size()));
                file.objectExtras.push_back(ReadFlagString(entry.record.effectFlags));
                file.objectWears.push_back(ReadFlagString(entry.record.wearFlags));
                file.objectTypes.push_back(entry.record.type);
            }
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Shops:
        if (Result<ShopDocument> read = ParseShops(text, bare)) {
            TakeRecords(read.value(), file);
            file.shops = std::move(read.value());
            file.notes = file.shops.notes;
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Zones:
        if (Result<ZoneDocument> read = ParseZone(text, bare, Texts::Skipped)) {
            file.zone = std::move(read.value());
            file.dialect = file.zone->dialect;
            file.records.push_back({file.zone->header.number, ZoneNumberLine(file.zone->header)});
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Triggers:
        if (Result<TriggerDocument> read = ParseTriggers(text, bare)) {
            TakeRecords(read.value(), file);
            TakeScripts(read.value(), file);
        } else {
            refuse(read.error());
        }
        break;
    case WorldKind::Quests:
        if (Result<QuestDocument> read = ParseQuests(text, bare)) {
            TakeRecords(read.value(), file);
            file.questmasters.reserve(read.value().entries.size());
            file.quests.reserve(read.value().entries.size());
            for (Entry<QuestRecord>& entry : read.value().entries) {
                file.questmasters.push_back(entry.record.questmaster);
                file.quests.push_back(std::move(entry.record));
            }
        } else {
            refuse(read.error());
        }
        break;
    }
}

void ReadWorldFile(WorldFile& file) {
    const Result<std::string> data = ReadWholeFile(file.path);
    if (!data) {
        file.unreadable = data.error().message;
        return;
    }
    ReadWorldFile(file, data.value());
}

namespace {

// The zone number a file name starts with, for the order of a flat folder; names
// without one go last.
long FlatZone(std::string_view name) {
    long zone = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), zone);
    return error == std::errc() && end != name.data() ? zone : 1L << 40;
}

// What stands at `path` when it is no regular file (links followed): "a folder", "a
// named pipe (FIFO)", ...; "" when nothing does.
std::string WhatIsThere(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    switch (status.type()) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a named pipe (FIFO)";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::regular:
        return "a file";
    default:
        return fs::is_symlink(fs::symlink_status(path, ec)) ? "a link to nothing" : "";
    }
}

// The names of the regular files of `dir` (links followed), listed once, and `also`
// (when not empty) as if it were one of them.
std::vector<std::string> RegularFiles(const fs::path& dir, const std::string& also) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            names.push_back(it->path().filename().string());
        }
    }
    if (!also.empty() && std::find(names.begin(), names.end(), also) == names.end()) {
        names.push_back(also);
    }
    return names;
}

// Those of `names` that end in `extension`, by zone number.
std::vector<std::string> WithExtension(const std::vector<std::string>& names,
                                       std::string_view extension) {
    std::vector<std::pair<long, std::string>> found;
    for (const std::string& name : names) {
        // As the path's extension: a name that is only the extension (".wld") has none.
        if (name.size() > extension.size() && name.ends_with(extension)) {
            found.emplace_back(FlatZone(name), name);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> sorted;
    sorted.reserve(found.size());
    for (auto& [zone, name] : found) {
        sorted.push_back(std::move(name));
    }
    return sorted;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

// What the listing of one kind's folder found.
struct KindListing {
    std::vector<WorldFile> files;
    std::vector<MissingIndexFile> missing;
    std::vector<RepeatedIndexFile> repeated;
};

// The files of one kind's folder of the servers' layout: those its index names, in index
// order, then the others of its extension.
void ListKindFolder(const std::string& worldFolder, const WorldKindInfo& info,
                    const std::string& also, KindListing& listing) {
    const std::string folder = info.folder;
    const fs::path dir = fs::path(worldFolder) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return;
    }
    const std::string prefix = folder + "/";
    std::vector<std::string> present =
        RegularFiles(dir, also.starts_with(prefix) ? also.substr(prefix.size()) : "");
    std::sort(present.begin(), present.end());
    const auto isFile = [&](const std::string& name) {
        return std::binary_search(present.begin(), present.end(), name) ||
               (name.find('/') != std::string::npos && fs::is_regular_file(dir / name, ec));
    };
    listing.files.reserve(present.size());
    std::map<std::string, int> named; // by the line that first names it
    const std::string index = folder + "/index";
    const Result<std::string> data = ReadWholeFile((dir / "index").string());
    if (!data) {
        listing.missing.push_back(
            {info.kind, index, Join(worldFolder, index), 0, "index", WhatIsThere(dir / "index")});
    } else {
        const std::string_view text = data.value();
        int number = 0;
        bool ended = false;
        for (std::size_t from = 0, next = 0; from < text.size() && !ended; from = next) {
            const std::string_view line = LineAt(text, from, next);
            ++number;
            for (const std::string_view name : SplitBlanks(line)) {
                if (name.starts_with('$')) {
                    ended = true;
                    break;
                }
                const std::string file(name);
                if (const auto first = named.try_emplace(file, number); !first.second) {
                    listing.repeated.push_back({info.kind, index, Join(worldFolder, index), number,
                                                first.first->second, file});
                    continue;
                }
                if (!isFile(file)) {
                    listing.missing.push_back({info.kind, index, Join(worldFolder, index), number,
                                               file, WhatIsThere(dir / file)});
                    continue;
                }
                WorldFile entry;
                entry.kind = info.kind;
                entry.name = folder + "/" + file;
                entry.path = Join(worldFolder, entry.name);
                listing.files.push_back(std::move(entry));
            }
        }
    }
    for (const std::string& file : WithExtension(present, info.extension)) {
        if (named.count(file) == 0) {
            WorldFile entry;
            entry.kind = info.kind;
            entry.name = folder + "/" + file;
            entry.path = Join(worldFolder, entry.name);
            entry.indexed = false;
            listing.files.push_back(std::move(entry));
        }
    }
}

} // namespace

namespace {

// The processors this process may run on: on Linux those of its affinity mask, which a
// container or taskset may hold to fewer than the machine has; more threads than that
// would only take turns.
unsigned UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
#endif
    return std::thread::hardware_concurrency();
}

} // namespace

void SideBySide(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const unsigned workers =
        std::clamp(std::min(UsableProcessors(), static_cast<unsigned>(count)), 1u, 8u);
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (unsigned i = 1; i < workers; ++i) {
        threads.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

World::~World() {
    if (files.size() < 64) {
        return; // the members' own destructors free a small world at once
    }
    SideBySide(static_cast<int>(files.size()),
               [this](int f) { WorldFile gone = std::move(files[static_cast<std::size_t>(f)]); });
}

std::span<const VnumHolder> World::holders(WorldKind kind, std::int32_t vnum) const {
    const VnumIndex& index = vnums[static_cast<std::size_t>(kind)];
    const std::int32_t first = index.position(vnum);
    if (first < 0) {
        return {};
    }
    auto last = static_cast<std::size_t>(first);
    while (last < index.vnums.size() && index.vnums[last] == vnum) {
        ++last;
    }
    return std::span<const VnumHolder>(index.holders)
        .subspan(static_cast<std::size_t>(first), last - static_cast<std::size_t>(first));
}

Result<World> ListWorld(const std::string& folder, const std::string& also) {
    World world;
    world.folder = folder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return Error{folder, 0, "is not a folder"};
    }
    for (const WorldKindInfo& info : WorldKinds) {
        world.serverLayout =
            world.serverLayout || fs::is_directory(fs::path(folder) / info.folder, ec);
    }
    if (world.serverLayout) {
        // The kinds' folders are listed side by side, then joined in the kinds' order.
        std::array<KindListing, WorldKindCount> listings;
        SideBySide(WorldKindCount, [&](int k) {
            ListKindFolder(folder, WorldKinds[k], also, listings[static_cast<std::size_t>(k)]);
        });
        std::size_t count = 0;
        for (const KindListing& listing : listings) {
            count += listing.files.size();
        }
        world.files.reserve(count);
        for (KindListing& listing : listings) {
            std::move(listing.files.begin(), listing.files.end(), std::back_inserter(world.files));
            std::move(listing.missing.begin(), listing.missing.end(),
                      std::back_inserter(world.missing));
            std::move(listing.repeated.begin(), listing.repeated.end(),
                      std::back_inserter(world.repeated));
        }
        return world;
    }
    const std::vector<std::string> flat = RegularFiles(folder, also);
    world.files.reserve(flat.size());
    for (const WorldKindInfo& info : WorldKinds) {
        for (const std::string& name : WithExtension(flat, info.extension)) {
            WorldFile entry;
            entry.kind = info.kind;
            entry.name = name;
            entry.path = Join(folder, name);
            world.files.push_back(std::move(entry));
        }
    }
    return world;
}

void IndexWorld(World& world) {
    world.vnums = {};
    const int total = static_cast<int>(world.files.size());
    // The index: each kind's (number, holder) pairs sorted by number, holders of one
    // number in load order.
    std::array<std::vector<std::pair<std::int32_t, VnumHolder>>, WorldKindCount> pairs;
    std::array<std::size_t, WorldKindCount> counts{};
    for (const WorldFile& file : world.files) {
        counts[static_cast<std::size_t>(file.kind)] += file.records.size();
    }
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        pairs[k].reserve(counts[k]);
    }
    for (int f = 0; f < total; ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        auto& list = pairs[static_cast<std::size_t>(file.kind)];
        for (int r = 0; r < static_cast<int>(file.records.size()); ++r) {
            list.push_back({file.records[static_cast<std::size_t>(r)].vnum, {f, r}});
        }
    }
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        auto& list = pairs[k];
        // The pairs come in load order; by number, then load order, is a total order, so
        // a plain sort keeps the holders of one number in load order. A world's files
        // mostly come in number order already, and then nothing moves.
        const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(list.begin(), list.end(), byNumber)) {
            std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return std::tie(a.first, a.second.file, a.second.record) <
                       std::tie(b.first, b.second.file, b.second.record);
            });
        }
        VnumIndex& index = world.vnums[k];
        index.vnums.reserve(list.size());
        index.holders.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            index.vnums.push_back(list[i].first);
            index.holders.push_back(list[i].second);
            index.distinct += i == 0 || list[i].first != list[i - 1].first;
        }
        constexpr std::int64_t DirectSpan = 1 << 22;
        if (!index.vnums.empty() &&
            std::int64_t{index.vnums.back()} - index.vnums.front() < DirectSpan) {
            index.low = index.vnums.front();
            index.firstAt.assign(
                static_cast<std::size_t>(std::int64_t{index.vnums.back()} - index.low + 1), -1);
            for (std::size_t i = index.vnums.size(); i-- > 0;) {
                index.firstAt[static_cast<std::size_t>(index.vnums[i] - index.low)] =
                    static_cast<std::int32_t>(i);
            }
        }
    }
}

Result<World> ReadWorld(const std::string& folder, const WorldProgress& progress) {
    Result<World> listed = ListWorld(folder);
    if (!listed) {
        return listed;
    }
    World& world = listed.value();
    // The files are read side by side, each by one worker; the index is built after, in
    // load order.
    const int total = static_cast<int>(world.files.size());
    std::atomic<int> done{0};
    std::mutex progressLock;
    SideBySide(total, [&](int f) {
        ReadWorldFile(world.files[static_cast<std::size_t>(f)]);
        const int count = ++done;
        if (progress) {
            const std::lock_guard<std::mutex> lock(progressLock);
            progress(count, total);
        }
    });
    IndexWorld(world);
    return listed;
}

} // namespace zw
