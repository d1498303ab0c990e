// The lint of DG Scripts: one small script per rule of the script driver and the command
// tables of the three attach kinds, and the figures it finds in tbaMUD's stock world.

#include "triggers/records/ScriptLint.h"
#include "worlds/checks/WorldChecks.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw;

// What one script should bring: no finding (`text` null), or one of `rule` at `line`.
struct LintCase {
    // Handed to SCOPED_TRACE, so a failed row is known by these words and not by its place in the
    // table.
    const char* what;
    // Copied into the trigger. The same line can be right for one kind and wrong for another:
    // `say` passes for 0 and is a finding for 1, and %self% has a character's fields for 0 but a
    // room's for 2.
    std::int32_t attachType; // 0 mobile, 1 object, 2 room
    const char* script;
    // Sought as a substring, so a row may give only the part of the message that matters to it.
    // With nullptr the test never reads `rule`, `error` and `line`.
    const char* text; // a part of the finding's message; nullptr: no finding
    ScriptRule rule = ScriptRule::Block;
    // In the table, block faults and unknown commands of objects and rooms are errors. Unknown
    // commands of mobiles, missing numbers and variables are not, and their rows must say false.
    bool error = true;
    // A row that expects a finding has to set this, since its lines count from 1 and the 0 here
    // matches none of them.
    int line = 0;
    // The type letters decide which variables exist before the script sets any: with "d" %speech%
    // is there, with "b" even %actor% is not, and with "t" %time% is the trigger's own text
    // instead of the clock with its hour.
    const char* types = "c"; // a command trigger: %actor%, %arg% and %cmd% are set
};

// A row with a text must bring exactly one finding, so the rest of its script has to be faultless
// for its attach kind and types. That is why fillers are commands such as `wecho` for rooms and
// `oecho` for objects, and why conditions use %a%, %b% and %c%, which WorldGlobals supplies. A new
// row that reads some other unset name would get a second finding and fail.
const LintCase LintCases[] = {
    // Blocks, as the driver pairs them.
    {"closed blocks", 2,
     "* a comment: if\nif %actor.is_pc%\n  wecho a\nelseif %actor.level% > 5\n  wecho b\nelse\n"
     "  wecho c\nend\nwhile %i% < 3\n  eval i %i% + 1\ndone\nswitch %arg%\n  case 1\n    wecho 1\n"
     "  break\n  default\n    wecho 2\ndone\n",
     nullptr},
    {"keywords are matched by their first letters, without regard to case", 2,
     "IF %a%\n  wecho a\nElseIf %b%\nelseif%c%\nendif\n", nullptr},
    {"an if without end", 2, "wecho a\nif %a%\n  wecho b\n", "'if' without 'end'",
     ScriptRule::Block, true, 2},
    {"if needs its blank: if(...) is a command, and its end is stray", 2, "if(%a%)\nend\n",
     "'end' without 'if'", ScriptRule::Block, true, 2},
    {"an end before the else", 2, "if %a%\n  wecho a\nend\nelse\n  wecho b\n",
     "'else' without 'if'", ScriptRule::Block, true, 4},
    {"an elseif without if", 1, "oecho a\nelseif %b%\n", "'elseif' without 'if'", ScriptRule::Block,
     true, 2},
    {"a while without done", 0, "while %a%\n  say a\n", "'while' without 'done'", ScriptRule::Block,
     true, 1},
    {"a stray done", 0, "say a\ndone\n", "'done' without 'while' or 'switch'", ScriptRule::Block,
     true, 2},
    {"a case outside a switch", 2, "while %a%\n  case 1\ndone\n", "'case' outside a 'switch'",
     ScriptRule::Block, true, 2},
    {"a default outside a switch", 2, "default\n", "'default' outside a 'switch'",
     ScriptRule::Block, true, 1},
    {"a break outside a loop", 1, "oecho a\nbreak\n", "'break' outside a 'while' or 'switch'",
     ScriptRule::Block, true, 2},
    {"blocks that overlap", 2, "if %a%\n  while %b%\nend\n  done\n",
     "'end' of the 'if' of line 1 stands inside the 'while' of line 2", ScriptRule::Block, true, 3},
    // Commands of each attach kind.
    {"an object's commands, abbreviated, and the driver's own", 1,
     "oech a\n%echo% b\n%send% %actor% c\nset x 1\neval y %x% + 1\nwait 2\nhalt\n"
     "%actor.name% is anything\n\n   \n",
     nullptr},
    {"an object cannot say", 1, "oecho a\n  say hello\n",
     "'say' is no object command: the server logs \"Unknown object cmd: 'say hello'\"",
     ScriptRule::Command, true, 2},
    {"a room's command", 2, "wecho a\nwechoaround %actor% b\nwlog c\nmecho d\n",
     "'mecho' is no room command: the server logs \"Unknown world cmd: 'mecho d'\"",
     ScriptRule::Command, true, 4},
    {"wait needs its blank", 2, "wait\n", "'wait' is no room command", ScriptRule::Command, true,
     1},
    {"a mobile's commands, player commands, their abbreviations and socials", 0,
     "mecho a\nsay b\n'c\nsmile\nn\nemo d\nmload obj 101\n", nullptr},
    {"a mobile's commands are whole words", 0, "mech a\n",
     "'mech' is no mobile command, player command or social", ScriptRule::Command, false, 1},
    {"a mobile's unknown command", 0, "say a\n@n\n",
     "'@n' is no mobile command, player command or social", ScriptRule::Command, false, 2},
    // Numbers the world should hold (it holds mobile 100, object 101, room 102).
    {"numbers the world holds, and those written with a variable", 2,
     "set room 3001\nset vnum 3002\nwload mob 100\n%load% obj 101\nwteleport %actor% 102\n"
     "%teleport% all %room%\n"
     "wload obj %vnum%\n",
     nullptr},
    {"a mobile loaded that the world lacks", 2, "wecho a\nwload mob 150\n",
     "wload loads mobile 150, which no mobile file holds", ScriptRule::MissingVnum, false, 2},
    {"an object loaded that the world lacks", 1, "%load% o 151\n",
     "oload loads object 151, which no object file holds", ScriptRule::MissingVnum, false, 1},
    {"a room teleported to that the world lacks", 0, "mteleport %actor% 152\n",
     "mteleport sends to room 152, which no room file holds", ScriptRule::MissingVnum, false, 1},
    // Variables and their fields, as the server finds them.
    {"the variables of the types, the driver's own, and those the script sets", 0,
     "say %actor.name% %arg.car% %cmd%\nsay %self.level% %random.char.name% %time.hour%\n"
     "set n %actor.gold%\neval m %n% + 1\nsay %n% %m.strlen% %findmob.3001(3005)%\n"
     "makeuid u %actor.id%\nsay %u.name% %people.3001% %global.anything%\nsay 100%% %a%\n",
     nullptr},
    {"a variable no type of the trigger sets", 0, "say a\nsay %speech%\n",
     "%speech% is set by no type of this trigger (Command)", ScriptRule::Variable, false, 2},
    {"the variables of a speech trigger", 2, "wecho %speech% %actor.name%\n", nullptr,
     ScriptRule::Variable, false, 0, "d"},
    {"the actor of a random trigger", 1, "oecho %actor.name%\n",
     "%actor% is set by no type of this trigger (Random)", ScriptRule::Variable, false, 1, "b"},
    {"a variable used before the line that sets it", 2, "wecho %count%\nset count 1\n",
     "%count% is set nowhere before this line, nor made global by any trigger of the world",
     ScriptRule::Variable, false, 1},
    {"a variable a loop sets later in it", 2,
     "while %next%\n  wecho %next%\n  eval next %next% - 1\ndone\n", nullptr},
    {"a variable the script makes global is there from an earlier run", 0,
     "say %visits%\neval visits %visits% + 1\nglobal visits\n", nullptr},
    {"a variable another trigger makes global", 0, "say %a% %actor.b%\n", nullptr},
    {"names made with a variable are not judged", 2,
     "set i 1\nset reader%i% Sibyl\nwecho %reader1% %reader1.name%\n", nullptr},
    {"a field no character has", 0, "say %actor.age%\n",
     "'age' of %actor.age% is no char field: the server puts nothing in its place and logs "
     "\"unknown char field: 'age'\"",
     ScriptRule::Variable, false, 1},
    {"a field no room has, of a room's self", 2, "wecho %self.people% %self.northeast%\n",
     "'northeast' of %self.northeast% is no room field", ScriptRule::Variable, false, 1},
    {"an object's own field is no field of a mobile's self", 0, "say %self.carried_by%\n",
     "'carried_by' of %self.carried_by% is no char field", ScriptRule::Variable, false, 1},
    {"a variable the script sets may hold anything, but a field must be someone's", 0,
     "set x %actor%\nsay %x.worn_by% %x.zonename%\nsay %x.colour%\n",
     "'colour' of %x.colour% is no field of a character, an object, a room or a text",
     ScriptRule::Variable, false, 3},
    {"the fields after the first are judged by every table", 0,
     "say %actor.master.name% %actor.room.vnum.strlen% %actor.room.size%\n",
     "'size' of %actor.room.size%", ScriptRule::Variable, false, 1},
    {"a field that names a global variable", 0, "say %actor.b% %self.c%\n", nullptr},
    {"the time's fields", 2, "wecho %time.hour% %time.minute%\n",
     "%time.minute% is no field of the time", ScriptRule::Variable, false, 1},
    {"a time trigger's %time% is a variable, whose text has no hour", 2,
     "wecho %time% %time.strlen%\nwecho %time.hour%\n", "'hour' of %time.hour% is no field",
     ScriptRule::Variable, false, 2, "t"},
    {"a variable in a field's parentheses", 0, "say %actor.gold(%bonus%)%\n",
     "%bonus% is set nowhere before this line", ScriptRule::Variable, false, 1},
    {"a driver command is no variable", 0, "%kill% %actor%\n", "%kill% is set nowhere",
     ScriptRule::Variable, false, 1},
};

// The world of the rows: some trigger of it makes "a", "b" and "c" global.
const ScriptNames WorldGlobals = {"a", "b", "c"};

// Stands in for a world's lookup. Each kind holds a different number, so a lint that asked for the
// wrong kind would be caught: `%load% obj 101` looked up as a mobile would bring a finding in a
// row that expects none.
bool Holds(ScriptVnumKind kind, std::int32_t vnum) {
    switch (kind) {
    case ScriptVnumKind::Mobile:
        return vnum == 100;
    case ScriptVnumKind::Object:
        return vnum == 101;
    case ScriptVnumKind::Room:
        return vnum == 102;
    }
    // Reached only by a kind without a case above; such a kind holds nothing.
    return false;
}

// Runs each row as a trigger of its own and compares what LintScript returns with the row. Both
// the lookup and the world's globals are given, so numbers are judged and an unknown variable is a
// full finding, not a note.
TEST(ScriptLint, EachRuleOfTheDriverAndTheCommandTables) {
    for (const LintCase& c : LintCases) {
        // Lasts until the end of this pass of the loop, and is added to every failure raised in
        // it.
        SCOPED_TRACE(c.what);
        // A new record for each row, so no type, kind or script is carried over from the row
        // before.
        TriggerRecord trigger = NewTrigger(500);
        trigger.attachType = c.attachType;
        trigger.types = c.types;
        trigger.script = c.script;
        const std::vector<ScriptFinding> found = LintScript(trigger, Holds, &WorldGlobals);
        // Each unwanted finding is reported with its line and message, which says more than a
        // wrong count would. These failures don't stop the loop, and the `continue` keeps an empty
        // result away from the found[0] below.
        if (c.text == nullptr) {
            for (const ScriptFinding& finding : found) {
                ADD_FAILURE() << finding.line << ": " << finding.message;
            }
            continue;
        }
        // This must be an ASSERT, because the lines after it read found[0]. It leaves the whole
        // test, so the rows after a failed one are not run. The message checks for an empty result
        // before it calls back().
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : found.back().message);
        EXPECT_EQ(found[0].rule, c.rule);
        EXPECT_EQ(found[0].error, c.error);
        EXPECT_EQ(found[0].line, c.line);
        EXPECT_FALSE(found[0].note) << "the world's globals are known";
        EXPECT_NE(found[0].message.find(c.text), std::string::npos) << found[0].message;
    }
}

// Without the world's triggers a name may be a global another trigger makes: a variable
// the lint cannot find is a note, and its globals are those of the script alone.
TEST(ScriptLint, WithoutTheWorldsGlobalsAVariableIsANote) {
    TriggerRecord trigger = NewTrigger(500);
    trigger.types = "c";
    trigger.script = "say %a% %actor.b%\nremote z %actor.id%\nsay %actor.z%\n";
    // With neither lookup nor globals, the lint has only the script itself to go by.
    const std::vector<ScriptFinding> found = LintScript(trigger);
    ASSERT_EQ(found.size(), 2u);
    for (const ScriptFinding& finding : found) {
        EXPECT_EQ(finding.rule, ScriptRule::Variable);
        EXPECT_TRUE(finding.note);
        EXPECT_EQ(finding.line, 1);
    }
    // Findings come in the order they stand in the line, %a% before %actor.b%. The colon matters:
    // when the globals are known, the message goes on with a comma and "nor made global by any
    // trigger of the world".
    EXPECT_NE(found[0].message.find("%a% is set nowhere before this line:"), std::string::npos)
        << found[0].message;
    EXPECT_NE(found[1].message.find("'b' of %actor.b%"), std::string::npos) << found[1].message;
    // The empty lookup leaves numbers unjudged, so the globals alone make both findings go away.
    EXPECT_TRUE(LintScript(trigger, {}, &WorldGlobals).empty())
        << "a world whose triggers make a and b global";
}

// The same script is linted twice, and only the lookup differs. Without one, the lint can't tell a
// missing number from one it doesn't know about, so it stays silent.
TEST(ScriptLint, WithoutALookupNoNumberIsJudged) {
    TriggerRecord trigger = NewTrigger(500);
    // `wload` is a room's command; under another kind the command itself could be a finding and
    // spoil both counts.
    trigger.attachType = 2;
    trigger.script = "wload mob 150\n";
    EXPECT_TRUE(LintScript(trigger).empty());
    // Holds knows only mobile 100, so 150 is the one finding.
    EXPECT_EQ(LintScript(trigger, Holds).size(), 1u);
}

// The stock tbaMUD world: the faults of its triggers, as the server reads them.
TEST(StockWorld, TbaMudScriptFigures) {
    const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
    // The null test has to come first, since a path can't be built from a null pointer.
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "trg")) {
        GTEST_SKIP() << "the stock tbaMUD world is not there (set ZW_TBA_WORLD_DIR)";
    }
    // Reads the whole world from disk; value() below may be used only once ok() has been asserted.
    const Result<World> world = ReadWorld(dir);
    ASSERT_TRUE(world.ok());
    CheckSelection selection;
    // Keeps the other world checks out of the maps below, which are keyed by these names.
    selection.only = {"script-block", "script-command", "mob-script-command", "trigger-kind",
                      "script-variable"};
    // A set, so a trigger with many faults counts once: script-command has 44 findings in only 11
    // triggers.
    std::map<std::string, std::set<std::int32_t>> triggers; // by check
    // Counts findings, so two on the same script line add two.
    std::map<std::string, int> lines;
    std::set<std::string> at; // "check file:line"
    for (const Finding& finding : CheckWorld(world.value(), selection)) {
        triggers[finding.check].insert(finding.vnum);
        ++lines[finding.check];
        // Builds the form the expected places are written in, such as "script-block
        // trg/46.trg:23". Findings of one check at the same place fall together here.
        at.insert(finding.check + " " + finding.name + ":" + std::to_string(finding.line));
    }
    // The figures belong to the stock files: another copy of the world, or a changed rule, moves
    // them. A check that found nothing gets an empty entry from operator[] and fails here as 0.
    EXPECT_EQ(triggers["script-block"].size(), 15u);
    EXPECT_EQ(triggers["script-command"].size(), 11u);
    EXPECT_EQ(lines["script-command"], 44);
    EXPECT_EQ(lines["trigger-kind"], 8);
    EXPECT_EQ(lines["script-variable"], 69);
    // #4601's stray "end" before its "else"; #26's pasted status header; #10308's echo
    // wrapped onto a line of its own; room 24825's mobile trigger 24800.
    for (const char* expected : {"script-block trg/46.trg:23", "script-block trg/46.trg:25",
                                 "script-command trg/0.trg:613", "script-command trg/0.trg:616",
                                 "script-command trg/103.trg:86", "trigger-kind wld/248.wld:423",
                                 // The tutorial's %hisher% for %actor.hisher%; a random
                                 // trigger's %actor%; a character's field the server has not.
                                 "script-variable trg/0.trg:50", "script-variable trg/0.trg:313",
                                 "script-variable trg/14.trg:824"}) {
        EXPECT_EQ(at.count(expected), 1u) << expected;
    }
    // For this check the number is that of the room which has the trigger attached, not that of
    // trigger 24800.
    EXPECT_TRUE(triggers["trigger-kind"].count(24825));
    // Triggers without these faults bring nothing: the tutorial's quest and guard, its
    // if/elseif/else example (#93), a portal, a guildguard, an exit and a death trap.
    EXPECT_EQ(triggers["script-variable"].count(3), 1u);
    // Trigger 3 is left out of this list because the line above expects a finding for it.
    for (const std::int32_t clean : {1, 2, 4, 5, 10, 93, 100, 3000, 4600, 12000}) {
        for (const auto& [check, vnums] : triggers) {
            // The numbers under trigger-kind may be those of rooms, as 24825 is, so a match with a
            // trigger's number there would mean nothing.
            if (check != "trigger-kind") {
                EXPECT_EQ(vnums.count(clean), 0u) << check << " " << clean;
            }
        }
    }
}

} // namespace
