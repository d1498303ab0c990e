// zonewright-check: reads world files with the editor's own readers, so that a builder
// can check a zone before booting the server, rewrite it in the editor's canonical form, or hand
// its records to other tools as JSON.

#include "core/Result.h"
#include "core/TextReader.h"
#include "tools/check/RecordJson.h"
#include "tools/check/ReferenceMode.h"
#include "tools/check/WorldFile.h"
#include "tools/check/WorldMode.h"
#include "worlds/checks/WorldChecks.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using namespace zw;
using namespace zw::check;

// The raw string needs its own delimiter, since the text itself holds a parenthesis followed by a
// quote, as in "(tbaMUD)", which would end a plain raw string early. It ends on the heading of the
// check list because --help prints WorldCheckHelp() straight after it.
constexpr const char* Usage = R"usage(Usage: zonewright-check [--rewrite DIR] [--json] FILE...
       zonewright-check --world DIR [--json] [--werror] [--only NAME,...] [--skip NAME,...]
       zonewright-check --world DIR --where-used room|mobile|object|trigger|quest VNUM
       zonewright-check --world DIR --move-zone N M [--dry-run] [--server DIR]
       zonewright-check --world DIR --renumber room|mobile|object|trigger|quest V W [--dry-run]

Reads each world file the way the ZoneWright editor does and reports what it found:
one line per file, "30.wld: 57 rooms (CircleMUD 3)", "30.mob: 12 mobiles (tbaMUD)",
"30.shp: 3 shops (CircleMUD 3)", "30.trg: 12 triggers (tbaMUD)", "30.qst: 1 quest
(tbaMUD)", "30.zon: 27 commands (CircleMUD 3)" (the file's dialect, CircleMUD 3 or
tbaMUD, told from its lines, and always tbaMUD for triggers and quests, which only
tbaMUD has; a file without records shows none) on standard output, or on standard
error the error that stops the file from loading, with the file name and line number
("30.wld line 12: expected ...").
A shop message that breaks the rules of shop messages (it must start with "%s ", the
player's name, and hold no other "%" but, buying and selling, one "%d") is a warning on
standard error: "30.shp line 17: warning: shop 3000: the buy message ...", which says
too when the server drops that message at boot. A room's second exit in a direction,
which the server reads over the first, is a warning too, and pieces of a line the server
ignores a note ("30.wld line 9: note: room 3001, the north exit: the server ignores ...").
Warnings and notes do not fail the file. An object with more than 6 applies, which the
editor opens but the server refuses, is an error ("30.obj line 4: error: object 3000 has
7 applies; ..."): the file is still read (and rewritten), but the exit status is 1.
The kind of a file comes from its extension (.wld rooms, .mob mobiles, .obj objects,
.shp shops, .trg triggers, .qst quests, .zon zone resets) and its zone number from the
part of its name before the first "." (30.wld is zone 30); a name that does not start
with a zone number is an error.

Options:
  --rewrite DIR  write every file that was read into DIR, under the same name, in the
                 editor's canonical form: every record written anew (each room's zone
                 number as read, single blanks, exits in direction order, empty descriptions
                 as a lone "~" line, the file's own line ends, nothing after the "$"
                 line, which a tbaMUD file writes as "$~"), in the file's own dialect.
                 Shop and zone files are written as the editor's Save writes them: a
                 shop or a command keeps its bytes until it changes. Trigger and
                 quest files are written as tbaMUD's savers write them (a script's
                 empty lines kept). Each file is written atomically; DIR is created
                 when it does not exist.
  --json         print the records read as one JSON document on standard output and the
                 per-file lines on standard error. The document is a list with one entry
                 per file: {"file", "kind" ("rooms", "mobiles", "objects", "shops",
                 "triggers", "quests" or "zones"), "zone", "dialect", "records"}, or
                 {"file", "error"} for a file that failed. Each record is an object
                 named by the record's fields (vnum, name, description, roomFlags,
                 sectorType, exits with their direction number 0-9, extraDescs, tbaMUD's
                 moreRoomFlags and triggers, ...; a shop's products, buyFactor, buyTypes,
                 messages by purpose, keeper, rooms, open1 to close2, ...; a
                 trigger's attachType, types, numericArg, argument and script; a quest's
                 texts, questmaster, target, values and rewards, ...).
                 A zone file's entry has "header" (number, builders, name, bottom, top,
                 lifespan, resetMode, flags, minLevel, maxLevel) and "commands" (line,
                 type, ifFlag, arg1-arg3, varName, varValue, note) in place of "records".
                 Texts are 8-bit in world files; each byte is given as the ISO 8859-1
                 (Latin-1) character of the same value, so the JSON is always valid UTF-8
                 and encoding a text back to ISO 8859-1 gives the file's exact bytes.
  --help         show this text.

The exit status is 0 when every file was read (and, with --rewrite, written), 1 when any
file failed, and 2 when the command line is wrong.

World checks: --world DIR reads every world file of DIR, laid out as the servers lay it
out (wld/ mob/ obj/ zon/ shp/, and tbaMUD's trg/ qst/, each with its index file) or all
in DIR itself, and checks them together. Each finding is one line on standard output,
"FILE:LINE: error|warning|note: message [check]", then a summary line. An error is what
stops the server's boot or loses records, a warning what breaks the game without a word,
a note what is worth a look.
  --json         print the findings as one JSON document instead (the summary goes to
                 standard error): {"folder", "files", "errors", "warnings", "notes",
                 "findings": [{"file", "line", "severity", "check", "kind", "vnum",
                 "message"}]}.
  --werror       warnings fail the check too.
  --only NAME,.. run only the checks named; --skip NAME,... leaves those out.
The exit status is 1 when an error was found (with --werror, a warning too) or DIR cannot
be read, 0 otherwise, 2 when the command line is wrong.

Where used: --where-used KIND VNUM prints each place of the world that names the record,
"FILE:LINE: note: the north exit of room 3014 names room 3001", then how many: exits and
door keys, zone commands, shops' keepers, products and rooms, "T" lines, containers' keys,
quests, and the commands of trigger scripts that name a number (load, teleport, door, at,
goto, transform, zoneecho, attach, detach).

Moving a zone: --move-zone N M gives zone N the number M: its records of every kind move
by (M - N) x 100, every number of the world that names them with them, its header and
span, the rooms' zone numbers; its files are renamed (N.wld to M.wld) and their index
lines moved to their place in number order. It lists what it changes first, and refuses
before writing anything a span that overlaps another zone's, leaves the server's range or
holds a record, or a file name that is taken. Every file is written atomically; when one
fails, every file written is put back. --dry-run lists and writes nothing. --server DIR,
the server's folder (its src/ and lib/), lists the numbers of the zone its code names
(config.c's start and donation rooms, spec_assign.c, castle.c; lib/etc/config), which
the builder must change there.

Renumbering a record: --renumber KIND V W gives record V the number W, within its zone's
span: its "#" line and every number of the world that names it, the record moved to its
place in number order in its file; a number W another record holds is refused, as is
one outside the span. --dry-run lists and writes nothing.

The checks:
)usage";

// Everything the command line asked for, gathered before any mode is chosen. The three reference
// flags share the fields of `references` (`from` and `to` serve both moving and renumbering,
// `kind` both searching and renumbering), so main lets only one of them be set. The world folder
// is stored in `world` and copied to `references` when a reference mode runs.
struct Options {
    std::vector<std::string> files;
    WorldOptions world;
    bool worldMode = false;
    std::string rewriteDir;
    bool json = false;
    ReferenceOptions references;
    bool whereUsed = false;
    bool moveZone = false;
    bool renumber = false;
};

// A number of the command line; false (after saying so) when it is none.
bool TakeNumber(const char* text, std::int32_t& value) {
    // stol skips leading blanks and takes a sign, so "-5" is a number here. `value` is written
    // only on success.
    const std::string word = text;
    std::size_t used = 0;
    // Text without digits and a number too large for long both make stol throw; the empty handler
    // lets them fall through to the same message as the other refusals.
    try {
        const long parsed = std::stol(word, &used);
        // stol stops at the first character it can't use, so "30x" parses as 30 with `used` at 2,
        // and the length test refuses it. The range test matters where long is wider than 32 bits,
        // as the cast would otherwise change the number.
        if (used == word.size() && parsed >= INT32_MIN && parsed <= INT32_MAX) {
            value = static_cast<std::int32_t>(parsed);
            return true;
        }
    } catch (const std::exception&) {
    }
    std::cerr << "zonewright-check: '" << EscapeControlBytes(word) << "' is no number\n";
    return false;
}

// The name comes from the row that read the file, so a new record kind needs no change here; zone
// files have no row and get theirs from the overload below.
template <typename Record> const char* KindName(const KindDocument<Record>& read) {
    return read.kind->name;
}
const char* KindName(const ZoneFile&) {
    return "zones";
}

template <typename Record> nlohmann::ordered_json RecordsJson(const KindDocument<Record>& read) {
    // Starting from an explicit array makes a file without records print as [] and not as null.
    auto records = nlohmann::ordered_json::array();
    for (const auto& entry : read.document.entries) {
        records.push_back(RecordJson(entry.record));
    }
    return records;
}

// The kind's name ("rooms") and the records as JSON.
nlohmann::ordered_json FileJson(const LoadedFile& file) {
    return std::visit(
        [&](const auto& read) {
            // File names are bytes in Latin-1, and dump() throws on a string that is not valid
            // UTF-8, so the name is converted first. The ordered type prints the keys in the order
            // they are added here.
            nlohmann::ordered_json entry{{"file", Latin1ToUtf8(file.name.bare)},
                                         {"kind", KindName(read)},
                                         {"zone", file.name.zone}};
            using Read = std::decay_t<decltype(read)>;
            // The dialect is given here even for a file without records, where the summary line
            // leaves it out.
            entry["dialect"] = DialectName(read.document.dialect);
            // The choice must be made at compile time: ZoneFile has no `entries` and a
            // KindDocument has no zone header, so a plain `if` would not compile for either.
            if constexpr (std::is_same_v<Read, ZoneFile>) {
                entry["header"] = ZoneHeaderJson(read.document);
                entry["commands"] = ZoneCommandsJson(read.document);
            } else {
                entry["records"] = RecordsJson(read);
            }
            return entry;
        },
        file.file);
}

// Adds the comma-separated check names of `list` to `names`; false (after saying so)
// when one is no check.
bool TakeCheckNames(const std::string& list, std::set<std::string>& names) {
    // For the list "a,b" the first pass takes "a" and sets `from` to 2; the second finds no comma,
    // uses the length 3 as the end, takes "b" and sets `from` to 4, which ends the loop.
    std::size_t from = 0;
    // The comparison includes the length itself, so an empty list or the empty piece after a
    // trailing comma is still looked up as a name instead of being skipped.
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        comma = comma == std::string::npos ? list.size() : comma;
        const std::string name = list.substr(from, comma - from);
        if (FindWorldCheck(name) == nullptr) {
            std::cerr << "zonewright-check: no check is named '" << EscapeControlBytes(name)
                      << "' (--help lists them)\n";
            return false;
        }
        // The set drops repeated names. Names taken before a bad one stay in it, which does no
        // harm as main then stops with status 2.
        names.insert(name);
        from = comma + 1;
    }
    return true;
}

// Reads the files one by one and returns the exit status, 0 or 1. A file that fails marks the run
// as failed but does not stop it, so each remaining file is still reported.
int Run(const Options& options) {
    // With --json, standard output must hold nothing but the document, or a program reading it
    // could not parse it, so the per-file lines move to standard error.
    std::ostream& report = options.json ? std::cerr : std::cout;
    auto document = nlohmann::ordered_json::array();
    bool failed = false;

    if (!options.rewriteDir.empty()) {
        std::error_code ec;
        // A directory that exists already is no error. It is made once, before the loop, so that a
        // path that can't be used stops the run before any file is read.
        std::filesystem::create_directories(options.rewriteDir, ec);
        if (ec) {
            std::cerr << FormatError({options.rewriteDir, 0,
                                      "cannot create the directory: " + ec.message()})
                      << "\n";
            return 1;
        }
    }

    for (const std::string& path : options.files) {
        auto loaded = LoadWorldFile(path);
        if (!loaded) {
            failed = true;
            const std::string message = FormatError(loaded.error());
            std::cerr << message << "\n";
            // A failed file keeps its place in the list, so the entries stay in the order of the
            // command line. The message may quote bytes of the file or its name, so it is
            // converted like the other texts.
            document.push_back(
                {{"file", Latin1ToUtf8(BareFileName(path))}, {"error", Latin1ToUtf8(message)}});
            continue;
        }
        const LoadedFile& file = loaded.value();
        report << EscapeControlBytes(file.name.bare) << ": " << SummaryText(file) << "\n";
        const std::vector<std::string> warnings = WarningTexts(file);
        const std::vector<std::string> errors = ErrorTexts(file);
        if (!warnings.empty() || !errors.empty()) {
            report.flush(); // a terminal shows the warnings after the file's line
        }
        for (const std::string& error : errors) {
            std::cerr << error << "\n";
        }
        for (const std::string& warning : warnings) {
            std::cerr << warning << "\n";
        }
        // Errors from ErrorTexts fail the run, but the file did load, so it goes on to be
        // rewritten and listed as JSON below. Warnings leave the status alone.
        failed = failed || !errors.empty();

        if (!options.rewriteDir.empty()) {
            // Only the bare name is joined to the directory: "wld/30.wld" with --rewrite out is
            // written to "out/30.wld", without the "wld" folder.
            const auto target = std::filesystem::path(options.rewriteDir) / file.name.bare;
            const Status written = WriteWorldFile(target.string(), file);
            if (!written) {
                failed = true;
                std::cerr << FormatError(written.error()) << "\n";
            }
        }
        if (options.json) {
            document.push_back(FileJson(file));
        }
    }

    // The document is printed once, after the loop, because it is a single list; printing entry by
    // entry would not give one JSON value.
    if (options.json) {
        std::cout << document.dump(2) << "\n";
    }
    // Output may still sit in the buffer, and a full disk or a closed pipe shows only when it is
    // written out. Flushing first lets the test of the stream's state below turn such a failure
    // into status 1.
    std::cout.flush();
    return failed || !std::cout ? 1 : 0;
}

} // namespace

// Works in two steps: the loop only gathers options, and the tests after it refuse combinations
// that don't go together. Options may therefore come in any order. A wrong command line returns 2,
// which keeps it apart from the 1 of a failed file or check.
int main(int argc, char** argv) {
    Options options;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An empty argument counts as a file name, and is tested before its first character is
        // looked at. A lone "-" starts with a dash and so ends up as an unknown option.
        if (onlyFiles || arg.empty() || arg[0] != '-') {
            options.files.push_back(arg);
        } else if (arg == "--") {
            // From here on words starting with a dash are file names too, so a file called
            // "-30.wld" can be given after "--".
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help is printed as soon as it is met, without looking at the words after it; a
            // mistake before it has already ended the run with 2.
            std::cout << Usage << WorldCheckHelp();
            return 0;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--rewrite") {
            // With `--rewrite` as the last word, i + 1 equals argc and there is no value to take.
            if (i + 1 >= argc) {
                std::cerr << "zonewright-check: --rewrite needs a directory\n" << Usage;
                return 2;
            }
            // Stepping `i` here keeps the loop from reading the value as another argument. The
            // next word is taken as it stands, even when it starts with a dash.
            options.rewriteDir = argv[++i];
        } else if (arg == "--world" || arg == "--only" || arg == "--skip") {
            // These three share the code because each takes exactly one value; only the wording of
            // the complaint and the place the value goes differ.
            if (i + 1 >= argc) {
                std::cerr << "zonewright-check: " << arg << " needs "
                          << (arg == "--world" ? "a directory" : "check names") << "\n";
                return 2;
            }
            const std::string value = argv[++i];
            if (arg == "--world") {
                options.worldMode = true;
                // A second --world replaces the folder, while repeated --only or --skip options
                // add to their sets.
                options.world.folder = value;
            } else if (!TakeCheckNames(value,
                                       arg == "--only" ? options.world.only : options.world.skip)) {
                return 2;
            }
        } else if (arg == "--where-used" || arg == "--move-zone") {
            // Two values must follow: for `--move-zone 30 40` as the last words, i + 2 is the
            // index of "40", one less than argc, and the test lets it pass.
            if (i + 2 >= argc) {
                std::cerr << "zonewright-check: " << arg << " needs "
                          << (arg == "--move-zone" ? "two zone numbers" : "a kind and a number")
                          << "\n";
                return 2;
            }
            if (arg == "--where-used") {
                options.whereUsed = true;
                // The kind is stored unchecked; RunWhereUsed is what refuses a word that is no
                // kind, with the same status 2. The two steps of `i` stand in separate statements,
                // so the kind is taken before the number.
                options.references.kind = argv[++i];
                if (!TakeNumber(argv[++i], options.references.vnum)) {
                    return 2;
                }
            } else {
                options.moveZone = true;
                // Both numbers are read relative to an unmoved `i`, which is stepped past them
                // only after both have been accepted.
                if (!TakeNumber(argv[i + 1], options.references.from) ||
                    !TakeNumber(argv[i + 2], options.references.to)) {
                    return 2;
                }
                i += 2;
            }
        } else if (arg == "--renumber") {
            // Three values must follow. For `--renumber object 3000 3050` with the option at index
            // 3, the kind moves `i` to 4, the numbers are read at 5 and 6, and the final step
            // leaves `i` at 6 for the loop to go on from.
            if (i + 3 >= argc) {
                std::cerr << "zonewright-check: --renumber needs a kind and two numbers\n";
                return 2;
            }
            options.renumber = true;
            options.references.kind = argv[++i];
            if (!TakeNumber(argv[i + 1], options.references.from) ||
                !TakeNumber(argv[i + 2], options.references.to)) {
                return 2;
            }
            i += 2;
        } else if (arg == "--dry-run") {
            options.references.dryRun = true;
        } else if (arg == "--server") {
            if (i + 1 >= argc) {
                std::cerr << "zonewright-check: --server needs the server's folder\n";
                return 2;
            }
            // An empty value here is the same as not giving --server, as the empty string is how
            // both the test below and ReferenceOptions tell that it is absent.
            options.references.server = argv[++i];
        } else if (arg == "--werror") {
            options.world.warningsFail = true;
        } else if (arg.rfind("--rewrite=", 0) == 0) {
            // The prefix "--rewrite=" is 10 characters long, so "--rewrite=out" leaves "out".
            // Searching back from position 0 can match only at the start of the word. An empty
            // value leaves rewriting off.
            options.rewriteDir = arg.substr(10);
        } else {
            std::cerr << "zonewright-check: unknown option '" << arg << "'\n" << Usage;
            return 2;
        }
    }
    // The order of the tests from here on matters: the code that picks the reference function
    // relies on the earlier ones having ruled out a missing --world and two modes at once.
    const bool referenceMode = options.whereUsed || options.moveZone || options.renumber;
    if (referenceMode && !options.worldMode) {
        std::cerr << "zonewright-check: --where-used, --move-zone and --renumber go with "
                     "--world\n";
        return 2;
    }
    // Refused rather than ignored, so that someone who adds --dry-run to another mode is not left
    // thinking it had an effect.
    if ((options.references.dryRun || !options.references.server.empty()) && !options.moveZone &&
        !options.renumber) {
        std::cerr << "zonewright-check: --dry-run and --server go with --move-zone or "
                     "--renumber\n";
        return 2;
    }
    // Each flag counts as 0 or 1, so --where-used together with --renumber gives 2 and is refused.
    // Without this test the second option would have overwritten fields of the first in
    // `references`.
    if (int{options.whereUsed} + int{options.moveZone} + int{options.renumber} > 1) {
        std::cerr << "zonewright-check: --where-used, --move-zone and --renumber are separate "
                     "runs\n";
        return 2;
    }
    if (referenceMode) {
        // The reference functions receive only `references`, so each option stored elsewhere would
        // be lost without a word; this refuses them instead.
        if (!options.files.empty() || !options.rewriteDir.empty() || options.json ||
            options.world.warningsFail || !options.world.only.empty() ||
            !options.world.skip.empty()) {
            std::cerr << "zonewright-check: --where-used, --move-zone and --renumber take no "
                         "files and no other option\n";
            return 2;
        }
        options.references.folder = options.world.folder;
        // Exactly one of the three flags is set by now, so when neither of the first two is, the
        // zone move is what was asked for.
        return options.whereUsed  ? RunWhereUsed(options.references)
               : options.renumber ? RunRenumber(options.references)
                                  : RunMoveZone(options.references);
    }
    if (options.worldMode) {
        if (!options.files.empty() || !options.rewriteDir.empty()) {
            std::cerr << "zonewright-check: --world takes no files and no --rewrite\n";
            return 2;
        }
        // --json is parsed into one shared flag because it is valid both with files and with
        // --world; the world check reads its own copy, which has to be set before the call.
        options.world.json = options.json;
        return RunWorldCheck(options.world);
    }
    // Only the plain file mode is left at this point, and Run does not look at `options.world`, so
    // these options are refused here.
    if (!options.world.only.empty() || !options.world.skip.empty() || options.world.warningsFail) {
        std::cerr << "zonewright-check: --only, --skip and --werror go with --world\n";
        return 2;
    }
    // This test comes last because the other modes need no files; without it, a bare command would
    // read nothing and still return 0.
    if (options.files.empty()) {
        std::cerr << "zonewright-check: no file given\n" << Usage;
        return 2;
    }
    return Run(options);
}
