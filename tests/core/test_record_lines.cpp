/*
 * Checks the helpers that handle single lines of the world files: the number on a '#' line, the
 * line that ends a file, texts closed by '~', and the wording used when a limit is passed or a
 * text cannot be written. Each test hands a helper a literal string and compares the value or
 * message it gives. Where a read may throw, the test passes it as a callback to FailureOf, which
 * turns the ParseError into text, so good and bad input can share one table.
 */
#include "core/RecordLines.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zw;

// The message of the ParseError `body` throws reading `data`, with its line; "" when it
// throws none.
std::string FailureOf(const std::string& data, const std::function<void(TextReader&)>& body) {
    // The reader's name, "t.obj", stays out of the result, which holds just the error's line and
    // message.
    TextReader in(data, "t.obj");
    try {
        body(in);
    } catch (const ParseError& e) {
        return "line " + std::to_string(e.error.line) + ": " + e.error.message;
    }
    return "";
}

// The ending follows the last digit, except that 11, 12 and 13 take "th", behind hundreds too: 101
// gives "101st", but 111 gives "111th".
TEST(RecordLines, OrdinalsInTheLimitMessages) {
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},     {10, "10th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},     {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {101, "101st"}, {102, "102nd"},   {111, "111th"}, {112, "112th"},
        {113, "113th"}, {128, "128th"}, {1001, "1001st"},
    };
    for (const auto& [n, ordinal] : cases) {
        EXPECT_EQ(Ordinal(n), ordinal);
    }
    // The input can be empty because FailOverLimit is given its line, 7, by the caller. The
    // ordinal is the limit plus one: 127 + 1 gives "128th".
    EXPECT_EQ(FailureOf("",
                        [](TextReader& in) {
                            FailOverLimit(in, 7, 127, "applies in an object", "'A' line");
                        }),
              "line 7: expected at most 127 applies in an object, found a 128th 'A' line");
}

TEST(RecordLines, TheNumberOfTheHashLine) {
    // The number as sscanf's "#%d" reads it: what follows its digits is never read.
    const struct {
        const char* text;
        std::int32_t vnum;
        std::string failure;
    } cases[] = {
        {"#3001", 3001, ""},
        {"#3001#7 ", 3001, ""},
        {"  #3001\t ", 3001, ""},
        {"#3001~", 3001, ""},
        {"#30 01", 30, ""},
        {"# 3001", 3001, ""},
        {"#-5", -5, ""},
        {"#32767", 32767, ""},
        // CircleMUD 3 keeps the number in 16 bits with a sign.
        {"#40000", 0,
         "line 1: expected the room number as a number from -32768 to 32767, found 40000 "
         "(CircleMUD 3 keeps it in 16 bits with a sign)"},
        {"3001", 0, "line 1: expected '#' and the room number, found '3001'"},
        {"D6#3001", 0, "line 1: expected '#' and the room number, found 'D6#3001'"},
        {"#x3001", 0, "line 1: expected the room number as a number, found 'x3001'"},
        {"#", 0, "line 1: expected the room number as a number, found ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FailureOf(std::string(c.text) + "\n",
                            [&](TextReader& in) {
                                const RecordLine line = NextLine(in, "a room");
                                // In a case with a failure the exception leaves this lambda before
                                // the comparison is made, so the 0 in that case's `vnum` is a
                                // filler and not an expected value.
                                EXPECT_EQ(ReadVnum(in, line, "the room number"), c.vnum);
                            }),
                  c.failure);
    }
}

TEST(RecordLines, TheLinesThatEndAFile) {
    // A number from 99999 to 2147483647 behind the '#' ends the file, whether a blank or a '+'
    // precedes it or a letter follows. 2147483648 no longer fits in 32 bits and ends nothing.
    for (const char* ends :
         {"$", "$~", "#99999", "#100000", "# 99999", "#+99999", "#99999x", "#2147483647"}) {
        EXPECT_TRUE(EndsFile({ends, 1, 0})) << ends;
    }
    for (const char* goesOn :
         {"#3001", "#99998", "#-99999", "#", "#x99999", "S", "* $", "#2147483648"}) {
        EXPECT_FALSE(EndsFile({goesOn, 1, 0})) << goesOn;
    }
}

TEST(RecordLines, TildeTextsDropTheRestOfTheirLine) {
    // The servers drop all that follows the "~" on its line, a comma included.
    TextReader in("guard~, the old one\nLong.\n~,0 0 0\nthe rest\n", "t.obj");
    EXPECT_EQ(ReadTildeLine(in, "the alias list"), "guard");
    EXPECT_EQ(ReadDescriptionLine(in, "the long description"), "Long.");
    EXPECT_EQ(in.ReadLine("a line"), "the rest");

    // A file that ends right behind the "~" ends the text; the read after it fails.
    EXPECT_EQ(FailureOf("a~",
                        [](TextReader& r) {
                            ReadTildeLine(r, "the alias list");
                            ReadTildeLine(r, "the short description");
                        }),
              "line 1: expected the short description ending in '~', found the end of the file");
}

TEST(RecordLines, WhatAWriterRefuses) {
    EXPECT_TRUE(HoldsTilde("a~"));
    EXPECT_FALSE(HoldsTilde("a-b\n"));
    EXPECT_EQ(TildeRefusal("the name"), "the name holds a '~', which would end it early");
    // The flag marks a plural field name: "holds" and "it" become "hold" and "them".
    EXPECT_EQ(TildeRefusal("the keywords", true),
              "the keywords hold a '~', which would end them early");

    for (const char* splits : {"a b", "a\tb", "a\nb", "a,b", " "}) {
        EXPECT_TRUE(SplitsLine(splits)) << splits;
    }
    // A lone CR, a quote and a '~' do not split a line, and neither does an empty text; '~' has
    // its own check, HoldsTilde.
    for (const char* stays : {"", "ab", "a~b", "a\"b", "8193", "a\rb"}) {
        EXPECT_FALSE(SplitsLine(stays)) << stays;
    }
    EXPECT_EQ(SplitRefusal("the wear flags", true, "the type line"),
              "the wear flags hold a blank, a comma or a line break, which would split the type "
              "line");
    EXPECT_EQ(SplitRefusal("the mobile type", false, "its line"),
              "the mobile type holds a blank, a comma or a line break, which would split its line");
}

} // namespace
