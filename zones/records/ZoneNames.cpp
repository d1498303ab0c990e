/*
 * Builds a table of vnums and names from the room, mobile and object files around a zone file, and
 * answers lookups in it. LoadZoneNames picks a folder for each kind, lists its files with the
 * zone's own first, and hands each one to the adapter for its kind. The adapters add with emplace,
 * which leaves a vnum already present alone, so the order of the files decides which name wins. A
 * file that fails to load is noted in `skipped` and the loop goes on.
 */
#include "zones/records/ZoneNames.h"

#include "core/TextReader.h"
#include "mobiles/records/MobileReader.h"
#include "objects/records/ObjectReader.h"
#include "rooms/records/RoomReader.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zw {
namespace {

namespace fs = std::filesystem;

// The pointer leads into the map itself, so it holds only while that entry stays in the map; null
// means the vnum is not there.
template <typename Map> const auto* Find(const Map& map, std::int32_t vnum) {
    const auto it = map.find(vnum);
    return it == map.end() ? nullptr : &it->second;
}

// The folder holding the files of extension `ext` ("wld") for a zone file in `zonFolder`:
// the same folder when it holds the zone's file of that kind, else the sibling folder of
// that name in the servers' layout, else the same folder.
fs::path KindFolder(const fs::path& zonFolder, const std::string& zoneStem,
                    const std::string& ext) {
    std::error_code ec;
    if (fs::exists(zonFolder / (zoneStem + "." + ext), ec)) {
        return zonFolder;
    }
    // For world/zon/30.zon with no 30.wld beside it, this is world/wld.
    const fs::path sibling = zonFolder.parent_path() / ext;
    if (zonFolder.filename() == "zon" && fs::is_directory(sibling, ec)) {
        return sibling;
    }
    return zonFolder;
}

// The files of `folder` ending in "." + `ext`, the zone's own first, the others by name.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& zoneStem,
                              const std::string& ext) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives an empty list instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == "." + ext) {
            files.push_back(it->path());
        }
    }
    // A directory is walked in no set order; sorting makes the name that wins the same on each
    // run. The order is that of text: 100.wld comes before 30.wld.
    std::sort(files.begin(), files.end());
    const auto own = std::find(files.begin(), files.end(), folder / (zoneStem + "." + ext));
    if (own != files.end()) {
        // Moves the one element to the front and keeps the others in order: 100, 30, 42 with 30 as
        // the zone's own becomes 30, 100, 42.
        std::rotate(files.begin(), own, own + 1);
    }
    return files;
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

// The file is loaded whole before the first name goes in, so a file that fails adds nothing.
Status AddRoomNames(const std::string& path, ZoneNames& names) {
    const Result<RoomDocument> read = LoadRooms(path);
    if (!read) {
        return read.error();
    }
    for (int i = 0; i < read.value().size(); ++i) {
        const RoomRecord& room = read.value()[i];
        ZoneNames::Room entry{room.name, 0};
        for (int d = 0; d < DirectionCount; ++d) {
            // A room with exits in directions 0 and 2 gets 1 | 4 = 5.
            entry.exits |= room.exits[static_cast<std::size_t>(d)].noExit ? 0u : 1u << d;
        }
        names.rooms.emplace(room.vnum, entry);
    }
    return Done{};
}

Status AddMobileNames(const std::string& path, ZoneNames& names) {
    const Result<MobileDocument> read = LoadMobiles(path);
    if (!read) {
        return read.error();
    }
    for (int i = 0; i < read.value().size(); ++i) {
        const MobileRecord& mobile = read.value()[i];
        names.mobiles.emplace(mobile.vnum, mobile.shortDesc);
    }
    return Done{};
}

Status AddObjectNames(const std::string& path, ZoneNames& names) {
    const Result<ObjectDocument> read = LoadObjects(path);
    if (!read) {
        return read.error();
    }
    for (int i = 0; i < read.value().size(); ++i) {
        const ObjectRecord& object = read.value()[i];
        names.objects.emplace(object.vnum, object.shortDesc);
    }
    return Done{};
}

ZoneNames LoadZoneNames(const std::string& zonePath) {
    ZoneNames names;
    const fs::path zone(zonePath);
    // A bare file name has an empty parent path, which cannot be listed as a folder.
    const fs::path folder = zone.parent_path().empty() ? fs::path(".") : zone.parent_path();
    const std::string stem = zone.stem().string();
    const struct {
        const char* ext;
        Status (*add)(const std::string&, ZoneNames&);
    } kinds[] = {{"wld", AddRoomNames}, {"mob", AddMobileNames}, {"obj", AddObjectNames}};
    for (const auto& kind : kinds) {
        for (const fs::path& file : FilesOf(KindFolder(folder, stem, kind.ext), stem, kind.ext)) {
            if (const Status added = kind.add(file.string(), names); added) {
                names.filesRead.push_back(file.filename().string());
            } else {
                names.skipped.push_back(added.error());
            }
        }
    }
    return names;
}

} // namespace zw
