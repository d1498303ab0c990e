// The mobile editor's own fields: the 16 boxes and their rules, the dice rows, the
// gender and position options, New and NewMobile defaults, Save's mobile part and Delete.

#include "core/FlagString.h"
#include "toolkit/Fields.h"
#include "ui/MobileUiTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <utility>

namespace zw::test {
namespace {

// Exercises the mobile editor's main window from typing to the file on disk. A test opens a zone
// file or an empty zone, changes boxes and options, presses a button, and compares the widgets,
// the record in memory and the written text. The helpers gather the option groups, the twelve
// numeric boxes and single file lines into values that compare at once. `editor_` and `messages_`
// come from the base class, and answers are set before the click that asks. The current index
// equals the record count while a new mobile is being entered.
class MobileEditor : public MobileUiTest {
protected:
    // The objectName of the selected option among those named, or "" when none is.
    QString selectedOf(std::initializer_list<const char*> names) {
        // Looks only at the names passed in, so one option group is read without regard to the
        // others. The empty result is meaningful: it is what a code without an option gives.
        for (const char* name : names) {
            if (selected(name)) {
                return QString::fromLatin1(name);
            }
        }
        return {};
    }
    QString gender() { return selectedOf({"optionMale", "optionFemale", "optionNeutral"}); }
    QString defaultPosition() {
        return selectedOf({"optionStanding", "optionResting", "optionSitting", "optionSleeping"});
    }
    QString loadPosition() {
        return selectedOf(
            {"optionLoadSleeping", "optionLoadSitting", "optionLoadResting", "optionLoadStanding"});
    }
    // The values of the twelve numeric boxes after the VNum, in window order.
    std::vector<QString> numbers() {
        // The expected lists depend on this order: six single values, then number, size and bonus
        // of the hit point dice, then the same three for bare hand damage. A mobile with 1d1+1 and
        // 1d6+1 therefore ends in 1, 1, 1, 1, 6, 1.
        std::vector<QString> values;
        for (const char* name :
             {"textLevel", "textTHAC0", "textAC", "textAlign", "textGold", "textXP", "textMHPNumD",
              "textMHPSizeD", "textMHPPlus", "textBHDNumD", "textBHDSizeD", "textBHDPlus"}) {
            values.push_back(text(name));
        }
        return values;
    }
    // Line `n` (0-based) of the file written.
    std::string fileLine(int n) {
        const std::string file = mobileFile();
        std::size_t at = 0;
        for (int i = 0; i < n && at != std::string::npos; ++i) {
            at = file.find('\n', at);
            at = at == std::string::npos ? at : at + 1;
        }
        if (at == std::string::npos) {
            return {};
        }
        // On a last line without a line break, find returns npos; the length is then far too
        // large, and substr cuts it at the end of the file.
        return file.substr(at, file.find('\n', at) - at);
    }
};

// ---------------------------------------------------------------------------------------
// The window

TEST_F(MobileEditor, EveryControlHasItsNameAndCaption) {
    // Checks each control by object name and caption. The other tests reach controls through the
    // same object names, so a renamed control would fail here as well as there.
    openNew();
    EXPECT_EQ(editor_->objectName(), QStringLiteral("formMobile"));
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Mobile Editor"));
    const Caption frames[] = {
        {"frameMobileSelect", "Mobile Select"},
        {"frameVNum", "VNum"},
        {"frameAlias", "Alias List"},
        {"frameShort", "Short Description"},
        {"frameLong", "Long Description"},
        {"frameLevel", "Level"},
        {"frameTHAC0", "THAC0"},
        {"frameAC", "AC"},
        {"frameAlign", "Align"},
        {"frameGold", "Gold"},
        {"frameXP", "Experience"},
        {"frameMHP", "Maximum Hit Points"},
        {"frameBHD", "Bare Hand Damage"},
        {"frameGender", "Gender"},
        {"frameDefaultPosition", "Default Position"},
        {"frameLoadPosition", "Load Position"},
    };
    ExpectCaptions<QGroupBox>(editor_.get(), frames);
    const Caption buttons[] = {
        {"buttonNew", "New"},
        {"buttonSave", "Save"},
        {"buttonEdit", "Edit"},
        {"buttonDelete", "Delete"},
        {"buttonClearAll", "Clear All"},
        {"buttonCancel", "Cancel"},
        {"buttonDone", "Done"},
        {"buttonDDesc", "Detailed Desc"},
        {"buttonActionBitV", "Action Bitvector"},
        {"buttonAffectBitV", "Affection Bitvector"},
        {"buttonESpecs", "ESpecs"},
        {"optionMale", "Male"},
        {"optionFemale", "Female"},
        {"optionNeutral", "Neutral"},
        {"optionStanding", "Standing"},
        {"optionResting", "Resting"},
        {"optionSitting", "Sitting"},
        {"optionSleeping", "Sleeping"},
        {"optionLoadSleeping", "Sleeping"},
        {"optionLoadSitting", "Sitting"},
        {"optionLoadResting", "Resting"},
        {"optionLoadStanding", "Standing"},
    };
    // QAbstractButton is the common base of push buttons and radio buttons, so one table covers
    // both. "Standing" and the other position captions appear twice, and the object names tell the
    // two groups apart.
    ExpectCaptions<QAbstractButton>(editor_.get(), buttons);
    const Caption labels[] = {
        {"labelHPDie", "d"}, {"labelMaxHPPlus", "+"}, {"labelBHDDie", "d"}, {"labelBHDPlus", "+"}};
    ExpectCaptions<QLabel>(editor_.get(), labels);
    // Each option group's options are in their own frame.
    EXPECT_EQ(option("optionLoadStanding")->parentWidget()->objectName(),
              QStringLiteral("frameLoadPosition"));
    // Qt makes radio buttons with the same parent exclude each other by default. With both
    // position groups in one frame, choosing a load position could clear the default position.
    EXPECT_EQ(option("optionStanding")->parentWidget()->objectName(),
              QStringLiteral("frameDefaultPosition"));
    SavePicture(editor_.get(), QStringLiteral("formMobile"));
}

// ---------------------------------------------------------------------------------------
// NewMobile and New

TEST_F(MobileEditor, NewMobileFillsItsDefaultsWithTheDiceAt1d1) {
    // An empty zone opens straight into a new mobile with a complete VNum, 3000. The defaults
    // alone do not count as a change, and index 0 equals the record count of 0 because nothing is
    // stored until Save.
    openNew();
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000"));
    const std::vector<QString> expected = {"1", "20", "0", "0", "0", "0",
                                           "1", "1",  "0", "1", "1", "0"};
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(gender(), QStringLiteral("optionNeutral"));
    EXPECT_EQ(defaultPosition(), QStringLiteral("optionStanding"));
    EXPECT_EQ(loadPosition(), QStringLiteral("optionLoadStanding"));
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Mobile Editor"));
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_EQ(editor_->currentIndex(), 0);
    EXPECT_EQ(editor_->recordCount(), 0);

    // Save waits for the three texts.
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("guard"));
    // The numeric boxes are filled by the defaults, so the three texts are what is still missing.
    // Save becomes available with the last of them.
    EXPECT_FALSE(enabled("buttonSave"));
    Type(editor_.get(), QStringLiteral("textSDesc"), QStringLiteral("the guard"));
    EXPECT_FALSE(enabled("buttonSave"));
    Type(editor_.get(), QStringLiteral("textLDesc"), QStringLiteral("A guard is here."));
    EXPECT_TRUE(enabled("buttonSave"));
    EXPECT_TRUE(editor_->isChanged());

    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The first "~" line closes the long description and the second is the empty detailed
    // description. "8 8 0" holds the standing load and default positions and the neutral gender.
    EXPECT_EQ(mobileFile(), "#3000\nguard~\nthe guard~\nA guard is here.\n~\n~\n0 0 0 S\n"
                            "1 20 0 1d1+0 1d1+0\n0 0\n8 8 0\n$\n");
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3000\tthe guard"));
}

// Unlike NewMobile, the New button puts just the zone number 30 into VNum and moves the focus
// there, so the remaining digits can be typed. The numeric defaults are the same in both.
TEST_F(MobileEditor, NewPutsTheZoneAloneIntoVNumAndTheSameDefaults) {
    open(QStringLiteral("three-mobiles.mob"), 1);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("30"));
    const std::vector<QString> expected = {"1", "20", "0", "0", "0", "0",
                                           "1", "1",  "0", "1", "1", "0"};
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(text("textAlias"), QString());
    EXPECT_EQ(gender(), QStringLiteral("optionNeutral"));
    // Index 3 is one past the last of the three mobiles, the slot where Save will put the new one.
    // Moving there is not a change by itself.
    EXPECT_EQ(editor_->currentIndex(), 3);
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_EQ(QApplication::focusWidget(), field("textVNum"));
    // The caption keeps the mobile loaded before.
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Mobile Editor [1/99]"));
}

TEST_F(MobileEditor, NewInAFullZoneSaysSoAndChangesNothing) {
    // A hundred mobiles fill indices 0 to 99, and 99 is the number the message gives. Opening at
    // index 5 allows the test to show that New left both the window and the index where they were.
    writeFile(QStringLiteral("30.mob"), GeneratedMobiles(100));
    openFile(5);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    // This message has no title, so the empty string here is an expectation in its own right.
    EXPECT_EQ(messages_.last().title, QString());
    EXPECT_EQ(messages_.last().text, QStringLiteral("Zone Already Contains 99 Mobiles"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3005"));
    EXPECT_EQ(editor_->currentIndex(), 5);
}

// ---------------------------------------------------------------------------------------
// The field rules

struct TypedCase {
    const char* box;
    const char* typed;
    const char* shown;
};

TEST_F(MobileEditor, BoxesFilterTheirKeysAndHoldTheirRange) {
    // Three rules meet here. Characters that a box does not take are dropped, so "30-1x" becomes
    // 301 and "~" vanishes, being the mark that ends a text in the file. Text beyond a box's
    // length is cut: level "123" becomes 12, not 30. What remains is then held to the range, so 50
    // becomes 30. A lone "-" stays where a minus may be typed, as the start of a negative number.
    const TypedCase cases[] = {
        {"textVNum", "123456", "12345"},
        {"textVNum", "30-1x", "301"},
        {"textLevel", "50", "30"},
        {"textLevel", "0", "1"},
        {"textLevel", "123", "12"},
        {"textTHAC0", "25", "20"},
        {"textTHAC0", "0", "1"},
        {"textAC", "-", "-"},
        {"textAC", "-15", "-10"},
        {"textAC", "15", "10"},
        {"textAC", "-3", "-3"},
        {"textAlign", "-5", "5"},
        {"textAlign", "2000", "1000"},
        {"textGold", "-7a", "7"},
        {"textXP", "99999999999", "2147483647"},
        {"textMHPNumD", "0", "1"},
        {"textMHPSizeD", "100", "10"},
        {"textMHPPlus", "-40", "-40"},
        {"textMHPPlus", "1234567", "123456"},
        {"textBHDNumD", "-", "-"},
        {"textBHDNumD", "-5", "1"},
        {"textBHDSizeD", "-8", "8"},
        {"textBHDPlus", "-2", "-2"},
        {"textAlias", "a~b,c", "ab,c"},
        {"textSDesc", "the ~guard", "the guard"},
        {"textLDesc", "12 - x", "12 - x"},
    };
    openNew();
    // All cases run in one window, and several boxes are typed into more than once, so each case
    // has to replace what the case before left there.
    for (const TypedCase& c : cases) {
        Type(editor_.get(), QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(text(c.box), QString::fromLatin1(c.shown)) << c.box << " typed " << c.typed;
    }
}

// Goes through the sixteen boxes one at a time, emptying and refilling each, so that every single
// box is shown to hold Save back on its own.
TEST_F(MobileEditor, SaveIsEnabledOnlyWhileAllSixteenBoxesHoldText) {
    open(QStringLiteral("three-mobiles.mob"));
    for (const char* box :
         {"textVNum", "textAlias", "textSDesc", "textLDesc", "textLevel", "textTHAC0", "textAC",
          "textAlign", "textGold", "textXP", "textMHPNumD", "textMHPSizeD", "textMHPPlus",
          "textBHDNumD", "textBHDSizeD", "textBHDPlus"}) {
        const QString before = text(box);
        Type(editor_.get(), QString::fromLatin1(box), QString());
        EXPECT_FALSE(enabled("buttonSave")) << box << " emptied";
        EXPECT_TRUE(editor_->isChanged());
        Type(editor_.get(), QString::fromLatin1(box), before);
        // The text put back is the one loaded, yet Save is now enabled, while it is disabled right
        // after a load. Typing counts as a change without comparing the new text with the record.
        EXPECT_TRUE(enabled("buttonSave")) << box << " filled again";
    }
}

// An option click enables Save whatever the boxes hold; Save then refuses a numeric box
// that holds no number, names it, and writes nothing.
TEST_F(MobileEditor, SaveRefusesANumericBoxWithoutANumber) {
    // Each pair is a box and the complete message Save must give for it. Boxes with a range name
    // its limits; gold, experience, the damage bonus and VNum ask just for a whole number.
    const std::pair<const char*, const char*> cases[] = {
        {"textAC", "AC must be a whole number from -10 to 10."},
        {"textLevel", "Level must be a whole number from 1 to 30."},
        {"textGold", "Gold must be a whole number."},
        {"textXP", "Experience must be a whole number."},
        {"textMHPSizeD", "The size of the hit-point dice must be a whole number from 1 to 99."},
        {"textBHDNumD", "The number of bare-hand damage dice must be a whole number from 1 to 99."},
        {"textBHDPlus", "The bare-hand damage bonus must be a whole number."},
        {"textVNum", "VNum must be a whole number."},
    };
    open(QStringLiteral("three-mobiles.mob"));
    const std::string before = mobileFile();
    for (const auto& [box, message] : cases) {
        const QString kept = text(box);
        // AC and the number of damage dice accept a lone "-", which is text but not a number, so
        // that state is tested for them. The other boxes are emptied instead.
        const bool minus =
            std::string_view(box) == "textAC" || std::string_view(box) == "textBHDNumD";
        Type(editor_.get(), QString::fromLatin1(box), minus ? QStringLiteral("-") : QString());
        // Emptying a box disables Save, and choosing an option enables it again. Without this
        // click the Save below would not run for the emptied boxes, and its own check would go
        // untested.
        choose("optionFemale");
        messages_.clear();
        Click(editor_.get(), QStringLiteral("buttonSave"));
        // One message means that the refusal comes before the overwrite question, which is not
        // asked at all.
        ASSERT_EQ(messages_.count(), 1u) << box;
        EXPECT_EQ(messages_.last().text, QString::fromLatin1(message));
        EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
        EXPECT_EQ(mobileFile(), before) << box;
        // The window shows Female, whose code is 2, but the record still holds 1. A refused Save
        // must not copy part of the window into the record.
        EXPECT_EQ(record(0).gender, 1) << box;
        // Restores the box so that the next case has a single bad box and gets the message meant
        // for it.
        Type(editor_.get(), QString::fromLatin1(box), kept);
    }
}

// ---------------------------------------------------------------------------------------
// Loading a mobile

TEST_F(MobileEditor, LoadShowsEveryFieldAndTheDiceCut) {
    // Loads the second mobile and checks that its dice strings are split over three boxes each:
    // 1d1+1 and 1d6+1 are the last six numbers. The alignment of -200 is shown although a minus
    // typed into that box is dropped, so loading does not pass through the typing rules.
    open(QStringLiteral("three-mobiles.mob"), 1);
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Mobile Editor [1/99]"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3001"));
    EXPECT_EQ(text("textAlias"), QStringLiteral("zombie"));
    EXPECT_EQ(text("textSDesc"), QStringLiteral("the zombie"));
    EXPECT_EQ(text("textLDesc"), QStringLiteral("A zombie walks here."));
    const std::vector<QString> expected = {"5", "15", "4", "-200", "0", "50",
                                           "1", "1",  "1", "1",    "6", "1"};
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(gender(), QStringLiteral("optionFemale"));
    EXPECT_EQ(defaultPosition(), QStringLiteral("optionSitting"));
    EXPECT_EQ(loadPosition(), QStringLiteral("optionLoadSleeping"));
    // After a load every box holds text, but Save stays disabled until something changes.
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_FALSE(editor_->isChanged());
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("3002\tthe fido"));
}

// The lines the server reads otherwise than they are written (a type "e", keywords in
// other cases or behind blanks, a value beyond its range, a fourth number on the positions
// line) are kept as written by a save that changes another field.
TEST_F(MobileEditor, LinesTheServerReadsItsOwnWayStayAsWritten) {
    open(QStringLiteral("server-forms.mob"));
    // These two values show that the odd lines were understood when read. The comparison of the
    // whole file at the end shows that they were also written back in their original form.
    EXPECT_EQ(record(0).strength, 9);
    EXPECT_EQ(record(0).intelligence, 3);
    const std::string before = mobileFile();
    Type(editor_.get(), QStringLiteral("textLevel"), QStringLiteral("11"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    std::string expected = before;
    // Finds the line "10 10 -5" and replaces its first two characters, the level 10, by 11. The
    // rest of the expected text is the file as it was before the save.
    expected.replace(expected.find("10 10 -5"), 2, "11");
    EXPECT_EQ(mobileFile(), expected);
}

TEST_F(MobileEditor, HitPointDiceShownInTheirBoxesAndSavedBack) {
    open(QStringLiteral("three-mobiles.mob"));
    EXPECT_EQ(text("textMHPNumD"), QStringLiteral("2"));
    EXPECT_EQ(text("textMHPSizeD"), QStringLiteral("10"));
    EXPECT_EQ(text("textMHPPlus"), QStringLiteral("40"));
    EXPECT_EQ(text("textAC"), QStringLiteral("-5"));
    const std::string before = mobileFile();
    touchAndSave();
    EXPECT_EQ(fileLine(8), "10 10 -5 2d10+40 1d8+3");
    // A save without a new value gives back the same file, so splitting the dice into boxes and
    // joining them again loses nothing.
    EXPECT_EQ(mobileFile(), before);

    Type(editor_.get(), QStringLiteral("textMHPPlus"), QStringLiteral("-3"));
    Type(editor_.get(), QStringLiteral("textBHDSizeD"), QStringLiteral("12"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The plus sign between dice size and bonus is written whatever the bonus is, so a bonus of -3
    // gives "+-3".
    EXPECT_EQ(fileLine(8), "10 10 -5 2d10+-3 1d12+3");
}

// Dice of nothing, "0d0+0", fill each box with its 0. The level of 50 lies above the
// box's range and is shown and saved as it is.
TEST_F(MobileEditor, OddValuesAreShownAndSavedAsRead) {
    open(QStringLiteral("odd-codes.mob"));
    EXPECT_EQ(text("textLevel"), QStringLiteral("50"));
    EXPECT_EQ(text("textMHPNumD"), QStringLiteral("0"));
    EXPECT_EQ(text("textMHPSizeD"), QStringLiteral("0"));
    EXPECT_EQ(text("textMHPPlus"), QStringLiteral("0"));
    EXPECT_EQ(text("textBHDNumD"), QStringLiteral("1"));
    EXPECT_EQ(text("textBHDSizeD"), QStringLiteral("6"));
    EXPECT_EQ(text("textBHDPlus"), QStringLiteral("0"));
    // Loading a level of 50 neither corrects it to 30 nor marks the mobile changed. A correction
    // at this point would make Done refuse to close and would alter the file unasked.
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_EQ(record(0).level, 50);

    // Done closes without a question, and the file keeps the 50.
    const std::string before = mobileFile();
    Click(editor_.get(), QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(FindWindow(QStringLiteral("formMobile")), nullptr);
    EXPECT_EQ(mobileFile(), before);

    // Saved again, the mobile gets what the boxes show, the 50 and the 0 as they were.
    openFile();
    // These three boxes get the value 2, while the level and the number of hit point dice are left
    // alone. "0d0+0" therefore becomes "0d2+2" and "1d6+0" becomes "1d6+2".
    for (const char* box : {"textMHPSizeD", "textMHPPlus", "textBHDPlus"}) {
        Type(editor_.get(), QString::fromLatin1(box), QStringLiteral("2"));
    }
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The level 50 and the 0 dice pass Save's checks although neither could be typed, because
    // those boxes still hold what was loaded.
    EXPECT_EQ(fileLine(7), "50 20 0 0d2+2 1d6+2");
}

// A code without an option shows no option and is saved unchanged until an option is
// chosen; each option stands for its code.
TEST_F(MobileEditor, GenderAndPositionCodesWithoutAnOptionAreKept) {
    open(QStringLiteral("odd-codes.mob"));
    // All three helpers give an empty string, so no option in any group is selected. The codes are
    // 7, 2 and 3, as the saved line shows.
    EXPECT_EQ(gender(), QString());
    EXPECT_EQ(loadPosition(), QString());
    EXPECT_EQ(defaultPosition(), QString());
    // Something has to change before Save is available. The dice boxes serve for that because they
    // leave the option groups alone.
    Type(editor_.get(), QStringLiteral("textMHPSizeD"), QStringLiteral("4"));
    Type(editor_.get(), QStringLiteral("textMHPPlus"), QStringLiteral("0"));
    Type(editor_.get(), QStringLiteral("textBHDPlus"), QStringLiteral("0"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    EXPECT_EQ(fileLine(9), "7 2 3");
    EXPECT_EQ(gender(), QString());

    // One pick from each group and the positions line it must produce. `line` reads load position,
    // default position, gender, which is not the order of the fields above it.
    struct Choice {
        const char* gender;
        const char* defaultPosition;
        const char* loadPosition;
        const char* line;
    };
    // The four rows use each of the eight position options once. Sleeping is 4, resting 5, sitting
    // 6 and standing 8 in both groups; male is 1, female 2 and neutral 0. "6 5 2" is thus loaded
    // sitting, resting by default, female.
    const Choice choices[] = {
        {"optionMale", "optionStanding", "optionLoadSleeping", "4 8 1"},
        {"optionFemale", "optionResting", "optionLoadSitting", "6 5 2"},
        {"optionNeutral", "optionSitting", "optionLoadResting", "5 6 0"},
        {"optionMale", "optionSleeping", "optionLoadStanding", "8 4 1"},
    };
    for (const Choice& c : choices) {
        choose(c.gender);
        choose(c.defaultPosition);
        choose(c.loadPosition);
        EXPECT_TRUE(enabled("buttonSave"));
        messages_.answerYes();
        Click(editor_.get(), QStringLiteral("buttonSave"));
        EXPECT_EQ(fileLine(9), c.line);
    }
}

// ---------------------------------------------------------------------------------------
// Save's mobile part

TEST_F(MobileEditor, SaveMakesTheTypeFromTheESpecValues) {
    // Save works the type out from the E-spec values and ignores the type the record holds. The
    // test gives the record an "E" with all values 0, then sets one value, and reads the flag line
    // after each save.
    open(QStringLiteral("three-mobiles.mob"));
    // A mobile read as "E" without E-specs is saved as "S".
    record(0).mobType = "E";
    touchAndSave();
    EXPECT_EQ(fileLine(7), "ab 0 1000 S");

    // One E-spec value makes it "E", with its line and the closing "E".
    record(0).charisma = 12;
    touchAndSave();
    EXPECT_EQ(fileLine(7), "ab 0 1000 E");
    EXPECT_EQ(fileLine(11), "Cha: 12");
    EXPECT_EQ(fileLine(12), "E");
    EXPECT_EQ(fileLine(13), "#3001");
}

// Deleting the first mobile moves the others down with their own E-specs.
TEST_F(MobileEditor, DeleteKeepsEachMobilesESpecs) {
    open(QStringLiteral("three-mobiles.mob"));
    const std::string file = fixture(QStringLiteral("three-mobiles.mob"));
    // The text from the second mobile to the end of the file is exactly what must be left once the
    // first is deleted.
    const std::string rest = file.substr(file.find("#3001"));
    list()->setCurrentRow(0);
    selectLine(0);
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonDelete"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Mobile?"));
    EXPECT_EQ(mobileFile(), rest);
    EXPECT_EQ(editor_->recordCount(), 2);
    // Two mobiles remain at indices 0 and 1, so index 2 is the slot for a new mobile. The window,
    // which keeps showing the deleted one, no longer points at any remaining record.
    EXPECT_EQ(editor_->currentIndex(), 2);
    EXPECT_EQ(record(0).strength, 18);
    EXPECT_EQ(record(0).strengthAdd, 50);
    EXPECT_EQ(record(0).bareHandAttack, 8);
    EXPECT_EQ(record(1).dexterity, 15);
    EXPECT_EQ(record(1).strength, 0);
    // The last mobile, with dexterity 15, used to be at index 2 and has moved to 1. Its old slot
    // must be empty, or a new mobile saved there would inherit its E-specs.
    EXPECT_EQ(record(2).dexterity, 0);
    // The window still shows the deleted mobile.
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000"));
}

// ---------------------------------------------------------------------------------------
// Messages, Clear All, Cancel

TEST_F(MobileEditor, WorkflowQuestionsUseTheMobileWord) {
    // Walks one changed mobile through New, Done, Save and Esc. Until the final Yes each attempt
    // has to leave the window open, so the steps build on one another and their order matters.
    open(QStringLiteral("three-mobiles.mob"));
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("guard"));

    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonNew"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Mobile Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Mobile Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textAlias"), QStringLiteral("guard"));

    Click(editor_.get(), QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Mobile Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Mobile Not Saved.\nEither Save or Use Cancel."));
    // Done with unsaved changes offers no choice, just Ok, and the window stays open. Leaving
    // without saving takes Cancel, which does ask.
    EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
    EXPECT_NE(FindWindow(QStringLiteral("formMobile")), nullptr);

    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Mobile"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Mobile?"));

    // Esc answers Cancel.
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("guards"));
    messages_.answerNo();
    Key(field("textAlias"), Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Mobile Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Mobile Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formMobile")), nullptr);
    messages_.answerYes();
    Key(field("textAlias"), Qt::Key_Escape);
    EXPECT_EQ(FindWindow(QStringLiteral("formMobile")), nullptr);
}

// Clear All differs from New: the numeric boxes become empty instead of getting defaults, while
// the three option groups return to neutral and standing. Save is therefore disabled, although the
// mobile counts as changed.
TEST_F(MobileEditor, ClearAllEmptiesTheBoxesAndLeavesTheFocus) {
    open(QStringLiteral("three-mobiles.mob"), 1);
    // The focus is put on a box that is not the first one, so that a Clear All which moved it to
    // VNum, as New does, would be noticed.
    field("textAC")->setFocus();
    Settle();
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    for (const QString& value : numbers()) {
        EXPECT_EQ(value, QString());
    }
    EXPECT_EQ(text("textVNum"), QString());
    EXPECT_EQ(text("textLDesc"), QString());
    EXPECT_EQ(gender(), QStringLiteral("optionNeutral"));
    EXPECT_EQ(defaultPosition(), QStringLiteral("optionStanding"));
    EXPECT_EQ(loadPosition(), QStringLiteral("optionLoadStanding"));
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_EQ(QApplication::focusWidget(), field("textAC"));
    // The table is untouched.
    EXPECT_EQ(record(1).vnum, 3001);

    // Answered No, nothing is cleared.
    editor_->LoadMobile(1);
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonClearAll"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3001"));
}

// ---------------------------------------------------------------------------------------
// The server's stock mobiles

// Every stock mobile, loaded and saved over itself, passes Save's checks and keeps what
// the window does not show: its detailed description, flags, E-specs and codes.
TEST_F(MobileEditor, EveryStockMobileIsShownAndSavedOverItselfAsRead) {
    // This test depends on the environment: without ZW_WORLD_DIR, or without a "mob" folder in it,
    // it is skipped rather than failed.
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    if (world.isEmpty() || !QDir(world + QStringLiteral("/mob")).exists()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    const QStringList files =
        QDir(world + QStringLiteral("/mob")).entryList({QStringLiteral("*.mob")}, QDir::Files);
    // An existing folder without any .mob file would make the loop below pass without testing
    // anything, so it counts as a failure.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        // QFile::copy does not overwrite an existing file, so the copy of the previous round has
        // to be removed first.
        QFile::remove(path(QStringLiteral("30.mob")));
        ASSERT_TRUE(
            QFile::copy(world + QStringLiteral("/mob/") + name, path(QStringLiteral("30.mob"))));
        // The copy takes over the permissions of its source. If the stock file is read-only, Save
        // could not write without this.
        QFile(path(QStringLiteral("30.mob"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        openFile();
        // A copy by value, because the saves below change the editor's own document and the
        // original has to remain for comparison.
        const MobileDocument before = editor_->document();
        const int count = editor_->recordCount();
        for (int i = 0; i < count; ++i) {
            editor_->LoadMobile(i);
            const MobileRecord& was = before[static_cast<std::size_t>(i)];
            const std::string where = name.toStdString() + " record " + std::to_string(i);
            // Every box shows what the file holds.
            const std::pair<const char*, QString> shown[] = {
                {"textVNum", QString::number(was.vnum)},
                {"textAlias", ToDisplay(was.aliasList)},
                {"textSDesc", ToDisplay(was.shortDesc)},
                {"textLDesc", ToDisplay(was.longDesc)},
                {"textLevel", QString::number(was.level)},
                {"textTHAC0", QString::number(was.thac0)},
                {"textAC", QString::number(was.armorClass)},
                {"textAlign", QString::number(was.alignment)},
                {"textGold", QString::number(was.gold)},
                {"textXP", QString::number(was.experience)},
            };
            for (const auto& [box, value] : shown) {
                EXPECT_EQ(text(box), value) << where << " " << box;
            }
            // The three boxes are joined in the file's own form, so the comparison also fails when
            // a dice string is written differently, for example with a leading zero that the boxes
            // do not show.
            EXPECT_EQ(FromDisplay(text("textMHPNumD") + "d" + text("textMHPSizeD") + "+" +
                                  text("textMHPPlus")),
                      was.hitPointDice)
                << where;
            EXPECT_EQ(FromDisplay(text("textBHDNumD") + "d" + text("textBHDSizeD") + "+" +
                                  text("textBHDPlus")),
                      was.bareHandDamage)
                << where;
            // Typing the same alias again alters nothing but counts as a change, which is what
            // makes Save available.
            Type(editor_.get(), QStringLiteral("textAlias"), text("textAlias"));
            ASSERT_TRUE(enabled("buttonSave")) << name.toStdString() << " record " << i;
            messages_.clear();
            messages_.answerYes();
            Click(editor_.get(), QStringLiteral("buttonSave"));
            // The one expected message is the overwrite question, answered Yes above. On failure
            // the last message is printed, since it tells what Save objected to.
            ASSERT_EQ(messages_.count(), 1u) << name.toStdString() << " record " << i << ": "
                                             << messages_.last().text.toStdString();
        }
        ASSERT_EQ(editor_->recordCount(), count) << name.toStdString();
        // A second pass after all saves, not a check after each one, so that a save which disturbs
        // a neighbouring record is caught too. The count is asserted first because the indices
        // below rely on it.
        for (int i = 0; i < count; ++i) {
            const MobileRecord& was = before[i];
            const MobileRecord& is = record(i);
            const std::string where = name.toStdString() + " record " + std::to_string(i);
            // Every field is kept, those the window shows and those it does not.
            EXPECT_EQ(is.vnum, was.vnum) << where;
            EXPECT_EQ(is.aliasList, was.aliasList) << where;
            EXPECT_EQ(is.shortDesc, was.shortDesc) << where;
            EXPECT_EQ(is.longDesc, was.longDesc) << where;
            EXPECT_EQ(is.detailedDesc, was.detailedDesc) << where;
            // Flags are compared after reading them, so another spelling of the same flags is
            // accepted here. The remaining fields are compared as they stand.
            EXPECT_EQ(ReadFlagString(is.actionFlags), ReadFlagString(was.actionFlags)) << where;
            EXPECT_EQ(ReadFlagString(is.affectFlags), ReadFlagString(was.affectFlags)) << where;
            EXPECT_EQ(is.alignment, was.alignment) << where;
            EXPECT_EQ(is.mobType, was.mobType) << where;
            EXPECT_EQ(is.level, was.level) << where;
            EXPECT_EQ(is.thac0, was.thac0) << where;
            EXPECT_EQ(is.armorClass, was.armorClass) << where;
            EXPECT_EQ(is.hitPointDice, was.hitPointDice) << where;
            EXPECT_EQ(is.bareHandDamage, was.bareHandDamage) << where;
            EXPECT_EQ(is.gold, was.gold) << where;
            EXPECT_EQ(is.experience, was.experience) << where;
            EXPECT_EQ(is.gender, was.gender) << where;
            EXPECT_EQ(is.loadPosition, was.loadPosition) << where;
            EXPECT_EQ(is.defaultPosition, was.defaultPosition) << where;
            EXPECT_EQ(is.bareHandAttack, was.bareHandAttack) << where;
            EXPECT_EQ(is.strength, was.strength) << where;
            EXPECT_EQ(is.strengthAdd, was.strengthAdd) << where;
            EXPECT_EQ(is.intelligence, was.intelligence) << where;
            EXPECT_EQ(is.wisdom, was.wisdom) << where;
            EXPECT_EQ(is.dexterity, was.dexterity) << where;
            EXPECT_EQ(is.constitution, was.constitution) << where;
            EXPECT_EQ(is.charisma, was.charisma) << where;
        }
        // Each stock file gets an editor of its own. The old one is closed and released before the
        // next round replaces 30.mob under the same name.
        editor_->forceClose();
        editor_.reset();
    }
}

} // namespace
} // namespace zw::test
