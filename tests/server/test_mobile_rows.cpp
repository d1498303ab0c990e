// Mobiles: small files the servers load, load with a SYSERR or refuse, each read by the
// editor as the server of its dialect reads it (ServerRows.h).

#include "server/ServerRows.h"

#include <gtest/gtest.h>

namespace zw::test::server {
namespace {

using Mobiles = Document<MobileRecord>;

// A mobile file of mobile 5000, its lines after the "#5000" line, and the "$" line.
std::string MobileFileOf(const std::string& lines) {
    return "#5000\n" + lines + "$\n";
}

// A mobile's texts (lines 2 to 7) and its lines after the flags line (lines 9 to 11).
const std::string Texts = "fido~\na fido~\nA fido is here.\n~\nA mangy dog.\n~\n";
const std::string Numbers = "1 20 10 1d1+1 1d2+0\n0 0\n8 8 1\n";
const std::string SimpleMobile = Texts + "0 0 0 S\n" + Numbers;
const std::string TbaFlags = "0 0 0 0 0 0 0 0 0 E\n";
// The type is E, but the closing "E" is left out: a row adds its E-specs and the closing line, or
// at least "E\n" when it wants a mobile that loads.
const std::string TbaMobile = Texts + TbaFlags + Numbers;

// A mobile of type E whose E-spec block holds `especs` (its lines from line 12 on).
std::string EnhancedMobile(const std::string& especs) {
    return Texts + "0 0 0 E\n" + Numbers + especs;
}

// Gives the rows' checks the first mobile read, or an empty record when there is none, so that a
// document without mobiles fails the test instead of being indexed out of range.
const MobileRecord& First(const ReadDocument& read) {
    // Static because the function returns a reference: the empty record has to outlive the call.
    static const MobileRecord none;
    const Mobiles& mobiles = As<Mobiles>(read);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns one. The caller therefore goes on after the failure, and the return below must
    // cope with an empty list.
    EXPECT_GE(mobiles.size(), 1);
    return mobiles.size() > 0 ? mobiles[0] : none;
}

// Dice the servers' sscanf cannot read as "%dd%d+%d" (a lower-case "d", then a "+").
const char* const UnscannedDice[] = {"0", "1d6", "1D6+1", "2d8", "abc", "3dZ+5"};

// Makes two rows for each text of UnscannedDice, twelve in all. The CircleMUD row puts the text in
// the place of the hit point dice, the tbaMUD row in the place of the bare hand damage, and the
// other dice of the line stay readable, so only the text under test can cause the refusal.
std::vector<Row> DiceRows() {
    std::vector<Row> rows;
    int n = 0;
    for (const char* dice : UnscannedDice) {
        // The rows are numbered because a test name may hold only letters, digits and underscores,
        // which rules out a text such as "1D6+1". The number is the text's place in the array,
        // counted from 1: 4 is "2d8". A text put in the middle renames the tests after it.
        const std::string name = "UnscannedHitPointDice" + std::to_string(++n);
        rows.push_back({name, "mob", Dialect::Circle,
                        MobileFileOf(Texts + "0 0 0 S\n1 20 10 " + dice + " 1d2+0\n0 0\n8 8 1\n"),
                        Refuses("Format error in mob #5000, first line after S flag"),
                        Refused(9, "(the server stops: \"Format error in mob #5000, first line "
                                   "after S flag\")")});
        // TbaFlags gives the type E, so this file ends its mobile with an "E" line, which the type
        // S file above does without.
        rows.push_back(
            {"Tba" + name, "mob", Dialect::Tba,
             MobileFileOf(Texts + TbaFlags + "1 20 10 1d1+1 " + dice + "\n0 0\n8 8 1\nE\n"),
             Refuses("Format error in mob #5000, first line after S flag"),
             Refused(9, "Format error in mob #5000, first line after S flag")});
    }
    return rows;
}

const Row MobileRows[] = {
    {"Mobile", "mob", Dialect::Circle, MobileFileOf(SimpleMobile), Loads(),
     Reads([](const ReadDocument& read) {
         const MobileRecord& mobile = First(read);
         EXPECT_EQ(mobile.vnum, 5000);
         EXPECT_EQ(mobile.mobType, "S");
         EXPECT_EQ(mobile.hitPointDice, "1d1+1");
         EXPECT_EQ(mobile.bareHandDamage, "1d2+0");
     })},
    {"TbaMobile", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "Str: 18\nDex: 14\nSavingPara: 5\nE\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // The first and the last E-spec of the block are checked, so a reader that stopped after
         // "Str" would be caught by the saving throw.
         const MobileRecord& mobile = First(read);
         EXPECT_EQ(mobile.strength, 18);
         EXPECT_EQ(mobile.savingPara, 5);
     })},
    // The servers take the type from the first byte of its piece, in upper case.
    {"TypeLetterInLowerCase", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 e\n" + Numbers + "Str: 9\nE\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // The editor keeps the letter as the file has it. The strength of 9 is the proof that "e"
         // still opened an E-spec block.
         EXPECT_EQ(First(read).mobType, "e");
         EXPECT_EQ(First(read).strength, 9);
     })},
    {"TypeLetterAndMore", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 Ex\n" + Numbers + "Wis: 12\nE\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // The whole piece is kept as the type although its first byte alone decides; the wisdom
         // shows that the block was read.
         EXPECT_EQ(First(read).mobType, "Ex");
         EXPECT_EQ(First(read).wisdom, 12);
     })},
    {"TbaTypeLetterInLowerCase", "mob", Dialect::Tba,
     MobileFileOf(Texts + "0 0 0 0 0 0 0 0 0 e\n" + Numbers + "E\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).mobType, "e"); })},
    {"TypeOfAnotherLetter", "mob", Dialect::Circle, MobileFileOf(Texts + "0 0 0 X\n" + Numbers),
     Refuses("Unsupported mob type 'X' in mob #5000"),
     Refused(8, "(the server stops: \"Unsupported mob type 'X' in mob #5000\")")},
    {"TbaTypeOfAnotherLetter", "mob", Dialect::Tba,
     MobileFileOf(Texts + "0 0 0 0 0 0 0 0 0 x\n" + Numbers),
     Refuses("Unsupported mob type 'x' in mob #5000"),
     Refused(8, "Unsupported mob type 'x' in mob #5000")},
    // The servers hold an E-spec's number in its range: an ability from 3 to 25.
    {"IntelligenceZero", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("Int: 0\nE\n")),
     Loads(), Reads([](const ReadDocument& read) {
         // The 0 is raised to the lower bound, 3, while especLines keeps the line as it was
         // written. The next row meets an upper bound instead: an attack of 16 becomes 14.
         EXPECT_EQ(First(read).intelligence, 3);
         EXPECT_EQ(First(read).especLines, std::vector<std::string>{"Int: 0"});
     })},
    {"TbaBareHandAttackBeyondTheAttackTypes", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "BareHandAttack: 16\nE\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).bareHandAttack, 14); })},
    // Keywords match in any case.
    {"KeywordInLowerCase", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("str: 9\nE\n")),
     Loads(), Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).strength, 9); })},
    {"TbaKeywordInUpperCase", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "DEX: 14\nsavingrod: 7\nE\n"), Loads(),
     Reads([](const ReadDocument& read) {
         EXPECT_EQ(First(read).dexterity, 14);
         EXPECT_EQ(First(read).savingRod, 7);
     })},
    // A keyword the server does not know it logs, and reads on.
    {"UnknownKeyword", "mob", Dialect::Circle,
     MobileFileOf(EnhancedMobile("Str: 12\nLuck: 3\nE\n")),
     Warns("unrecognized espec keyword Luck in mob #5000"),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).strength, 12); },
           {{"warning", "mobile 5000: the server knows no E-spec 'Luck'"}})},
    {"TbaUnknownKeyword", "mob", Dialect::Tba, MobileFileOf(TbaMobile + "Luck: 3\nE\n"),
     Warns("unrecognized espec keyword Luck in mob #5000"),
     ReadsAndFinds({{"warning", "unrecognized espec keyword Luck"}})},
    {"BlankBeforeTheKeyword", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile(" Str: 5\nE\n")),
     Warns("unrecognized espec keyword  Str in mob #5000"),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).strength, 0); },
           {{"warning", "unrecognized espec keyword  Str"}})},
    {"BlankBeforeTheColon", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("Str : 5\nE\n")),
     Warns("unrecognized espec keyword Str  in mob #5000"),
     ReadsAndFinds({{"warning", "unrecognized espec keyword Str "}})},
    // The block ends at a line that is "E" and nothing more.
    {"ClosingEAndABlank", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("Str: 5\nE \n")),
     Refuses("Unexpected end of file reached after mob #5000"),
     Refused(14, "(the 'E' of line 13 ends nothing: blanks follow it) (the server stops: "
                 "\"Unexpected end of file reached after mob #5000\")")},
    {"ClosingEAndATab", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("E\t\n")),
     Refuses("Unexpected end of file reached after mob #5000"),
     Refused(13, "Unexpected end of file reached after mob #5000")},
    {"ClosingEAndABlankBeforeTheNextMobile", "mob", Dialect::Circle,
     MobileFileOf(EnhancedMobile("E \n#5001\n" + SimpleMobile)),
     Refuses("Unterminated E section in mob #5000"),
     Refused(13, "Unterminated E section in mob #5000")},
    {"NoClosingEBeforeTheNextMobile", "mob", Dialect::Circle,
     MobileFileOf(EnhancedMobile("Str: 5\n#5001\n" + SimpleMobile)),
     Refuses("Unterminated E section in mob #5000"),
     Refused(13, "(the server stops: \"Unterminated E section in mob #5000\")")},
    {"TypeEWithNoELine", "mob", Dialect::Circle,
     MobileFileOf(EnhancedMobile("#5001\n" + SimpleMobile)),
     Refuses("Unterminated E section in mob #5000"),
     Refused(12, "Unterminated E section in mob #5000")},
    {"TypeEWithNoELineAtTheEnd", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("")),
     Refuses("Unexpected end of file reached after mob #5000"),
     Refused(12, "Unexpected end of file reached after mob #5000")},
    {"TbaNoClosingE", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "Str: 5\n#5001\n" + TbaMobile + "E\n"),
     Refuses("Unterminated E section in mob #5000"),
     Refused(13, "Unterminated E section in mob #5000")},
    // Dice the servers read, signs and all.
    {"DiceWithSigns", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 S\n1 20 10 1d6+-1 +2d+8++0\n0 0\n8 8 1\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // Each "%d" takes a sign of its own: "1d6+-1" scans as 1, 6 and -1, and "+2d+8++0" as 2,
         // 8 and 0, the first of its two plus signs before the 0 being the one the format asks
         // for. The signs stay in the text the editor keeps, whereas the blanks of the next row do
         // not.
         EXPECT_EQ(First(read).hitPointDice, "1d6+-1");
         EXPECT_EQ(First(read).bareHandDamage, "+2d+8++0");
     })},
    // sscanf's "%d" passes over blanks before the number, also after the "d" and the "+".
    {"DiceAcrossBlanks", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 S\n1 20 10 1d 6+ 1 1d2+0\n0 0\n8 8 1\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).hitPointDice, "1d6+1"); })},
    // What CircleMUD's sscanf leaves unread after a line's last number; tbaMUD refuses a
    // flags line of five to nine pieces, which it takes for its own form cut short.
    {"PositionsLineOfFourNumbers", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 S\n1 20 10 1d1+1 1d2+0\n0 0\n8 8 0 9\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).gender, 0); },
           {{"note", "mobile 5000: the server ignores '9' after the gender"}})},
    {"TbaPositionsLineOfFourNumbers", "mob", Dialect::Tba,
     MobileFileOf(Texts + TbaFlags + "1 20 10 1d1+1 1d2+0\n0 0\n8 8 0 9\nE\n"), Loads(),
     ReadsAndFinds({{"note", "the server ignores '9' after the gender"}})},
    {"ESpecAndMore", "mob", Dialect::Circle, MobileFileOf(EnhancedMobile("Str: 18 junk\nE\n")),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).strength, 18); },
           {{"note", "the server ignores 'junk' after the strength"}})},
    {"DamageDiceAndMore", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 S\n1 20 10 1d1+1 1d2+0x y\n0 0\n8 8 1\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).bareHandDamage, "1d2+0"); },
           {{"note", "the server ignores 'x y' after the bare hand damage"}})},
    {"FlagsLineOfFivePieces", "mob", Dialect::Circle, MobileFileOf(Texts + "0 0 0 S x\n" + Numbers),
     Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(First(read).mobType, "S"); },
           {{"note", "the server ignores 'x' after the mobile type"}})},
    {"TbaFlagsLineOfFivePieces", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "E\n#5001\n" + Texts + "0 0 0 E x\n" + Numbers + "E\n"),
     Refuses("Format error after string section of mob #5001"),
     Refused(20, "(the server stops: \"Format error after string section of mob #5001\")")},
    // CircleMUD scans the alignment as a number and takes the type from the byte after it;
    // tbaMUD takes a line of four pieces by atoi and the first byte of the fourth.
    {"AlignmentAndTypeInOnePiece", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 -5E\n" + Numbers + "E\n"), Loads(),
     Reads([](const ReadDocument& read) {
         // The number scan stops at the "E" of "-5E", and that byte is then taken as the type, so
         // three pieces fill all four places. In the next row the byte after the 0 is "x", which
         // is refused as a type although an "E" follows.
         EXPECT_EQ(First(read).alignment, -5);
         EXPECT_EQ(First(read).mobType, "E");
     })},
    {"AlignmentAndMoreBeforeTheType", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0x E\n" + Numbers + "E\n"),
     Refuses("Unsupported mob type 'x' in mob #5000"),
     Refused(8, "Unsupported mob type 'x' in mob #5000")},
    {"TbaAlignmentAndMoreBeforeTheType", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "E\n#5001\n" + Texts + "0 0 7x E\n" + Numbers + "E\n"), Loads(),
     Reads([](const ReadDocument& read) { EXPECT_EQ(As<Mobiles>(read)[1].alignment, 7); },
           {{"note", "mobile 5001: the server ignores 'x' in the alignment"}})},
    {"TbaAlignmentAndTypeInOnePiece", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "E\n#5001\n" + Texts + "0 0 0E\n" + Numbers + "E\n"),
     Refuses("Format error after string section of mob #5001"),
     Refused(20, "expected the mobile type after '0 0 0E'")},
    {"TbaFlagsLineOfElevenPieces", "mob", Dialect::Tba,
     MobileFileOf(Texts + "0 0 0 0 0 0 0 0 0 E x\n" + Numbers + "E\n"), Loads(),
     ReadsAndFinds({{"note", "the server ignores 'x' after the mobile type"}})},
};
// The row's name becomes the end of the test's name, so names must be unique within the table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mobiles, ServerRows, ::testing::ValuesIn(MobileRows),
                         [](const auto& info) { return info.param.name; });
// A prefix of its own keeps these tests apart from the table's, as both belong to the suite
// ServerRows. ValuesIn copies the rows, so the vector DiceRows returns may go at once.
INSTANTIATE_TEST_SUITE_P(MobileDice, ServerRows, ::testing::ValuesIn(DiceRows()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zw::test::server
