/*
 * Checks how text is taken apart by TextReader and put together by TextWriter: lines, comma
 * fields, tilde-ended texts, numbers and line breaks. A reader keeps a position and a line count,
 * so the order of calls on one reader matters: each read starts where the one before it stopped.
 * Failures arrive as ParseError and are compared as the full FormatError text, which pins the
 * wording, the file name and the line number together. The last tests close the loop by reading
 * back what was written, first single descriptions and then whole room files.
 */
#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "rooms/records/RoomWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using zw::LineEnd;
using zw::ParseError;
using zw::TextReader;

// Runs `body` on a reader over `data` and returns the error it raised ("" when none).
std::string FailureOf(const std::string& data, const std::function<void(TextReader&)>& body) {
    TextReader in(data, "t.wld");
    // Only ParseError is turned into text. Another exception type passes through to the test
    // framework and fails the test there, so it can't be mistaken for the "" of a clean run.
    try {
        body(in);
    } catch (const ParseError& e) {
        return zw::FormatError(e.error);
    }
    return "";
}

// ---------------------------------------------------------------------------------------
// Line reads

struct LineCase {
    // Shown through SCOPED_TRACE when a check fails, so it has to tell the cases of one table
    // apart.
    const char* name;
    std::string data;
    std::vector<std::string> lines; // what successive ReadLine calls return
};

TEST(ReadLine, TheServersLineRules) {
    // Only LF, or CR directly before LF, ends a line: "a\rb\nc\n" gives "a\rb" and "c". Blanks are
    // dropped at the front alone, so "  \tD0 \nS" gives "D0 " with its trailing blank, and a
    // caller that doesn't want it has to trim.
    const LineCase cases[] = {
        {"plain lines", "abc\ndef\n", {"abc", "def"}},
        {"leading blanks skipped, trailing kept", "  \tD0 \nS", {"D0 ", "S"}},
        {"empty line gives empty text", "\n\nx\n", {"", "", "x"}},
        {"a comma is a byte of the line", "a, b,c\nd\n", {"a, b,c", "d"}},
        {"so is a quote", "\"300 0 0\"\nd\n", {"\"300 0 0\"", "d"}},
        {"CR LF line breaks", "abc\r\ndef\r\n", {"abc", "def"}},
        {"mixed line breaks", "abc\r\ndef\nghi\r\n", {"abc", "def", "ghi"}},
        {"lone CR is a byte of the line", "a\rb\nc\n", {"a\rb", "c"}},
        {"last line without a line break", "abc\ndef", {"abc", "def"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextReader in(c.data, "t.wld");
        for (const auto& expected : c.lines) {
            EXPECT_EQ(in.ReadLine("a line"), expected);
        }
        // Guards against surplus lines. After "abc\ndef\n" two reads must reach the end: the final
        // line break closes "def" and doesn't open a third, empty line.
        EXPECT_TRUE(in.atEnd());
    }

    // The indented flag belongs to the line read last. Reading " S" sets it although the blank
    // itself is skipped from the result, and reading the unindented "S" must clear it again.
    TextReader in(" S\nS\n", "t.wld");
    in.ReadLine("a line");
    EXPECT_TRUE(in.indented());
    in.ReadLine("a line");
    EXPECT_FALSE(in.indented());
}

TEST(ReadField, CommaQuoteAndBlankRules) {
    // A comma ends a field but not the line, so "a, b,c" takes three reads, the second of which
    // skips the blank before "b". A comma at the end of a line leaves an empty rest, which the
    // next read returns as "" before moving on to "b". Text between a closing quote and the next
    // comma or line break is dropped: "\"a\"x,y" gives "a" and "y", and the "x" is lost.
    const LineCase cases[] = {
        {"plain lines", "abc\ndef\n", {"abc", "def"}},
        {"leading blanks skipped, trailing kept", "  \tD0 \nS", {"D0 ", "S"}},
        {"comma leaves the rest to the next read", "a, b,c\nd\n", {"a", "b", "c", "d"}},
        {"comma at the end of a line", "a,\nb\n", {"a", "", "b"}},
        {"quoted text runs to the next quote", "\"a, b\" c\nd\n", {"a, b", "d"}},
        {"after the closing quote a comma still splits", "\"a\"x,y\n", {"a", "y"}},
        {"unclosed quote ends at its line", "\"abc\ndef\n", {"abc", "def"}},
        {"CR LF line breaks", "abc\r\ndef\r\n", {"abc", "def"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextReader in(c.data, "t.dat");
        for (const auto& expected : c.lines) {
            EXPECT_EQ(in.ReadField("a field"), expected);
        }
        // As with whole lines, the listed fields must use up the data, so an extra empty field
        // after the last line break would fail here.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ReadLine, CountsLines) {
    TextReader in("a\r\nb,c\nd\n", "t.wld");
    // Counting starts at 1, and a CR LF pair counts as one line break.
    EXPECT_EQ(in.line(), 1);
    in.ReadLine("x");
    EXPECT_EQ(in.line(), 2);
    in.ReadField("x"); // "b": the comma keeps the read on line 2
    EXPECT_EQ(in.line(), 2);
    // This read takes "c" and the line break behind it, which is what moves the count to 3.
    in.ReadField("x");
    EXPECT_EQ(in.line(), 3);
    // Reading "d" consumes the final line break, so the count becomes 4 although no text stands on
    // that line.
    in.ReadLine("x");
    EXPECT_EQ(in.line(), 4);
}

TEST(ReadLine, FailsAtTheEndOfTheFile) {
    EXPECT_EQ(FailureOf("", [](TextReader& in) { in.ReadLine("the room's '#' line"); }),
              "t.wld line 1: expected the room's '#' line, found the end of the file");
    // A file ending in a line break names its last line, not the empty one after it.
    EXPECT_EQ(FailureOf("a\nb\n",
                        [](TextReader& in) {
                            in.ReadLine("x");
                            in.ReadLine("x");
                            in.ReadLine("the 'S' line");
                        }),
              "t.wld line 2: expected the 'S' line, found the end of the file");
}

// ---------------------------------------------------------------------------------------
// Tilde texts and descriptions

struct TildeCase {
    const char* name;
    std::string data;
    // Expected text up to the tilde, with each CR LF turned into "\n" and no line break dropped.
    std::string tilde;       // ReadTilde
    // The same text less one line break directly before the tilde, if there is one.
    std::string description; // ReadDescription
};

TEST(ReadTilde, TextsAndTheDescriptionRule) {
    // A description loses at most one final line break: "One.\n\n~" reads as "One.\n", not "One.".
    // It follows that "~" and "\n~" both read as "". A CR counts as part of a break only when LF
    // follows it directly, so "abc\r~" keeps its CR and "abc\r\r\n~" keeps the first of its two.
    const TildeCase cases[] = {
        {"same line", "The Temple~\n", "The Temple", "The Temple"},
        {"commas and quotes are text", "a, \"b\"~", "a, \"b\"", "a, \"b\""},
        {"lone tilde is empty", "~\n", "", ""},
        {"empty line before the tilde is empty", "\n~\n", "\n", ""},
        {"empty CR LF line before the tilde is empty", "\r\n~\r\n", "\n", ""},
        {"LF description", "One.\nTwo.\n~\n", "One.\nTwo.\n", "One.\nTwo."},
        {"CR LF description", "One.\r\nTwo.\r\n~\r\n", "One.\nTwo.\n", "One.\nTwo."},
        {"mixed description", "One.\r\nTwo.\n~\n", "One.\nTwo.\n", "One.\nTwo."},
        {"description ending in a line break keeps it", "One.\n\n~\n", "One.\n\n", "One.\n"},
        {"tilde behind text drops nothing", "A fido is here.~\n", "A fido is here.",
         "A fido is here."},
        {"lone CR before the tilde is kept", "abc\r~\n", "abc\r", "abc\r"},
        {"CR CR LF keeps the first CR", "abc\r\r\n~", "abc\r\n", "abc\r"},
        {"8-bit bytes kept", "caf\xe9 \x01\xff~", "caf\xe9 \x01\xff", "caf\xe9 \x01\xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading moves the position past the tilde, so each of the two methods needs its own
        // reader over the same data.
        TextReader a(c.data, "t.wld");
        EXPECT_EQ(a.ReadTilde("a text"), c.tilde);
        TextReader b(c.data, "t.wld");
        EXPECT_EQ(b.ReadDescription("a text"), c.description);
    }
}

TEST(ReadTilde, LinesAfterATextAndTheRestOfItsLine) {
    TextReader in("Name~ rest\nOne\r\nTwo\r\n~\r\nnext\n", "t.wld");
    // The read stops directly behind the tilde and leaves " rest" on the line. The ReadLine that
    // follows skips the blank and returns "rest".
    EXPECT_EQ(in.ReadTilde("the name"), "Name");
    EXPECT_EQ(in.ReadLine("the rest"), "rest");
    EXPECT_EQ(in.line(), 2);
    EXPECT_EQ(in.ReadDescription("the description"), "One\nTwo");
    EXPECT_EQ(in.line(), 4);
    EXPECT_EQ(in.ReadLine("the rest"), "");
    EXPECT_EQ(in.ReadLine("the next"), "next");
}

TEST(ReadTilde, FailsWithoutATilde) {
    EXPECT_EQ(FailureOf("a\nb\nc\n",
                        [](TextReader& in) {
                            in.ReadLine("x");
                            in.ReadTilde("the room name");
                        }),
              "t.wld line 2: expected the room name ending in '~', found no '~' up to the end "
              "of the file");
    // With nothing left to read at all the message is a different one: it reports the end of the
    // file instead of a missing '~'.
    EXPECT_EQ(FailureOf("", [](TextReader& in) { in.ReadDescription("the description"); }),
              "t.wld line 1: expected the description ending in '~', found the end of the file");
}

TEST(TextReader, LineEndStyleIsTheFirstBreaks) {
    // Later breaks don't change the style, and a lone CR isn't a break, so "a\rb\n" counts as LF.
    // Data without a break, such as "$", falls back to the platform's own style.
    EXPECT_EQ(TextReader("a\r\nb\n", "t").lineEnd(), zw::LineEnd::CRLF);
    EXPECT_EQ(TextReader("a\nb\r\n", "t").lineEnd(), zw::LineEnd::LF);
    EXPECT_EQ(TextReader("a\rb\n", "t").lineEnd(), zw::LineEnd::LF);
    EXPECT_EQ(TextReader("$", "t").lineEnd(), zw::NativeLineEnd());
}

// ---------------------------------------------------------------------------------------
// Pieces and numbers

TEST(SplitBlanks, RunsAndEndsGiveNoEmptyPieces) {
    using V = std::vector<std::string_view>;
    // A run of blanks or tabs acts as one separator, and blanks at either end add nothing, so
    // blank-only text gives no pieces.
    EXPECT_EQ(zw::SplitBlanks("17  2 "), (V{"17", "2"}));
    EXPECT_EQ(zw::SplitBlanks(" 0 -1\t3001"), (V{"0", "-1", "3001"}));
    EXPECT_EQ(zw::SplitBlanks(""), V{});
    EXPECT_EQ(zw::SplitBlanks("   "), V{});
    // Here each blank separates by itself: the two blanks in "30  0" give three pieces with an
    // empty one in the middle, and empty text gives one empty piece rather than none.
    EXPECT_EQ(zw::SplitSingleBlanks("30  0"), (V{"30", "", "0"}));
    EXPECT_EQ(zw::SplitSingleBlanks("9  "), (V{"9", "", ""}));
    EXPECT_EQ(zw::SplitSingleBlanks(""), (V{""}));
    EXPECT_EQ(zw::TrimTrailingBlanks("D0 \t "), "D0");
    EXPECT_EQ(zw::TrimTrailingBlanks(" "), "");
}

struct NumberCase {
    std::string text;
    bool wide; // ToInt32 (true) or ToInt16
    // Compared only when the conversion succeeds, so rows that expect an error carry a plain 0.
    long long value;
    const char* error; // "" when the text converts
};

TEST(Numbers, ConvertOrFailNamingTheField) {
    // The limits of both widths are tested on each side: 32767 converts as 16 bits while 32768
    // fails with a message naming the range. Digits too many for 32 bits get that same range
    // message, whereas text that isn't wholly a number, such as "12a" or "1.5", gets the other
    // one.
    const NumberCase cases[] = {
        {"0", true, 0, ""},
        {"3001", true, 3001, ""},
        {"-1", true, -1, ""},
        {"+200", true, 200, ""},
        {"2147483647", true, 2147483647, ""},
        {"-2147483648", true, -2147483648LL, ""},
        {"32767", false, 32767, ""},
        {"-32768", false, -32768, ""},
        {"x", false, 0, "t.wld line 7: expected the sector type as a number, found 'x'"},
        {"", true, 0, "t.wld line 7: expected the sector type as a number, found ''"},
        {"-", true, 0, "t.wld line 7: expected the sector type as a number, found '-'"},
        {"12a", true, 0, "t.wld line 7: expected the sector type as a number, found '12a'"},
        {"1.5", true, 0, "t.wld line 7: expected the sector type as a number, found '1.5'"},
        {"--1", true, 0, "t.wld line 7: expected the sector type as a number, found '--1'"},
        {"32768", false, 0,
         "t.wld line 7: expected the sector type as a number from -32768 to 32767, found "
         "'32768'"},
        {"2147483648", true, 0,
         "t.wld line 7: expected the sector type as a number from -2147483648 to 2147483647, "
         "found '2147483648'"},
        {"99999999999999999999999", true, 0,
         "t.wld line 7: expected the sector type as a number from -2147483648 to 2147483647, "
         "found '99999999999999999999999'"},
    };
    const TextReader in("", "t.wld");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            const long long got = c.wide ? zw::ToInt32(in, 7, c.text, "the sector type")
                                         : zw::ToInt16(in, 7, c.text, "the sector type");
            // Reached only when nothing was thrown, so a row that expects an error fails here. In
            // the opposite case the catch block compares the message with "" and fails there.
            EXPECT_STREQ(c.error, "");
            EXPECT_EQ(got, c.value);
        } catch (const ParseError& e) {
            EXPECT_EQ(zw::FormatError(e.error), c.error);
        }
    }
}

TEST(Piece, NamesWhatIsMissing) {
    const TextReader in("", "t.wld");
    const auto pieces = zw::SplitBlanks("30 cdeh");
    // The index counts from 0, so 1 picks the second piece, and 2 below is the first index past
    // the end.
    EXPECT_EQ(zw::Piece(in, 3, pieces, 1, "the room flags"), "cdeh");
    try {
        zw::Piece(in, 3, pieces, 2, "the sector type");
        // FAIL returns from the test at once, so when no error is raised the checks below it don't
        // run.
        FAIL();
    } catch (const ParseError& e) {
        EXPECT_EQ(zw::FormatError(e.error),
                  "t.wld line 3: expected the sector type after '30 cdeh', found the end of the "
                  "line");
    }
    try {
        // With no pieces there is no text to quote after the word "after", so the message calls
        // the line empty instead.
        zw::Piece(in, 4, {}, 0, "the door flag");
        FAIL();
    } catch (const ParseError& e) {
        EXPECT_EQ(zw::FormatError(e.error),
                  "t.wld line 4: expected the door flag, found an empty line");
    }
}

TEST(QuoteFound, CutsLongTexts) {
    EXPECT_EQ(zw::QuoteFound("x"), "'x'");
    // The cut keeps the first 60 bytes and puts the dots inside the quotes, so a 100-byte text is
    // shown in 65 characters.
    EXPECT_EQ(zw::QuoteFound(std::string(100, 'a')), "'" + std::string(60, 'a') + "...'");
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(TextWriter, WritesTheStyleItIsGiven) {
    zw::TextWriter lf(zw::LineEnd::LF);
    lf.Line("a\nb");
    lf.EndLine();
    EXPECT_EQ(lf.str(), "a\nb\n\n");
    // A CR before a line break cannot stand in an LF file: the file is written CR LF.
    lf.Text("c\r");
    // This break lands directly behind the CR. Written as a bare LF the two would read back as one
    // CR LF break and the CR would be lost, so the next str() gives CR LF throughout, including
    // the lines added earlier.
    lf.EndLine();
    EXPECT_EQ(lf.str(), "a\r\nb\r\n\r\nc\r\r\n");
    zw::TextWriter crlf(zw::LineEnd::CRLF);
    crlf.Line("a\nb");
    crlf.Text("c\r");
    crlf.EndLine();
    EXPECT_EQ(crlf.str(), "a\r\nb\r\nc\r\r\n");
}

TEST(TextWriter, DescriptionsReadBackUnchanged) {
    struct Case {
        std::string text;
        LineEnd style;
        std::string written;
    };
    // The writer adds a break before the tilde, which ReadDescription takes off again, so a text
    // ending in "\n" is written with two. Empty text gets no such break. Text ending in CR in LF
    // style has its tilde directly behind it, because an added LF would merge with the CR. The
    // reader then finds no break to drop and returns the CR intact.
    const Case cases[] = {
        {"", LineEnd::LF, "~\n"},
        {"", LineEnd::CRLF, "~\r\n"},
        {"One.\nTwo.", LineEnd::LF, "One.\nTwo.\n~\n"},
        {"One.\nTwo.", LineEnd::CRLF, "One.\r\nTwo.\r\n~\r\n"},
        {"Ends in a break.\n", LineEnd::LF, "Ends in a break.\n\n~\n"},
        {"Ends in a CR\r", LineEnd::LF, "Ends in a CR\r~\n"},
        {"Ends in a CR\r", LineEnd::CRLF, "Ends in a CR\r\r\n~\r\n"},
    };
    for (const auto& c : cases) {
        // PrintToString shows CR and LF as escapes, so a failing case stays readable in the test
        // output.
        SCOPED_TRACE(::testing::PrintToString(c.written));
        zw::TextWriter out(c.style);
        out.Description(c.text);
        const std::string written = out.str();
        EXPECT_EQ(written, c.written);
        TextReader in(written, "t.wld");
        EXPECT_EQ(in.ReadDescription("a description"), c.text);
    }
}

TEST(BareFileName, DropsTheDirectory) {
    // Both '/' and '\\' count as separators, whichever platform the test runs on.
    EXPECT_EQ(zw::BareFileName("/mud/wld/30.wld"), "30.wld");
    EXPECT_EQ(zw::BareFileName("C:\\mud\\wld\\30.wld"), "30.wld");
    EXPECT_EQ(zw::BareFileName("30.wld"), "30.wld");
}

} // namespace

namespace {

// A CR byte standing directly before a line break (from a file mixing LF and CR LF) is
// kept through a write and a second read.
TEST(TextWriterLineEnds, CrBeforeLineBreakSurvivesRewrite) {
    // One call parses and writes a single time. The second pass comes from feeding the result back
    // in, as the checks below do.
    const auto roomTwice = [](const std::string& in) {
        return zw::test::Written(zw::FormatRooms(zw::test::Parsed(zw::RoomFile, in, "1.wld"), 1,
                                                 zw::WriteForm::Canonical));
    };
    // The description is CR, CR LF, then "x": the first CR is text and the next two bytes are its
    // line break. In an LF file that CR would melt into the break on the next read.
    const std::string once = roomTwice("#1\nname~\n\r\r\nx~\n1 0 0\nS\n$\n");
    ASSERT_FALSE(once.empty());
    // The CR survives only in a CR LF file: the whole file is written so.
    EXPECT_EQ(once, "#1\r\nname~\r\n\r\r\nx~\r\n1 0 0\r\nS\r\n$\r\n");
    // Output that is parsed and written again must not change by a byte, so repeated saves neither
    // add nor lose a CR.
    EXPECT_EQ(roomTwice(once), once);

    // A later room holding the CR makes the whole file CR LF, the rooms before it and the
    // "$" line included, so that it reads back in the style it was written in.
    const std::string later = roomTwice("#1\nA~\n~\n1 0 0\nS\n#2\nname~\n\r\r\nx~\n1 0 0\nS\n$\n");
    EXPECT_EQ(later, "#1\r\nA~\r\n~\r\n1 0 0\r\nS\r\n#2\r\nname~\r\n\r\r\nx~\r\n1 0 0\r\n"
                     "S\r\n$\r\n");
    EXPECT_EQ(roomTwice(later), later);
}

} // namespace
