// zonewright-check, run as a program on small world files of its own
// (tests/data/check: good files in the editor's tolerated forms, broken/ one fault each).

#include "CoreTestSupport.h"
#include "worlds/checks/WorldChecks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zw::test::ReadBytes;

// ZW_TEST_DATA has to be defined for this file to compile, unlike ZW_CHECK_TOOL, whose absence
// skips the tests.
const fs::path Data = fs::path(ZW_TEST_DATA) / "check";

// Wraps a text in single quotes for the shell that std::system starts, so that blanks, '$' or
// control bytes reach the program unchanged. Nothing can be escaped inside single quotes, so a
// quote in the text closes the string, adds an escaped quote and opens the string again: it's
// becomes 'it'\''s'. An empty text gives '', which still counts as one argument.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// What one run leaves behind. The two streams are kept apart because the tests also check which of
// them a line goes to.
struct Outcome {
    int exit = -1;
    std::string out;
    std::string err;
};

// Runs the built checker as a child process, so the tests see its real output, exit code and
// files. GoogleTest makes a new object for each test, so every test starts with an empty temp_ and
// gets a folder of its own.
class CheckTool : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef ZW_CHECK_TOOL
        // This returns from SetUp before a folder is made. GoogleTest then leaves out the test's
        // body but still calls TearDown, which has to cope with an empty temp_.
        GTEST_SKIP() << "zonewright-check is not built";
#endif
        // mkdtemp replaces the six X at the end within the buffer it is given, so the name has to
        // be a string that can be written to; afterwards it holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "zw-check-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set once the folder exists, since the assertion above returns on failure. TearDown
        // therefore removes nothing but a folder this test made.
        temp_ = pattern;
    }
    void TearDown() override {
        if (!temp_.empty()) {
            std::error_code ec;
            // With an error code the call reports a failed removal without throwing, so cleaning
            // up does not fail the test. Symbolic links are removed themselves, not what they
            // point to.
            fs::remove_all(temp_, ec);
        }
    }

    // Runs the checker once and waits for its end. Both streams go to files in temp_ that the next
    // call overwrites, so they are read into the Outcome before returning, and a test can hold
    // several Outcomes at once. As these two files lie in temp_ itself, tests that count what the
    // checker wrote give it a folder below.
    Outcome Check(const std::vector<std::string>& args) {
        // A checker that waits on a file ends after a while, as a failure (exit 124).
        std::string command = "timeout 20 ";
#ifdef ZW_CHECK_TOOL
        // The guard lets the file compile without the tool; the command would then lack its
        // program, but SetUp has skipped the test before it can be run.
        command += Quote(ZW_CHECK_TOOL);
#endif
        for (const std::string& arg : args) {
            command += " " + Quote(arg);
        }
        const fs::path out = temp_ / "stdout";
        const fs::path err = temp_ / "stderr";
        // The redirections stand outside the quoted arguments, so the shell acts on them and the
        // checker does not see them. The paths are quoted because the temporary folder's name may
        // hold blanks.
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int status = std::system(command.c_str());
        Outcome run;
        // std::system gives a wait status, not the exit code itself, so the macros have to unpack
        // it. An exit code lies between 0 and 255, so -1 marks a shell that did not end by exiting
        // and matches no expected code.
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadBytes(out);
        run.err = ReadBytes(err);
        return run;
    }

    // The arguments are full paths, while the lines expected for single files begin with the bare
    // file name.
    static std::string Good(const char* name) {
        return (Data / name).string();
    }
    static std::string Broken(const char* name) {
        return (Data / "broken" / name).string();
    }

    fs::path temp_;
};

// What the checker prints and how it exits, file by file.
TEST_F(CheckTool, ReportsEachFileAndExitsNonZeroOnAnyFailure) {
    // The same readable rooms are copied under two unsuitable names, so a refusal can come from
    // the name alone.
    const fs::path badName = temp_ / "zone.wld";
    fs::copy_file(Data / "30.wld", badName);
    const fs::path noExtension = temp_ / "30.txt";
    fs::copy_file(Data / "30.wld", noExtension);

    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::string out;
        std::string err;
        int exit;
    };
    // The texts are the complete streams, so a stray line fails a case too. A file that is read
    // gives one line on standard output; one that fails gives one on standard error and makes the
    // exit code 1. The object type case shows a range check: 40000 is a number, but above 32767.
    // The missing 34.obj is named inside the existing temp_, so the file is what is missing, not
    // its folder.
    const Case cases[] = {
        {"good files, one line each, singular for one record",
         {Good("30.wld"), Good("30.mob"), Good("30.obj")},
         "30.wld: 2 rooms (CircleMUD 3)\n30.mob: 1 mobile (CircleMUD 3)\n30.obj: 2 objects "
         "(CircleMUD 3)\n",
         "",
         0},
        {"zone files of both dialects",
         {Good("30.zon"), Good("31.zon")},
         "30.zon: 4 commands (CircleMUD 3)\n31.zon: 2 commands (tbaMUD)\n",
         "",
         0},
        {"a CircleMUD give command in a tbaMUD file",
         {Broken("34.zon")},
         "",
         "34.zon line 6: G command: expected the unused 4th number (tbaMUD reads four; its "
         "saver writes -1), found the end of the line\n",
         1},
        {"a sector type that is not a number",
         {Broken("31.wld")},
         "",
         "31.wld line 5: expected the sector type as a number, found 'x'\n",
         1},
        {"a file ending inside a mobile",
         {Broken("32.mob")},
         "",
         "32.mob line 5: expected the detailed description ending in '~', found the end of "
         "the file\n",
         1},
        {"an object type too large for its field",
         {Broken("33.obj")},
         "",
         "33.obj line 6: expected the object type as a number from -32768 to 32767, found "
         "'40000'\n",
         1},
        {"a missing file",
         {(temp_ / "34.obj").string()},
         "",
         "34.obj: cannot open the file: No such file or directory\n",
         1},
        {"a name that does not start with a zone number",
         {badName.string()},
         "",
         "zone.wld: expected the zone number before the first '.' of the name, found 'zone'\n",
         1},
        {"an extension that is not a world file's",
         {noExtension.string()},
         "",
         "30.txt: expected a name ending in .wld, .mob, .obj, .shp, .trg, .qst or .zon\n",
         1},
        {"one bad file among good ones fails the run, the others are still checked",
         {Good("30.wld"), Broken("31.wld"), Good("30.obj")},
         "30.wld: 2 rooms (CircleMUD 3)\n30.obj: 2 objects (CircleMUD 3)\n",
         "31.wld line 5: expected the sector type as a number, found 'x'\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Check(c.files);
        // These checks do not stop the loop, so one failing case still lets the later ones run;
        // the trace above tells which case it was.
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exit, c.exit);
    }
}

// Help that was asked for goes to standard output with exit 0. A wrong command line puts the usage
// on standard error and exits with 2, which sets it apart from the 1 of a file that failed.
TEST_F(CheckTool, CommandLineMistakesAndHelp) {
    const Outcome help = Check({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("Usage: zonewright-check [--rewrite DIR] [--json] FILE..."),
              std::string::npos);
    EXPECT_NE(help.out.find("ISO 8859-1"), std::string::npos) << "--help names the encoding";

    // No arguments, an option without a file, an unknown option, and --rewrite without its folder.
    // The last two also name a good file, yet standard output has to stay empty: nothing is
    // reported about a file when the command line is wrong.
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"--json"},
                             std::vector<std::string>{"--frobnicate", Good("30.wld")},
                             std::vector<std::string>{Good("30.wld"), "--rewrite"}}) {
        const Outcome run = Check(args);
        // The empty list needs its own words, since args[0] does not exist there.
        EXPECT_EQ(run.exit, 2) << (args.empty() ? std::string("no arguments") : args[0]);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    }
}

// --rewrite writes the editor's format: its zone number on each room, single blanks,
// exits in direction order before extra descriptions, known E-specs in their order
// without zeros, objects' extra descriptions before applies.
TEST_F(CheckTool, RewriteWritesTheEditorsFormatUnderTheSameNames) {
    // Neither of the two folders exists yet, so the checker has to make the whole path.
    const fs::path out = temp_ / "out" / "zone";
    const Outcome run = Check({"--rewrite", out.string(), Good("30.wld"), Good("30.mob"),
                               Good("30.obj"), Broken("31.wld")});
    EXPECT_EQ(run.exit, 1) << "the broken file fails the run";
    EXPECT_EQ(run.out, "30.wld: 2 rooms (CircleMUD 3)\n30.mob: 1 mobile (CircleMUD 3)\n30.obj: 2 "
                       "objects (CircleMUD 3)\n");

    // Zone number 29 on the first room and 30 on the second show that a rewrite does not take the
    // number from the file's name. The blanks around "A small room." belong to the text and are
    // kept. The name in the second room holds the single byte E9; the escape ends at the blank
    // after it, which is no hexadecimal digit.
    const std::string rooms = "#3000\n"
                              "The Reading Room~\n"
                              "   A small room.  \n"
                              "~\n"
                              "29 cd 0\n"
                              "D0\n"
                              "~\n"
                              "door~\n"
                              "1 3005 3002\n"
                              "D1\n"
                              "The temple.\n"
                              "~\n"
                              "~\n"
                              "0 -1 3001\n"
                              "E\n"
                              "desk~\n"
                              "A wooden desk.\n"
                              "~\n"
                              "S\n"
                              "#3001\n"
                              "Caf\xe9 Corner~\n"
                              "~\n"
                              "30 0 0\n"
                              "S\n"
                              "$\n";
    // The abilities other than Str and Dex have no line here. The lone E after them closes that
    // list, and is not the E at the end of the flags line, which is the mobile's type.
    const std::string mobiles = "#3010\n"
                                "fido dog~\n"
                                "a fido~\n"
                                "A fido is here.\n"
                                "~\n"
                                "A mangy dog.\n"
                                "~\n"
                                "bcg 0 -200 E\n"
                                "2 19 8 1d6+20 1d4+0\n"
                                "0 25\n"
                                "8 8 1\n"
                                "Str: 18\n"
                                "Dex: 15\n"
                                "E\n"
                                "$\n";
    // The four values are numbered from 0, so the last 3 on their line is value3 in the JSON. In
    // the apply, 18 is the location and 2 the modifier.
    const std::string objects = "#3020\n"
                                "sword long~\n"
                                "a long sword~\n"
                                "A long sword lies here.~\n"
                                "~\n"
                                "5 g an\n"
                                "0 2 5 3\n"
                                "12 600 60\n"
                                "E\n"
                                "sword long~\n"
                                "It is sharp.\n"
                                "~\n"
                                "A\n"
                                "18 2\n"
                                "#3021\n"
                                "bread~\n"
                                "a loaf of bread~\n"
                                "A loaf of bread lies here.~\n"
                                "~\n"
                                "19 0 a\n"
                                "5 0 0 0\n"
                                "1 10 1\n"
                                "$\n";
    // The comparison is byte for byte, line ends included. ReadBytes gives an empty text for a
    // file that is not there, so a missing file fails here as well.
    EXPECT_EQ(ReadBytes(out / "30.wld"), rooms);
    EXPECT_EQ(ReadBytes(out / "30.mob"), mobiles);
    EXPECT_EQ(ReadBytes(out / "30.obj"), objects);
    EXPECT_FALSE(fs::exists(out / "31.wld")) << "a file that failed to read is not written";

    // Only the three files: no temporary file is left behind.
    int files = 0;
    // The iterator leaves out "." and ".." but does give other names that begin with a dot, so a
    // hidden temporary file would be counted.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out)) {
        ++files;
    }
    EXPECT_EQ(files, 3);

    // What the checker wrote is already in the editor's format.
    const fs::path again = temp_ / "again";
    // The input is now the first run's output, and the same three texts are expected again: a
    // second rewrite must change nothing.
    const Outcome second = Check({"--rewrite", again.string(), (out / "30.wld").string(),
                                  (out / "30.mob").string(), (out / "30.obj").string()});
    EXPECT_EQ(second.exit, 0) << second.err;
    EXPECT_EQ(ReadBytes(again / "30.wld"), rooms);
    EXPECT_EQ(ReadBytes(again / "30.mob"), mobiles);
    EXPECT_EQ(ReadBytes(again / "30.obj"), objects);
}

TEST_F(CheckTool, RewriteFailuresAreReportedWithTheSystemsReason) {
    // A directory standing where the file is to be written: the new file cannot replace it,
    // and nothing is left behind.
    const fs::path taken = temp_ / "taken";
    // Renaming a file onto a directory fails with "Is a directory". The folder inside shows
    // afterwards that the directory was not cleared to make room.
    fs::create_directories(taken / "30.mob" / "inside");
    const Outcome blocked = Check({"--rewrite", taken.string(), Good("30.mob"), Good("30.obj")});
    EXPECT_EQ(blocked.exit, 1);
    // The summary of 30.mob is printed although its writing fails: it tells that the file was
    // read, and the failed write is told separately on standard error.
    EXPECT_EQ(blocked.out, "30.mob: 1 mobile (CircleMUD 3)\n30.obj: 2 objects (CircleMUD 3)\n");
    EXPECT_EQ(blocked.err, "30.mob: cannot replace the file: Is a directory\n");
    EXPECT_TRUE(fs::is_directory(taken / "30.mob" / "inside"));
    // The first six characters are "#3020" and its line break. For a missing file the text is
    // empty, and substr from 0 then gives an empty text without throwing, so the check fails in
    // the normal way.
    EXPECT_EQ(ReadBytes(taken / "30.obj").substr(0, 6), "#3020\n") << "the next file is written";
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(taken)) {
        ++entries;
    }
    // The two are the directory 30.mob and the written file 30.obj.
    EXPECT_EQ(entries, 2) << "no temporary file is left behind";

    // A directory that cannot be made, since a file stands in its path.
    const fs::path file = temp_ / "plain";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the checker starts.
    std::ofstream(file) << "x";
    const Outcome noDir = Check({"--rewrite", (file / "out").string(), Good("30.mob")});
    EXPECT_EQ(noDir.exit, 1);
    // Unlike a failed write of one file, a folder that cannot be made ends the run before 30.mob
    // gets its summary line. The message below gives the folder's full path, not its last part.
    EXPECT_EQ(noDir.out, "");
    EXPECT_EQ(noDir.err,
              (file / "out").string() + ": cannot create the directory: Not a directory\n");
}

// Names that are no regular file are refused at once, each in its line, and the files
// after them are still read.
TEST_F(CheckTool, OnlyRegularFilesAreReadAndNothingWaits) {
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A checker that
    // did so would be ended by the time limit with 124, not the 1 expected below.
    ASSERT_EQ(::mkfifo((temp_ / "30.wld").c_str(), 0644), 0);
    // /dev/zero has no end, so reading it whole would not finish. Going through a link also shows
    // that the kind of the link's target decides, as the message calls it a device.
    fs::create_symlink("/dev/zero", temp_ / "31.wld");
    fs::create_directory(temp_ / "32.wld");
    // The good file comes last, so its line on standard output proves that the three refusals did
    // not stop the run.
    const Outcome run = Check({(temp_ / "30.wld").string(), (temp_ / "31.wld").string(),
                               (temp_ / "32.wld").string(), Good("30.mob")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "30.mob: 1 mobile (CircleMUD 3)\n");
    const std::string tail = ", not a regular file; only regular files are read\n";
    EXPECT_EQ(run.err, "30.wld: cannot read the file: it is a FIFO (named pipe)" + tail +
                           "31.wld: cannot read the file: it is a device" + tail +
                           "32.wld: cannot read the file: it is a folder" + tail);
}

// What the checker prints holds no raw control byte, neither from a file's lines nor from
// its name.
TEST_F(CheckTool, ControlBytesOfFilesAndNamesArePrintedAsEscapes) {
    std::ofstream(temp_ / "30.wld", std::ios::binary) << "#3000\nA~\nB\n~\n30 0 \x1b[2J\nS\n$\n";
    // This sequence sets a terminal's title and stands in the file's name. The name still begins
    // with a zone number and ends in .wld, so it is accepted and has to be printed in the summary
    // line.
    std::ofstream(temp_ / "31.\x1b]0;x\x07.wld", std::ios::binary) << "$\n";
    const Outcome run =
        Check({(temp_ / "30.wld").string(), (temp_ / "31.\x1b]0;x\x07.wld").string()});
    EXPECT_EQ(run.exit, 1);
    // The doubled backslash is one in the output: the escape byte appears as the four characters
    // \x1b, while the printable rest stays as it is.
    EXPECT_EQ(run.err, "30.wld line 5: expected the sector type as a number, found '\\x1b[2J'\n");
    // A file holding the end mark alone is read successfully with 0 rooms, and its line names no
    // dialect. The exit code 1 comes from the other file.
    EXPECT_EQ(run.out, "31.\\x1b]0;x\\x07.wld: 0 rooms\n");
}

TEST_F(CheckTool, JsonGivesOneObjectPerRecordByFieldName) {
    const Outcome run =
        Check({"--json", Good("30.wld"), Good("30.mob"), Good("30.obj"), Broken("31.wld")});
    EXPECT_EQ(run.exit, 1);
    // The per-file lines go to standard error, so that standard output is the document.
    EXPECT_EQ(run.err, "30.wld: 2 rooms (CircleMUD 3)\n30.mob: 1 mobile (CircleMUD 3)\n30.obj: 2 "
                       "objects (CircleMUD 3)\n"
                       "31.wld line 5: expected the sector type as a number, found 'x'\n");
    const auto doc = nlohmann::json::parse(run.out); // throws on text that is not UTF-8
    ASSERT_TRUE(doc.is_array());
    // The array has one element per file in the order of the arguments, the failed one included.
    // The size is asserted because reading a constant JSON array past its end is undefined.
    ASSERT_EQ(doc.size(), 4u);

    const auto& rooms = doc[0];
    EXPECT_EQ(rooms["file"], "30.wld");
    EXPECT_EQ(rooms["kind"], "rooms");
    EXPECT_EQ(rooms["zone"], 30);
    ASSERT_EQ(rooms["records"].size(), 2u);
    const auto& room = rooms["records"][0];
    EXPECT_EQ(room["vnum"], 3000);
    EXPECT_EQ(room["name"], "The Reading Room");
    EXPECT_EQ(room["description"], "   A small room.  ");
    EXPECT_EQ(room["roomFlags"], "cd");
    EXPECT_EQ(room["sectorType"], 0);
    // Comparing whole objects also catches a field too many or too few. The order of the fields
    // does not matter, but that of the exits does. The first has door flag 1 and key 3005; the
    // second, a plain exit, has 0 and -1.
    const auto exits = nlohmann::json::parse(R"([
        {"direction": 0, "description": "", "keywords": "door", "doorFlag": 1,
         "keyVnum": 3005, "toVnum": 3002, "descriptionClosesText": false},
        {"direction": 1, "description": "The temple.", "keywords": "", "doorFlag": 0,
         "keyVnum": -1, "toVnum": 3001, "descriptionClosesText": false}])");
    EXPECT_EQ(room["exits"], exits);
    EXPECT_EQ(room["extraDescs"],
              nlohmann::json::parse(R"([{"keywords": "desk", "description": "A wooden desk.",
                                          "descriptionClosesText": false}])"));
    EXPECT_EQ(rooms["dialect"], "CircleMUD 3");
    EXPECT_EQ(room["moreRoomFlags"], nlohmann::json::array());
    EXPECT_EQ(room["triggers"], nlohmann::json::array());
    // The byte 0xE9 is given as the ISO 8859-1 character U+00E9.
    EXPECT_EQ(rooms["records"][1]["name"], "Caf\u00e9 Corner");
    EXPECT_EQ(rooms["records"][1]["exits"], nlohmann::json::array());

    const auto& mobile = doc[1]["records"][0];
    EXPECT_EQ(doc[1]["kind"], "mobiles");
    EXPECT_EQ(mobile["vnum"], 3010);
    EXPECT_EQ(mobile["aliasList"], "fido dog");
    EXPECT_EQ(mobile["longDesc"], "A fido is here.");
    EXPECT_EQ(mobile["detailedDesc"], "A mangy dog.");
    EXPECT_EQ(mobile["actionFlags"], "bcg");
    EXPECT_EQ(mobile["alignment"], -200);
    EXPECT_EQ(mobile["mobType"], "E");
    EXPECT_EQ(mobile["hitPointDice"], "1d6+20");
    EXPECT_EQ(mobile["experience"], 25);
    EXPECT_EQ(mobile["strength"], 18);
    // A zero is given here, although the rewritten file has no line for it: the JSON holds fields
    // whatever their value.
    EXPECT_EQ(mobile["strengthAdd"], 0);
    EXPECT_EQ(mobile["dexterity"], 15);
    // Str and Dex have fields of their own, so they do not appear among these lines.
    EXPECT_EQ(mobile["especLines"], nlohmann::json::array());
    // A field added to or taken from the mobile's JSON has to change this number, even if no other
    // check here looks at that field.
    EXPECT_EQ(mobile.size(), 38u) << "every field of the mobile record";

    const auto& object = doc[2]["records"][0];
    EXPECT_EQ(doc[2]["kind"], "objects");
    EXPECT_EQ(object["vnum"], 3020);
    EXPECT_EQ(object["actionDesc"], "");
    EXPECT_EQ(object["type"], 5);
    EXPECT_EQ(object["wearFlags"], "an");
    EXPECT_EQ(object["value3"], 3);
    EXPECT_EQ(object["weight"], 12);
    EXPECT_EQ(object["affects"], nlohmann::json::parse(R"([{"location": 18, "modifier": 2}])"));
    EXPECT_EQ(object["extraDescs"][0]["description"], "It is sharp.");
    EXPECT_EQ(doc[2]["records"][1]["affects"], nlohmann::json::array());

    // A failed file's object holds its name and the error and nothing else, so a reader of the
    // JSON can tell it by the "error" field. The text is the one printed on standard error.
    EXPECT_EQ(doc[3], nlohmann::json::parse(R"({"file": "31.wld",
        "error": "31.wld line 5: expected the sector type as a number, found 'x'"})"));
}

// Shop files: the summary names the dialect, broken messages are warnings that do not
// fail the file, --rewrite keeps an unchanged file's bytes, --json gives every field.
TEST_F(CheckTool, ShopFiles) {
    const std::string warnings =
        "30.shp line 13: warning: shop 3000: the does-not-buy message does not start with "
        "'%s ' (the player's name, whom the keeper tells it)\n"
        "30.shp line 17: warning: shop 3000: the sell message holds '%%', where only '%s' "
        "and, buying and selling, '%d' may follow a '%' (the server drops it at boot: the "
        "invalid format '% ')\n";
    const std::string broken =
        "35.shp line 7: expected an item type (a number or a type name) or -1, found 'BOOK'\n";

    const fs::path out = temp_ / "out";
    const Outcome run = Check({"--rewrite", out.string(), Good("30.shp"), Broken("35.shp")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "30.shp: 2 shops (CircleMUD 3)\n");
    EXPECT_EQ(run.err, warnings + broken);
    // The messages warned about are written back as they were: a rewrite does not mend them.
    EXPECT_EQ(ReadBytes(out / "30.shp"), ReadBytes(Good("30.shp")));
    EXPECT_FALSE(fs::exists(out / "35.shp"));

    // The name gives zone 0, which is accepted as a zone number, and the content is the end mark
    // alone.
    const fs::path empty = temp_ / "0.shp";
    std::ofstream(empty) << "$~\n";
    const Outcome none = Check({empty.string()});
    EXPECT_EQ(none.exit, 0);
    EXPECT_EQ(none.out, "0.shp: 0 shops\n") << "no dialect without shops";

    const Outcome json = Check({"--json", Good("30.shp")});
    EXPECT_EQ(json.exit, 0);
    // With --json the summary moves to standard error, where it comes before the warnings of its
    // file.
    EXPECT_EQ(json.err, "30.shp: 2 shops (CircleMUD 3)\n" + warnings);
    const auto doc = nlohmann::json::parse(json.out);
    ASSERT_EQ(doc.size(), 1u);
    EXPECT_EQ(doc[0]["kind"], "shops");
    EXPECT_EQ(doc[0]["dialect"], "CircleMUD 3");
    EXPECT_EQ(doc[0]["zone"], 30);
    ASSERT_EQ(doc[0]["records"].size(), 2u);
    const auto expected = nlohmann::json::parse(R"({
        "vnum": 3000, "products": [3050, 3051], "buyFactor": 1.15, "sellFactor": 0.15,
        "buyTypes": [{"type": 2, "name": "SCROLL", "keywords": "", "comment": ""},
                     {"type": 17, "name": "LIQ CONTAINER", "keywords": "flask", "comment": ""}],
        "messages": {"shopLacksItem": "%s Sorry, I haven't got exactly that item.",
                     "playerLacksItem": "%s You don't seem to have that.",
                     "doesNotBuy": "I don't buy such items.",
                     "shopCannotPay": "%s That is too expensive for me!",
                     "playerCannotPay": "%s You can't afford it!",
                     "playerBuys": "%s That'll be %d coins, please.",
                     "playerSells": "%s You'll get %d coins, 100%% sure!"},
        "temper": 0, "flags": 2, "keeper": 3000, "noTrade": 112, "rooms": [3033],
        "open1": 6, "close1": 20, "open2": 0, "close2": 28})");
    EXPECT_EQ(doc[0]["records"][0], expected);
    // The second shop has no keeper, given as -1, and its empty product list is an empty array,
    // not a missing field.
    EXPECT_EQ(doc[0]["records"][1]["keeper"], -1);
    EXPECT_EQ(doc[0]["records"][1]["products"], nlohmann::json::array());
}

// Trigger and quest files: tbaMUD's whatever they hold, rewritten in tbaMUD's savers' form
// (the attach line's blanks made single, the comment line before the first trigger
// dropped, a script's empty line kept), every field in the JSON.
TEST_F(CheckTool, TriggerAndQuestFiles) {
    const fs::path out = temp_ / "out";
    // The two options work together: the files go to the folder, the JSON to standard output, and
    // the summaries and errors to standard error.
    const Outcome run = Check(
        {"--json", "--rewrite", out.string(), Good("30.trg"), Good("30.qst"), Broken("35.trg")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, "30.trg: 2 triggers (tbaMUD)\n30.qst: 1 quest (tbaMUD)\n"
                       "35.trg line 5: expected the script of trigger 3500, found an empty one "
                       "(the server stops at an empty script)\n");
    // In the second trigger's line "1 c 2" the numbers are the attach type and the numeric
    // argument, with the type letters between them, as the JSON below shows. The percent signs
    // belong to the scripts and are copied as they stand.
    EXPECT_EQ(ReadBytes(out / "30.trg"), "#3000\nLibrarian greets - 3000~\n0 g 100\n~\nwait 1 sec\n"
                                         "say Quiet, please, %actor.name%.\n\nemote points at the "
                                         "sign.\n~\n#3001\nBook speaks~\n1 c 2\nread~\n"
                                         "%send% %actor% The book reads: \"Shh.\"\n~\n$~\n");
    EXPECT_EQ(ReadBytes(out / "30.qst"), ReadBytes(Data / "30.qst"));
    EXPECT_FALSE(fs::exists(out / "35.trg"));

    const auto doc = nlohmann::json::parse(run.out);
    ASSERT_EQ(doc.size(), 3u);
    EXPECT_EQ(doc[0]["kind"], "triggers");
    EXPECT_EQ(doc[0]["dialect"], "tbaMUD");
    ASSERT_EQ(doc[0]["records"].size(), 2u);
    // In a raw string the \n and \" reach the JSON parser as written, and the parser turns them
    // into a line break and a quote. The script keeps its last line break, but the '~' that ends
    // it in the file is not part of it.
    EXPECT_EQ(doc[0]["records"][1], nlohmann::json::parse(R"({"vnum": 3001,
        "name": "Book speaks", "attachType": 1, "types": "c", "numericArg": 2,
        "argument": "read", "script": "%send% %actor% The book reads: \"Shh.\"\n"})"));
    EXPECT_EQ(doc[1]["kind"], "quests");
    // The info text ends in a line break while the done and quit texts do not. The comparison is
    // exact, so adding or trimming one would fail.
    EXPECT_EQ(doc[1]["records"][0], nlohmann::json::parse(R"({"vnum": 3000,
        "name": "The Lost Book", "description": "book",
        "info": "The librarian has lost a book.\nFind it!\n", "done": "Thank you!",
        "quit": "Pity.", "type": 5, "questmaster": 3000, "flags": "a", "target": 3010,
        "previous": -1, "next": 3001, "prerequisite": -1, "points": 10, "penalty": 2,
        "minLevel": 1, "maxLevel": 20, "timeLimit": -1, "returnMobile": -1, "quantity": 1,
        "gold": 100, "experience": 500, "object": 65535})"));
    EXPECT_EQ(doc[2]["error"], "35.trg line 5: expected the script of trigger 3500, found an "
                               "empty one (the server stops at an empty script)");
}

// A rewrite has to give back unchanged bytes, which needs the notes after the commands with their
// own leading blanks or tab; the JSON checks show that these are kept.
TEST_F(CheckTool, ZoneFilesGiveTheirHeaderAndCommandsAndRewriteByteForByte) {
    const Outcome run =
        Check({"--json", "--rewrite", (temp_ / "out").string(), Good("30.zon"), Good("31.zon")});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(ReadBytes(temp_ / "out" / "30.zon"), ReadBytes(Data / "30.zon"));
    EXPECT_EQ(ReadBytes(temp_ / "out" / "31.zon"), ReadBytes(Data / "31.zon"));
    const auto doc = nlohmann::json::parse(run.out);
    ASSERT_EQ(doc.size(), 2u);
    EXPECT_EQ(doc[0]["kind"], "zones");
    EXPECT_EQ(doc[0]["dialect"], "CircleMUD 3");
    EXPECT_EQ(doc[0]["header"], nlohmann::json::parse(R"({"number": 30, "name": "Reading Rooms",
        "bottom": 3000, "top": 3099, "lifespan": 15, "resetMode": 2})"));
    ASSERT_EQ(doc[0]["commands"].size(), 4u);
    // Commands count from 0 here, so this is the second, and "line" is its line in the file
    // counted from 1. A G command takes no third argument, and the exact comparison requires that
    // no arg3 appears.
    EXPECT_EQ(doc[0]["commands"][1], nlohmann::json::parse(R"({"line": 6, "type": "G",
        "ifFlag": 1, "arg1": 3020, "arg2": 10, "note": "   a sword"})"));
    EXPECT_EQ(doc[1]["dialect"], "tbaMUD");
    EXPECT_EQ(doc[1]["header"]["builders"], "Anna");
    // The four flag words are given as texts, even where they look like numbers.
    EXPECT_EQ(doc[1]["header"]["flags"], nlohmann::json::parse(R"(["d", "0", "0", "0"])"));
    EXPECT_EQ(doc[1]["header"]["maxLevel"], 30);
    // The value keeps the blank between its two words. The \t is decoded by the JSON parser, so
    // the note begins with a real tab.
    EXPECT_EQ(doc[1]["commands"][1], nlohmann::json::parse(R"({"line": 6, "type": "V",
        "ifFlag": 1, "arg1": 0, "arg2": 0, "arg3": 3100, "varName": "mood",
        "varValue": "quite cheerful", "note": "\tset by the quest"})"));
}

// --world: the world checks over the small worlds of tests/data/world-checks.
const fs::path Worlds = fs::path(ZW_TEST_DATA) / "world-checks";

// A finding reads as path, line, severity, text and the check's name in brackets, and a summary
// line follows. An error makes the exit code 1; a warning does so when --werror is given.
TEST_F(CheckTool, WorldPrintsFindingsAsCompilersDoAndExitsOnErrors) {
    const std::string order = (Worlds / "vnum-order").string();
    const std::string door = (Worlds / "one-sided-door").string();
    const std::string clean = (Worlds / "clean").string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string out;
        int exit;
    };
    const Case cases[] = {
        {"a clean world: the summary alone",
         {"--world", clean},
         clean + ": 5 files, 0 errors, 0 warnings, 0 notes\n",
         0},
        {"an error fails",
         {"--world", order},
         order +
             "/1.obj:17: error: object 102 follows object 103 (line 9): out of number "
             "order, the server's search misses records [vnum-order]\n" +
             order + ": 5 files, 1 error, 0 warnings, 0 notes\n",
         1},
        {"a warning does not fail",
         {"--world", door},
         door +
             "/1.wld:6: warning: room 100: the north exit has a door, but the south exit "
             "of room 101 back is a plain exit [one-sided-door]\n" +
             door + ": 5 files, 0 errors, 1 warning, 0 notes\n",
         0},
        {"--werror: a warning fails",
         {"--world", door, "--werror"},
         door +
             "/1.wld:6: warning: room 100: the north exit has a door, but the south exit "
             "of room 101 back is a plain exit [one-sided-door]\n" +
             door + ": 5 files, 0 errors, 1 warning, 0 notes\n",
         1},
        {"--skip leaves the error out",
         {"--world", order, "--skip", "vnum-order,one-way-exit"},
         order + ": 5 files, 0 errors, 0 warnings, 0 notes\n",
         0},
        {"--only runs the checks named",
         {"--only", "one-way-exit,unreached-room", "--world", order, "--werror"},
         order + ": 5 files, 0 errors, 0 warnings, 0 notes\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Check(c.args);
        EXPECT_EQ(run.out, c.out);
        // In a world check the findings are the result asked for, so they go to standard output
        // even when the run fails.
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exit, c.exit);
    }
}

TEST_F(CheckTool, WorldJsonAndWrongCalls) {
    const std::string door = (Worlds / "one-sided-door").string();
    const Outcome run = Check({"--world", door, "--json"});
    EXPECT_EQ(run.exit, 0);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["warnings"], 1);
    ASSERT_EQ(json["findings"].size(), 1u);
    const nlohmann::json& finding = json["findings"][0];
    // The path starts with the folder as it was given on the command line, unlike the bare file
    // names in the JSON for single files.
    EXPECT_EQ(finding["file"], door + "/1.wld");
    EXPECT_EQ(finding["line"], 6);
    EXPECT_EQ(finding["severity"], "warning");
    EXPECT_EQ(finding["check"], "one-sided-door");
    EXPECT_EQ(finding["kind"], "room");
    EXPECT_EQ(finding["vnum"], 100);
    // The summary moves to standard error so that standard output can be parsed as one document.
    EXPECT_EQ(run.err, door + ": 5 files, 0 errors, 1 warning, 0 notes\n");

    // A check name that does not exist, --skip without its list, a world together with a single
    // file, and --werror without a world. These count as wrong calls and give 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--world", door, "--only", "no-such-check"},
             {"--world", door, "--skip"},
             {"--world", door, Good("30.wld")},
             {"--werror", Good("30.wld")},
         }) {
        const Outcome wrong = Check(args);
        EXPECT_EQ(wrong.exit, 2) << args.back();
        EXPECT_NE(wrong.err, "") << args.back();
    }
    // A folder that does not exist is a failed run and gives 1, since the command line itself is
    // in order.
    EXPECT_EQ(Check({"--world", (temp_ / "none").string()}).exit, 1);
}

// The expected lines come from the checks' own table, so a check added there is looked for in the
// help without a change here.
TEST_F(CheckTool, HelpListsEveryWorldCheck) {
    const Outcome run = Check({"--help"});
    EXPECT_EQ(run.exit, 0);
    for (const zw::WorldCheck& check : zw::WorldCheckTable) {
        const std::string line = std::string("  ") + check.name;
        // The line break in front and the blank behind make the match a whole name at the start of
        // a line, so a name that is part of a longer one does not count.
        const std::size_t at = run.out.find("\n" + line + " ");
        ASSERT_NE(at, std::string::npos) << check.name;
        // The search begins one further on because the position found is itself a line break. The
        // summary therefore has to stand on the same line as the name. Without a later break the
        // end is npos, and substr then takes the rest of the text.
        const std::size_t end = run.out.find('\n', at + 1);
        EXPECT_NE(run.out.substr(at, end - at).find(check.summary), std::string::npos)
            << check.name;
    }
}

} // namespace
