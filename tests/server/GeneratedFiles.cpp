/*
 * Makes random world files in the form of either server, spoils most of them with small text
 * changes, and reads back what a server holds after booting a world. A generator call builds a
 * well-formed file first, then applies up to two changes to it as lines of text and records each,
 * so a failing case can be told from its label. The second half runs the server under gdb, stops
 * it where its tables are still in memory, and has a script print one record a line. The C++ side
 * splits those lines and undoes the script's escapes, so the two must keep the same line format.
 */
#include "server/GeneratedFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zw::test::server {
namespace {

// Lower-case letters only: no word holds a tilde or a digit, so generated text can't end a string
// early or pass for a number.
const std::vector<const char*> Words = {"old",   "stone", "guard", "red",  "quiet", "hall",
                                        "door",  "north", "brass", "lamp", "sword", "deep",
                                        "river", "tower", "small", "dark", "bread", "gate"};

// A last line without a line break counts as a line too, and an empty text gives no lines at all.
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Ends every line with a line break, so SplitLines and JoinLines give back the same text only when
// it ended with one; otherwise one is added.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

// Gives from one to most words, never an empty text, which room() relies on when it changes the
// first letter. The same word can come twice.
std::string FileGenerator::words(int most) {
    std::string text;
    const int count = 1 + below(most);
    for (int i = 0; i < count; ++i) {
        text += (i ? " " : "") + std::string(pick(Words));
    }
    return text;
}

// One flag word, as a plain number or in the servers' letter form, where a is bit 0, b bit 1 and
// so on: "ad" is 1 + 8 = 9. The "0" is listed twice to weigh the pick towards no flags.
std::string FileGenerator::flags() {
    return pick({"0", "0", "a", "ad", "bc", "8", "3"});
}

// The parts must come in this order: number, name, description, flags line, exits, extra
// description, and the S that ends the room. A tilde closes each text.
std::string FileGenerator::room(int vnum, Dialect dialect) {
    std::string text = "#" + std::to_string(vnum) + "\n";
    std::string name = words(3);
    // The cast to unsigned char is needed because toupper is undefined for a negative char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    text += name + "~\n" + words(6) + ".\n";
    if (chance(50)) {
        text += words(5) + ".\n";
    }
    text += "~\n";
    const std::string sector = std::to_string(below(10));
    // tbaMUD reads flags as four words, so three zeros follow the generated one before the sector;
    // CircleMUD has a single word there.
    text += dialect == Dialect::Tba ? "50 " + flags() + " 0 0 0 " + sector + "\n"
                                    : "50 " + flags() + " " + sector + "\n";
    // Going through the directions in order gives each at most one exit; about 30 in 100 of them
    // get one.
    for (int d = 0; d < 6; ++d) {
        if (!chance(30)) {
            continue;
        }
        text += "D" + std::to_string(d) + "\n";
        // An empty text is still a tilde on its own line; without it the next line would be read
        // as part of this text.
        text += chance(50) ? words(4) + ".\n~\n" : "~\n";
        text += (chance(40) ? std::string(pick({"door", "gate", "door wooden"})) : "") + "~\n";
        // Door type, key and target room. 5000 is always in a generated room file, 5001 only when
        // valid() makes two rooms or more, and the other targets lie outside the file.
        text += std::to_string(below(3)) + " " + pick({"-1", "-1", "1"}) + " " +
                pick({"3001", "1202", "5000", "5001", "-1"}) + "\n";
    }
    if (chance(30)) {
        text += "E\n" + words(2) + "~\n" + words(6) + ".\n~\n";
    }
    return text + "S\n";
}

// Writes four texts, then the number lines, then named values for an enhanced mobile. The letter
// ending the flags line tells the server whether to expect those values, so it must agree with the
// last block.
std::string FileGenerator::mobile(int vnum, Dialect dialect) {
    std::string text = "#" + std::to_string(vnum) + "\n";
    const std::string alias = words(2);
    text +=
        alias + "~\nthe " + alias + "~\nThe " + alias + " stands here.\n~\n" + words(6) + ".\n~\n";
    // tbaMUD mobiles are always enhanced here. The chance is drawn for CircleMUD alone, so the
    // same seed takes a different course in the two dialects.
    const bool enhanced = dialect == Dialect::Tba || chance(50);
    const std::string alignment = pick({"0", "350", "-500", "1000"});
    if (dialect == Dialect::Tba) {
        // Two flag sets of four words each, the mobile's own and its affections, then the
        // alignment.
        text += flags() + " 0 0 0 " + flags() + " 0 0 0 " + alignment + " E\n";
    } else {
        text += flags() + " " + flags() + " " + alignment + (enhanced ? " E\n" : " S\n");
    }
    // Level 1 to 30, hit number 1 to 20, armour class -9 to 10, then hit points and damage as
    // dice. Draws of 4, 8 and 13 make "5 12 -3", and dice such as "2d6+40" follow with no blanks
    // inside.
    const int level = 1 + below(30);
    text += std::to_string(level) + " " + std::to_string(20 - below(20)) + " " +
            std::to_string(10 - below(20)) + " " + std::to_string(1 + below(5)) + "d" +
            std::to_string(1 + below(10)) + "+" + std::to_string(below(100)) + " " +
            std::to_string(1 + below(3)) + "d" + std::to_string(1 + below(8)) + "+" +
            std::to_string(below(5)) + "\n";
    // Gold, then experience.
    text += std::to_string(below(500)) + " " + std::to_string(below(10000)) + "\n";
    text += std::string("8 8 ") + std::to_string(below(3)) + "\n";
    // The named values are optional, but the closing E is not: the server reads on for values
    // until it meets it. A mobile of the S form ends with the line before.
    if (enhanced) {
        if (chance(50)) {
            text += "BareHandAttack: " + std::to_string(below(15)) + "\n";
        }
        if (chance(50)) {
            // 3 to 18.
            text += "Str: " + std::to_string(3 + below(16)) + "\n";
        }
        if (chance(30)) {
            text += "Dex: " + std::to_string(3 + below(16)) + "\n";
        }
        text += "E\n";
    }
    return text;
}

// The description blocks and affects at the end have no closing mark; the next number line or the
// $ ends the object.
std::string FileGenerator::object(int vnum, Dialect dialect) {
    std::string text = "#" + std::to_string(vnum) + "\n";
    const std::string alias = words(2);
    text += alias + "~\na " + alias + "~\nA " + alias + " lies here.~\n";
    // The fourth text, the action description, may be empty but needs its tilde.
    text += chance(30) ? words(5) + ".\n~\n" : "~\n";
    // No drink containers: the server wants a liquid's name among their aliases.
    const std::string type = pick({"12", "1", "5", "9", "15", "19"});
    const std::string wear = pick({"a", "ab", "0", "an"});
    // tbaMUD's line has 13 fields: the type, then four words each of extra, wear and affect flags.
    // CircleMUD's has three.
    text += dialect == Dialect::Tba ? type + " " + flags() + " 0 0 0 " + wear + " 0 0 0 0 0 0 0\n"
                                    : type + " " + flags() + " " + wear + "\n";
    // Four values from 0 to 9, drawn without regard to the type.
    text += std::to_string(below(10)) + " " + std::to_string(below(10)) + " " +
            std::to_string(below(10)) + " " + std::to_string(below(10)) + "\n";
    // Weight, cost and rent; tbaMUD's form has two more numbers.
    text += std::to_string(below(50)) + " " + std::to_string(below(1000)) + " " +
            std::to_string(below(100)) + (dialect == Dialect::Tba ? " 0 0" : "") + "\n";
    if (chance(30)) {
        text += "E\n" + alias + "~\n" + words(6) + ".\n~\n";
    }
    // The count, 0 to 2, is drawn once as the loop starts. Each affect has a place from 1 to 12
    // and a change from -2 to 2.
    for (int i = below(3); i > 0; --i) {
        text += "A\n" + std::to_string(1 + below(12)) + " " + std::to_string(below(5) - 2) + "\n";
    }
    return text;
}

// Zone 50 spans 5000 to 5099, which takes in the numbers valid() and shops() give their records.
// Its commands name mobile 1, object 1 and room 3001, which the booted world must supply.
std::string FileGenerator::zone(Dialect dialect) {
    const bool tba = dialect == Dialect::Tba;
    std::string text = "#50\n";
    // tbaMUD has a line for the builders before the zone's name; CircleMUD would take it for the
    // name.
    if (tba) {
        text += "ZoneWright~\n";
    }
    text += "The " + words(2) + "~\n";
    // Bounds, lifespan of 10 to 39 and reset mode of 0 to 2. tbaMUD's line goes on with four flag
    // words and a lowest and highest level, ten fields in all.
    text += "5000 5099 " + std::to_string(10 + below(30)) + " " + std::to_string(below(3)) +
            (tba ? " 0 0 0 0 -1 -1\n" : "\n");
    const std::string end = tba ? " -1" : "";
    // One to four passes. A pass may write a comment alone or two commands, so the zone can hold
    // from none to eight commands.
    for (int i = 1 + below(4); i > 0; --i) {
        switch (below(6)) {
        case 0:
            text += "* " + words(3) + "\n";
            break;
        case 1:
            text += "M 0 1 " + std::to_string(1 + below(3)) + " 3001" + end + "\n";
            // The leading 1 makes this depend on the command before it: the object is given only
            // if the mobile was loaded, so the G must directly follow its M. The E below works the
            // same way.
            text += "G 1 1 " + std::to_string(1 + below(3)) + end + "\n";
            break;
        case 2:
            text += "M 0 1 1 3001" + end + "\nE 1 1 1 " + std::to_string(below(18)) + end + "\n";
            break;
        case 3:
            text += "O 0 1 1 3001" + end + "\n";
            break;
        case 4:
            text += "D 0 3001 " + std::to_string(below(6)) + " " + std::to_string(below(3)) + end +
                    "\n";
            break;
        default:
            text += "R 0 3001 1" + end + "\n";
            break;
        }
    }
    // The zone ends with S and the file with $, both written here because valid() returns this
    // text as it is.
    return text + "S\n$\n";
}

// Lists in a shop end with -1, also when empty, and the seven messages must keep their order,
// since the server tells them apart by position.
std::string FileGenerator::shops(Dialect dialect) {
    // The servers look for the v3.0 mark in this line to read the shops in the newer form, with
    // lists of free length.
    std::string text = "CircleMUD v3.0 Shop File~\n";
    for (int shop = 0, count = 1 + below(2); shop < count; ++shop) {
        text += "#" + std::to_string(5000 + shop) + "~\n";
        text += std::string(chance(50) ? "1\n" : "") + "-1\n";
        // The first factor is for selling to players and lies above 1, the second for buying from
        // them and lies below it.
        text += pick({"1.15", "1.3", "2"}) + std::string("\n") + pick({"0.15", "0.5"}) + "\n";
        // The vectors are spelled out because both branches of the choice must have one type.
        text += std::string(pick(dialect == Dialect::Tba
                                     ? std::vector<const char*>{"SCROLL", "FURNITURE"}
                                     : std::vector<const char*>{"SCROLL", "WEAPON"})) +
                "\n-1\n";
        // The %s stands for the customer's name; the last two messages also take the price as %d.
        text += "%s Sorry, I haven't got exactly that item.~\n%s You don't seem to have "
                "that.~\n%s I don't buy such items.~\n%s That is too expensive for me!~\n%s "
                "You can't afford it!~\n%s That'll be %d coins, please.~\n%s You'll get %d "
                "coins for it!~\n";
        // Temper, shop flags, keeper, whom he trades with, then the rooms up to -1. The opening
        // hours follow.
        text += std::to_string(below(3)) + "\n" + std::to_string(below(4)) + "\n1\n0\n3001\n-1\n";
        text += "0\n28\n0\n0\n";
    }
    return text + "$~\n";
}

// Zones and shops are whole files of their own. The other kinds are one to three records numbered
// upwards from 5000, closed here with $; a kind that is not named is written as objects.
std::string FileGenerator::valid(const std::string& kind, Dialect dialect) {
    if (kind == "zon") {
        return zone(dialect);
    }
    if (kind == "shp") {
        return shops(dialect);
    }
    std::string text;
    for (int vnum = 5000, count = 1 + below(3); vnum < 5000 + count; ++vnum) {
        text += kind == "wld"   ? room(vnum, dialect)
                : kind == "mob" ? mobile(vnum, dialect)
                                : object(vnum, dialect);
    }
    return text + "$\n";
}

// Changes one line picked at random and appends a note of it to made, which may already hold an
// earlier change.
std::string FileGenerator::mutate(const std::string& text, std::string& made) {
    std::vector<std::string> lines = SplitLines(text);
    // With no lines there is none to pick, so the text comes back and made stays as it was.
    if (lines.empty()) {
        return text;
    }
    const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(lines.size())));
    // This refers into the vector, so it is no longer valid once a case has erased or inserted; no
    // case uses it after that.
    std::string& line = lines[at];
    std::string what;
    switch (below(18)) {
    case 0:
        what = "drop";
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
    case 1:
        what = "repeat";
        // The inserted value is an element of the same vector, which insert by const reference
        // allows.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
        break;
    case 2:
        what = "empty line before";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "");
        break;
    case 3:
        what = "line of blanks before";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), pick({" ", "\t", "  "}));
        break;
    case 4:
        what = "blank before";
        line = pick({" ", "\t"}) + line;
        break;
    case 5:
        what = "word after";
        // The choice "x" has no blank, so it joins the last word: "3001" becomes "3001x", where "
        // x" would make a new field.
        line += pick({" junk", " x", "x", ",junk"});
        break;
    case 6:
        what = "number after";
        line += pick({" 7", " 0", " -1"});
        break;
    case 7:
        what = "upper case";
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        break;
    case 8:
        what = "lower case";
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        break;
    case 9:
        what = "tilde dropped";
        // Without its tilde a text runs on to the next one and swallows the lines between. A line
        // that has none gains one, which ends a text early or adds a stray mark.
        if (const std::size_t tilde = line.find('~'); tilde != std::string::npos) {
            line.erase(tilde, 1);
        } else {
            line += "~";
        }
        break;
    case 10:
        what = "tilde after";
        line += "~";
        break;
    case 11:
        what = "tilde line before";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "~");
        break;
    case 12:
        what = "junk letter";
        if (!line.empty()) {
            // The star takes the first character of the picked string, so each choice must hold at
            // least one.
            line[static_cast<std::size_t>(below(static_cast<int>(line.size())))] =
                *pick({"x", "Q", "#", "~", "*", "9", " "});
        } else {
            line = "x";
        }
        break;
    case 13: {
        what = "number out of range";
        // A direction past a room's exits has the server write past them: what it then
        // holds is no verdict to compare with.
        if (line.size() > 1 && line[0] == 'D' &&
            std::isdigit(static_cast<unsigned char>(line[1]))) {
            // The extra number goes behind the direction and leaves it alone: "D2" becomes "D2
            // 99999999999".
            line += " 99999999999";
            break;
        }
        // The last number of the line, or its first when it begins with one.
        std::size_t end = line.find_last_of("0123456789");
        if (end == std::string::npos) {
            line += " 99999999999";
            break;
        }
        // Walks back to the start of the digits: in "1d4+25" end is at the 5 and start stops at
        // the 2, so 25 is replaced whole. A minus sign is not a digit and stays, so "-1" may
        // become "-300".
        std::size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) {
            --start;
        }
        // The values sit around the limits of number types: 256 and 300 are past a byte, 32768 and
        // 40000 past a signed 16-bit number, 70000 past an unsigned one, and 99999999999 past 32
        // bits.
        line.replace(start, end - start + 1,
                     pick({"99999999999", "70000", "40000", "300", "-1", "256", "32768"}));
        break;
    }
    case 14:
        what = "tab for a blank";
        if (const std::size_t blank = line.find(' '); blank != std::string::npos) {
            line[blank] = '\t';
        } else {
            line += "\t";
        }
        break;
    case 15:
        what = "comment line before";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "* a comment");
        break;
    case 16:
        what = "swapped with the next";
        // The last line has no next one and stays in place.
        if (at + 1 < lines.size()) {
            std::swap(lines[at], lines[at + 1]);
        }
        break;
    default:
        what = "tilde and a word after";
        line += "~ junk";
        break;
    }
    made +=
        (made.empty() ? "" : ", ") + std::string("line ") + std::to_string(at + 1) + ": " + what;
    return JoinLines(lines);
}

// Of 100 files about 15 stay valid; of the other 85 about 68 get one change and 17 get two.
GeneratedFile FileGenerator::next(const char* kind, Dialect dialect) {
    GeneratedFile file{kind, dialect, valid(kind, dialect), ""};
    const int mutations = chance(15) ? 0 : chance(80) ? 1 : 2;
    for (int i = 0; i < mutations; ++i) {
        file.text = mutate(file.text, file.made);
    }
    // Each change adds its note, so an empty note here means none was made.
    if (file.made.empty()) {
        file.made = "valid";
    }
    return file;
}

namespace {

// The gdb commands that read the server's tables at the end of its boot (destroy_db, which
// the syntax-check mode calls next), one record a line: kind, number, name, key numbers,
// separated by tabs, the texts' line breaks and tabs escaped.
const char* const DumpScript = R"py(import gdb
def s(v):
    try:
        if int(v) == 0:
            return ""
        t = v.string(errors='replace')
    except Exception:
        return "?"
    return t.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")
def ev(name):
    return gdb.parse_and_eval(name)
def dump():
    out = []
    top = int(ev("top_of_world")); w = ev("world")
    dirs = int(ev("sizeof(world[0].dir_option)/sizeof(world[0].dir_option[0])"))
    for i in range(top + 1):
        r = w[i]; exits = []
        for d in range(dirs):
            e = r['dir_option'][d]
            if int(e) != 0:
                to = int(e['to_room'])
                exits.append("%d:%d:%d" % (d, int(w[to]['number']) if 0 <= to <= top else -1, int(e['key']) & 0xffff))
        out.append("room\t%d\t%s\tsector %d, exits %s" % (int(r['number']), s(r['name']), int(r['sector_type']), " ".join(exits)))
    top = int(ev("top_of_mobt"))
    for i in range(top + 1):
        m = ev("mob_proto")[i]
        out.append("mob\t%d\t%s\tlevel %d, alignment %d" % (int(ev("mob_index")[i]['vnum']), s(m['player']['short_descr']), int(m['player']['level']), int(m['char_specials']['saved']['alignment'])))
    top = int(ev("top_of_objt"))
    for i in range(top + 1):
        o = ev("obj_proto")[i]; f = o['obj_flags']
        out.append("obj\t%d\t%s\ttype %d, values %s, weight %d, cost %d" % (int(ev("obj_index")[i]['vnum']), s(o['short_description']), int(f['type_flag']), " ".join(str(int(f['value'][k])) for k in range(4)), int(f['weight']), int(f['cost'])))
    top = int(ev("top_of_zone_table"))
    for i in range(top + 1):
        z = ev("zone_table")[i]; n = 0
        while chr(int(z['cmd'][n]['command']) & 0xff) != 'S':
            n += 1
        out.append("zone\t%d\t%s\tvnums %d to %d, lifespan %d, reset mode %d, %d commands" % (int(z['number']), s(z['name']), int(z['bot']), int(z['top']), int(z['lifespan']), int(z['reset_mode']), n))
    top = int(ev("top_shop"))
    for i in range(top + 1):
        sh = ev("shop_index")[i]; k = int(sh['keeper'])
        kv = int(ev("mob_index")[k]['vnum']) if 0 <= k <= int(ev("top_of_mobt")) else -1
        out.append("shop\t%d\t\tkeeper %d" % (int(sh['vnum']), kv))
    print("ZWDUMP-BEGIN")
    print("\n".join(out))
    print("ZWDUMP-END")
class Dump(gdb.Command):
    def __init__(self): super().__init__("zwdump", gdb.COMMAND_USER)
    def invoke(self, arg, tty): dump()
Dump()
)py";

// Undoes the escapes of the script's s(). Reading pairs from the left keeps an escaped backslash
// followed by n as those two characters, where replacing "\n" throughout would make it a line
// break.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to pair with and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char c = text[++i];
        // The servers keep a text's line breaks as CR LF, the editor as LF.
        if (c == 'r' && text.compare(i + 1, 2, "\\n") == 0) {
            // Drops the CR alone; the next turn reads the "\n" after it as LF, so an escaped
            // "\r\n" gives a single line break.
            continue;
        }
        // Any other letter stands for itself, which is how a doubled backslash becomes one.
        plain += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return plain;
}

// Keeps empty fields: a shop has no name, and its "shop", number, "" and keeper still count as
// four. It must run before Unescape, or a tab inside a name would split the record.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

// An empty answer means BootAndDump can run; otherwise it is the reason to give for skipping.
std::string WhyNoDump(const ServerDef& server) {
    if (std::string why = WhyNoServer(server); !why.empty()) {
        return why;
    }
    if (RunShell("command -v gdb >/dev/null").status != 0) {
        return "gdb is not installed: what the server holds after its boot cannot be read";
    }
    return "";
}

// Runs the server on a throwaway copy of its lib folder with the world laid over it, then sorts
// gdb's mixed output into records, SYSERR lines and the exit code.
DumpedBoot BootAndDump(const ServerDef& server, const fs::path& world) {
    DumpedBoot dumped;
    // BootWorld builds the server when it is not built yet.
    static bool built[2] = {false, false};
    // Told apart by address, so tbaMUD must be passed as the TbaMud object itself; a copy would
    // use CircleMUD's entry.
    bool& isBuilt = built[&server == &TbaMud ? 1 : 0];
    if (!isBuilt) {
        // This boot is wanted for the build. Status 2 is handed back and tried again on the next
        // call; any other result, even a world with errors, counts as built.
        const Boot first = BootWorld(server, world);
        if (first.status == 2) {
            dumped.boot = first;
            return dumped;
        }
        isBuilt = true;
    }
    // mkdtemp writes the folder's name over the Xs, so the string must be writable, and it holds
    // the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "zw-dump-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        dumped.boot = ReadBoot(2, "cannot make a temporary folder");
        return dumped;
    }
    const fs::path top = pattern;
    const fs::path lib = top / "lib";
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before gdb reads them.
        std::ofstream(top / "dump.py") << DumpScript;
        // The breakpoint must be set before run, and zwdump must come before kill, while the
        // tables are in memory. The script gathers all records before it prints its first mark, so
        // an error on the way leaves no half dump.
        std::ofstream(top / "commands")
            << "set pagination off\nset confirm off\nsource " << (top / "dump.py").string()
            << "\nbreak destroy_db\nrun -c -d " << lib.string() << "\nzwdump\nkill\nquit\n";
    }
    const fs::path source = ServersDir() / server.source;
    const fs::path cache = fs::path(ZW_SERVER_BUILD_DIR) / server.name;
    // The server's own lib comes first and the world second, so the world's files win where names
    // meet and the others remain. The "/." copies a folder's contents, not the folder. The chain
    // stops at the first failing step, and the timeout ends a boot that hangs.
    const Run run = RunShell("mkdir -p " + Quote((lib / "world").string()) + " && cp -a " +
                             Quote((source / "lib").string() + "/.") + " " + Quote(lib.string()) +
                             " && cp -a " + Quote(world.string() + "/.") + " " +
                             Quote((lib / "world").string()) + " && cd " + Quote(cache.string()) +
                             " && timeout 120 gdb -batch -q -x " +
                             Quote((top / "commands").string()) + " --args ./bin/circle");
    // With an error code a failed removal does not throw; the output needed below is already in
    // run.
    std::error_code ignored;
    fs::remove_all(top, ignored);

    std::istringstream in(run.output);
    bool inDump = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "ZWDUMP-BEGIN") {
            inDump = true;
            dumped.booted = true;
        } else if (line == "ZWDUMP-END") {
            inDump = false;
        } else if (inDump) {
            const std::vector<std::string> f = Fields(line);
            // A line without exactly four fields is passed over.
            if (f.size() == 4) {
                dumped.records.push_back({f[0], std::stoll(f[1]), Unescape(f[2]), f[3]});
            }
        } else if (line.find("SYSERR") != std::string::npos) {
            // Cuts the log's time stamp: "Feb 1 10:00:00 :: SYSERR: x" is kept as "SYSERR: x", and
            // a line without the mark is kept whole.
            const std::size_t colons = line.find(":: ");
            dumped.boot.syserrs.push_back(colons == std::string::npos ? line
                                                                      : line.substr(colons + 3));
        } else if (line.find("exited with code ") != std::string::npos) {
            // 17 is the length of the text searched for, so atoi starts at the number and stops at
            // the bracket after it.
            dumped.exitCode = std::atoi(line.c_str() + line.find("exited with code ") + 17);
        } else if (line.find("exited normally") != std::string::npos) {
            dumped.exitCode = 0;
        }
    }
    // A server that reached the dump was killed by gdb at the breakpoint and never reported an
    // exit, so its code is set here.
    if (dumped.booted) {
        dumped.exitCode = 0;
    }
    // Status 0 needs both the dump and no SYSERR. A server that stopped before the breakpoint gets
    // 1 even if it logged none.
    dumped.boot.status = dumped.booted && dumped.boot.syserrs.empty() ? 0 : 1;
    dumped.boot.serverLine = "SERVER: rc " + std::to_string(dumped.exitCode) + ", " +
                             std::to_string(dumped.boot.syserrs.size()) + " SYSERR";
    dumped.boot.output = run.output;
    return dumped;
}

} // namespace zw::test::server
