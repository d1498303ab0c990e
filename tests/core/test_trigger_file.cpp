// The trigger file's grammar as tbaMUD's loader reads it (parse_trigger in dg_db_scripts.c
// and discrete_load in db.c), what it refuses with its line, and the writer's forms.

#include "CoreTestSupport.h"
#include "triggers/records/TriggerReader.h"
#include "triggers/records/TriggerTables.h"
#include "triggers/records/TriggerWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zw;
using zw::test::ExpectMessage;
using zw::test::Written;

// A whole file of one trigger: number, name closed by '~', attach line, an argument that the lone
// '~' closes at once, four script lines, the script's own '~' and the "$~" line that ends the
// records. The blanks before "return" must come back in the script, so this text cannot be
// reindented alone.
const char* const Guard = "#3000\n"
                          "Mage Guildguard - 3024~\n"
                          "0 q 100\n"
                          "~\n"
                          "* Check the direction.\n"
                          "if %direction% == south\n"
                          "  return 0\n"
                          "end\n"
                          "~\n"
                          "$~\n";

TEST(TriggerFileRead, EveryFieldOfATrigger) {
    const Result<TriggerDocument> read = ParseTriggers(Guard, "30.trg");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value().size(), 1);
    const TriggerRecord& t = read.value()[0];
    EXPECT_EQ(t.vnum, 3000);
    EXPECT_EQ(t.name, "Mage Guildguard - 3024");
    EXPECT_EQ(t.attachType, 0);
    EXPECT_EQ(t.types, "q");
    EXPECT_EQ(t.numericArg, 100);
    EXPECT_EQ(t.argument, "");
    // A script line beginning with "*" is the script's comment, not one the loader
    // passes over.
    EXPECT_EQ(t.script, "* Check the direction.\nif %direction% == south\n  return 0\nend\n");
    EXPECT_EQ(read.value().dialect, Dialect::Tba);
    EXPECT_EQ(read.value().tail, "$~\n");
}

// Each case: a file and what its one trigger holds, for what the loader reads as it
// does not look.
struct ReadCase {
    const char* what;
    const char* file;
    const char* name;
    const char* types;
    std::int32_t numericArg;
    const char* argument;
    const char* script;
};

// Each row holds one trigger numbered 1, which the loop expects, so there is no vnum column; the
// attach type has none either and is not compared. A text ends at a '~' that closes a line: "n~x~"
// gives the name "n~x". A script closed on a line of its own keeps its last line end ("x\n"), one
// closed as in "say b~" does not.
const ReadCase ReadCases[] = {
    {"comment and empty lines before '#' and before the attach line",
     "* zone 30\n\n#1\nn~\n*c\n\n1 c 100\narg~\nsay hi\n~\n$~\n", "n", "c", 100, "arg", "say hi\n"},
    {"a '~' inside a line is text; commas cut nothing",
     "#1\nn~x~\n2 c 0\na, b~\nsay a,b~c\n~\n$~\n", "n~x", "c", 0, "a, b", "say a,b~c\n"},
    {"blanks between '#' and the number", "#  1 \nn~\n0 q 100\n~\nx\n~\n$~\n", "n", "q", 100, "",
     "x\n"},
    {"no numeric argument reads as 0", "#1\nn~\n1 cg\n~\nx\n~\n$~\n", "n", "cg", 0, "", "x\n"},
    {"types as a number", "#1\nn~\n2 4 5\n~\nx\n~\n$~\n", "n", "4", 5, "", "x\n"},
    {"texts over lines, the script's last line closed by its '~'",
     "#1\nline one\nline two~\n0 d 1\nhello\nthere~\nsay a\n\nsay b~\n$~\n", "line one\nline two",
     "d", 1, "hello\nthere", "say a\n\nsay b"},
    {"blanks and tabs between the attach line's pieces, CR LF line ends",
     "#1\r\nn~\r\n 0\tq   100 \r\n~\r\nx\r\n~\r\n$~\r\n", "n", "q", 100, "", "x\n"},
};

// Runs each row both ways: the record read is compared field by field, then the unedited document
// is formatted and must equal the input. A row with odd spacing or CR LF line ends so also tests
// that the document remembers how its lines were written.
TEST(TriggerFileRead, WhatTheLoaderReads) {
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.what);
        const Result<TriggerDocument> read = ParseTriggers(c.file, "1.trg");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        ASSERT_EQ(read.value().size(), 1);
        const TriggerRecord& t = read.value()[0];
        EXPECT_EQ(t.vnum, 1);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.types, c.types);
        EXPECT_EQ(t.numericArg, c.numericArg);
        EXPECT_EQ(t.argument, c.argument);
        EXPECT_EQ(t.script, c.script);
        // Whatever it holds, it is written back as it was read.
        EXPECT_EQ(Written(FormatTriggers(read.value())), c.file);
    }
}

struct BrokenCase {
    const char* what;
    const char* file;
    // Counted from 1 over the lines of the text, empty ones included. For a file that ends too
    // early it is the last line there is: 5 when the text stops after "say hi", 6 when it stops
    // after the script's '~'.
    int line;
    const char* message;
};

const BrokenCase Broken[] = {
    {"a line that is no trigger", "#1\nn~\n0 q 1\n~\nx\n~\nfoo\n$~\n", 7,
     "expected a trigger ('#' and its number) or '$', found 'foo' (the server: \"Format error in "
     "trg file\")"},
    {"a '#' line without a number", "#x\nn~\n0 q 1\n~\nx\n~\n$~\n", 1,
     "expected '#' and the trigger number, found '#x' (the server: \"Format error after "
     "trigger\")"},
    {"a number at which the loader stops", "#99999\nn~\n0 q 1\n~\nx\n~\n$~\n", 1,
     "expected the trigger number below 99999, found '#99999' (the server stops reading the file "
     "at it)"},
    {"an attach line without types", "#1\nn~\n0\n~\nx\n~\n$~\n", 3,
     "expected the attach type, the types and the numeric argument of trigger 1, found '0'"},
    {"an attach type the server does not know", "#1\nn~\n3 q 1\n~\nx\n~\n$~\n", 3,
     "expected the attach type 0 (mobile), 1 (object) or 2 (room) of trigger 1, found '3'"},
    {"a numeric argument that is no number", "#1\nn~\n0 q x\n~\nx\n~\n$~\n", 3,
     "expected the numeric argument as a number, found 'x'"},
    {"pieces after the numeric argument", "#1\nn~\n0 q 1 2\n~\nx\n~\n$~\n", 3,
     "expected the end of the line after the numeric argument, found '2'"},
    {"an empty script", "#1\nn~\n0 q 1\n~\n~\n$~\n", 5,
     "expected the script of trigger 1, found an empty one (the server stops at an empty "
     "script)"},
    {"a script of empty lines", "#1\nn~\n0 q 1\n~\n\n\n~\n$~\n", 5,
     "expected the script of trigger 1, found an empty one (the server stops at an empty "
     "script)"},
    {"a file that ends in a script", "#1\nn~\n0 q 1\n~\nsay hi\n", 5,
     "expected the rest of the script of trigger 1 ending in '~', found the end of the file"},
    {"a file without its '$' line", "#1\nn~\n0 q 1\n~\nx\n~\n", 6,
     "expected a trigger ('#' and its number) or '$', found the end of the file"},
    {"a line longer than the loader reads",
     "#1\nn~\n0 q 1\n~\nsay "
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789\n~\n$~\n",
     5,
     "expected a line of the script of trigger 1 of at most 510 characters, found one of 534 "
     "(the server would cut it in two)"},
};

TEST(TriggerFileRead, BrokenFilesAreRefusedWithTheirLine) {
    for (const BrokenCase& c : Broken) {
        SCOPED_TRACE(c.what);
        const Result<TriggerDocument> read = ParseTriggers(c.file, "1.trg");
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().file, "1.trg");
        EXPECT_EQ(read.error().line, c.line);
        ExpectMessage(read.error().message, c.message);
    }
}

// The longest script line the loader reads as one, 510 bytes, reads with either line
// end; one more is refused with either.
TEST(TriggerFileRead, TheLongestLineWithEitherLineEnd) {
    // The bound lies between the two lengths. "say " takes 4 of them, so 506 letters follow it for
    // 510 and 507 for 511.
    for (const std::size_t length : {std::size_t{510}, std::size_t{511}}) {
        const std::string file =
            "#1\nn~\n0 q 1\n~\nsay " + std::string(length - 4, 'a') + "\n~\n$~\n";
        for (const std::string& text : {file, zw::test::WithCrlf(file)}) {
            const Result<TriggerDocument> read = ParseTriggers(text, "1.trg");
            EXPECT_EQ(read.ok(), length == 510) << length;
            if (read.ok()) {
                // One more than the line's length, for its '\n': 511 for 510. The CR LF text gives
                // the same size, so its CR is neither kept in the script nor counted towards the
                // 510.
                EXPECT_EQ(read.value()[0].script.size(), length + 1);
                // The canonical form gives CR LF back for a CR LF file too: the line end belongs
                // to the document, not to the form asked for.
                EXPECT_EQ(Written(FormatTriggers(read.value(), WriteForm::Canonical)), text);
            } else {
                EXPECT_EQ(read.error().line, 5);
            }
        }
    }
}

// Asks for CircleMUD's dialect and gets the same reading: the '~' within "n~x" is text, the '~' on
// the next line closes the name, and the name keeps the line end before it. The document still
// reports tbaMUD's dialect.
TEST(TriggerFileRead, ACircleMudReadIsTbaMudsAllTheSame) {
    const Result<TriggerDocument> read =
        ParseTriggersIn("#1\nn~x\n~\n0 q 1\n~\nx\n~\n$~\n", "1.trg", Dialect::Circle);
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value()[0].name, "n~x\n");
    EXPECT_EQ(read.value().dialect, Dialect::Tba);
}

TEST(TriggerFileWrite, AnEditedTriggerKeepsItsOtherLinesAndNewOnesTakeTheSaversForm) {
    Result<TriggerDocument> read = ParseTriggers(
        "* guards\n#1\nn~\n0  q   100\n~\nx\n~\n#2\nm~\n2 c 0\nkick~\ny\n~\n$~\n", "1.trg");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    TriggerDocument document = read.value();
    // The record and its flag are set together. The entry still knows its lines as read: the text
    // expected below has the new script under the old attach line, spacing and all ("0  q   100").
    document.entries[0].record.script = "say changed\n";
    document.entries[0].edited = true;
    TriggerRecord added;
    added.vnum = 3;
    added.name = "new";
    added.attachType = 1;
    added.types = "";
    // There is no line end after the last line here; the writer adds one, so that the closing '~'
    // stands on a line of its own.
    added.script = "say new";
    document.entries.push_back({added});
    // In this form the comment line, the spacing and the second trigger stay as they were. The
    // added trigger, which has no lines from a file, goes before the "$~".
    EXPECT_EQ(Written(FormatTriggers(document)),
              "* guards\n#1\nn~\n0  q   100\n~\nsay changed\n~\n#2\nm~\n2 c 0\nkick~\ny\n~\n"
              "#3\nnew~\n1 0 0\n~\nsay new\n~\n$~\n");
    // The canonical form is built from the records: the comment line is gone and the attach line
    // has single blanks.
    EXPECT_EQ(Written(FormatTriggers(document, WriteForm::Canonical)),
              "#1\nn~\n0 q 100\n~\nsay changed\n~\n#2\nm~\n2 c 0\nkick~\ny\n~\n"
              "#3\nnew~\n1 0 0\n~\nsay new\n~\n$~\n");
    // A new file ends in "$~" in either dialect.
    TriggerDocument fresh;
    fresh.dialect = Dialect::Circle;
    fresh.entries.push_back({added});
    EXPECT_EQ(Written(FormatTriggers(fresh)), "#3\nnew~\n1 0 0\n~\nsay new\n~\n$~\n");
    // The trigger editor's new trigger reads back as it was made.
    fresh.entries[0].record = NewTrigger(4);
    const std::string made = Written(FormatTriggers(fresh));
    EXPECT_EQ(made, "#4\nnew trigger~\n0 g 100\n~\n%echo% This trigger commandlist is not "
                    "complete!\n~\n$~\n");
    const Result<TriggerDocument> back = ParseTriggers(made, "0.trg");
    ASSERT_TRUE(back.ok()) << FormatError(back.error());
    // Equality also pins the script's final line end: the file's script comes back with '\n'
    // before its closing '~', so a new record made without one would differ from itself read back.
    EXPECT_TRUE(back.value()[0] == NewTrigger(4));
}

TEST(TriggerFileWrite, TriggersTheFileCannotHoldAreRefused) {
    struct Case {
        const char* what;
        void (*change)(TriggerRecord&);
        const char* message;
    };
    // The limits count what would stand on the line in the file: "say " and 507 letters make 511,
    // and 510 letters of a name make 511 with the '~' that closes it on the same line. The table's
    // lambdas capture nothing, which lets them convert to the plain function pointer.
    const Case cases[] = {
        {"a name line ending in '~'", [](TriggerRecord& t) { t.name = "a~\nb"; },
         "trigger 1 (record 1): the name holds a '~' at the end of a line, which would end it "
         "early"},
        {"a script line ending in '~'", [](TriggerRecord& t) { t.script = "say a~\nsay b\n"; },
         "trigger 1 (record 1): the script holds a '~' at the end of a line, which would end it "
         "early"},
        {"a script whose last line ends in '~'", [](TriggerRecord& t) { t.script = "say a~"; },
         "trigger 1 (record 1): the script holds a '~' at the end of a line, which would end it "
         "early"},
        {"an empty script", [](TriggerRecord& t) { t.script = "\n"; },
         "trigger 1 (record 1): the script has no line that is not empty, on which the server "
         "stops"},
        {"types with a blank", [](TriggerRecord& t) { t.types = "c g"; },
         "trigger 1 (record 1): the types hold a blank or a line break, which would split the "
         "attach line"},
        {"a script line longer than the server reads as one",
         [](TriggerRecord& t) { t.script = "say " + std::string(507, 'a') + "\n"; },
         "trigger 1 (record 1): the script has a line of 511 characters, where the server reads "
         "at most 510 as one line"},
        {"a name whose last line is too long with its '~'",
         [](TriggerRecord& t) { t.name = std::string(510, 'n'); },
         "trigger 1 (record 1): the name has a line of 511 characters, where the server reads at "
         "most 510 as one line"},
        {"a script longer than the server reads",
         [](TriggerRecord& t) {
             // The base script is dropped first so that the sum is exact: a line is 4 + 45
             // characters and its line end, 50, and 1000 of them make 50000, above 49151, while no
             // line comes near 510.
             t.script.clear();
             for (int i = 0; i < 1000; ++i) {
                 t.script += "say " + std::string(45, 'a') + "\n";
             }
         },
         "trigger 1 (record 1): the script is longer than the 49151 characters the server reads"},
        {"an attach type the server does not know", [](TriggerRecord& t) { t.attachType = 5; },
         "trigger 1 (record 1): the attach type is 5, where the server knows 0 (mobile), 1 "
         "(object) and 2 (room)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TriggerDocument document;
        TriggerRecord t;
        t.vnum = 1;
        t.script = "say hi\n";
        // The change is made to an otherwise writable record before it is copied into the
        // document, so the refusal can come from that one change. The "(record 1)" of the messages
        // is the record's place in the document, counted from 1.
        c.change(t);
        document.entries.push_back({t});
        for (const Dialect dialect : {Dialect::Tba, Dialect::Circle}) {
            document.dialect = dialect;
            const Result<std::string> text = FormatTriggers(document);
            ASSERT_FALSE(text.ok());
            EXPECT_EQ(text.error().message, c.message);
        }
    }
}

TEST(TriggerTables, TheTypeTableFollowsTheAttachType) {
    EXPECT_STREQ(TriggerTypeTable(0)[20].caption, "Damage");
    EXPECT_STREQ(TriggerTypeTable(1)[18].caption, "Consume");
    EXPECT_STREQ(TriggerTypeTable(2)[5].caption, "Zone Reset");
    // As the server's trigger editor, an unknown attach type shows a mobile's types.
    EXPECT_EQ(TriggerTypeTable(7).size(), MobileTriggerTypeTable.size());
    // A type's letter is its place in the table: index 20 is 'u', 18 is 's' and 5 is 'f'. A row
    // put into the middle of a table would shift the letters after it, which this loop catches for
    // the three attach types.
    for (std::int32_t attach = 0; attach < 3; ++attach) {
        const auto table = TriggerTypeTable(attach);
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].letter, static_cast<char>('a' + i));
        }
    }
}

} // namespace
