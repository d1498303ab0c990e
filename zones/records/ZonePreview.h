#pragma once

#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneDocument.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zw {

// One line of the reset preview and the lines under it.
struct PreviewNode {
    std::string text;
    std::vector<PreviewNode> children;

    bool operator==(const PreviewNode&) const = default;
};

// An object in the game as the zones' resets leave it.
struct ResetObject {
    enum class Where { Floor, InObject, OnMobile, Nowhere, Gone };
    std::int32_t vnum = 0;
    std::int32_t zone = 0; // the number of the zone whose command loaded it
    Where where = Where::Nowhere;
    std::int32_t room = 0;     // on the floor of this room, when Floor
    int holder = -1;           // the container's or the mobile's index, when InObject or OnMobile
    int position = -1;         // on a mobile: worn on this position, or -1: carried
    int refused = -1;          // carried: the position an E could not wear it on (its alignment)
    std::vector<int> contents; // the objects in it, oldest first
    std::vector<std::int32_t> triggers;
};

// A mobile in the game as the zones' resets leave it.
struct ResetMobile {
    std::int32_t vnum = 0;
    std::int32_t zone = 0;
    std::int32_t room = 0;
    std::vector<int> objects; // what it wears and carries, oldest first
    unsigned worn = 0;        // bit p: it wears something on position p
    std::vector<std::int32_t> triggers;
};

// A door a D command set: its state (0 open, 1 closed, 2 closed and locked) and whether
// the exit is a plain one (no door to open again).
struct ResetDoor {
    int state = 0;
    bool plain = false;
};

// A command of a reset that did not run, and why, in the preview's words.
struct ResetSkip {
    int command = 0; // its index in the zone's commands
    std::string why;
    // The command would have loaded a mobile or object whose maximum was reached; the
    // numbers of the zones whose commands loaded those in the game, in boot order.
    bool maximum = false;
    std::vector<std::int32_t> reachedBy;
};

// The game world as the server's reset_zone builds it, one zone's reset after another:
// the mobiles and objects loaded, where they are, the counts of each number that the
// maximums of M, O, G, P and E are measured against (world-wide, as the server counts
// them: every mobile or object of that number in the game, whichever zone loaded it),
// the doors and the triggers attached.
class ResetRun {
public:
    explicit ResetRun(const ZoneNames& names);

    // Runs the commands of `zone` as the server's reset_zone does, against what the resets
    // before it left in the game: each command with its if-flag set runs only when the
    // one before it ran (a command that failed, or that the server disabled at boot for
    // naming a number no world file holds, did not); a mobile or object loads while fewer
    // than its maximum exist. Returns the commands that did not run, in file order.
    std::vector<ResetSkip> reset(const ZoneDocument& zone);

    const std::vector<ResetObject>& objects() const { return objects_; }
    const std::vector<ResetMobile>& mobiles() const { return mobiles_; }
    // The objects on the floor of `room` and the mobiles there, oldest first.
    const std::vector<int>& floorOf(std::int32_t room) const;
    const std::vector<int>& mobilesIn(std::int32_t room) const;
    // The doors of `room` a command set, by direction.
    const std::map<int, ResetDoor>& doorsOf(std::int32_t room) const;
    const std::vector<std::int32_t>& roomTriggers(std::int32_t room) const;
    // Every room anything was loaded into, or a door or trigger set in, in the order the
    // commands first named them; and those the commands of zone `zone` named in its
    // resets (a P names the room its container stands in).
    const std::vector<std::int32_t>& rooms() const { return rooms_; }
    const std::vector<std::int32_t>& roomsOf(std::int32_t zone) const;

private:
    void mention(std::int32_t room, std::int32_t zone);
    // The room object `index` stands in, on a floor, inside others or on a mobile; or -1.
    std::int32_t roomOfObject(int index) const;
    int load(std::int32_t vnum, std::int32_t zone);
    void remove(int object);
    int newest(std::int32_t vnum) const;
    std::vector<std::int32_t> zonesHolding(std::int32_t vnum, bool mobile) const;

    const ZoneNames& names_;
    std::vector<ResetObject> objects_;
    std::vector<ResetMobile> mobiles_;
    std::map<std::int32_t, std::vector<int>> live_;        // by vnum: objects in the game
    std::map<std::int32_t, std::vector<int>> liveMobiles_; // by vnum
    std::map<std::int32_t, std::vector<int>> floors_;
    std::map<std::int32_t, std::vector<int>> people_;
    std::map<std::int32_t, std::map<int, ResetDoor>> doors_;
    std::map<std::int32_t, std::vector<std::int32_t>> roomTriggers_;
    std::vector<std::int32_t> rooms_;
    std::map<std::int32_t, std::vector<std::int32_t>> zoneRooms_;
    // By zone number: the commands the server disabled as it ran them.
    std::map<std::int32_t, std::vector<bool>> disabled_;
};

// What the first reset of the zone creates when it is the only zone in the game. The
// tree has a line per room, in the order the commands first name them ("3033 The
// Wizard's Shop"), with the mobiles there ("mobile 3000 the wizard", carrying "carries
// ..." and "wears ... on <position>"; an object whose anti-good, anti-evil or
// anti-neutral flag refuses the mobile's alignment is carried, as the server zaps it
// off), the objects on the floor ("object ..."), the contents of containers under them
// ("holds ..."), the doors ("door north: closed and locked"; a plain exit the command
// closes stays closed, as it has no door to open) and the triggers attached; then, when
// any command did not run, a line "Not run" with one line per such command and why.
std::vector<PreviewNode> PreviewReset(const ZoneDocument& doc, const ZoneNames& names);

// When the preview looks at a zone of a world.
enum class ResetMoment {
    Boot,      // as the server's boot leaves it: the zones before it reset first
    NextReset, // one reset later: every zone booted, then this one reset once more
};

// The zone `zones[self]` of a world whose zone files, in the order the server boots them
// (zon/index), are `zones`: the same tree as PreviewReset's, of the rooms the zone's
// commands name, with what the zones before it loaded counted against the maximums (and
// shown where it stands in those rooms, "(zone 30)" after it), and each command a
// maximum stopped naming the zones that reached it.
std::vector<PreviewNode> PreviewBoot(std::span<const ZoneDocument* const> zones, std::size_t self,
                                     const ZoneNames& names, ResetMoment moment);

} // namespace zw
