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

// Reads a flag field as the server does. A field made only of decimal digits is a
// bitmask ("8193" is "a" and "n"); otherwise every letter a-z/A-Z that occurs anywhere
// is set (case-sensitive) and other characters are ignored. "0" and "" set nothing.
FlagBits ReadFlagString(std::string_view text);

// Writes a flag set: first the letters of `tableLetters` that are set, in that order,
// then every other set flag in a-z, A-Z order; "0" when nothing is set.
std::string WriteFlagString(FlagBits bits, std::string_view tableLetters);

} // namespace zw
