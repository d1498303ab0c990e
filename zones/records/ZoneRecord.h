#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// The head of a zone file: its number, (tbaMUD) its builders, its name and the numbers
// line. `lines` are the file's lines this header was read from (comment and blank lines
// among them included), without line breaks; empty for a header made in the editor. The
// writer writes them back as they are while the fields still say what they said.
struct ZoneHeader {
    std::int32_t number = 0; // the servers keep 16 bits: -32768 to 65535
    // tbaMUD's builders line; a header without one (the CircleMUD form, which tbaMUD
    // also reads) has none.
    bool hasBuilders = false;
    std::string builders;
    std::string name;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::int32_t lifespan = 30; // minutes between resets
    std::int32_t resetMode = 2; // 0 never, 1 when no player is in the zone, 2 always
    // tbaMUD's long numbers line: four zone flag fields and the level range.
    bool hasLevels = false;
    std::array<std::string, 4> flags{"0", "0", "0", "0"};
    std::int32_t minLevel = -1;
    std::int32_t maxLevel = -1;

    std::vector<std::string> lines;

    // The fields, the lines as read aside.
    bool sameFields(const ZoneHeader& other) const;
};

// One reset command. `type` is its letter: M (load a mobile), O (an object into a
// room), G (give an object to the last mobile), E (equip it), P (put an object into
// another), D (set a door), R (remove an object from a room), and on tbaMUD T (attach
// a trigger) and V (set a script variable). The three numbers mean what the type says
// (see ZoneTables.h); `ifFlag` other than 0 runs the command only when the one before
// it ran.
struct ZoneCommand {
    char type = 'M';
    std::int32_t ifFlag = 0;
    std::int32_t arg1 = 0;
    std::int32_t arg2 = 0;
    std::int32_t arg3 = -1;
    // V: the variable's name (one word) and its value (up to a tab or the line's end).
    std::string varName;
    std::string varValue;
    // What follows the numbers on the line, as read (its leading blanks included): the
    // server ignores it; builders keep notes there.
    std::string note;

    // The line this command was read from, without its line break, and its number in
    // the file; empty and 0 for a command made in the editor.
    std::string raw;
    int line = 0;

    // The fields, the line as read aside.
    bool sameFields(const ZoneCommand& other) const;
};

// A line of the command part: a command, or a line the server passes over (a "*"
// comment, possibly indented, or an empty line), kept where it stands.
struct ZoneEntry {
    bool isCommand = true;
    ZoneCommand command;
    std::string text; // the passed-over line, as read
};

} // namespace zw
