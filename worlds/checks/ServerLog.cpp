/*
 * Turns the SYSERR lines of a server's boot log into findings and ties each to a place in the
 * world where it can. A line is tried against three patterns in turn: a zone command, a file with
 * a line, then a record with its number. The first that matches decides which lookup fills in the
 * place; a line that matches none, or whose lookup fails, stays a finding with just its message. A
 * "zone file:" line is held back until the next SYSERR line shows whether the two belong together.
 */
#include "worlds/checks/ServerLog.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>

namespace zw {
namespace {

namespace fs = std::filesystem;

// The file of `world` whose name ends in `name` ("world/zon/30.zon" or "30.zon"), or -1.
int FileNamed(const World& world, const std::string& name) {
    // The log may give a longer path than the world's own name for the file, or a shorter one. For
    // "world/zon/30.zon" and the file "zon/30.zon", the last 10 of its 16 characters are compared
    // and match. A name no longer than the file's, such as "30.zon", needs just the same bare
    // name. The first match in load order wins.
    const std::string bare = fs::path(name).filename().string();
    for (std::size_t f = 0; f < world.files.size(); ++f) {
        const WorldFile& file = world.files[f];
        if (fs::path(file.name).filename() == bare &&
            (name.size() <= file.name.size() ||
             name.compare(name.size() - file.name.size(), file.name.size(), file.name) == 0)) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

// The zone file of zone `number`, or -1.
int ZoneFile(const World& world, std::int32_t number) {
    for (std::size_t f = 0; f < world.files.size(); ++f) {
        const WorldFile& file = world.files[f];
        // Files the index does not name are passed over, so another file with the same zone number
        // is not taken for the one that was booted.
        if (file.kind == WorldKind::Zones && file.indexed && file.zone &&
            file.zone->header.number == number) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

// Leaves the finding's vnum and record alone; callers that know them set them afterwards. The
// index has to be a valid one, so the -1 of a failed lookup must be caught before the call.
void Place(Finding& finding, const World& world, int file, int line) {
    const WorldFile& held = world.files[static_cast<std::size_t>(file)];
    finding.file = held.path;
    finding.name = held.name;
    finding.kind = held.kind;
    finding.line = line;
}

// Places `finding` at the "#" line of record `vnum` of `kind`, when a file holds it.
void PlaceRecord(Finding& finding, const World& world, WorldKind kind, std::int32_t vnum) {
    // Takes the first holder in load order, and leaves the finding unplaced when there is none.
    // This works for a file its reader refused too, since its records were still scanned.
    const std::span<const VnumHolder> holders = world.holders(kind, vnum);
    if (holders.empty()) {
        return;
    }
    const VnumHolder& holder = holders.front();
    const WorldFile& file = world.files[static_cast<std::size_t>(holder.file)];
    Place(finding, world, holder.file, file.records[static_cast<std::size_t>(holder.record)].line);
    finding.vnum = vnum;
    finding.record = holder.record;
}

// The kind a server's word for a record names ("Room", "mob", "obj").
std::optional<WorldKind> KindOfWord(std::string word) {
    // std::tolower is undefined for negative values, which a plain char can have, hence the cast
    // to unsigned char.
    for (char& c : word) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (word == "room") {
        return WorldKind::Rooms;
    }
    if (word == "mob" || word == "mobile") {
        return WorldKind::Mobiles;
    }
    if (word == "obj" || word == "object") {
        return WorldKind::Objects;
    }
    if (word == "shop") {
        return WorldKind::Shops;
    }
    if (word == "trigger" || word == "trig") {
        return WorldKind::Triggers;
    }
    if (word == "quest") {
        return WorldKind::Quests;
    }
    return std::nullopt;
}

} // namespace

std::vector<Finding> ServerLogFindings(const std::string& output, const World& world) {
    static const std::regex zoneCommand(R"(offending cmd: '.' cmd in zone #(-?\d+), line (\d+))");
    static const std::regex fileLine(
        R"(in ([^ ,]+\.(?:zon|wld|mob|obj|shp|trg|qst)),? line (\d+))");
    // The \b keeps the end of a longer word, as in "mushroom 12", from passing for a room. Each
    // word listed here needs its case in KindOfWord, or its lines stay unplaced.
    static const std::regex record(
        R"(\b(Room|room|mob|Mob|mobile|obj|object|Object|shop|Shop|trigger|trig|quest|Quest) ?#?(-?\d+))");
    std::vector<Finding> findings;
    std::istringstream in(output);
    std::string pendingZone; // a "zone file:" line waiting for its "offending cmd" line
    for (std::string line; std::getline(in, line);) {
        // Cutting at "SYSERR" drops the time stamp before it. Lines without it are skipped and do
        // not part a "zone file:" line from its partner.
        const std::size_t at = line.find("SYSERR");
        if (at == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(at);
        std::smatch m;
        if (text.find("zone file:") != std::string::npos) {
            // Two "zone file:" lines in a row: the one held so far has no partner and goes out
            // alone before the new one takes its place.
            if (!pendingZone.empty()) {
                Finding alone;
                alone.check = "server-boot";
                alone.message = pendingZone;
                findings.push_back(alone);
            }
            pendingZone = text;
            continue;
        }
        Finding finding;
        finding.check = "server-boot";
        finding.message = text;
        if (std::regex_search(text, m, zoneCommand)) {
            if (!pendingZone.empty()) {
                // Clearing the held line marks it as used; otherwise the check further down would
                // report it a second time.
                finding.message = pendingZone + " (" + text.substr(text.find("offending")) + ")";
                pendingZone.clear();
            }
            const std::int32_t zone = std::stoi(m[1]);
            if (const int file = ZoneFile(world, zone); file >= 0) {
                Place(finding, world, file, std::stoi(m[2]));
                finding.vnum = zone;
            }
        } else if (std::regex_search(text, m, fileLine)) {
            if (const int file = FileNamed(world, m[1]); file >= 0) {
                Place(finding, world, file, std::stoi(m[2]));
            }
        } else if (std::regex_search(text, m, record)) {
            if (const std::optional<WorldKind> kind = KindOfWord(m[1])) {
                PlaceRecord(finding, world, *kind, std::stoi(m[2]));
            }
        }
        // A line still held here was followed by some other error. It goes out first, which keeps
        // the findings in the order logged.
        if (!pendingZone.empty()) {
            Finding alone;
            alone.check = "server-boot";
            alone.message = pendingZone;
            findings.push_back(alone);
            pendingZone.clear();
        }
        findings.push_back(std::move(finding));
    }
    // The log ended before a partner came, so the held line must go out here or be lost.
    if (!pendingZone.empty()) {
        Finding alone;
        alone.check = "server-boot";
        alone.message = pendingZone;
        findings.push_back(alone);
    }
    return findings;
}

} // namespace zw
