/*
 * Checks how object files are read from text into records and written back, field by field and
 * byte by byte. Parsing yields a document that can be written in two ways: by default it gives
 * back the text it was read from, oddities included, while the canonical form is built anew with
 * one fixed layout. Tests that start from text go through ParseObjects and often compare what is
 * written with the input; tests that start from records go through NewDocument. Refusals are
 * checked by file name, line and message, and a refused write to disk must leave the previous
 * content in place.
 */
#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectWriter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

// The canonical text of `document`.
std::string Format(const ObjectDocument& document) {
    // Canonical has to be asked for: without it FormatObjects gives back a parsed document as
    // read, so a test of the layout rules would merely see its own input again.
    return Written(FormatObjects(document, WriteForm::Canonical));
}

// The canonical text of a file of `objects`.
std::string Format(std::vector<ObjectRecord> objects, LineEnd lineEnd = LineEnd::LF) {
    // The line end belongs to the whole document and not to a record, so it is passed beside the
    // records; a document with no objects still uses it for its "$" line.
    return Format(NewDocument(std::move(objects), lineEnd));
}

// The texts and numbers of a plain object, for fixtures that are about something else.
const std::string Sword = "sword long~\na long sword~\nA long sword lies here.~\n~\n"
                          "5 g an\n0 3 4 3\n12 600 60\n";

// ---------------------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char* name;
    // Also the expected output: after the checks the parsed document is written without a form and
    // must equal this text to the byte.
    std::string file;
    int count;
    // May be null, for cases where the object count and the text written back say enough.
    std::function<void(const ObjectDocument&)> check;
};

// Each case states one rule of the grammar as a whole file. The record shows what the reader
// understood; the comparison at the end of the loop shows that whatever the record does not hold,
// such as text behind a '~', is still written back.
TEST(ObjectFileRead, Grammar) {
    const ReadCase cases[] = {
        {"a plain object, every field",
         "#3020\ndagger~\na dagger~\nA dagger has been left here.~\n~\n"
         "5 g an\n0 1 4 11\n1 -10 1\n$\n",
         1,
         [](const ObjectDocument& t) {
             // The three number lines fill the fields in order: "5 g an" is type, effect flags and
             // wear flags, "0 1 4 11" the four values, and "1 -10 1" weight, cost and rent. The
             // negative cost shows that a sign is accepted.
             const ObjectRecord& o = t[0];
             EXPECT_EQ(o.vnum, 3020);
             EXPECT_EQ(o.aliasList, "dagger");
             EXPECT_EQ(o.shortDesc, "a dagger");
             EXPECT_EQ(o.longDesc, "A dagger has been left here.");
             // The fourth text is a lone "~", which stands for an empty action description; the
             // line cannot be left out, or the type line would be taken as text.
             EXPECT_EQ(o.actionDesc, "");
             EXPECT_EQ(o.type, 5);
             EXPECT_EQ(o.effectFlags, "g");
             EXPECT_EQ(o.wearFlags, "an");
             EXPECT_EQ(o.value0, 0);
             EXPECT_EQ(o.value1, 1);
             EXPECT_EQ(o.value2, 4);
             EXPECT_EQ(o.value3, 11);
             EXPECT_EQ(o.weight, 1);
             EXPECT_EQ(o.cost, -10);
             EXPECT_EQ(o.rentPerDay, 1);
             EXPECT_TRUE(o.extraDescs.empty());
             EXPECT_TRUE(o.affects.empty());
         }},
        {"no extra descriptions or applies, then the next '#'",
         "#1\n" + Sword + "#2\n" + Sword + "$\n", 2,
         [](const ObjectDocument& t) {
             // Both objects share the same body, so the numbers after '#' are what tells them
             // apart and proves that the second '#' began a new record.
             EXPECT_EQ(t[0].vnum, 1);
             EXPECT_EQ(t[1].vnum, 2);
             EXPECT_EQ(t[1].rentPerDay, 60);
         }},
        {"extra descriptions, then applies",
         "#1\n" + Sword +
             "E\nsword blade~\nThe blade is sharp.\nVery sharp.\n~\nE\nhilt~\nGold.\n~\n"
             "A\n18 2\nA\n19 -1\n$\n",
         1,
         [](const ObjectDocument& t) {
             const ObjectRecord& o = t[0];
             EXPECT_EQ(o.extraDescs[0].keywords, "sword blade");
             // The line break in front of the closing "~" line belongs to the layout and is
             // dropped, while the one between the two sentences stays. An action description
             // differs: there the last break is part of the text.
             EXPECT_EQ(o.extraDescs[0].description, "The blade is sharp.\nVery sharp.");
             EXPECT_EQ(o.extraDescs[1].keywords, "hilt");
             EXPECT_EQ(o.extraDescs[1].description, "Gold.");
             EXPECT_EQ(o.extraDescs.size(), 2u);
             EXPECT_EQ(o.affects[0].location, 18);
             EXPECT_EQ(o.affects[0].modifier, 2);
             EXPECT_EQ(o.affects[1].location, 19);
             EXPECT_EQ(o.affects[1].modifier, -1);
         }},
        {"applies before and among extra descriptions",
         "#1\n" + Sword + "A\n1 1\nE\na~\nA.\n~\nA\n2 2\nE\nb~\nB.\n~\n$\n", 1,
         [](const ObjectDocument& t) {
             // Applies and extra descriptions go into separate lists, each in file order, so the
             // record does not tell that an apply stood before 'E'. The text written as read still
             // has to show that order.
             EXPECT_EQ(t[0].affects[0].location, 1);
             EXPECT_EQ(t[0].affects[1].location, 2);
             EXPECT_EQ(t[0].extraDescs[0].keywords, "a");
             EXPECT_EQ(t[0].extraDescs[1].description, "B.");
         }},
        {"empty extra descriptions in both forms",
         "#1\n" + Sword + "E\nfirst~\n~\nE\nsecond~\n\n~\n$\n", 1,
         [](const ObjectDocument& t) {
             // "first~" is followed directly by "~", "second~" by an empty line and then "~".
             // Dropping one line break makes both texts empty, so the difference survives only in
             // the text written as read.
             EXPECT_EQ(t[0].extraDescs[0].keywords, "first");
             EXPECT_EQ(t[0].extraDescs[0].description, "");
             EXPECT_EQ(t[0].extraDescs[1].keywords, "second");
             EXPECT_EQ(t[0].extraDescs[1].description, "");
         }},
        {"'~' behind an extra description's text keeps the whole text",
         "#1\n" + Sword + "E\nsign~\nIt reads: keep out.~\n$\n", 1,
         [](const ObjectDocument& t) {
             // Here '~' follows the text on the same line, so there is no layout line break to
             // drop and no character may be cut from the end.
             EXPECT_EQ(t[0].extraDescs[0].description, "It reads: keep out.");
         }},
        {"an action description keeps its trailing line break",
         "#1\na~\nb~\nc~\nYou hear a hum.\n~\n1 0 0\n0 0 0 0\n0 0 0\n$\n", 1,
         [](const ObjectDocument& t) { EXPECT_EQ(t[0].actionDesc, "You hear a hum.\n"); }},
        {"an action description without a trailing line break",
         "#1\na~\nb~\nc~\nYou hear a hum.~\n1 0 0\n0 0 0 0\n0 0 0\n$\n", 1,
         [](const ObjectDocument& t) { EXPECT_EQ(t[0].actionDesc, "You hear a hum."); }},
        {"the long description is a tilde text, kept verbatim",
         "#1\na~\nb~\nA pool\nof water.\n~\n~\n1 0 0\n0 0 0 0\n0 0 0\n$\n", 1,
         [](const ObjectDocument& t) { EXPECT_EQ(t[0].longDesc, "A pool\nof water.\n"); }},
        {"flags given as numbers are kept as read",
         "#1\na~\nb~\nc~\n~\n9 0 8193\n0 0 0 0\n0 0 0\n$\n", 1,
         [](const ObjectDocument& t) {
             // Flags are strings in the record, so "8193" is neither turned into letters nor
             // parsed as a number.
             EXPECT_EQ(t[0].effectFlags, "0");
             EXPECT_EQ(t[0].wearFlags, "8193");
         }},
        {"text after a '~' on its line is dropped",
         "#1\nsword~ junk\nthe sword~junk\nHere.~ junk\nHums.\n~ junk\n1 0 0\n0 0 0 0\n0 0 0\n"
         "E\nkw~ junk\nText.\n~ junk\n$\n",
         1,
         [](const ObjectDocument& t) {
             // The next text begins on the next line, with or without a blank before the dropped
             // part. If "junk" were kept, it would run into the text that follows and shift the
             // later fields.
             EXPECT_EQ(t[0].aliasList, "sword");
             EXPECT_EQ(t[0].shortDesc, "the sword");
             EXPECT_EQ(t[0].longDesc, "Here.");
             EXPECT_EQ(t[0].actionDesc, "Hums.\n");
             EXPECT_EQ(t[0].extraDescs[0].keywords, "kw");
             EXPECT_EQ(t[0].extraDescs[0].description, "Text.");
         }},
        {"after a '~', text with a comma is dropped with the rest of its line",
         "#1\nsword~ junk, the sword~\nthe sword~\nHere.~\n~\n1 0 0\n0 0 0 0\n0 0 0\n$\n", 1,
         [](const ObjectDocument& t) {
             // Were skipping to stop at the comma, " the sword" would become the short description
             // and "the sword" the long one. Checking that the long description is "Here." catches
             // such a shift by one field.
             EXPECT_EQ(t[0].aliasList, "sword");
             EXPECT_EQ(t[0].shortDesc, "the sword");
             EXPECT_EQ(t[0].longDesc, "Here.");
         }},
        {"a comma in a tilde text is kept",
         "#1\nsword, long~\na sword, long~\nA sword, long, lies here.~\n~\n1 0 0\n0 0 0 0\n"
         "0 0 0\n$\n",
         1,
         [](const ObjectDocument& t) {
             // A comma has no meaning inside a tilde text, so the alias list runs on to its '~'.
             EXPECT_EQ(t[0].aliasList, "sword, long");
             EXPECT_EQ(t[0].longDesc, "A sword, long, lies here.");
         }},
        {"a file of '$' alone holds no objects", "$\n", 0, nullptr},
        {"'$~' ends the file", "#1\n" + Sword + "$~\n", 1,
         [](const ObjectDocument& t) { EXPECT_EQ(t[0].vnum, 1); }},
        {"'$' at the start of the line after an object ends the file",
         "#1\n" + Sword + "E\nkw~\nText.\n~\n$ the end\n#2\n", 1, nullptr},
        {"bytes of every value are kept",
         "#1\n\xe9p\xe9"
         "e~\n\x01\xff~\nTabs\tand \r returns.~\n\x80\n~\n1 0 0\n0 0 0 0\n0 0 0\n$\n",
         1,
         [](const ObjectDocument& t) {
             // The literal is split before the last 'e' because a hex escape takes in every hex
             // digit that follows it: "\xe9e" would be one escape too large for a char. The 'p' is
             // no hex digit and needs no split.
             EXPECT_EQ(t[0].aliasList, "\xe9p\xe9"
                                       "e");
             EXPECT_EQ(t[0].shortDesc, "\x01\xff");
             // A '\r' without a '\n' behind it is an ordinary byte of the text, not part of a line
             // end.
             EXPECT_EQ(t[0].longDesc, "Tabs\tand \r returns.");
             EXPECT_EQ(t[0].actionDesc, "\x80\n");
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<ObjectDocument> read = ParseObjects(c.file, "30.obj");
        // An ASSERT leaves the whole test, so a case that fails to parse also stops the cases
        // after it; the value of a failed result must not be read.
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        // Asserted before the check runs, because the checks index into the document without
        // looking at its size.
        ASSERT_EQ(read.value().size(), c.count);
        if (c.check) {
            // Calling an empty std::function would throw, hence the test above.
            c.check(read.value());
        }
        EXPECT_EQ(Written(FormatObjects(read.value())), c.file) << "written as read";
    }
}

// The same file with LF, CRLF and mixed line ends must give the same texts in memory, with '\n'
// for a line break, while the document remembers the style. A mixed file counts as CRLF.
TEST(ObjectFileRead, LineEnds) {
    const std::string lf = "#1\na~\nb~\nc~\nHums.\n~\n1 0 0\n0 0 0 0\n0 0 0\n"
                           "E\nkw~\nOne.\nTwo.\n~\n$\n";
    const std::string crlf = WithCrlf(lf);
    const std::string mixed = WithMixedLineEnds(lf);
    const std::pair<std::string, LineEnd> files[] = {
        {lf, LineEnd::LF}, {crlf, LineEnd::CRLF}, {mixed, LineEnd::CRLF}};
    for (const auto& [file, style] : files) {
        const auto read = ParseObjects(file, "30.obj");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value().lineEnd, style);
        EXPECT_EQ(read.value()[0].actionDesc, "Hums.\n");
        ASSERT_EQ(read.value()[0].extraDescs.size(), 1u);
        EXPECT_EQ(read.value()[0].extraDescs[0].description, "One.\nTwo.");
        // For the mixed file the single remembered style could not rebuild the text, so this holds
        // only if each line's own ending is kept from reading.
        EXPECT_EQ(Written(FormatObjects(read.value())), file) << "written as read";
    }
    // The canonical form also follows the style found on reading: a CRLF file does not turn into
    // an LF file when it is laid out anew.
    EXPECT_EQ(Format(Parsed(ObjectFile, crlf, "30.obj")), crlf);
}

// Blanks at the ends of lines, runs of blanks, a leading tab, '+' signs and empty lines after "$"
// are accepted. Numbers lose their decoration in the record, so "+200" is 200 and "+5" is 5.
TEST(ObjectFileRead, ToleratesWhatTheServerFilesCarry) {
    const std::string file = "#5233 \n"
                             "ring~\n"
                             "a ring~\n"
                             "A ring lies here.~\n"
                             "~\n"
                             "9 0 513  \n"
                             "17  2 +200 0 \n"
                             "\t1 10000  10\n"
                             "A \n"
                             "17  2\n"
                             "E \n"
                             "ring~\n"
                             "It shines.\n"
                             "~\n"
                             "A\n"
                             "+5 -1 \n"
                             "$\n"
                             "\n"
                             "\n";
    const auto read = ParseObjects(file, "52.obj");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const ObjectRecord& o = read.value()[0];
    EXPECT_EQ(o.vnum, 5233);
    EXPECT_EQ(o.wearFlags, "513");
    EXPECT_EQ(o.value1, 2);
    EXPECT_EQ(o.value2, 200);
    EXPECT_EQ(o.rentPerDay, 10);
    ASSERT_EQ(o.affects.size(), 2u);
    // The apply "17  2" stands before the extra description and "+5 -1" after it; they still
    // become entries 0 and 1 of one list.
    EXPECT_EQ(o.affects[0].location, 17);
    EXPECT_EQ(o.affects[1].location, 5);
    // Written as read, the file, with what follows its "$"; the canonical form: single
    // blanks, no '+', extra descriptions before applies.
    EXPECT_EQ(Written(FormatObjects(read.value())), file);
    // The two empty lines after "$" are gone here as well, since the canonical form ends with the
    // "$" line.
    EXPECT_EQ(Format(read.value()), "#5233\nring~\na ring~\nA ring lies here.~\n~\n"
                                    "9 0 513\n17 2 200 0\n1 10000 10\n"
                                    "E\nring~\nIt shines.\n~\nA\n17 2\nA\n5 -1\n$\n");
}

TEST(ObjectFileRead, RunsOfBlanksOnTheTypeLine) {
    // Runs of blanks separate pieces as one blank does; a missing flag field is refused
    // (ObjectFileRead.RefusesBadInput), never taken for an empty one.
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {"12 a b ", {"a", "b"}},
        {"12  a  b", {"a", "b"}},
        {"12 a  b", {"a", "b"}},
        {"12 0 8193   ", {"0", "8193"}},
    };
    // A split that made a piece of every single blank would read "12  a  b" as "12", "", "a", "",
    // "b" and give empty effect flags and wear flags "a" instead of "a" and "b".
    for (const auto& [line, flags] : cases) {
        SCOPED_TRACE(line);
        const auto read =
            ParseObjects("#1\na~\nb~\nc~\n~\n" + line + "\n0 0 0 0\n0 0 0\n$\n", "1.obj");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value()[0].type, 12);
        EXPECT_EQ(read.value()[0].effectFlags, flags.first);
        EXPECT_EQ(read.value()[0].wearFlags, flags.second);
    }
}

// The block must end in a line break, or the copies would run together on one line.
std::string ManyBlocks(const std::string& block, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += block;
    }
    return text;
}

TEST(ObjectFileRead, LimitsOfTheRecord) {
    // 127 extra descriptions and 127 applies are held, and written back whole.
    const std::string full = "#1\n" + Sword + ManyBlocks("E\nkw~\nText.\n~\n", 127) +
                             ManyBlocks("A\n1 1\n", 127) + "$\n";
    const auto read = ParseObjects(full, "30.obj");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value()[0].extraDescs.size(), 127u);
    ASSERT_EQ(read.value()[0].affects.size(), 127u);
    EXPECT_EQ(read.value()[0].extraDescs[126].keywords, "kw");
    EXPECT_EQ(read.value()[0].affects[126].location, 1);
    // Holds for the canonical form because `full` already has its layout: extra descriptions
    // first, then applies, single blanks and nothing behind a '~'.
    EXPECT_EQ(Format(read.value()), full);

    // One more cannot be held: refused at its line, never cut.
    struct Over {
        std::string file;
        std::string error;
    };
    const int firstBlock = 9; // "#1" and the 7 lines of the sword come first
    // The error stands at the letter line of the 128th block, after 127 whole blocks. An extra
    // description takes 4 lines, giving 9 + 508 = 517; an apply takes 2, giving 9 + 254 = 263. In
    // the mixed case a pair takes 6 lines, giving 9 + 762 = 771, and the apply limit is hit first
    // because 'A' opens the pair.
    const Over overs[] = {
        {"#1\n" + Sword + ManyBlocks("E\nkw~\nText.\n~\n", 128) + "$\n",
         "30.obj line " + std::to_string(firstBlock + 127 * 4) +
             ": expected at most 127 extra descriptions in an object, found a 128th 'E' line"},
        {"#1\n" + Sword + ManyBlocks("A\n1 1\n", 128) + "$\n",
         "30.obj line " + std::to_string(firstBlock + 127 * 2) +
             ": expected at most 127 applies in an object, found a 128th 'A' line"},
        {"#1\n" + Sword + ManyBlocks("A\n1 1\nE\nkw~\nText.\n~\n", 128) + "$\n",
         "30.obj line " + std::to_string(firstBlock + 127 * 6) +
             ": expected at most 127 applies in an object, found a 128th 'A' line"},
    };
    for (const Over& over : overs) {
        SCOPED_TRACE(over.error);
        const auto refused = ParseObjects(over.file, "30.obj");
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(FormatError(refused.error()), over.error);
    }
}

// The limit of 127 holds for the entries of one object, not for the objects of a file; 250 of them
// must be read and kept in order, the last at index 249 with number 250.
TEST(ObjectFileRead, HoldsAFileOfAnySize) {
    std::string objects;
    for (int i = 0; i < 250; ++i) {
        objects += "#" + std::to_string(i + 1) + "\n" + Sword;
    }
    const auto read = ParseObjects(objects + "$\n", "30.obj");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value().size(), 250);
    EXPECT_EQ(read.value()[249].vnum, 250);
    EXPECT_EQ(Format(read.value()), objects + "$\n");
}

// ---------------------------------------------------------------------------------------
// Bad input: refused with the file, the line and what was expected.

struct BadCase {
    const char* name;
    std::string file;
    // Counted from 1. Where the text ends too soon, it is the last line there is: 5 when only the
    // five lines of `head` are given, and 1 for an empty file.
    int line;
    std::string message;
};

TEST(ObjectFileRead, RefusesBadInput) {
    const std::string head = "#3020\ndagger~\na dagger~\nA dagger.~\n~\n"; // lines 1-5
    const BadCase cases[] = {
        {"type not a number", head + "x g an\n0 0 0 0\n0 0 0\n$\n", 6,
         "expected the object type as a number, found 'x'"},
        {"type does not fit 16 bits", head + "32768 g an\n0 0 0 0\n0 0 0\n$\n", 6,
         "expected the object type as a number from -32768 to 32767, found '32768'"},
        {"wear flags missing", head + "5 g\n0 0 0 0\n0 0 0\n$\n", 6, "expected the wear flags..."},
        {"a value missing", head + "5 g a\n0 1 2\n0 0 0\n$\n", 7,
         "expected value 3 after '0 1 2', found the end of the line"},
        {"a value does not fit 32 bits", head + "5 g a\n0 1 2 -2147483649\n0 0 0\n$\n", 7,
         "expected value 3 as a number from -2147483648 to 2147483647, found '-2147483649'"},
        {"the rent missing", head + "5 g a\n0 0 0 0\n1 2\n$\n", 8,
         "expected the rent per day after '1 2', found the end of the line"},
        {"the cost not a number", head + "5 g a\n0 0 0 0\n1 2x 3\n$\n", 8,
         "expected the cost as a number, found '2x'"},
        {"an apply without its modifier", head + "5 g a\n0 0 0 0\n1 2 3\nA\n17\n$\n", 10,
         "expected the modifier of apply 1 after '17', found the end of the line"},
        {"an apply location not a number", head + "5 g a\n0 0 0 0\n1 2 3\nA\nA\n$\n", 10,
         "expected the location of apply 1 as a number, found 'A'"},
        {"an apply at location 0 would end the run",
         head + "5 g a\n0 0 0 0\n1 2 3\nA\n1 1\nA\n0 5\nA\n2 2\n$\n", 12,
         "expected the location of apply 2, found 0 (which would end the object's applies)"},
        {"an extra description without keywords would end the run",
         head + "5 g a\n0 0 0 0\n1 2 3\nE\n~\nText.\n~\n$\n", 10,
         "expected the keywords of extra description 1, found an empty keyword list (which "
         "would end the object's extra descriptions)"},
        {"end of the file inside an extra description",
         head + "5 g a\n0 0 0 0\n1 2 3\nE\nkw~\nNo end.\n", 11,
         "expected the text of extra description 1 ending in '~'..."},
        {"end of the file before '$'", head + "5 g a\n0 0 0 0\n1 2 3\n", 8,
         "expected an 'E', 'A' or 'T' line, the next object's '#' line or '$', found the end "
         "of the file"},
        {"end of the file after an apply", head + "5 g a\n0 0 0 0\n1 2 3\nA\n1 1\n", 10,
         "expected an 'E', 'A' or 'T' line, the next object's '#' line or '$', found the end "
         "of the file"},
        {"a type line without its wear flags", head + "12  ak\n0 0 0 0\n0 0 0\n", 6,
         "expected the wear flags after '12  ak', found the end of the line"},
        {"end of the file before the type line", head, 5,
         "expected the type line, found the end of the file"},
        {"end of the file in the alias list", "#3020\ndagger\n", 2,
         "expected the alias list ending in '~'..."},
        {"no '#' on the first line", "dagger~\n", 1,
         "expected '#' and the object's virtual number, found 'dagger~'"},
        {"the number after '#' does not fit", "#99999999999\n", 1,
         "expected the object's virtual number as a number from -2147483648 to 2147483647, "
         "found '99999999999'"},
        {"an unknown line after an object", head + "5 g a\n0 0 0 0\n1 2 3\nS\n$\n", 9,
         "expected '#' and the object's virtual number, found 'S'"},
        {"an empty file", "", 1, "expected an object's '#' line or '$', found the end of the file"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<ObjectDocument> read = ParseObjects(c.file, "30.obj");
        ASSERT_FALSE(read.ok());
        // The parser has no file of its own; it puts the name passed to ParseObjects into the
        // error.
        EXPECT_EQ(read.error().file, "30.obj");
        EXPECT_EQ(read.error().line, c.line);
        ExpectMessage(read.error().message, c.message);
    }
}

// Loading from disk reports just the last part of the path, so messages do not depend on where the
// test data lies.
TEST(ObjectFileRead, LoadNamesTheFile) {
    const auto bad = LoadObjects(ZW_TEST_DATA "/objects/bad/30.obj");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(FormatError(bad.error()),
              "30.obj line 17: expected the modifier of apply 2 as a number, found '+x'");

    const auto missing = LoadObjects(ZW_TEST_DATA "/objects/no-such-dir/31.obj");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().file, "31.obj");
    // A file that cannot be opened has no line to point at, and 0 stands for that because real
    // lines count from 1.
    EXPECT_EQ(missing.error().line, 0);

    const auto good = LoadObjects(ZW_TEST_DATA "/objects/30.obj");
    ASSERT_TRUE(good.ok()) << FormatError(good.error());
    ASSERT_EQ(good.value().size(), 2);
    ASSERT_FALSE(good.value()[1].extraDescs.empty());
    EXPECT_EQ(good.value()[1].extraDescs[0].keywords, "fountain");
}

// ---------------------------------------------------------------------------------------
// Writing

ObjectRecord Plain(int vnum) {
    ObjectRecord o;
    o.vnum = vnum;
    o.aliasList = "sword long";
    o.shortDesc = "a long sword";
    o.longDesc = "A long sword lies here.";
    o.type = 5;
    o.effectFlags = "g";
    o.wearFlags = "an";
    o.value0 = 0;
    o.value1 = 3;
    o.value2 = -4;
    o.value3 = 3;
    o.weight = 12;
    o.cost = 600;
    o.rentPerDay = 60;
    return o;
}

// A parsed file may carry large numbers, but writing one the servers take for the end of the file
// would hide the objects behind it. The check goes through FormatDocument and lies between the two
// numbers tried: 100000 is refused and 99998 passes.
TEST(ObjectFileWrite, ANumberThatWouldEndTheFileIsRefused) {
    const auto text = FormatDocument(ObjectFile, NewDocument<ObjectRecord>({Plain(100000)}), 30);
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().message.find("the number 100000 would end the file for the servers"),
              std::string::npos)
        << text.error().message;
    EXPECT_TRUE(FormatDocument(ObjectFile, NewDocument<ObjectRecord>({Plain(99998)}), 30).ok());
}

struct WriteCase {
    const char* name;
    // Applied to a fresh Plain(3021) for each case, so changes do not add up.
    std::function<void(ObjectRecord&)> change;
    std::string expected; // the object's lines from the action description on
};

// The expected text is `head`, the case's own lines and "$", compared as a whole, so an extra
// blank or line break anywhere fails the case.
TEST(ObjectFileWrite, Lines) {
    const std::string head = "#3021\nsword long~\na long sword~\nA long sword lies here.~\n";
    const std::string numbers = "0 3 -4 3\n12 600 60\n";
    const WriteCase cases[] = {
        {"no extra descriptions, no applies", [](ObjectRecord&) {}, "~\n5 g an\n" + numbers},
        {"an action description ending in a line break",
         [](ObjectRecord& o) { o.actionDesc = "It hums.\n"; }, "It hums.\n~\n5 g an\n" + numbers},
        {"an action description without one", [](ObjectRecord& o) { o.actionDesc = "It hums."; },
         "It hums.~\n5 g an\n" + numbers},
        {"empty flag strings are written as 0",
         [](ObjectRecord& o) {
             // An empty field would leave only blanks on the type line. The reader takes a run of
             // blanks as one separator, so it would find the flags missing and refuse the file;
             // "0" keeps the piece in its place.
             o.effectFlags.clear();
             o.wearFlags.clear();
         },
         "~\n5 0 0\n" + numbers},
        {"extra descriptions then applies",
         [](ObjectRecord& o) {
             // A text that is not empty gets a line break before its "~" line, the one the reader
             // drops again; the empty text of "hilt" gets none. The action description above is
             // written without any addition.
             o.affects = {{18, 2}};
             o.extraDescs = {{"blade", "Sharp.\nVery."}, {"hilt", ""}};
         },
         "~\n5 g an\n" + numbers + "E\nblade~\nSharp.\nVery.\n~\nE\nhilt~\n~\nA\n18 2\n"},
        {"every entry in its order",
         [](ObjectRecord& o) {
             // Entries are not sorted: location 3 stays ahead of location 1.
             o.extraDescs = {{"a", "A."}, {"b", "B."}};
             o.affects = {{3, 3}, {1, -1}};
         },
         "~\n5 g an\n" + numbers + "E\na~\nA.\n~\nE\nb~\nB.\n~\nA\n3 3\nA\n1 -1\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectRecord object = Plain(3021);
        c.change(object);
        EXPECT_EQ(Format({object}), head + c.expected + "$\n");
    }
}

// An empty text would be refused on reading, since a '#' line or '$' must come first, so even a
// document without objects needs its "$" line.
TEST(ObjectFileWrite, NoObjectsIsADollarLine) {
    EXPECT_EQ(Format(std::vector<ObjectRecord>{}), "$\n");
    EXPECT_EQ(Format(std::vector<ObjectRecord>{}, LineEnd::CRLF), "$\r\n");
}

// Fills the middle record with texts that are hard to carry through the format and sends it
// through writing and reading in both line end styles. Its neighbours show that nothing spills
// over into the records around it.
TEST(ObjectFileWrite, WhatIsWrittenReadsBackTheSame) {
    std::vector<ObjectRecord> objects = {Plain(10), Plain(11), Plain(12)};
    objects[1].effectFlags.clear();
    objects[1].wearFlags.clear();
    objects[1].actionDesc = "You feel\nstrange.\n";
    objects[1].extraDescs = {{"blade", "Ends in a break.\n"},
                             {"hilt", ""},
                             {"gem, red", "\xff bytes, commas, \"quotes\" and $ signs"},
                             {"cr", "Ends in a lone CR\r"}};
    objects[1].affects = {{12, -30000}};
    objects[2].effectFlags.clear();
    objects[2].actionDesc = "No break.";
    for (LineEnd style : {LineEnd::LF, LineEnd::CRLF}) {
        const std::string text = Format(objects, style);
        const auto read = ParseObjects(text, "30.obj");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        const ObjectDocument& back = read.value();
        ASSERT_EQ(back.size(), 3);
        EXPECT_EQ(back.lineEnd, style);
        // Writing again must change nothing, although the cleared flags have become "0" in the
        // record read back: "" and "0" give the same text.
        EXPECT_EQ(Format(back), text);
        const ObjectRecord& o = back[1];
        ASSERT_EQ(o.extraDescs.size(), 4u);
        ASSERT_EQ(o.affects.size(), 1u);
        // No flags are written as "0", which the server reads as no flags.
        EXPECT_EQ(o.effectFlags, "0");
        EXPECT_EQ(o.wearFlags, "0");
        EXPECT_EQ(o.actionDesc, "You feel\nstrange.\n");
        // The writer adds a line break and the reader drops one, so the break that belongs to the
        // text has to survive. Were none added, the text would come back without its last '\n'.
        EXPECT_EQ(o.extraDescs[0].description, "Ends in a break.\n");
        EXPECT_EQ(o.extraDescs[1].description, "");
        EXPECT_EQ(o.extraDescs[2].keywords, "gem, red");
        EXPECT_EQ(o.extraDescs[2].description, objects[1].extraDescs[2].description);
        // In an LF file a '\n' put behind this '\r' would look like a CRLF line end. The '\r' must
        // still come back as text, and the style must still be recognised as LF.
        EXPECT_EQ(o.extraDescs[3].description, "Ends in a lone CR\r");
        EXPECT_EQ(o.affects[0].modifier, -30000);
        EXPECT_EQ(back[2].effectFlags, "0");
        // Empty effect flags alone do not disturb the wear flags behind them.
        EXPECT_EQ(back[2].wearFlags, "an");
        EXPECT_EQ(back[2].actionDesc, "No break.");
    }
}

TEST(ObjectFileWrite, WhatTheTypeLineHoldsIsWrittenBackAsRead) {
    // Read up to a comma and cut at blanks, the type line takes a "~" or a quote inside a
    // piece as a byte of the piece.
    const std::string file = "#1\na~\nb~\nc~\n~\n5 a~ \"b\"\n0 0 0 0\n0 0 0\n$\n";
    const auto read = ParseObjects(file, "30.obj");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value()[0].effectFlags, "a~");
    EXPECT_EQ(read.value()[0].wearFlags, "\"b\"");
    // The type line is not a tilde text, so a '~' there ends nothing and the writer lets it pass;
    // what it refuses in flags is whatever would split the line.
    EXPECT_EQ(Format(read.value()), file);
}

// Each change puts one thing into a record that would be read back differently or not at all. A
// '~' is refused even at the very end of a text, and 128 entries are one more than fit.
TEST(ObjectFileWrite, RefusesRecordsThatWouldCorruptTheFile) {
    const std::pair<std::function<void(ObjectRecord&)>, std::string> cases[] = {
        {[](ObjectRecord& o) { o.aliasList = "sw~ord"; },
         "the alias list holds a '~', which would end it early"},
        {[](ObjectRecord& o) { o.shortDesc = "~"; },
         "the short description holds a '~', which would end it early"},
        {[](ObjectRecord& o) { o.longDesc = "A sword~"; },
         "the long description holds a '~', which would end it early"},
        {[](ObjectRecord& o) { o.actionDesc = "Hums.\n~\n"; },
         "the action description holds a '~', which would end it early"},
        {[](ObjectRecord& o) {
             o.extraDescs = {{"a", "A."}, {"b~", "B."}};
         },
         "the keywords of extra description 2 hold a '~', which would end them early"},
        {[](ObjectRecord& o) {
             o.extraDescs = {{"a", "A~."}};
         },
         "the text of extra description 1 holds a '~', which would end it early"},
        {[](ObjectRecord& o) { o.wearFlags = "a b"; },
         "the wear flags hold a blank, a comma or a line break, which would split the type line"},
        {[](ObjectRecord& o) { o.effectFlags = "a,b"; },
         "the effect flags hold a blank, a comma or a line break, which would split the type "
         "line"},
        {[](ObjectRecord& o) {
             o.extraDescs = {{"a", "A."}, {"", "B."}};
         },
         "the keywords of extra description 2 are empty"},
        {[](ObjectRecord& o) {
             o.affects = {{1, 1}, {0, 2}};
         },
         "apply 2 has no location"},
        {[](ObjectRecord& o) {
             o.extraDescs.assign(128, {"kw", "Text."});
         },
         "128 extra descriptions are more than the 127 an object can hold"},
        {[](ObjectRecord& o) {
             o.affects.assign(128, {1, 0});
         },
         "128 applies are more than the 127 an object can hold"},
    };
    const TempDir dir("zw-test-object-refuse");
    const fs::path path = dir / "30.obj";
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        ObjectDocument document = NewDocument<ObjectRecord>({Plain(3020), Plain(3021)});
        // The second of two records is changed, so the message has to single it out by both its
        // number, 3021, and its place in the file, counted from 1.
        change(document.entries[1].record);
        const auto text = FormatObjects(document);
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error().message, "object 3021 (record 2): " + message);

        // The temporary stream closes at the end of this statement, so "old" is on disk before
        // WriteObjects runs. It is written anew for each case, and binary mode keeps '\n' a single
        // byte on platforms that would translate it.
        std::ofstream(path, std::ios::binary) << "old\n";
        const Status written = WriteObjects(path.string(), document);
        ASSERT_FALSE(written.ok());
        // The fault lies in a record and not in a line of text, so the file name is followed by
        // the message without a line number.
        EXPECT_EQ(FormatError(written.error()), "30.obj: object 3021 (record 2): " + message);
        // The refusal has to come before the target is touched, or the user would lose the old
        // file to a document that cannot be written.
        EXPECT_EQ(ReadBytes(path), "old\n");
    }
}

TEST(ObjectFileWrite, WritesAtomicallyAndReportsFailure) {
    const TempDir dir("zw-test-object-write");
    ObjectRecord object = Plain(3021);
    object.extraDescs = {{"blade", "Sharp."}};
    const ObjectDocument document = NewDocument<ObjectRecord>({object});
    const fs::path path = dir / "30.obj";
    // The target exists beforehand, so the write has to replace a file and not just create one.
    std::ofstream(path, std::ios::binary) << "old\n";
    ASSERT_TRUE(WriteObjects(path.string(), document).ok());
    const auto read = LoadObjects(path.string());
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ExpectSameRecords(read.value(), document);
    // The single entry is 30.obj itself; anything more would be left over from writing.
    EXPECT_EQ(EntryCount(dir.path()), 1) << "no temporary file is left behind";

    // Run after the count above, with a folder that was not created, so the write has nowhere to
    // put its file and must report that under the bare file name.
    ExpectMissingFolderRefused(WriteObjects((dir / "missing" / "31.obj").string(), document),
                               "31.obj");
}

// ---------------------------------------------------------------------------------------
// The server's own files

TEST(ObjectFileStock, EveryFileReadsAndWritesBackStably) {
    // Passes the same ObjectFile used with Parsed and FormatDocument above, so the shared check
    // reads and writes real files by the rules tested here on small texts.
    ExpectStockFilesRewriteStably(ObjectFile, "obj");
}

} // namespace
