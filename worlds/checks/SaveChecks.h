#pragma once

#include "triggers/records/ScriptLint.h"
#include "worlds/checks/WorldChecks.h"
#include "worlds/names/ZoneNames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// Where a world file stands: the world folder it belongs to and its name there. A file
// in a kind's folder of the servers' layout ("wld/" with its index beside it) belongs to
// the folder above; any other to its own folder.
struct WorldPlace {
    std::string folder; // "/muds/lib/world"
    std::string name;   // "wld/30.wld", or "30.wld" in a flat folder
};
WorldPlace WorldPlaceOf(const std::string& path);

// The findings of `after` that `before` does not have: a finding is the same when its
// check, file, kind and record are (its line and words may have moved with the records
// before it). A check that finds a record more often after than before has the
// findings past the count before as new.
std::vector<Finding> NewFindings(const std::vector<Finding>& before,
                                 const std::vector<Finding>& after);

// A Save an editor is about to do: the file at `path` is to hold `bytes`, and its record
// numbered `vnum` (of the file's kind) is the one saved.
struct PendingSave {
    std::string path;
    std::string bytes;
    std::int32_t vnum = 0;
};

// Runs the world checks for an editor's Save: the world the file belongs to as on disk,
// and as it would be with the file written, and tells the error-level findings the
// Save would create that concern the saved record (its own number, its file, and for a
// zone the rooms its span takes in), in the checks' words. The world as read is kept
// and read again only where a file's size or time changed, so that a Save of a large
// world does not read it whole each time; the zone and shop editors take the names of
// their numbers from it too.
class SaveChecker {
public:
    // "room 3001 is also at wld/30.wld line 12; the server finds only one of them
    // [duplicate-vnum]", one line per finding.
    std::vector<std::string> errorsOf(const PendingSave& save);

    // Reads and checks the world the file at `path` belongs to, as its first Save's check
    // would, so that the check of that Save reads again only what changed since. Safe to
    // run on another thread than the Saves: each call waits for the one before.
    void prepare(const std::string& path);

    // The findings of the checks `selection` runs that the Save would create and that
    // concern the saved record (its kind and number), whatever their severity.
    std::vector<Finding> findingsOf(const PendingSave& save, const CheckSelection& selection);

    // The findings of the checks `selection` runs in the file at `path`, in the world as
    // on disk; none when its folder cannot be listed.
    std::vector<Finding> fileFindings(const std::string& path, const CheckSelection& selection);

    // The names for the zone or shop file at `path` (NamesFrom) from the world kept of
    // NamesFolderOf(path), brought up to date with the files on disk first; empty names
    // when that folder cannot be listed.
    ZoneNames namesOf(const std::string& path);

    // The variables the triggers of the world of `path` make global (AddScriptGlobals),
    // as on disk; nothing when its folder cannot be listed.
    std::optional<ScriptNames> scriptGlobalsOf(const std::string& path);
    // The zone files of the world kept of NamesFolderOf(path), as on disk, in the order
    // the server boots them (BootOrder), and the place of the zone file at `path` among
    // them (-1 when its index does not name it, or it is not the world's); no zones when
    // that folder cannot be listed.
    struct BootZones {
        std::vector<ZoneDocument> zones;
        std::vector<std::string> paths; // beside `zones`: each one's file
        int self = -1;
    };
    BootZones bootZonesOf(const std::string& path);

    // The file at `path` was just written here: the next check or names read it again,
    // whatever its size and time say (a write within the clock's tick keeps its time).
    // When it now holds the bytes the last check was asked about, the world checked then
    // becomes the world as on disk instead, so that the next Save's check does not check
    // the world twice again.
    void forget(const std::string& path);

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& path);
    // Brings `world_` up to date with the files of `folder` on disk, reading again only
    // the files whose size or time changed.
    void refresh(const std::string& folder);
    // The file as a Save leaves it, and where it stands among the world's files.
    struct Saved {
        int file = -1;      // its index in world_.files, with the file in its place
        bool added = false; // a file the Save adds to the world
        WorldFile read;     // the saved bytes as read
        std::array<VnumIndex, WorldKindCount> vnums; // the world's index with them
    };
    // Puts the file of `save` in the world (refreshed for its folder) as the Save would
    // leave it, runs `check` with the file's kind, and puts the world back as on disk,
    // leaving in `kept` what the Save made; false, without running it, when the file is
    // no world file or its folder could not be listed.
    bool withSaved(const PendingSave& save, const std::function<void(WorldKind kind)>& check,
                   Saved* kept = nullptr);

    // The world as the last check's Save would leave it, kept until that Save is written.
    struct Pending {
        int file = -1;      // its index in world_.files, with the file in its place
        bool added = false; // a file the Save adds to the world
        std::size_t size = 0;
        std::size_t hash = 0; // of the bytes to be written
        WorldFile read;       // those bytes as read
        std::vector<Finding> findings;
        std::array<VnumIndex, WorldKindCount> vnums;
        std::uint64_t generation = 0;
    };

    std::mutex lock_;
    std::optional<Pending> pending_;
    std::uint64_t generation_ = 0; // counts the changes of world_ read from disk
    std::string folder_;
    World world_;
    std::vector<Stamp> stamps_; // beside world_.files
    std::vector<Finding> findings_;
    bool fresh_ = false;
    bool checked_ = false; // findings_ are those of world_ (made when a Save asks)
};

} // namespace zw
