#include "zones/records/ZonePreview.h"

#include "zones/records/ZoneTables.h"

#include <algorithm>
#include <map>

namespace zw {
namespace {

std::string Num(std::int32_t n) {
    return std::to_string(n);
}

std::string Named(const std::string* name, std::int32_t vnum) {
    return Num(vnum) + " " + (name ? *name : std::string("(missing)"));
}

// The world one reset builds, as the server's lists hold it.
struct ResetWorld {
    struct Object {
        std::int32_t vnum = 0;
        std::int32_t room = 0; // on the floor of this room, when `where` is Floor
        int holder = -1;       // the container's or mobile's index
        int position = -1;     // worn on this position, or -1: carried
        int refused = -1;      // carried: the position an E command could not wear it on
        enum { Floor, InObject, OnMobile, Nowhere, Gone } where = Floor;
        std::vector<std::int32_t> triggers;
    };
    struct Mobile {
        std::int32_t vnum = 0;
        std::int32_t room = 0;
        std::vector<std::int32_t> triggers;
    };
    std::vector<Object> objects;
    std::vector<Mobile> mobiles;
    std::vector<std::int32_t> roomOrder;
    struct Door {
        int direction = 0;
        int state = 0;
        bool plain = false; // a plain exit: no door to open again
    };
    std::map<std::int32_t, std::vector<Door>> doors;
    std::map<std::int32_t, std::vector<std::int32_t>> roomTriggers;
    std::map<std::int32_t, int> count;       // objects of each vnum in the game
    std::map<std::int32_t, int> mobileCount; // mobiles of each vnum in the game

    void mention(std::int32_t room) {
        if (std::find(roomOrder.begin(), roomOrder.end(), room) == roomOrder.end()) {
            roomOrder.push_back(room);
        }
    }
    int& objects_of(std::int32_t vnum) { return count[vnum]; }
    int& mobiles_of(std::int32_t vnum) { return mobileCount[vnum]; }

    // The newest object of `vnum` still in the game (the server's object list holds the
    // newest first), or -1.
    int newest(std::int32_t vnum, bool onFloorOf = false, std::int32_t room = 0) const {
        for (int i = static_cast<int>(objects.size()) - 1; i >= 0; --i) {
            const Object& o = objects[static_cast<std::size_t>(i)];
            if (o.vnum == vnum && o.where != Object::Gone &&
                (!onFloorOf || (o.where == Object::Floor && o.room == room))) {
                return i;
            }
        }
        return -1;
    }
    // Whether mobile `mob` wears an object on `position`.
    bool wearing(int mob, int position) const {
        return std::any_of(objects.begin(), objects.end(), [&](const Object& o) {
            return o.where == Object::OnMobile && o.holder == mob && o.position == position;
        });
    }
    void remove(int index) {
        objects[static_cast<std::size_t>(index)].where = Object::Gone;
        --count[objects[static_cast<std::size_t>(index)].vnum];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].where == Object::InObject && objects[i].holder == index) {
                remove(static_cast<int>(i));
            }
        }
    }
    int load(std::int32_t vnum) {
        Object object;
        object.vnum = vnum;
        objects.push_back(object);
        ++count[vnum];
        return static_cast<int>(objects.size()) - 1;
    }
};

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
    const auto first = [](const std::string& a, const std::string& b) { return a.empty() ? b : a; };
    switch (c.type) {
    case 'M':
        return first(mobile(c.arg1), room(c.arg3));
    case 'O':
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

void AddTriggers(PreviewNode& node, const std::vector<std::int32_t>& triggers) {
    for (std::int32_t t : triggers) {
        node.children.push_back({"trigger " + Num(t), {}});
    }
}

PreviewNode ObjectNode(const ResetWorld& world, const ZoneNames& names, int index,
                       const std::string& verb) {
    const ResetWorld::Object& o = world.objects[static_cast<std::size_t>(index)];
    std::string text = verb + " " + Named(names.objectName(o.vnum), o.vnum);
    if (o.where == ResetWorld::Object::OnMobile && o.position >= 0) {
        text += " on " + std::string(NameAt(WearPositions, o.position));
    } else if (o.where == ResetWorld::Object::OnMobile && o.refused >= 0) {
        text += " (not worn on " + std::string(NameAt(WearPositions, o.refused)) +
                ": it refuses the mobile's alignment)";
    }
    PreviewNode node{text, {}};
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const ResetWorld::Object& inner = world.objects[i];
        if (inner.where == ResetWorld::Object::InObject && inner.holder == index) {
            node.children.push_back(ObjectNode(world, names, static_cast<int>(i), "holds"));
        }
    }
    AddTriggers(node, o.triggers);
    return node;
}

} // namespace

std::vector<PreviewNode> PreviewReset(const ZoneDocument& doc, const ZoneNames& names) {
    ResetWorld world;
    PreviewNode notRun{"Not run", {}};
    bool last = false;
    int mob = -1;  // the mobile loaded last (G and E go to it)
    int tmob = -1; // what T and V attach to (tbaMUD)
    int tobj = -1;
    const std::vector<ZoneCommand> commands = doc.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ZoneCommand& c = commands[i];
        const std::string which =
            (c.line > 0 ? "line " + Num(c.line) : "command " + Num(static_cast<int>(i) + 1)) +
            " (" + std::string(1, c.type) + "): ";
        const auto skip = [&](const std::string& why) {
            notRun.children.push_back({which + why, {}});
        };
        // The server disables at boot a command naming a number no world file holds; run,
        // a disabled command clears the flag like a failed one.
        if (const std::string missing = MissingVnum(c, names); !missing.empty()) {
            skip(missing + " is in no world file: the server disables the command");
            last = false;
            continue;
        }
        if (c.ifFlag != 0 && !last) {
            skip("the command before it did not run");
            continue;
        }
        switch (c.type) {
        case 'M':
            if (world.mobiles_of(c.arg1) < c.arg2) {
                ++world.mobiles_of(c.arg1);
                world.mobiles.push_back({c.arg1, c.arg3, {}});
                world.mention(c.arg3);
                mob = tmob = static_cast<int>(world.mobiles.size()) - 1;
                last = true;
            } else {
                skip("the maximum of " + Num(c.arg2) + " is reached");
                last = false;
            }
            tobj = -1;
            break;
        case 'O':
        case 'P':
        case 'G':
        case 'E': {
            if ((c.type == 'G' || c.type == 'E') && mob < 0) {
                skip("no mobile was loaded before it");
                last = false;
                break;
            }
            if (world.objects_of(c.arg1) >= c.arg2) {
                skip("the maximum of " + Num(c.arg2) + " is reached");
                last = false;
                tmob = -1;
                break;
            }
            if (c.type == 'E' && (c.arg3 < 0 || c.arg3 >= static_cast<int>(WearPositions.size()))) {
                skip("equipment position " + Num(c.arg3) + " does not exist");
                last = false;
                tmob = -1;
                break;
            }
            int container = -1;
            if (c.type == 'P' && (container = world.newest(c.arg3)) < 0) {
                world.load(c.arg1); // the server loads it before it looks for the container
                world.objects.back().where = ResetWorld::Object::Nowhere;
                skip("the container " + Num(c.arg3) + " is not in the game");
                last = false;
                break;
            }
            const int o = world.load(c.arg1);
            ResetWorld::Object& object = world.objects[static_cast<std::size_t>(o)];
            if (c.type == 'E' && world.wearing(mob, c.arg3)) {
                // The server refuses to equip a taken position; the object stays nowhere.
                object.where = ResetWorld::Object::Nowhere;
                skip("the mobile already wears something on " +
                     std::string(NameAt(WearPositions, c.arg3)));
                tobj = o;
                tmob = -1;
                last = true;
                break;
            }
            if (c.type == 'O') {
                object.where =
                    c.arg3 == -1 ? ResetWorld::Object::Nowhere : ResetWorld::Object::Floor;
                object.room = c.arg3;
                if (c.arg3 != -1) {
                    world.mention(c.arg3);
                }
            } else if (c.type == 'P') {
                object.where = ResetWorld::Object::InObject;
                object.holder = container;
            } else {
                object.where = ResetWorld::Object::OnMobile;
                object.holder = mob;
                object.position = c.type == 'E' ? c.arg3 : -1;
                if (c.type == 'E' &&
                    RefusesAlignment(names, c.arg1,
                                     world.mobiles[static_cast<std::size_t>(mob)].vnum)) {
                    // The server zaps it off the mobile into its inventory.
                    object.position = -1;
                    object.refused = c.arg3;
                }
            }
            tobj = o;
            tmob = -1;
            last = true;
            break;
        }
        case 'R': {
            const int o = world.newest(c.arg2, true, c.arg1);
            if (o >= 0) {
                world.remove(o);
            }
            last = true;
            tmob = tobj = -1;
            break;
        }
        case 'D': {
            const bool direction = c.arg2 >= 0 && c.arg2 < static_cast<int>(Directions.size());
            const auto room = names.rooms.find(c.arg1);
            if (!direction ||
                (room != names.rooms.end() && !(room->second.exits & (1u << c.arg2)))) {
                skip("the room has no such exit");
            } else {
                // A plain exit takes the closed bit all the same; with no door to open it
                // stays closed for good.
                const bool plain =
                    room != names.rooms.end() && !(room->second.doors & (1u << c.arg2));
                world.mention(c.arg1);
                world.doors[c.arg1].push_back({c.arg2, c.arg3, plain});
            }
            last = true;
            tmob = tobj = -1;
            break;
        }
        case 'T':
        case 'V': {
            std::vector<std::int32_t>* list = nullptr;
            if (c.arg1 == 0 && tmob >= 0) {
                list = &world.mobiles[static_cast<std::size_t>(tmob)].triggers;
            } else if (c.arg1 == 1 && tobj >= 0) {
                list = &world.objects[static_cast<std::size_t>(tobj)].triggers;
            } else if (c.arg1 == 2) {
                world.mention(c.arg3);
                list = &world.roomTriggers[c.arg3];
            }
            if (list == nullptr) {
                skip("nothing to attach it to");
                break;
            }
            if (c.type == 'T') {
                list->push_back(c.arg2);
            }
            last = true;
            break;
        }
        default:
            break;
        }
    }

    std::vector<PreviewNode> tree;
    for (std::int32_t room : world.roomOrder) {
        PreviewNode node{Named(names.roomName(room), room), {}};
        for (std::size_t m = 0; m < world.mobiles.size(); ++m) {
            const ResetWorld::Mobile& mobile = world.mobiles[m];
            if (mobile.room != room) {
                continue;
            }
            PreviewNode mobNode{"mobile " + Named(names.mobileName(mobile.vnum), mobile.vnum), {}};
            for (std::size_t o = 0; o < world.objects.size(); ++o) {
                const ResetWorld::Object& object = world.objects[o];
                if (object.where == ResetWorld::Object::OnMobile &&
                    object.holder == static_cast<int>(m)) {
                    mobNode.children.push_back(
                        ObjectNode(world, names, static_cast<int>(o),
                                   object.position >= 0 ? "wears" : "carries"));
                }
            }
            AddTriggers(mobNode, mobile.triggers);
            node.children.push_back(std::move(mobNode));
        }
        for (std::size_t o = 0; o < world.objects.size(); ++o) {
            const ResetWorld::Object& object = world.objects[o];
            if (object.where == ResetWorld::Object::Floor && object.room == room) {
                node.children.push_back(ObjectNode(world, names, static_cast<int>(o), "object"));
            }
        }
        for (const ResetWorld::Door& door : world.doors[room]) {
            std::string text =
                "door " + std::string(NameAt(Directions, door.direction)) + ": " +
                (door.state >= 0 && door.state <= 2 ? std::string(NameAt(DoorStates, door.state))
                                                    : "state " + Num(door.state));
            if (door.plain && (door.state == 1 || door.state == 2)) {
                text += " (a plain exit: it has no door, so it cannot be opened)";
            }
            node.children.push_back({text, {}});
        }
        AddTriggers(node, world.roomTriggers[room]);
        tree.push_back(std::move(node));
    }
    if (!notRun.children.empty()) {
        tree.push_back(std::move(notRun));
    }
    return tree;
}

} // namespace zw
