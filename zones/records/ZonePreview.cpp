/*
 * Plays zone resets in memory by the server's rules and turns what they leave behind into a tree
 * of text lines. ResetRun::reset walks a zone's commands and records mobiles, objects, doors and
 * triggers, along with the commands that did not run. That state carries over from one reset to
 * the next on the same run, so maximums count what earlier zones loaded. Mobiles and objects are
 * known by their index in vectors that only grow, and the other tables store those indexes.
 * PreviewReset and PreviewBoot decide which resets come first; Tree then reads the run and changes
 * nothing.
 */
#include "zones/records/ZonePreview.h"

#include "zones/records/ZoneTables.h"

#include <algorithm>

namespace zw {
namespace {

using Where = ResetObject::Where;

std::string Num(std::int32_t n) {
    return std::to_string(n);
}

std::string Named(const std::string* name, std::int32_t vnum) {
    return Num(vnum) + " " + (name ? *name : std::string("(missing)"));
}

// The first number of the command no world file read holds, in the words of the preview
// ("object 4050"), or "". A kind no file was read for names nothing missing: the preview
// of a zone file alone still shows what its commands do.
std::string MissingVnum(const ZoneCommand& c, const ZoneNames& names) {
    const auto room = [&](std::int32_t vnum) {
        return !names.rooms.empty() && !names.rooms.count(vnum) ? "room " + Num(vnum)
                                                                : std::string();
    };
    const auto mobile = [&](std::int32_t vnum) {
        return !names.mobiles.empty() && !names.mobiles.count(vnum) ? "mobile " + Num(vnum)
                                                                    : std::string();
    };
    const auto object = [&](std::int32_t vnum) {
        return !names.objects.empty() && !names.objects.count(vnum) ? "object " + Num(vnum)
                                                                    : std::string();
    };
    // The order of the arguments decides which number is named: an M whose mobile and room are
    // both unknown reports the mobile.
    const auto first = [](const std::string& a, const std::string& b) { return a.empty() ? b : a; };
    switch (c.type) {
    case 'M':
        return first(mobile(c.arg1), room(c.arg3));
    case 'O':
        // An O with room -1 puts its object in no room, so there is no room to look up.
        return first(object(c.arg1), c.arg3 == -1 ? std::string() : room(c.arg3));
    case 'G':
    case 'E':
        return object(c.arg1);
    case 'P':
        return first(object(c.arg1), object(c.arg3));
    case 'D':
        return room(c.arg1);
    case 'R':
        return first(room(c.arg1), object(c.arg2));
    default:
        return {};
    }
}

// Whether object `object` refuses to be worn by mobile `mobile` for its alignment: an
// anti-good object by a mobile of 350 or more, anti-evil of -350 or less, anti-neutral
// of one between.
bool RefusesAlignment(const ZoneNames& names, std::int32_t object, std::int32_t mobile) {
    // An object or mobile with no entry here counts as no refusal, so missing data never keeps
    // equipment off.
    const auto extras = names.objectExtras.find(object);
    const auto alignment = names.alignments.find(mobile);
    if (extras == names.objectExtras.end() || alignment == names.alignments.end()) {
        return false;
    }
    const bool good = alignment->second >= 350;
    const bool evil = alignment->second <= -350;
    return ((extras->second & FlagBit('j')) && good) || ((extras->second & FlagBit('k')) && evil) ||
           ((extras->second & FlagBit('l')) && !good && !evil);
}

std::string MaximumReached(std::int32_t max, std::int32_t zone,
                           const std::vector<std::int32_t>& reachedBy) {
    std::string text = "the maximum of " + Num(max) + " is reached";
    // The zones are listed only when another zone had a part in it, and then the zone itself is
    // listed too. For zone 30 with a maximum of 2, loaders 30 and 31 give "the maximum of 2 is
    // reached (loaded by zones 30, 31)"; 30 alone gives no brackets.
    if (std::any_of(reachedBy.begin(), reachedBy.end(),
                    [&](std::int32_t z) { return z != zone; })) {
        text += reachedBy.size() == 1 ? " (loaded by zone " : " (loaded by zones ";
        for (std::size_t i = 0; i < reachedBy.size(); ++i) {
            text += (i ? ", " : "") + Num(reachedBy[i]);
        }
        text += ")";
    }
    return text;
}

// The commands of `doc` in file order, each looked up once.
std::vector<const ZoneCommand*> CommandsOf(const ZoneDocument& doc) {
    // The pointers lead into `doc`, so its entries must not change while they are in use. A
    // position in this list is the command's 0-based index with comment lines left out, the same
    // index ResetSkip carries.
    std::vector<const ZoneCommand*> commands;
    for (const ZoneEntry& entry : doc.entries) {
        if (entry.isCommand) {
            commands.push_back(&entry.command);
        }
    }
    return commands;
}

// Gives a shared empty value for a key not found, so a lookup can return a reference without
// adding an entry to the map as operator[] would.
template <typename Map> const typename Map::mapped_type& Lookup(const Map& map, std::int32_t key) {
    static const typename Map::mapped_type none{};
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

} // namespace

ResetRun::ResetRun(const ZoneNames& names) : names_(names) {}

const std::vector<int>& ResetRun::floorOf(std::int32_t room) const {
    return Lookup(floors_, room);
}
const std::vector<int>& ResetRun::mobilesIn(std::int32_t room) const {
    return Lookup(people_, room);
}
const std::map<int, ResetDoor>& ResetRun::doorsOf(std::int32_t room) const {
    return Lookup(doors_, room);
}
const std::vector<std::int32_t>& ResetRun::roomTriggers(std::int32_t room) const {
    return Lookup(roomTriggers_, room);
}

const std::vector<std::int32_t>& ResetRun::roomsOf(std::int32_t zone) const {
    return Lookup(zoneRooms_, zone);
}

// Lists the room once for the zone and once for the whole run, in the order of first mention. Tree
// shows a zone's rooms in that order, and a room never mentioned for the zone is not shown.
void ResetRun::mention(std::int32_t room, std::int32_t zone) {
    for (std::vector<std::int32_t>* list : {&zoneRooms_[zone], &rooms_}) {
        if (std::find(list->begin(), list->end(), room) == list->end()) {
            list->push_back(room);
        }
    }
}

// Climbs from an object through its containers to the room it is in, or the room of the mobile
// that has it; -1 when the outermost object is in no room or gone. The climb ends because a
// container is always loaded before what goes into it, so each step leads to a lower index.
std::int32_t ResetRun::roomOfObject(int index) const {
    while (index >= 0) {
        const ResetObject& object = objects_[static_cast<std::size_t>(index)];
        switch (object.where) {
        case Where::Floor:
            return object.room;
        case Where::OnMobile:
            return mobiles_[static_cast<std::size_t>(object.holder)].room;
        case Where::InObject:
            index = object.holder;
            break;
        default:
            return -1;
        }
    }
    return -1;
}

// The object counts towards its maximum from here on, wherever it ends up. Adding to `objects_`
// can move its elements, so references taken before this call must not be used after it.
int ResetRun::load(std::int32_t vnum, std::int32_t zone) {
    ResetObject object;
    object.vnum = vnum;
    object.zone = zone;
    objects_.push_back(std::move(object));
    const int index = static_cast<int>(objects_.size()) - 1;
    live_[vnum].push_back(index);
    return index;
}

// Takes an object and all it holds out of the game. The slot in `objects_` stays, so the other
// indexes keep their meaning. The object must still be in `live_`, since the erase counts on
// finding it. It is taken off a floor list but not off a mobile's list; the R command calls this
// with objects on the floor.
void ResetRun::remove(int index) {
    ResetObject& object = objects_[static_cast<std::size_t>(index)];
    if (object.where == Where::Floor) {
        std::vector<int>& floor = floors_[object.room];
        floor.erase(std::find(floor.begin(), floor.end(), index));
    }
    object.where = Where::Gone;
    std::vector<int>& live = live_[object.vnum];
    live.erase(std::find(live.begin(), live.end(), index));
    // Emptying a container also frees the maximums of its contents: removing a bag with two loaves
    // lowers the live count of the loaf by two.
    const std::vector<int> contents = object.contents;
    for (int inner : contents) {
        remove(inner);
    }
}

// The newest object of `vnum` in the game, wherever it is (the server's object list holds
// the newest first), or -1.
int ResetRun::newest(std::int32_t vnum) const {
    const std::vector<int>& live = Lookup(live_, vnum);
    return live.empty() ? -1 : live.back();
}

// Each zone that loaded a live `vnum`, once, in the order of loading. Mobiles and objects have
// separate live lists, so the same vnum can be in both.
std::vector<std::int32_t> ResetRun::zonesHolding(std::int32_t vnum, bool mobile) const {
    std::vector<std::int32_t> zones;
    for (int i : Lookup(mobile ? liveMobiles_ : live_, vnum)) {
        const std::int32_t zone = mobile ? mobiles_[static_cast<std::size_t>(i)].zone
                                         : objects_[static_cast<std::size_t>(i)].zone;
        if (std::find(zones.begin(), zones.end(), zone) == zones.end()) {
            zones.push_back(zone);
        }
    }
    return zones;
}

// Runs the commands once, on top of what earlier resets of this run left, and returns those that
// did not do their work, with the reason. Each check below either leaves `last` alone, clears it
// or sets it, and the if-flags of later commands depend on that, so the order of the checks
// matters.
std::vector<ResetSkip> ResetRun::reset(const ZoneDocument& doc) {
    std::vector<ResetSkip> skipped;
    const std::int32_t zone = doc.header.number;
    // These start afresh with each reset. A first command with an if-flag is therefore skipped,
    // and a G or E never reaches a mobile that an earlier reset loaded.
    bool last = false;
    int mob = -1;  // the mobile loaded last (G and E go to it)
    int tmob = -1; // what T and V attach to (tbaMUD)
    int tobj = -1;
    const std::vector<const ZoneCommand*> commands = CommandsOf(doc);
    const int count = static_cast<int>(commands.size());
    // The marks are kept by zone number across resets, so a command disabled in one reset stays
    // off in the next. Resizing keeps the marks already set.
    std::vector<bool>& disabled = disabled_[zone];
    disabled.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ZoneCommand& c = *commands[static_cast<std::size_t>(i)];
        const auto skip = [&](const std::string& why) { skipped.push_back({i, why, false, {}}); };
        // What the server disables as it runs it is a comment from then on.
        const auto disable = [&](const std::string& why) {
            skip(why + ": the server disables the command");
            disabled[static_cast<std::size_t>(i)] = true;
            last = false;
        };
        // Marks the skip as one caused by a maximum and attaches the zones that used it up. `last`
        // is cleared, so commands that depend on this one are skipped as well.
        const auto maximum = [&](bool mobile) {
            std::vector<std::int32_t> by = zonesHolding(c.arg1, mobile);
            skipped.push_back({i, MaximumReached(c.arg2, zone, by), true, by});
            last = false;
        };
        // The server disables at boot a command naming a number no world file holds; run,
        // a disabled command clears the flag like a failed one.
        if (const std::string missing = MissingVnum(c, names_); !missing.empty()) {
            skip(missing + " is in no world file: the server disables the command");
            last = false;
            continue;
        }
        // `last` stays false here, so one failure passes down a chain: when an M is at its
        // maximum, the G and the E after it with if-flag 1 are both skipped.
        if (c.ifFlag != 0 && !last) {
            skip("the command before it did not run");
            continue;
        }
        if (disabled[static_cast<std::size_t>(i)]) {
            skip("the server disabled it on an earlier reset");
            last = false;
            continue;
        }
        if ((c.type == 'T' || c.type == 'V') && doc.dialect == Dialect::Circle) {
            disable("CircleMUD has no " + std::string(1, c.type) + " command");
            continue;
        }
        switch (c.type) {
        case 'M': {
            std::vector<int>& live = liveMobiles_[c.arg1];
            // With a maximum of 1, the first reset finds 0 live and loads; a second reset on the
            // same run finds 1 and is turned away, since no command takes a mobile out of the
            // game. When that happens `mob` keeps its value, so a G without an if-flag goes to the
            // mobile loaded before.
            if (static_cast<std::int32_t>(live.size()) < c.arg2) {
                mobiles_.push_back({c.arg1, zone, c.arg3, {}, 0, {}});
                const int m = static_cast<int>(mobiles_.size()) - 1;
                live.push_back(m);
                people_[c.arg3].push_back(m);
                mention(c.arg3, zone);
                mob = tmob = m;
                last = true;
            } else {
                maximum(true);
            }
            tobj = -1;
            break;
        }
        case 'O':
        case 'P':
        case 'G':
        case 'E': {
            if ((c.type == 'G' || c.type == 'E') && mob < 0) {
                disable("no mobile was loaded before it");
                break;
            }
            // An object command ends the mobile's turn as a target: a T or V for a mobile has to
            // follow its M before any object is loaded. `tobj` changes only once an object is
            // really loaded.
            tmob = -1;
            if (static_cast<std::int32_t>(Lookup(live_, c.arg1).size()) >= c.arg2) {
                maximum(false);
                break;
            }
            // Tested before load(), so a bad position uses up none of the maximum. It also keeps
            // the bit shifts by `arg3` below in range.
            if (c.type == 'E' && (c.arg3 < 0 || c.arg3 >= static_cast<int>(WearPositions.size()))) {
                skip("equipment position " + Num(c.arg3) + " does not exist");
                last = false;
                break;
            }
            // Looked up before the new object is loaded. When both vnums are the same, looking
            // afterwards would find the new object and put it inside itself.
            const int container = c.type == 'P' ? newest(c.arg3) : -1;
            const int o = load(c.arg1, zone);
            ResetObject& object = objects_[static_cast<std::size_t>(o)];
            if (c.type == 'P' && container < 0) {
                // The server loads it before it looks for the container; it stays nowhere.
                disable("the container " + Num(c.arg3) + " is not in the game");
                break;
            }
            tobj = o;
            last = true;
            if (c.type == 'O') {
                // With room -1 the object lies in no room and shows up nowhere in the tree, yet it
                // counts towards its maximum and a later P can fill it.
                if (c.arg3 != -1) {
                    object.where = Where::Floor;
                    object.room = c.arg3;
                    floors_[c.arg3].push_back(o);
                    mention(c.arg3, zone);
                }
            } else if (c.type == 'P') {
                object.where = Where::InObject;
                object.holder = container;
                objects_[static_cast<std::size_t>(container)].contents.push_back(o);
                // The container may have been loaded by another zone; mentioning its room brings
                // that room into this zone's tree. A container that is in no room gives -1 and
                // adds none.
                if (const std::int32_t room = roomOfObject(container); room >= 0) {
                    mention(room, zone);
                }
            } else {
                ResetMobile& mobile = mobiles_[static_cast<std::size_t>(mob)];
                // `worn` has one bit for each position taken. The refused object has already been
                // counted and `last` is already true, so a following command with an if-flag still
                // runs.
                if (c.type == 'E' && (mobile.worn & (1u << c.arg3))) {
                    // The server refuses to equip a taken position; the object stays nowhere.
                    skip("the mobile already wears something on " +
                         std::string(NameAt(WearPositions, c.arg3)));
                    break;
                }
                object.where = Where::OnMobile;
                object.holder = mob;
                mobile.objects.push_back(o);
                // A refused object is carried, and its position stays free: `worn` is not set, so
                // a later E can still use it.
                if (c.type == 'E' && RefusesAlignment(names_, c.arg1, mobile.vnum)) {
                    // The server zaps it off the mobile into its inventory.
                    object.refused = c.arg3;
                } else if (c.type == 'E') {
                    object.position = c.arg3;
                    mobile.worn |= 1u << c.arg3;
                }
            }
            break;
        }
        case 'R': {
            // Searched from the back, so the object put down last goes first, and only one goes.
            // The command counts as run even when nothing is found. The room is not mentioned, so
            // an R alone does not bring it into the tree.
            const std::vector<int>& floor = Lookup(floors_, c.arg1);
            const auto found = std::find_if(floor.rbegin(), floor.rend(), [&](int o) {
                return objects_[static_cast<std::size_t>(o)].vnum == c.arg2;
            });
            if (found != floor.rend()) {
                remove(*found);
            }
            last = true;
            tmob = tobj = -1;
            break;
        }
        case 'D': {
            // The direction is tested first because it is used as a bit shift. With exits 0 and 1
            // the mask is 3; a D on direction 2 tests bit 4, finds it clear and is disabled. A
            // room can be absent from the names here only when no room was read at all, and then
            // the exit is taken as given.
            const bool direction = c.arg2 >= 0 && c.arg2 < static_cast<int>(Directions.size());
            const auto room = names_.rooms.find(c.arg1);
            last = true; // even when the door is not there: the server disables it and goes on
            tmob = tobj = -1;
            if (!direction ||
                (room != names_.rooms.end() && !(room->second.exits & (1u << c.arg2)))) {
                skip("the room has no such exit: the server disables the command");
                disabled[static_cast<std::size_t>(i)] = true;
                break;
            }
            // Unlike a missing exit, this does not disable the command, so it is reported again on
            // each reset.
            if (c.arg3 < 0 || c.arg3 > 2) {
                skip("door state " + Num(c.arg3) + " is none the server sets: it leaves the door");
                break;
            }
            // A plain exit takes the closed bit all the same; with no door to open it
            // stays closed for good.
            const bool plain = room != names_.rooms.end() && !(room->second.doors & (1u << c.arg2));
            mention(c.arg1, zone);
            // A later D on the same exit replaces this one, so the tree shows the final state.
            doors_[c.arg1][c.arg2] = {c.arg3, plain};
            break;
        }
        case 'T':
        case 'V': {
            // The first number picks the target: 0 the mobile, 1 the object, 2 the room in `arg3`.
            // With no target `last` is left as it was, neither set nor cleared.
            std::vector<std::int32_t>* list = nullptr;
            if (c.arg1 == 0 && tmob >= 0) {
                list = &mobiles_[static_cast<std::size_t>(tmob)].triggers;
            } else if (c.arg1 == 1 && tobj >= 0) {
                list = &objects_[static_cast<std::size_t>(tobj)].triggers;
            } else if (c.arg1 == 2) {
                mention(c.arg3, zone);
                list = &roomTriggers_[c.arg3];
            }
            if (list == nullptr) {
                skip("nothing to attach it to");
                break;
            }
            // A V needs a target and counts as run like a T, but adds nothing to the list, so the
            // tree does not show it.
            if (c.type == 'T') {
                list->push_back(c.arg2);
            }
            last = true;
            break;
        }
        default:
            disable("the server knows no command " + std::string(1, c.type));
            break;
        }
    }
    return skipped;
}

namespace {

void AddTriggers(PreviewNode& node, const std::vector<std::int32_t>& triggers) {
    for (std::int32_t t : triggers) {
        node.children.push_back({"trigger " + Num(t), {}});
    }
}

// The lines of the scripts the server runs on `vnum` (of `owners`) when the type bit
// `type` fires: "script 3001 runs as it loads (50% of the time): what it does is not
// shown". A script's chance is its trigger's numeric argument.
void AddScripts(PreviewNode& node, const ZoneNames& names,
                const std::map<std::int32_t, std::vector<std::int32_t>>& owners, std::int32_t vnum,
                char type, const char* when) {
    const auto found = owners.find(vnum);
    if (found == owners.end()) {
        return;
    }
    for (std::int32_t t : found->second) {
        const auto script = names.scripts.find(t);
        // A script not among those read, or one that does not fire on this type, gets no line.
        if (script == names.scripts.end() || !(script->second.types & FlagBit(type))) {
            continue;
        }
        std::string text = "script " + Num(t) + " runs " + when;
        if (type != 'j') {
            text += " (" + Num(script->second.chance) + "% of the time)";
        }
        node.children.push_back({text + ": what it does is not shown", {}});
    }
}

// Empty for the zone being previewed, so only what other zones loaded is marked: zone 30's mobile
// seen from zone 31 ends in " (zone 30)".
std::string FromZone(std::int32_t loadedBy, std::int32_t zone) {
    return loadedBy == zone ? std::string() : " (zone " + Num(loadedBy) + ")";
}

// One object with its scripts, its contents to any depth and its attached triggers, in that order.
// `zone` is the zone being previewed and is passed down unchanged, so contents loaded by other
// zones are marked too.
PreviewNode ObjectNode(const ResetRun& run, const ZoneNames& names, int index,
                       const std::string& verb, std::int32_t zone) {
    const ResetObject& o = run.objects()[static_cast<std::size_t>(index)];
    std::string text = verb + " " + Named(names.objectName(o.vnum), o.vnum);
    if (o.position >= 0) {
        text += " on " + std::string(NameAt(WearPositions, o.position));
    } else if (o.refused >= 0) {
        text += " (not worn on " + std::string(NameAt(WearPositions, o.refused)) +
                ": it refuses the mobile's alignment)";
    }
    text += FromZone(o.zone, zone);
    PreviewNode node{text, {}};
    if (o.where != Where::Nowhere) {
        AddScripts(node, names, names.objectScripts, o.vnum, 'n', "as it loads");
    }
    if (o.position >= 0 || o.refused >= 0) {
        AddScripts(node, names, names.objectScripts, o.vnum, 'j',
                   "as it is worn, and may refuse it");
    }
    for (int inner : o.contents) {
        node.children.push_back(ObjectNode(run, names, inner, "holds", zone));
    }
    AddTriggers(node, o.triggers);
    return node;
}

// The tree of the rooms the last reset of `run` named, and the commands it did not run.
std::vector<PreviewNode> Tree(const ResetRun& run, const ZoneDocument& doc, const ZoneNames& names,
                              const std::vector<ResetSkip>& skipped) {
    const std::int32_t zone = doc.header.number;
    std::vector<PreviewNode> tree;
    // The rooms are those this zone mentioned, but each is shown with everything the whole run
    // left in it, including what other zones loaded there.
    for (std::int32_t room : run.roomsOf(zone)) {
        PreviewNode node{Named(names.roomName(room), room), {}};
        for (int m : run.mobilesIn(room)) {
            const ResetMobile& mobile = run.mobiles()[static_cast<std::size_t>(m)];
            PreviewNode mobNode{"mobile " + Named(names.mobileName(mobile.vnum), mobile.vnum) +
                                    FromZone(mobile.zone, zone),
                                {}};
            AddScripts(mobNode, names, names.mobileScripts, mobile.vnum, 'n', "as it loads");
            for (int o : mobile.objects) {
                const ResetObject& object = run.objects()[static_cast<std::size_t>(o)];
                mobNode.children.push_back(
                    ObjectNode(run, names, o, object.position >= 0 ? "wears" : "carries", zone));
            }
            AddTriggers(mobNode, mobile.triggers);
            node.children.push_back(std::move(mobNode));
        }
        for (int o : run.floorOf(room)) {
            node.children.push_back(ObjectNode(run, names, o, "object", zone));
        }
        for (const auto& [direction, door] : run.doorsOf(room)) {
            std::string text = "door " + std::string(NameAt(Directions, direction)) + ": " +
                               std::string(NameAt(DoorStates, door.state));
            // State 0 leaves a plain exit open, so the remark is needed only for the other states.
            if (door.plain && door.state != 0) {
                text += " (a plain exit: it has no door, so it cannot be opened)";
            }
            node.children.push_back({text, {}});
        }
        AddTriggers(node, run.roomTriggers(room));
        // After-reset scripts are shown only for rooms in the zone's own range: with 3000 to 3099,
        // room 3050 gets them and room 3100, even if a command names it, does not.
        if (room >= doc.header.bottom && room <= doc.header.top) {
            AddScripts(node, names, names.roomScripts, room, 'f', "after the reset");
            // Wraps the triggers attached by T commands in the form AddScripts takes, so they are
            // filtered and worded like those of the room's own record.
            std::map<std::int32_t, std::vector<std::int32_t>> attached{
                {room, run.roomTriggers(room)}};
            AddScripts(node, names, attached, room, 'f', "after the reset");
        }
        tree.push_back(std::move(node));
    }
    if (!skipped.empty()) {
        PreviewNode notRun{"Not run", {}};
        const std::vector<const ZoneCommand*> commands = CommandsOf(doc);
        for (const ResetSkip& skip : skipped) {
            const ZoneCommand& c = *commands[static_cast<std::size_t>(skip.command)];
            notRun.children.push_back(
                {(c.line > 0 ? "line " + Num(c.line) : "command " + Num(skip.command + 1)) + " (" +
                     std::string(1, c.type) + "): " + skip.why,
                 {}});
        }
        tree.push_back(std::move(notRun));
    }
    return tree;
}

} // namespace

// Starts from an empty world, so only the zone's own loads count towards the maximums.
std::vector<PreviewNode> PreviewReset(const ZoneDocument& doc, const ZoneNames& names) {
    ResetRun run(names);
    const std::vector<ResetSkip> skipped = run.reset(doc);
    return Tree(run, doc, names, skipped);
}

// Resets other zones first and shows what zone `self` leaves after them. `self` must be a valid
// index, since it is used unchecked. Of three zones with `self` 1, Boot runs 0 and then 1, while
// NextReset runs 0, 1, 2 and then 1 again.
std::vector<PreviewNode> PreviewBoot(std::span<const ZoneDocument* const> zones, std::size_t self,
                                     const ZoneNames& names, ResetMoment moment) {
    ResetRun run(names);
    const std::size_t until = moment == ResetMoment::Boot ? self : zones.size();
    for (std::size_t i = 0; i < until && i < zones.size(); ++i) {
        if (i != self || moment == ResetMoment::NextReset) {
            // The skips of these earlier resets are dropped; only those of the last reset of
            // `self` reach the tree.
            run.reset(*zones[i]);
        }
    }
    const std::vector<ResetSkip> skipped = run.reset(*zones[self]);
    return Tree(run, *zones[self], names, skipped);
}

} // namespace zw
