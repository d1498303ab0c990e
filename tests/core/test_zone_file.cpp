// Zone reset files: the reader and writer of both dialects, over the stock zones of
// both servers and small hand-made files.

#include "CoreTestSupport.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneTables.h"
#include "zones/records/ZoneWriter.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace zw;
using namespace zw::test;

// Zone files are parsed, changed, written and parsed again, in the CircleMUD and the tbaMUD
// dialect. Two sample texts serve most tests: an untouched document must write the same bytes, and
// a changed one may differ only in the commands or header that changed. Read gives the parsed
// document or reports the parser's error, and Written takes the text out of what FormatZone
// returns. Later tests cover splices, which make a change and take it back, and the messages with
// which the parser and the writer refuse bad input. The stock zones of both servers go through the
// same round trip when their folders are set.
ZoneDocument Read(const std::string& text, const std::string& name = "30.zon") {
    Result<ZoneDocument> doc = ParseZone(text, name);
    EXPECT_TRUE(doc.ok()) << FormatError(doc.error());
    // A failed parse gives an empty document, so the test goes on after the reported failure.
    // ASSERT_TRUE could not be used here, since it needs a function that returns void.
    return doc.ok() ? doc.value() : ZoneDocument{};
}

// The lines the server counts as commands: a command letter and a blank at the start,
// before the "S" line.
int ServerCommandCount(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int count = 0;
    // Three lines are passed over as the header: number, name and numbers. A tbaMUD header has a
    // fourth, the builders, so its numbers line reaches the command test below; it begins with a
    // digit or a sign, not a command letter, and adds nothing.
    int header = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "S") {
            break;
        }
        // An indented comment such as "  * the board" gets past this test, but its first character
        // is a blank and not a command letter, so it is not counted either.
        if (line.empty() || line[0] == '*') {
            continue;
        }
        if (header < 3) {
            ++header;
            continue;
        }
        // The comparison adds 0 or 1. The size is tested first so that a line of one character is
        // not read past its end.
        count += line.size() > 1 && line[1] == ' ' &&
                 std::string_view("MOGEPDRTV").find(line[0]) != std::string_view::npos;
    }
    return count;
}

// GTEST_SKIP and the ASSERT macros return only from the function they stand in, so this one
// returns void and a test that calls it should do nothing afterwards that depends on its outcome.
void ExpectStockZonesRoundTrip(const char* variable, Dialect dialect) {
    const char* world = std::getenv(variable);
    if (world == nullptr || !fs::is_directory(fs::path(world) / "zon")) {
        GTEST_SKIP() << variable << " is not set: the server's zone files were not read";
    }
    const auto files = WorldFiles(fs::path(world) / "zon", "zon");
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        const std::string bytes = ReadBytes(path);
        const Result<ZoneDocument> doc = LoadZone(path.string());
        ASSERT_TRUE(doc.ok()) << FormatError(doc.error());
        EXPECT_EQ(doc.value().dialect, dialect);
        // The expected count comes from the raw bytes and not from the parser, so a command the
        // parser took for a comment, or the reverse, shows up here.
        EXPECT_EQ(doc.value().commandCount(), ServerCommandCount(bytes));
        EXPECT_EQ(Written(FormatZone(doc.value())), bytes);
    }
    // With no files the loop would check nothing and the test would pass, so an empty folder is
    // made a failure.
    EXPECT_GT(files.size(), 0u);
}

TEST(ZoneFile, CircleStockZonesComeBackByteForByte) {
    ExpectStockZonesRoundTrip("ZW_WORLD_DIR", Dialect::Circle);
}

TEST(ZoneFile, TbaStockZonesComeBackByteForByte) {
    ExpectStockZonesRoundTrip("ZW_TBA_WORLD_DIR", Dialect::Tba);
}

// Commands are numbered from 0 without the comments and the empty line: M is 0, G is 1, R is 2 and
// O is 3. Tests below use these indexes, search for pieces of this text and expect its line
// positions in messages, so a change here reaches many of them.
const std::string CircleZone = "#30\n"
                               "Northern Midgaard~\n"
                               "3000 3099 15 2\n"
                               "* Mobiles\n"
                               "M 0 3000 1 3033         Wizard Shop Keeper\n"
                               "G 1 3050 500                    Scroll Of Identify\n"
                               "\n"
                               "  * the board\n"
                               "R 0 3028 3096\n"
                               "O 1 3096 5 3028\n"
                               "S\n"
                               "$\n";

// The commands are M, G, T, V and R, numbered 0 to 4. After the four numbers of the short form,
// the numbers line holds four flags ("d 0 0 0") and the lowest and highest level (1 and 33).
const std::string TbaZone = "#30\n"
                            "DikuMUD~\n"
                            "Northern Midgaard~\n"
                            "3000 3099 15 2 d 0 0 0 1 33\n"
                            "M 0 3011 1 3000 \t(the travelling saleswoman)\n"
                            "G 1 3006 99 -1 \t(the teleporter)\n"
                            "T 1 0 3000 3000 \t(greet)\n"
                            "V 1 0 0 3000 gold 100 coins\n"
                            "R 0 3000 3099 -1 \t(a bulletin board)\n"
                            "S\n"
                            "$\n";

TEST(ZoneFile, ReadsTheFieldsOfBothDialects) {
    const ZoneDocument circle = Read(CircleZone);
    EXPECT_EQ(circle.dialect, Dialect::Circle);
    EXPECT_EQ(circle.header.number, 30);
    EXPECT_FALSE(circle.header.hasBuilders);
    EXPECT_EQ(circle.header.name, "Northern Midgaard");
    EXPECT_EQ(circle.header.top, 3099);
    EXPECT_EQ(circle.header.lifespan, 15);
    ASSERT_EQ(circle.commandCount(), 4);
    EXPECT_EQ(circle.entries.size(), 7u); // "* Mobiles", the empty line, the indented comment
    const ZoneCommand& give = circle.command(1);
    EXPECT_EQ(give.type, 'G');
    EXPECT_EQ(give.ifFlag, 1);
    EXPECT_EQ(give.arg1, 3050);
    EXPECT_EQ(give.arg2, 500);
    // The note is all that follows the last number the command reads, its leading blanks included;
    // this lets the writer give back the column layout of a command whose numbers changed.
    EXPECT_EQ(give.note, "                    Scroll Of Identify");
    // Lines count from 1 and include the header and comments: three header lines, "* Mobiles" and
    // the M command come before this one.
    EXPECT_EQ(give.line, 6);

    const ZoneDocument tba = Read(TbaZone);
    EXPECT_EQ(tba.dialect, Dialect::Tba);
    EXPECT_EQ(tba.header.builders, "DikuMUD");
    EXPECT_EQ(tba.header.name, "Northern Midgaard");
    EXPECT_TRUE(tba.header.hasLevels);
    EXPECT_EQ(tba.header.flags[0], "d");
    EXPECT_EQ(tba.header.maxLevel, 33);
    EXPECT_EQ(tba.command(1).arg3, -1);
    EXPECT_EQ(tba.command(3).varName, "gold");
    // The name ends at the first blank, and the rest of the line is the value, so a value may hold
    // blanks itself.
    EXPECT_EQ(tba.command(3).varValue, "100 coins");
    EXPECT_EQ(tba.command(4).note, " \t(a bulletin board)");
}

TEST(ZoneFile, DialectFollowsTheLinesOnlyTbaHas) {
    // The CircleMUD header with a trigger command: tbaMUD reads such a file, CircleMUD
    // does not.
    const ZoneDocument doc = Read("#5\nZone~\n500 599 10 1\nT 0 2 500 500\nS\n$\n");
    EXPECT_EQ(doc.dialect, Dialect::Tba);
    EXPECT_FALSE(doc.header.hasBuilders);
    // The short tbaMUD numbers line.
    const ZoneDocument shortLine = Read("#5\nme~\nZone~\n500 599 10 1\nS\n$\n");
    EXPECT_EQ(shortLine.dialect, Dialect::Tba);
    EXPECT_FALSE(shortLine.header.hasLevels);
}

TEST(ZoneFile, CrLfAndAMissingLastLineBreakComeBack) {
    // The third text lacks only its last character, the line break after the "$". The document has
    // to remember both the kind of line end and whether the last line had one.
    for (const std::string& text :
         {WithCrlf(CircleZone), WithCrlf(TbaZone), CircleZone.substr(0, CircleZone.size() - 1)}) {
        EXPECT_EQ(Written(FormatZone(Read(text))), text);
    }
}

TEST(ZoneFile, AChangedCommandIsWrittenCanonicallyWithItsNote) {
    ZoneDocument circle = Read(CircleZone);
    circle.command(1).arg2 = 400;
    circle.command(2).arg1 = 3001;
    ZoneDocument tba = Read(TbaZone);
    tba.command(1).arg2 = 50;
    tba.command(4).arg1 = 3001;
    std::string expectedCircle = CircleZone;
    // The second argument is the length of the old text, 12 characters here. Only the number
    // differs, so the blanks before the note must come back exactly as they were.
    expectedCircle.replace(expectedCircle.find("G 1 3050 500"), 12, "G 1 3050 400");
    expectedCircle.replace(expectedCircle.find("R 0 3028 3096"), 13, "R 0 3001 3096");
    EXPECT_EQ(Written(FormatZone(circle)), expectedCircle);
    std::string expectedTba = TbaZone;
    expectedTba.replace(expectedTba.find("G 1 3006 99"), 11, "G 1 3006 50");
    expectedTba.replace(expectedTba.find("R 0 3000 3099"), 13, "R 0 3001 3099");
    EXPECT_EQ(Written(FormatZone(tba)), expectedTba);
}

TEST(ZoneFile, NewCommandsGetTheNumbersTheDialectReads) {
    struct Case {
        Dialect dialect;
        ZoneCommand command;
        std::string line;
    };
    // Fills the fields all commands share. A V command also needs varName and varValue, which are
    // set separately below.
    const auto make = [](char type, int ifFlag, int a, int b, int c, std::string note) {
        ZoneCommand command;
        command.type = type;
        command.ifFlag = ifFlag;
        command.arg1 = a;
        command.arg2 = b;
        command.arg3 = c;
        command.note = std::move(note);
        return command;
    };
    ZoneCommand variable = make('V', 1, 0, 0, 3000, "");
    variable.varName = "gold";
    variable.varValue = "100 coins";
    const std::vector<Case> cases{
        {Dialect::Circle, make('M', 0, 3000, 1, 3033, " \t(the wizard)"),
         "M 0 3000 1 3033 \t(the wizard)"},
        {Dialect::Circle, make('G', 1, 3050, 500, -1, " \t(a scroll)"),
         "G 1 3050 500 \t(a scroll)"},
        {Dialect::Circle, make('R', 0, 3028, 3096, -1, ""), "R 0 3028 3096"},
        {Dialect::Tba, make('G', 1, 3050, 500, -1, " \t(a scroll)"),
         "G 1 3050 500 -1 \t(a scroll)"},
        {Dialect::Tba, make('R', 0, 3028, 3096, -1, ""), "R 0 3028 3096 -1"},
        {Dialect::Tba, make('D', 0, 3001, 2, 2, " \t(The Temple)"), "D 0 3001 2 2 \t(The Temple)"},
        {Dialect::Tba, variable, "V 1 0 0 3000 gold 100 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A document built from nothing is written from its default header: number 0, vnums 0 and
        // 0, lifespan 30 and reset mode 2, as the expected header text shows.
        ZoneDocument doc;
        doc.dialect = c.dialect;
        doc.lineEnd = LineEnd::LF;
        doc.header.name = "New";
        // The builders line is one of the signs by which the parser knows a tbaMUD file, so it
        // must be there for the text to be read back in the same dialect.
        doc.header.hasBuilders = c.dialect == Dialect::Tba;
        doc.insertCommand(0, c.command);
        const std::string text = Written(FormatZone(doc));
        const std::string header =
            c.dialect == Dialect::Tba ? "#0\n~\nNew~\n0 0 30 2\n" : "#0\nNew~\n0 0 30 2\n";
        EXPECT_EQ(text, header + c.line + "\nS\n$\n");
        const ZoneDocument back = Read(text);
        ASSERT_EQ(back.commandCount(), 1);
        ZoneCommand expected = c.command;
        // The if-flag counts as one of the numbers. A CircleMUD M reads four (0 3000 1 3033) and
        // keeps its arg3 of 3033; a CircleMUD G reads three (1 3050 500), has no place for arg3,
        // and comes back with -1. In a tbaMUD file arg3 is kept for each type tried here.
        expected.arg3 = NumbersRead(c.dialect, c.command.type) == 4 || c.dialect == Dialect::Tba
                            ? c.command.arg3
                            : -1;
        EXPECT_TRUE(back.command(0).sameFields(expected));
    }
}

TEST(ZoneFile, CommentLinesStayWhereTheyStand) {
    ZoneDocument doc = Read(CircleZone);
    // The index is that of the first of the two neighbours: command 1 changes places with command
    // 2.
    doc.swapCommands(1); // G and R change places; the comments between them stay
    doc.removeCommand(0);
    const std::string text = Written(FormatZone(doc));
    EXPECT_EQ(text, "#30\nNorthern Midgaard~\n3000 3099 15 2\n* Mobiles\n"
                    "R 0 3028 3096\n\n  * the board\n"
                    "G 1 3050 500                    Scroll Of Identify\n"
                    "O 1 3096 5 3028\nS\n$\n");
}

// A splice holds only the entries its change touches; made, it writes what the change
// writes, and taken back, the file as it was.
TEST(ZoneFile, SplicesHoldTheEntriesTheyChangeAndTakeThemBack) {
    // The command that the insert and replace cases put in. With no note set, it is written as "G
    // 1 3020 7".
    ZoneCommand dagger;
    dagger.type = 'G';
    dagger.ifFlag = 1;
    dagger.arg1 = 3020;
    dagger.arg2 = 7;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The document is
        // passed as const: making a splice changes nothing until apply() is called.
        ZoneSplice (*make)(const ZoneDocument&, const ZoneCommand&);
        std::size_t before; // entries the splice keeps from before, and from after
        std::size_t after;
        std::string written;
    };
    const std::string head = "#30\nNorthern Midgaard~\n3000 3099 15 2\n* Mobiles\n";
    // An insertion holds 0 entries from before and 1 from after, a removal 1 and 0. The swap holds
    // 4 and 4, since G and R have the empty line and the comment between them. An index past the
    // commands, such as 9, gives a splice with no entries, which leaves the file as it is.
    const std::vector<Case> cases{
        {"insert before the second",
         [](const ZoneDocument& d, const ZoneCommand& c) { return d.insertion(1, c); }, 0, 1,
         head + "M 0 3000 1 3033         Wizard Shop Keeper\nG 1 3020 7\n"
                "G 1 3050 500                    Scroll Of Identify\n\n  * the board\n"
                "R 0 3028 3096\nO 1 3096 5 3028\nS\n$\n"},
        {"insert after the last",
         [](const ZoneDocument& d, const ZoneCommand& c) {
             // An index equal to the number of commands is allowed and means the end of the list,
             // after the O command and before the "S".
             return d.insertion(d.commandCount(), c);
         },
         0, 1,
         head + "M 0 3000 1 3033         Wizard Shop Keeper\n"
                "G 1 3050 500                    Scroll Of Identify\n\n  * the board\n"
                "R 0 3028 3096\nO 1 3096 5 3028\nG 1 3020 7\nS\n$\n"},
        {"replace the last",
         [](const ZoneDocument& d, const ZoneCommand& c) { return d.replacement(3, c); }, 1, 1,
         head + "M 0 3000 1 3033         Wizard Shop Keeper\n"
                "G 1 3050 500                    Scroll Of Identify\n\n  * the board\n"
                "R 0 3028 3096\nG 1 3020 7\nS\n$\n"},
        {"remove the first", [](const ZoneDocument& d, const ZoneCommand&) { return d.removal(0); },
         1, 0,
         head + "G 1 3050 500                    Scroll Of Identify\n\n  * the board\n"
                "R 0 3028 3096\nO 1 3096 5 3028\nS\n$\n"},
        {"swap across the comments",
         [](const ZoneDocument& d, const ZoneCommand&) { return d.exchange(1); }, 4, 4,
         head + "M 0 3000 1 3033         Wizard Shop Keeper\nR 0 3028 3096\n\n  * the board\n"
                "G 1 3050 500                    Scroll Of Identify\nO 1 3096 5 3028\nS\n$\n"},
        {"no such command",
         [](const ZoneDocument& d, const ZoneCommand& c) { return d.replacement(9, c); }, 0, 0,
         CircleZone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneDocument doc = Read(CircleZone);
        const ZoneSplice splice = c.make(doc, dagger);
        EXPECT_EQ(splice.before.size(), c.before);
        EXPECT_EQ(splice.after.size(), c.after);
        doc.apply(splice);
        EXPECT_EQ(Written(FormatZone(doc)), c.written);
        // The second argument takes the splice back; it is applied to the document just as the
        // splice left it, and each byte of the sample must return.
        doc.apply(splice, true);
        EXPECT_EQ(Written(FormatZone(doc)), CircleZone);
        // Making the change once more shows that taking it back used nothing up, as undo followed
        // by redo needs.
        doc.apply(splice);
        EXPECT_EQ(Written(FormatZone(doc)), c.written) << "made again";
    }
}

TEST(ZoneFile, AChangedHeaderIsWrittenCanonically) {
    ZoneDocument circle = Read(CircleZone);
    circle.header.lifespan = 20;
    // Only the start is compared: the new lifespan of 20 and the comment that follows the header
    // directly.
    EXPECT_TRUE(Written(FormatZone(circle))
                    .starts_with("#30\nNorthern Midgaard~\n3000 3099 20 2\n* Mobiles\n"));
    ZoneDocument tba = Read(TbaZone);
    tba.header.flags = {"0", "0", "0", "0"};
    tba.header.minLevel = -1;
    tba.header.maxLevel = -1;
    // With the flags at "0" and no levels, the numbers line shrinks to its four-number form. The
    // "M " at the end of the expected text shows that nothing is left between it and the first
    // command.
    tba.header.hasLevels = false;
    EXPECT_TRUE(Written(FormatZone(tba))
                    .starts_with("#30\nDikuMUD~\nNorthern Midgaard~\n3000 3099 15 2\nM "));
}

TEST(ZoneFile, WriterRefusesWhatWouldNotReadBack) {
    struct Case {
        const char* what;
        // Each change is made to a document that was read without error, so a refusal by the
        // writer comes from that change alone.
        void (*change)(ZoneDocument&);
        std::string message;
    };
    const std::vector<Case> cases{
        {"tilde in the name", [](ZoneDocument& d) { d.header.name = "a~b"; },
         "the header: the zone name holds a '~', which would end it early"},
        {"comment name", [](ZoneDocument& d) { d.header.name = "*x"; },
         "the header: the zone name begins with '*'..."},
        {"bottom above top", [](ZoneDocument& d) { d.header.bottom = 4000; },
         "the header: the bottom vnum 4000 is above the top vnum 3099"},
        {"trigger in a CircleMUD file", [](ZoneDocument& d) { d.command(0).type = 'T'; },
         "command 1 (line 5): a CircleMUD 3 file has no 'T' command"},
        {"note running into a number",
         [](ZoneDocument& d) {
             // The note has no blank in front, so after the last number 3096 the line would end in
             // "30967" and be read back as a different vnum.
             d.command(2).note = "7";
             d.command(2).arg1 = 1;
         },
         "command 3 (line 9): its note would run into its numbers..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneDocument doc = Read(CircleZone);
        c.change(doc);
        const Result<std::string> text = FormatZone(doc);
        ASSERT_FALSE(text.ok());
        ExpectMessage(text.error().message, c.message);
    }
}

// Each text breaks one rule, and the error must name the file, the line and what was expected
// there. When the text ends too early, the error names the last line there is: 2 for a file with
// only its number and name, and 1 for an empty file.
TEST(ZoneFile, BrokenLinesAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string message;
    };
    const std::string circleHead = "#30\nZone~\n3000 3099 15 2\n";
    const std::string tbaHead = "#30\nme~\nZone~\n3000 3099 15 2\n";
    // Some cases sit just past a limit: "M 0 3000 1 3001 " has 16 characters, and 240 more make
    // 256, one above the 255 allowed. Others show that the dialect decides: a G with three numbers
    // is complete for CircleMUD but lacks its fourth after a head with a builders line.
    const std::vector<Case> cases{
        {"no hash", "30\nZone~\n", 1, "expected '#' and the zone number, found '30'"},
        {"empty file", "", 1, "expected '#' and the zone number, found the end of the file"},
        {"no name", "#30\n", 1, "expected the zone name, found the end of the file"},
        {"no numbers line", "#30\nZone~\n", 2,
         "expected the numbers line (bottom vnum, top vnum, lifespan, reset mode), found the end "
         "of the file"},
        {"broken numbers", "#30\nZone~\n3000 x 15 2\nS\n", 3,
         "expected the numbers line (bottom vnum, top vnum, lifespan, reset mode), found '3000 x "
         "15 2'"},
        {"old numbers line", "#30\nZone~\n3099 15 2\nS\n", 3,
         "expected bottom vnum, top vnum, lifespan and reset mode, found three numbers..."},
        {"tba numbers missing", "#30\nme~\nZone~\nS\n", 4,
         "expected the numbers line (bottom vnum, top vnum, lifespan, reset mode), found 'S'"},
        {"bottom above top", "#30\nZone~\n3100 3099 15 2\nS\n", 3,
         "the bottom vnum 3100 is above the top vnum 3099"},
        {"vnum over 16 bits", "#30\nZone~\n3000 70000 15 2\nS\n", 3,
         "expected the top vnum as a number from -32768 to 65535, found '70000'"},
        {"short M", circleHead + "M 0 3000 1\nS\n", 4,
         "M command: expected the room vnum, found the end of the line"},
        {"letter in a number", circleHead + "O 0 3000 x 3001\nS\n", 4,
         "O command: expected the maximum number, found 'x'"},
        {"CircleMUD G in a tbaMUD file", tbaHead + "M 0 3000 1 3001\nG 1 3050 500\nS\n", 6,
         "G command: expected the unused 4th number (tbaMUD reads four; its saver writes -1), "
         "found the end of the line"},
        {"trigger in a file read as CircleMUD", circleHead + "X 0 1 2\nS\n", 4,
         "expected a command (M, O, G, E, P, D, R), a '*' comment or 'S', found 'X 0 1 2'"},
        {"tab after the letter", circleHead + "M\t0 3000 1 3001\nS\n", 4,
         "expected a blank after the command letter 'M'..."},
        {"indented command", circleHead + "  M 0 3000 1 3001\nS\n", 4,
         "a command must begin at the start of its line..."},
        {"blank line of spaces", circleHead + "   \nS\n", 4,
         "a line of blanks, which the server reads as a broken command"},
        {"S with more", circleHead + "S x\n$\n", 4,
         "expected 'S' alone on the line that ends the commands, found 'S x' (the server stops: "
         "\"30.zon is empty!\")"},
        {"dollar before S", circleHead + "M 0 3000 1 3001\n$\n", 5,
         "expected 'S' to end the commands before the '$' (the server stops: \"Zone command "
         "count mismatch for 30.zon. Estimated: 1, Actual: 2\")"},
        {"no S", circleHead + "M 0 3000 1 3001\n", 4,
         "expected 'S' to end the commands, found the end of the file"},
        {"command after S", circleHead + "S\nM 0 3000 1 3001\n$\n", 5,
         "a line after 'S' that the server counts as a command..."},
        {"overlong line", circleHead + "M 0 3000 1 3001 " + std::string(240, 'x') + "\nS\n", 4,
         "the line is 256 characters long; the server reads at most 255 as one line"},
        {"number over 32 bits", circleHead + "M 0 3000 1 9999999999\nS\n", 4,
         "M command: expected the room vnum as a number that fits 32 bits, found '9999999999'"},
        {"V without a value", tbaHead + "V 0 0 0 3000 gold\nS\n", 5,
         "V command: expected the variable's value, found the end of the line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name given here is not opened as a file; it is what the error carries as its file
        // and what some messages quote.
        const Result<ZoneDocument> doc = ParseZone(c.text, "30.zon");
        ASSERT_FALSE(doc.ok());
        EXPECT_EQ(doc.error().file, "30.zon");
        EXPECT_EQ(doc.error().line, c.line);
        ExpectMessage(doc.error().message, c.message);
    }
}

TEST(ZoneFile, WritesAtomicallyAndReportsAFailedWrite) {
    TempDir dir("zw_zone_write");
    const ZoneDocument doc = Read(TbaZone);
    ASSERT_TRUE(WriteZone((dir / "30.zon").string(), doc).ok());
    EXPECT_EQ(ReadBytes(dir / "30.zon"), TbaZone);
    // The zone file is the only entry in the folder after the write, so no temporary file stays
    // beside it.
    EXPECT_EQ(EntryCount(dir.path()), 1);
    // The folder "none" was not created, so this write has to fail and be reported through its
    // status.
    ExpectMissingFolderRefused(WriteZone((dir / "none" / "30.zon").string(), doc), "30.zon");
}

} // namespace
