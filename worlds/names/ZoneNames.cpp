#include "worlds/names/ZoneNames.h"

#include "worlds/checks/SaveChecks.h"
#include "worlds/checks/World.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zw {
namespace {

namespace fs = std::filesystem;

template <typename Map> const auto* Find(const Map& map, std::int32_t vnum) {
    const auto it = map.find(vnum);
    return it == map.end() ? nullptr : &it->second;
}

// The kinds whose records a zone's commands name, in the order their names are taken.
constexpr WorldKind NamedKinds[] = {WorldKind::Rooms, WorldKind::Mobiles, WorldKind::Objects};

// Whether `folder` holds a file of the zone `stem` of one of the named kinds.
bool HoldsZoneFiles(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    for (const WorldKind kind : NamedKinds) {
        if (fs::exists(folder / (stem + InfoOf(kind).extension), ec)) {
            return true;
        }
    }
    return false;
}

// Whether `file` is a zone file in a folder "zon" or a shop file in a folder "shp".
bool InKindFolder(const fs::path& file, const fs::path& folder) {
    for (const WorldKind kind : {WorldKind::Zones, WorldKind::Shops}) {
        const WorldKindInfo& info = InfoOf(kind);
        if (file.extension() == info.extension && folder.filename() == info.folder) {
            return true;
        }
    }
    return false;
}

// Adds the names of one file of the world, or its error when it was not read; without
// `texts`, every name is empty (what a reset needs of the records is the rest).
void AddNames(const WorldFile& file, ZoneNames& names, bool texts = true) {
    // Trigger files are not among the files the names are told to come from.
    if (file.kind == WorldKind::Triggers) {
        for (const TriggerRecord& trigger : file.scripts) {
            names.scripts.emplace(trigger.vnum, ZoneNames::Script{trigger.attachType,
                                                                  ReadFlagString(trigger.types),
                                                                  trigger.numericArg});
            names.triggers.emplace(
                trigger.vnum,
                ZoneNames::Trigger{texts ? trigger.name : std::string(), trigger.attachType});
        }
        return;
    }
    const std::string bare = fs::path(file.name).filename().string();
    if (!file.read()) {
        names.skipped.push_back({bare, file.unreadableLine, file.unreadable});
        return;
    }
    names.filesRead.push_back(bare);
    names.places.push_back(file.name);
    const int index = static_cast<int>(names.places.size()) - 1;
    auto& scripts = file.kind == WorldKind::Rooms     ? names.roomScripts
                    : file.kind == WorldKind::Mobiles ? names.mobileScripts
                                                      : names.objectScripts;
    // A vnum already named keeps its first record's triggers, as its name.
    std::map<std::int32_t, std::vector<std::int32_t>> own;
    for (const TriggerUse& use : file.triggers) {
        own[use.owner].push_back(use.trigger);
    }
    for (auto& [owner, triggers] : own) {
        scripts.emplace(owner, std::move(triggers));
    }
    const std::size_t count = std::min(file.records.size(), file.names.size());
    for (std::size_t r = 0; r < count; ++r) {
        const std::int32_t vnum = file.records[r].vnum;
        static const std::string none;
        const std::string& name = texts ? file.names[r] : none;
        switch (file.kind) {
        case WorldKind::Rooms: {
            ZoneNames::Room room{name, 0, 0, index};
            if (r < file.rooms.size()) {
                for (std::size_t d = 0; d < DirectionCount; ++d) {
                    const WorldExit& exit = file.rooms[r].exits[d];
                    room.exits |= exit.used ? 1u << d : 0u;
                    room.doors |= exit.used && exit.door != 0 ? 1u << d : 0u;
                }
            }
            names.rooms.emplace(vnum, std::move(room));
            break;
        }
        case WorldKind::Mobiles:
            names.mobiles.emplace(vnum, name);
            if (r < file.alignments.size()) {
                names.alignments.emplace(vnum, file.alignments[r]);
            }
            break;
        case WorldKind::Objects:
            names.objects.emplace(vnum, name);
            if (r < file.objectExtras.size()) {
                names.objectExtras.emplace(vnum, file.objectExtras[r]);
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

std::string ZoneNames::sources() const {
    std::string text = "Names from " + std::to_string(filesRead.size()) + " files";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        text += (i == 0 ? "; not read: " : ", ") + skipped[i].file;
    }
    return text;
}

const std::string* ZoneNames::roomName(std::int32_t vnum) const {
    const Room* room = Find(rooms, vnum);
    return room ? &room->name : nullptr;
}
const std::string* ZoneNames::mobileName(std::int32_t vnum) const {
    return Find(mobiles, vnum);
}
const std::string* ZoneNames::objectName(std::int32_t vnum) const {
    return Find(objects, vnum);
}

std::string NamesFolderOf(const std::string& path) {
    const WorldPlace place = WorldPlaceOf(path);
    if (place.name.find('/') != std::string::npos) {
        return place.folder; // the servers' layout, told by the index beside the file
    }
    const fs::path file(path);
    const fs::path folder(place.folder);
    if (!InKindFolder(file, folder) || HoldsZoneFiles(folder, file.stem().string())) {
        return place.folder;
    }
    // A folder "zon" or "shp" of the servers' layout whose index is missing: the names
    // are in the folders beside it.
    const fs::path above = folder.parent_path();
    std::error_code ec;
    for (const WorldKind kind : NamedKinds) {
        if (fs::is_directory(above / InfoOf(kind).folder, ec)) {
            return above.empty() ? std::string(".") : above.string();
        }
    }
    return place.folder;
}

const std::string* ZoneNames::roomFile(std::int32_t vnum) const {
    const Room* room = Find(rooms, vnum);
    return room && room->file >= 0 ? &places[static_cast<std::size_t>(room->file)] : nullptr;
}

const ZoneNames::Trigger* ZoneNames::trigger(std::int32_t vnum) const {
    return Find(triggers, vnum);
}

ZoneNames NamesFrom(const World& world, const std::string& path) {
    ZoneNames names;
    const std::string stem = fs::path(path).stem().string();
    for (const WorldKind kind : NamedKinds) {
        const std::string own = stem + InfoOf(kind).extension;
        const WorldFile* first = nullptr;
        for (const WorldFile& file : world.files) {
            if (file.kind == kind && fs::path(file.name).filename() == own) {
                first = &file;
                AddNames(file, names);
                break;
            }
        }
        for (const WorldFile& file : world.files) {
            if (file.kind == kind && &file != first) {
                AddNames(file, names);
            }
        }
    }
    for (const WorldFile& file : world.files) {
        if (file.kind == WorldKind::Triggers) {
            AddNames(file, names);
        }
    }
    return names;
}

ZoneNames ResetNamesFrom(const World& world) {
    ZoneNames names;
    for (const WorldFile& file : world.files) {
        const bool named = std::find(std::begin(NamedKinds), std::end(NamedKinds), file.kind) !=
                           std::end(NamedKinds);
        if ((named && file.indexed) || file.kind == WorldKind::Triggers) {
            AddNames(file, names, false);
        }
    }
    return names;
}

ZoneNames LoadZoneNames(const std::string& path) {
    const Result<World> world = ReadWorld(NamesFolderOf(path));
    return world ? NamesFrom(world.value(), path) : ZoneNames{};
}

} // namespace zw
