/*
 * Keeps one world folder parsed in memory and tells what a save would newly break before the file
 * is written. Queries take the lock and then call refresh, which reads again only the files whose
 * size or time changed. A save is tried by putting its parsed bytes into the world, running the
 * checks, putting the old file back and subtracting the findings there were before. errorsOf also
 * keeps the tried file, index and findings, so that forget can adopt them once the disk holds the
 * same bytes. The mutex is not recursive: refresh and withSaved lock nothing themselves and rely
 * on their callers holding it.
 */
#include "worlds/checks/SaveChecks.h"

#include "core/FileRead.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zw {
namespace {

namespace fs = std::filesystem;

// Order counts: the same entries in another order are a difference. With both ends given,
// std::equal also tells lists of unequal length apart.
bool SameMissing(const std::vector<MissingIndexFile>& a, const std::vector<MissingIndexFile>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.kind == y.kind && x.path == y.path && x.line == y.line && x.named == y.named;
    });
}

int FileNamed(const World& world, const std::string& name) {
    for (std::size_t f = 0; f < world.files.size(); ++f) {
        if (world.files[f].name == name) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

} // namespace

// A file is named relative to the world only when its folder is a kind's folder and holds an
// index. So "lib/wld/45.wld" gives {"lib", "wld/45.wld"} with an index beside it, and {"lib/wld",
// "45.wld"} without one.
WorldPlace WorldPlaceOf(const std::string& path) {
    const fs::path file(path);
    fs::path dir = file.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    if (dir.empty()) {
        dir = ".";
    }
    const std::string folder = dir.filename().string();
    std::error_code ec;
    for (const WorldKindInfo& info : WorldKinds) {
        if (folder == info.folder && fs::is_regular_file(dir / "index", ec)) {
            fs::path above = dir.parent_path();
            return {above.empty() ? std::string(".") : above.string(),
                    folder + "/" + file.filename().string()};
        }
    }
    return {dir.string(), file.filename().string()};
}

// Subtracts as a multiset, so repeated findings count: two of a key before and three after leave
// the last one as new. Line and message are not in the key, since an edit higher up moves a
// finding's line without making it new. The keys are views into both arguments, which outlive the
// map.
std::vector<Finding> NewFindings(const std::vector<Finding>& before,
                                 const std::vector<Finding>& after) {
    using Key = std::tuple<std::string_view, std::string_view, WorldKind, std::int32_t>;
    const auto key = [](const Finding& f) { return Key{f.check, f.name, f.kind, f.vnum}; };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = std::hash<std::string_view>{}(std::get<0>(k));
            h = h * 31 + std::hash<std::string_view>{}(std::get<1>(k));
            h = h * 31 + static_cast<std::size_t>(std::get<2>(k));
            return h * 31 + std::hash<std::int32_t>{}(std::get<3>(k));
        }
    };
    std::unordered_map<Key, int, KeyHash> had;
    had.reserve(before.size());
    for (const Finding& finding : before) {
        ++had[key(finding)];
    }
    std::vector<Finding> fresh;
    for (const Finding& finding : after) {
        const auto it = had.find(key(finding));
        if (it != had.end() && it->second > 0) {
            --it->second;
        } else {
            fresh.push_back(finding);
        }
    }
    return fresh;
}

// Brings world_ in step with the disk, and raises generation_ whenever its content changes, so
// that a pending save can tell it was tried on another world. The caller holds lock_.
void SaveChecker::refresh(const std::string& folder) {
    Result<World> listed = ListWorld(folder);
    if (!listed) {
        // A folder that cannot be listed leaves nothing of the last world behind. Callers see this
        // as fresh_ being false and answer with an empty result.
        world_ = World{};
        stamps_.clear();
        findings_.clear();
        folder_.clear();
        fresh_ = false;
        checked_ = false;
        ++generation_;
        return;
    }
    World& next = listed.value();
    const bool sameFolder = fresh_ && folder_ == folder;
    std::unordered_map<std::string, std::size_t> cached;
    if (sameFolder) {
        for (std::size_t f = 0; f < world_.files.size(); ++f) {
            cached.emplace(world_.files[f].name, f);
        }
    }
    // What the listing alone can show: another folder, more or fewer files, another layout, or
    // other missing index entries. The loop below adds changes in single files.
    bool changed = !sameFolder || next.files.size() != world_.files.size() ||
                   next.serverLayout != world_.serverLayout ||
                   !SameMissing(next.missing, world_.missing);
    std::vector<Stamp> stamps(next.files.size());
    std::vector<std::size_t> unread;
    for (std::size_t f = 0; f < next.files.size(); ++f) {
        WorldFile& file = next.files[f];
        std::error_code sizeError, timeError;
        const auto size = fs::file_size(file.path, sizeError);
        const auto time = fs::last_write_time(file.path, timeError);
        stamps[f] = {sizeError ? 0 : size,
                     timeError ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count())};
        const auto at = cached.find(file.name);
        // A parsed file is used again only if both of its stamp's parts could be read; the zeros
        // put in for a failure never count as a match.
        if (at != cached.end() && stamps_[at->second] == stamps[f] && !sizeError && !timeError &&
            world_.files[at->second].kind == file.kind) {
            // The flag comes from the new listing, because an index can gain or drop a file whose
            // own bytes stay the same. It must be saved before the move overwrites it.
            const bool indexed = file.indexed;
            // A shifted position counts as a change even for an untouched file, as the number
            // index refers to files by their place in the list.
            changed = changed || at->second != f || world_.files[at->second].indexed != indexed;
            file = std::move(world_.files[at->second]);
            file.indexed = indexed;
        } else {
            unread.push_back(f);
            changed = true;
        }
    }
    // Each i picks a different entry of unread, so no two calls fill the same file.
    SideBySide(static_cast<int>(unread.size()),
               [&](int i) { ReadWorldFile(next.files[unread[static_cast<std::size_t>(i)]]); });
    if (changed) {
        IndexWorld(next);
    } else {
        // With every file in its old place and unread anew, the old index still fits.
        next.vnums = std::move(world_.vnums);
    }
    world_ = std::move(next);
    stamps_ = std::move(stamps);
    folder_ = folder;
    fresh_ = true;
    // Findings outlive a refresh only when nothing changed; otherwise the next caller that needs
    // them runs the checks again.
    checked_ = checked_ && !changed;
    generation_ += changed ? 1 : 0;
}

// A time of -1 marks a file that could not be measured, which forget tests before it trusts a
// stamp.
SaveChecker::Stamp SaveChecker::StampOf(const std::string& path) {
    std::error_code sizeError, timeError;
    const auto size = fs::file_size(path, sizeError);
    const auto time = fs::last_write_time(path, timeError);
    if (sizeError || timeError) {
        return {0, -1};
    }
    return {size, static_cast<std::int64_t>(time.time_since_epoch().count())};
}

// Tells the checker that the file at `path` was written. The pending save is taken out first, so
// it is used at most once, whether or not it fits.
void SaveChecker::forget(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    std::optional<Pending> pending = std::move(pending_);
    pending_.reset();
    std::error_code error;
    const fs::path wanted = fs::weakly_canonical(path, error);
    const fs::path target = error ? fs::path(path) : wanted;
    // Comparing file names first spares a disk lookup for nearly all files; equivalent then
    // settles different spellings of one path, and an error there counts as no match.
    const auto isTarget = [&target](const std::string& held) {
        std::error_code same;
        return fs::path(held).filename() == target.filename() &&
               fs::equivalent(fs::path(held), target, same);
    };
    // An equal generation means world_ is still the one the save was tried on, so the kept
    // position and index fit it.
    if (pending && pending->generation == generation_ && fresh_ && isTarget(pending->read.path)) {
        // The bytes checked are those on disk (read back, as another program may have
        // written the file since): the world checked is the world as it stands.
        const Stamp stamp = StampOf(pending->read.path);
        // Read after the stamp was taken: a write that slips in later leaves an older stamp
        // behind, and the next refresh can notice it.
        const Result<std::string> onDisk = ReadWholeFile(pending->read.path);
        if (onDisk && stamp.time != -1 && onDisk.value().size() == pending->size &&
            std::hash<std::string_view>{}(onDisk.value()) == pending->hash) {
            const auto at = static_cast<std::ptrdiff_t>(pending->file);
            // files and stamps_ are parallel, so a new file has to be inserted at the same place
            // in both.
            if (pending->added) {
                world_.files.insert(world_.files.begin() + at, std::move(pending->read));
                stamps_.insert(stamps_.begin() + at, stamp);
            } else {
                world_.files[static_cast<std::size_t>(at)] = std::move(pending->read);
                stamps_[static_cast<std::size_t>(at)] = stamp;
            }
            world_.vnums = std::move(pending->vnums);
            findings_ = std::move(pending->findings);
            checked_ = true;
            ++generation_;
            return;
        }
    }
    // Without a usable pending save, the spoiled stamp makes the next refresh read the file even
    // if its size and time came out unchanged. A file not yet in the list needs no mark, as the
    // listing will bring it in.
    for (std::size_t f = 0; f < world_.files.size() && f < stamps_.size(); ++f) {
        if (isTarget(world_.files[f].path)) {
            stamps_[f] = {0, -1};
        }
    }
}

// The folder comes from NamesFolderOf, not WorldPlaceOf; if the two differ, the refresh replaces
// the cached world.
ZoneNames SaveChecker::namesOf(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    refresh(NamesFolderOf(path));
    return fresh_ ? NamesFrom(world_, path) : ZoneNames{};
}

// Does the slow part ahead of time: errorsOf then finds findings_ ready unless the disk changes in
// between.
void SaveChecker::prepare(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    refresh(WorldPlaceOf(path).folder);
    if (fresh_ && !checked_) {
        findings_ = CheckWorld(world_);
        checked_ = true;
    }
}

SaveChecker::BootZones SaveChecker::bootZonesOf(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    const std::string folder = NamesFolderOf(path);
    refresh(folder);
    BootZones boot;
    if (!fresh_) {
        return boot;
    }
    const WorldPlace place = WorldPlaceOf(path);
    for (const WorldFile& file : world_.files) {
        if (file.kind == WorldKind::Zones && file.indexed && file.zone) {
            // The name is relative to its folder, so it is compared only when both folders agree.
            // The size is taken before the push: the third indexed zone gets 2.
            if (place.folder == folder && file.name == place.name) {
                boot.self = static_cast<int>(boot.zones.size());
            }
            boot.zones.push_back(*file.zone);
            boot.paths.push_back(file.path);
        }
    }
    return boot;
}

// Runs `check` while world_ holds the save, then restores the world. Needs a world refreshed for
// the save's folder, and returns false without calling `check` when there is none or the file has
// no place in it.
bool SaveChecker::withSaved(const PendingSave& save,
                            const std::function<void(WorldKind kind)>& check, Saved* kept) {
    const WorldPlace place = WorldPlaceOf(save.path);
    if (!fresh_ || folder_ != place.folder) {
        return false;
    }
    // The file as the Save would leave it, in its place among the world's files: a file
    // not written yet goes where the listing would put it.
    int at = FileNamed(world_, place.name);
    const bool added = at < 0;
    WorldFile saved;
    if (added) {
        const Result<World> listed = ListWorld(place.folder, place.name);
        at = listed ? FileNamed(listed.value(), place.name) : -1;
        if (at < 0) {
            return false; // not a world file: no check reads it
        }
        saved = listed.value().files[static_cast<std::size_t>(at)];
        // An empty entry holds the place until the swap. stamps_ gets none, so the two lists are
        // out of step until the erase below, and `check` must not refresh.
        world_.files.insert(world_.files.begin() + at, WorldFile{});
    } else {
        // Only the file's identity is carried over; its records come from the save's bytes.
        const WorldFile& onDisk = world_.files[static_cast<std::size_t>(at)];
        saved.kind = onDisk.kind;
        saved.path = onDisk.path;
        saved.name = onDisk.name;
        saved.indexed = onDisk.indexed;
    }
    const WorldKind kind = saved.kind;
    ReadWorldFile(saved, save.bytes);
    WorldFile& slot = world_.files[static_cast<std::size_t>(at)];
    std::swap(slot, saved);
    // The disk's index is set aside, not lost, so restoring the world needs no second indexing.
    auto index = std::move(world_.vnums);
    IndexWorld(world_);
    check(kind);
    // The world as on disk again; `saved` and `index` hold the file and index as saved.
    std::swap(world_.files[static_cast<std::size_t>(at)], saved);
    // Erasing comes after the swap, when the place holds the empty entry again; before it, the
    // saved file would be lost.
    if (added) {
        world_.files.erase(world_.files.begin() + at);
    }
    std::swap(world_.vnums, index);
    if (kept) {
        *kept = Saved{at, added, std::move(saved), std::move(index)};
    }
    return true;
}

// No value means the world could not be read; an empty set of names means it was read and makes no
// globals.
std::optional<ScriptNames> SaveChecker::scriptGlobalsOf(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    refresh(WorldPlaceOf(path).folder);
    if (!fresh_) {
        return std::nullopt;
    }
    ScriptNames names;
    for (const WorldFile& file : world_.files) {
        for (const TriggerRecord& trigger : file.scripts) {
            AddScriptGlobals(trigger, names);
        }
    }
    return names;
}

std::vector<Finding> SaveChecker::findingsOf(const PendingSave& save,
                                             const CheckSelection& selection) {
    const std::lock_guard<std::mutex> guard(lock_);
    refresh(WorldPlaceOf(save.path).folder);
    if (!fresh_) {
        return {};
    }
    // Checked afresh and not taken from findings_, which comes from a run without this selection;
    // both sides must run the same checks for the subtraction to hold.
    const std::vector<Finding> before = CheckWorld(world_, selection);
    std::vector<Finding> found;
    withSaved(save, [&](WorldKind kind) {
        for (Finding& finding : NewFindings(before, CheckWorld(world_, selection))) {
            if (finding.kind == kind && finding.vnum == save.vnum) {
                found.push_back(std::move(finding));
            }
        }
    });
    return found;
}

// Reports on the file as it is on disk, old findings included.
std::vector<Finding> SaveChecker::fileFindings(const std::string& path,
                                               const CheckSelection& selection) {
    const std::lock_guard<std::mutex> guard(lock_);
    const WorldPlace place = WorldPlaceOf(path);
    refresh(place.folder);
    std::vector<Finding> found;
    if (!fresh_) {
        return found;
    }
    for (Finding& finding : CheckWorld(world_, selection)) {
        if (finding.name == place.name) {
            found.push_back(std::move(finding));
        }
    }
    return found;
}

// Returns the errors the save would add, leaving out those already there and those of lesser
// severity. An empty list can also mean that the world could not be read or the file is not part
// of it.
std::vector<std::string> SaveChecker::errorsOf(const PendingSave& save) {
    const std::lock_guard<std::mutex> guard(lock_);
    const WorldPlace place = WorldPlaceOf(save.path);
    refresh(place.folder);
    if (!fresh_) {
        return {};
    }
    if (!checked_) {
        findings_ = CheckWorld(world_);
        checked_ = true;
    }
    WorldKind kind = WorldKind::Rooms;
    std::vector<Finding> after;
    Saved kept;
    if (!withSaved(
            save,
            [&](WorldKind saved) {
                kind = saved;
                after = CheckWorld(world_);
            },
            &kept)) {
        return {};
    }
    std::vector<std::string> errors;
    for (const Finding& finding : NewFindings(findings_, after)) {
        // A new error counts if it is about the saved record or lies in the saved file. Zones need
        // the third case: lowering a zone's top can strand rooms that belong to other files.
        const bool concerns = (finding.kind == kind && finding.vnum == save.vnum) ||
                              finding.name == place.name ||
                              (kind == WorldKind::Zones && finding.check == "room-outside-zone");
        if (finding.severity == Severity::Error && concerns) {
            errors.push_back(finding.message + " [" + finding.check + "]");
        }
    }
    // The Save's world is kept for the write that follows: it need not be read again.
    pending_ = Pending{kept.file,
                       kept.added,
                       save.bytes.size(),
                       std::hash<std::string_view>{}(save.bytes),
                       std::move(kept.read),
                       std::move(after),
                       std::move(kept.vnums),
                       generation_};
    return errors;
}

} // namespace zw
