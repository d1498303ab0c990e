// The %variables% of a script as tbaMUD's script driver finds them (dg_variables.c).

#include "triggers/records/ScriptVariables.h"

#include "core/FlagString.h"
#include "triggers/records/TriggerTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

namespace zw {
namespace {

// The fields of a character, an object and a room (find_replacement), and those of any
// variable's text (text_processed).
inline constexpr std::string_view CharFields[] = {
    "affect",       "alias",      "align",         "armor",
    "canbeseen",    "cha",        "class",         "con",
    "damroll",      "dex",        "drunk",         "eq",
    "exp",          "fighting",   "follower",      "global",
    "gold",         "has_item",   "hasattached",   "heshe",
    "himher",       "hisher",     "hitp",          "hitroll",
    "hunger",       "id",         "int",           "inventory",
    "is_killer",    "is_pc",      "is_thief",      "level",
    "mana",         "master",     "maxhitp",       "maxmana",
    "maxmove",      "move",       "name",          "next_in_room",
    "npcflag",      "pos",        "prac",          "pref",
    "qp",           "qpnts",      "quest",         "questdone",
    "questpoints",  "room",       "saving_breath", "saving_para",
    "saving_petri", "saving_rod", "saving_spell",  "sex",
    "skill",        "skillset",   "str",           "stradd",
    "thirst",       "title",      "varexists",     "vnum",
    "wait",         "weight",     "wis",
};
inline constexpr std::string_view ObjectFields[] = {
    "affects", "carried_by",  "contents",  "cost",      "cost_per_day", "count",   "extra",
    "has_in",  "hasattached", "id",        "is_inroom", "is_pc",        "name",    "next_in_list",
    "oset",    "room",        "shortdesc", "timer",     "type",         "val0",    "val1",
    "val2",    "val3",        "vnum",      "wearflag",  "weight",       "worn_by",
};
inline constexpr std::string_view RoomFields[] = {
    "contents", "down",    "east",     "hasattached", "id",         "name",
    "north",    "people",  "roomflag", "sector",      "south",      "up",
    "vnum",     "weather", "west",     "zonename",    "zonenumber",
};
inline constexpr std::string_view TextFields[] = {
    "strlen", "toupper", "trim", "contains", "car", "cdr", "charat", "mudcommand",
};
inline constexpr std::string_view TimeFields[] = {"hour", "day", "month", "year"};

// The driver's own variables, found without being set (find_replacement): those whose
// fields are free (%random.10%, %global.name%, %findmob.3001(3005)%), then those that
// stand for a command and take none.
inline constexpr std::string_view OwnVariables[] = {
    "self",
    "global",
    "people",
    "happyhour",
    "time",
    "findmob",
    "findobj",
    "random",
    "door",
    "force",
    "load",
    "purge",
    "teleport",
    "damage",
    "send",
    "echo",
    "echoaround",
    "zoneecho",
    "asound",
    "at",
    "transform",
    "recho",
    "move",
    "log",
    // Every load command leaves the number it loaded in this global of its owner.
    "lastloaded",
};

// What a variable holds, as far as its fields go.
enum class Holds { Character, Object, Room, Text, Anything };

// A variable a trigger type sets before the script runs, and what it holds.
struct TypeVariable {
    std::string_view name;
    Holds holds;
};

// The variables each type sets (dg_triggers.c), by attach kind and type letter.
struct TypeVariables {
    char letter;
    std::array<TypeVariable, 5> variables; // up to the first empty name
};

constexpr TypeVariable Actor{"actor", Holds::Character};
constexpr TypeVariable Victim{"victim", Holds::Character};
constexpr TypeVariable Object{"object", Holds::Object};
constexpr TypeVariable Direction{"direction", Holds::Text};
constexpr TypeVariable Arg{"arg", Holds::Text};
constexpr TypeVariable Cmd{"cmd", Holds::Text};
constexpr TypeVariable Speech{"speech", Holds::Text};
constexpr TypeVariable Spell{"spell", Holds::Text};
constexpr TypeVariable SpellName{"spellname", Holds::Text};
constexpr TypeVariable Time{"time", Holds::Text};

inline constexpr TypeVariables MobileTypeVariables[] = {
    {'c', {Actor, Arg, Cmd}},
    {'d', {Actor, Speech}},
    {'e', {Actor, Arg, Object, {"target", Holds::Character}, Victim}},
    {'f', {Actor}},
    {'g', {Actor, Direction}},
    {'h', {Actor, Direction}},
    {'j', {Actor, Object}},
    {'k', {Actor}},
    {'l', {Actor}},
    {'m', {Actor, {"amount", Holds::Text}}},
    {'o', {Actor}},
    {'p', {Actor, Spell, SpellName}},
    {'q', {Actor, Direction}},
    {'r', {Actor, Cmd, Direction}},
    {'t', {Time}},
    {'u', {Actor, {"attacktype", Holds::Text}, {"damage", Holds::Text}, Victim}},
};
inline constexpr TypeVariables ObjectTypeVariables[] = {
    {'c', {Actor, Arg, Cmd}},
    {'g', {Actor}},
    {'h', {Actor}},
    {'i', {Actor, Victim}},
    {'j', {Actor}},
    {'l', {Actor}},
    {'p', {Actor, Spell, SpellName}},
    {'q', {Actor, Direction}},
    {'s', {Actor, {"command", Holds::Text}}},
    {'t', {Time}},
};
inline constexpr TypeVariables RoomTypeVariables[] = {
    {'c', {Actor, Arg, Cmd}},
    {'d', {Actor, Speech}},
    {'g', {Actor, Direction}},
    {'h', {Actor, Object}},
    {'p', {Actor, Object, Spell, SpellName, Victim}},
    {'q', {Actor, Direction}},
    {'r', {Actor, Cmd, Direction}},
    {'s', {Actor}},
    {'t', {Time}},
};

std::span<const TypeVariables> TypeVariablesOf(std::int32_t attachType) {
    if (attachType == 1) {
        return ObjectTypeVariables;
    }
    if (attachType == 2) {
        return RoomTypeVariables;
    }
    return MobileTypeVariables;
}

// The driver's commands that set the variable named by their second word (after the
// line's variables are put in), in its words.
inline constexpr std::string_view SettingCommands[] = {"set", "eval", "makeuid", "extract",
                                                       "dg_letter"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return lowered;
}

bool IsName(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

template <std::size_t N> bool OneOf(std::string_view name, const std::string_view (&table)[N]) {
    return std::find(std::begin(table), std::end(table), name) != std::end(table);
}

bool FieldOf(Holds holds, std::string_view field) {
    switch (holds) {
    case Holds::Character:
        return OneOf(field, CharFields);
    case Holds::Object:
        return OneOf(field, ObjectFields);
    case Holds::Room:
        return OneOf(field, RoomFields);
    case Holds::Text:
    case Holds::Anything:
        break;
    }
    return OneOf(field, TextFields) || OneOf(field, CharFields) || OneOf(field, ObjectFields) ||
           OneOf(field, RoomFields);
}

const char* NounOf(Holds holds) {
    switch (holds) {
    case Holds::Character:
        return "char";
    case Holds::Object:
        return "object";
    case Holds::Room:
        return "room";
    case Holds::Text:
    case Holds::Anything:
        break;
    }
    return "text";
}

// The first words of `text`, split at blanks, lowered; at most `count`.
std::vector<std::string> FirstWords(std::string_view text, std::size_t count) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size() && words.size() < count) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const std::size_t from = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        if (at > from) {
            words.push_back(Lowered(text.substr(from, at - from)));
        }
    }
    return words;
}

// The end of the variable that opens at `text[from]` ("%"), past its closing "%"; npos
// when it is left open. Its parentheses may hold other variables.
std::size_t VariableEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t at = from + 1; at < text.size(); ++at) {
        if (text[at] == '(') {
            ++depth;
        } else if (text[at] == ')' && depth > 0) {
            --depth;
        } else if (text[at] == '%' && depth == 0) {
            return at + 1;
        } else if (text[at] == '%') {
            const std::size_t end = VariableEnd(text, at);
            if (end == std::string_view::npos) {
                return end;
            }
            at = end - 1;
        }
    }
    return std::string_view::npos;
}

class VariableLinter {
public:
    VariableLinter(const TriggerRecord& trigger, const ScriptNames* globals)
        : trigger_(trigger), globals_(globals) {
        const FlagBits bits = ReadFlagString(trigger.types);
        for (const TypeVariables& type : TypeVariablesOf(trigger.attachType)) {
            const bool ticked = (bits >> (type.letter - 'a')) & 1;
            for (const TypeVariable& variable : type.variables) {
                if (variable.name.empty()) {
                    break;
                }
                (ticked ? typeVariables_ : otherTypes_).push_back(variable);
            }
        }
        // A name the script makes global stays from one run to the next.
        AddScriptGlobals(trigger, known_);
        findSets();
    }

    std::vector<ScriptFinding> run() {
        forEachLine([this](std::string_view text, int line) { take(text, line); });
        return std::move(found_);
    }

private:
    // The lines that set a variable, and the lines of the while loops, as the script
    // holds them: a loop may use a variable on a line before the one that sets it.
    void findSets() {
        std::vector<std::pair<bool, int>> open; // a while (or a switch), and its line
        forEachLine([&](std::string_view text, int line) {
            const std::vector<std::string> words = FirstWords(text, 2);
            if (words.empty()) {
                return;
            }
            if (words[0] == "while" || words[0] == "switch") {
                open.emplace_back(words[0] == "while", line);
            } else if (words[0].starts_with("done") && !open.empty()) {
                if (open.back().first) {
                    loops_.emplace_back(open.back().second, line);
                }
                open.pop_back();
            } else if (words.size() == 2 && OneOf(words[0], SettingCommands)) {
                if (IsName(words[1])) {
                    sets_.emplace_back(words[1], line);
                } else {
                    // A name made with a variable ("set reader%i% ..."): the names that
                    // begin as it does are not judged.
                    prefixes_.push_back(words[1].substr(0, words[1].find('%')));
                }
            }
        });
    }

    // Whether a loop around `line` sets `name` on it or a later line of it.
    bool setLaterInALoop(const std::string& name, int line) const {
        for (const auto& [set, at] : sets_) {
            if (set != name || at < line) {
                continue;
            }
            for (const auto& [first, last] : loops_) {
                if (first <= line && at <= last) {
                    return true;
                }
            }
        }
        return false;
    }

    bool madeWithAVariable(const std::string& name) const {
        return std::any_of(prefixes_.begin(), prefixes_.end(),
                           [&](const std::string& prefix) { return name.starts_with(prefix); });
    }

    template <typename Take> void forEachLine(const Take& take) const {
        const std::string_view script = trigger_.script;
        int line = 0;
        for (std::size_t from = 0; from < script.size();) {
            const std::size_t nl = script.find('\n', from);
            const std::size_t end = nl == std::string_view::npos ? script.size() : nl;
            ++line;
            std::string_view text = script.substr(from, end - from);
            while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
                text.remove_prefix(1);
            }
            if (!text.empty() && text.front() != '*') {
                take(text, line);
            }
            from = end + 1;
        }
    }

    void take(std::string_view text, int line) {
        variables(text, line);
        // A variable set on this line is known on the lines after it.
        const std::vector<std::string> words = FirstWords(text, 2);
        if (words.size() == 2 && OneOf(words[0], SettingCommands) && IsName(words[1])) {
            known_.insert(words[1]);
        }
    }

    // Judges every variable of `text`, those in a variable's parentheses too.
    void variables(std::string_view text, int line) {
        for (std::size_t at = text.find('%'); at != std::string_view::npos;
             at = text.find('%', at)) {
            if (at + 1 < text.size() && text[at + 1] == '%') {
                at += 2;
                continue;
            }
            const std::size_t end = VariableEnd(text, at);
            if (end == std::string_view::npos) {
                return; // left open: the rest of the line is its name
            }
            variable(text.substr(at + 1, end - at - 2), line);
            at = end;
        }
    }

    // The variable `inner` ("actor.name", without its "%"s).
    void variable(std::string_view inner, int line) {
        // Its name, then its fields at the dots outside its parentheses.
        std::vector<std::string_view> parts;
        int depth = 0;
        std::size_t from = 0;
        for (std::size_t at = 0; at < inner.size(); ++at) {
            if (inner[at] == '(') {
                ++depth;
            } else if (inner[at] == ')' && depth > 0) {
                --depth;
            } else if (inner[at] == '.' && depth == 0) {
                parts.push_back(inner.substr(from, at - from));
                from = at + 1;
            }
        }
        parts.push_back(inner.substr(from));
        for (std::string_view part : parts) {
            if (const std::size_t open = part.find('('); open != std::string_view::npos) {
                variables(part.substr(open + 1), line);
            }
        }
        const std::string name = Lowered(parts[0]);
        if (!IsName(name)) {
            return; // a name made of other variables, or text between two lone "%"s
        }
        // The driver's time, which no variable of that name hides.
        const bool theTime = name == "time" && !known_.count(name) && !globalName(name) &&
                             std::none_of(typeVariables_.begin(), typeVariables_.end(),
                                          [](const TypeVariable& v) { return v.name == "time"; });
        std::optional<Holds> holds = base(name, line);
        for (std::size_t f = 1; f < parts.size() && holds; ++f) {
            const std::string field = Lowered(parts[f].substr(0, parts[f].find('(')));
            if (!IsName(field)) {
                return;
            }
            if (theTime && f == 1) {
                if (!OneOf(field, TimeFields)) {
                    add(line, "%time." + field +
                                  "% is no field of the time (hour, day, month, "
                                  "year): the server puts nothing in its place");
                }
                return;
            }
            // The trigger's own variables hold their value as text, whose fields come first
            // (%actor.car%); %self% is no variable and has none.
            const bool asText = f == 1 && name != "self" && OneOf(field, TextFields);
            if (!asText && !FieldOf(*holds, field) && !known_.count(field) && !globalName(field)) {
                add(line, fieldMessage(*holds, field, inner));
                return;
            }
            // What a field gives is not followed: the fields after it are judged by
            // every table.
            holds = Holds::Anything;
        }
    }

    // What the variable `name` holds, or nothing when its fields are not judged; a
    // variable the server would not find is reported.
    std::optional<Holds> base(const std::string& name, int line) {
        for (const TypeVariable& variable : typeVariables_) {
            if (variable.name == name) {
                return known_.count(name) ? Holds::Anything : variable.holds;
            }
        }
        if (known_.count(name)) {
            return Holds::Anything;
        }
        if (name == "self") {
            return trigger_.attachType == 1   ? Holds::Object
                   : trigger_.attachType == 2 ? Holds::Room
                                              : Holds::Character;
        }
        if (OneOf(name, OwnVariables)) {
            return name == "time" ? std::optional<Holds>(Holds::Anything) : std::nullopt;
        }
        if (globalName(name) || setLaterInALoop(name, line)) {
            return Holds::Anything;
        }
        if (madeWithAVariable(name)) {
            return std::nullopt;
        }
        for (const TypeVariable& variable : otherTypes_) {
            if (variable.name == name) {
                add(line, "%" + name + "% is set by no type of this trigger (" + typesShown() +
                              "): the server puts nothing in its place");
                return std::nullopt;
            }
        }
        add(line, "%" + name + "% is set nowhere before this line" +
                      (globals_ ? ", nor made global by any trigger of the world" : "") +
                      ": the server puts nothing in its place");
        return std::nullopt;
    }

    static std::string fieldMessage(Holds holds, const std::string& field, std::string_view inner) {
        const std::string where = "'" + field + "' of %" + std::string(inner) + "% ";
        if (holds == Holds::Text || holds == Holds::Anything) {
            return where +
                   "is no field of a character, an object, a room or a text: the server puts "
                   "nothing in its place and logs an unknown field, unless what it names holds "
                   "a global variable '" +
                   field + "'";
        }
        const std::string noun = NounOf(holds);
        return where + "is no " + noun + " field: the server puts nothing in its place and " +
               "logs \"unknown " + noun + " field: '" + field + "'\", unless the " +
               (holds == Holds::Character ? "character" : noun) + " holds a global variable '" +
               field + "'";
    }

    bool globalName(const std::string& name) const { return globals_ && globals_->count(name); }

    std::string typesShown() const {
        std::string shown;
        const FlagBits bits = ReadFlagString(trigger_.types);
        for (const FlagDef& type : TriggerTypeTable(trigger_.attachType)) {
            if ((bits >> (type.letter - 'a')) & 1) {
                shown += (shown.empty() ? "" : ", ") + std::string(type.caption);
            }
        }
        return shown.empty() ? "none ticked" : shown;
    }

    void add(int line, std::string message) {
        // Without the world's globals a name may be one another trigger makes: a note.
        found_.push_back({ScriptRule::Variable, false, line, std::move(message), !globals_});
    }

    const TriggerRecord& trigger_;
    const ScriptNames* globals_;
    std::vector<TypeVariable> typeVariables_;       // of the types ticked
    std::vector<TypeVariable> otherTypes_;          // of the kind's other types
    ScriptNames known_;                             // set or made global so far
    std::vector<std::pair<std::string, int>> sets_; // a name set, and the line setting it
    std::vector<std::pair<int, int>> loops_;        // the first and last line of a while
    std::vector<std::string> prefixes_;             // how the names made with a variable begin
    std::vector<ScriptFinding> found_;
};

} // namespace

void AddScriptGlobals(const TriggerRecord& trigger, ScriptNames& names) {
    const std::string_view script = trigger.script;
    for (std::size_t from = 0; from < script.size();) {
        const std::size_t nl = script.find('\n', from);
        const std::size_t end = nl == std::string_view::npos ? script.size() : nl;
        const std::vector<std::string> words = FirstWords(script.substr(from, end - from), 2);
        if (words.size() == 2 && (words[0] == "global" || words[0] == "remote") &&
            IsName(words[1])) {
            names.insert(words[1]);
        }
        from = end + 1;
    }
}

std::vector<ScriptFinding> LintVariables(const TriggerRecord& trigger, const ScriptNames* globals) {
    return VariableLinter(trigger, globals).run();
}

} // namespace zw
