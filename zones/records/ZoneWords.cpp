/*
 * Turns zone commands into English phrases for a list, and into the short note that stands behind
 * a command's numbers. Words picks a phrase by the command's letter and fills it through small
 * helpers that look up a vnum in ZoneNames or a code in the tables. CommandWords then indents or
 * capitalises that phrase, and CommandListWords does this for a whole list. NoteFor stands apart
 * and needs only the name lookup. Nothing is kept between calls, and a failed lookup only changes
 * the text.
 */
#include "zones/records/ZoneWords.h"

#include "zones/records/ZoneTables.h"

#include <cctype>

namespace zw {
namespace {

std::string Num(std::int32_t n) {
    return std::to_string(n);
}

// "3033 The Wizard's Shop", or "3033 (missing)".
std::string VnumThenName(std::int32_t vnum, const std::string* name) {
    return Num(vnum) + " " + (name ? *name : std::string("(missing)"));
}

// "Scroll Of Identify 3050", or "missing object 3050".
std::string NameThenVnum(std::int32_t vnum, const std::string* name) {
    return name ? *name + " " + Num(vnum) : "missing object " + Num(vnum);
}

std::string Room(const ZoneNames& names, std::int32_t vnum) {
    return VnumThenName(vnum, names.roomName(vnum));
}

std::string Object(const ZoneNames& names, std::int32_t vnum) {
    return NameThenVnum(vnum, names.objectName(vnum));
}

std::string Max(std::int32_t max) {
    return " (max " + Num(max) + ")";
}

// `name` comes from NameAt, which gives an empty text for a code outside its table. The code is
// then shown behind `what`: position 17 gives "hold", but 18 gives "position 18".
std::string Named(std::string_view name, std::int32_t code, const char* what) {
    return name.empty() ? std::string(what) + " " + Num(code) : std::string(name);
}

// What T and V attach to.
std::string Target(const ZoneCommand& c, const ZoneNames& names) {
    // arg1 is an index into TriggerTargets. Only a room needs a further number, its vnum in arg3.
    switch (c.arg1) {
    case 0:
        return "the mobile";
    case 1:
        return "the object";
    case 2:
        return "room " + Room(names, c.arg3);
    default:
        return "trigger type " + Num(c.arg1);
    }
}

// Every phrase begins with a lower-case literal word. CommandWords relies on this when it changes
// the first letter without testing for an empty text.
std::string Words(const ZoneCommand& c, const ZoneNames& names) {
    switch (c.type) {
    case 'M':
        return "mobile " + VnumThenName(c.arg1, names.mobileName(c.arg1)) + " in " +
               Room(names, c.arg3) + Max(c.arg2);
    case 'O':
        return "object " + VnumThenName(c.arg1, names.objectName(c.arg1)) +
               (c.arg3 == -1 ? std::string(" nowhere") : " in " + Room(names, c.arg3)) +
               Max(c.arg2);
    case 'G':
        return "gives " + Object(names, c.arg1) + Max(c.arg2);
    case 'E':
        return "equips " + Object(names, c.arg1) + " on " +
               Named(NameAt(WearPositions, c.arg3), c.arg3, "position") + Max(c.arg2);
    case 'P':
        return "puts " + Object(names, c.arg1) + " in " + Object(names, c.arg3) + Max(c.arg2);
    // The room comes first here and the state last: 3033, 0, 1 gives "door north of 3033 The
    // Wizard's Shop closed".
    case 'D':
        return "door " + Named(NameAt(Directions, c.arg2), c.arg2, "direction") + " of " +
               Room(names, c.arg1) + " " + Named(NameAt(DoorStates, c.arg3), c.arg3, "state");
    case 'R':
        return "removes " + Object(names, c.arg2) + " from " + Room(names, c.arg1);
    case 'T':
        return "attaches trigger " + Num(c.arg2) + " to " + Target(c, names);
    case 'V':
        return "sets variable " + c.varName + " to \"" + c.varValue + "\" on " + Target(c, names) +
               " (context " + Num(c.arg2) + ")";
    default:
        return std::string("command ") + c.type;
    }
}

} // namespace

std::string CommandWords(const ZoneCommand& command, const ZoneNames& names, bool first) {
    std::string words = Words(command, names);
    // The first command has nothing above it to be indented under, so its if-flag does not count
    // here.
    if (command.ifFlag != 0 && !first) {
        return "  " + words;
    }
    // toupper is undefined for a negative char, hence the step through unsigned char.
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::vector<std::string> CommandListWords(const std::vector<ZoneCommand>& commands,
                                          const ZoneNames& names) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        list.push_back(CommandWords(commands[i], names, i == 0));
    }
    return list;
}

std::string NoteFor(const ZoneCommand& command, const ZoneNames& names) {
    const std::string* name = nullptr;
    switch (command.type) {
    case 'M':
        name = names.mobileName(command.arg1);
        break;
    case 'O':
    case 'G':
    case 'E':
    case 'P':
        name = names.objectName(command.arg1);
        break;
    // R holds its room in arg1, so the object that names the note is in arg2.
    case 'R':
        name = names.objectName(command.arg2);
        break;
    case 'D':
        name = names.roomName(command.arg1);
        break;
    default:
        break;
    }
    if (name == nullptr) {
        return {};
    }
    // CommandText appends the note directly to the last number, so the note must bring its own
    // separator.
    std::string note = " \t(";
    for (char c : *name) {
        // A name is one line of its file, but a short description may run over lines.
        note += c == '\n' || c == '\r' ? ' ' : c;
    }
    return note + ")";
}

} // namespace zw
