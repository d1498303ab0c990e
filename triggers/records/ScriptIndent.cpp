/*
 * Re-indents a script in one pass, writing each non-empty line as two blanks per level, its text
 * and a newline. IndentScript keeps a stack of open blocks with the level of each opening line;
 * closing and middle keywords take their level from that stack, while `level` carries the level
 * for the next plain line. A line that cannot pair with the stack ends the pass through refuse,
 * which drops the partial result and hands back the input untouched.
 */
#include "triggers/records/ScriptIndent.h"

#include "triggers/records/ScriptWords.h"

#include <cctype>
#include <vector>

namespace zw {
namespace {

bool IsBlank(char c) {
    return IsScriptBlank(c);
}
bool BeginsWith(std::string_view text, std::string_view word) {
    return ScriptBeginsWith(text, word);
}

// A block the formatter has open: a switch, or an if or while; the level of its line.
struct Block {
    bool isSwitch;
    int level;
};

} // namespace

ScriptIndent IndentScript(std::string_view script) {
    std::string indented;
    indented.reserve(script.size());
    std::vector<Block> open;
    int level = 0;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the number reported is that of the line being read at
    // the call.
    const auto refuse = [&](const char* what) {
        ScriptIndent refused;
        refused.script = std::string(script);
        refused.line = lineNumber;
        refused.problem = std::string(what) + " (line " + std::to_string(lineNumber) + ")!";
        return refused;
    };
    for (std::size_t from = 0; from < script.size();) {
        const std::size_t lf = script.find('\n', from);
        const std::size_t end = lf == std::string_view::npos ? script.size() : lf;
        std::string_view text = script.substr(from, end - from);
        // One past the size when no newline is left, which ends the loop; a script that ends in a
        // newline gives no extra empty line.
        from = end + 1;
        ++lineNumber;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        while (!text.empty() && IsBlank(text.front())) {
            text.remove_prefix(1);
        }
        if (text.empty()) {
            indented += '\n';
            continue;
        }
        // The level of this line, and of the lines after it; in the order the server's
        // formatter tries the keywords.
        int at = level;
        if (BeginsWith(text, "switch ")) {
            open.push_back({true, level});
            level = at + 1;
        } else if (BeginsWith(text, "case") || BeginsWith(text, "default")) {
            const Block* inSwitch = nullptr;
            for (auto block = open.rbegin(); block != open.rend() && !inSwitch; ++block) {
                inSwitch = block->isSwitch ? &*block : nullptr;
            }
            // With the switch at level 1 the case stands at 2 and its lines at 3, even when an if
            // is still open between them.
            if (inSwitch) {
                at = inSwitch->level + 1;
                level = at + 1;
            }
        } else if (BeginsWith(text, "if ") || BeginsWith(text, "while ")) {
            open.push_back({false, level});
            level = at + 1;
        } else if (BeginsWith(text, "end") || BeginsWith(text, "done")) {
            // Pairs with the innermost block whatever its kind, so a "done" also closes an if
            // here.
            if (open.empty()) {
                return refuse("Unmatched 'end' or 'done'");
            }
            at = open.back().level;
            level = at;
            open.pop_back();
        } else if (BeginsWith(text, "else")) {
            if (open.empty() || open.back().isSwitch) {
                return refuse("Unmatched 'else'");
            }
            at = open.back().level;
            level = at + 1;
        } else if (BeginsWith(text, "break")) {
            if (open.empty()) {
                return refuse("Break not in case or loop");
            }
        }
        indented.append(static_cast<std::size_t>(2 * at), ' ');
        indented += text;
        indented += '\n';
    }
    return {std::move(indented), 0, {}};
}

} // namespace zw
