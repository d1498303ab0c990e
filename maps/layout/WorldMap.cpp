/*
 * Draws a world as a map of zones by treating each zone as one room and giving these to the room
 * layout. Several threads first read the room files, each result going to a slot of its own; the
 * rest runs on the calling thread once they have ended. Exits name rooms, so the zone of every
 * room read is noted before the first exit is followed. The exits that cross zones then feed both
 * the counted links and, through ZoneRooms, the layout.
 */
#include "maps/layout/WorldMap.h"

#include "maps/layout/MapResets.h"
#include "rooms/records/RoomReader.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace zw {

namespace {

// The zone number a room file's name begins with ("30.wld", "30"), or none.
std::optional<int> ZoneOfFile(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    // Six digits at most keep std::stoi in range; a name such as "30a" or "-1" is no zone number.
    if (stem.empty() || stem.size() > 6 || !std::all_of(stem.begin(), stem.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return std::nullopt;
    }
    return std::stoi(stem);
}

// What the world map needs of one room file.
struct ZoneRead {
    WorldZone zone;
    bool read = false;
    // Each room's exits in use: direction and destination.
    std::vector<std::pair<int, std::int32_t>> exits;
    std::vector<std::int32_t> vnums;
};

ZoneRead ReadZone(const std::filesystem::path& file, int zone) {
    ZoneRead result;
    // Number and path are set before the read, so that a file that fails can still be named among
    // the unread ones.
    result.zone.zone = zone;
    result.zone.file = file.string();
    const Result<RoomDocument> read = LoadRooms(file.string());
    if (!read) {
        return result;
    }
    result.read = true;
    if (const std::string zoneFile = ZoneFileOf(file.string()); !zoneFile.empty()) {
        if (const Result<ZoneDocument> header = LoadZone(zoneFile)) {
            result.zone.name = header.value().header.name;
        }
    }
    const RoomDocument& document = read.value();
    result.zone.rooms = document.size();
    std::int32_t lowest = 0;
    for (int i = 0; i < document.size(); ++i) {
        const RoomRecord& room = document[i];
        result.vnums.push_back(room.vnum);
        // The first room has to seed `lowest`, as its starting 0 is below any positive number.
        // Rooms 3005, 3001 and 3010 give the name of 3001, wherever it stands in the file.
        if (i == 0 || room.vnum < lowest) {
            lowest = room.vnum;
            result.zone.firstRoom = room.name;
        }
        for (int d = 0; d < AllDirectionCount; ++d) {
            const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
            if (!exit.noExit && exit.toVnum >= 0) {
                result.exits.emplace_back(d, exit.toVnum);
            }
        }
    }
    return result;
}

} // namespace

std::vector<MapRoom> ZoneRooms(const std::vector<ZoneExits>& zones) {
    std::vector<MapRoom> rooms;
    for (const ZoneExits& zone : zones) {
        // How many exits lead to each zone in each flat direction.
        std::map<int, std::array<int, MapDirectionCount>> counts;
        for (const auto& [direction, to] : zone.exits) {
            // The check also keeps the index below within the array, since it turns unknown
            // directions away. Zones joined by up and down exits alone get no exit here.
            if (IsFlatDirection(direction) && to != zone.zone) {
                counts.try_emplace(to, std::array<int, MapDirectionCount>{})
                    .first->second[static_cast<std::size_t>(direction)]++;
            }
        }
        MapRoom room{zone.zone, {}, 0, {}};
        for (const auto& [to, byDirection] : counts) {
            // On a tie the first maximum wins, so the lower direction number: 3 exits north, 5
            // east and 5 south make the neighbour lie east.
            const auto most = std::max_element(byDirection.begin(), byDirection.end());
            room.exits.push_back({static_cast<int>(most - byDirection.begin()), to, 0, -1});
        }
        // Exits in the same direction stay in the order of their target zones, which `counts` gave
        // them.
        std::stable_sort(
            room.exits.begin(), room.exits.end(),
            [](const MapExit& a, const MapExit& b) { return a.direction < b.direction; });
        rooms.push_back(std::move(room));
    }
    return rooms;
}

WorldMap ReadWorldMap(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir(folder);
    if (fs::is_directory(dir / "wld", ec)) {
        dir /= "wld";
    }
    std::vector<std::pair<fs::path, int>> files;
    WorldMap world;
    for (fs::directory_iterator entry(dir, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& path = entry->path();
        if (path.extension() != ".wld") {
            continue;
        }
        if (const std::optional<int> zone = ZoneOfFile(path)) {
            files.emplace_back(path, *zone);
        } else {
            world.unread.push_back(path.filename().string());
        }
    }
    // A folder lists its files in no set order; sorting by zone number gives the steps below a
    // fixed one.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });

    // The files are read side by side, a few at a time: reading is most of the time the
    // map takes.
    std::vector<ZoneRead> reads(files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each `next++` hands an index to exactly one thread, and `reads` has its full size
        // already, so the threads write to separate slots without a lock.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            reads[i] = ReadZone(files[i].first, files[i].second);
        }
    };
    {
        // The hardware count may be 0 when unknown, hence the lower bound. The calling thread is
        // one of the `count`: 4 starts three workers, 1 starts none.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
        // The threads are joined when this vector is destroyed at the end of the block; only then
        // may `reads` be used.
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < count; ++i) {
            workers.emplace_back(work);
        }
        work();
    }

    std::unordered_map<std::int32_t, int> zoneOf;
    for (const ZoneRead& read : reads) {
        if (!read.read) {
            world.unread.push_back(fs::path(read.zone.file).filename().string());
            continue;
        }
        for (std::int32_t vnum : read.vnums) {
            // The first zone to claim a room number keeps it, which is the lower zone number,
            // given the sorting above.
            zoneOf.emplace(vnum, read.zone.zone);
        }
    }
    std::map<std::pair<int, int>, int> links;
    std::vector<ZoneExits> exits;
    for (const ZoneRead& read : reads) {
        if (!read.read) {
            continue;
        }
        world.zones.push_back(read.zone);
        ZoneExits zone{read.zone.zone, {}};
        for (const auto& [direction, to] : read.exits) {
            const auto target = zoneOf.find(to);
            if (target == zoneOf.end() || target->second == read.zone.zone) {
                continue;
            }
            zone.exits.emplace_back(direction, target->second);
            // The lower zone number goes first, so both ways count as one link: 2 exits from 30 to
            // 31 and 3 back make 5 for the pair 30, 31. Up and down exits count here too.
            ++links[std::minmax(read.zone.zone, target->second)];
        }
        exits.push_back(std::move(zone));
    }
    for (const auto& [pair, count] : links) {
        world.links.push_back({pair.first, pair.second, count});
    }
    world.layout = LayOutRooms(ZoneRooms(exits));
    // The names were gathered in two places, from the folder listing and from failed reads, so
    // they are put in one order here.
    std::sort(world.unread.begin(), world.unread.end());
    return world;
}

} // namespace zw
