// The checks of how rooms join (exits and doors both ways) and of what zone commands
// depend on.

#include "worlds/checks/FindingSink.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace zw::checks {
namespace {

// Indexed by direction number, so the order here must follow the direction constants: entry 0 is
// South. A direction added without an entry would get 0 by zero-initialisation and so take
// direction 0 as its opposite.
constexpr int Opposite[DirectionCount] = {South, West, North, East, Down, Up};

// The first room the readers read of `vnum`, in load order; nullptr when none (a room
// of a file not read is none).
const WorldRoom* FirstRoom(const World& world, std::int32_t vnum) {
    // A holder whose record number lies past the rooms of its file is passed over, and the next
    // holder gets its turn. The cast makes a negative record huge, so the same test catches it.
    for (const VnumHolder& holder : world.holders(WorldKind::Rooms, vnum)) {
        const WorldFile& file = world.files[static_cast<std::size_t>(holder.file)];
        if (static_cast<std::size_t>(holder.record) < file.rooms.size()) {
            return &file.rooms[static_cast<std::size_t>(holder.record)];
        }
    }
    return nullptr;
}

std::string ExitText(std::int32_t room, int direction) {
    return "room " + std::to_string(room) + ": " + ExitName(direction);
}

} // namespace

namespace {

// A room's exits as the geometry checks compare them, small enough to look up at random.
struct Exits {
    std::int32_t vnum = 0;
    // `file` and `index` lead back to the full record in the world, from which the findings take
    // their line numbers.
    int file = 0;
    int index = 0;
    bool reached = false; // an exit of another room leads here
    // The three arrays share the direction as index. A `to` of -1 leads nowhere and is skipped; a
    // `door` of 0 is a plain exit, and other values are compared as the kind of door.
    std::array<std::int32_t, DirectionCount> to{};
    std::array<std::int16_t, DirectionCount> door{};
    std::array<bool, DirectionCount> used{};
};

} // namespace

// Works in two passes: the first copies the exits of one room per number into `table`, the second
// follows each exit to its target row and looks for the way back. The five checks share that work,
// so it runs whole as soon as one of them is selected.
void CheckGeometry(FindingSink& sink) {
    if (!sink.runs("one-way-exit") && !sink.runs("return-direction") &&
        !sink.runs("one-sided-door") && !sink.runs("door-kinds") && !sink.runs("unreached-room")) {
        return;
    }
    const World& world = sink.world();
    const VnumIndex& index = world.vnums[static_cast<std::size_t>(WorldKind::Rooms)];
    std::vector<Exits> table;
    table.reserve(index.distinct);
    // The first room of each number: its place in `table`, by the position of the
    // number in the index (-1: none read).
    std::vector<std::int32_t> slot(index.vnums.size(), -1);
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (std::size_t i = 0; i < file.rooms.size(); ++i) {
            const WorldRoom& room = file.rooms[i];
            Exits exits;
            exits.vnum = room.vnum;
            exits.file = f;
            exits.index = static_cast<int>(i);
            for (std::size_t d = 0; d < DirectionCount; ++d) {
                exits.used[d] = room.exits[d].used;
                exits.to[d] = room.exits[d].to;
                exits.door[d] = room.exits[d].door;
            }
            // When two rooms share a number, the first in load order takes the slot. The later one
            // gets no row, so its exits are not compared and do not make other rooms reached.
            const std::int32_t at = index.position(room.vnum);
            if (at >= 0 && slot[static_cast<std::size_t>(at)] < 0) {
                slot[static_cast<std::size_t>(at)] = static_cast<std::int32_t>(table.size());
                table.push_back(exits);
            }
        }
    }
    // `room` and `other` are references into `table`, so nothing may be added to it in this loop.
    // A pair of joined rooms is met twice, once from each side, which decides below who reports
    // what.
    for (Exits& room : table) {
        const WorldFile& file = world.files[static_cast<std::size_t>(room.file)];
        for (int d = 0; d < DirectionCount; ++d) {
            const auto dd = static_cast<std::size_t>(d);
            if (!room.used[dd] || room.to[dd] == -1) {
                continue;
            }
            const std::int32_t at = index.position(room.to[dd]);
            if (at < 0 || slot[static_cast<std::size_t>(at)] < 0) {
                continue; // missing-exit-room, or a room of a file not read
            }
            Exits& other = table[static_cast<std::size_t>(slot[static_cast<std::size_t>(at)])];
            // An exit that leads back into its own room does not count as a way in. Once set, the
            // mark stays, whatever later exits do.
            other.reached = other.reached || other.vnum != room.vnum;
            const int line = file.rooms[static_cast<std::size_t>(room.index)].exits[dd].line;
            const int back = Opposite[d];
            const auto bb = static_cast<std::size_t>(back);
            // The straight way back: if north of room 3001 leads to 3002, then south of 3002 must
            // lead to 3001.
            const bool backSame = other.used[bb] && other.to[bb] == room.vnum;
            int backOther = -1;
            // Searched only when the straight way back fails; the lowest direction that returns is
            // the one named. An exit into its own room finds at least itself here, so it can give
            // return-direction but not one-way-exit.
            for (std::size_t e = 0; e < DirectionCount && !backSame && backOther < 0; ++e) {
                if (other.used[e] && other.to[e] == room.vnum) {
                    backOther = static_cast<int>(e);
                }
            }
            const auto where = [&] { return ExitText(room.vnum, d); };
            if (!backSame && backOther < 0) {
                sink.Add("one-way-exit", room.file, line, WorldKind::Rooms, room.vnum,
                         where() + " leads to room " + std::to_string(other.vnum) +
                             ", which has no exit back");
            } else if (!backSame) {
                // Both sides can report this. If 3001 leads north to 3002 and 3002 leads east to
                // 3001, the first expects south and the second expects west, which makes two
                // findings.
                sink.Add("return-direction", room.file, line, WorldKind::Rooms, room.vnum,
                         where() + " leads to room " + std::to_string(other.vnum) +
                             ", which comes back by " + ExitName(backOther) + ", not by " +
                             ExitName(back));
            }
            // Doors are compared only across a straight pair. A side without a door stays silent
            // here, because the side that has one reports the mismatch.
            if (!backSame || room.door[dd] == 0) {
                continue;
            }
            if (other.door[bb] == 0) {
                sink.Add("one-sided-door", room.file, line, WorldKind::Rooms, room.vnum,
                         where() + " has a door, but " + ExitName(back) + " of room " +
                             std::to_string(other.vnum) + " back is a plain exit");
            } else if (other.door[bb] != room.door[dd] && room.vnum < other.vnum) {
                // Both sides see differing kinds, so only the room with the lower number reports:
                // kind 1 in 3001 against kind 2 in 3002 gives one finding, at 3001.
                sink.Add("door-kinds", room.file, line, WorldKind::Rooms, room.vnum,
                         where() + " has a door of kind " + std::to_string(room.door[dd]) + ", " +
                             ExitName(back) + " of room " + std::to_string(other.vnum) +
                             " back one of kind " + std::to_string(other.door[bb]));
            }
        }
    }
    // Needs its own loop after the one above, since an exit of the very last room may still mark
    // the first one as reached.
    for (const Exits& room : table) {
        if (!room.reached) {
            const WorldFile& file = world.files[static_cast<std::size_t>(room.file)];
            // Rooms and records of a file run in parallel, so the index of the room also finds the
            // record with its first line.
            sink.Add("unreached-room", room.file,
                     file.records[static_cast<std::size_t>(room.index)].line, WorldKind::Rooms,
                     room.vnum,
                     "room " + std::to_string(room.vnum) +
                         ": no exit of another room leads here (magic or a trigger may)");
        }
    }
}

// Walks the commands of each zone in file order and tracks what the earlier ones have loaded. The
// shops of all files are gathered first, because a zone may load a keeper whose shop stands in a
// file that comes later.
void CheckZoneLogic(FindingSink& sink) {
    if (!sink.runs("zone-dependency") && !sink.runs("equip-twice") && !sink.runs("keeper-room") &&
        !sink.runs("door-on-plain-exit")) {
        return;
    }
    const World& world = sink.world();
    // The shops of each keeper.
    std::map<std::int32_t, std::vector<const ShopRecord*>> keepers;
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (int i = 0; i < file.shops.size(); ++i) {
            const ShopRecord& shop = file.shops[i];
            if (shop.rooms.empty()) {
                sink.Add("keeper-room", f, file.records[static_cast<std::size_t>(i)].line,
                         WorldKind::Shops, shop.vnum,
                         "shop " + std::to_string(shop.vnum) +
                             " has no room: its keeper trades nowhere");
            }
            // A shop without rooms is entered too; the M case skips its empty list, so it is not
            // reported a second time there.
            keepers[shop.keeper].push_back(&shop);
        }
    }
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        if (!file.zone) {
            continue;
        }
        const std::int32_t number = file.zone->header.number;
        const auto zone = [&] { return "zone " + std::to_string(number) + ": "; };
        // This state starts fresh for each zone: a mobile or object loaded by another zone does
        // not satisfy a command here.
        bool mobile = false;
        std::int32_t mobileVnum = -1;
        std::map<std::int32_t, std::int32_t> worn; // position: object
        std::set<std::int32_t> loaded;             // objects loaded so far
        for (const ZoneEntry& entry : file.zone->entries) {
            if (!entry.isCommand) {
                continue;
            }
            const ZoneCommand& command = entry.command;
            auto add = [&](const char* check, const std::string& text) {
                sink.Add(check, f, command.line, WorldKind::Zones, number, zone() + text);
            };
            switch (command.type) {
            case 'M': {
                mobile = true;
                mobileVnum = command.arg1;
                // The new mobile wears nothing yet. Without this, two mobiles each given a helmet
                // at the same position would count as one equipped twice. `loaded` is kept, since
                // a later P may still use those objects.
                worn.clear();
                const auto shops = keepers.find(mobileVnum);
                if (shops == keepers.end()) {
                    break;
                }
                for (const ShopRecord* shop : shops->second) {
                    const auto& list = shop->rooms;
                    // One mobile may keep several shops, and each is tested by itself, so a single
                    // M command can give several findings.
                    if (!list.empty() &&
                        std::find(list.begin(), list.end(), command.arg3) == list.end()) {
                        add("keeper-room",
                            "the M command loads mobile " + std::to_string(mobileVnum) +
                                ", the keeper of shop " + std::to_string(shop->vnum) +
                                ", into room " + std::to_string(command.arg3) +
                                ", where the shop does not trade");
                    }
                }
                break;
            }
            case 'G':
            case 'E':
                // `mobile` stays set once an M was seen, so only commands ahead of the zone's
                // first M are reported. Other commands in between, such as O, do not change which
                // mobile G and E belong to.
                if (!mobile) {
                    add("zone-dependency", std::string("the ") + command.type +
                                               " command loads object " +
                                               std::to_string(command.arg1) +
                                               ", but no M command before it loads a mobile");
                }
                // Recorded even after a finding, so that a later P into this object does not raise
                // a second one for the same cause.
                loaded.insert(command.arg1);
                if (command.type == 'E' && mobile) {
                    // emplace leaves an occupied position as it is, so `at` still holds the
                    // earlier object. Objects 3021 and then 3022 at position 5 are reported as
                    // "3021 and 3022"; a third would again be paired with 3021.
                    const auto [at, fresh] = worn.emplace(command.arg3, command.arg1);
                    if (!fresh) {
                        add("equip-twice", "mobile " + std::to_string(mobileVnum) +
                                               " is equipped twice at position " +
                                               std::to_string(command.arg3) + " (objects " +
                                               std::to_string(at->second) + " and " +
                                               std::to_string(command.arg1) + ")");
                    }
                }
                break;
            case 'O':
                loaded.insert(command.arg1);
                break;
            case 'P':
                // arg3 is the container. Any earlier G, E, O or P of this zone that loaded it will
                // do. The object itself is added only after the test, so it cannot serve as its
                // own container.
                if (loaded.count(command.arg3) == 0) {
                    add("zone-dependency", "the P command puts object " +
                                               std::to_string(command.arg1) + " into object " +
                                               std::to_string(command.arg3) +
                                               ", which no command before it loads");
                }
                loaded.insert(command.arg1);
                break;
            case 'D': {
                // Looked up in the whole world, as the door may belong to a room outside the file
                // of this zone.
                const WorldRoom* room = FirstRoom(world, command.arg1);
                const int direction = command.arg2;
                if (room == nullptr) {
                    break; // missing-zone-vnum, or a room of a file not read
                }
                // The range is tested first, because the direction comes straight from the command
                // and then indexes `exits`.
                if (direction < 0 || direction >= DirectionCount ||
                    !room->exits[static_cast<std::size_t>(direction)].used) {
                    add("zone-dependency", "the D command sets the door of room " +
                                               std::to_string(command.arg1) + " in direction " +
                                               std::to_string(direction) +
                                               ", where the room has no exit");
                } else if ((command.arg3 == 1 || command.arg3 == 2) &&
                           room->exits[static_cast<std::size_t>(direction)].door == 0) {
                    // Reached only for states 1 and 2 on an exit whose door is 0; another state on
                    // a plain exit gives no finding.
                    add("door-on-plain-exit",
                        "the D command closes " + ExitName(direction) + " of room " +
                            std::to_string(command.arg1) +
                            ", a plain exit: the server sets it closed, and with no door to "
                            "open it stays closed for good");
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
