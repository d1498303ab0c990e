/*
 * Walks a zone's commands once, in file order, and collects a finding for each reference or value
 * that cannot work. Two pieces of state carry over from command to command: whether an M has been
 * seen, and the vnums that O, G, E and P have named so far. The walk does not simulate a reset:
 * if-flags after the first command and maximum counts play no part, so a command counts as loading
 * its object even if it might be skipped at run time.
 */
#include "zones/records/ZoneChecks.h"

#include "zones/records/ZoneTables.h"

#include <set>

namespace zw {
namespace {

std::string Num(std::int32_t n) {
    return std::to_string(n);
}

} // namespace

std::vector<ZoneFinding> CheckZone(const ZoneDocument& doc, const ZoneNames& names) {
    std::vector<ZoneFinding> findings;
    const std::vector<ZoneCommand> commands = doc.commands();
    bool mobileLoaded = false;
    std::set<std::int32_t> objectsLoaded;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ZoneCommand& c = commands[i];
        // Records a finding for the current command, prefixed with its letter, such as "M: mobile
        // 3000 is in no .mob file read". One command can yield several.
        const auto find = [&](const std::string& message) {
            findings.push_back(
                {static_cast<int>(i), c.line, std::string(1, c.type) + ": " + message});
        };
        // Goes by the names that were read: if no room file could be read, each room checked is
        // reported.
        const auto needRoom = [&](std::int32_t vnum) {
            if (!names.roomName(vnum)) {
                find("room " + Num(vnum) + " is in no .wld file read");
            }
        };
        const auto needObject = [&](std::int32_t vnum) {
            if (!names.objectName(vnum)) {
                find("object " + Num(vnum) + " is in no .obj file read");
            }
        };
        if (i == 0 && c.ifFlag != 0) {
            find(
                "the first command depends on the one before it, and there is none: it never runs");
        }
        switch (c.type) {
        case 'M':
            if (!names.mobileName(c.arg1)) {
                find("mobile " + Num(c.arg1) + " is in no .mob file read");
            }
            needRoom(c.arg3);
            // Set even when the mobile's vnum is unknown, so one wrong M does not also draw a
            // finding from each G and E after it.
            mobileLoaded = true;
            break;
        case 'O':
            needObject(c.arg1);
            // A room of -1 means the object is loaded into no room, so there is nothing to look
            // up.
            if (c.arg3 != -1) {
                needRoom(c.arg3);
            }
            break;
        case 'G':
        case 'E':
            if (!mobileLoaded) {
                find(std::string(c.type == 'G' ? "gives" : "equips") +
                     " an object, but no M command before it loads a mobile");
            }
            needObject(c.arg1);
            if (c.type == 'E' && (c.arg3 < 0 || c.arg3 >= static_cast<int>(WearPositions.size()))) {
                find("equipment position " + Num(c.arg3) + " does not exist (0 to 17)");
            }
            break;
        case 'P':
            needObject(c.arg1);
            needObject(c.arg3);
            if (!objectsLoaded.count(c.arg3)) {
                find("the container " + Num(c.arg3) + " is loaded by no command before it");
            }
            break;
        case 'D': {
            needRoom(c.arg1);
            const bool direction = c.arg2 >= 0 && c.arg2 < static_cast<int>(Directions.size());
            if (!direction) {
                // The exit is tested only for a valid direction, which keeps the shift in range,
                // and for a known room, since at() throws for a missing one. With exits 5 (binary
                // 101), direction 2 tests bit 4 and passes; direction 1 tests bit 2 and is
                // reported.
                find("direction " + Num(c.arg2) + " does not exist (0 to 5)");
            } else if (names.roomName(c.arg1) && !(names.rooms.at(c.arg1).exits & (1u << c.arg2))) {
                find("room " + Num(c.arg1) + " has no exit " +
                     std::string(Directions[static_cast<std::size_t>(c.arg2)]));
            }
            if (c.arg3 < 0 || c.arg3 > 2) {
                find("door state " + Num(c.arg3) + " does not exist (0 to 2)");
            }
            break;
        }
        case 'R':
            needRoom(c.arg1);
            needObject(c.arg2);
            break;
        case 'T':
        case 'V':
            // Only type 2 names a room, in arg3.
            if (c.arg1 == 2) {
                needRoom(c.arg3);
            }
            break;
        default:
            break;
        }
        // Done after the switch so that a P does not count as loading its own container: a P that
        // puts 3010 into 3010 is reported unless an earlier command loaded 3010.
        if (c.type == 'O' || c.type == 'G' || c.type == 'E' || c.type == 'P') {
            objectsLoaded.insert(c.arg1);
        }
    }
    return findings;
}

std::string FindingText(const ZoneFinding& finding) {
    return (finding.line > 0 ? "line " + Num(finding.line)
                             : "command " + Num(finding.command + 1)) +
           ": " + finding.message;
}

} // namespace zw
