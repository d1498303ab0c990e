/*
 * Finds the record numbers that a server's own sources and configuration spell out, and picks
 * those that touch one zone. ReadServerNumbers blanks comments and dead parts of each C source
 * with CodeOnly, and the Read functions then look for known words in the text and read the number
 * that follows. Nothing is compiled or expanded, so a number given through another macro's name is
 * passed over. The configuration has to be read before config.c, because the names it sets are
 * skipped there. Blanking keeps each line break, so the reported lines are those of the file.
 */
#include "worlds/references/ServerNumbers.h"

#include "core/FileRead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

namespace zw {
namespace {

namespace fs = std::filesystem;

// `code` with its comments and "#if 0" parts made blanks, its line breaks kept, so that
// what is left is what the compiler reads, at the same lines.
std::string CodeOnly(std::string code) {
    enum class In { Code, Block, Line, String, Char } in = In::Code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char& c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (in) {
        case In::Code:
            if (c == '/' && next == '*') {
                in = In::Block;
                c = ' ';
                code[++i] = ' ';
            } else if (c == '/' && next == '/') {
                in = In::Line;
                c = ' ';
            } else if (c == '"') {
                in = In::String;
            } else if (c == '\'') {
                in = In::Char;
            }
            break;
        case In::Block:
            if (c == '*' && next == '/') {
                in = In::Code;
                code[i + 1] = ' ';
            }
            if (c != '\n') {
                c = ' ';
            }
            break;
        case In::Line:
            if (c == '\n') {
                in = In::Code;
            } else {
                c = ' ';
            }
            break;
        case In::String:
        case In::Char:
            // A backslash takes the next byte with it, so an escaped quote does not end the string
            // and an escaped line break carries it on. A bare line break ends it, which keeps a
            // lone apostrophe, as in an #error line, from swallowing the rest of the file.
            if (c == '\\') {
                ++i;
            } else if ((in == In::String && c == '"') || (in == In::Char && c == '\'') ||
                       c == '\n') {
                in = In::Code;
            }
            break;
        }
    }
    // "#if 0" to its "#endif" (or "#else"), nested conditionals counted.
    int depth = 0; // inside an "#if 0": the conditionals open, itself included
    // This pass comes second, so a directive inside a comment is blank by now and does not count.
    // For "#if 0", "a", "#ifdef X", "#endif", "#else", "b", "#endif" the depth goes 1, 1, 2, 1, 0,
    // 0, 0: "a" to "#else" are blanked and "b" stays.
    for (std::size_t from = 0; from < code.size();) {
        std::size_t end = code.find('\n', from);
        end = end == std::string::npos ? code.size() : end;
        std::string_view line(code.data() + from, end - from);
        const std::size_t first = line.find_first_not_of(" \t");
        const std::string_view directive =
            first == std::string_view::npos ? std::string_view{} : line.substr(first);
        // Takes "#ifdef" and "#ifndef" too: they need counting inside a dead part, while at depth
        // 0 what follows "#if" begins with "def" or "ndef" and so never with 0.
        const bool opens = directive.starts_with("#if");
        if (depth == 0 && opens) {
            std::string_view condition = directive.substr(3);
            condition.remove_prefix(std::min(condition.find_first_not_of(" \t"), condition.size()));
            if (condition.starts_with('0')) {
                depth = 1;
            }
        } else if (depth > 0) {
            if (opens) {
                ++depth;
            } else if (directive.starts_with("#endif") ||
                       (depth == 1 && directive.starts_with("#else"))) {
                --depth;
            }
            if (depth > 0 || directive.starts_with("#endif") || directive.starts_with("#else")) {
                for (std::size_t i = from; i < end; ++i) {
                    code[i] = ' ';
                }
            }
        }
        from = end + 1;
    }
    return code;
}

int LineAt(std::string_view text, std::size_t at) {
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Moves `at` past the number only when one is read, though the blanks before it are passed in
// either case: "  3001;" from 0 gives 3001 and leaves `at` at 6. A minus sign is accepted; a plus
// sign, a name or a value too large for 32 bits gives nullopt.
std::optional<std::int32_t> NumberAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + at) {
        return std::nullopt;
    }
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

bool IsWordByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Each place `word` stands in `code` as a whole word.
template <typename Visit>
void ForEachWord(std::string_view code, std::string_view word, Visit visit) {
    for (std::size_t at = code.find(word); at != std::string_view::npos;
         at = code.find(word, at + 1)) {
        // The bytes on both sides are tested, so "donation_room_1" is not found inside
        // "donation_room_10". The visitor gets the place after the word, where its value or
        // bracket is looked for.
        const bool before = at > 0 && IsWordByte(code[at - 1]);
        const std::size_t end = at + word.size();
        const bool after = end < code.size() && IsWordByte(code[end]);
        if (!before && !after) {
            visit(end);
        }
    }
}

struct RoomSetting {
    const char* name;
    const char* what;
};
constexpr RoomSetting RoomSettings[] = {
    {"mortal_start_room", "the mortal start room"},
    {"immort_start_room", "the immortal start room"},
    {"frozen_start_room", "the frozen start room"},
    {"donation_room_1", "a donation room"},
    {"donation_room_2", "a donation room"},
    {"donation_room_3", "a donation room"},
};

// "name = number" (config.c's "room_vnum name = 3001;", etc/config's "name = 3001").
void ReadRoomSettings(std::string_view code, const std::string& file,
                      std::vector<ServerNumber>& out, std::vector<std::string>* seen) {
    for (const RoomSetting& setting : RoomSettings) {
        if (seen != nullptr && std::find(seen->begin(), seen->end(), setting.name) != seen->end()) {
            continue; // set by the configuration over the code
        }
        ForEachWord(code, setting.name, [&](std::size_t end) {
            std::size_t at = end;
            while (at < code.size() && (code[at] == ' ' || code[at] == '\t')) {
                ++at;
            }
            // A declaration or a use without "=" is passed over here; a comparison with "==" gets
            // by, but its second "=" is no number and ends it below.
            if (at >= code.size() || code[at] != '=') {
                return;
            }
            ++at;
            const std::optional<std::int32_t> vnum = NumberAt(code, at);
            if (!vnum || *vnum < 0) {
                return; // NOWHERE
            }
            out.push_back({WorldKind::Rooms, *vnum, file, LineAt(code, end),
                           std::string(setting.what) + " (" + setting.name + ")"});
            // Only the configuration fills the list, going by the file's name; config.c merely
            // consults it.
            if (seen != nullptr && file.ends_with("config") && !file.ends_with(".c")) {
                seen->push_back(setting.name);
            }
        });
    }
}

// "ASSIGNMOB(3005, receptionist);" gives mobile 3005 and the procedure "receptionist".
void ReadAssignments(std::string_view code, const std::string& file,
                     std::vector<ServerNumber>& out) {
    const std::pair<const char*, WorldKind> macros[] = {
        {"ASSIGNMOB", WorldKind::Mobiles},
        {"ASSIGNOBJ", WorldKind::Objects},
        {"ASSIGNROOM", WorldKind::Rooms},
    };
    for (const auto& entry : macros) {
        const char* const macro = entry.first;
        const WorldKind kind = entry.second;
        ForEachWord(code, macro, [&](std::size_t end) {
            std::size_t at = end;
            while (at < code.size() && (code[at] == ' ' || code[at] == '\t')) {
                ++at;
            }
            if (at >= code.size() || code[at] != '(') {
                return;
            }
            ++at;
            const std::optional<std::int32_t> vnum = NumberAt(code, at);
            if (!vnum) {
                return; // the macro's own definition
            }
            const std::size_t comma = code.find(',', at);
            const std::size_t close = code.find(')', at);
            std::string procedure;
            // Without a comma before the first closing bracket the name stays empty and the number
            // is reported all the same. Blanks and line breaks around the name drop out as
            // non-word bytes.
            if (comma != std::string_view::npos && close != std::string_view::npos &&
                comma < close) {
                for (char c : code.substr(comma + 1, close - comma - 1)) {
                    if (IsWordByte(c)) {
                        procedure += c;
                    }
                }
            }
            out.push_back({kind, *vnum, file, LineAt(code, end),
                           "the special procedure " + procedure + " (" + macro + ")"});
        });
    }
}

void ReadCastleZone(std::string_view code, const std::string& file,
                    std::vector<ServerNumber>& out) {
    ForEachWord(code, "Z_KINGS_C", [&](std::size_t end) {
        // On the first line rfind finds nothing, and npos + 1 wraps to 0, the line's start. Only a
        // line that defines the name tells the zone; its uses in expressions are dropped.
        const std::size_t lineStart = code.rfind('\n', end) + 1;
        if (code.substr(lineStart, end - lineStart).find("#define") == std::string_view::npos) {
            return;
        }
        std::size_t at = end;
        if (const std::optional<std::int32_t> zone = NumberAt(code, at)) {
            out.push_back({WorldKind::Zones, *zone, file, LineAt(code, end),
                           "the zone of King's Castle's special procedures (Z_KINGS_C), whose "
                           "numbers it counts from the zone's bottom"});
        }
    });
}

} // namespace

Result<std::vector<ServerNumber>> ReadServerNumbers(const std::string& folder) {
    std::vector<ServerNumber> numbers;
    // Tells a server whose files name nothing, which gives an empty list, from a folder where none
    // of the files could be read, which is refused.
    bool any = false;
    const auto read = [&](const char* name) -> std::optional<std::string> {
        const std::string path = (fs::path(folder) / name).string();
        std::error_code ec;
        // A missing or unreadable file is passed over, since one of the four is enough for a
        // result.
        if (!fs::is_regular_file(path, ec)) {
            return std::nullopt;
        }
        Result<std::string> text = ReadWholeFile(path);
        if (!text) {
            return std::nullopt;
        }
        any = true;
        return std::move(text.value());
    };
    std::vector<std::string> configured;
    if (const std::optional<std::string> config = read("lib/etc/config")) {
        ReadRoomSettings(*config, "lib/etc/config", numbers, &configured);
    }
    if (const std::optional<std::string> config = read("src/config.c")) {
        ReadRoomSettings(CodeOnly(*config), "src/config.c", numbers, &configured);
    }
    if (const std::optional<std::string> assign = read("src/spec_assign.c")) {
        ReadAssignments(CodeOnly(*assign), "src/spec_assign.c", numbers);
    }
    if (const std::optional<std::string> castle = read("src/castle.c")) {
        ReadCastleZone(CodeOnly(*castle), "src/castle.c", numbers);
    }
    // Files come in the order of their names, not of reading: castle.c before config.c. The sort
    // is stable, so several numbers of one line keep the order they were found in.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const ServerNumber& a, const ServerNumber& b) {
                         return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                     });
    if (!any) {
        return Error{folder, 0,
                     "no src/config.c, src/spec_assign.c, src/castle.c or lib/etc/config: not "
                     "a server's folder"};
    }
    return numbers;
}

std::vector<ServerNumber> NumbersOfZone(const std::vector<ServerNumber>& numbers, std::int32_t zone,
                                        const ZoneSpan& span) {
    std::vector<ServerNumber> named;
    for (const ServerNumber& number : numbers) {
        // Zone numbers and record numbers are separate counts: for zone 30 with span 3000-3099,
        // zone 30 and mobile 3005 belong, object 30 does not.
        if (number.kind == WorldKind::Zones ? number.vnum == zone : span.holds(number.vnum)) {
            named.push_back(number);
        }
    }
    return named;
}

std::string FormatServerNumber(const ServerNumber& number) {
    return number.file + ":" + std::to_string(number.line) + ": " + InfoOf(number.kind).noun + " " +
           std::to_string(number.vnum) + ": " + number.what;
}

} // namespace zw
