// The object values dialog: frames by type, filling with the fields' ranges, typing
// limits, Done per type with the zeros and the Poisoned encoding, Eternal, Cancel, Clear
// All and the refusal of fields without a number; and the object file Save then writes.

#include "ui/ValuesUiTest.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

namespace zw::test {
namespace {

// Nine is part of the type: a tenth name would not compile, while a name taken out would leave a
// null pointer at the end. A frame of the dialog that is not listed here goes unchecked by the
// loop over this array.
const std::array<const char*, 9> AllFrames = {
    "frameLight",  "frameFood",         "frameMoney", "frameContainer", "frameDrinkConFountain",
    "frameWeapon", "frameScrollPotion", "frameArmor", "frameWandStaff",
};

// The helpers look things up through values(), the dialog open at that moment, so they are for use
// between opening a dialog and closing it. The tests expect values() to be null after a close.
class ObjectValues : public ValuesUiTest {
protected:
    QGroupBox* frame(const char* name) { return Child<QGroupBox>(values(), name); }

    // Every control inside `frame` is enabled (or disabled) as the frame is.
    void expectControlsOf(QGroupBox* box, bool enabled) {
        // findChildren descends through the whole frame, so labels and picker buttons count as
        // well as text fields. A frame without children would pass the loop below unseen, hence
        // the check that the list is not empty.
        const auto widgets = box->findChildren<QWidget*>();
        EXPECT_FALSE(widgets.isEmpty());
        for (QWidget* w : widgets) {
            // isEnabled also takes the parents into account, so a disabled frame gives disabled
            // controls. In an enabled frame a single control switched off by itself fails here; an
            // eternal light would do that with its duration field, but the Lamp in the fixture has
            // a duration of 24.
            EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
        }
    }

    // Returns a copy of the four numbers, so an array taken before a dialog opens still holds the
    // old values after Done has written to the record.
    std::array<std::int32_t, 4> valuesOf(int index) {
        const ObjectRecord& r = record(index);
        return {r.value0, r.value1, r.value2, r.value3};
    }
};

TEST_F(ObjectValues, AllNineFramesShowButOnlyTheFrameOfTheTypeIsEnabled) {
    struct Case {
        ValuesRecord record;
        const char* frame; // nullptr: none
    };
    const Case cases[] = {
        {Lamp, "frameLight"},
        {Scroll, "frameScrollPotion"},
        {Potion, "frameScrollPotion"},
        {Wand, "frameWandStaff"},
        {Staff, "frameWandStaff"},
        {Sword, "frameWeapon"},
        {Shield, "frameArmor"},
        {Chest, "frameContainer"},
        {Flask, "frameDrinkConFountain"},
        {Fountain, "frameDrinkConFountain"},
        {Bread, "frameFood"},
        {Coins, "frameMoney"},
        // The editor keeps Object Values disabled for a type without values; the dialog
        // opened on one all the same enables nothing.
        {Rock, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame ? c.frame : "no frame");
        edit(c.record);
        // A null frame also selects the way in: the Rock goes round the editor's disabled button,
        // the other types use the normal path.
        formObjectValues* dialog = c.frame ? openValues() : openValuesDirectly();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Object Values"));
        // A minimum width below the maximum width means that the user can resize the dialog
        // sideways.
        EXPECT_LT(dialog->minimumSize().width(), dialog->maximumSize().width());
        for (const char* name : AllFrames) {
            QGroupBox* box = frame(name);
            ASSERT_NE(box, nullptr);
            // Frames of other types must be disabled but not hidden, so visibility is expected for
            // each name whatever the type.
            EXPECT_TRUE(box->isVisible()) << name;
            // QLatin1String compares the characters; comparing the two pointers would only compare
            // addresses. The test of c.frame comes first because it is null for the Rock, which
            // makes active false for all nine frames.
            const bool active = c.frame && QLatin1String(name) == QLatin1String(c.frame);
            EXPECT_EQ(box->isEnabled(), active) << name;
            expectControlsOf(box, active);
        }
        // Filling the fields must not count as an edit. If it did, the Cancel below would ask a
        // question and the message count at the end would not be 0.
        EXPECT_FALSE(dialog->isChanged());
        // One picture is enough, so it is taken in the Scroll round only.
        if (c.record == Scroll) {
            SavePicture(dialog, QStringLiteral("formObjectValues"));
        }
        Click(dialog, QStringLiteral("buttonCancel"));
        EXPECT_EQ(values(), nullptr);
    }
    EXPECT_EQ(messages_.count(), 0u);
}

// The layout is checked by order and alignment, not by exact pixels, so spacing can change without
// breaking the test.
TEST_F(ObjectValues, FramesStandInFourColumnsWithTheirCaptions) {
    formObjectValues* dialog = openValuesOf(Lamp);
    ASSERT_NE(dialog, nullptr);
    // The outer order is left to right and the inner order top to bottom. Both are asserted, so
    // moving an entry changes what the test demands.
    const std::vector<std::vector<std::pair<const char*, const char*>>> columns = {
        {{"frameLight", "Light"}, {"frameFood", "Food"}, {"frameMoney", "Money"}},
        {{"frameContainer", "Container"}, {"frameDrinkConFountain", "DrinkCon/Fountain"}},
        {{"frameWeapon", "Weapon"}, {"frameScrollPotion", "Scroll/Potion"}},
        {{"frameArmor", "Armor"}, {"frameWandStaff", "Wand/Staff"}},
    };
    // Starting at -1 lets the first column stand at x 0. The same goes for lastY and the top frame
    // of each column.
    int lastX = -1;
    for (const auto& column : columns) {
        // x() is relative to the parent widget, so comparing frames this way presumes that they
        // share one parent.
        const int x = frame(column.front().first)->x();
        EXPECT_GT(x, lastX);
        lastX = x;
        int lastY = -1;
        for (const auto& [name, caption] : column) {
            QGroupBox* box = frame(name);
            EXPECT_EQ(box->title(), QString::fromLatin1(caption));
            EXPECT_EQ(box->x(), x) << name;
            EXPECT_GT(box->y(), lastY) << name;
            lastY = box->y();
        }
    }
    // Each field has its label or picker button to its left, captioned.
    const std::pair<const char*, const char*> captions[] = {
        {"labelLightDuration", "Duration"},
        {"buttonScrollPotionS1", "Spell 1"},
        {"buttonWandStaffSpell", "Spell"},
        {"labelWandStaffCharges", "Max Charges"},
        {"buttonWeaponType", "Type"},
        {"labelArmorACApply", "AC Apply"},
        {"buttonContainerState", "State"},
        {"labelContainerKey", "Key"},
        {"buttonDrinkConFountainLiquid", "Liquid"},
        {"labelFoodFillHours", "Fill Hours"},
        {"labelMoneyAmount", "Amount"},
        {"checkEternal", "Eternal"},
        {"checkDrinkConFountainPoisoned", "Poisoned"},
        {"checkFoodPoisoned", "Poisoned"},
        {"buttonClearAll", "Clear All"},
        {"buttonCancel", "Cancel"},
        {"buttonDone", "Done"},
    };
    for (const auto& [name, caption] : captions) {
        auto* w = Child<QWidget>(dialog, name);
        ASSERT_NE(w, nullptr);
        // Check boxes and push buttons both give their caption through QAbstractButton, but a
        // QLabel is not one, so it is tried first. A row naming any other kind of widget would
        // call text() on a null pointer.
        const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(shown, QString::fromLatin1(caption)) << name;
    }
    // Positions are sampled on a few fields: a label left of its field, and fields of one frame
    // standing below each other.
    EXPECT_LT(Child<QWidget>(dialog, "labelWandStaffCharges")->x(),
              field("textWandStaffCharges")->x());
    EXPECT_LT(field("textWandStaffLevel")->y(), field("textWandStaffCharges")->y());
    EXPECT_LT(field("textFoodFillHours")->y(), check("checkFoodPoisoned")->y());
}

TEST_F(ObjectValues, OpeningShowsTheStoredValuesAsTheyAre) {
    // check is null for a type without a check box, and checked is then ignored. texts needs at
    // least one entry, because the trace message reads the first one.
    struct Case {
        ValuesRecord record;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* check;
        bool checked;
    };
    const std::vector<Case> cases = {
        {Lamp, {{"textLightDuration", "24"}}, "checkEternal", false},
        {Scroll,
         {{"textScrollPotionLevel", "50"}, // above the range, shown as it is
          {"textScrollPotionS1", "52"},
          {"textScrollPotionS2", "201"},
          {"textScrollPotionS3", "-1"}},
         nullptr,
         false},
        {Wand,
         {{"textWandStaffLevel", "12"},
          {"textWandStaffCharges", "3"},
          {"textWandStaffRemaining", "0"}, // below the range, shown as it is
          {"textWandStaffSpell", "27"}},
         nullptr,
         false},
        {Sword,
         {{"textWeaponNumD", "3"}, {"textWeaponSizeD", "6"}, {"textWeaponType", "11"}},
         nullptr,
         false},
        {Shield, {{"textArmorACApply", "5"}}, nullptr, false},
        {Chest,
         {{"textContainerCapacity", "100"},
          {"textContainerState", "13"},
          {"textContainerKey", "3010"}},
         nullptr,
         false},
        {Flask,
         {{"textDrinkConFountainCapacity", "10"},
          {"textDrinkConFountainRemaining", "5"},
          {"textDrinkConFountainLiquid", "4"}},
         "checkDrinkConFountainPoisoned",
         true}, // value3 5
        {Fountain,
         {{"textDrinkConFountainCapacity", "100"},
          {"textDrinkConFountainRemaining", "100"},
          {"textDrinkConFountainLiquid", "15"}},
         "checkDrinkConFountainPoisoned",
         false},
        {Bread, {{"textFoodFillHours", "24"}}, "checkFoodPoisoned", false},
        {Coins, {{"textMoneyAmount", "1000"}}, nullptr, false},
        // Longer than the five characters that can be typed: shown whole.
        {Torch, {{"textLightDuration", "100000"}}, "checkEternal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front().first);
        formObjectValues* dialog = openValuesOf(c.record);
        ASSERT_NE(dialog, nullptr);
        for (const auto& [name, shown] : c.texts) {
            EXPECT_EQ(text(name), QString::fromLatin1(shown)) << name;
        }
        if (c.check) {
            EXPECT_EQ(check(c.check)->isChecked(), c.checked);
        }
        // Showing a value outside its range, such as the Scroll's level 50, must not adjust it and
        // must not count as a change. Cancel then closes without asking, so no answer is set up
        // here.
        EXPECT_FALSE(dialog->isChanged());
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

TEST_F(ObjectValues, DoneWithoutAChangeStoresNothingEvenForAValueShownAtItsBound) {
    // These three would show a needless store. The Scroll's level 50 and the Wand's remaining 0
    // lie outside their ranges, and the Flask's value3 of 5 would turn into -1 if Done encoded
    // Poisoned again.
    for (ValuesRecord r : {Scroll, Wand, Flask}) {
        const auto before = valuesOf(r);
        formObjectValues* dialog = openValuesOf(r);
        ASSERT_NE(dialog, nullptr);
        // The editor is blocked while the dialog is open and must be usable again once it closes.
        EXPECT_FALSE(editor_->isEnabled());
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_EQ(values(), nullptr);
        EXPECT_TRUE(editor_->isEnabled());
        EXPECT_EQ(valuesOf(r), before);
        EXPECT_FALSE(editor_->isChanged());
        EXPECT_FALSE(Child<QPushButton>(editor_.get(), "buttonSave")->isEnabled());
    }
    // Comparing with the earlier copy would also pass if loading had already brought the level
    // into range. The literal 50 shows that the out of range value was really there.
    EXPECT_EQ(record(Scroll).value0, 50);
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(ObjectValues, DoneStoresTheValuesOfTheTypeAndSaveWritesThem) {
    // Each case makes one edit. stored is what the record holds after Done, before any file is
    // written; oldLine is the line of the fixture that fileLine replaces. Differences beyond the
    // edited value come from Done itself: the Sword goes from 7 3 6 11 to 0 2 6 11 although only
    // the 3 was retyped.
    struct Case {
        ValuesRecord record;
        const char* field; // typed into; nullptr: `click` is clicked instead
        const char* typed;
        const char* click;
        std::array<std::int32_t, 4> stored;
        const char* fileLine; // the values line Save writes for the record
        const char* oldLine;
    };
    const Case cases[] = {
        {Lamp, "textLightDuration", "30", nullptr, {0, 0, 30, 0}, "0 0 30 0", "0 0 24 0"},
        // The level above the range is stored as it was read.
        {Scroll,
         "textScrollPotionS1",
         "3",
         nullptr,
         {50, 3, 201, -1},
         "50 3 201 -1",
         "50 52 201 -1"},
        {Wand, "textWandStaffCharges", "4", nullptr, {12, 4, 0, 27}, "12 4 0 27", "12 3 0 27"},
        // A weapon's first value is always 0.
        {Sword, "textWeaponNumD", "2", nullptr, {0, 2, 6, 11}, "0 2 6 11", "7 3 6 11"},
        // Armor keeps only its AC.
        {Shield, "textArmorACApply", "-10", nullptr, {-10, 0, 0, 0}, "-10 0 0 0", "5 9 9 9"},
        {Chest,
         "textContainerCapacity",
         "50",
         nullptr,
         {50, 13, 3010, 0},
         "50 13 3010 0",
         "100 13 3010 5"},
        // Poisoned 5 is saved as -1.
        {Flask,
         "textDrinkConFountainRemaining",
         "3",
         nullptr,
         {10, 3, 4, -1},
         "10 3 4 -1",
         "10 5 4 5"},
        {Bread, nullptr, nullptr, "checkFoodPoisoned", {24, 0, 0, -1}, "24 0 0 -1", "24 1 2 0"},
        {Coins, "textMoneyAmount", "999", nullptr, {999, 0, 0, 0}, "999 0 0 0", "1000 1 2 3"},
        {Fountain,
         nullptr,
         nullptr,
         "checkDrinkConFountainPoisoned",
         {100, 100, 15, -1},
         "100 100 15 -1",
         "100 100 15 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLine);
        // The Save of the previous round rewrote 30.obj, so each round puts the fixture back and
        // loads it again. Otherwise the file would carry the edits of earlier rounds, and the
        // comparison with a single replaced line would fail.
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("30.obj"))));
        copyFixture(QStringLiteral("values-ui/values.obj"), QStringLiteral("30.obj"));
        ASSERT_TRUE(editor_->LoadFile(30).ok());
        formObjectValues* dialog = openValuesOf(c.record);
        ASSERT_NE(dialog, nullptr);
        if (c.field) {
            type(c.field, QString::fromLatin1(c.typed));
        } else {
            click(c.click);
        }
        EXPECT_TRUE(dialog->isChanged());
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_EQ(values(), nullptr);
        // Checked before Save runs, so it is Done that is shown to set the unused values to zero
        // and to encode Poisoned, not the writer.
        EXPECT_EQ(valuesOf(c.record), c.stored);
        EXPECT_TRUE(editor_->isChanged());
        saveAnswering();
        // The whole file is compared, so a change to another record or another line fails too.
        EXPECT_EQ(objectFile(), fixtureWith(c.oldLine, c.fileLine));
    }
}

// Three limits act on typed text: some keys are swallowed, the length is cut, and the number is
// held in its range. In the light duration "-3" becomes "3" because the minus is swallowed; in the
// armor field "-200" stops at "-20" by length, while "200" fits the length and drops to 127 by
// range.
TEST_F(ObjectValues, FieldsTakeTheirKeysAndLengthAndHoldTheirRange) {
    struct Case {
        ValuesRecord record;
        const char* field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {Chest, "textContainerKey", "-", "-"},
        {Chest, "textContainerKey", "-5", "-1"},
        {Chest, "textContainerKey", "123456", "12345"},
        {Shield, "textArmorACApply", "-", "-"},
        {Shield, "textArmorACApply", "-200", "-20"}, // three characters, the sign too
        {Shield, "textArmorACApply", "200", "127"},
        {Scroll, "textScrollPotionS1", "-", "-"},
        {Scroll, "textScrollPotionS1", "-7", "-1"},
        // Identify is 201: the spell fields go that far.
        {Scroll, "textScrollPotionS2", "201", "201"},
        {Scroll, "textScrollPotionS3", "999", "201"},
        {Wand, "textWandStaffSpell", "-", "-"},
        {Scroll, "textScrollPotionLevel", "x5", "5"},
        {Scroll, "textScrollPotionLevel", "0", "1"},
        {Lamp, "textLightDuration", "-3", "3"},
        {Lamp, "textLightDuration", "1234567", "12345"},
        {Wand, "textWandStaffLevel", "x", "x"}, // no key filter
        {Wand, "textWandStaffLevel", "99", "30"},
        {Wand, "textWandStaffRemaining", "0", "1"},
        {Wand, "textWandStaffCharges", "200", "127"},
        {Sword, "textWeaponType", "20", "14"},
        {Sword, "textWeaponSizeD", "-4", "0"},
        {Chest, "textContainerState", "16", "15"},
        {Flask, "textDrinkConFountainLiquid", "99", "15"},
        {Coins, "textMoneyAmount", "123456789", "1234567"},
        {Bread, "textFoodFillHours", "-1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        formObjectValues* dialog = openValuesOf(c.record);
        ASSERT_NE(dialog, nullptr);
        type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.shown));
        // Nearly the same for each case: the field was edited, so Cancel asks, and the answer has
        // to be set before the click.
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
        EXPECT_EQ(values(), nullptr);
    }
}

TEST_F(ObjectValues, ASixthDigitCannotBeTypedIntoTheKey) {
    openValuesOf(Chest);
    // The field is filled to its five characters first, with a number the range leaves as it is,
    // so only the length can stop the next key.
    type("textContainerKey", QStringLiteral("99999"));
    QLineEdit* key = field("textContainerKey");
    // end(false) moves the cursor to the end without a selection. With text selected, the 9 would
    // replace it and the length limit would not be tested.
    key->end(false);
    QTest::keyClick(key, Qt::Key_9, Qt::NoModifier);
    Settle();
    EXPECT_EQ(key->text(), QStringLiteral("99999"));
}

TEST_F(ObjectValues, ASwallowedKeyIsNoChange) {
    formObjectValues* dialog = openValuesOf(Lamp);
    QLineEdit* duration = field("textLightDuration");
    duration->end(false);
    // The letter and the minus are sent as real key presses, since the filter works on keys. The
    // text stays at 24, and the dialog must not take the attempt itself for an edit.
    QTest::keyClick(duration, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(duration, Qt::Key_Minus, Qt::NoModifier);
    Settle();
    EXPECT_EQ(duration->text(), QStringLiteral("24"));
    EXPECT_FALSE(dialog->isChanged());
}

TEST_F(ObjectValues, DoneRefusesAFieldWithoutAWholeNumberAndStoresNothing) {
    // The typed texts cover the ways a field can lack a whole number: a letter, a lone minus,
    // nothing at all, and a fraction. Each of them gets past the typing limits, so Done is where
    // they are caught.
    struct Case {
        ValuesRecord record;
        const char* field;
        const char* typed;
        const char* first; // first line of the message
    };
    const Case cases[] = {
        {Wand, "textWandStaffLevel", "x", "Wand/Staff Level Must Be a Whole Number."},
        {Chest, "textContainerKey", "-", "Container Key Must Be a Whole Number."},
        {Coins, "textMoneyAmount", "", "Money Amount Must Be a Whole Number."},
        {Sword, "textWeaponNumD", "1.5", "Weapon Num Dice Must Be a Whole Number."},
        {Scroll, "textScrollPotionS3", "-", "Scroll/Potion Spell 3 Must Be a Whole Number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const auto before = valuesOf(c.record);
        formObjectValues* dialog = openValuesOf(c.record);
        ASSERT_NE(dialog, nullptr);
        type(c.field, QString::fromLatin1(c.typed));
        // Cleared so that the count of 1 below belongs to this Done and not to messages of earlier
        // rounds.
        messages_.clear();
        Click(dialog, QStringLiteral("buttonDone"));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_EQ(messages_.last().title, QStringLiteral("Object Values Not Saved"));
        EXPECT_EQ(messages_.last().text,
                  QString::fromLatin1(c.first) + QStringLiteral("\nEnter a Number or Use Cancel."));
        EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
        // The same dialog stays open with the focus in the field at fault, so the user can correct
        // it at once.
        EXPECT_EQ(values(), dialog);
        EXPECT_EQ(dialog->focusWidget(), field(c.field));
        EXPECT_EQ(valuesOf(c.record), before);
        // Answering Yes to Cancel marks the editor as changed, so from the second round on this
        // also relies on openValuesOf starting with an unchanged editor.
        EXPECT_FALSE(editor_->isChanged());
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

TEST_F(ObjectValues, EternalSetsTheDurationAsideAndBringsItBack) {
    formObjectValues* dialog = openValuesOf(Lamp);
    ASSERT_NE(dialog, nullptr);
    // A value different from the duration, so that the 24 seen after the click can only have been
    // written by the click.
    record(Lamp).savedLightDuration = 7;
    click("checkEternal");
    EXPECT_EQ(text("textLightDuration"), QStringLiteral("-1"));
    EXPECT_FALSE(field("textLightDuration")->isEnabled());
    EXPECT_EQ(record(Lamp).savedLightDuration, 24); // at once, not on Done
    EXPECT_TRUE(dialog->isChanged());
    click("checkEternal");
    EXPECT_EQ(text("textLightDuration"), QStringLiteral("24"));
    EXPECT_TRUE(field("textLightDuration")->isEnabled());

    // Cancelled: the duration stays, what was set aside too; the editor counts a change.
    click("checkEternal");
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));
    EXPECT_EQ(values(), nullptr);
    EXPECT_EQ(record(Lamp).value2, 24);
    EXPECT_EQ(record(Lamp).savedLightDuration, 24);
    EXPECT_TRUE(editor_->isChanged());

    // Done stores the eternal light; the set-aside value is never written to the file.
    dialog = openValues();
    // The box follows the stored value2, which Cancel left at 24. The set-aside duration alone
    // does not make a light eternal.
    EXPECT_FALSE(check("checkEternal")->isChecked());
    click("checkEternal");
    Click(dialog, QStringLiteral("buttonDone"));
    // An eternal light is stored as -1 in value2, the same number that the disabled field shows.
    EXPECT_EQ(record(Lamp).value2, -1);
    saveAnswering();
    EXPECT_EQ(objectFile(), fixtureWith("0 0 24 0", "0 0 -1 0"));
    EXPECT_EQ(record(Lamp).savedLightDuration, 24);
}

TEST_F(ObjectValues, EternalOnAnEmptyDurationSetsNothingAside) {
    openValuesOf(Lamp);
    // The 7 marks the spot: it must survive both clicks. An empty field has no duration to set
    // aside, and unticking brings back the empty text, not the 7.
    record(Lamp).savedLightDuration = 7;
    type("textLightDuration", QString());
    click("checkEternal");
    EXPECT_EQ(text("textLightDuration"), QStringLiteral("-1"));
    EXPECT_EQ(record(Lamp).savedLightDuration, 7);
    click("checkEternal");
    EXPECT_EQ(text("textLightDuration"), QString());
}

TEST_F(ObjectValues, TheTypeChosenInTheEditorReadsTheStoredValues) {
    edit(Sword);
    // Choosing another type leaves the four numbers alone, so the light frame reads the Sword's
    // value2 of 6 as a duration. Done then stores by the new type, and the weapon's 7, 3 and 11
    // become zeros.
    Click(editor_.get(), QStringLiteral("optionLight"));
    formObjectValues* dialog = openValues();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(frame("frameLight")->isEnabled());
    EXPECT_FALSE(frame("frameWeapon")->isEnabled());
    EXPECT_EQ(text("textLightDuration"), QStringLiteral("6")); // the die size
    type("textLightDuration", QStringLiteral("8"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(valuesOf(Sword), (std::array<std::int32_t, 4>{0, 0, 8, 0}));
    saveAnswering();
    const std::string file = objectFile();
    // The type line differs from the fixture as well as the values line, so the test searches for
    // the end of the record instead of swapping one line.
    EXPECT_NE(file.find("a long sword~\nA long sword is here.~\n~\n1 0 a\n0 0 8 0\n"),
              std::string::npos);
}

TEST_F(ObjectValues, CancelAsksOnlyAfterAChangeAndNoKeepsTheEdits) {
    formObjectValues* dialog = openValuesOf(Chest);
    Click(dialog, QStringLiteral("buttonCancel"));
    EXPECT_EQ(values(), nullptr);
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_TRUE(editor_->isEnabled());

    dialog = openValues();
    type("textContainerCapacity", QStringLiteral("7"));
    // The answer is set before the click because the question is raised and answered while the
    // click is being handled.
    messages_.answerNo();
    Click(dialog, QStringLiteral("buttonCancel"));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Object Values Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Values Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
    // No must keep this very dialog, with the 7 still in it, and not open a fresh one from the
    // record.
    EXPECT_EQ(values(), dialog);
    EXPECT_EQ(text("textContainerCapacity"), QStringLiteral("7"));

    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));
    EXPECT_EQ(values(), nullptr);
    EXPECT_EQ(record(Chest).value0, 100);
    EXPECT_TRUE(editor_->isChanged()); // Yes still marks the editor
    EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(ObjectValues, EscapeCancelsEnterIsDoneAndTheFrameCloseAsks) {
    formObjectValues* dialog = openValuesOf(Coins);
    // Nothing was edited, so Escape closes without a question and needs no answer.
    Key(dialog, Qt::Key_Escape);
    EXPECT_EQ(values(), nullptr);

    dialog = openValues();
    type("textMoneyAmount", QStringLiteral("5"));
    // Return is sent to the text field, where the user would be typing, and must still reach Done.
    Key(field("textMoneyAmount"), Qt::Key_Return);
    EXPECT_EQ(values(), nullptr);
    EXPECT_EQ(record(Coins).value0, 5);

    dialog = openValues();
    type("textMoneyAmount", QStringLiteral("6"));
    messages_.answerNo();
    // Closing by the window frame has to ask the same question as Cancel, and No must stop the
    // close. After Yes the amount is still the 5 stored by Return, not the 6 typed last.
    dialog->close();
    Settle();
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Values Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(values(), dialog);
    messages_.answerYes();
    dialog->close();
    Settle();
    EXPECT_EQ(values(), nullptr);
    EXPECT_EQ(record(Coins).value0, 5);
    EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(ObjectValues, ClearAllAsksAndEmptiesTheActiveFrame) {
    formObjectValues* dialog = openValuesOf(Flask);
    // The No round comes first, while the form still has its contents, so that the unchanged 10
    // proves something.
    messages_.answerNo();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(text("textDrinkConFountainCapacity"), QStringLiteral("10"));
    EXPECT_FALSE(dialog->isChanged());

    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    for (const char* name : {"textDrinkConFountainCapacity", "textDrinkConFountainRemaining",
                             "textDrinkConFountainLiquid"}) {
        EXPECT_EQ(text(name), QString()) << name;
    }
    // The Flask opens as poisoned, so an unticked box shows that Clear All resets check boxes
    // along with the texts.
    EXPECT_FALSE(check("checkDrinkConFountainPoisoned")->isChecked());
    EXPECT_TRUE(dialog->isChanged());
    // Other frames are left alone.
    EXPECT_EQ(text("textLightDuration"), QString());
    // Clearing only empties the form. Done refuses the empty fields, naming Capacity although all
    // three are empty, and the record keeps its 10.
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("DrinkCon/Fountain Capacity Must Be a Whole Number.\n"
                             "Enter a Number or Use Cancel."));
    EXPECT_EQ(record(Flask).value0, 10);
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));

    // An eternal light comes back as an empty duration that can be typed into.
    dialog = openValuesOf(Lamp);
    click("checkEternal");
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_FALSE(check("checkEternal")->isChecked());
    // Clear All must not act like unticking Eternal by hand, which would bring the 24 back. The
    // field ends up empty and enabled, so a new duration can be typed.
    EXPECT_EQ(text("textLightDuration"), QString());
    EXPECT_TRUE(field("textLightDuration")->isEnabled());
}

} // namespace
} // namespace zw::test
