// How a script editor reads a trigger's script: the re-indenting of the server's trigger
// editor, and the parts of a line it shows apart.

#include "triggers/records/ScriptIndent.h"
#include "triggers/records/ScriptLint.h"
#include "triggers/records/TriggerReader.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zw;

// One row of the indenting table. A row is either a script that gets formatted, with its result in
// `indented` and no problem, or a script that is refused, with `indented` null and the message in
// `problem`.
struct IndentCase {
    const char* what;
    const char* script;
    const char* indented; // nullptr: left as it was
    // The default lets the rows of formatted scripts end after `indented`; the test then expects
    // an empty problem text from them.
    const char* problem = "";
};

const IndentCase IndentCases[] = {
    {"a flat script loses its leading blanks", "  say a\n\tsay b\n", "say a\nsay b\n"},
    {"if, elseif, else and end", "if %a%\nsay a\n elseif %b%\nsay b\nelse\n      say c\nend\n",
     "if %a%\n  say a\nelseif %b%\n  say b\nelse\n  say c\nend\n"},
    {"nested while and if", "while %i% < 3\nif %i% == 1\nsay one\nend\neval i %i% + 1\ndone\n",
     "while %i% < 3\n  if %i% == 1\n    say one\n  end\n  eval i %i% + 1\ndone\n"},
    {"a switch: its cases one level under it, their lines and breaks one more",
     "switch %arg%\ncase 1\nsay one\nbreak\ndefault\nsay other\nbreak\ndone\nsay after\n",
     "switch %arg%\n  case 1\n    say one\n    break\n  default\n    say other\n    break\n"
     "done\nsay after\n"},
    {"a case under an if of the switch stands under the switch",
     "switch %a%\ncase 1\nif %b%\nsay b\nend\ncase 2\nsay c\ndone\n",
     "switch %a%\n  case 1\n    if %b%\n      say b\n    end\n  case 2\n    say c\ndone\n"},
    {"a break deep in a loop keeps its level", "while 1\nif %a%\nbreak\nend\nsay a\ndone\nsay b\n",
     "while 1\n  if %a%\n    break\n  end\n  say a\ndone\nsay b\n"},
    {"keywords by their first letters, without regard to case; if needs its blank",
     "IF %a%\nsay a\nEndIf\nif(%a%)\nsay b\n", "IF %a%\n  say a\nEndIf\nif(%a%)\nsay b\n"},
    {"comments and empty lines: the empty line stays empty", "if %a%\n* why\n\n   \nsay a\nend\n",
     "if %a%\n  * why\n\n\n  say a\nend\n"},
    {"a block left open is formatted all the same", "if %a%\nsay a\n", "if %a%\n  say a\n"},
    {"a last line without its line end gets one", "if %a%\nsay a\nend", "if %a%\n  say a\nend\n"},
    {"an end with no block open", "say a\n  end\nsay b\n", nullptr,
     "Unmatched 'end' or 'done' (line 2)!"},
    {"a done after the blocks closed", "while 1\ndone\ndone\n", nullptr,
     "Unmatched 'end' or 'done' (line 3)!"},
    {"an else with no if open", "say a\nelse\n", nullptr, "Unmatched 'else' (line 2)!"},
    {"an else whose innermost block is a switch", "switch %a%\ncase 1\nelse\ndone\n", nullptr,
     "Unmatched 'else' (line 3)!"},
    {"a break outside every block", "say a\nsay b\nbreak\n", nullptr,
     "Break not in case or loop (line 3)!"},
};

// Checks the three parts of a result against each other, so that a refusal cannot come back with a
// half-formatted script, nor a success with a line number.
TEST(ScriptIndent, AsTheServersTriggerEditorFormatsAScript) {
    for (const IndentCase& c : IndentCases) {
        SCOPED_TRACE(c.what);
        const ScriptIndent result = IndentScript(c.script);
        EXPECT_EQ(result.problem, c.problem);
        // For a refused script the expected text is the input itself, stray blanks included, since
        // an editor would put this text back in front of its user.
        EXPECT_EQ(result.script, c.indented ? c.indented : c.script);
        // The line is 0 exactly when the script was formatted, so callers may take any other
        // number as the line of the problem.
        EXPECT_EQ(result.line == 0, c.indented != nullptr);
    }
}

// Feeds the expected outputs back in as inputs. Refused rows have no output to feed and are passed
// over.
TEST(ScriptIndent, IndentingTwiceChangesNothingMore) {
    for (const IndentCase& c : IndentCases) {
        if (c.indented != nullptr) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(IndentScript(c.indented).script, c.indented);
        }
    }
}

// A token written as its kind's letter and the text it covers.
struct TokenCase {
    const char* what;
    // The kind of thing the trigger is attached to, which decides the commands known: with 0, a
    // mobile, `say` is a command, while with 1, an object, the same word gives no token.
    std::int32_t attachType;
    const char* line;
    std::vector<std::string> tokens; // "K:if", "C:say", "V:%actor%", "#:* note"
};

// Turns tokens into short strings, so that a table row can be compared as a whole and a failure
// prints readable text. For "  * if %actor% says" the one token starts at 2 and covers 17
// characters, which gives "#:* if %actor% says".
std::vector<std::string> Shown(std::int32_t attachType, const std::string& line) {
    std::vector<std::string> shown;
    for (const ScriptToken& token : ScriptLineTokens(attachType, line)) {
        // Indexed by the numeric value of the token's kind, so the letters must stay in the order
        // of that enum, and a kind added there needs its letter here.
        static constexpr char Letters[] = {'#', 'K', 'C', 'V'};
        shown.push_back(std::string(1, Letters[static_cast<int>(token.kind)]) + ":" +
                        line.substr(token.start, token.length));
    }
    return shown;
}

// The rows list tokens from left to right. Plain words give none, and a variable inside another's
// parentheses is part of the outer one: `%actor.gold(%amount%)%` is a single V token, not two.
const TokenCase TokenCases[] = {
    {"a comment is one part, variables and all", 2, "  * if %actor% says", {"#:* if %actor% says"}},
    {"a block keyword and its variables",
     2,
     "if %actor.is_pc% && %random.10% > 5",
     {"K:if", "V:%actor.is_pc%", "V:%random.10%"}},
    {"a driver command is a keyword", 1, "  eval total %total% + 1", {"K:eval", "V:%total%"}},
    {"a mobile's player command", 0, "say Hello, %actor.name%!", {"C:say", "V:%actor.name%"}},
    {"an object cannot say: the word is no part", 1, "say Hello", {}},
    {"an object's command, abbreviated", 1, "oech The gem glows.", {"C:oech"}},
    {"a driver variable standing for a command",
     2,
     "%echo% Hi %actor.name%.",
     {"C:%echo%", "V:%actor.name%"}},
    {"a variable as the first word that is no command",
     2,
     "%actor.name% falls",
     {"V:%actor.name%"}},
    {"a variable's parentheses hold another",
     0,
     "say %actor.gold(%amount%)% left",
     {"C:say", "V:%actor.gold(%amount%)%"}},
    {"a doubled percent is none", 0, "say 50%% off %self.name%", {"C:say", "V:%self.name%"}},
    {"a variable left open runs to the end", 0, "say %actor.name", {"C:say", "V:%actor.name"}},
    {"an empty line has no parts", 0, "   ", {}},
};

// Compares whole lists, so a token too many fails a row just as a missing one does.
TEST(ScriptLineTokens, ThePartsOfALine) {
    for (const TokenCase& c : TokenCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown(c.attachType, c.line), c.tokens);
    }
}

} // namespace

namespace {

// The lines of `script` without their leading blanks, empty lines left out.
std::vector<std::string> Stripped(const std::string& script) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < script.size()) {
        const std::size_t lf = script.find('\n', from);
        // A last line without a line end runs to the end of the script. `from` then becomes one
        // more than the size, which ends the loop.
        const std::size_t end = lf == std::string::npos ? script.size() : lf;
        std::string line = script.substr(from, end - from);
        // For a line of blanks alone the search gives npos, and erasing npos characters from 0
        // empties the line, so it is dropped below like one that was empty from the start.
        line.erase(0, line.find_first_not_of(" \t"));
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        from = end + 1;
    }
    return lines;
}

// Every script of tbaMUD's stock world: Indent changes only the blanks before its lines,
// and a second Indent nothing; a script it refuses is left byte for byte.
TEST(ScriptIndent, StockScriptsChangeOnlyTheirIndentation) {
    // The stock world is no part of the test data, so the test is skipped, not failed, where the
    // variable is unset or the folder has no `trg`.
    const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
    if (dir == nullptr || !std::filesystem::is_directory(std::filesystem::path(dir) / "trg")) {
        GTEST_SKIP() << "the stock tbaMUD world is not there (set ZW_TBA_WORLD_DIR)";
    }
    int scripts = 0;
    int refused = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(dir) / "trg")) {
        if (entry.path().extension() != ".trg") {
            continue;
        }
        const Result<TriggerDocument> read = LoadTriggers(entry.path().string());
        ASSERT_TRUE(read.ok()) << entry.path();
        for (const Entry<TriggerRecord>& e : read.value().entries) {
            SCOPED_TRACE(entry.path().filename().string() + " #" + std::to_string(e.record.vnum));
            ++scripts;
            const ScriptIndent once = IndentScript(e.record.script);
            if (!once.problem.empty()) {
                ++refused;
                EXPECT_EQ(once.script, e.record.script);
                continue;
            }
            // Both sides go through Stripped, so this shows that no line's text was lost, added or
            // reordered. It says nothing about empty lines, which Stripped leaves out.
            EXPECT_EQ(Stripped(once.script), Stripped(e.record.script));
            EXPECT_EQ(IndentScript(once.script).script, once.script);
        }
    }
    // The exact count guards against a loop that passes because it read too little. It belongs to
    // one state of the stock world, and a world with other scripts needs other numbers here and
    // below.
    EXPECT_EQ(scripts, 1461);
    // Those with an end, else or break and no block open for it, as 46.trg #4601's stray
    // end before its else; an if left open is indented all the same.
    EXPECT_EQ(refused, 5);
}

} // namespace
