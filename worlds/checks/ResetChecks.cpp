// What the zones' resets at boot do, as the reset preview runs them over the whole world:
// the commands whose maximum is reached before they run, the equipment a mobile cannot
// wear, and the rooms the server puts in another zone than their file's.

#include "worlds/checks/FindingSink.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZonePreview.h"
#include "zones/records/ZoneTables.h"

#include <filesystem>
#include <set>

namespace zw::checks {
namespace {

// The stem of a world file's name: "45" for "wld/45.wld".
std::string Stem(const WorldFile& file) {
    return std::filesystem::path(file.name).stem().string();
}

// The wear flag an object needs to be worn at each equipment position, as the servers'
// wear and hold commands ask (the light and hold positions are told by WearableAt).
constexpr char WearLetterAt[] = {'a', 'b', 'b', 'c', 'c', 'd', 'e', 'f', 'g',
                                 'h', 'i', 'j', 'k', 'l', 'm', 'm', 'n', 'o'};
static_assert(std::size(WearLetterAt) == WearPositions.size());

// The object types the servers' hold command treats apart: a light goes to the light
// position, and a scroll, wand, staff or potion is held without the hold flag.
constexpr std::int16_t Light = 1, Scroll = 2, Wand = 3, Staff = 4, Potion = 10;
constexpr int LightPosition = 0, HoldPosition = 17;

// Whether a player could wear an object of `type` with `wears` at `position`.
bool WearableAt(FlagBits wears, std::int16_t type, int position) {
    if (position == LightPosition) {
        return type == Light;
    }
    if (position == HoldPosition && type != Light &&
        (type == Scroll || type == Wand || type == Staff || type == Potion)) {
        return true;
    }
    return (wears & FlagBit(WearLetterAt[static_cast<std::size_t>(position)])) != 0;
}

// The rooms of a file named for a zone ("45.wld" for "45.zon") outside that zone's span:
// the server puts such a room into the first zone whose top is above it. Only a zone
// with a room file of its own is told: a file may hold the rooms of a zone that has none
// (CircleMUD's 72.wld holds those of zone 73).
void CheckFileSpans(FindingSink& sink) {
    const World& world = sink.world();
    std::vector<const WorldFile*> zones;
    for (const WorldFile& file : world.files) {
        if (file.kind == WorldKind::Zones && file.indexed && file.zone) {
            zones.push_back(&file);
        }
    }
    std::set<std::string> roomFiles; // the stems of the room files loaded
    for (const WorldFile& file : world.files) {
        if (file.kind == WorldKind::Rooms && file.indexed) {
            roomFiles.insert(Stem(file));
        }
    }
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& rooms = world.files[static_cast<std::size_t>(f)];
        if (rooms.kind != WorldKind::Rooms || !rooms.indexed) {
            continue;
        }
        const auto own = std::find_if(zones.begin(), zones.end(), [&](const WorldFile* zone) {
            return Stem(*zone) == Stem(rooms);
        });
        if (own == zones.end()) {
            continue;
        }
        const ZoneHeader& header = (*own)->zone->header;
        for (const RecordPlace& room : rooms.records) {
            if (room.vnum >= header.bottom && room.vnum <= header.top) {
                continue;
            }
            const auto into = std::find_if(zones.begin(), zones.end(), [&](const WorldFile* zone) {
                return room.vnum <= zone->zone->header.top;
            });
            if (into == zones.end()) {
                continue; // above every zone: the server stops (room-outside-zone)
            }
            if (!roomFiles.count(Stem(**into))) {
                continue; // the file holds that zone's rooms too: it has none of its own
            }
            const std::int32_t other = (*into)->zone->header.number;
            const std::string fix = room.vnum > header.top
                                        ? "raise the top of zone " + std::to_string(header.number) +
                                              " to " + std::to_string(room.vnum) + " or more"
                                        : "lower the bottom of zone " +
                                              std::to_string(header.number) + " to " +
                                              std::to_string(room.vnum) + " or less";
            sink.Add("room-outside-file-zone", f, room.line, WorldKind::Rooms, room.vnum,
                     "room " + std::to_string(room.vnum) + " lies outside the span " +
                         std::to_string(header.bottom) + "-" + std::to_string(header.top) +
                         " of zone " + std::to_string(header.number) + " (" + (*own)->name +
                         "), so the server puts it in zone " + std::to_string(other) + ": " + fix +
                         " (in " + (*own)->name + "), or give the room a number of the span");
        }
    }
}

// Whether a player could wear object `vnum` (its first holder, as the server reads it) at
// `position`; also when no file read holds it, which another check reports.
bool WearableAt(const World& world, std::int32_t vnum, int position) {
    for (const VnumHolder& holder : world.holders(WorldKind::Objects, vnum)) {
        const WorldFile& file = world.files[static_cast<std::size_t>(holder.file)];
        const auto record = static_cast<std::size_t>(holder.record);
        if (record < file.objectWears.size() && record < file.objectTypes.size()) {
            return WearableAt(file.objectWears[record], file.objectTypes[record], position);
        }
    }
    return true;
}

// The E commands one at a time, with the mobile of the M before each.
void CheckEquipment(FindingSink& sink, const ZoneNames& names) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        if (!file.zone) {
            continue;
        }
        const std::int32_t number = file.zone->header.number;
        std::int32_t mobile = -1;
        for (const ZoneEntry& entry : file.zone->entries) {
            const ZoneCommand& c = entry.command;
            if (!entry.isCommand) {
                continue;
            }
            if (c.type == 'M') {
                mobile = c.arg1;
            }
            if (c.type != 'E' || mobile < 0 || c.arg3 < 0 ||
                c.arg3 >= static_cast<int>(WearPositions.size())) {
                continue;
            }
            const std::string position(NameAt(WearPositions, c.arg3));
            const std::string zone = "zone " + std::to_string(number) + ": ";
            const auto alignment = names.alignments.find(mobile);
            const auto extras = names.objectExtras.find(c.arg1);
            if (sink.runs("alignment-refuses") && alignment != names.alignments.end() &&
                extras != names.objectExtras.end()) {
                const bool good = alignment->second >= 350;
                const bool evil = alignment->second <= -350;
                const char* refuses = (extras->second & FlagBit('j')) && good   ? "anti-good"
                                      : (extras->second & FlagBit('k')) && evil ? "anti-evil"
                                      : (extras->second & FlagBit('l')) && !good && !evil
                                          ? "anti-neutral"
                                          : nullptr;
                if (refuses) {
                    sink.Add("alignment-refuses", f, c.line, WorldKind::Zones, number,
                             zone + "the E command equips mobile " + std::to_string(mobile) +
                                 " (alignment " + std::to_string(alignment->second) +
                                 ") with object " + std::to_string(c.arg1) + " on " + position +
                                 ", which is " + refuses +
                                 ": the mobile is zapped and carries it instead");
                }
            }
            if (sink.runs("wear-position") && !WearableAt(world, c.arg1, c.arg3)) {
                sink.Add("wear-position", f, c.line, WorldKind::Zones, number,
                         zone + "the E command equips mobile " + std::to_string(mobile) +
                             " with object " + std::to_string(c.arg1) + " on " + position +
                             ", where the object cannot be worn: the server equips it anyway");
            }
        }
    }
}

// Every zone reset in boot order, as the preview does: the commands a maximum stops.
void CheckMaximums(FindingSink& sink, const ZoneNames& names) {
    const World& world = sink.world();
    ResetRun run(names);
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        if (file.kind != WorldKind::Zones || !file.indexed || !file.zone) {
            continue;
        }
        const ZoneDocument& doc = *file.zone;
        const std::int32_t number = doc.header.number;
        for (const ResetSkip& skip : run.reset(doc)) {
            if (!skip.maximum) {
                continue;
            }
            const ZoneCommand& c = doc.command(skip.command);
            const bool others = std::any_of(skip.reachedBy.begin(), skip.reachedBy.end(),
                                            [&](std::int32_t z) { return z != number; });
            sink.Add("never-loads", f, c.line, WorldKind::Zones, number,
                     "zone " + std::to_string(number) + ": the " + std::string(1, c.type) +
                         " command never loads " + (c.type == 'M' ? "mobile " : "object ") +
                         std::to_string(c.arg1) + " at boot: " + skip.why +
                         (others ? "" : " by the zone's own commands before it"));
        }
    }
}

} // namespace

void CheckResets(FindingSink& sink) {
    if (sink.runs("room-outside-file-zone")) {
        CheckFileSpans(sink);
    }
    const bool maximums = sink.runs("never-loads");
    if (!maximums && !sink.runs("alignment-refuses") && !sink.runs("wear-position")) {
        return;
    }
    const ZoneNames names = ResetNamesFrom(sink.world());
    if (maximums) {
        CheckMaximums(sink, names);
    }
    CheckEquipment(sink, names);
}

} // namespace zw::checks
