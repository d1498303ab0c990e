#include "core/FlagString.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using zw::FlagBit;
using zw::FlagBits;

FlagBits Bits(std::string_view letters) {
    return zw::FlagMask(letters);
}

struct ReadCase {
    std::string text;
    FlagBits bits;
};

TEST(ReadFlagString, DecimalNumbersAndLetters) {
    const ReadCase cases[] = {
        {"", 0},
        {"0", 0},
        {"000", 0},
        {"1", Bits("a")},
        {"8193", Bits("an")},    // 1 + 8192: the server's "a" and "n"
        {"16385", Bits("ao")},   // a stock wear-flag value: take and hold
        {"67108864", Bits("A")}, // bit 26
        {"cdeh", Bits("cdeh")},
        {"hedc", Bits("cdeh")}, // order does not matter
        {"aA", Bits("aA")},     // case-sensitive
        {"Z", FlagBits{1} << 51},
        {"a1b", Bits("ab")}, // not only digits: letters, digits ignored
        {"-1", 0},           // a sign makes it no number, and it has no letters
        {"+4", 0},
        {"a b,c!", Bits("abc")},  // other characters ignored
        {"caf\xe9", Bits("acf")}, // 8-bit bytes are no letters
        // Wider than 52 bits: the low 52 bits of the number.
        {"4503599627370496", 0},                   // 2^52
        {"4503599627370497", Bits("a")},           // 2^52 + 1
        {"18446744073709551615", zw::AllFlagBits}, // 2^64 - 1
        {"36893488147419103233", Bits("a")},       // 2^65 + 1, beyond 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zw::ReadFlagString(c.text), c.bits);
    }
}

TEST(FlagBit, LettersOnly) {
    EXPECT_EQ(FlagBit('a'), FlagBits{1});
    EXPECT_EQ(FlagBit('z'), FlagBits{1} << 25);
    EXPECT_EQ(FlagBit('A'), FlagBits{1} << 26);
    EXPECT_EQ(FlagBit('Z'), FlagBits{1} << 51);
    EXPECT_EQ(FlagBit('0'), FlagBits{0});
    EXPECT_EQ(FlagBit('~'), FlagBits{0});
    EXPECT_EQ(FlagBit('\xe1'), FlagBits{0});
}

struct WriteCase {
    FlagBits bits;
    std::string table;
    std::string text;
};

TEST(WriteFlagString, TableOrderThenTheOthers) {
    const WriteCase cases[] = {
        {0, "abcdefghijk", "0"},
        {0, "", "0"},
        {Bits("cdeh"), "abcdefghijk", "cdeh"},
        {Bits("ab"), "ba", "ba"},               // the table's order
        {Bits("aq"), "abcdefghijklmnop", "aq"}, // "q" has no box: after the table
        {Bits("zAbY"), "b", "bzAY"},            // extras a-z, then A-Z
        {Bits("xa"), "", "ax"},
        {Bits("a"), "aa", "a"}, // a letter twice in a table: once
        {zw::ReadFlagString("16385"), "abcdefghijklmno", "ao"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zw::WriteFlagString(c.bits, c.table), c.text);
    }
}

TEST(FlagsOutside, KeepsWhatTheTableHasNoBoxFor) {
    EXPECT_EQ(zw::FlagsOutside(Bits("abqZ"), "abcdefghijklmnop"), Bits("qZ"));
    EXPECT_EQ(zw::FlagsOutside(Bits("ab"), "ab"), FlagBits{0});
    EXPECT_EQ(zw::FlagsOutside(~FlagBits{0}, ""), zw::AllFlagBits);
}

TEST(FlagString, RoundTripsThroughLetters) {
    for (const char* text :
         {"0", "cdeh", "aqZ", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        EXPECT_EQ(zw::WriteFlagString(zw::ReadFlagString(text), ""), text);
    }
}

} // namespace
