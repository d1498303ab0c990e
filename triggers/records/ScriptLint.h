#pragma once

#include "triggers/records/TriggerRecord.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What a finding of the script lint is about.
enum class ScriptRule {
    Block,       // an if/elseif/else/end or while/switch/case/default/break/done out of place
    Command,     // a command the trigger's attach kind has not
    MissingVnum, // a mobile, object or room a load or teleport names that the world lacks
    Variable,    // a %variable% or a field of one the server would not find
};

// The kinds of number a script's commands name.
enum class ScriptVnumKind { Mobile, Object, Room };

// One thing the lint found in a trigger's script.
struct ScriptFinding {
    ScriptRule rule = ScriptRule::Block;
    // The server cannot run the line as written: a block out of place, or a command an
    // object or a room has not (the server logs "Unknown object cmd"). A mobile's unknown
    // command, and a number the world lacks, are warnings.
    bool error = false;
    int line = 0; // of the script, from 1
    std::string message;
    // Less than a warning: a variable the lint cannot judge without the world's triggers
    // (one of them may make it a global of the trigger's owner).
    bool note = false;
};

// Names of variables, lowered (the driver finds them without regard to case).
using ScriptNames = std::set<std::string>;

// Adds to `names` the variables `trigger`'s script makes global ("global x") or puts on
// another record ("remote x %actor.id%"): the server then finds them as that record's
// global variables, by their name or as its field (%actor.x%).
void AddScriptGlobals(const TriggerRecord& trigger, ScriptNames& names);

// Whether the world holds record `vnum` of `kind`.
using ScriptVnumLookup = std::function<bool(ScriptVnumKind kind, std::int32_t vnum)>;

// Reads the trigger's script as tbaMUD's script driver walks it (dg_scripts.c): lines
// are taken after their leading blanks, those beginning with "*" are comments, and the
// block keywords are matched by their first letters, without regard to case, as the
// driver matches them ("end" also ends at "endif", "if" needs its blank). Reported:
//  - an "if" no "end" closes, an "elseif", "else" or "end" with no "if" open, a "while"
//    or "switch" no "done" closes, a "done" with none open, a "case" or "default" outside
//    a "switch", a "break" outside a "while" or "switch", and an "elseif", "else", "end"
//    or "done" that stands inside a block opened after its own (the driver pairs if with
//    end and while with done apart, and runs into the other block's lines);
//  - a command the attach kind has not: of an object or a room, a first word that is no
//    abbreviation of one of its commands (obj_cmd_info, wld_cmd_info, searched by prefix);
//    of a mobile, a word that is neither one of its commands (mob_script_commands, whole
//    words only) nor an abbreviation of a player's command or a social (a mobile may run
//    them, whatever its level: the lint does not judge levels). A first word holding a
//    variable is passed over unless it is one of the driver's own (%echo%, %load% ...),
//    which stand for the command of the attach kind;
//  - when `has` is given, the number of "load mob|obj N" and "teleport <who> N" (the load
//    and teleport commands of the attach kind, or %load% and %teleport%) that the world
//    does not hold; numbers written with a variable are passed over;
//  - a %variable% the server would not find (find_replacement of dg_variables.c): none of
//    those the trigger's types set (%actor%, %arg%, %speech% ...: one another type of its
//    kind sets is named so), none of the driver's own (%self%, %random%, %time%, %echo%
//    ...), not set on an earlier line (set, eval, makeuid, extract, dg_letter), not made
//    global by the script (anywhere in it: a global stays from one run to the next) and
//    not in `globals`; and a field the variable's table has not: a character's of %actor%,
//    %victim%, %self% of a mobile, an object's, a room's, %time%'s; a variable the script
//    sets may hold anything, and is judged by every table and the text fields (strlen,
//    car ...), as are the fields after the first. A field that names a global variable
//    (one in `globals`, or set by the script) is passed, as the server finds the record's
//    global of that name. Warnings when `globals` holds the names the world's triggers make
//    global (AddScriptGlobals over them), notes when it is null.
std::vector<ScriptFinding> LintScript(const TriggerRecord& trigger,
                                      const ScriptVnumLookup& has = {},
                                      const ScriptNames* globals = nullptr);

// Whether a trigger of `attachType` may be attached to a record of `ownerAttachType` (0 a
// mobile, 1 an object, 2 a room): only to its own kind. The server's editors refuse
// another ("Mis-matched Trigger Type"); its loader attaches it without a word, and the
// script then runs with the commands of the wrong kind.
inline bool TriggerFits(std::int32_t attachType, std::int32_t ownerAttachType) {
    return attachType == ownerAttachType;
}

// What a part of a script line is, for a script editor to show it apart.
enum class ScriptTokenKind {
    Comment,  // a line beginning with "*", from the "*" on
    Keyword,  // a block keyword (if, else, end, while, switch, case ...) or a driver command
              // (set, eval, wait, global ...) as the first word
    Command,  // a first word that is a command of the attach kind, or a driver variable
              // standing for one (%echo%, %load%)
    Variable, // a %variable%, with its fields: from "%" to "%"; "%%" is no variable
};

struct ScriptToken {
    ScriptTokenKind kind = ScriptTokenKind::Comment;
    std::size_t start = 0; // in the line's characters
    std::size_t length = 0;

    bool operator==(const ScriptToken&) const = default;
};

// The parts of the script line `line` (no line end) of a trigger of `attachType`, in the
// order they stand, read with the lint's tables. A first word that is no command of the
// kind is no part; a variable's parentheses may hold variables ("%actor.gold(%x%)%" is one
// variable), and a "%" left open runs to the line's end.
std::vector<ScriptToken> ScriptLineTokens(std::int32_t attachType, std::string_view line);

// "mobile", "object", "room"; "unknown" for another attach type.
const char* AttachKindNoun(std::int32_t attachType);

} // namespace zw
