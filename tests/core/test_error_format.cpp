/*
 * Checks the text shown for an error: file name, line and message, with control bytes made
 * visible. Errors built by hand go straight to FormatError, while the last test starts from
 * QuoteFound and from a failed parse, so escapes made while quoting meet those made while
 * formatting.
 */
#include "core/Result.h"
#include "core/TextReader.h"
#include "rooms/records/RoomReader.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct FormatCase {
    zw::Error error;
    const char* expected;
};

TEST(ErrorFormat, NamesFileLineAndMessage) {
    const FormatCase cases[] = {
        {{"30.wld", 12, "expected the sector type as a number, found 'x'"},
         "30.wld line 12: expected the sector type as a number, found 'x'"},
        {{"30.mob", 0, "Permission denied"}, "30.mob: Permission denied"},
        {{"7.obj", 1, "expected '#' and a number, found 'x'"},
         "7.obj line 1: expected '#' and a number, found 'x'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zw::FormatError(c.error), c.expected);
    }
}

// No byte below 32 nor 127 reaches a message raw, wherever it came from: a broken file's
// escape sequence would otherwise rewrite the terminal that shows the error.
TEST(ErrorFormat, ControlBytesAreShownAsEscapes) {
    const FormatCase cases[] = {
        {{"30.wld", 5, "found '\x1b[2J'"}, "30.wld line 5: found '\\x1b[2J'"},
        {{"3\x1b]0;x\x07.wld", 0, "m"}, "3\\x1b]0;x\\x07.wld: m"},
        {{"30.wld", 1, "a\rb\nc\td\x7f\x01"}, "30.wld line 1: a\\x0db\\x0ac\\x09d\\x7f\\x01"},
        {{"30.wld", 1, "8-bit \xe9\xff and \\ stay"}, "30.wld line 1: 8-bit \xe9\xff and \\ stay"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zw::FormatError(c.error), c.expected);
    }
    const std::string everyControl = [] {
        std::string text;
        for (int b = 0; b < 32; ++b) {
            text += static_cast<char>(b);
        }
        return text + '\x7f';
    }();
    // Where char is signed, c >= 32 would also reject bytes above 127, so the input holds just the
    // 32 low bytes and 127.
    for (const char c : zw::FormatError({everyControl, 1, everyControl})) {
        EXPECT_TRUE(c >= 32 && c != 127) << static_cast<int>(c);
    }
}

TEST(ErrorFormat, QuotedFoundTextsShowControlBytesAsEscapes) {
    EXPECT_EQ(zw::QuoteFound("a\x1b[31mb"), "'a\\x1b[31mb'");
    // QuoteFound leaves a line feed raw but escapes the carriage return; FormatError escapes both.
    EXPECT_EQ(zw::QuoteFound("two\nlines\r"), "'two\nlines\\x0d'");
    // Through a reader: the broken line of a file, quoted in its error.
    const auto read = zw::ParseRooms("#\x1b[2J30\n", "30.wld");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(zw::FormatError(read.error()),
              "30.wld line 1: expected the room number as a number, found '\\x1b[2J30'");
}

} // namespace
