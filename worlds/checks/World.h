#pragma once

#include "core/Dialect.h"
#include "core/FlagString.h"
#include "core/Result.h"
#include "quests/records/QuestRecord.h"
#include "rooms/records/RoomRecord.h"
#include "shops/records/ShopRecord.h"
#include "triggers/records/TriggerRecord.h"
#include "zones/records/ZoneDocument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zw {

// The kinds of world file, in the order the servers boot them.
enum class WorldKind { Zones, Rooms, Mobiles, Objects, Shops, Triggers, Quests };
inline constexpr int WorldKindCount = 7;

struct WorldKindInfo {
    WorldKind kind;
    const char* folder;    // "wld": the folder of the servers' layout
    const char* extension; // ".wld"
    const char* noun;      // "room"
};
inline constexpr WorldKindInfo WorldKinds[WorldKindCount] = {
    {WorldKind::Zones, "zon", ".zon", "zone"},     {WorldKind::Rooms, "wld", ".wld", "room"},
    {WorldKind::Mobiles, "mob", ".mob", "mobile"}, {WorldKind::Objects, "obj", ".obj", "object"},
    {WorldKind::Shops, "shp", ".shp", "shop"},     {WorldKind::Triggers, "trg", ".trg", "trigger"},
    {WorldKind::Quests, "qst", ".qst", "quest"},
};
inline const WorldKindInfo& InfoOf(WorldKind kind) {
    return WorldKinds[static_cast<int>(kind)];
}

// A record's number and the line of its "#" line.
struct RecordPlace {
    std::int32_t vnum = 0;
    int line = 0;
};

// A trigger a record names ("T 1200" after a room, mobile or object of tbaMUD).
struct TriggerUse {
    std::int32_t trigger = 0;
    std::int32_t owner = 0; // the record's number
    int line = 0;
};

// An exit as the checks see it: whether the room has it, where it leads, its door and
// key, and the line of its "D" line.
struct WorldExit {
    bool used = false;
    std::int16_t door = 0; // the door flag: 0 no door
    std::int32_t to = -1;  // -1: nowhere
    std::int32_t key = -1;
    int line = 0;
};

// A room as the checks see it: its number and its exits by direction.
struct WorldRoom {
    std::int32_t vnum = 0;
    std::array<WorldExit, DirectionCount> exits{};
};

// One file of a world and what was read of it.
struct WorldFile {
    WorldKind kind = WorldKind::Rooms;
    std::string path;    // the world folder joined with `name`, as given
    std::string name;    // relative to the world folder: "wld/30.wld", or "30.wld" when flat
    bool indexed = true; // named by its folder's index (always, in a flat folder)
    // Why the file's reader refused it ("" when read). A refused file's records are still
    // numbered from its "#" lines, so that what refers to them is not reported missing.
    std::string unreadable;
    int unreadableLine = 0;

    // Every record's number and "#" line, in file order (also for a refused file, from
    // its "#" lines).
    std::vector<RecordPlace> records;
    // The triggers tbaMUD's rooms, mobiles and objects name, from their records (of a
    // refused file, from its "T" lines).
    std::vector<TriggerUse> triggers;

    // What the checks take of what the reader of the kind read; only that of `kind` is
    // filled. The rest of a record is let go as soon as the file is read (a world holds
    // tens of thousands of records); of the texts of rooms, mobiles and objects only the
    // names are kept, even while a file is read (Texts::Names).
    std::vector<WorldRoom> rooms;          // by record
    std::vector<int> objectApplies;        // by record: how many applies the object has
    std::vector<FlagBits> objectExtras;    // by record: the object's extra (effect) flag bits
    std::vector<FlagBits> objectWears;     // by record: the object's wear flag bits
    std::vector<std::int16_t> objectTypes; // by record: the object's type
    std::vector<std::int32_t> alignments;  // by record of a mobile file: the alignment
    std::vector<ReadNote> notes;           // what the reader found the server reads otherwise
    // What the server logs of the file's records as it loads them (flag bits it does not
    // know, an object's negative weight), each under the check that reports it.
    struct BootWarning {
        const char* check;
        int line = 0;
        std::int32_t vnum = 0;
        std::string message;
    };
    std::vector<BootWarning> bootWarnings;
    // By record of a file of rooms, mobiles or objects that was read: a room's name, a
    // mobile's or an object's short description (the names of a zone's commands).
    std::vector<std::string> names;
    ShopDocument shops;
    // By record of a quest file that was read: the number of the quest's questmaster.
    std::vector<std::int32_t> questmasters;
    // By record of a quest file that was read: the quest.
    std::vector<QuestRecord> quests;
    std::optional<ZoneDocument> zone;
    // By record of a trigger file that was read: the trigger less its argument list, and
    // the line of the file its script begins on.
    std::vector<TriggerRecord> scripts;
    std::vector<int> scriptLines;
    // The dialect the file was read as: of a zone file, and of a file of rooms, mobiles or
    // objects that holds a record (none of a file that tells nothing). Shop files have
    // none: both servers read the common form alike.
    std::optional<Dialect> dialect;

    bool read() const { return unreadable.empty(); }
};

// An index file's line naming a file that is not there.
struct MissingIndexFile {
    WorldKind kind;
    std::string index; // "wld/index"
    std::string path;
    int line = 0;
    std::string named; // "31.wld"
    // What stands there in place of a file ("a named pipe (FIFO)", "a folder"); "" when
    // nothing does.
    std::string there;
};

// An index file's line naming, again, a file it named on an earlier line. The server
// loads the file once for each time its index names it.
struct RepeatedIndexFile {
    WorldKind kind;
    std::string index; // "wld/index"
    std::string path;
    int line = 0;
    int firstLine = 0; // the line that named it first
    std::string named; // "31.wld"
};

// Where a number of a kind is held: the file (by index in World::files) and the record.
struct VnumHolder {
    int file = 0;
    int record = 0; // index in the file's `records`
};

// Every number of one kind, sorted, each with its holders in load order: looked up by
// binary search over contiguous arrays.
struct VnumIndex {
    std::vector<std::int32_t> vnums; // sorted, one entry per holder
    std::vector<VnumHolder> holders; // beside `vnums`
    std::size_t distinct = 0;        // how many numbers
    // For each number from the lowest to the highest, when that span is not too large:
    // the position in `vnums` of its first holder (-1: none), looked up directly.
    std::int32_t low = 0;
    std::vector<std::int32_t> firstAt;

    // The position in `vnums` of the first holder of `vnum`, or -1 when none holds it.
    std::int32_t position(std::int32_t vnum) const {
        if (!firstAt.empty()) {
            const std::int64_t at = std::int64_t{vnum} - low;
            return at >= 0 && at < static_cast<std::int64_t>(firstAt.size())
                       ? firstAt[static_cast<std::size_t>(at)]
                       : -1;
        }
        const auto found = std::lower_bound(vnums.begin(), vnums.end(), vnum);
        return found != vnums.end() && *found == vnum
                   ? static_cast<std::int32_t>(found - vnums.begin())
                   : -1;
    }
    bool has(std::int32_t vnum) const { return position(vnum) >= 0; }
};

// Every world file of a folder, in the order the servers load them, and an index of
// every record number of every kind.
struct World {
    World() = default;
    World(const World&) = default;
    World(World&&) = default;
    World& operator=(const World&) = default;
    World& operator=(World&&) = default;
    // Frees the files side by side, as they were read: a world holds many small
    // allocations, each record's texts.
    ~World();

    std::string folder;
    bool serverLayout = false; // wld/ mob/ obj/ ... with their index files
    std::vector<WorldFile> files;
    std::vector<MissingIndexFile> missing;
    std::vector<RepeatedIndexFile> repeated;
    std::array<VnumIndex, WorldKindCount> vnums;

    bool has(WorldKind kind, std::int32_t vnum) const {
        return vnums[static_cast<std::size_t>(kind)].has(vnum);
    }
    // The holders of `vnum`, in load order; empty when none.
    std::span<const VnumHolder> holders(WorldKind kind, std::int32_t vnum) const;
};

// Runs `work(0)` to `work(count - 1)` on up to eight threads (this one among them), no
// more than the processors the process may run on, each index once; returns when all are
// done.
void SideBySide(int count, const std::function<void(int)>& work);

// Called while a world is read: files read so far, of how many. It may be called from
// the threads that read the files, one call at a time.
using WorldProgress = std::function<void(int done, int total)>;

// Reads the world in `folder`: the servers' layout when it holds any of the kinds'
// folders (each file its index names, in index order, then the files of the kind's
// extension it does not name), otherwise every file of a known extension in `folder`
// itself, by zone number. A file the readers refuse is kept with its error and does not
// stop the rest. Up to eight files are read at once. Fails only when `folder` cannot be
// listed.
Result<World> ReadWorld(const std::string& folder, const WorldProgress& progress = {});

// The files of the world in `folder` as ReadWorld lists them, none read yet; `also` (a
// name relative to `folder`, "wld/30.wld" or "30.wld") is listed as if it were there.
Result<World> ListWorld(const std::string& folder, const std::string& also = {});

// Reads a listed file from its path, or from `data`, the text it holds.
void ReadWorldFile(WorldFile& file);
void ReadWorldFile(WorldFile& file, std::string_view data);

// Builds the world's index of record numbers from its files' records.
void IndexWorld(World& world);

// The line of each record's "#" line in a document read from a file: the first line of
// the record's bytes that begins with "#", counting the bytes of the file's head and of
// the records before it.
template <typename Record> std::vector<int> RecordStartLines(const Document<Record>& document) {
    std::vector<int> lines;
    lines.reserve(document.entries.size());
    int line = 1 + static_cast<int>(std::count(document.head.begin(), document.head.end(), '\n'));
    for (const Entry<Record>& entry : document.entries) {
        const std::string_view raw = document.raw(entry);
        // Most records begin with their "#" line; comments and blank lines may stand first.
        std::size_t at = 0;
        while (at < raw.size() && raw[at] != '#') {
            const std::size_t next = raw.find('\n', at);
            at = next == std::string::npos ? raw.size() : next + 1;
        }
        const auto before =
            std::count(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        lines.push_back(line + static_cast<int>(before));
        line += static_cast<int>(std::count(raw.begin(), raw.end(), '\n'));
    }
    return lines;
}

} // namespace zw
