#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

// A set of flags as the server knows them: bit 0 is "a", bit 25 "z", bit 26 "A",
// bit 51 "Z".
using FlagBits = std::uint64_t;

// The bit of one flag letter (a-z, A-Z); 0 for any other character.
FlagBits FlagBit(char letter);

// The flags that have a letter: bits 0 to 51.
inline constexpr FlagBits AllFlagBits = (FlagBits{1} << 52) - 1;

// Reads a flag field as the server does. A field made only of decimal digits is a
// bitmask ("8193" is "a" and "n"); otherwise every letter a-z/A-Z that occurs anywhere
// is set (case-sensitive) and other characters are ignored. "0" and "" set nothing.
// A decimal value wider than 52 bits gives its low 52 bits, however many digits it has:
// bits 52 and up have no letter, so no flag string could write them, and the server
// (whose flag sets are narrower still) has no use for them. A sign ("-1", "+4") makes the
// field not a number, as for the server: it then sets nothing, having no letters.
FlagBits ReadFlagString(std::string_view text);

// The bits of the letters in `letters` (other characters add nothing).
FlagBits FlagMask(std::string_view letters);

// The set flags that `tableLetters` has no letter for: the ones a window without a box
// for them must keep, so that its Save does not wipe them.
FlagBits FlagsOutside(FlagBits bits, std::string_view tableLetters);

// Writes a flag set: first the letters of `tableLetters` that are set, in that order,
// then every other set flag in a-z, A-Z order; "0" when nothing is set.
std::string WriteFlagString(FlagBits bits, std::string_view tableLetters);

} // namespace zw
