/*
 * Converts between flag fields and bit sets, with FlagBit as the single map from letter to bit and
 * LetterOf as its inverse for bits 0 to 51. Reading, masking and writing all rest on that pair, so
 * a change to one needs the same change to the other.
 */
#include "core/FlagString.h"

namespace zw {

namespace {

constexpr int LetterCount = 52;

char LetterOf(int bit) {
    return bit < 26 ? static_cast<char>('a' + bit) : static_cast<char>('A' + (bit - 26));
}

} // namespace

FlagBits FlagBit(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return FlagBits{1} << (letter - 'a');
    }
    if (letter >= 'A' && letter <= 'Z') {
        return FlagBits{1} << (26 + (letter - 'A'));
    }
    return 0;
}

FlagBits ReadFlagString(std::string_view text) {
    // Empty text stays "all digits" and gives 0 through the number branch.
    bool allDigits = true;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            allDigits = false;
            break;
        }
    }
    if (allDigits) {
        // Modulo 2^52 at every step: the result is the number's low 52 bits, whatever its
        // length, without overflow.
        FlagBits value = 0;
        for (const char c : text) {
            value = (value * 10 + static_cast<FlagBits>(c - '0')) & AllFlagBits;
        }
        return value;
    }
    FlagBits bits = 0;
    for (const char c : text) {
        bits |= FlagBit(c);
    }
    return bits;
}

FlagBits FlagMask(std::string_view letters) {
    FlagBits mask = 0;
    for (const char c : letters) {
        mask |= FlagBit(c);
    }
    return mask;
}

FlagBits FlagsOutside(FlagBits bits, std::string_view tableLetters) {
    return bits & AllFlagBits & ~FlagMask(tableLetters);
}

std::string WriteFlagString(FlagBits bits, std::string_view tableLetters) {
    std::string text;
    FlagBits written = 0;
    for (const char c : tableLetters) {
        const FlagBits bit = FlagBit(c);
        // The second test keeps a letter repeated in the table from being written twice; a
        // character that is no letter has bit 0 and fails the first. With a, b and c set and the
        // table "ca", this loop writes "ca" and the next adds "b".
        if ((bits & bit) != 0 && (written & bit) == 0) {
            text += c;
            written |= bit;
        }
    }
    for (int bit = 0; bit < LetterCount; ++bit) {
        const FlagBits b = FlagBits{1} << bit;
        if ((bits & b) != 0 && (written & b) == 0) {
            text += LetterOf(bit);
        }
    }
    return text.empty() ? "0" : text;
}

} // namespace zw
