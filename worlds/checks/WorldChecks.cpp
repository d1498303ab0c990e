/*
 * Holds the table of world checks, runs the selected ones over a loaded world, and carries out the
 * checks of files, indexes and server boot. CheckWorld starts eight groups side by side, each
 * writing through its own FindingSink to its own list, then sorts the joined findings into table
 * order. A sink drops findings of deselected checks and takes the severity from the table, so a
 * check's name must match a row there. CheckFiles and CheckBoot are two of the groups: they only
 * read the world, comparing records, spans and index order with what the server does at boot.
 * CheckFiles also parses files again in the majority dialect and works out what the loaded files
 * need of an unindexed one.
 */
#include "worlds/checks/WorldChecks.h"

#include "core/FileRead.h"
#include "mobiles/records/MobileReader.h"
#include "objects/records/ObjectReader.h"
#include "rooms/records/RoomReader.h"
#include "shops/records/ShopMessages.h"
#include "shops/records/ShopReader.h"
#include "worlds/checks/FindingSink.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>

namespace zw {

// A value outside the three enumerators falls past the switch and gives "error", so FormatFinding
// has a printable word whatever it is handed.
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

// Row order is report order: CheckWorld groups findings by row, so moving a row moves its
// findings. The name is the key that sinks and selections use. Rename it together with the Add
// calls that pass it, because the sinks read the row's severity without testing for null.
const std::vector<WorldCheck> WorldCheckTable = {
    {"unreadable-file", Severity::Error,
     "a world file the editor's readers refuse; its numbers are taken from its '#' lines"},
    {"index-missing-file", Severity::Error,
     "an index names a file that is not there, or a kind's folder has no index (the server "
     "stops)"},
    {"unindexed-file", Severity::Warning,
     "a file with the kind's extension that no index names (the server never loads it); names "
     "the records of it that loaded files refer to"},
    {"index-order", Severity::Error,
     "an index that lists a file after one of higher numbers (the server's search over the "
     "files in index order misses records)"},
    {"index-repeat", Severity::Error,
     "an index that names a file twice (the server loads it twice: each of its records is held "
     "twice)"},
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
    {"missing-quest-vnum", Severity::Warning,
     "a quest's target, mobile to return to, previous or next quest, prerequisite or reward "
     "object that nothing holds"},
    {"questmaster-not-loaded", Severity::Warning,
     "a quest whose questmaster no zone or script puts in the game (no one offers it)"},
    {"quest-chain", Severity::Warning,
     "a quest whose previous or next quest does not name it back"},
    {"quest-levels", Severity::Warning,
     "a quest whose minimum level is above its maximum (the server lets no one join)"},
    {"script-block", Severity::Error,
     "a trigger's if, elseif, else or end, or while, switch, case, default, break or done out "
     "of place (the script cannot run as written)"},
    {"script-command", Severity::Error,
     "an object's or room's script line whose command the kind has not (the server logs "
     "\"Unknown object cmd\" or \"Unknown world cmd\")"},
    {"mob-script-command", Severity::Warning,
     "a mobile's script line that is no mobile command, player command or social"},
    {"script-missing-vnum", Severity::Warning,
     "a mobile, object or room a script's load or teleport names that no world file holds"},
    {"script-variable", Severity::Warning,
     "a script's %variable% or field the server would not find (it puts nothing in its place)"},
    {"trigger-kind", Severity::Warning,
     "a trigger given to a record or by a zone's T command of another kind than its own (the "
     "server attaches it without a word)"},
    {"one-sided-door", Severity::Warning,
     "a door whose room on the other side comes back by a plain exit"},
    {"door-kinds", Severity::Warning,
     "a door whose other side is a door of another kind (pick-proof on one side only)"},
    {"zone-dependency", Severity::Warning,
     "a G or E with no M before it, a P whose container nothing loaded before it, a D for "
     "an exit the room lacks"},
    {"door-on-plain-exit", Severity::Warning,
     "a D command closing an exit that has no door (the exit stays closed for good)"},
    {"equip-twice", Severity::Warning, "two E commands of one mobile at the same position"},
    {"room-outside-file-zone", Severity::Warning,
     "a room whose number lies outside the span of the zone its file is named for (the "
     "server puts it in another zone, one with a room file of its own)"},
    {"never-loads", Severity::Warning,
     "a command that never loads at boot: its maximum is reached already, by the zones "
     "before it or its own commands"},
    {"alignment-refuses", Severity::Warning,
     "an E whose object the mobile's alignment refuses (the mobile carries it instead)"},
    {"wear-position", Severity::Note,
     "an E at a position where a player could not wear the object (the server equips it "
     "anyway)"},
    {"keeper-room", Severity::Warning,
     "a shop keeper loaded into a room that is not the shop's, or a shop without a room"},
    {"one-way-exit", Severity::Note, "an exit whose room has no exit back"},
    {"return-direction", Severity::Note,
     "an exit whose room leads back by another direction than the opposite one"},
    {"unreached-room", Severity::Note,
     "a room no exit of another room leads to (some are reached by magic or a trigger)"},
};

// Returns null for a name the table lacks. The pointer goes into WorldCheckTable itself, so its
// distance from the table's start is the row number, which CheckWorld relies on for sorting.
const WorldCheck* FindWorldCheck(std::string_view name) {
    // Looked up for every finding: a world of many findings asks thousands of times.
    static const std::unordered_map<std::string_view, const WorldCheck*> byName = [] {
        std::unordered_map<std::string_view, const WorldCheck*> rows;
        for (const WorldCheck& check : WorldCheckTable) {
            // The row addresses stay good because the table is const and so never grows or moves.
            // Should two rows share a name, emplace keeps the first.
            rows.emplace(check.name, &check);
        }
        return rows;
    }();
    // Several groups may ask for the first time at once. C++ lets one thread initialise a static
    // local while the others wait, and afterwards the map is only read, so no lock is needed.
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// An empty `only` lets all checks through, and `skip` has the last word. With only = {vnum-order,
// shop-message} and skip = {shop-message}, just vnum-order runs.
bool CheckSelection::runs(std::string_view name) const {
    const std::string key(name);
    return (only.empty() || only.count(key) != 0) && skip.count(key) == 0;
}

std::string FormatFinding(const Finding& finding) {
    // The path and the message can carry bytes from outside the program, such as a file name or
    // text read from a world file, so both are escaped. The severity and the check name are the
    // program's own words and are not.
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
    // The order matters where two groups report under the same check: the earlier group's findings
    // come first. GroupCount follows the array, so a new group needs only an entry here. It must
    // not change the world, because the other groups read it at the same time.
    static constexpr Group Groups[] = {checks::CheckFiles,      checks::CheckBoot,
                                       checks::CheckReferences, checks::CheckGeometry,
                                       checks::CheckZoneLogic,  checks::CheckScripts,
                                       checks::CheckQuestLinks, checks::CheckResets};
    constexpr int GroupCount = static_cast<int>(std::size(Groups));
    std::array<std::vector<Finding>, GroupCount> found;
    // Each call writes to its own slot of `found`, so no two groups share a vector. The slots are
    // read right after this, so the code relies on SideBySide returning only once all groups are
    // done.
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
            // The sink has already looked up the same name and used the row, so the lookup is not
            // tested for null here. The subtraction gives the row number: index-order stands
            // fourth in the table, so its findings go to byCheck[3].
            const auto row =
                static_cast<std::size_t>(FindWorldCheck(finding.check) - WorldCheckTable.data());
            byCheck[row].push_back(std::move(finding));
        }
    }
    std::vector<Finding> findings;
    // `count` is the total over all groups, so the joined list is allocated once.
    findings.reserve(count);
    for (std::vector<Finding>& check : byCheck) {
        std::move(check.begin(), check.end(), std::back_inserter(findings));
    }
    return findings;
}

namespace checks {

// Reports a place in one of the world's files. `file` must be a valid index into world_.files and
// `check` a name in the table. A deselected check returns before anything is looked up, so callers
// may call without asking runs() first.
void FindingSink::Add(const char* check, int file, int line, WorldKind kind, std::int32_t vnum,
                      std::string message) {
    if (!runs(check)) {
        return;
    }
    const WorldFile& where = world_.files[static_cast<std::size_t>(file)];
    // The last record beginning at or before `line`: the records stand in file order.
    int record = -1;
    if (line > 0) {
        const auto after = std::upper_bound(
            where.records.begin(), where.records.end(), line,
            [](int wanted, const RecordPlace& place) { return wanted < place.line; });
        record = static_cast<int>(after - where.records.begin()) - 1;
    }
    out_.push_back(Finding{FindWorldCheck(check)->severity, check, where.path, where.name, line,
                           kind, vnum, std::move(message), record});
}

// For places that have no entry in world.files, such as a line of an index: the caller supplies
// path and name itself. The number is fixed at -1 and no record is looked up.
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
    // holder.record counts within the holder's own file, so the file must be fetched first and the
    // record taken from it.
    const WorldFile& file = FileAt(world, holder.file);
    return file.name + " line " +
           std::to_string(file.records[static_cast<std::size_t>(holder.record)].line);
}

// The bare name of a world file ("45.wld" of "wld/45.wld").
std::string BareName(const WorldFile& file) {
    const std::size_t slash = file.name.rfind('/');
    return slash == std::string::npos ? file.name : file.name.substr(slash + 1);
}

// Walks the rooms with a cursor into the loaded zones that moves forward and never back. A room
// below the cursor's zone is reported even if an earlier zone spans it: with zones 0-99 and
// 100-199, room 150 followed by room 50 reports 50. A reported room leaves the cursor alone, so
// the rooms after it are judged by the last accepted one.
void CheckRoomSpans(FindingSink& sink) {
    const World& world = sink.world();
    struct Span {
        std::int32_t number, bottom, top;
    };
    std::vector<Span> zones;
    for (const WorldFile& file : world.files) {
        // Takes just the zones the server loads and whose header could be read. They keep the
        // order of world.files, and the cursor below depends on that order.
        if (file.kind == WorldKind::Zones && file.zone && file.indexed) {
            const ZoneHeader& header = file.zone->header;
            zones.push_back({header.number, header.bottom, header.top});
        }
    }
    if (zones.empty()) {
        return; // nothing to tell a room's zone by
    }
    // The zone files no index names, by the spans they would give: what fixes the boot of
    // a room outside every loaded zone.
    const auto unindexedZoneOf = [&](std::int32_t vnum) -> std::string {
        // Gives an empty string when no unindexed zone spans the room, so both messages can append
        // the result as it is. Where several do, the first in file order is named.
        for (const WorldFile& file : world.files) {
            if (file.kind != WorldKind::Zones || file.indexed || !file.zone) {
                continue;
            }
            const ZoneHeader& header = file.zone->header;
            if (vnum >= header.bottom && vnum <= header.top) {
                return "; its zone is zone " + std::to_string(header.number) + " (" +
                       std::to_string(header.bottom) + "-" + std::to_string(header.top) + ") of " +
                       file.name + ", which zon/index does not name: adding " + BareName(file) +
                       " to zon/index, in zone-number order, fixes the boot";
            }
        }
        return {};
    };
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
                             "), the zone of the room before it: the server stops" +
                             unindexedZoneOf(room.vnum));
                continue;
            }
            std::size_t next = zone;
            // Only tops are tested on the way forward. With zones 100-199 and 300-399, room 250
            // after room 150 passes 199 and settles in the second zone without a finding. A room
            // 260 after it is then below 300 and is reported.
            while (next < zones.size() && room.vnum > zones[next].top) {
                ++next;
            }
            // `zone` is set only after this test, so it never takes the past-the-end value and
            // zones[zone] stays valid for this message and for the rooms that follow.
            if (next == zones.size()) {
                sink.Add("room-outside-zone", f, room.line, WorldKind::Rooms, room.vnum,
                         "room " + std::to_string(room.vnum) + " is above the top of zone " +
                             std::to_string(zones[zone].number) +
                             " and of every zone after it: the server stops" +
                             unindexedZoneOf(room.vnum));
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
        // objectApplies runs parallel to records: entry i is the count for record i. It must not
        // be longer than records, which is indexed without a test of its own.
        for (std::size_t i = 0; i < file.objectApplies.size(); ++i) {
            const int applies = file.objectApplies[i];
            const RecordPlace& object = file.records[i];
            // An object with exactly ServerApplyLimit applies passes; the first one over it is
            // reported.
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
        // A boot warning brings its own check name, which has to be a row of the table like any
        // name given to Add.
        for (const WorldFile::BootWarning& warning : file.bootWarnings) {
            // Add asks runs() as well, but it takes the message by value, so asking first saves
            // copying the text for a deselected check.
            if (sink.runs(warning.check)) {
                sink.Add(warning.check, f, warning.line, file.kind, warning.vnum, warning.message);
            }
        }
        for (const ReadNote& note : file.notes) {
            // A note that is neither a repeated exit nor an unknown E-spec counts as ignored
            // pieces. A new kind of note would land there too unless it gets a branch below.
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

// Compares each record with the one right before it and not with the highest so far. In 5, 10, 3,
// 7 only 3 is reported, because 7 is above 3 again. Order between files is CheckIndexOrder's
// matter.
void CheckOrder(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        for (std::size_t i = 1; i < file.records.size(); ++i) {
            const RecordPlace& before = file.records[i - 1];
            const RecordPlace& record = file.records[i];
            // Equal numbers count as out of order, so a number repeated on the very next record is
            // reported here and can be reported by CheckDuplicates as well.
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
            // The first holder is passed over and each later one is reported with the first as its
            // counterpart, so a number held three times gives two findings, both naming the same
            // place.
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
        // A shop file that could not be read has no dependable shop list to search, so it is left
        // to the unreadable-file check.
        if (file.kind != WorldKind::Shops || !file.read()) {
            continue;
        }
        for (const MessageFinding& problem : FindMessageProblems(file.shops)) {
            // Problems with an empty server text are passed over: the check is about messages the
            // server drops, and a problem without such text is not one of them.
            if (!problem.problem.server.empty()) {
                sink.Add("shop-message", f, problem.line, WorldKind::Shops, problem.vnum,
                         MessageFindingText(problem));
            }
        }
    }
}

// "rooms" of "room".
std::string Plural(WorldKind kind) {
    return std::string(InfoOf(kind).noun) + "s";
}

// "room 4500", "rooms 4500 and 4501", "rooms 4500 to 4599 (12 rooms)" of numbers in file
// order.
std::string RecordsText(WorldKind kind, const std::vector<std::int32_t>& vnums) {
    if (vnums.size() == 1) {
        return RecordName(kind, vnums.front());
    }
    if (vnums.size() == 2) {
        return Plural(kind) + " " + std::to_string(vnums[0]) + " and " + std::to_string(vnums[1]);
    }
    // First and last in file order, with the count to show whether the range has gaps: 4500, 4510
    // and 4599 give "rooms 4500 to 4599 (3 rooms)". The list must not be empty, since front() and
    // back() need an element; the callers test that first.
    return Plural(kind) + " " + std::to_string(vnums.front()) + " to " +
           std::to_string(vnums.back()) + " (" + std::to_string(vnums.size()) + " " + Plural(kind) +
           ")";
}

// The server loads a kind's files in index order and finds a record by a binary search
// over all their records as one list: each file's records must be above those of every
// file listed before it.
void CheckIndexOrder(FindingSink& sink) {
    // Keeps the highest number seen so far in index order and the file that holds it, and reports
    // each file with records below that mark. If the index lists 30.wld, 120.wld and 45.wld, with
    // rooms from 3000, 12000 and 4500, the rooms of 45.wld lie below 12000 and give one finding
    // for the file.
    const World& world = sink.world();
    if (!world.serverLayout) {
        return; // a flat folder has no index; its files are taken by zone number
    }
    for (const WorldKindInfo& info : WorldKinds) {
        // Files without records are left out, so front() further down is valid for each listed
        // file.
        std::vector<int> listed; // the kind's indexed files with records, in index order
        for (int f = 0; f < FileCount(world); ++f) {
            const WorldFile& file = FileAt(world, f);
            if (file.kind == info.kind && file.indexed && !file.records.empty()) {
                listed.push_back(f);
            }
        }
        // -1 marks that no record has been seen yet. `highest` cannot serve for that, because 0 is
        // a number a record may have.
        int highestFile = -1;
        std::int32_t highest = 0;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const int f = listed[i];
            const WorldFile& file = FileAt(world, f);
            if (highestFile >= 0) {
                std::vector<std::int32_t> below;
                int line = 0;
                for (const RecordPlace& record : file.records) {
                    // A number equal to the highest is not counted as misplaced; it is a
                    // duplicate, which CheckDuplicates reports.
                    if (record.vnum < highest) {
                        // Must come before the push_back: `below` is still empty only for the
                        // first misplaced record, and that is the line the finding keeps.
                        line = below.empty() ? record.line : line;
                        below.push_back(record.vnum);
                    }
                }
                if (!below.empty()) {
                    // Its place: before the first file listed before it whose records
                    // begin above its own.
                    std::string place;
                    // For 45.wld after 30.wld and 120.wld this skips 30.wld, since 3000 is not
                    // above 4500, and picks 120.wld. When the spans overlap, as with 3000-3200
                    // before 3100-3300, no earlier file begins higher, `place` stays empty and the
                    // message advises zone-number order instead.
                    for (std::size_t j = 0; j < i; ++j) {
                        const WorldFile& other = FileAt(world, listed[j]);
                        if (other.records.front().vnum > file.records.front().vnum) {
                            place = BareName(other);
                            break;
                        }
                    }
                    const WorldFile& before = FileAt(world, highestFile);
                    sink.Add("index-order", f, line, info.kind, below.front(),
                             std::string(info.folder) + "/index lists " + BareName(file) +
                                 " after " + BareName(before) + ", which holds " +
                                 RecordName(info.kind, highest) + ": the server takes the files' " +
                                 Plural(info.kind) +
                                 " in index order as one list sorted by number, and its search "
                                 "then misses " +
                                 RecordsText(info.kind, below) + " of " + BareName(file) +
                                 " (list " + BareName(file) +
                                 (place.empty() ? std::string(" in zone-number order")
                                                : " before " + place) +
                                 " in " + info.folder + "/index)");
                }
            }
            // Done after the comparison, so a file is never measured against its own records. A
            // misplaced file does not lower the mark: with 50.wld listed after 45.wld, both are
            // reported against 120.wld.
            for (const RecordPlace& record : file.records) {
                if (highestFile < 0 || record.vnum > highest) {
                    highest = record.vnum;
                    highestFile = f;
                }
            }
        }
    }
}

void CheckIndexRepeats(FindingSink& sink) {
    const World& world = sink.world();
    for (const RepeatedIndexFile& repeat : world.repeated) {
        const std::string name = std::string(InfoOf(repeat.kind).folder) + "/" + repeat.named;
        // World files are named with their folder, as in "wld/30.wld", while the index holds the
        // bare name, so `name` joins the two before comparing.
        const auto file = std::find_if(world.files.begin(), world.files.end(), [&](const auto& f) {
            return f.kind == repeat.kind && f.name == name;
        });
        if (file == world.files.end()) {
            continue; // not there: index-missing-file says the server stops at it
        }
        const std::size_t records = file->records.size();
        // The finding belongs to the repeated line of the index, not to the file it names, hence
        // AddAt with the index's own path and the line of the second mention.
        sink.AddAt(
            "index-repeat", repeat.path, repeat.index, repeat.line, repeat.kind,
            "the index names " + repeat.named + " again (first on line " +
                std::to_string(repeat.firstLine) + "): the server loads it once for each, so " +
                (records == 1
                     ? "its " + std::string(InfoOf(repeat.kind).noun)
                     : "each of its " + std::to_string(records) + " " + Plural(repeat.kind)) +
                " is held twice, the second time after the files listed between (remove "
                "this line)");
    }
}

// What the files the server loads say of the records of each kind: for each number, the
// first place that refers to it. A place is kept as where it stands and put in words only
// for the few a finding names.
struct ReferrerPlace {
    // Decides which fields below mean anything. Exit and Key use vnum for the room and detail for
    // the direction. Command uses the letter and keeps its line in detail, with vnum 0. Shop and
    // Quest use vnum alone.
    enum class What : std::uint8_t { Exit, Key, Command, Shop, Quest };
    What what = What::Exit;
    char command = 0;      // a zone command's letter
    int file = 0;          // in the world's files
    std::int32_t vnum = 0; // the room, shop or quest
    int detail = 0;        // an exit's direction, a command's line
};

struct Referrers {
    // One map for each kind, picked by the kind's enum value, because the same number may belong
    // to a room, a mobile and an object at once.
    std::array<std::unordered_map<std::int32_t, ReferrerPlace>, WorldKindCount> by;
    // try_emplace keeps the first place for a number and ignores later ones, so the order in which
    // ReferrersOf walks the files settles which place a message names.
    void Add(WorldKind kind, std::int32_t vnum, const ReferrerPlace& place) {
        by[static_cast<std::size_t>(kind)].try_emplace(vnum, place);
    }
    // "north exit of room 3001 in wld/30.wld", "the M command of zon/30.zon line 12";
    // nothing when nothing loaded refers to `vnum`.
    std::optional<std::string> Find(const World& world, WorldKind kind, std::int32_t vnum) const {
        const auto& list = by[static_cast<std::size_t>(kind)];
        const auto found = list.find(vnum);
        if (found == list.end()) {
            return std::nullopt;
        }
        const ReferrerPlace& place = found->second;
        const std::string& file = world.files[static_cast<std::size_t>(place.file)].name;
        // A key is described through the exit that needs it, as in "the key of north exit of room
        // 3001 in wld/30.wld", so both cases share one text and differ in the prefix.
        switch (place.what) {
        case ReferrerPlace::What::Exit:
        case ReferrerPlace::What::Key:
            return std::string(place.what == ReferrerPlace::What::Key ? "the key of " : "") +
                   ExitName(place.detail) + " of room " + std::to_string(place.vnum) + " in " +
                   file;
        case ReferrerPlace::What::Command:
            return "the " + std::string(1, place.command) + " command of " + file + " line " +
                   std::to_string(place.detail);
        case ReferrerPlace::What::Shop:
            return "shop " + std::to_string(place.vnum) + " in " + file;
        case ReferrerPlace::What::Quest:
            return "quest " + std::to_string(place.vnum) + " in " + file;
        }
        return std::nullopt;
    }
};

// Goes once through all indexed files and enters each exit, door key, zone command, shop and
// questmaster under the kind and number it refers to. Places hold an index into world.files, so
// the result is good only with the same world, unchanged, which Find must be given again.
Referrers ReferrersOf(const World& world) {
    using What = ReferrerPlace::What;
    Referrers referrers;
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        if (!file.indexed) {
            continue; // the server does not load it
        }
        for (const WorldRoom& room : file.rooms) {
            for (int d = 0; d < DirectionCount; ++d) {
                const WorldExit& exit = room.exits[static_cast<std::size_t>(d)];
                if (!exit.used) {
                    continue;
                }
                // -1 means the exit leads to no room, so there is nothing to refer to.
                if (exit.to != -1) {
                    referrers.Add(WorldKind::Rooms, exit.to, {What::Exit, 0, f, room.vnum, d});
                }
                // A key matters only on an exit that has a door, and 0 or a negative number names
                // no key object.
                if (exit.door != 0 && exit.key > 0) {
                    referrers.Add(WorldKind::Objects, exit.key, {What::Key, 0, f, room.vnum, d});
                }
            }
        }
        if (file.zone) {
            for (const ZoneEntry& entry : file.zone->entries) {
                if (!entry.isCommand) {
                    continue;
                }
                // One command can name several records, of different kinds. Each is entered under
                // its own kind with the same letter and line.
                for (const Named& named : NamedBy(entry.command)) {
                    referrers.Add(named.kind, named.vnum,
                                  {What::Command, entry.command.type, f, 0, entry.command.line});
                }
            }
        }
        for (int i = 0; i < file.shops.size(); ++i) {
            const ShopRecord& shop = file.shops[i];
            const ReferrerPlace where{What::Shop, 0, f, shop.vnum, 0};
            // Shop numbers go in untested, even ones that match no record: NeededOf asks only for
            // the numbers of records a file holds, so such entries are never looked up.
            referrers.Add(WorldKind::Mobiles, shop.keeper, where);
            for (const std::int32_t product : shop.products) {
                referrers.Add(WorldKind::Objects, product, where);
            }
            for (const std::int32_t room : shop.rooms) {
                referrers.Add(WorldKind::Rooms, room, where);
            }
        }
        // questmasters runs parallel to records, entry q being the questmaster of quest q. Both
        // sizes are tested, so a shorter list on either side ends the loop.
        for (std::size_t q = 0; q < file.questmasters.size() && q < file.records.size(); ++q) {
            referrers.Add(WorldKind::Mobiles, file.questmasters[q],
                          {What::Quest, 0, f, file.records[q].vnum, 0});
        }
    }
    return referrers;
}

// What of an unindexed file the files the server loads need: the records they refer to,
// or for a zone, the rooms in its span.
std::string NeededOf(const World& world, const WorldFile& file, const Referrers* referrers) {
    // A zone is needed for its span and not by reference, so this branch never uses `referrers`.
    // Other kinds look up each of their records. An empty string means nothing needed was found,
    // and the caller appends it unchanged.
    if (file.kind == WorldKind::Zones) {
        if (!file.zone) {
            return {};
        }
        const ZoneHeader& header = file.zone->header;
        for (const WorldFile& rooms : world.files) {
            if (rooms.kind != WorldKind::Rooms || !rooms.indexed) {
                continue;
            }
            std::vector<std::int32_t> inside;
            for (const RecordPlace& room : rooms.records) {
                if (room.vnum >= header.bottom && room.vnum <= header.top) {
                    inside.push_back(room.vnum);
                }
            }
            if (!inside.empty()) {
                // The first loaded room file with rooms in the span ends the search: one example
                // is enough to show that the boot depends on the zone. Rooms of further files are
                // not counted in the text.
                return "; " + RecordsText(WorldKind::Rooms, inside) + " of " + rooms.name +
                       " lie in its span " + std::to_string(header.bottom) + "-" +
                       std::to_string(header.top) + ", and without the zone the server stops at " +
                       "boot (\"Room #... is below zone ...\")";
            }
        }
        return {};
    }
    constexpr std::size_t Shown = 3;
    std::string named;
    std::size_t count = 0;
    for (const RecordPlace& record : file.records) {
        // `referrers` may be null, when the caller had no need to gather them. No record then
        // counts as referred to and the result is empty.
        const std::optional<std::string> where =
            referrers ? referrers->Find(world, file.kind, record.vnum) : std::nullopt;
        if (!where) {
            continue;
        }
        // Counting goes on after the third record while naming stops: with five referred to, the
        // text names three and ends in "and 2 more".
        if (count < Shown) {
            named +=
                (count == 0 ? "" : ", ") + RecordName(file.kind, record.vnum) + " (" + *where + ")";
        }
        ++count;
    }
    if (count == 0) {
        return {};
    }
    if (count > Shown) {
        named += " and " + std::to_string(count - Shown) + " more";
    }
    return "; the loaded files refer to " + std::to_string(count) + " of its " + Plural(file.kind) +
           ", which the server then does not find: " + named;
}

} // namespace

// The lines of a zone header that the servers read, by number: comment and blank lines
// passed over.
std::vector<int> HeaderReadLines(const ZoneHeader& header) {
    // The results are line numbers counted from 1, so header.lines must start at the file's first
    // line. "#30", "* note", "Builder", "Name" give 1, 3 and 4.
    std::vector<int> read;
    for (std::size_t i = 0; i < header.lines.size(); ++i) {
        const std::string& line = header.lines[i];
        // A blank line of a file with CR LF line ends still holds its '\r', so that is tested as
        // well as emptiness.
        if (!line.empty() && line[0] != '*' && line[0] != '\r') {
            read.push_back(static_cast<int>(i) + 1);
        }
    }
    return read;
}

// What the world's server does with a file of the other dialect.
std::string OtherDialectText(const WorldFile& file, Dialect world, int& line) {
    // file.dialect must be set, as it is read without a test. `line` is an output: each path
    // through the function sets it to the place the finding should point at.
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
        // Points at the name line and not the builders line, because it is there, looking for
        // numbers, that the CircleMUD loader stops.
        line = name;
        return text + "builders '" + header.builders + "' (line " + std::to_string(builders) +
               ") and name '" + header.name + "' (line " + std::to_string(name) + "); " + server +
               " reads line " + std::to_string(builders) + " as the zone's name and line " +
               std::to_string(name) +
               " as its numbers line, and stops at boot: \"Format error in numeric constant "
               "line\"";
    }
    // Elsewhere the difference has no single line, so the first record stands for it, or 0 for the
    // whole file when there are no records.
    line = file.records.empty() ? 0 : file.records.front().line;
    if (world == Dialect::Tba) {
        return text + server + " reads " + read + "'s form too, without what only " + server +
               "'s holds";
    }
    return text + server + " does not read " + read + "'s form: it takes its fields otherwise " +
           "or stops at boot";
}

namespace {

// Why the loader of `dialect` refuses `file`, read in the other dialect, with the line
// (Error::line) where it stops; none when it reads it too, or the file cannot be read again.
std::optional<Error> RefusalIn(const WorldFile& file, Dialect dialect) {
    // Reads the file from disk again, because the world holds it as parsed in its own dialect.
    // None comes back both when the loader accepts the file and when it cannot be read now, so
    // callers must not take none as proof that it parses.
    const Result<std::string> text = ReadWholeFile(file.path);
    if (!text) {
        return std::nullopt;
    }
    const std::string name = BareFileName(file.path);
    // The parsers return results of different types, hence the generic lambda. It copies the error
    // into the optional before the temporary result is gone.
    const auto refusal = [](const auto& read) -> std::optional<Error> {
        if (read) {
            return std::nullopt;
        }
        return read.error();
    };
    switch (file.kind) {
    case WorldKind::Zones:
        return refusal(ParseZoneIn(text.value(), name, dialect, Texts::Skipped));
    case WorldKind::Rooms:
        return refusal(ParseRoomsIn(text.value(), name, dialect));
    case WorldKind::Mobiles:
        return refusal(ParseMobilesIn(text.value(), name, dialect));
    case WorldKind::Objects:
        return refusal(ParseObjectsIn(text.value(), name, dialect));
    case WorldKind::Shops:
        return refusal(ParseShopsIn(text.value(), name, dialect));
    // No parser here takes a dialect for triggers and quests, so files of these kinds are never
    // reported as refused.
    case WorldKind::Triggers:
    case WorldKind::Quests:
        break;
    }
    return std::nullopt;
}

} // namespace

// The files read in the other dialect than most of the world's files.
void CheckDialects(FindingSink& sink) {
    // The dialect most files were read in stands for the world's server: with five tbaMUD files
    // and two CircleMUD files, the two are tried with the tbaMUD loader. A file without a known
    // dialect has no vote. On a tie, which includes no votes at all, nothing is reported.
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
        // A shop file tells no dialect by itself when both servers read it alike; one that
        // only one of them reads is read by the world's.
        if (file.kind == WorldKind::Shops && file.read()) {
            if (const std::optional<Error> refused = RefusalIn(file, most)) {
                sink.Add("unreadable-file", f, refused->line, file.kind, -1,
                         std::string("the world's server, ") + DialectName(most) +
                             ", cannot read it: " + refused->message);
            }
            // A shop file that was read is done with here, whether refused or not, and never gets
            // an other-dialect finding.
            continue;
        }
        if (file.dialect && *file.dialect != most) {
            // The world's server reads the file by its own loader: where that refuses it,
            // the boot stops there.
            if (const std::optional<Error> refused = RefusalIn(file, most)) {
                sink.Add("unreadable-file", f, refused->line, file.kind, -1,
                         "read as " + std::string(DialectName(*file.dialect)) +
                             "'s, but the world's server, " + DialectName(most) +
                             ", cannot read it: " + refused->message);
                // A refused file gets the refusal alone; other-dialect is for files the server's
                // loader accepts or for which no refusal could be found.
                continue;
            }
            // OtherDialectText fills `line`, so it has to run in a statement of its own. Called
            // among Add's arguments, it might run after `line` had been read, since C++ does not
            // fix the order of arguments.
            int line = 0;
            std::string message = OtherDialectText(file, most, line);
            sink.Add("other-dialect", f, line, file.kind, -1, std::move(message));
        }
    }
}

void CheckFiles(FindingSink& sink) {
    const World& world = sink.world();
    std::optional<Referrers> referrers; // made for the first unindexed file that needs them
    // CheckDialects reports under both names, so either one being selected is reason to run it;
    // Add then drops findings of the other.
    if (sink.runs("other-dialect") || sink.runs("unreadable-file")) {
        CheckDialects(sink);
    }
    for (int f = 0; f < FileCount(world); ++f) {
        const WorldFile& file = FileAt(world, f);
        // Such a file can still have records, whose numbers come from its '#' lines. The message
        // says so, because other checks go on using them.
        if (!file.read()) {
            std::string message = "cannot be read: " + file.unreadable;
            if (!file.records.empty()) {
                message += " (the numbers of its " + std::to_string(file.records.size()) +
                           " records are taken from their '#' lines)";
            }
            sink.Add("unreadable-file", f, file.unreadableLine, file.kind, -1, message);
        }
        if (!file.indexed && sink.runs("unindexed-file")) {
            const bool referred = file.kind == WorldKind::Rooms ||
                                  file.kind == WorldKind::Mobiles ||
                                  file.kind == WorldKind::Objects;
            // Gathering the references walks all loaded files, so it waits for the first unindexed
            // room, mobile or object file and is then kept for the files after it. A world without
            // such a file never pays for it.
            if (!referrers && referred) {
                referrers = ReferrersOf(world);
            }
            sink.Add("unindexed-file", f, 0, file.kind, -1,
                     std::string("no index names this file: the server never loads it (add it "
                                 "to ") +
                         InfoOf(file.kind).folder + "/index)" +
                         NeededOf(world, file, referrers ? &*referrers : nullptr));
        }
    }
    if (sink.runs("index-order")) {
        CheckIndexOrder(sink);
    }
    if (sink.runs("index-repeat")) {
        CheckIndexRepeats(sink);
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

// The runs() tests save walking the world for nothing; the findings would be dropped by Add in any
// case. The calls do not depend on one another, and their order shows only among findings of the
// same check.
void CheckBoot(FindingSink& sink) {
    if (sink.runs("room-outside-zone")) {
        CheckRoomSpans(sink);
    }
    if (sink.runs("too-many-applies")) {
        CheckApplies(sink);
    }
    // Called without a test because its notes and boot warnings belong to several checks, and each
    // is tested inside by its own name.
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
