// The checks of how rooms join (exits and doors both ways) and of what zone commands
// depend on.

#include "worlds/checks/FindingSink.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace zw::checks {
namespace {

constexpr int Opposite[DirectionCount] = {South, West, North, East, Down, Up};

struct RoomAt {
    int file;
    int index;
    mutable bool reached = false; // an exit of another room leads here
};

// The rooms the readers read, by number: the first of each number in load order.
std::unordered_map<std::int32_t, RoomAt> ReadRooms(const World& world) {
    std::unordered_map<std::int32_t, RoomAt> rooms;
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (int i = 0; i < file.rooms.size(); ++i) {
            rooms.emplace(file.rooms[i].vnum, RoomAt{f, i, false});
        }
    }
    return rooms;
}

std::string ExitText(std::int32_t room, int direction) {
    return "room " + std::to_string(room) + ": " + ExitName(direction);
}

} // namespace

void CheckGeometry(FindingSink& sink) {
    if (!sink.runs("one-way-exit") && !sink.runs("return-direction") &&
        !sink.runs("one-sided-door") && !sink.runs("door-kinds") && !sink.runs("unreached-room")) {
        return;
    }
    const World& world = sink.world();
    const auto rooms = ReadRooms(world);
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (int r = 0; r < file.rooms.size(); ++r) {
            const RoomRecord& room = file.rooms[r];
            for (int d = 0; d < DirectionCount; ++d) {
                const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
                if (exit.noExit || exit.toVnum == -1) {
                    continue;
                }
                const auto there = rooms.find(exit.toVnum);
                if (there == rooms.end()) {
                    continue; // missing-exit-room, or a room of a file not read
                }
                there->second.reached = there->second.reached || exit.toVnum != room.vnum;
                const RoomRecord& other = world.files[static_cast<std::size_t>(there->second.file)]
                                              .rooms[there->second.index];
                const int line =
                    file.exitLines[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)];
                const int back = Opposite[d];
                const ExitRecord& reverse = other.exits[static_cast<std::size_t>(back)];
                const bool backSame = !reverse.noExit && reverse.toVnum == room.vnum;
                int backOther = -1;
                for (int e = 0; e < DirectionCount && !backSame && backOther < 0; ++e) {
                    const ExitRecord& candidate = other.exits[static_cast<std::size_t>(e)];
                    if (!candidate.noExit && candidate.toVnum == room.vnum) {
                        backOther = e;
                    }
                }
                const auto where = [&] { return ExitText(room.vnum, d); };
                if (!backSame && backOther < 0) {
                    sink.Add("one-way-exit", f, line, WorldKind::Rooms, room.vnum,
                             where() + " leads to room " + std::to_string(other.vnum) +
                                 ", which has no exit back");
                } else if (!backSame) {
                    sink.Add("return-direction", f, line, WorldKind::Rooms, room.vnum,
                             where() + " leads to room " + std::to_string(other.vnum) +
                                 ", which comes back by " + ExitName(backOther) + ", not by " +
                                 ExitName(back));
                }
                if (!backSame || exit.doorFlag == 0) {
                    continue;
                }
                if (reverse.doorFlag == 0) {
                    sink.Add("one-sided-door", f, line, WorldKind::Rooms, room.vnum,
                             where() + " has a door, but " + ExitName(back) + " of room " +
                                 std::to_string(other.vnum) + " back is a plain exit");
                } else if (reverse.doorFlag != exit.doorFlag && room.vnum < other.vnum) {
                    sink.Add("door-kinds", f, line, WorldKind::Rooms, room.vnum,
                             where() + " has a door of kind " + std::to_string(exit.doorFlag) +
                                 ", " + ExitName(back) + " of room " + std::to_string(other.vnum) +
                                 " back one of kind " + std::to_string(reverse.doorFlag));
                }
            }
        }
    }
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (int r = 0; r < file.rooms.size(); ++r) {
            const std::int32_t vnum = file.rooms[r].vnum;
            const auto at = rooms.find(vnum);
            if (at != rooms.end() && at->second.file == f && at->second.index == r &&
                !at->second.reached) {
                sink.Add("unreached-room", f, file.records[static_cast<std::size_t>(r)].line,
                         WorldKind::Rooms, vnum,
                         "room " + std::to_string(vnum) +
                             ": no exit of another room leads here (magic or a trigger may)");
            }
        }
    }
}

void CheckZoneLogic(FindingSink& sink) {
    if (!sink.runs("zone-dependency") && !sink.runs("equip-twice") && !sink.runs("keeper-room")) {
        return;
    }
    const World& world = sink.world();
    // The shops of each keeper.
    std::map<std::int32_t, std::vector<const ShopEntry*>> keepers;
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (const ShopEntry& entry : file.shops.shops) {
            if (entry.shop.rooms.empty()) {
                sink.Add("keeper-room", f, entry.line, WorldKind::Shops, entry.shop.vnum,
                         "shop " + std::to_string(entry.shop.vnum) +
                             " has no room: its keeper trades nowhere");
            }
            keepers[entry.shop.keeper].push_back(&entry);
        }
    }
    const auto rooms = ReadRooms(world);
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        if (!file.zone) {
            continue;
        }
        const auto zone = [&] { return "zone " + std::to_string(file.zone->number) + ": "; };
        bool mobile = false;
        std::int32_t mobileVnum = -1;
        std::map<std::int32_t, std::int32_t> worn; // position: object
        std::set<std::int32_t> loaded;             // objects loaded so far
        for (const ZoneCommand& command : file.zone->commands) {
            auto add = [&](const char* check, const std::string& text) {
                sink.Add(check, f, command.line, WorldKind::Zones, file.zone->number,
                         zone() + text);
            };
            switch (command.letter) {
            case 'M': {
                mobile = true;
                mobileVnum = command.arg(0);
                worn.clear();
                const auto shops = keepers.find(mobileVnum);
                if (shops == keepers.end()) {
                    break;
                }
                for (const ShopEntry* shop : shops->second) {
                    const auto& list = shop->shop.rooms;
                    if (!list.empty() &&
                        std::find(list.begin(), list.end(), command.arg(2)) == list.end()) {
                        add("keeper-room",
                            "the M command loads mobile " + std::to_string(mobileVnum) +
                                ", the keeper of shop " + std::to_string(shop->shop.vnum) +
                                ", into room " + std::to_string(command.arg(2)) +
                                ", where the shop does not trade");
                    }
                }
                break;
            }
            case 'G':
            case 'E':
                if (!mobile) {
                    add("zone-dependency", std::string("the ") + command.letter +
                                               " command loads object " +
                                               std::to_string(command.arg(0)) +
                                               ", but no M command before it loads a mobile");
                }
                loaded.insert(command.arg(0));
                if (command.letter == 'E' && mobile) {
                    const auto [at, fresh] = worn.emplace(command.arg(2), command.arg(0));
                    if (!fresh) {
                        add("equip-twice", "mobile " + std::to_string(mobileVnum) +
                                               " is equipped twice at position " +
                                               std::to_string(command.arg(2)) + " (objects " +
                                               std::to_string(at->second) + " and " +
                                               std::to_string(command.arg(0)) + ")");
                    }
                }
                break;
            case 'O':
                loaded.insert(command.arg(0));
                break;
            case 'P':
                if (loaded.count(command.arg(2)) == 0) {
                    add("zone-dependency", "the P command puts object " +
                                               std::to_string(command.arg(0)) + " into object " +
                                               std::to_string(command.arg(2)) +
                                               ", which no command before it loads");
                }
                loaded.insert(command.arg(0));
                break;
            case 'D': {
                const auto room = rooms.find(command.arg(0));
                const int direction = command.arg(1);
                if (room == rooms.end()) {
                    break; // missing-zone-vnum, or a room of a file not read
                }
                const RoomRecord& record = world.files[static_cast<std::size_t>(room->second.file)]
                                               .rooms[room->second.index];
                if (direction < 0 || direction >= DirectionCount ||
                    record.exits[static_cast<std::size_t>(direction)].noExit) {
                    add("zone-dependency", "the D command sets the door of room " +
                                               std::to_string(command.arg(0)) + " in direction " +
                                               std::to_string(direction) +
                                               ", where the room has no exit");
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

} // namespace zw::checks
