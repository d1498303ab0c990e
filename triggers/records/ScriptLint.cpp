/*
 * Checks a trigger's script line by line for blocks that do not pair, commands its attach kind
 * does not have and vnums that no file holds, and splits single lines into tokens by the same
 * command tables. LintScript gives each script its own Linter, whose run feeds the lines to take;
 * take keeps the stack of open blocks and hands the lines that are no block keyword to command,
 * which resolves the first word and passes load and teleport lines on to the vnum check. Blocks
 * still open at the end and the findings of LintVariables are added last, so everything is sorted
 * by line before it is returned.
 */
#include "triggers/records/ScriptLint.h"

#include "triggers/records/ScriptVariables.h"
#include "triggers/records/ScriptWords.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zw {
namespace {

// The commands of tbaMUD's players (cmd_info of interpreter.c, in its order, less its
// "RESERVED" row: the server matches a lowered word against it, which never meets it).
inline constexpr std::string_view PlayerCommands[] = {
    "north",      "east",      "south",     "west",      "up",        "down",       "northwest",
    "nw",         "northeast", "ne",        "southeast", "se",        "southwest",  "sw",
    "at",         "advance",   "aedit",     "alias",     "afk",       "areas",      "assist",
    "ask",        "astat",     "attach",    "auction",   "autoexits", "autoassist", "autodoor",
    "autogold",   "autokey",   "autoloot",  "automap",   "autosac",   "autosplit",  "backstab",
    "ban",        "bandage",   "balance",   "bash",      "brief",     "buildwalk",  "buy",
    "bug",        "cast",      "cedit",     "changelog", "check",     "checkload",  "close",
    "clear",      "cls",       "consider",  "commands",  "compact",   "copyover",   "credits",
    "date",       "dc",        "deposit",   "detach",    "diagnose",  "dig",        "display",
    "donate",     "drink",     "drop",      "eat",       "echo",      "emote",      ":",
    "enter",      "equipment", "exits",     "examine",   "export",    "force",      "fill",
    "file",       "flee",      "follow",    "freeze",    "get",       "gecho",      "gemote",
    "give",       "goto",      "gold",      "gossip",    "group",     "grab",       "grats",
    "gsay",       "gtell",     "help",      "happyhour", "hedit",     "helpcheck",  "hide",
    "hindex",     "handbook",  "hcontrol",  "history",   "hit",       "hold",       "holler",
    "holylight",  "house",     "inventory", "identify",  "idea",      "imotd",      "immlist",
    "info",       "invis",     "junk",      "kill",      "kick",      "look",       "last",
    "leave",      "levels",    "list",      "links",     "lock",      "load",       "motd",
    "mail",       "map",       "medit",     "mlist",     "mcopy",     "msgedit",    "mute",
    "news",       "noauction", "nogossip",  "nograts",   "nohassle",  "norepeat",   "noshout",
    "nosummon",   "notell",    "notitle",   "nowiz",     "open",      "order",      "offer",
    "olc",        "olist",     "oedit",     "oset",      "ocopy",     "put",        "peace",
    "pick",       "practice",  "page",      "pardon",    "plist",     "policy",     "pour",
    "prompt",     "prefedit",  "purge",     "qedit",     "qlist",     "quaff",      "qecho",
    "quest",      "qui",       "quit",      "qsay",      "reply",     "rest",       "read",
    "reload",     "recite",    "receive",   "recent",    "remove",    "rent",       "report",
    "reroll",     "rescue",    "restore",   "return",    "redit",     "rlist",      "rcopy",
    "roomflags",  "sacrifice", "say",       "score",     "scan",      "scopy",      "sit",
    "'",          "save",      "saveall",   "sell",      "sedit",     "send",       "set",
    "shout",      "show",      "shutdow",   "shutdown",  "sip",       "skillset",   "sleep",
    "slist",      "sneak",     "snoop",     "socials",   "split",     "stand",      "stat",
    "steal",      "switch",    "tell",      "take",      "taste",     "teleport",   "tedit",
    "thaw",       "title",     "time",      "toggle",    "track",     "transfer",   "trigedit",
    "typo",       "tlist",     "tcopy",     "tstat",     "unlock",    "unban",      "unaffect",
    "unfollow",   "uptime",    "use",       "users",     "value",     "version",    "visible",
    "vnum",       "vstat",     "vdelete",   "wake",      "wear",      "weather",    "who",
    "whois",      "whoami",    "where",     "whirlwind", "whisper",   "wield",      "withdraw",
    "wiznet",     ";",         "wizhelp",   "wizlist",   "wizupdate", "wizlock",    "write",
    "zoneresets", "zreset",    "zedit",     "zlist",     "zlock",     "zunlock",    "zcheck",
    "zpurge",
};

// The socials of tbaMUD's stock lib/misc/socials.new: a mobile's command may be one.
inline constexpr std::string_view Socials[] = {
    "...",        "abc",         "abrac",      "accuse",    "ack",       "adieu",
    "admire",     "adoring",     "agree",      "ahem",      "aim",       "amused",
    "apologize",  "applaud",     "arch",       "argh",      "armcross",  "arrest",
    "avsalute",   "aww",         "babble",     "backclap",  "bark",      "bat",
    "batman",     "battlecry",   "beam",       "bearhug",   "beckon",    "beer",
    "beg",        "behind",      "belch",      "bite",      "blah",      "blame",
    "bleed",      "blink",       "bloob",      "blue",      "blush",     "bounce",
    "boast",      "boggle",      "boink",      "bonk",      "boo",       "booger",
    "bop",        "bored",       "bow",        "box",       "brag",      "brb",
    "breathe",    "burn",        "burp",       "buzz",      "cackle",    "cake",
    "calm",       "caress",      "carrot",     "cartwheel", "challenge", "channel",
    "charge",     "charm",       "cheers",     "chitter",   "choke",     "chortle",
    "christmas",  "chuckles",    "clap",       "clobber",   "coffee",    "cold",
    "collapse",   "comfort",     "comb",       "confuse",   "conga",     "conga2",
    "console",    "contemplate", "cough",      "cower",     "cradle",    "crazed",
    "crazy",      "creep",       "cringe",     "criticize", "croon",     "crossfinger",
    "crushed",    "cry",         "crylaugh",   "cuddle",    "curious",   "curl",
    "curse",      "curtsey",     "custard",    "dance",     "dark",      "daydream",
    "dbc",        "dead",        "deaf",       "defib",     "despair",   "despine",
    "differ",     "disapprove",  "discombob",  "disturbed", "dive",      "doh",
    "doodle",     "dread",       "drool",      "drumroll",  "duck",      "duh",
    "earlick",    "eek",         "eep",        "ego",       "egrin",     "elephantma",
    "embrace",    "enthuse",     "envy",       "evileye",   "eww",       "excuse",
    "eye",        "eyebrow",     "eyeroll",    "facegrab",  "facepalm",  "fade",
    "faint",      "fall",        "fan",        "fart",      "fish",      "flail",
    "flame",      "flare",       "flash",      "flex",      "flick",     "flinch",
    "flip",       "flirt",       "floor",      "flop",      "flutter",   "foam",
    "fondle",     "foot",        "forgive",    "french",    "froth",     "frown",
    "fume",       "furrow",      "fuss",       "fwap",      "gag",       "gasp",
    "gaze",       "ghug",        "gibber",     "giggle",    "glare",     "gleam",
    "goodbye",    "goose",       "greed",      "greet",     "grimace",   "grin",
    "groan",      "grope",       "grovel",     "growl",     "grumbles",  "grunts",
    "haircut",    "halo",        "handraise",  "handshake", "happy",     "hate",
    "headache",   "heh",         "hiccup",     "highfive",  "hiss",      "hmmmmm",
    "honey",      "hop",         "hotfoot",    "howl",      "hrmph",     "hug",
    "huggle",     "hula",        "hum",        "humans",    "hush",      "hustle",
    "huzzah",     "hysterical",  "ignore",     "innocent",  "insane",    "insomnia",
    "jaw",        "jeer",        "jest",       "job",       "jog",       "joint",
    "joke",       "juggle",      "kiss",       "kneel",     "knight",    "knuckle",
    "lala",       "lame",        "laughs",     "lean",      "licks",     "listen",
    "lofr",       "lol",         "lost",       "love",      "lust",      "lag",
    "mace",       "madgiggle",   "makeout",    "massage",   "meds",      "meep",
    "meow",       "mic",         "moan",       "mock",      "model",     "modest",
    "moo",        "mooch",       "moon",       "mortals",   "mosh",      "muahaha",
    "muffle",     "mumble",      "muss",       "mutter",    "nailfile",  "needle",
    "newidea",    "nibble",      "night",      "nods",      "nodrugs",   "nono",
    "noogie",     "nudge",       "nuzzle",     "nyuk",      "ogle",      "oh",
    "ok",         "orcs",        "ouch",       "pat",       "pace",      "panic",
    "pant",       "peck",        "peer",       "perspire",  "pet",       "phew",
    "phlegm",     "picknose",    "pie",        "pillow",    "pindrop",   "pinch",
    "pity",       "point",       "poke",       "ponder",    "pooh",      "pop",
    "pose",       "postal",      "pounce",     "pound",     "pout",      "pray",
    "pride",      "propose",     "prozac",     "puke",      "pull",      "pulse",
    "puppyeyes",  "purr",        "pushup",     "puzzle",    "quiver",    "rainbow",
    "raise",      "raspberry",   "rebuke",     "reconnect", "relax",     "relief",
    "ren",        "revolve",     "roar",       "rofl",      "roll",      "romp",
    "rose",       "ruffle",      "run",        "sad",       "sage",      "salute",
    "scab",       "scold",       "scout",      "scratch",   "scream",    "scuffle",
    "secret",     "seduce",      "sex",        "shake",     "shame",     "sheathe",
    "shh",        "shiskabob",   "shivers",    "shock",     "shootout",  "shrugs",
    "shudder",    "shy",         "sidle",      "sigh",      "sing",      "skip",
    "slap",       "slippers",    "slouch",     "slump",     "smile",     "smack",
    "smash",      "smirks",      "smite",      "smoke",     "smooch",    "smug",
    "snap",       "snarl",       "sneer",      "sneeze",    "snicker",   "sniff",
    "snigger",    "snog",        "snoopy",     "snore",     "snort",     "snowball",
    "snuggle",    "sob",         "sorry",      "spank",     "spew",      "spin",
    "spit",       "splash",      "spongebath", "spork",     "squeak",    "squeal",
    "squeeze",    "stare",       "steam",      "stomp",     "stone",     "strangle",
    "stretch",    "stroke",      "strut",      "suckit-up", "sue",       "sulk",
    "sundance",   "sunset",      "sunshade",   "swat",      "sways",     "swear",
    "sweat",      "sweetsmile",  "swoon",      "sword",     "tackle",    "tada",
    "tag",        "tango",       "tantrum",    "tap",       "tapdance",  "target",
    "taunt",      "tease",       "testsocial", "thanks",    "think",     "threaten",
    "thumbsup",   "thwap",       "tickle",     "tie",       "tip",       "titter",
    "toast",      "tongue",      "touch",      "trance",    "tsk",       "tuck",
    "tug",        "tummy",       "tweak",      "twiddle",   "twitch",    "type",
    "understand", "unsheathe",   "vampire",    "vice",      "waggle",    "wait",
    "wakka",      "waltz",       "warscream",  "waves",     "wb",        "wedgie",
    "weep",       "welcome",     "whack",      "whimper",   "whine",     "whip",
    "whistle",    "whoo",        "wiggle",     "wince",     "winks",     "wipe",
    "women",      "wonder",      "worry",      "worship",   "wrong",     "yawn",
    "yayfor",     "yes",         "yodel",      "zaps",      "zip",
};

// The commands of a mobile's scripts (mob_script_commands of interpreter.c).
inline constexpr std::string_view MobCommands[] = {
    "masound",    "mkill",       "mjunk",   "mdamage", "mdoor",     "mecho",
    "mrecho",     "mechoaround", "msend",   "mload",   "mpurge",    "mgoto",
    "mat",        "mteleport",   "mforce",  "mhunt",   "mremember", "mforget",
    "mtransform", "mzoneecho",   "mfollow", "mlog",
};

// The commands of an object's scripts (obj_cmd_info of dg_objcmd.c) and of a room's
// (wld_cmd_info of dg_wldcmd.c), in their order: the server takes the first the word
// abbreviates.
inline constexpr std::string_view ObjectCommands[] = {
    "oasound",   "oat",    "odoor",      "odamage",   "oecho", "oechoaround",
    "oforce",    "oload",  "opurge",     "orecho",    "osend", "osetval",
    "oteleport", "otimer", "otransform", "ozoneecho", "omove", "olog",
};
inline constexpr std::string_view RoomCommands[] = {
    "wasound", "wdoor",     "wecho",     "wechoaround", "wforce", "wload", "wpurge", "wrecho",
    "wsend",   "wteleport", "wzoneecho", "wdamage",     "wat",    "wmove", "wlog",
};

// The driver's own variables that stand for a command, and what they stand for of a
// mobile, an object and a room (dg_variables.c).
struct CommandVariable {
    // Lower case and without the percent signs, as CommandOfVariable compares it with the inside
    // of a lowered word.
    std::string_view name;
    // Indexed by attach kind: 0 for a mobile, 1 for an object, 2 for a room. The order must stay
    // so, since the kind is used as the index directly.
    std::array<std::string_view, 3> command;
};
inline constexpr CommandVariable CommandVariables[] = {
    {"log", {"mlog", "olog", "wlog"}},
    {"send", {"msend", "osend", "wsend"}},
    {"echo", {"mecho", "oecho", "wecho"}},
    {"echoaround", {"mechoaround", "oechoaround", "wechoaround"}},
    {"door", {"mdoor", "odoor", "wdoor"}},
    {"force", {"mforce", "oforce", "wforce"}},
    {"load", {"mload", "oload", "wload"}},
    {"purge", {"mpurge", "opurge", "wpurge"}},
    {"teleport", {"mteleport", "oteleport", "wteleport"}},
    {"damage", {"mdamage", "odamage", "wdamage"}},
    {"zoneecho", {"mzoneecho", "ozoneecho", "wzoneecho"}},
    {"asound", {"masound", "oasound", "wasound"}},
    {"at", {"mat", "oat", "wat"}},
    {"transform", {"mtransform", "otransform", "wecho"}},
    {"recho", {"mrecho", "orecho", "wrecho"}},
    {"move", {"mecho", "omove", "wmove"}},
};

// The driver's own commands, matched by these first letters (a blank among them)
// without regard to case; run whatever the attach kind.
inline constexpr std::string_view DriverCommands[] = {
    "eval ",    "nop ",       "extract ", "dg_letter ", "makeuid ", "halt",
    "dg_cast ", "dg_affect ", "global ",  "context ",   "remote ",  "rdelete ",
    "return ",  "set ",       "unset ",   "wait ",      "attach ",  "detach ",
};

char Lower(char c) {
    return ScriptLower(c);
}
bool IsBlank(char c) {
    return IsScriptBlank(c);
}
bool BeginsWith(std::string_view text, std::string_view word) {
    return ScriptBeginsWith(text, word);
}

// Whether `word` (lowered) abbreviates `name`: the server's strncmp of the word's length.
bool Abbreviates(std::string_view word, std::string_view name) {
    // An empty word would match every name, so it is refused first. The substr stops at the name's
    // end, so a word longer than the name compares unequal: "wechox" does not abbreviate "wecho".
    return !word.empty() && name.substr(0, word.size()) == word;
}

// The first row that fits wins, so the order of a table is part of its meaning and must not be
// sorted: "wd" gives "wdoor", which stands before "wdamage", and only "wda" reaches the latter.
// The result points into the table itself, or is nullptr when no row fits.
template <std::size_t N>
const std::string_view* FirstAbbreviated(std::string_view word,
                                         const std::string_view (&table)[N]) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](std::string_view name) { return Abbreviates(word, name); });
    return found == std::end(table) ? nullptr : found;
}

// The words of `text`, split at blanks, lowered.
std::vector<std::string> Words(std::string_view text) {
    // Text of nothing but blanks gives an empty vector, so a caller that takes the first word must
    // make sure that there is one.
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        std::string word;
        while (at < text.size() && !IsBlank(text[at])) {
            word += Lower(text[at++]);
        }
        // Blanks at the end of the text lead here with no letters collected; without the test they
        // would add an empty word and change the word counts that the vnum check relies on.
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

// The limit of nine digits keeps the value at 999999999 or less, which fits a 32-bit number, so
// that the std::stoi in Linter::missing cannot overflow and throw. A longer number counts as no
// number. The cast is needed because isdigit is undefined for negative char values.
bool AllDigits(std::string_view word) {
    return !word.empty() && word.size() < 10 && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The command `word` (lowered, no variable in it) names for the attach kind: the name of
// the table's row the server runs, "" when the kind has none. A mobile's player commands
// and socials count as a command; their name is the word itself.
std::string_view CommandOf(std::int32_t attachType, std::string_view word) {
    // Objects and rooms know only their own table, and any abbreviation of a row will do. Every
    // other attach type is handled as a mobile below.
    if (attachType == 1 || attachType == 2) {
        const std::string_view* found = attachType == 1 ? FirstAbbreviated(word, ObjectCommands)
                                                        : FirstAbbreviated(word, RoomCommands);
        return found ? *found : std::string_view{};
    }
    // A mobile's own commands must be written in full. "mech" does not find "mecho" here; it goes
    // on to the player commands and socials, where nothing begins so, and ends as unknown.
    for (std::string_view name : MobCommands) {
        if (name == word) {
            return name;
        }
    }
    // A word that does not begin with a letter is a command of its first character.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) {
        word = word.substr(0, 1);
    }
    if (FirstAbbreviated(word, PlayerCommands) || FirstAbbreviated(word, Socials)) {
        // A view into the caller's own word, not into a table, so the string behind it must live
        // as long as the name is used. Linter::command keeps its words until the vnum check is
        // done.
        return word;
    }
    return {};
}

// The kind's command for the driver's variable `word` ("%echo%"), or "" when `word` is
// not one.
std::string_view CommandOfVariable(std::int32_t attachType, std::string_view word) {
    // Three characters are the least that leave a name between the two signs; "%" and "%%" stop
    // here.
    if (word.size() < 3 || word.front() != '%' || word.back() != '%') {
        return {};
    }
    const std::string_view name = word.substr(1, word.size() - 2);
    // Any type but 1 and 2 falls to the mobile's column, as in CommandOf, which also keeps the
    // index inside the array for odd types.
    const std::size_t kind =
        attachType == 1 || attachType == 2 ? static_cast<std::size_t>(attachType) : 0;
    // The whole inside must equal a row, with no abbreviation: for a room "%send%" gives "wsend",
    // while "%sen%" and "%actor.name%" give nothing.
    for (const CommandVariable& variable : CommandVariables) {
        if (variable.name == name) {
            return variable.command[kind];
        }
    }
    return {};
}

// The block keywords as the driver tries them: a line beginning so is a keyword's.
inline constexpr std::string_view BlockKeywords[] = {
    "if ", "elseif ", "else", "while ", "switch ", "end", "done", "break", "case", "default",
};

// The end of the variable that opens at `line[from]` ("%"): past its closing "%", whose
// parentheses may hold other variables; the line's end when it is left open.
std::size_t VariableEnd(std::string_view line, std::size_t from) {
    // Counts the parentheses open since `from`; a "%" closes the variable only at depth 0. In
    // "%a.b(%c%)%" the "%" at 5 stands at depth 1 and is read as a variable of its own that ends
    // at 8; the ")" at 8 brings the depth back to 0, and the "%" at 9 closes the outer one, giving
    // 10.
    int depth = 0;
    for (std::size_t at = from + 1; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (c == '%' && depth == 0) {
            return at + 1;
        } else if (c == '%') {
            // The call returns the place after the inner variable and the loop adds one itself,
            // hence the step back. When the inner variable is left open this also ends the outer
            // loop, and both run to the line's end.
            at = VariableEnd(line, at) - 1;
        }
    }
    return line.size();
}

// An open block: the keyword that opened it and its line.
struct Open {
    // "if", "while" or "switch", set from a literal and without the blank the driver's keyword
    // has, so the view never dangles and can be compared by value.
    std::string_view keyword;
    // Counted from 1, like the line of a finding.
    int line;
};

// Serves one script: run moves the findings out at its end, so it is to be called once on each
// Linter. The trigger and the lookup are held by reference and must outlive it.
class Linter {
public:
    Linter(const TriggerRecord& trigger, const ScriptVnumLookup& has, const ScriptNames* globals)
        : trigger_(trigger), has_(has), globals_(globals) {}

    std::vector<ScriptFinding> run() {
        const std::string_view script = trigger_.script;
        int line = 0;
        for (std::size_t from = 0; from < script.size();) {
            const std::size_t nl = script.find('\n', from);
            const std::size_t end = nl == std::string_view::npos ? script.size() : nl;
            ++line;
            take(script.substr(from, end - from), line);
            // Steps over the newline, or past the script's size after the last line, which ends
            // the loop. A newline at the very end therefore adds no further line.
            from = end + 1;
        }
        // What is left on the stack never met its closing keyword. The finding goes to the line
        // that opened the block, which may lie well before lines already reported; this is one
        // reason for the sort below.
        for (const Open& open : open_) {
            block(open.line, open.keyword == "if"
                                 ? "'if' without 'end': the server runs on to the script's end"
                                 : "'" + std::string(open.keyword) +
                                       "' without 'done': the server stops the script there");
        }
        // The variables are checked in a pass of their own over the whole trigger, so these
        // findings start again from the script's beginning.
        for (ScriptFinding& finding : LintVariables(trigger_, globals_)) {
            found_.push_back(std::move(finding));
        }
        // Stable, so that findings of one line keep the order in which they were added: those
        // about blocks, commands and vnums before those about variables.
        std::stable_sort(
            found_.begin(), found_.end(),
            [](const ScriptFinding& a, const ScriptFinding& b) { return a.line < b.line; });
        // A member is not moved from on return by itself; without std::move the whole vector would
        // be copied.
        return std::move(found_);
    }

private:
    // The innermost open "if" (`ifs`), or "while" or "switch"; nullptr when none is.
    const Open* innermost(bool ifs) const {
        // Walks from the last opened block back and compares the kind, so blocks of the other kind
        // in between are passed over. The pointer leads into open_ and holds only until a block is
        // pushed or erased.
        for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
            if ((open->keyword == "if") == ifs) {
                return &*open;
            }
        }
        return nullptr;
    }

    // "end" (`ifs`) or "done" at `line`. The driver pairs them apart, "if" with "end" and
    // "while" or "switch" with "done"; a block that closes across another one then runs
    // into the other's lines.
    void close(bool ifs, int line) {
        const char* keyword = ifs ? "end" : "done";
        const Open* closed = innermost(ifs);
        if (!closed) {
            block(line, ifs ? "'end' without 'if': the server passes over it"
                            : "'done' without 'while' or 'switch'");
            return;
        }
        const Open* across = innermost(!ifs);
        // Both pointers lead into open_, where blocks stand in the order they were opened, so the
        // greater one was opened later and lies inside the other.
        if (across && across > closed) {
            block(line, overlap(keyword, *closed, *across));
        }
        // The block closed need not be the last one, so it is erased by its index instead of
        // popped. This comes after the overlap message because it makes both pointers invalid.
        open_.erase(open_.begin() + (closed - open_.data()));
    }

    // `block` is the block the keyword belongs to and `inner` the one of the other kind opened
    // after it and still open. Shared by close and by the else branch of take.
    std::string overlap(const std::string& keyword, const Open& block, const Open& inner) const {
        return "'" + keyword + "' of the '" + std::string(block.keyword) + "' of line " +
               std::to_string(block.line) + " stands inside the '" + std::string(inner.keyword) +
               "' of line " + std::to_string(inner.line) +
               ": the blocks overlap, and the server runs into the lines of the other";
    }

    // Every finding about blocks goes through here and gets the same rule and a set flag; the flag
    // is also set for an unknown object or room command, but not for a mobile's or for a missing
    // vnum.
    void block(int line, std::string message) {
        found_.push_back({ScriptRule::Block, true, line, std::move(message)});
    }

    void take(std::string_view text, int line) {
        while (!text.empty() && IsBlank(text.front())) {
            text.remove_prefix(1);
        }
        // Empty lines and comments beginning with "*" can neither open a block nor name a command.
        // Past this point the text begins with a character that is not blank, which command relies
        // on for its first word.
        if (text.empty() || text.front() == '*') {
            return;
        }
        // In the order the driver tries them.
        if (BeginsWith(text, "if ")) {
            open_.push_back({"if", line});
        } else if (BeginsWith(text, "elseif ") || BeginsWith(text, "else")) {
            const std::string keyword = BeginsWith(text, "elseif ") ? "elseif" : "else";
            const Open* inner = innermost(false);
            if (!innermost(true)) {
                block(line, "'" + keyword + "' without 'if': the server passes over it");
            } else if (inner && inner > innermost(true)) {
                block(line, overlap(keyword, *innermost(true), *inner));
            }
        } else if (BeginsWith(text, "while ") || BeginsWith(text, "switch ")) {
            // One list holds all three kinds of block, in the order of opening, as only that order
            // shows which block lies inside which.
            open_.push_back({BeginsWith(text, "while ") ? "while" : "switch", line});
        } else if (BeginsWith(text, "end")) {
            close(true, line);
        } else if (BeginsWith(text, "done")) {
            close(false, line);
        } else if (BeginsWith(text, "break")) {
            // An if around the break does not matter, as innermost(false) passes over it; a break
            // inside an if inside a while is accepted.
            if (!innermost(false)) {
                block(line,
                      "'break' outside a 'while' or 'switch': the server ends the script there");
            }
        } else if (BeginsWith(text, "case") || BeginsWith(text, "default")) {
            // Only the nearest loop or switch counts: a case in a while that itself stands in a
            // switch is reported, while one in an if directly under the switch is not.
            const Open* loop = innermost(false);
            if (!loop || loop->keyword != "switch") {
                block(line, "'" + std::string(BeginsWith(text, "case") ? "case" : "default") +
                                "' outside a 'switch'");
            }
        } else {
            command(text, line);
        }
    }

    void command(std::string_view text, int line) {
        // Tried before the word is looked up, since these are run for every attach kind and would
        // otherwise be held against the kind's table. Such a line gets no vnum check either.
        for (std::string_view own : DriverCommands) {
            if (BeginsWith(text, own)) {
                return;
            }
        }
        std::vector<std::string> words = Words(text);
        std::string_view name;
        // A "%" anywhere in the first word means that its final text is made when the script runs.
        // Only a word that is wholly one of the command variables can be resolved here; for "m%x%"
        // nothing can be said, so nothing is reported.
        if (words[0].find('%') != std::string::npos) {
            name = CommandOfVariable(trigger_.attachType, words[0]);
            if (name.empty()) {
                return; // a variable's value: not known before the script runs
            }
        } else {
            name = CommandOf(trigger_.attachType, words[0]);
            if (name.empty()) {
                unknown(text, words[0], line);
                return;
            }
        }
        // The lookup may be empty; the script is then checked without asking which vnums exist.
        if (has_) {
            numbers(name, words, line);
        }
    }

    void unknown(std::string_view text, std::string_view word, int line) {
        // Cuts the blanks at the end so that the quoted line closes right after its last
        // character. The text keeps its case and arguments, while `word` is the lowered first
        // word.
        while (!text.empty() && IsBlank(text.back())) {
            text.remove_suffix(1);
        }
        std::string message;
        // The two kinds differ in the noun, and the quoted log line says "world" where the message
        // itself says "room".
        if (trigger_.attachType == 1 || trigger_.attachType == 2) {
            message = "'" + std::string(word) + "' is no " +
                      (trigger_.attachType == 1 ? "object" : "room") +
                      " command: the server logs \"Unknown " +
                      (trigger_.attachType == 1 ? "object" : "world") + " cmd: '" +
                      std::string(text) + "'\" and goes on to the next line";
        } else {
            message = "'" + std::string(word) +
                      "' is no mobile command, player command or social: the mobile is told "
                      "\"Huh?!\"";
        }
        found_.push_back({ScriptRule::Command, trigger_.attachType == 1 || trigger_.attachType == 2,
                          line, std::move(message)});
    }

    void numbers(std::string_view name, const std::vector<std::string>& words, int line) {
        // Indexed by attach kind, like the command variables. The first letter tells the kind's
        // script commands from a player command that a mobile uses: its "mload" is checked, its
        // "load" is not.
        static constexpr char Letters[] = {'m', 'o', 'w'};
        const std::int32_t type = trigger_.attachType;
        if (name.empty() || name[0] != Letters[type == 1 || type == 2 ? type : 0]) {
            return; // a mobile's player command
        }
        // Without the kind's letter "mload", "oload" and "wload" are all "load", so one test
        // serves the three kinds.
        const std::string_view what = name.substr(1);
        // In "wload obj 3001" the third word is the vnum, and words after it are allowed. A
        // variable in its place, such as "%num%", is not all digits and is passed over, as its
        // value is not known here.
        if (what == "load" && words.size() >= 3 && AllDigits(words[2])) {
            // Abbreviations count, so "m" and "mo" mean a mobile and "o" an object. Anything else
            // ends the check without a finding, even "mobile", which is longer than the word it is
            // compared with.
            const bool mob = Abbreviates(words[1], "mob");
            if (!mob && !Abbreviates(words[1], "obj")) {
                return;
            }
            missing(mob ? ScriptVnumKind::Mobile : ScriptVnumKind::Object, words[2], line,
                    std::string(name) + " loads");
        } else if (what == "teleport" && words.size() == 3 && AllDigits(words[2])) {
            // Reached only with exactly three words, the last one a number, as in "wteleport all
            // 3001"; a teleport with more or fewer words is not checked.
            missing(ScriptVnumKind::Room, words[2], line, std::string(name) + " sends to");
        }
    }

    void missing(ScriptVnumKind kind, const std::string& number, int line,
                 const std::string& doing) {
        // Cannot throw, because both callers have passed the word through AllDigits.
        const std::int32_t vnum = std::stoi(number);
        if (has_(kind, vnum)) {
            return;
        }
        // Indexed by the value of ScriptVnumKind, so the nouns must stand in the order of its
        // members.
        static constexpr const char* Nouns[] = {"mobile", "object", "room"};
        const char* noun = Nouns[static_cast<int>(kind)];
        // For "wload mob 3001" this reads "wload loads mobile 3001, which no mobile file holds".
        found_.push_back(
            {ScriptRule::MissingVnum, false, line,
             doing + " " + noun + " " + number + ", which no " + noun + " file holds"});
    }

    const TriggerRecord& trigger_;
    // Asked with a kind and a vnum, true when the vnum exists. It is a reference to the caller's
    // object, tested for being empty before the first use.
    const ScriptVnumLookup& has_;
    // Not read here, only handed on to LintVariables.
    const ScriptNames* globals_;
    std::vector<Open> open_; // the blocks open, the innermost last
    // In the order found, not by line, until run sorts it.
    std::vector<ScriptFinding> found_;
};

} // namespace

std::vector<ScriptFinding> LintScript(const TriggerRecord& trigger, const ScriptVnumLookup& has,
                                      const ScriptNames* globals) {
    // A new Linter for each call, so no open block or finding passes from one script to the next.
    return Linter(trigger, has, globals).run();
}

// Tokens give offset and length within `line`, in rising order and without overlap: at most one
// keyword or command for the first word, then the variables after it. Leading blanks stay outside
// the tokens but count in the offsets.
std::vector<ScriptToken> ScriptLineTokens(std::int32_t attachType, std::string_view line) {
    std::vector<ScriptToken> tokens;
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) {
        ++at;
    }
    if (at == line.size()) {
        return tokens;
    }
    // A comment takes the rest of the line as one token, so variables inside it are not marked.
    if (line[at] == '*') {
        tokens.push_back({ScriptTokenKind::Comment, at, line.size() - at});
        return tokens;
    }
    const std::string_view text = line.substr(at);
    std::size_t wordEnd = at;
    while (wordEnd < line.size() && !IsBlank(line[wordEnd])) {
        ++wordEnd;
    }
    // The slice holds no blank and at least one character, so Words gives exactly one word; it is
    // used here for the lowering that the command lookups need.
    const std::string first = Words(line.substr(at, wordEnd - at)).front();
    // Compares with the rest of the line and not with the first word alone, because many of the
    // keywords include the blank after them: "set " would never match a word cut off before its
    // blank.
    const auto isOneOf = [&](const auto& table) {
        return std::any_of(std::begin(table), std::end(table),
                           [&](std::string_view word) { return BeginsWith(text, word); });
    };
    // Where the search for variables begins. It moves behind the first word only when that word
    // has become a token, so a variable in an unknown first word is still marked.
    std::size_t from = at;
    if (isOneOf(BlockKeywords) || isOneOf(DriverCommands)) {
        // Covers the whole word and not just the letters that matched, so "endif" gets a token of
        // five characters though "end" decided it.
        tokens.push_back({ScriptTokenKind::Keyword, at, wordEnd - at});
        from = wordEnd;
    } else if (first.find('%') != std::string::npos ? !CommandOfVariable(attachType, first).empty()
                                                    : !CommandOf(attachType, first).empty()) {
        tokens.push_back({ScriptTokenKind::Command, at, wordEnd - at});
        from = wordEnd;
    }
    for (std::size_t percent = line.find('%', from); percent != std::string_view::npos;
         percent = line.find('%', from)) {
        // Two signs in a row open no variable; both are skipped, so that in "50%% of %x%" only
        // "%x%" is marked. Skipping just one would take the second sign for the start of a
        // variable.
        if (percent + 1 < line.size() && line[percent + 1] == '%') {
            from = percent + 2;
            continue;
        }
        // Always past `percent`, so the loop moves on each time; a variable left open takes the
        // rest of the line and ends the search.
        const std::size_t end = VariableEnd(line, percent);
        tokens.push_back({ScriptTokenKind::Variable, percent, end - percent});
        from = end;
    }
    return tokens;
}

// Returns a literal that lives as long as the program. Types other than 0, 1 and 2 are named
// "unknown" here, although the command lookups above handle them as a mobile.
const char* AttachKindNoun(std::int32_t attachType) {
    switch (attachType) {
    case 0:
        return "mobile";
    case 1:
        return "object";
    case 2:
        return "room";
    default:
        return "unknown";
    }
}

} // namespace zw
