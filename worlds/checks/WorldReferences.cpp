// The checks of numbers that name records: exits, keys, zone commands, shops, triggers,
// questmasters.

#include "shops/records/ShopChecks.h"
#include "shops/records/ShopReader.h"
#include "worlds/checks/FindingSink.h"

#include <algorithm>
#include <string>

namespace zw::checks {
namespace {

void CheckExits(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (const WorldRoom& room : file.rooms) {
            for (int d = 0; d < DirectionCount; ++d) {
                const WorldExit& exit = room.exits[static_cast<std::size_t>(d)];
                if (!exit.used) {
                    continue;
                }
                const int line = exit.line;
                // A lambda, so the text is built only once a lookup has failed and not for each
                // exit of the world.
                const auto where = [&] {
                    return "room " + std::to_string(room.vnum) + ": " + ExitName(d);
                };
                // -1 is an exit that leads nowhere and is let through. Any other number is looked
                // up, 0 included, so an exit to room 0 is a finding unless a room file holds room
                // 0.
                if (exit.to != -1 && !world.has(WorldKind::Rooms, exit.to)) {
                    sink.Add("missing-exit-room", f, line, WorldKind::Rooms, room.vnum,
                             where() + " leads to room " + std::to_string(exit.to) +
                                 ", which no room file holds");
                }
                // A key counts only where there is a door, and 0 or a negative key is taken for
                // none: door 1 with key 0 passes, door 1 with key 3005 needs object 3005. One exit
                // can give both findings.
                if (exit.door != 0 && exit.key > 0 && !world.has(WorldKind::Objects, exit.key)) {
                    sink.Add("missing-key", f, line, WorldKind::Rooms, room.vnum,
                             where() + "'s door takes key " + std::to_string(exit.key) +
                                 ", which is no object of the world");
                }
            }
        }
    }
}

} // namespace

// Turns a command into the records its numbers name, each with the phrase CheckZoneCommands sets
// between the letter and the record. Which argument is a vnum, and of what kind, depends on the
// letter. An argument that names no record, such as the maximum of M and O, must stay out, or it
// would be looked up as one.
std::vector<Named> NamedBy(const ZoneCommand& command) {
    switch (command.type) {
    case 'M':
        return {{WorldKind::Mobiles, command.arg1, "loads"},
                {WorldKind::Rooms, command.arg3, "loads its mobile into"}};
    case 'O':
        // Here -1 stands for no room. Naming it as one would have it looked up like a real room
        // number.
        if (command.arg3 == -1) {
            return {{WorldKind::Objects, command.arg1, "loads"}};
        }
        return {{WorldKind::Objects, command.arg1, "loads"},
                {WorldKind::Rooms, command.arg3, "loads its object into"}};
    case 'G':
    case 'E':
        return {{WorldKind::Objects, command.arg1, "loads"}};
    case 'P':
        return {{WorldKind::Objects, command.arg1, "loads"},
                {WorldKind::Objects, command.arg3, "puts its object into"}};
    case 'D':
        return {{WorldKind::Rooms, command.arg1, "sets a door of"}};
    case 'R':
        return {{WorldKind::Rooms, command.arg1, "removes an object from"},
                {WorldKind::Objects, command.arg2, "removes"}};
    case 'T':
        // arg1 tells what the trigger attaches to, and arg3 is read as a room only when it is 2.
        // Otherwise the trigger is the one record to look up.
        if (command.arg1 == 2) { // a room's trigger
            return {{WorldKind::Triggers, command.arg2, "attaches"},
                    {WorldKind::Rooms, command.arg3, "attaches its trigger to"}};
        }
        return {{WorldKind::Triggers, command.arg2, "attaches"}};
    // Letters without a case name nothing, so the caller's loop makes no finding for them.
    default:
        return {};
    }
}

namespace {

void CheckZoneCommands(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        if (!file.zone) {
            continue;
        }
        const std::int32_t zone = file.zone->header.number;
        for (const ZoneEntry& entry : file.zone->entries) {
            if (!entry.isCommand) {
                continue;
            }
            const ZoneCommand& command = entry.command;
            for (const Named& named : NamedBy(command)) {
                if (world.has(named.kind, named.vnum)) {
                    continue;
                }
                // The finding's name follows the kind of record and not the letter: a T command
                // for trigger 12 in room 300, with neither in the world, gives a missing-trigger
                // and a missing-zone-vnum.
                const char* check =
                    named.kind == WorldKind::Triggers ? "missing-trigger" : "missing-zone-vnum";
                sink.Add(check, f, command.line, WorldKind::Zones, zone,
                         "zone " + std::to_string(zone) + ": the " + std::string(1, command.type) +
                             " command " + named.role + " " + RecordName(named.kind, named.vnum) +
                             ", which no " + InfoOf(named.kind).noun + " file holds");
            }
        }
    }
}

void CheckShops(FindingSink& sink) {
    const World& world = sink.world();
    // The members are filled by position, and each lambda takes a plain number, so a changed order
    // would still compile but look numbers up in the wrong kind.
    const WorldVnums vnums{
        [&](std::int32_t v) { return world.has(WorldKind::Mobiles, v); },
        [&](std::int32_t v) { return world.has(WorldKind::Objects, v); },
        [&](std::int32_t v) { return world.has(WorldKind::Rooms, v); },
    };
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        std::vector<ShopLines> lines; // found for the first finding of the file
        for (int i = 0; i < file.shops.size(); ++i) {
            const ShopRecord& shop = file.shops[i];
            for (const ShopFinding& found : CheckShopForSave(shop, vnums)) {
                // Only the three findings about missing records are passed on; whatever else
                // CheckShopForSave finds is dropped here.
                const bool keeper = found.check == ShopCheck::MissingKeeper;
                if (keeper || found.check == ShopCheck::MissingProduct ||
                    found.check == ShopCheck::MissingRoom) {
                    if (lines.empty()) {
                        lines = LinesOfShops(file.shops);
                    }
                    // `lines` is indexed like file.shops. A missing keeper is placed at the
                    // keeper's line, a missing product or room at the shop's.
                    const ShopLines& at = lines[static_cast<std::size_t>(i)];
                    sink.Add("missing-shop-vnum", f, keeper ? at.keeper : at.shop, WorldKind::Shops,
                             shop.vnum, "shop " + std::to_string(shop.vnum) + ": " + found.text);
                }
            }
        }
    }
}

// The owner has no kind of its own in a TriggerUse; it is a record of the file's kind, which is
// why file.kind goes into both the finding and its text.
void CheckTriggers(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (const TriggerUse& use : file.triggers) {
            if (!world.has(WorldKind::Triggers, use.trigger)) {
                sink.Add("missing-trigger", f, use.line, file.kind, use.owner,
                         RecordName(file.kind, use.owner) + " names trigger " +
                             std::to_string(use.trigger) + ", which no trigger file holds");
            }
        }
    }
}

// A quest's questmaster must be a mobile of the world: the server takes one it does not
// find for none, and at boot says so of every quest without one.
void CheckQuests(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        // The two lists are matched by index, and the shorter one bounds the loop so that neither
        // is read past its end.
        const std::size_t count = std::min(file.records.size(), file.questmasters.size());
        for (std::size_t q = 0; q < count; ++q) {
            const RecordPlace& quest = file.records[q];
            const std::int32_t master = file.questmasters[q];
            // Unlike an exit's -1, a questmaster of -1 is not let through: it goes on to the
            // finding below, with a wording of its own.
            if (world.has(WorldKind::Mobiles, master)) {
                continue;
            }
            const std::string name = "quest " + std::to_string(quest.vnum);
            const std::string server = " (the server: \"Quest #" + std::to_string(quest.vnum) +
                                       " has no questmaster specified.\", and no one offers it)";
            sink.Add("missing-questmaster", f, quest.line, WorldKind::Quests, quest.vnum,
                     master == -1 ? name + " has no questmaster" + server
                                  : name + ": its questmaster is mobile " + std::to_string(master) +
                                        ", which no mobile file holds" + server);
        }
    }
}

} // namespace

// Each pass runs when at least one of the checks it can report is asked for. missing-trigger
// starts two passes, since both zone commands and records name triggers. A check added to a pass
// must be added to its condition too, or it is not run when asked for alone.
void CheckReferences(FindingSink& sink) {
    if (sink.runs("missing-exit-room") || sink.runs("missing-key")) {
        CheckExits(sink);
    }
    if (sink.runs("missing-zone-vnum") || sink.runs("missing-trigger")) {
        CheckZoneCommands(sink);
    }
    if (sink.runs("missing-shop-vnum")) {
        CheckShops(sink);
    }
    if (sink.runs("missing-trigger")) {
        CheckTriggers(sink);
    }
    if (sink.runs("missing-questmaster")) {
        CheckQuests(sink);
    }
}

} // namespace zw::checks
