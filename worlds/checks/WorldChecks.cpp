#include "worlds/checks/WorldChecks.h"

#include "shops/records/ShopMessages.h"
#include "worlds/checks/FindingSink.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zw {

const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    return "error";
}

const std::vector<WorldCheck> WorldCheckTable = {
    {"unreadable-file", Severity::Error,
     "a world file the editor's readers refuse; its numbers are taken from its '#' lines"},
    {"index-missing-file", Severity::Error,
     "an index names a file that is not there, or a kind's folder has no index (the server "
     "stops)"},
    {"unindexed-file", Severity::Warning,
     "a file with the kind's extension that no index names (the server never loads it)"},
    {"other-dialect", Severity::Warning,
     "a file read in the other dialect than most of the world's files (its server reads it "
     "otherwise or stops)"},
    {"room-outside-zone", Severity::Error,
     "a room below its zone's bottom or above every zone's top (the server stops)"},
    {"too-many-applies", Severity::Error, "an object with more than 6 applies (the server stops)"},
    {"repeated-exit", Severity::Warning,
     "a room with two exits in one direction (the server keeps the later one)"},
    {"unknown-espec", Severity::Warning,
     "a mobile's E-spec line of a keyword the server does not know (it logs it and reads on)"},
    {"ignored-pieces", Severity::Note,
     "a line with pieces after those the server reads (the server ignores them)"},
    {"unknown-flag", Severity::Warning,
     "a flag bit the server has no name for (it logs it at boot and keeps it)"},
    {"negative-weight", Severity::Warning,
     "an object whose weight or cost per day is below 0 (the server logs it at boot)"},
    {"vnum-order", Severity::Error,
     "a record whose number is not above the one before it in its file (the server's search misses "
     "records)"},
    {"duplicate-vnum", Severity::Error,
     "a number held by two records of a kind (the server finds only one)"},
    {"shop-message", Severity::Error, "a shop message the server drops at boot"},
    {"missing-exit-room", Severity::Warning,
     "an exit to a room nothing holds (the server makes it lead nowhere)"},
    {"missing-key", Severity::Warning, "a door whose key is no object of the world"},
    {"missing-zone-vnum", Severity::Warning,
     "a zone command naming a mobile, object or room nothing holds (the server disables it)"},
    {"missing-shop-vnum", Severity::Warning, "a shop's keeper, product or room that nothing holds"},
    {"missing-trigger", Severity::Warning,
     "a trigger named by a record or a zone command that no trigger file holds"},
    {"missing-questmaster", Severity::Error,
     "a quest whose questmaster is no mobile of the world (the server says so at boot and no "
     "one offers the quest)"},
    {"one-sided-door", Severity::Warning,
     "a door whose room on the other side comes back by a plain exit"},
    {"door-kinds", Severity::Warning,
     "a door whose other side is a door of another kind (pick-proof on one side only)"},
    {"zone-dependency", Severity::Warning,
     "a G or E with no M before it, a P whose container nothing loaded before it, a D for "
     "an exit the room lacks"},
    {"equip-twice", Severity::Warning, "two E commands of one mobile at the same position"},
    {"keeper-room", Severity::Warning,
     "a shop keeper loaded into a room that is not the shop's, or a shop without a room"},
    {"one-way-exit", Severity::Note, "an exit whose room has no exit back"},
    {"return-direction", Severity::Note,
     "an exit whose room leads back by another direction than the opposite one"},
    {"unreached-room", Severity::Note,
     "a room no exit of another room leads to (some are reached by magic or a trigger)"},
};

const WorldCheck* FindWorldCheck(std::string_view name) {
    for (const WorldCheck& check : WorldCheckTable) {
        if (name == check.name) {
            return &check;
        }
    }
    return nullptr;
}

bool CheckSelection::runs(std::string_view name) const {
    const std::string key(name);
    return (only.empty() || only.count(key) != 0) && skip.count(key) == 0;
}

std::string FormatFinding(const Finding& finding) {
    std::string text = EscapeControlBytes(finding.file) + ":";
    if (finding.line > 0) {
        text += std::to_string(finding.line) + ":";
    }
    text += std::string(" ") + SeverityName(finding.severity) + ": " +
            EscapeControlBytes(finding.message) + " [" + finding.check + "]";
    return text;
}

std::vector<Finding> CheckWorld(const World& world, const CheckSelection& selection) {
    // The groups run side by side, each into its own list; joined in this order they are
    // what one run after the other would have found.
    using Group = void (*)(checks::FindingSink&);
    static constexpr Group Groups[] = {checks::CheckFiles, checks::CheckBoot,
                                       checks::CheckReferences, checks::CheckGeometry,
                                       checks::CheckZoneLogic};
    constexpr int GroupCount = static_cast<int>(std::size(Groups));
    std::array<std::vector<Finding>, GroupCount> found;
    SideBySide(GroupCount, [&](int g) {
        checks::FindingSink sink(world, selection, found[static_cast<std::size_t>(g)]);
        Groups[g](sink);
    });
    // In the order of the check table, each check's findings in the order found.
    std::vector<std::vector<Finding>> byCheck(WorldCheckTable.size());
    std::size_t count = 0;
    for (std::vector<Finding>& group : found) {
        count += group.size();
        for (Finding& finding : group) {
            const auto row =
                static_cast<std::size_t>(FindWorldCheck(finding.check) - WorldCheckTable.data());
            byCheck[row].push_back(std::move(finding));
        }
    }
    std::vector<Finding> findings;
    findings.reserve(count);
    for (std::vector<Finding>& check : byCheck) {
        std::move(check.begin(), check.end(), std::back_inserter(findings));
    }
    return findings;
}

namespace checks {

void FindingSink::Add(const char* check, int file, int line, WorldKind kind, std::int32_t vnum,
                      std::string message) {
    if (!runs(check)) {
        return;
    }
    const WorldFile& where = world_.files[static_cast<std::size_t>(file)];
    int record = -1;
    for (std::size_t r = 0; r < where.records.size() && line > 0; ++r) {
        if (where.records[r].line <= line) {
            record = static_cast<int>(r);
        }
    }
    out_.push_back(Finding{FindWorldCheck(check)->severity, check, where.path, where.name, line,
                           kind, vnum, std::move(message), record});
}

void FindingSink::AddAt(const char* check, const std::string& path, const std::string& name,
                        int line, WorldKind kind, std::string message) {
    if (!runs(check)) {
        return;
    }
    out_.push_back(Finding{FindWorldCheck(check)->severity, check, path, name, line, kind, -1,
                           std::move(message)});
}

std::string RecordName(WorldKind kind, std::int32_t vnum) {
    return std::string(InfoOf(kind).noun) + " " + std::to_string(vnum);
}

namespace {

int FileCount(const World& world) {
    return static_cast<int>(world.files.size());
}
const WorldFile& FileAt(const World& world, int f) {
    return world.files[static_cast<std::size_t>(f)];
}

// Where a holder's record stands: "wld/30.wld line 12".
std::string PlaceText(const World& world, const VnumHolder& holder) {
    const WorldFile& file = FileAt(world, holder.file);
    return file.name + " line " +
           std::to_string(file.records[static_cast<std::size_t>(holder.record)].line);
}

void CheckRoomSpans(FindingSink& sink) {
    const World& world = sink.world();
    struct Span {
        std::int32_t number, bottom, top;
    };
    std::vector<Span> zones;
    for (const WorldFile& file : world.files) {
        if (file.kind == WorldKind::Zones && file.zone && file.indexed) {
            const ZoneHeader& header = file.zone->header;
            zones.push_back({header.number, header.bottom, header.top});
        }
    }
    if (zones.empty()) {
        return; // nothing to tell a room's zone by
    }
    // As the server boots the rooms: in load order, each in the zone of the last room or
    // a later one.
    std::size_t zone = 0;
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        if (file.kind != WorldKind::Rooms || !file.indexed) {
            continue;
        }
        for (const RecordPlace& room : file.records) {
            if (room.vnum < zones[zone].bottom) {
                sink.Add("room-outside-zone", f, room.line, WorldKind::Rooms, room.vnum,
                         "room " + std::to_string(room.vnum) + " is below zone " +
                             std::to_string(zones[zone].number) + " (" +
                             std::to_string(zones[zone].bottom) + "-" +
                             std::to_string(zones[zone].top) +
                             "), the zone of the room before it: the server stops");
                continue;
            }
            std::size_t next = zone;
            while (next < zones.size() && room.vnum > zones[next].top) {
                ++next;
            }
            if (next == zones.size()) {
                sink.Add("room-outside-zone", f, room.line, WorldKind::Rooms, room.vnum,
                         "room " + std::to_string(room.vnum) + " is above the top of zone " +
                             std::to_string(zones[zone].number) +
                             " and of every zone after it: the server stops");
                continue;
            }
            zone = next;
        }
    }
}

void CheckApplies(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        for (std::size_t i = 0; i < file.objectApplies.size(); ++i) {
            const int applies = file.objectApplies[i];
            const RecordPlace& object = file.records[i];
            if (applies > ServerApplyLimit) {
                sink.Add("too-many-applies", f, object.line, WorldKind::Objects, object.vnum,
                         "object " + std::to_string(object.vnum) + " has " +
                             std::to_string(applies) + " applies; the server stops at more than " +
                             std::to_string(ServerApplyLimit));
            }
        }
    }
}

// What the readers noted of each file, by the check of each kind of note.
void CheckReadNotes(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        for (const WorldFile::BootWarning& warning : file.bootWarnings) {
            if (sink.runs(warning.check)) {
                sink.Add(warning.check, f, warning.line, file.kind, warning.vnum, warning.message);
            }
        }
        for (const ReadNote& note : file.notes) {
            const char* check = "ignored-pieces";
            if (note.kind == ReadNote::Kind::RepeatedExit) {
                check = "repeated-exit";
            } else if (note.kind == ReadNote::Kind::UnknownESpec) {
                check = "unknown-espec";
            }
            if (sink.runs(check)) {
                sink.Add(check, f, note.line, file.kind, note.vnum, note.message);
            }
        }
    }
}

void CheckOrder(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        for (std::size_t i = 1; i < file.records.size(); ++i) {
            const RecordPlace& before = file.records[i - 1];
            const RecordPlace& record = file.records[i];
            if (record.vnum <= before.vnum) {
                sink.Add("vnum-order", f, record.line, file.kind, record.vnum,
                         RecordName(file.kind, record.vnum) + " follows " +
                             RecordName(file.kind, before.vnum) + " (line " +
                             std::to_string(before.line) +
                             "): out of number order, the server's search misses records");
            }
        }
    }
}

void CheckDuplicates(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        for (int r = 0; r < static_cast<int>(file.records.size()); ++r) {
            const RecordPlace& record = file.records[static_cast<std::size_t>(r)];
            const std::span<const VnumHolder> holders = world.holders(file.kind, record.vnum);
            if (holders.size() < 2 || (holders[0].file == f && holders[0].record == r)) {
                continue;
            }
            sink.Add("duplicate-vnum", f, record.line, file.kind, record.vnum,
                     RecordName(file.kind, record.vnum) + " is also at " +
                         PlaceText(world, holders[0]) + "; the server finds only one of them");
        }
    }
}

void CheckShopMessages(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        if (file.kind != WorldKind::Shops || !file.read()) {
            continue;
        }
        for (const MessageFinding& problem : FindMessageProblems(file.shops)) {
            if (!problem.problem.server.empty()) {
                sink.Add("shop-message", f, problem.line, WorldKind::Shops, problem.vnum,
                         MessageFindingText(problem));
            }
        }
    }
}

} // namespace

// The lines of a zone header that the servers read, by number: comment and blank lines
// passed over.
std::vector<int> HeaderReadLines(const ZoneHeader& header) {
    std::vector<int> read;
    for (std::size_t i = 0; i < header.lines.size(); ++i) {
        const std::string& line = header.lines[i];
        if (!line.empty() && line[0] != '*' && line[0] != '\r') {
            read.push_back(static_cast<int>(i) + 1);
        }
    }
    return read;
}

// What the world's server does with a file of the other dialect.
std::string OtherDialectText(const WorldFile& file, Dialect world, int& line) {
    const std::string read = DialectName(*file.dialect);
    const std::string server = DialectName(world);
    std::string text =
        std::string("read as ") + read + "'s, the world's other files as " + server + "'s: ";
    if (file.kind == WorldKind::Zones && file.zone && file.zone->header.hasBuilders &&
        world == Dialect::Circle) {
        // tbaMUD's header has a builders line before the name; CircleMUD 3 takes the
        // builders line as the name and the name line as the numbers line.
        const ZoneHeader& header = file.zone->header;
        const std::vector<int> lines = HeaderReadLines(header);
        const int builders = lines.size() > 1 ? lines[1] : 0;
        const int name = lines.size() > 2 ? lines[2] : 0;
        line = name;
        return text + "builders '" + header.builders + "' (line " + std::to_string(builders) +
               ") and name '" + header.name + "' (line " + std::to_string(name) + "); " + server +
               " reads line " + std::to_string(builders) + " as the zone's name and line " +
               std::to_string(name) +
               " as its numbers line, and stops at boot: \"Format error in numeric constant "
               "line\"";
    }
    line = file.records.empty() ? 0 : file.records.front().line;
    if (world == Dialect::Tba) {
        return text + server + " reads " + read + "'s form too, without what only " + server +
               "'s holds";
    }
    return text + server + " does not read " + read + "'s form: it takes its fields otherwise " +
           "or stops at boot";
}

// The files read in the other dialect than most of the world's files.
void CheckDialects(FindingSink& sink) {
    const World& world = sink.world();
    int tba = 0;
    int circle = 0;
    for (int f = 0; f < FileCount(world); ++f) {
        if (const std::optional<Dialect> dialect = FileAt(world, f).dialect) {
            (*dialect == Dialect::Tba ? tba : circle) += 1;
        }
    }
    if (tba == circle) {
        return; // no dialect stands out
    }
    const Dialect most = tba > circle ? Dialect::Tba : Dialect::Circle;
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        if (file.dialect && *file.dialect != most) {
            int line = 0;
            std::string message = OtherDialectText(file, most, line);
            sink.Add("other-dialect", f, line, file.kind, -1, std::move(message));
        }
    }
}

void CheckFiles(FindingSink& sink) {
    const World& world = sink.world();
    if (sink.runs("other-dialect")) {
        CheckDialects(sink);
    }
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        if (!file.read()) {
            std::string message = "cannot be read: " + file.unreadable;
            if (!file.records.empty()) {
                message += " (the numbers of its " + std::to_string(file.records.size()) +
                           " records are taken from their '#' lines)";
            }
            sink.Add("unreadable-file", f, file.unreadableLine, file.kind, -1, message);
        }
        if (!file.indexed) {
            sink.Add("unindexed-file", f, 0, file.kind, -1,
                     std::string("no index names this file: the server never loads it (add it "
                                 "to ") +
                         InfoOf(file.kind).folder + "/index)");
        }
    }
    for (const MissingIndexFile& missing : world.missing) {
        const std::string folder = std::string(InfoOf(missing.kind).folder) + "/";
        if (missing.line == 0) {
            sink.AddAt("index-missing-file", missing.path, missing.index, 0, missing.kind,
                       missing.there.empty()
                           ? "there is no index file: the server cannot load the folder"
                           : "the index is " + missing.there +
                                 ", not a file: the server cannot load the folder");
        } else if (missing.there.empty()) {
            sink.AddAt("index-missing-file", missing.path, missing.index, missing.line,
                       missing.kind,
                       "the index names " + missing.named + ", which is not in " + folder +
                           ": the server stops");
        } else {
            sink.AddAt("index-missing-file", missing.path, missing.index, missing.line,
                       missing.kind,
                       "the index names " + missing.named + ", which is " + missing.there + " in " +
                           folder + ", not a file: the server cannot load it");
        }
    }
}

void CheckBoot(FindingSink& sink) {
    if (sink.runs("room-outside-zone")) {
        CheckRoomSpans(sink);
    }
    if (sink.runs("too-many-applies")) {
        CheckApplies(sink);
    }
    CheckReadNotes(sink);
    if (sink.runs("vnum-order")) {
        CheckOrder(sink);
    }
    if (sink.runs("duplicate-vnum")) {
        CheckDuplicates(sink);
    }
    if (sink.runs("shop-message")) {
        CheckShopMessages(sink);
    }
}

} // namespace checks
} // namespace zw
