#pragma once

#include <string>
#include <string_view>

namespace zw {

// What re-indenting a script gave: the script with its lines re-indented, or, when the
// blocks do not pair, the script as it was and why it was left so.
struct ScriptIndent {
    std::string script;
    // The script line (from 1) at which the blocks stop pairing; 0 when they pair.
    int line = 0;
    std::string problem; // the server's words: "Unmatched 'else' (line 4)!"
};

// Re-indents `script` as tbaMUD's trigger editor formats a script on request (its text
// editor's "/fi" command): each line loses its leading blanks and gets two blanks for
// every block it stands in; the lines of an if, elseif, else or while block one level
// under it, a switch's case and default one level under the switch and their lines one
// more, a break at the level of the lines it ends. The keywords are the driver's first
// letters without regard to case ("end" also at "endif", "if " with its blank). An "end"
// or "done" with no block open, an "else" or "elseif" whose innermost block is a switch
// or none, and a "break" outside every block leave the script as it was, as the server
// refuses to format it; a block left open is formatted all the same. An empty line stays
// empty (the server's formatter drops it; the driver passes over it either way), and a
// "break" keeps the level of the lines around it however deep it stands (the server's
// formatter puts it one level under the last case it met, which only holds for a break
// directly under a case).
ScriptIndent IndentScript(std::string_view script);

} // namespace zw
