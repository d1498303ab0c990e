/*
 * Checks how mobile files are read and written, mostly with whole file texts held in tables of
 * cases. A text goes through ParseMobiles into a MobileDocument, which holds the records, the line
 * end, the text after the last mobile and notes on what the server reads differently.
 * FormatMobiles turns it back into text: as read by default, which must give the same bytes, or in
 * the canonical form that the Format helpers ask for. Bad input must be refused with its line, and
 * a refused write must leave both the document and the file on disk unchanged.
 */
#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileReader.h"
#include "mobiles/records/MobileWriter.h"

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
std::string Format(const MobileDocument& document) {
    // The form has to be named, because FormatMobiles without one gives the lines back as they
    // were read. The two differ for loosely written files: "c  k   +200 E " is kept in one and
    // becomes "c k 200 E" in the other.
    return Written(FormatMobiles(document, WriteForm::Canonical));
}

// The canonical text of a file of `mobiles`.
std::string Format(std::vector<MobileRecord> mobiles, LineEnd lineEnd = LineEnd::LF) {
    // Wraps the records in a new document, so they are written by the same code as a document that
    // was read.
    return Format(NewDocument(std::move(mobiles), lineEnd));
}

// The number lines of a plain mobile, for fixtures that are about something else.
const std::string Numbers = "ablno d 900 S\n"
                            "33 2 2 1d1+30000 2d8+18\n"
                            "30000 160000\n"
                            "8 8 1\n";

// ---------------------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char* name;
    std::string file;
    // The number of mobiles expected, checked before the case looks at any of them by index.
    int count;
    // May be empty for a case where only the count and the rewritten text matter.
    std::function<void(const MobileDocument&)> check;
};

TEST(MobileFileRead, Grammar) {
    // Besides its own check, every case is written back and compared with its input, so two
    // spellings of the same value must both survive.
    const ReadCase cases[] = {
        {"a plain mobile, every field",
         "#3000\nwizard~\nthe wizard~\nA wizard walks around.\n~\nHe looks old.\nVery old.\n~\n"
         "ablno d -900 S\n33 2 -2 1d1+30000 2d8+18\n30000 160000\n8 6 1\n$\n",
         1,
         [](const MobileDocument& t) {
             // The values differ within each line where they can, so that two swapped fields would
             // show: "8 6 1" must give load position 8, default position 6 and gender 1.
             const MobileRecord& m = t[0];
             EXPECT_EQ(m.vnum, 3000);
             EXPECT_EQ(m.aliasList, "wizard");
             EXPECT_EQ(m.shortDesc, "the wizard");
             EXPECT_EQ(m.longDesc, "A wizard walks around.");
             // The line break inside the text is kept, while the one before the closing "~"
             // belongs to the ending and is left off.
             EXPECT_EQ(m.detailedDesc, "He looks old.\nVery old.");
             EXPECT_EQ(m.actionFlags, "ablno");
             EXPECT_EQ(m.affectFlags, "d");
             EXPECT_EQ(m.alignment, -900);
             EXPECT_EQ(m.mobType, "S");
             EXPECT_EQ(m.level, 33);
             EXPECT_EQ(m.thac0, 2);
             EXPECT_EQ(m.armorClass, -2);
             EXPECT_EQ(m.hitPointDice, "1d1+30000");
             EXPECT_EQ(m.bareHandDamage, "2d8+18");
             EXPECT_EQ(m.gold, 30000);
             EXPECT_EQ(m.experience, 160000);
             EXPECT_EQ(m.loadPosition, 8);
             EXPECT_EQ(m.defaultPosition, 6);
             EXPECT_EQ(m.gender, 1);
         }},
        {"empty descriptions as lone '~' lines", "#1\na~\nb~\n~\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             EXPECT_EQ(t[0].longDesc, "");
             EXPECT_EQ(t[0].detailedDesc, "");
         }},
        {"empty descriptions as an empty line before the '~'",
         "#1\na~\nb~\n\n~\n\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             // The empty line gives the same empty value as a lone "~". The difference lives on
             // only in the text written as read.
             EXPECT_EQ(t[0].longDesc, "");
             EXPECT_EQ(t[0].detailedDesc, "");
         }},
        {"'~' behind the sentence on its line keeps the whole sentence",
         "#1\nfido~\na fido~\nA fido is here.~\nA mangy dog.~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             EXPECT_EQ(t[0].longDesc, "A fido is here.");
             EXPECT_EQ(t[0].detailedDesc, "A mangy dog.");
         }},
        {"a description ending in a line break keeps it",
         "#1\na~\nb~\nLong.\n\n~\nOne.\n\n\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             // Exactly one line break goes with the "~". "Long." is followed by two, so one stays;
             // "One." is followed by three, so two stay.
             EXPECT_EQ(t[0].longDesc, "Long.\n");
             EXPECT_EQ(t[0].detailedDesc, "One.\n\n");
         }},
        {"a comma in the alias list is kept whole",
         "#1\nfido, dog~\nthe dog, a fido~\n~\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             EXPECT_EQ(t[0].aliasList, "fido, dog");
             EXPECT_EQ(t[0].shortDesc, "the dog, a fido");
         }},
        {"text after a '~' on its line is dropped",
         "#1\nfido~ junk\nthe fido~junk\nHere.\n~ junk\n~junk\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             EXPECT_EQ(t[0].aliasList, "fido");
             EXPECT_EQ(t[0].shortDesc, "the fido");
             EXPECT_EQ(t[0].longDesc, "Here.");
             // Shows that the reader is still on the right line: had the "~junk" been taken for a
             // line of its own, the flags would be wrong.
             EXPECT_EQ(t[0].actionFlags, "ablno");
         }},
        {"an S mobile followed directly by an E mobile with Str 18 and StrAdd 50",
         "#1\na~\nb~\n~\n~\n" + Numbers +
             "#2\nc~\nd~\n~\n~\nb 0 0 E\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 0\n"
             "Str: 18\nStrAdd: 50\nE\n$\n",
         2,
         [](const MobileDocument& t) {
             EXPECT_EQ(t[0].vnum, 1);
             // The E-specs belong to the second mobile only, so the first keeps 0, which stands
             // for an ability that isn't given.
             EXPECT_EQ(t[0].strength, 0);
             EXPECT_EQ(t[1].vnum, 2);
             EXPECT_EQ(t[1].mobType, "E");
             EXPECT_EQ(t[1].strength, 18);
             EXPECT_EQ(t[1].strengthAdd, 50);
             EXPECT_EQ(t[1].dexterity, 0);
         }},
        {"all eight E-specs",
         "#1\na~\nb~\n~\n~\nb 0 0 E\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 0\n"
         "BareHandAttack: 10\nStr: 25\nStrAdd: 99\nInt: 24\nWis: 23\nDex: 22\nCon: 21\n"
         "Cha: -3\nE\n$\n",
         1,
         [](const MobileDocument& t) {
             // The values given all differ, so a keyword stored in the wrong field shows. Strength
             // 25 is the top of its range and is kept, while the charisma of -3 is raised to the
             // lowest value, 3.
             const MobileRecord& m = t[0];
             EXPECT_EQ(m.bareHandAttack, 10);
             EXPECT_EQ(m.strength, 25);
             EXPECT_EQ(m.strengthAdd, 99);
             EXPECT_EQ(m.intelligence, 24);
             EXPECT_EQ(m.wisdom, 23);
             EXPECT_EQ(m.dexterity, 22);
             EXPECT_EQ(m.constitution, 21);
             EXPECT_EQ(m.charisma, 3); // the server takes abilities from 3 to 25
         }},
        {"an 'E' line right after the positions line is an empty E-spec block",
         "#1\na~\nb~\n~\n~\nb 0 0 E\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 0\nE\n#2\nc~\nd~\n~\n~\n" +
             Numbers + "$\n",
         2,
         [](const MobileDocument& t) {
             // The block may be empty, but its "E" line can't be left out: it is what tells the
             // reader that the next mobile may begin.
             EXPECT_EQ(t[0].mobType, "E");
             EXPECT_EQ(t[0].bareHandAttack, 0);
             EXPECT_EQ(t[1].vnum, 2);
         }},
        {"the type letter in either case, the rest of its piece aside",
         "#1\na~\nb~\n~\n~\nb 0 0 e\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 0\nstr: 9\nE\n#2\nc~\nd~\n~\n~\n"
         "b 0 0 Sx\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 0\n$\n",
         2,
         [](const MobileDocument& t) {
             // The type is stored as written, "e" or "Sx", though only its first letter counts and
             // in either case. Code that asks for the type must not compare the whole text with
             // "S" or "E". The keyword "str" is taken in lower case too.
             EXPECT_EQ(t[0].mobType, "e");
             EXPECT_EQ(t[0].strength, 9);
             EXPECT_EQ(t[1].mobType, "Sx");
         }},
        {"a file of '$' alone holds no mobiles", "$\n", 0,
         [](const MobileDocument& t) { EXPECT_EQ(t.tail, "$\n"); }},
        {"a line that begins with '$' ends the file", "$~ end of file\n#1\n", 0, nullptr},
        {"'$' at the start of the line after a mobile ends the file",
         "#1\na~\nb~\n~\n~\n" + Numbers + "$ the end\n#2\n", 1, nullptr},
        {"the number after the first '#'", "#3001#7\na~\nb~\n~\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) { EXPECT_EQ(t[0].vnum, 3001); }},
        {"bytes of every value are kept",
         "#1\n\xe9l\xe8ve~\n\x01\x7f\xff~\nTabs\tand \r returns.\n~\n~\n" + Numbers + "$\n", 1,
         [](const MobileDocument& t) {
             // Each escape ends where the next character is no hex digit, so "\xe9l" is one byte
             // and the letter l. The texts are plain bytes and needn't be valid UTF-8.
             EXPECT_EQ(t[0].aliasList, "\xe9l\xe8ve");
             EXPECT_EQ(t[0].shortDesc, "\x01\x7f\xff");
             // A CR that stands alone inside a line is part of the text, not a line break.
             EXPECT_EQ(t[0].longDesc, "Tabs\tand \r returns.");
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<MobileDocument> read = ParseMobiles(c.file, "30.mob");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        ASSERT_EQ(read.value().size(), c.count);
        // Calling an empty std::function would throw, and some cases pass nullptr.
        if (c.check) {
            c.check(read.value());
        }
        // No form is given, so this must return the input byte for byte, with junk after a "~" and
        // everything behind the "$".
        EXPECT_EQ(Written(FormatMobiles(read.value())), c.file) << "written as read";
    }
}

TEST(MobileFileRead, ACommaOnTheFlagsLineIsAByteOfItsField) {
    // The servers read the whole line, as sscanf's "%s" reads a flag field: the comma is
    // one of its bytes (and no flag letter).
    const auto read = ParseMobiles(
        "#1\na~\nb~\n~\n~\nabc d,ef 0 S\n0 0 0 1d1+1 1d1+1\n0 0\n8 8 0\n$\n", "30.mob");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value()[0].affectFlags, "d,ef");
}

TEST(MobileFileRead, LineEnds) {
    const std::string lf = "#1\na~\nb~\nLong.\n~\nOne.\nTwo.\n~\n" + Numbers + "$\n";
    const std::string crlf = WithCrlf(lf);
    const std::string mixed = WithMixedLineEnds(lf);
    // A file that mixes both line ends counts as CR LF.
    const std::pair<std::string, LineEnd> files[] = {
        {lf, LineEnd::LF}, {crlf, LineEnd::CRLF}, {mixed, LineEnd::CRLF}};
    for (const auto& [file, style] : files) {
        const auto read = ParseMobiles(file, "30.mob");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        const MobileDocument& document = read.value();
        EXPECT_EQ(document.lineEnd, style);
        // Records hold "\n" whatever the file uses, so code that works on a description needn't
        // know the file's line end.
        EXPECT_EQ(document[0].longDesc, "Long.");
        EXPECT_EQ(document[0].detailedDesc, "One.\nTwo.");
        EXPECT_EQ(document[0].gender, 1);
        // Written canonically in the style read, a CR LF file comes back byte for byte;
        // written as read, any file does.
        if (style == LineEnd::CRLF && file == crlf) {
            EXPECT_EQ(Format(document), crlf);
        }
        EXPECT_EQ(Written(FormatMobiles(document)), file);
    }
}

TEST(MobileFileRead, ToleratesWhatTheServerFilesCarry) {
    // Holds blanks at the ends of lines, several blanks or a tab between or before pieces, numbers
    // with a plus sign and empty lines after the "$". None of these may stop the reader.
    const std::string file = "#5233 \n"
                             "guard~\n"
                             "the guard~\n"
                             "A guard.\n"
                             "~\n"
                             "~\n"
                             "c  k   +200 E \n"
                             "3 18 7 3d6+30 1d7+0 \n"
                             "3500  13000 \n"
                             "\t8 8 +1\n"
                             "BareHandAttack:  4 \n"
                             "E\n"
                             "$\n"
                             "\n"
                             "\n";
    const auto read = ParseMobiles(file, "30.mob");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const MobileRecord& m = read.value()[0];
    EXPECT_EQ(m.vnum, 5233);
    // The plus sign of "+200" is accepted and not stored.
    EXPECT_EQ(m.alignment, 200);
    EXPECT_EQ(m.mobType, "E");
    EXPECT_EQ(m.bareHandDamage, "1d7+0");
    EXPECT_EQ(m.experience, 13000);
    EXPECT_EQ(m.gender, 1);
    EXPECT_EQ(m.bareHandAttack, 4);
    // The canonical form; and written as read, the file, with what follows its "$".
    EXPECT_EQ(Written(FormatMobiles(read.value())), file);
    // The canonical form puts single blanks between the pieces of the number lines, drops plus
    // signs and ends right after the "$". The E-spec line keeps its two blanks and the one at its
    // end, because such a line stands as read while its value is unchanged.
    EXPECT_EQ(Format(read.value()), "#5233\nguard~\nthe guard~\nA guard.\n~\n~\n"
                                    "c k 200 E\n3 18 7 3d6+30 1d7+0\n3500 13000\n8 8 1\n"
                                    "BareHandAttack:  4 \nE\n$\n");
}

TEST(MobileFileRead, HoldsAFileOfAnySize) {
    std::string file;
    // Numbers run from 100 to 349, so record 249 must be mobile 349. The text is already in
    // canonical form, which is why it can be compared with the output directly.
    for (int i = 0; i < 250; ++i) {
        file += "#" + std::to_string(100 + i) + "\na~\nb~\n~\n~\n" + Numbers;
    }
    const auto read = ParseMobiles(file + "$\n", "30.mob");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value().size(), 250);
    EXPECT_EQ(read.value()[249].vnum, 349);
    EXPECT_EQ(Format(read.value()), file + "$\n");
}

// ---------------------------------------------------------------------------------------
// Bad input: refused with the file, the line and what was expected.

struct BadCase {
    const char* name;
    std::string file;
    // Counted from 1. Where the file ends too early, it is the last line there is, and 1 for an
    // empty file.
    int line;
    // Where the server itself would stop on the input, the message also quotes what the server
    // says.
    std::string message;
};

TEST(MobileFileRead, RefusesBadInput) {
    const std::string head = "#3001\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n"; // lines 1-7
    const BadCase cases[] = {
        {"alignment not a number", head + "a 0 x S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n$\n", 8,
         "expected the alignment as a number, found 'x'"},
        {"mobile type missing", head + "a 0 1\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n$\n", 8,
         "expected the mobile type after 'a 0 1', found the end of the line"},
        {"level does not fit 16 bits", head + "a 0 1 S\n40000 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n$\n", 9,
         "expected the level as a number from -32768 to 32767, found '40000'"},
        {"bare hand damage missing", head + "a 0 1 S\n1 2 3 1d1+0\n0 0\n8 8 0\n$\n", 9,
         "expected the level, the THAC0, the armour class, the hit-point dice and the bare hand "
         "damage as '# # # #d#+# #d#+#', found '1 2 3 1d1+0' (the server stops: \"Format error "
         "in mob #3001, first line after S flag\")"},
        {"dice without their bonus", head + "a 0 1 S\n1 2 3 1d1+0 1d6\n0 0\n8 8 0\n$\n", 9,
         "expected the level, the THAC0, the armour class, the hit-point dice and the bare hand "
         "damage as '# # # #d#+# #d#+#', found '1 2 3 1d1+0 1d6' (the server stops: \"Format "
         "error in mob #3001, first line after S flag\")"},
        {"dice of a capital D", head + "a 0 1 S\n1 2 3 1D1+0 1d6+0\n0 0\n8 8 0\n$\n", 9,
         "expected the level, the THAC0, the armour class, the hit-point dice and the bare hand "
         "damage as '# # # #d#+# #d#+#', found '1 2 3 1D1+0 1d6+0' (the server stops: \"Format "
         "error in mob #3001, first line after S flag\")"},
        {"gold does not fit 32 bits", head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n2147483648 0\n8 8 0\n$\n",
         10, "expected the gold as a number from -2147483648 to 2147483647, found '2147483648'"},
        {"experience missing", head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n5\n8 8 0\n$\n", 10,
         "expected the gold and the experience as '# #', found '5' (the server stops: "
         "\"Format error in mob #3001, second line after S flag\")"},
        {"positions line of blanks (no empty line, which is skipped)",
         head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n  \n$\n", 11,
         "expected the load position, the default position and the gender as '# # #', found "
         "'' (the server stops: \"Format error in last line of mob #3001\")"},
        {"gender missing", head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8\n$\n", 11,
         "expected the load position, the default position and the gender as '# # #', found "
         "'8 8' (the server stops: \"Format error in last line of mob #3001\")"},
        {"a mobile type other than S and E", head + "a 0 1 X\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n$\n",
         8,
         "expected the mobile type S or E, found 'X' (the server stops: \"Unsupported mob type "
         "'X' in mob #3001\")"},
        {"E-specs after a mobile of type S",
         head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nStr: 18\n$\n", 12,
         "expected '#' and the mobile's virtual number, found 'Str: 18'"},
        {"an 'E' line after a mobile of type S",
         head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nE\n$\n", 12,
         "expected '#' and the mobile's virtual number, found 'E'"},
        {"E-specs up to the next mobile, no 'E' line",
         head + "a 0 1 E\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nStr: 18\n#3002\n", 13,
         "expected the 'E' line ending the E-specs of mobile 3001, found '#3002' (the server "
         "stops: \"Unterminated E section in mob #3001\")"},
        {"a mobile of type E with no 'E' line at all",
         head + "a 0 1 E\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n#3002\n", 12,
         "expected the 'E' line ending the E-specs of mobile 3001, found '#3002' (the server "
         "stops: \"Unterminated E section in mob #3001\")"},
        {"an 'E' line that blanks follow closes nothing",
         head + "a 0 1 E\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nStr: 18\nE \n$\n", 14,
         "expected the 'E' line ending the E-specs of mobile 3001, found the end of the file "
         "(the 'E' of line 13 ends nothing: blanks follow it) (the server stops: \"Unexpected "
         "end of file reached after mob #3001\")"},
        {"end of the file inside the E-specs",
         head + "a 0 1 E\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nStr: 18\n", 12,
         "expected the 'E' line ending the E-specs of mobile 3001, found the end of the file "
         "(the server stops: \"Unexpected end of file reached after mob #3001\")"},
        {"end of the file before '$'", head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n", 11,
         "expected the next mobile's '#' line or '$', found the end of the file"},
        {"end of the file inside the alias list", "#3001\nfido\n", 2,
         "expected the alias list ending in '~'..."},
        {"end of the file before the numbers", head, 7,
         "expected the flags line, found the end of the file"},
        {"no '#' on the first line", "3001\nfido~\n", 1,
         "expected '#' and the mobile's virtual number, found '3001'"},
        {"the number after '#' is not a number", "#x301\nfido~\n", 1,
         "expected the mobile's virtual number as a number, found 'x301'"},
        {"no '#' on the line after a mobile",
         head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n3002\n#3002\n", 12,
         "expected '#' and the mobile's virtual number, found '3002'"},
        {"a '$' after the start of the line ends nothing",
         head + "a 0 1 S\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\nend $ here\n", 12,
         "expected '#' and the mobile's virtual number, found 'end $ here'"},
        {"an empty file", "", 1, "expected a mobile's '#' line or '$', found the end of the file"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<MobileDocument> read = ParseMobiles(c.file, "30.mob");
        // Ends the test for good input, as there would be no error to look at below.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().file, "30.mob");
        // The line is checked apart from the message, which doesn't contain it.
        EXPECT_EQ(read.error().line, c.line);
        ExpectMessage(read.error().message, c.message);
    }
}

// What the server reads otherwise than the lines say, or passes over with a warning, is
// read as the server reads it, noted, and written back as it stands.
struct NotedCase {
    const char* name;
    std::string lines; // after the positions line of an E mobile 3001
    // The sort of note expected: pieces left over on a line the server knows, or a keyword it
    // doesn't know.
    ReadNote::Kind kind;
    std::string note; // a piece of the note's message
    // Looks at the record, since a note alone doesn't show which value was taken.
    std::function<void(const MobileRecord&)> check;
};

TEST(MobileFileRead, ESpecsAreReadAsTheServerReadsThemAndNoted) {
    const std::string head = "#3001\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n"
                             "a 0 1 E\n1 2 3 1d1+0 1d2+0\n0 0\n8 8 0\n"; // lines 1-11
    // The keyword is everything before the colon, blanks included. "Dex " and " Str" are therefore
    // unknown, and their values must not reach the dexterity or the strength.
    const NotedCase cases[] = {
        {"a value that is no number is 0, which the range holds", "StrAdd: lots\n",
         ReadNote::Kind::IgnoredPieces,
         "mobile 3001: the server ignores 'lots' after the strength "
         "addition",
         [](const MobileRecord& m) { EXPECT_EQ(m.strengthAdd, 0); }},
        {"a number after the value", "Str: 18 2\n", ReadNote::Kind::IgnoredPieces,
         "the server ignores '2' after the strength",
         [](const MobileRecord& m) { EXPECT_EQ(m.strength, 18); }},
        {"a keyword the server does not know", "BareHandAttack: 4\nSaves: 3\n",
         ReadNote::Kind::UnknownESpec,
         "mobile 3001: the server knows no E-spec 'Saves' and ignores the line (it logs "
         "\"unrecognized espec keyword Saves\")",
         [](const MobileRecord& m) {
             // A known line sets its field, and only the unknown one is kept as text. Without that
             // text the line would be lost when the mobile is written.
             EXPECT_EQ(m.bareHandAttack, 4);
             EXPECT_EQ(m.especLines, std::vector<std::string>{"Saves: 3"});
         }},
        {"a blank before the colon makes another keyword", "Dex : 12\n",
         ReadNote::Kind::UnknownESpec, "unrecognized espec keyword Dex ",
         [](const MobileRecord& m) { EXPECT_EQ(m.dexterity, 0); }},
        {"a blank before the keyword makes another one", " Str: 5\n", ReadNote::Kind::UnknownESpec,
         "unrecognized espec keyword  Str",
         [](const MobileRecord& m) { EXPECT_EQ(m.strength, 0); }},
    };
    for (const NotedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = head + c.lines + "E\n$\n";
        const Result<MobileDocument> read = ParseMobiles(file, "30.mob");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        ASSERT_EQ(read.value().size(), 1);
        c.check(read.value()[0]);
        // Exactly one note, so the good line "BareHandAttack: 4" beside an unknown one must not
        // cause a second.
        ASSERT_EQ(read.value().notes.size(), 1u);
        EXPECT_EQ(read.value().notes[0].kind, c.kind);
        EXPECT_EQ(read.value().notes[0].vnum, 3001);
        // Only a piece is looked for, which lets a case name the part that matters and leave out
        // the rest of the sentence.
        EXPECT_NE(read.value().notes[0].message.find(c.note), std::string::npos)
            << read.value().notes[0].message;
        EXPECT_EQ(Written(FormatMobiles(read.value())), file) << "written as read";
        // Holds for the canonical form as well: lines that the server ignores are kept, not tidied
        // away.
        EXPECT_EQ(Format(read.value()), file) << "written anew, the lines stand as read";
    }
}

TEST(MobileFileRead, NumberLinesAreReadAsTheServerScansThem) {
    const std::string head = "#3001\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n";
    // CircleMUD reads four pieces of the flags line, the numbers of the others up to the
    // last it scans.
    const std::string file = head + "a 0 1 S x\n1 2 3 1d1+0 1d2+0 z\n5 6 7\n8 8 0 9\n$\n";
    const Result<MobileDocument> read = ParseMobiles(file, "30.mob");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    const MobileDocument& document = read.value();
    // Four pieces on the flags line are CircleMUD's form, so the extra "x" must not make the file
    // pass for another dialect.
    EXPECT_EQ(document.dialect, Dialect::Circle);
    EXPECT_EQ(document[0].mobType, "S");
    EXPECT_EQ(document[0].bareHandDamage, "1d2+0");
    // The extra 7 stands behind the two numbers the line needs, so the experience is the second
    // one, 6.
    EXPECT_EQ(document[0].experience, 6);
    EXPECT_EQ(document[0].gender, 0);
    // One note for each of the four number lines, in file order. An assertion, because the loop
    // below uses the same index for the list of expected notes, which has four entries.
    ASSERT_EQ(document.notes.size(), 4u);
    const std::pair<int, std::string> notes[] = {
        {8, "the server ignores 'x' after the mobile type"},
        {9, "the server ignores 'z' after the bare hand damage"},
        {10, "the server ignores '7' after the experience"},
        {11, "the server ignores '9' after the gender"},
    };
    for (std::size_t i = 0; i < document.notes.size(); ++i) {
        EXPECT_EQ(document.notes[i].kind, ReadNote::Kind::IgnoredPieces);
        EXPECT_EQ(document.notes[i].line, notes[i].first);
        EXPECT_NE(document.notes[i].message.find(notes[i].second), std::string::npos)
            << document.notes[i].message;
    }
    // The ignored pieces are still in the file that is written back, although no field holds them.
    EXPECT_EQ(Written(FormatMobiles(document)), file);
    // Signs and dice as sscanf reads them: "1d6+-1" and "+2d+8++0" are dice.
    const Result<MobileDocument> signs =
        ParseMobiles(head + "a 0 1 S\n1 2 3 1d6+-1 +2d+8++0\n0 0\n8 8 0\n$\n", "30.mob");
    ASSERT_TRUE(signs.ok()) << FormatError(signs.error());
    // The dice are kept as text and not worked out. In "+2d+8++0" each of the three numbers has
    // its own plus sign, and the remaining plus is the one between the sides and the bonus.
    EXPECT_EQ(signs.value()[0].hitPointDice, "1d6+-1");
    EXPECT_EQ(signs.value()[0].bareHandDamage, "+2d+8++0");
}

TEST(MobileFileRead, AFileFailingAfterAGoodMobileIsRefusedWhole) {
    // The first mobile reads whole before the second one fails.
    const std::string file = "#1\nwizard~\nthe wizard~\nHere.\n~\n~\n" + Numbers + "#2\nx~\n";
    const auto read = ParseMobiles(file, "30.mob");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().line, 12);
}

TEST(MobileFileRead, LoadNamesTheFile) {
    const auto bad = LoadMobiles(ZW_TEST_DATA "/mobiles/bad/30.mob");
    ASSERT_FALSE(bad.ok());
    // The reader puts only the file's name into the error, not the folder it lies in.
    EXPECT_EQ(FormatError(bad.error()),
              "30.mob line 12: expected the alignment as a number, found 'x'");

    const auto missing = LoadMobiles(ZW_TEST_DATA "/mobiles/no-such-dir/31.mob");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().file, "31.mob");
    EXPECT_EQ(missing.error().line, 0);

    const auto good = LoadMobiles(ZW_TEST_DATA "/mobiles/30.mob");
    ASSERT_TRUE(good.ok()) << FormatError(good.error());
    ASSERT_EQ(good.value().size(), 2);
    // A value from the E-specs of the second mobile shows that the file was read to its end.
    EXPECT_EQ(good.value()[1].bareHandAttack, 12);
}

// ---------------------------------------------------------------------------------------
// Writing

MobileRecord Plain(int vnum) {
    // A complete mobile that the writer accepts, for tests that change one thing and look at the
    // effect. It is of type S and leaves the E-spec fields unset, so a test of those has to set
    // the type too.
    MobileRecord m;
    m.vnum = vnum;
    m.aliasList = "fido dog";
    m.shortDesc = "a fido";
    m.longDesc = "A fido is here.";
    m.detailedDesc = "A mangy dog.\nIt smells.";
    m.actionFlags = "ab";
    m.affectFlags = "d";
    m.alignment = -200;
    m.mobType = "S";
    m.level = 5;
    m.thac0 = 15;
    m.armorClass = -4;
    m.hitPointDice = "2d10+40";
    m.bareHandDamage = "1d6+1";
    m.gold = 10;
    m.experience = 700;
    m.loadPosition = 8;
    m.defaultPosition = 4;
    m.gender = 2;
    return m;
}

struct WriteCase {
    const char* name;
    // Gets a fresh copy of the plain mobile, so no case sees the changes of another.
    std::function<void(MobileRecord&)> change;
    std::string expected; // the mobile's lines from the flags line on
};

TEST(MobileFileWrite, Lines) {
    // The same for all cases, since none of them touches the texts. A case therefore lists only
    // the lines from the flags on.
    const std::string descs = "#3001\nfido dog~\na fido~\nA fido is here.\n~\n"
                              "A mangy dog.\nIt smells.\n~\n";
    const std::string numbers = "5 15 -4 2d10+40 1d6+1\n10 700\n8 4 2\n";
    const WriteCase cases[] = {
        {"a plain mobile", [](MobileRecord&) {}, "ab d -200 S\n" + numbers},
        {"Dex 15 alone on an E mobile",
         [](MobileRecord& m) {
             // The type decides whether E-specs are written, so it must be set along with the
             // ability.
             m.mobType = "E";
             m.dexterity = 15;
         },
         "ab d -200 E\n" + numbers + "Dex: 15\nE\n"},
        {"the E line of a type e", [](MobileRecord& m) { m.mobType = "e"; },
         "ab d -200 e\n" + numbers + "E\n"},
        {"E-specs in their order, zeros left out",
         [](MobileRecord& m) {
             // Set in a different order from the one expected, because the writer has a fixed
             // order of its own. A field that is 0 counts as not given and gets no line. The
             // wisdom of -1 isn't 0, so it is written, and as it stands: the range is applied on
             // reading only.
             m.mobType = "E";
             m.charisma = 9;
             m.strengthAdd = 50;
             m.strength = 18;
             m.bareHandAttack = 4;
             m.wisdom = -1;
         },
         "ab d -200 E\n" + numbers +
             "BareHandAttack: 4\nStr: 18\nStrAdd: 50\nWis: -1\nCha: 9\nE\n"},
        {"an E mobile with no E-specs", [](MobileRecord& m) { m.mobType = "E"; },
         "ab d -200 E\n" + numbers + "E\n"},
        {"empty flag strings are written as '0'",
         [](MobileRecord& m) {
             // An empty piece would leave the line one short and move the affect flags into its
             // place, so "0" is written instead.
             m.actionFlags.clear();
             m.affectFlags.clear();
         },
         "0 0 -200 S\n" + numbers},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        MobileRecord mobile = Plain(3001);
        c.change(mobile);
        // Compares the whole file, so a stray line before the mobile or after the "$" would be
        // found as well.
        EXPECT_EQ(Format({mobile}), descs + c.expected + "$\n");
    }
}

TEST(MobileFileWrite, EmptyDescriptionsAreLoneTildeLines) {
    MobileRecord mobile = Plain(1);
    mobile.longDesc.clear();
    mobile.detailedDesc.clear();
    const std::string text = Format({mobile});
    // "ab d" begins the flags line, so the text is cut there and only the number and the four
    // texts are compared. An empty description must not leave an empty line before its "~".
    EXPECT_EQ(text.substr(0, text.find("ab d")), "#1\nfido dog~\na fido~\n~\n~\n");
    const MobileDocument back = Parsed(MobileFile, text, "1.mob");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].longDesc, "");
    EXPECT_EQ(back[0].detailedDesc, "");
}

TEST(MobileFileWrite, EmptyFlagStringsAreWrittenAsZeroAndReadBackSo) {
    MobileRecord mobile = Plain(1);
    mobile.actionFlags.clear();
    const MobileDocument document = NewDocument<MobileRecord>({mobile});
    const MobileDocument back = Parsed(MobileFile, Format(document), "1.mob");
    ASSERT_EQ(back.size(), 1);
    // The empty string doesn't come back as empty: "0" is what was written and it is read as text.
    // Code that looks for a mobile without flags has to allow for both.
    EXPECT_EQ(back[0].actionFlags, "0");
    EXPECT_EQ(back[0].affectFlags, "d");
    EXPECT_EQ(document[0].actionFlags, "") << "the write leaves the record as it is";
}

TEST(MobileFileWrite, NoMobilesIsADollarLine) {
    // The type is spelled out so that the overload taking records is the one called.
    EXPECT_EQ(Format(std::vector<MobileRecord>{}), "$\n");
    EXPECT_EQ(Format(std::vector<MobileRecord>{}, LineEnd::CRLF), "$\r\n");
    const auto back = ParseMobiles("$\n", "30.mob");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().size(), 0);
}

TEST(MobileFileWrite, WritesTheLineEndItIsGiven) {
    const std::string crlf = Format({Plain(1)}, LineEnd::CRLF);
    // The line end must be the only difference between the two texts, inside the descriptions as
    // well as between the lines.
    EXPECT_EQ(crlf, WithCrlf(Format({Plain(1)}, LineEnd::LF)));
    EXPECT_NE(crlf.find("A mangy dog.\r\nIt smells.\r\n~\r\n"), std::string::npos);
}

TEST(MobileFileWrite, WhatIsWrittenReadsBackTheSame) {
    // Each mobile after the first tries something that could get lost: a text ending in a line
    // break, bytes outside ASCII, an empty line inside a text, an empty E-spec block, a longer
    // type and lines the server doesn't know.
    std::vector<MobileRecord> mobiles = {Plain(10), Plain(11), Plain(12), Plain(13), Plain(14)};
    mobiles[1].mobType = "E";
    mobiles[1].strength = 18;
    mobiles[1].strengthAdd = 50;
    mobiles[1].longDesc = "Ends in a break.\n";
    mobiles[1].detailedDesc = "\xff\xfe bytes, commas, \"quotes\" and $ signs\n\nkept";
    mobiles[2].mobType = "E";  // no E-specs: an "E" line right after the positions
    mobiles[3].mobType = "Ex"; // the server's type E
    mobiles[3].constitution = 7;
    mobiles[3].especLines = {"Luck: 3", " Str: 5"}; // passed over by the server
    mobiles[4].longDesc = "Ends in a lone CR\r";    // not to be taken for a CR LF break
    // Both line ends are tried, as the lone CR is risky in an LF file: followed by the writer's
    // "\n" it looks just like a CR LF break.
    for (LineEnd style : {LineEnd::LF, LineEnd::CRLF}) {
        const MobileDocument document = NewDocument(mobiles, style);
        const std::string text = Format(document);
        const auto read = ParseMobiles(text, "30.mob");
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        const MobileDocument& back = read.value();
        ExpectSameRecords(back, document);
        // Must hold for the LF file too, although one of its lines ends in CR and LF.
        EXPECT_EQ(back.lineEnd, style);
        // Writing what was read gives the same text again, so repeated saving doesn't make a file
        // drift.
        EXPECT_EQ(Format(back), text);
    }
}

TEST(MobileFileWrite, WhatTheNumberLinesHoldIsWrittenBackAsRead) {
    // Read up to a comma and cut at blanks, these lines take a "~" or a quote inside a
    // piece as a byte of the piece.
    const std::string file =
        "#1\na~\nb~\n~\n~\na~b d\"e 0 S~\n1 2 3 1d4+0 2d1+0~\"\n0 0\n8 8 0\n$\n";
    const auto read = ParseMobiles(file, "30.mob");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    // The quote stands inside the piece here. One at the beginning is a different matter, and the
    // writer refuses it.
    EXPECT_EQ(read.value()[0].affectFlags, "d\"e");
    // The "~" stays in the type, which still counts as S by its first letter. On these lines a "~"
    // ends nothing.
    EXPECT_EQ(read.value()[0].mobType, "S~");
    EXPECT_EQ(read.value()[0].bareHandDamage, "2d1+0"); // the server ignores the rest
    EXPECT_EQ(Written(FormatMobiles(read.value())), file);
}

TEST(MobileFileWrite, RefusesTextsThatWouldCorruptTheFile) {
    // Each kind of text has its own danger. A "~" would end a description early and make the
    // reader take the rest for the next fields. On the number lines, a blank, comma or line break
    // would split a piece, and an empty one would shift those behind it. Only the flags may be
    // empty, as they have "0" to stand for that.
    const std::pair<std::function<void(MobileRecord&)>, std::string> cases[] = {
        {[](MobileRecord& m) { m.aliasList = "fi~do"; },
         "the alias list holds a '~', which would end it early"},
        {[](MobileRecord& m) { m.shortDesc = "a ~fido"; },
         "the short description holds a '~', which would end it early"},
        {[](MobileRecord& m) { m.longDesc = "~"; },
         "the long description holds a '~', which would end it early"},
        {[](MobileRecord& m) { m.detailedDesc = "line\n~\nmore"; },
         "the detailed description holds a '~', which would end it early"},
        {[](MobileRecord& m) { m.hitPointDice = "2d10 +40"; },
         "the hit-point dice hold a blank, a comma or a line break, which would split its line"},
        {[](MobileRecord& m) { m.bareHandDamage.clear(); }, "the bare hand damage is empty"},
        {[](MobileRecord& m) { m.mobType.clear(); }, "the mobile type is empty"},
        {[](MobileRecord& m) { m.actionFlags = "a,b"; },
         "the action flags hold a blank, a comma or a line break, which would split its line"},
        {[](MobileRecord& m) { m.affectFlags = "a\nb"; },
         "the affect flags hold a blank, a comma or a line break, which would split its line"},
        {[](MobileRecord& m) { m.actionFlags = "\"ab"; },
         "the action flags begin with a double quote, which would hide the rest of their line"},
    };
    const TempDir dir("zw-test-mobile-refuse");
    const fs::path path = dir / "30.mob";
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        MobileDocument document =
            NewDocument<MobileRecord>({Plain(3000), Plain(3001), Plain(3002), Plain(3003)});
        // Empty flags are written as "0". Clearing them in a good record ahead of the bad one
        // shows whether the writer puts that "0" into the caller's document before it gives up.
        document.entries[1].record.actionFlags.clear();
        // The bad record is the last of four, so the writer has already dealt with three good ones
        // when it finds the fault.
        change(document.entries[3].record);
        const auto text = FormatMobiles(document);
        ASSERT_FALSE(text.ok());
        // The message names the mobile by its number and by its place counted from 1: entry 3 is
        // record 4.
        EXPECT_EQ(text.error().message, "mobile 3003 (record 4): " + message);
        EXPECT_EQ(document[1].actionFlags, "") << "a refused write changes nothing";

        // The stream is a temporary that closes at the end of this statement, so the old content
        // is on disk before the write is tried. It is put back for each case.
        std::ofstream(path, std::ios::binary) << "old\n";
        const Status written = WriteMobiles(path.string(), document);
        ASSERT_FALSE(written.ok());
        // The same message as from FormatMobiles, now with the file's name. The line is 0, as the
        // fault lies in a record and not in a line of a file.
        EXPECT_EQ(written.error(), (Error{"30.mob", 0, "mobile 3003 (record 4): " + message}));
        // The text has to be made in full before the file is touched, or a refused record would
        // cost the user the old file.
        EXPECT_EQ(ReadBytes(path), "old\n");
    }
}

TEST(MobileFileWrite, WritesAtomicallyAndReportsFailure) {
    const TempDir dir("zw-test-mobile-write");
    const MobileDocument document = NewDocument<MobileRecord>({Plain(3001)}, LineEnd::CRLF);
    const fs::path path = dir / "30.mob";
    ASSERT_TRUE(WriteMobiles(path.string(), document).ok());
    const auto read = LoadMobiles(path.string());
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    // CR LF is asked for in the document and must be found again in the file, while the
    // description below still has plain "\n".
    EXPECT_EQ(read.value().lineEnd, LineEnd::CRLF);
    EXPECT_EQ(read.value()[0].detailedDesc, "A mangy dog.\nIt smells.");
    // The only entry is the finished file, so whatever the write used on the way is gone.
    EXPECT_EQ(EntryCount(dir.path()), 1) << "no temporary file is left behind";

    // The folder was never made, so the write can't succeed, and the refusal must name 31.mob
    // without its path.
    ExpectMissingFolderRefused(WriteMobiles((dir / "missing" / "31.mob").string(), document),
                               "31.mob");
}

// ---------------------------------------------------------------------------------------
// The server's own files

TEST(MobileFileStock, EveryFileReadsAndWritesBackStably) {
    // Takes the same MobileFile as Parsed above, so the stock files and the made-up texts are held
    // to one description of the format.
    ExpectStockFilesRewriteStably(MobileFile, "mob");
}

} // namespace
