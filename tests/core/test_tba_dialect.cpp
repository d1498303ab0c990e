// tbaMUD's dialect of the room, mobile and object files: a file is read in the dialect
// its own lines show, keeps every field tbaMUD's grammar gives it, ends its texts by
// tbaMUD's rule, is written as tbaMUD's savers write it, and a line that fits neither
// grammar is refused with its line.

#include "CoreTestSupport.h"
#include "core/Document.h"
#include "mobiles/records/MobileReader.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"
#include "support/TextLines.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zw;
using zw::test::BareLinesOf;
using zw::test::Parsed;
using zw::test::Written;

const std::string Room = "#3000\nA room~\nA text.\n~\n";                     // up to the flags line
// Seven lines put the flags line at 8.
const std::string Mobile = "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n"; // lines 1-7
// Five lines put the type and flags line at 6. The long description closes on its own line, and
// the lone "~" after it is an empty action text.
const std::string Object = "#3000\nsword~\na sword~\nA sword.~\n~\n";        // lines 1-5
const std::string MobileNumbers = "1 2 3 1d1+1 1d2+0\n0 0\n8 8 0\n";

// ---------------------------------------------------------------------------------------
// Which dialect a file is read in

struct DialectCase {
    const char* what;
    // Exactly one of the three kind pointers is set in a row. The loop below picks the reader by
    // the one that is not null, and takes `objects` for granted once the other two are null.
    const RecordKind<RoomRecord>* rooms;
    const RecordKind<MobileRecord>* mobiles;
    const RecordKind<ObjectRecord>* objects;
    std::string file;
    Dialect dialect;
};

// The kind decides the dialect by itself here, since `parse` is given none. An ASSERT that fails
// in this helper returns from the helper alone, so the caller's remaining rows still run.
template <typename Record>
void ExpectDialect(const RecordKind<Record>& kind, const std::string& file, Dialect dialect) {
    const Result<Document<Record>> read = kind.parse(file, "30.x");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    EXPECT_EQ(read.value().dialect, dialect);
    // Whatever the dialect, the file is written back as read.
    EXPECT_EQ(Written(FormatDocument(kind, read.value(), 30)), file);
}

// The dialect belongs to the whole file and not to one record. One tbaMUD line is enough, wherever
// it stands: before a record of CircleMUD's form, after a record's "S", or among an object's
// applies.
TEST(TbaDialect, AFileIsTbaWhenAnyOfItsLinesIsTbaMudsOnly) {
    const DialectCase cases[] = {
        {"CircleMUD's room lines", &RoomFile, nullptr, nullptr,
         Room + "30 d 0\nD0\n~\n~\n0 -1 3001\nS\n$\n", Dialect::Circle},
        {"four room flag fields", &RoomFile, nullptr, nullptr, Room + "30 d 0 0 0 1\nS\n$\n",
         Dialect::Tba},
        {"a trigger after a room", &RoomFile, nullptr, nullptr, Room + "30 d 0\nS\nT 1200\n$\n",
         Dialect::Tba},
        {"a diagonal exit", &RoomFile, nullptr, nullptr,
         Room + "30 d 0\nD7\n~\n~\n0 -1 3001\nS\n$\n", Dialect::Tba},
        {"a room of CircleMUD's form after a tbaMUD one", &RoomFile, nullptr, nullptr,
         Room + "30 0 0 0 0 1\nS\n#3001\nB~\n~\n30 d 2\nS\n$\n", Dialect::Tba},
        {"CircleMUD's mobile lines", nullptr, &MobileFile, nullptr,
         Mobile + "ab 0 100 E\n" + MobileNumbers + "Str: 18\nE\n$\n", Dialect::Circle},
        {"four action and affect flag fields", nullptr, &MobileFile, nullptr,
         Mobile + "ab 0 0 0 0 0 0 0 100 E\n" + MobileNumbers + "E\n$\n", Dialect::Tba},
        {"a saving-throw E-spec", nullptr, &MobileFile, nullptr,
         Mobile + "ab 0 100 E\n" + MobileNumbers + "SavingPara: 5\nE\n$\n", Dialect::Tba},
        {"a trigger after a mobile of type S", nullptr, &MobileFile, nullptr,
         Mobile + "ab 0 100 S\n" + MobileNumbers + "T 5\n$\n", Dialect::Tba},
        {"CircleMUD's object lines", nullptr, nullptr, &ObjectFile,
         Object + "5 g an\n0 0 0 0\n1 2 3\nA\n18 2\n$\n", Dialect::Circle},
        {"four effect, wear and affect flag fields", nullptr, nullptr, &ObjectFile,
         Object + "5 g 0 0 0 an 0 0 0 0 0 0 0\n0 0 0 0\n1 2 3 4 5\n$\n", Dialect::Tba},
        {"a level after the rent", nullptr, nullptr, &ObjectFile,
         Object + "5 g an\n0 0 0 0\n1 2 3 10\n$\n", Dialect::Tba},
        {"a trigger among the applies", nullptr, nullptr, &ObjectFile,
         Object + "5 g an\n0 0 0 0\n1 2 3\nA\n18 2\nT 7\n$\n", Dialect::Tba},
    };
    // The trace names the row, since the helper's own messages would not tell which of them
    // failed.
    for (const DialectCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rooms) {
            ExpectDialect(*c.rooms, c.file, c.dialect);
        } else if (c.mobiles) {
            ExpectDialect(*c.mobiles, c.file, c.dialect);
        } else {
            ExpectDialect(*c.objects, c.file, c.dialect);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Texts: tbaMUD ends a text only at a "~" that closes its line

TEST(TbaDialect, ATildeInsideALineIsTextInTbaMudAndEndsTheTextInCircleMud) {
    // Both files below hold this same line and differ in their flags line and end mark. The flags
    // line comes after the name, so the name's end can be settled for good only once the dialect
    // is known.
    const std::string name = "Welcors ~~~ ~~~ furnace~\n";
    const RoomDocument tba =
        Parsed(RoomFile, "#2815\n" + name + "Hot.\n~\n28 0 0 0 0 0\nS\n$~\n", "28.wld");
    ASSERT_EQ(tba.size(), 1);
    EXPECT_EQ(tba.dialect, Dialect::Tba);
    EXPECT_EQ(tba[0].name, "Welcors ~~~ ~~~ furnace");

    // In a CircleMUD file the first "~" ends the name; the rest of its line is not text.
    const RoomDocument circle =
        Parsed(RoomFile, "#2815\n" + name + "Hot.\n~\n28 0 0\nS\n$\n", "28.wld");
    ASSERT_EQ(circle.size(), 1);
    EXPECT_EQ(circle.dialect, Dialect::Circle);
    // The blank before the first "~" stays in the name; nothing is trimmed.
    EXPECT_EQ(circle[0].name, "Welcors ");

    // A "~" followed by blanks closes no line in tbaMUD: the text runs on.
    const RoomDocument runOn = Parsed(RoomFile, "#1\nA~ \nB~\n~\n28 0 0 0 0 0\nS\n$~\n", "28.wld");
    ASSERT_EQ(runOn.size(), 1);
    // By CircleMUD's rule the name would be "A" and the description "B", leaving the lone "~"
    // where the flags line belongs. By tbaMUD's rule "A~ " does not end in "~", so the name goes
    // on to "B~".
    EXPECT_EQ(runOn[0].name, "A~ \nB");
    // The lone "~" after "B~" closes the description at once, which leaves it empty.
    EXPECT_EQ(runOn[0].description, "");

    // Edited and written canonically, the tbaMUD name keeps its "~"s.
    RoomDocument edited = tba;
    // The record's new value and the entry's `edited` mark are set together. The expected text
    // differs from the one read in the last piece of the flags line, 0 to 3.
    edited.entries[0].record.sectorType = 3;
    edited.entries[0].edited = true;
    EXPECT_EQ(Written(FormatRooms(edited, 28)),
              "#2815\n" + name + "Hot.\n~\n28 0 0 0 0 3\nS\n$~\n");
}

// A file read by CircleMUD's grammar up to its first tbaMUD line goes on from there by
// tbaMUD's when its texts so far end alike by both rules: what it reads is what a read by
// tbaMUD's grammar from the start reads. Where a text so far ends otherwise by tbaMUD's
// rule (a "~" inside a line, or one that blanks follow), the file is read again.
template <typename Record>
void ExpectReadAsTbaFromTheStart(const RecordKind<Record>& kind, const std::string& file) {
    // `parse` finds the dialect while reading; `parseIn` is told it and so serves as the
    // reference. Both must give equal records.
    const Result<Document<Record>> either = kind.parse(file, "30.x");
    const Result<Document<Record>> tba = kind.parseIn(file, "30.x", Dialect::Tba);
    ASSERT_TRUE(either.ok()) << FormatError(either.error());
    ASSERT_TRUE(tba.ok()) << FormatError(tba.error());
    // Guards the samples themselves: one without a tbaMUD line would be read as CircleMUD's, and
    // the comparison would no longer test the change of grammar.
    EXPECT_EQ(either.value().dialect, Dialect::Tba) << file;
    // Sizes are asserted before the loop, which indexes both documents by the count of one.
    ASSERT_EQ(either.value().size(), tba.value().size()) << file;
    for (int i = 0; i < tba.value().size(); ++i) {
        EXPECT_TRUE(either.value()[i] == tba.value()[i]) << file << " record " << i + 1;
    }
}

// The first room of each room sample is in CircleMUD's form, so a whole record has been read
// before the file shows its dialect.
TEST(TbaDialect, AFileReadOnceOrAgainIsReadAsByTbaMudsGrammarFromItsStart) {
    const std::string circleRoom = "#3001\nA hall~\nA text.\n~\n30 0 0\nD0\n~\n~\n0 -1 3000\nS\n";
    // The samples cover both ways on. In the first, the texts end alike by both rules. In the
    // second and third they don't: "A door~ " followed by "Text.", "~", "~" is a name and a
    // description by CircleMUD's rule, with the second "~" in the flags line's place, while by
    // tbaMUD's rule the name runs through "Text." to the first "~" and the second closes an empty
    // description. The last two show their dialect after the flags line, by a diagonal exit and by
    // a trigger.
    for (const std::string& file : std::vector<std::string>{
             circleRoom + "#3002\nA door~\nText.\n~\n30 0 0 0 0 0\nS\n$~\n",
             circleRoom + "#3002\nA ~ door~\nText.\n~\n30 0 0 0 0 0\nS\n$~\n",
             circleRoom + "#3002\nA door~ \nText.\n~\n~\n30 0 0 0 0 0\nS\n$~\n",
             circleRoom + "#3002\nA door~\nText.\n~\n30 0 0\nD7\n~\n~\n0 -1 3001\nS\n$~\n",
             circleRoom + "#3002\nA door~\nText.\n~\n30 0 0\nS\nT 3000\n$~\n",
         }) {
        ExpectReadAsTbaFromTheStart(RoomFile, file);
    }
    // In the last two samples the "T 3000" line stands behind the E-specs, so a value such as
    // BareHandAttack's 16 has been read before the dialect is known. The record must still come
    // out as tbaMUD's grammar reads it.
    for (const std::string& file : std::vector<std::string>{
             Mobile + "0 0 0 0 0 0 0 0 0 S\n" + MobileNumbers + "$\n",
             "#3000\nfido ~ dog~\na fido~\nA fido.\n~\nA dog.\n~\n0 0 0 0 0 0 0 0 0 S\n" +
                 MobileNumbers + "$\n",
             Mobile + "0 0 0 E\n" + MobileNumbers + "Str: 18\nE\nT 3000\n$\n",
             // tbaMUD holds an attack type beyond its 15 where CircleMUD does not.
             Mobile + "0 0 0 E\n" + MobileNumbers + "BareHandAttack: 16\nE\nT 3000\n$\n",
         }) {
        ExpectReadAsTbaFromTheStart(MobileFile, file);
    }
    // The third sample shows its dialect in the middle of a record, by the fourth number of "1 1 1
    // 5": the object's texts lie before that line and an extra description still follows it.
    for (const std::string& file : std::vector<std::string>{
             Object + "5 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 1 1\n$~\n",
             "#3000\nsword~\na ~ sword~\nA sword.~\n~\n5 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 1 "
             "1\n$~\n",
             Object + "5 0 0\n0 0 0 0\n1 1 1 5\nE\nsword~\nSharp.\n~\n$~\n",
         }) {
        ExpectReadAsTbaFromTheStart(ObjectFile, file);
    }
}

// Whether the closing "~" stands behind the last line of a text or on a line of its own is kept
// with the record as `descriptionClosesText`. Without it a canonical write could not tell the two
// forms apart, and an edit elsewhere in the record would also move the "~".
TEST(TbaDialect, ATextOnOneLineWithItsTildeIsWrittenBackOnOneLine) {
    // The same file with a flags line of 3 and of 6 pieces, so that the rule is tested in both
    // dialects.
    for (const std::string flags : {"30 0 0", "30 0 0 0 0 0"}) {
        SCOPED_TRACE(flags);
        const std::string file =
            "#1\nA~\nShort.~\n" + flags + "\nD0\nA path.~\n~\n0 -1 2\nE\nsign~\nRead me.~\nS\n$\n";
        const RoomDocument document = Parsed(RoomFile, file);
        ASSERT_EQ(document.size(), 1);
        // The room, its exit and its extra description each carry a flag of their own.
        EXPECT_TRUE(document[0].descriptionClosesText);
        EXPECT_TRUE(document[0].exits[North].descriptionClosesText);
        EXPECT_TRUE(document[0].extraDescs[0].descriptionClosesText);
        // Canonically and with another field edited, every "~" stays behind its text.
        const std::string canonical = Written(FormatRooms(document, 30, WriteForm::Canonical));
        EXPECT_NE(canonical.find("Short.~\n"), std::string::npos) << canonical;
        EXPECT_NE(canonical.find("A path.~\n"), std::string::npos) << canonical;
        EXPECT_NE(canonical.find("Read me.~\n"), std::string::npos) << canonical;
        RoomDocument edited = document;
        edited.entries[0].record.exits[North].toVnum = 3;
        edited.entries[0].edited = true;
        std::string expected = file;
        // The 6 characters replaced are "0 -1 2", the exit's numbers line. The rest of the edited
        // record has to match what was read, although it is written anew.
        expected.replace(expected.find("0 -1 2"), 6, "0 -1 3");
        EXPECT_EQ(Written(FormatRooms(edited, 30)), expected);
    }
    // A mobile's descriptions, likewise.
    const std::string mobile =
        "#1\na~\nb~\nA fido is here.~\nA dog.~\nab 0 100 S\n" + MobileNumbers + "$\n";
    const MobileDocument read = Parsed(MobileFile, mobile, "30.mob");
    ASSERT_EQ(read.size(), 1);
    // The text is held without its "~"; where that one stood is not part of the string.
    EXPECT_EQ(read[0].longDesc, "A fido is here.");
    EXPECT_EQ(Written(FormatMobiles(read, WriteForm::Canonical)), mobile);
}

// ---------------------------------------------------------------------------------------
// Every field of tbaMUD's records, read and written as its savers write them

TEST(TbaDialect, ARoomKeepsItsFlagFieldsDiagonalsAndTriggers) {
    // The flags line "1 8 ab 0 4 3" splits into zone 1, the flag fields 8, ab, 0 and 4, and sector
    // 3.
    const std::string file = "#100\nA crossing~\nRoads meet.\n~\n1 8 ab 0 4 3\n"
                             "D0\n~\n~\n0 -1 101\nD6\nNorthwest.\n~\ngate~\n3 105 102\n"
                             "D9\n~\n~\n4 -1 103\nE\nsign~\nWords.\n~\nS\nT 1200\nT 1201\n$~\n";
    const RoomDocument document = Parsed(RoomFile, file, "1.wld");
    ASSERT_EQ(document.size(), 1);
    const RoomRecord& room = document[0];
    EXPECT_EQ(document.dialect, Dialect::Tba);
    EXPECT_EQ(room.roomFlags, "8");
    // The first flag field stays in `roomFlags`, the place CircleMUD's single field has, and the
    // other three go here in file order.
    EXPECT_EQ(room.moreRoomFlags, (std::vector<std::string>{"ab", "0", "4"}));
    EXPECT_EQ(room.sectorType, 3);
    // An exit the file gives has `noExit` cleared; a direction without a "D" block, such as the
    // northeast below, keeps it set.
    EXPECT_FALSE(room.exits[NorthWest].noExit);
    EXPECT_EQ(room.exits[NorthWest].keywords, "gate");
    EXPECT_EQ(room.exits[NorthWest].doorFlag, 3);
    // D9 is the southwest, whose numbers line "4 -1 103" starts with the door flag.
    EXPECT_EQ(room.exits[SouthWest].doorFlag, 4);
    EXPECT_TRUE(room.exits[NorthEast].noExit);
    EXPECT_EQ(room.triggers, (Triggers{1200, 1201}));
    // The canonical form is the file itself, as tbaMUD's saver writes it.
    EXPECT_EQ(Written(FormatRooms(document, 1, WriteForm::Canonical)), file);
    zw::test::ExpectRewriteIsStable(RoomFile, document, "1.wld", 1);
}

// The flags line "ab 0 c 0 d 0 0 e -50 E" is read as four action fields (ab 0 c 0), four affect
// fields (d 0 0 e), alignment -50 and type E. As with rooms, the first of each four has a member
// of its own and the other three follow in a vector.
TEST(TbaDialect, AMobileKeepsItsFlagFieldsSavingThrowsAndTriggers) {
    // tbaMUD's saver writes Dex before Int and the saving throws last.
    const std::string file = "#400\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n"
                             "ab 0 c 0 d 0 0 e -50 E\n" +
                             MobileNumbers +
                             "Str: 18\nDex: 14\nInt: 9\nSavingPara: 5\nSavingSpell: -3\nE\n"
                             "T 95\nT 96\n$\n";
    const MobileDocument document = Parsed(MobileFile, file, "4.mob");
    ASSERT_EQ(document.size(), 1);
    const MobileRecord& mobile = document[0];
    EXPECT_EQ(document.dialect, Dialect::Tba);
    EXPECT_EQ(mobile.actionFlags, "ab");
    EXPECT_EQ(mobile.moreActionFlags, (std::vector<std::string>{"0", "c", "0"}));
    EXPECT_EQ(mobile.affectFlags, "d");
    EXPECT_EQ(mobile.moreAffectFlags, (std::vector<std::string>{"0", "0", "e"}));
    EXPECT_EQ(mobile.alignment, -50);
    EXPECT_EQ(mobile.savingPara, 5);
    EXPECT_EQ(mobile.savingSpell, 0); // tbaMUD takes a saving throw from 0 to 100
    EXPECT_EQ(mobile.dexterity, 14);
    EXPECT_EQ(mobile.triggers, (Triggers{95, 96}));
    // The record holds 0 for SavingSpell, yet the text expected here still says "SavingSpell: -3":
    // the canonical form has to give back the number the file had, not the one it was limited to.
    EXPECT_EQ(Written(FormatMobiles(document, WriteForm::Canonical)), file);
    zw::test::ExpectRewriteIsStable(MobileFile, document, "4.mob", 4);
}

// A mobile of type S has no E-specs: tbaMUD looks for its trigger lines right after its
// positions line, and stops at an E-spec there as at any line that is no "#" line.
TEST(TbaDialect, AMobileOfTypeSHasNoESpecsBeforeItsTriggers) {
    const std::string file = Mobile + "ab 0 100 S\n" + MobileNumbers + "Str: 5\nT 584\n$\n";
    // The dialect is named here rather than found, so that the refusal tested is the one of
    // tbaMUD's grammar.
    const auto read = zw::ParseMobilesIn(file, "30.mob", Dialect::Tba);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().line, 12);
    EXPECT_EQ(read.error().message, "expected '#' and the mobile's virtual number, found 'Str: 5'");
    // The same mobile without the E-spec reads, which shows that the "Str: 5" line alone caused
    // the refusal.
    const MobileDocument document =
        Parsed(MobileFile, Mobile + "ab 0 100 S\n" + MobileNumbers + "T 584\n$\n", "30.mob");
    ASSERT_EQ(document.size(), 1);
    EXPECT_EQ(document[0].triggers, Triggers{584});
}

// The 13 pieces of "5 g 0 b 0 an 0 0 c 0 d 0 0" are the type 5, effect fields g 0 b 0, wear fields
// an 0 0 c and affect fields 0 d 0 0.
TEST(TbaDialect, AnObjectKeepsItsFlagFieldsLevelTimerAndTriggers) {
    // tbaMUD's saver writes the triggers before the extra descriptions and applies.
    const std::string file = Object + "5 g 0 b 0 an 0 0 c 0 d 0 0\n3 4 5 6\n12 100 10 7 30\n"
                                      "T 5\nE\nsword~\nSharp.\n~\nA\n18 2\n$~\n";
    const ObjectDocument document = Parsed(ObjectFile, file, "30.obj");
    ASSERT_EQ(document.size(), 1);
    const ObjectRecord& object = document[0];
    EXPECT_EQ(document.dialect, Dialect::Tba);
    EXPECT_EQ(object.effectFlags, "g");
    EXPECT_EQ(object.moreEffectFlags, (std::vector<std::string>{"0", "b", "0"}));
    EXPECT_EQ(object.wearFlags, "an");
    EXPECT_EQ(object.moreWearFlags, (std::vector<std::string>{"0", "0", "c"}));
    // Unlike the effect and wear flags, the affect flags have no separate first field, as
    // CircleMUD's type line has none: all four are in this vector.
    EXPECT_EQ(object.affectFlags, (std::vector<std::string>{"0", "d", "0", "0"}));
    // In "12 100 10 7 30" the level is the fourth number and the timer the fifth.
    EXPECT_EQ(object.level, 7);
    EXPECT_EQ(object.timer, 30);
    EXPECT_EQ(object.triggers, Triggers{5});
    EXPECT_EQ(Written(FormatObjects(document, WriteForm::Canonical)), file);
    zw::test::ExpectRewriteIsStable(ObjectFile, document, "30.obj", 30);

    // Triggers read among the applies are written first; the shorter weight lines keep
    // their length.
    const ObjectDocument moved =
        Parsed(ObjectFile, Object + "5 g an\n0 0 0 0\n1 2 3 9\nA\n18 2\nT 7\n$~\n", "30.obj");
    ASSERT_EQ(moved.size(), 1);
    // "1 2 3 9" has a level but no timer. The count of pieces is kept so that the writer does not
    // add a fifth number to the line.
    EXPECT_EQ(moved[0].weightLinePieces, 4);
    EXPECT_EQ(Written(FormatObjects(moved, WriteForm::Canonical)),
              Object + "5 g an\n0 0 0 0\n1 2 3 9\nT 7\nA\n18 2\n$~\n");
}

// ---------------------------------------------------------------------------------------
// Lines that fit neither grammar, and records that cannot be written in a dialect

struct Refusal {
    const char* what;
    // A closure hides the record type, so that rooms, mobiles and objects can share one table.
    std::function<Error()> read;
    // Counted from 1, over the whole file and not within the record.
    int line;
    std::string message;
};

// The file's text is copied into the closure, but the kind is held by reference and must outlive
// it. The callers pass kinds that are not temporaries.
template <typename Record>
std::function<Error()> Reading(const RecordKind<Record>& kind, std::string file) {
    return [&kind, file] {
        const Result<Document<Record>> read = kind.parse(file, "30.x");
        // A file that reads without an error yields a default Error, which then fails the
        // comparison with the row's line and message.
        return read.ok() ? Error{} : read.error();
    };
}

// A refusal names the line at fault even where the dialect is known from a later one: the object
// row is refused at its type line, 6, though the signs of tbaMUD, "1 2 3 4" and "T 5", come after
// it.
TEST(TbaDialect, ALineOfNeitherGrammarIsRefusedWithItsLine) {
    const Refusal cases[] = {
        {"room flags line of four pieces", Reading(RoomFile, Room + "30 a b 3\nS\n$\n"), 5,
         "expected the zone number, four room flag fields and the sector type, found 4 pieces "
         "in '30 a b 3' (tbaMUD stops: \"Format error in roomflags/sector type of room #3000\")"},
        {"a room line that lost its sector", Reading(RoomFile, Room + "30 16385\nS\n$\n"), 5,
         "expected the sector type after '30 16385', found the end of the line"},
        {"a trigger line without its number", Reading(RoomFile, Room + "30 0 0\nS\nT\n$\n"), 7,
         "expected the trigger number after 'T', found the end of the line"},
        {"a trigger line of another letter word", Reading(RoomFile, Room + "30 0 0\nS\nTx 5\n$\n"),
         7, "expected a trigger line ('T' and a trigger number), found 'Tx 5'"},
        {"a trigger number that is not one", Reading(RoomFile, Room + "30 0 0\nS\nT five\n$\n"), 7,
         "expected the trigger number as a number, found 'five'"},
        {"a tbaMUD text without a line ending in '~'",
         Reading(RoomFile, "#1\nA~\nB\n~\n30 0 0 0 0 0\nS\n#2\nC~ \n"), 8,
         "expected the room name ending in '~', found no line ending in '~' up to the end of "
         "the file"},
        {"a tbaMUD line only where CircleMUD's rule ends the texts",
         Reading(RoomFile, "#1\nN~ junk\nD~\n30 0 0 0 0 1~\n30 0 0\nS\n$\n"), 4,
         "expected a line of CircleMUD 3's grammar, found a flags line of four room flag "
         "fields, which only tbaMUD reads"},
        {"mobile flags line of seven pieces in a tbaMUD file",
         Reading(MobileFile, Mobile + "a 0 0 0 0 0 0 0 1 E\n" + MobileNumbers + "E\n#3001\n" +
                                 "fido~\na fido~\nA fido.\n~\nA dog.\n~\na 0 0 0 0 0 E\n" +
                                 MobileNumbers + "E\n$\n"),
         20,
         "expected four action and four affect flag fields, the alignment and the mobile "
         "type, found 7 pieces in 'a 0 0 0 0 0 E' (the server stops: \"Format error after "
         "string section of mob #3001\")"},
        {"object type line of five pieces in a tbaMUD file",
         Reading(ObjectFile, Object + "5 g an 0 0\n0 0 0 0\n1 2 3 4\nT 5\n$\n"), 6,
         "expected the object type and four effect, four wear and four affect flag fields, "
         "found 5 pieces in '5 g an 0 0' (tbaMUD stops: \"Format error in first numeric line "
         "(expecting 13 args, got 5)\")"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const Error error = c.read();
        EXPECT_EQ(error.file, "30.x");
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.message, c.message);
    }
}

// With the dialect fixed to CircleMUD's, lines that would otherwise turn the file into a tbaMUD
// one are errors.
TEST(TbaDialect, CircleMudsGrammarAloneRefusesTbaMudsLines) {
    const Result<RoomDocument> diagonal =
        ParseRoomsIn(Room + "30 d 0\nD6\n~\n~\n0 -1 3001\nS\n$\n", "30.wld", Dialect::Circle);
    ASSERT_FALSE(diagonal.ok());
    EXPECT_EQ(FormatError(diagonal.error()),
              "30.wld line 6: expected a line of CircleMUD 3's grammar, found a diagonal exit "
              "'D6', which only tbaMUD reads");
    const Result<MobileDocument> trigger = ParseMobilesIn(
        Mobile + "ab 0 100 S\n" + MobileNumbers + "T 5\n$\n", "30.mob", Dialect::Circle);
    ASSERT_FALSE(trigger.ok());
    EXPECT_EQ(trigger.error().line, 12);
}

// The `...Problem` functions give an empty string for a record the dialect can hold, and otherwise
// the reason it cannot. They look at a record as built in memory, with no file read.
TEST(TbaDialect, RecordsAreRefusedWhereTheirDialectCannotHoldThem) {
    RoomRecord diagonal;
    diagonal.vnum = 1;
    // A new record's exits count as absent; clearing `noExit` is what makes this one exist.
    diagonal.exits[SouthEast].noExit = false;
    EXPECT_EQ(RoomProblem(diagonal, Dialect::Circle),
              "the southeast exit is a tbaMUD direction, which CircleMUD 3 does not read");
    EXPECT_EQ(RoomProblem(diagonal, Dialect::Tba), "");

    RoomRecord triggered;
    triggered.triggers = {5};
    EXPECT_NE(RoomProblem(triggered, Dialect::Circle), "");
    EXPECT_EQ(RoomProblem(triggered, Dialect::Tba), "");

    // tbaMUD ends a text at a "~" that closes a line: one inside a line is text.
    RoomRecord tilde;
    tilde.name = "Welcors ~~~ furnace";
    EXPECT_EQ(RoomProblem(tilde, Dialect::Circle),
              "the name holds a '~', which would end it early");
    EXPECT_EQ(RoomProblem(tilde, Dialect::Tba), "");
    tilde.description = "Ends a line~\nhere.";
    EXPECT_EQ(RoomProblem(tilde, Dialect::Tba),
              "the description holds a '~' at the end of a line, which would end it early");
    // The closing "~" would go on the next line, so this text's own last "~" would end its line
    // and close the text one character early.
    tilde.description = "Ends the text~";
    EXPECT_NE(RoomProblem(tilde, Dialect::Tba), "");
    tilde.descriptionClosesText = true; // written "Ends the text~~": read back whole
    EXPECT_EQ(RoomProblem(tilde, Dialect::Tba), "");

    MobileRecord saving;
    // E-specs belong to mobiles of type E, so the type is set for the saving throw to have a
    // place.
    saving.mobType = "E";
    saving.savingRod = 4;
    EXPECT_EQ(MobileProblem(saving, Dialect::Circle),
              "the E-spec SavingRod: is tbaMUD's, which CircleMUD 3 does not read");
    EXPECT_EQ(MobileProblem(saving, Dialect::Tba), "");

    ObjectRecord level;
    level.level = 3;
    EXPECT_NE(ObjectProblem(level, Dialect::Tba), ""); // no place for it on a 3-number line
    // Five pieces are the three numbers both dialects share, then the level and the timer. With
    // room for the level, tbaMUD's form can hold it; CircleMUD's still cannot.
    level.weightLinePieces = 5;
    EXPECT_EQ(ObjectProblem(level, Dialect::Tba), "");
    EXPECT_NE(ObjectProblem(level, Dialect::Circle), "");
}

// ---------------------------------------------------------------------------------------
// Stock records: one edited field changes one line

template <typename Record>
void ExpectOneLineChanged(const RecordKind<Record>& kind, const char* folder, const char* file,
                          const std::function<void(Record&)>& edit) {
    // The stock files are optional. GTEST_SKIP leaves this helper but not the test that called it,
    // so each of the calls below comes to the same check and skips by itself.
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    if (tba == nullptr || *tba == '\0') {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: tbaMUD's stock " << kind.name
                     << " were not edited";
    }
    const std::string path = std::string(tba) + "/" + folder + "/" + file;
    const Result<std::string> original = ReadWholeFile(path);
    ASSERT_TRUE(original.ok()) << FormatError(original.error());
    Result<Document<Record>> read = kind.parse(original.value(), file);
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    Document<Record> document = std::move(read.value());
    ASSERT_EQ(document.dialect, Dialect::Tba);
    // The second record is the one edited, so there must be at least two.
    ASSERT_GT(document.size(), 1);
    edit(document.entries[1].record);
    document.entries[1].edited = true;
    // `atoi` stops at the first character that is no digit, so "0.wld" gives zone 0.
    const std::string written = Written(FormatDocument(kind, document, std::atoi(file)));
    const auto before = BareLinesOf(original.value());
    const auto after = BareLinesOf(written);
    // An edit may change a line but not add or drop one; equal counts also keep the index below
    // within both lists.
    ASSERT_EQ(before.size(), after.size());
    int differ = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        differ += before[i] == after[i] ? 0 : 1;
    }
    // 0 would mean that the edit was lost or set the value already there, more than 1 that writing
    // the record anew changed something besides the field.
    EXPECT_EQ(differ, 1);
}

TEST(TbaDialect, OneEditedFieldOfAStockRecordChangesOneLine) {
    // Index 1 is the third of the four room flag fields. The vector is filled by reading a flags
    // line of tbaMUD's form, so the edit relies on the stock room having one.
    ExpectOneLineChanged<RoomRecord>(RoomFile, "wld", "0.wld",
                                     [](RoomRecord& r) { r.moreRoomFlags[1] = "d"; });
    ExpectOneLineChanged<MobileRecord>(MobileFile, "mob", "0.mob",
                                       [](MobileRecord& m) { m.gold = 12345; });
    // The timer needs a weight line of five numbers, so this edit relies on the stock object
    // having one.
    ExpectOneLineChanged<ObjectRecord>(ObjectFile, "obj", "0.obj",
                                       [](ObjectRecord& o) { o.timer = 77; });
}

} // namespace
