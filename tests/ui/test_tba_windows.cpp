// The editors over tbaMUD files: a "~" inside a text survives the window, the Triggers
// list and an object's level and timer show for a tbaMUD file only, and an edit changes
// only the lines of what was edited.

#include "ui/MobileUiTest.h"
#include "ui/ObjectUiTest.h"
#include "ui/RoomUiTest.h"
#include "ui/StockTbaFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>
#include <utility>
#include <vector>

namespace zw::test {
namespace {

// Two rooms whose bytes the tests below compare with the saved file. Room 3000 has tildes inside
// its name and description, a north exit (D0) to 3001, a northwest one (D6) to 3002 and two
// triggers after its S. Room 3001 has no exit and no trigger. A changed byte here also moves what
// the tests search for and replace.
const std::string TbaRooms = "#3000\nWelcors ~~~ ~~~ furnace~\nHot ~ here.\n~\n30 8 0 0 0 3\n"
                             "D0\n~\n~\n0 -1 3001\nD6\n~\n~\n0 -1 3002\nS\nT 1200\nT 1201\n"
                             "#3001\nCool~\n~\n30 0 0 0 0 1\nS\n$~\n";

class TbaRoomWindow : public RoomUiTest {};

TEST_F(TbaRoomWindow, OneFieldOfAStockRoomChangesOneLine) {
    // The stock files come from a folder outside the tests, so a machine without it skips.
    // GTEST_SKIP returns from the test body, and nothing below runs on a file that was not copied.
    if (!CopyStock("wld", path(QStringLiteral("30.wld")))) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    // Taken before the window opens, so that the comparison is with the file as it was copied.
    const std::string before = roomFile();
    // The argument is the record's position in the file, counted from 0, not its vnum: this is the
    // second room.
    formRoom* room = openFile(1);
    Type(room, QStringLiteral("textName"), QStringLiteral("Renamed by the builder"));
    saveAnswering();
    const auto differ = DifferingLines(before, roomFile());
    // There is no value when the Save changed the number of lines, so this must stop the test
    // before the list is read.
    ASSERT_TRUE(differ.has_value());
    EXPECT_EQ(differ->size(), 1u);
    // The count alone does not tell which line changed. This shows that it is the name, still
    // closed by its own "~".
    EXPECT_NE(roomFile().find("\nRenamed by the builder~\n"), std::string::npos);
}

TEST_F(TbaRoomWindow, AnEditChangesItsLineAndKeepsTildesTriggersAndDiagonals) {
    writeFile(QStringLiteral("30.wld"), TbaRooms);
    formRoom* room = openFile(0);
    EXPECT_EQ(text("textName"), QStringLiteral("Welcors ~~~ ~~~ furnace"));
    EXPECT_TRUE(Child<QGroupBox>(room, "frameTriggers")->isVisible());
    QListWidget* triggers = Child<QListWidget>(room, "listTriggers");
    // Stops the test on a shorter list, because item(1) would then be null and the next check
    // would read through it.
    ASSERT_EQ(triggers->count(), 2);
    // The folder holds no trigger file: the line says so.
    EXPECT_EQ(triggers->item(1)->text(), QStringLiteral("1201 (no such trigger)"));

    Type(room, QStringLiteral("textNorthToVNum"), QStringLiteral("3005"));
    saveAnswering();
    std::string expected = TbaRooms;
    // Replaces the nine characters of the D0 exit's last line; the D6 exit ends in 3002 and does
    // not match. Comparing the whole file then covers the tildes, the diagonal exit and both
    // triggers at once.
    expected.replace(expected.find("0 -1 3001"), 9, "0 -1 3005");
    EXPECT_EQ(roomFile(), expected);
}

// The dialogs of a tbaMUD room take "~" as text too.
TEST_F(TbaRoomWindow, AnExtraDescriptionKeepsItsTildeThroughItsDialog) {
    // The description holds one "~" inside its line and ends with another on a line of its own. A
    // reader that stopped at the first would cut the text to "Read ".
    const std::string file = "#3000\nA~\n~\n30 0 0 0 0 0\nE\nsign~\nRead ~ me.\n~\nS\n$~\n";
    writeFile(QStringLiteral("30.wld"), file);
    formRoom* room = openFile(0);
    Click(room, QStringLiteral("buttonExtraDescs"));
    QWidget* dialog = FindWindow(QStringLiteral("formRoomExtraDescs"));
    ASSERT_NE(dialog, nullptr);
    // The line is selected first because Edit works on the selected description.
    ClickLine(Child<QListWidget>(dialog, "listExtraDescs"), 0);
    Click(dialog, QStringLiteral("buttonEdit"));
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "textDesc")->toPlainText(),
              QStringLiteral("Read ~ me."));
    Click(dialog, QStringLiteral("buttonUpdate")); // the entry as the box holds it
    Click(dialog, QStringLiteral("buttonDone"));
    // The name is the one real change, so any other difference in the file would come from the
    // trip through the dialog.
    Type(room, QStringLiteral("textName"), QStringLiteral("B"));
    saveAnswering();
    std::string expected = file;
    // The newlines on both sides tie the match to the whole name line; the 4 counts them along
    // with "A~".
    expected.replace(expected.find("\nA~\n"), 4, "\nB~\n");
    EXPECT_EQ(roomFile(), expected);
}

// A room with a diagonal exit shows the diagonal rows and the note on diagonal_dirs.
TEST_F(TbaRoomWindow, DiagonalExitsShowWhenTheRoomHasOneOrTheBuilderTurnsThemOn) {
    writeFile(QStringLiteral("30.wld"), TbaRooms);
    formRoom* room = openFile(0);
    // Nothing was clicked yet: the D6 exit of room 3000 alone ticks the box and shows the rows.
    EXPECT_TRUE(check("checkDiagonals")->isChecked());
    EXPECT_TRUE(Child<QLabel>(room, "labelDiagonals")->isVisible());
    EXPECT_TRUE(check("checkExitNorthWest")->isVisible());
    EXPECT_TRUE(check("checkExitNorthWest")->isChecked());
    EXPECT_EQ(text("textNorthWestToVNum"), QStringLiteral("3002"));

    // The next room has none: the rows are hidden until the builder turns them on.
    ClickLine(list(), 1);
    // Edit loads the selected room 3001 into the window already open, so `room` stays valid for
    // the steps below.
    Click(room, QStringLiteral("buttonEdit"));
    EXPECT_FALSE(check("checkExitSouthWest")->isVisible());
    check("checkDiagonals")->click();
    // The row has to be on screen before its box is toggled, otherwise the steps after it would
    // fail for a reason harder to read.
    ASSERT_TRUE(check("checkExitSouthWest")->isVisible());
    toggle("checkExitSouthWest");
    Type(room, QStringLiteral("textSouthWestToVNum"), QStringLiteral("3000"));
    saveAnswering();
    // Southwest is written as D9, before the room's S. A new exit gets two empty texts and 0 for
    // both numbers ahead of its target 3000. The search covers room 3001 to the end of the file,
    // not room 3000.
    EXPECT_NE(roomFile().find("#3001\nCool~\n~\n30 0 0 0 0 1\nD9\n~\n~\n0 0 3000\nS\n$~\n"),
              std::string::npos)
        << roomFile();
}

TEST_F(TbaRoomWindow, ACircleMudRoomOffersNoDiagonals) {
    // CircleMUD's form: the room line has a single flags field between zone and sector, and the
    // file ends in "$" without a tilde.
    writeFile(QStringLiteral("30.wld"), "#3000\nA~\n~\n30 0 0\nS\n$\n");
    openFile(0);
    EXPECT_FALSE(check("checkDiagonals")->isVisible());
    EXPECT_FALSE(check("checkExitNorthWest")->isVisible());
}

TEST_F(TbaRoomWindow, TriggersAreAddedAndRemovedInTheirPlace) {
    writeFile(QStringLiteral("30.wld"), TbaRooms);
    formRoom* room = openFile(0);
    QListWidget* triggers = Child<QListWidget>(room, "listTriggers");
    ClickLine(triggers, 0);
    Type(room, QStringLiteral("textTrigger"), QStringLiteral("77"));
    Click(room, QStringLiteral("buttonAddTrigger")); // after the selected one
    ClickLine(triggers, 2);
    Click(room, QStringLiteral("buttonRemoveTrigger"));
    saveAnswering();
    std::string expected = TbaRooms;
    // The 14 is the length of the old text, both newlines included; the new text is two characters
    // shorter.
    expected.replace(expected.find("T 1200\nT 1201\n"), 14, "T 1200\nT 77\n");
    EXPECT_EQ(roomFile(), expected);
}

TEST_F(TbaRoomWindow, ACircleMudFileShowsNoTriggersAndKeepsItsTildeRule) {
    writeFile(QStringLiteral("30.wld"), "#3000\nA~\n~\n30 0 0\nS\n$\n");
    formRoom* room = openFile(0);
    EXPECT_FALSE(Child<QGroupBox>(room, "frameTriggers")->isVisible());
    // In a CircleMUD file the tilde ends a text, so the field drops it and keeps the letters
    // around it: "B~C" becomes "BC".
    Type(room, QStringLiteral("textName"), QStringLiteral("B~C"));
    EXPECT_EQ(text("textName"), QStringLiteral("BC"));
}

// A new room of a tbaMUD file is written in the form tbaMUD's saver writes.
TEST_F(TbaRoomWindow, ANewRoomOfATbaMudFileHasFourFlagFields) {
    writeFile(QStringLiteral("30.wld"), TbaRooms);
    formRoom* room = openFile(0);
    Click(room, QStringLiteral("buttonNew"));
    Type(room, QStringLiteral("textVNum"), QStringLiteral("3010"));
    Type(room, QStringLiteral("textName"), QStringLiteral("New"));
    Click(room, QStringLiteral("buttonSave"));
    // After the zone come four flag fields and the sector, all 0. Having "$~" in the search also
    // shows that 3010 was put last, after 3001.
    EXPECT_NE(roomFile().find("#3010\nNew~\n~\n30 0 0 0 0 0\nS\n$~\n"), std::string::npos)
        << roomFile();
}

class TbaObjectWindow : public ObjectUiTest {};

TEST_F(TbaObjectWindow, OneFieldOfAStockObjectChangesOneLine) {
    if (!CopyStock("obj", path(QStringLiteral("30.obj")))) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    const std::string before = objectFile();
    formObject* object = openFile(1);
    Type(object, QStringLiteral("textCost"), QStringLiteral("4321"));
    saveAnswering();
    // If the Save added or removed lines there is no list; the empty one put in its place has size
    // 0, and the check fails without reading a missing value.
    EXPECT_EQ(DifferingLines(before, objectFile()).value_or(std::vector<int>{}).size(), 1u);
}

TEST_F(TbaObjectWindow, LevelAndTimerAreEditedOnTheirLine) {
    // The line "12 100 10 7 30" carries the level as its fourth number and the timer as its fifth.
    // The trigger line T 5 is there to be kept.
    const std::string file = "#3000\nsword~\na sword~\nA sword.~\n~\n"
                             "5 g 0 0 0 an 0 0 0 0 0 0 0\n0 0 0 0\n12 100 10 7 30\nT 5\n$~\n";
    writeFile(QStringLiteral("30.obj"), file);
    formObject* object = openFile(0);
    EXPECT_TRUE(Child<QGroupBox>(object, "frameLevel")->isVisible());
    EXPECT_EQ(text("textLevel"), QStringLiteral("7"));
    EXPECT_EQ(text("textTimer"), QStringLiteral("30"));
    Type(object, QStringLiteral("textTimer"), QStringLiteral("45"));
    saveAnswering();
    std::string expected = file;
    expected.replace(expected.find("12 100 10 7 30"), 14, "12 100 10 7 45");
    EXPECT_EQ(objectFile(), expected);
}

TEST_F(TbaObjectWindow, ACircleMudObjectShowsNoLevelTimerOrTriggers) {
    // The last number line stops after three values, so this object has no level or timer to show.
    writeFile(QStringLiteral("30.obj"), "#3000\nsword~\na sword~\nA sword.~\n~\n5 g an\n0 0 0 0\n"
                                        "12 100 10\n$\n");
    formObject* object = openFile(0);
    EXPECT_FALSE(Child<QGroupBox>(object, "frameLevel")->isVisible());
    EXPECT_FALSE(Child<QGroupBox>(object, "frameTimer")->isVisible());
    EXPECT_FALSE(Child<QGroupBox>(object, "frameTriggers")->isVisible());
}

class TbaMobileWindow : public MobileUiTest {};

// tbaMUD counts a mobile's affects from bit 1: its Blind is "b" (2), CircleMUD's "a".
TEST_F(TbaMobileWindow, AffectBoxesFollowTheFlagsLinesForm) {
    const std::string numbers = "1 2 3 1d1+1 1d2+0\n0 0\n8 8 0\n";
    // Each case gives one affect and the box it must tick. With four fields, 2 is bit 1 and ticks
    // Blind, while "c" is bit 2 and ticks Invisible. In the short form "a" is bit 0 and ticks
    // Blind, so the form of the flags line decides, even with a trigger in the record.
    const struct {
        const char* what;
        std::string flagsLine;
        bool blind;
        bool invisible;
    } cases[] = {
        {"tbaMUD's four fields, decimal", "0 0 0 0 2 0 0 0 0 E", true, false},
        {"tbaMUD's four fields, letters", "0 0 0 0 c 0 0 0 0 E", false, true},
        {"CircleMUD's form in a tbaMUD file", "0 a 0 E", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("30.mob"), "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n" +
                                                c.flagsLine + "\n" + numbers + "E\nT 5\n$\n");
        formMobile* mobile = openFile(0);
        Click(mobile, QStringLiteral("buttonAffectBitV"));
        QWidget* dialog = FindWindow(QStringLiteral("formMobileAffect"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Child<QCheckBox>(dialog, "checkBlind")->isChecked(), c.blind);
        EXPECT_EQ(Child<QCheckBox>(dialog, "checkInvisible")->isChecked(), c.invisible);
        // Cancel closes the dialog with nothing edited, and the window is closed after it, before
        // the next case rewrites the same file.
        Click(dialog, QStringLiteral("buttonCancel"));
        mobile->forceClose();
    }
}

TEST_F(TbaMobileWindow, OneFieldOfAStockMobileChangesOneLine) {
    if (!CopyStock("mob", path(QStringLiteral("30.mob")))) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    const std::string before = mobileFile();
    // The window takes levels up to 30: mobile 13 (the 14th) has level 10.
    formMobile* mobile = openFile(13);
    Type(mobile, QStringLiteral("textXP"), QStringLiteral("4321"));
    saveAnswering();
    EXPECT_EQ(DifferingLines(before, mobileFile()).value_or(std::vector<int>{}).size(), 1u);
}

// A tbaMUD mobile keeps its type E and its saving throws through the window.
TEST_F(TbaMobileWindow, AnEditKeepsTypeESavingThrowsAndTriggers) {
    const std::string file = "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n"
                             "ab 0 0 0 0 0 0 0 -50 E\n1 2 3 1d1+1 1d2+0\n0 0\n8 8 0\n"
                             "SavingPara: 5\nE\nT 95\n$\n";
    writeFile(QStringLiteral("30.mob"), file);
    formMobile* mobile = openFile(0);
    Type(mobile, QStringLiteral("textGold"), QStringLiteral("25"));
    saveAnswering();
    std::string expected = file;
    // The newlines keep the search off the flags line, which has "0 0" in it too. Gold is the
    // first number of the line that matches.
    expected.replace(expected.find("\n0 0\n"), 5, "\n25 0\n");
    EXPECT_EQ(mobileFile(), expected);
}

// The E-specs dialog of a tbaMUD mobile shows its saving throws and takes its abilities
// up to 25, as tbaMUD's loader does; a CircleMUD mobile's shows neither.
TEST_F(TbaMobileWindow, TheESpecsDialogShowsTbaMudsSavingThrows) {
    const std::string head = "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n";
    const std::string numbers = "1 2 3 1d1+1 1d2+0\n0 0\n8 8 0\n";
    // Str is 25, above the 18 that a CircleMUD mobile is held to further down, and only one saving
    // throw is set, so the others must show without a value in the file.
    writeFile(QStringLiteral("30.mob"),
              head + "ab 0 0 0 0 0 0 0 -50 E\n" + numbers + "Str: 25\nSavingPara: 5\nE\n$\n");
    formMobile* mobile = openFile(0);
    ASSERT_TRUE(Click(mobile, QStringLiteral("buttonESpecs")));
    QWidget* dialog = FindWindow(QStringLiteral("formMobileESpecs"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Child<QLineEdit>(dialog, "textStr")->text(), QStringLiteral("25"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "textSavingPara")->text(), QStringLiteral("5"));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "textSavingSpell")->isVisible());
    // Typed in another order than the file's, so the expected text also checks where each line is
    // put.
    Type(dialog, QStringLiteral("textSavingSpell"), QStringLiteral("12"));
    Type(dialog, QStringLiteral("textDex"), QStringLiteral("24"));
    Type(dialog, QStringLiteral("textCon"), QStringLiteral("30"));
    ASSERT_TRUE(Click(dialog, QStringLiteral("buttonDone")));
    saveAnswering();
    // tbaMUD's saver writes the E-specs in its order; 30 is held at the loader's 25.
    EXPECT_EQ(mobileFile(),
              head + "ab 0 0 0 0 0 0 0 -50 E\n" + numbers +
                  "Str: 25\nDex: 24\nCon: 25\nSavingPara: 5\nSavingSpell: 12\nE\n$\n");
    mobile->forceClose();

    // The same mobile in CircleMUD's form: one field of actions, one of affects, then the
    // alignment -50 and the type E.
    writeFile(QStringLiteral("30.mob"), head + "ab 0 -50 E\n" + numbers + "Str: 18\nE\n$\n");
    mobile = openFile(0);
    ASSERT_TRUE(Click(mobile, QStringLiteral("buttonESpecs")));
    dialog = FindWindow(QStringLiteral("formMobileESpecs"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Child<QLineEdit>(dialog, "textSavingPara")->isVisible());
    Type(dialog, QStringLiteral("textDex"), QStringLiteral("24"));
    // 24 is brought down to 18 in the field itself, before Done is clicked.
    EXPECT_EQ(Child<QLineEdit>(dialog, "textDex")->text(), QStringLiteral("18"));
    // The answer has to be ready before the click, since Cancel asks its question while the click
    // is still being handled.
    messages_.answerYes(); // Cancel Anyway?
    Click(dialog, QStringLiteral("buttonCancel"));
}

} // namespace
} // namespace zw::test
