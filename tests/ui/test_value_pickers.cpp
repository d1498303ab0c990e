// The spell, liquid, weapon-type and container-state pickers, opened from the values
// dialog: layouts from their tables, preselection, Done writing the field (the spell
// slots), what counts as a change, Clear All, Cancel; and the file Save writes after a
// pick.

#include "core/AttackTypes.h"
#include "objects/records/ValueTables.h"
#include "ui/ValuesUiTest.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zw::test {
namespace {

// Drives the pickers through their widgets: a test loads an object, opens its values dialog, opens
// a picker from one of the dialog's buttons, clicks in it and then looks at the dialog. A code
// travels from the text field into the picker and, on Done, back to the field; the dialog's own
// Done moves it to the record, and a save moves it to the file. The helpers here read a widget's
// grid cell and the checked option, so layouts and selections are checked from the outside. Editor
// and message answers are shared by the whole test, so a loop that opens a dialog per round also
// closes it before the next round.
class ValuePickers : public ValuesUiTest {
protected:
    // The cell (row, column) of `widget` in the grid of its frame.
    static std::pair<int, int> cellOf(QWidget* widget) {
        // The widget must sit directly in the frame that owns the grid. A frame with another kind
        // of layout, or with none, gives a null cast, which is reported as a failure while the
        // result stays (-1, -1).
        auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
        EXPECT_NE(grid, nullptr);
        // The -1 values double as the answer for a widget that is not in the grid: indexOf then
        // returns -1 and getItemPosition leaves its outputs alone.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        if (grid) {
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        }
        return {row, column};
    }

    // The objectName of the checked option of `window`, or "" when none is.
    static QString checkedOption(QWidget* window) {
        // The search covers all descendants, so frames inside the window do not matter. It stops
        // at the first checked option and relies on radio buttons excluding each other.
        for (auto* option : window->findChildren<QRadioButton*>()) {
            if (option->isChecked()) {
                return option->objectName();
            }
        }
        return {};
    }

    // Works for check boxes as well as options, since the click goes by object name. On a check
    // box it toggles, so choosing a checked one unchecks it.
    void choose(QWidget* picker, const char* name) { Click(picker, QString::fromLatin1(name)); }
};

// Five columns of eleven rows make 55 cells for 53 options: 52 spells and No Spell. The two cells
// left over are in the last column, one on each side of No Spell.
TEST_F(ValuePickers, SpellsStandInFiveColumnsOfElevenAlphabetically) {
    openValuesOf(Scroll);
    QWidget* picker = openPicker("buttonScrollPotionS1", "formObjectSpells");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Object Spells"));
    EXPECT_EQ(Child<QGroupBox>(picker, "frameObjectSpells")->title(),
              QStringLiteral("Object Spells"));
    const auto options = picker->findChildren<QRadioButton*>();
    ASSERT_EQ(options.size(), 53);

    // Read the grid back column by column.
    std::vector<std::vector<QString>> columns(5, std::vector<QString>(11));
    // findChildren gives no layout order, so each caption is put back at its grid position before
    // any order is judged.
    for (QRadioButton* option : options) {
        const auto [row, column] = cellOf(option);
        // This has to be an assertion that ends the test, because the next lines index the vectors
        // with these numbers and -1 or 11 would read outside them.
        ASSERT_TRUE(row >= 0 && row < 11 && column >= 0 && column < 5)
            << option->objectName().toStdString();
        // An empty string means the cell is still free, so two options placed in one cell fail
        // here instead of one hiding the other.
        EXPECT_TRUE(columns[column][row].isEmpty());
        columns[column][row] = option->text();
    }
    EXPECT_EQ(columns[0][0], QStringLiteral("Animate Dead"));
    EXPECT_EQ(columns[4][0], QStringLiteral("Shocking Grasp"));
    EXPECT_EQ(columns[4][7], QStringLiteral("Word of Recall"));
    EXPECT_EQ(columns[4][8], QString()); // one empty row
    EXPECT_EQ(columns[4][9], QStringLiteral("No Spell"));
    EXPECT_EQ(columns[4][10], QString());
    std::vector<QString> spells;
    // Walking columns outside and rows inside gives the reading order of the picker, top to bottom
    // and then left to right. No Spell is left out because it stands after Word of Recall, outside
    // the alphabet.
    for (const auto& column : columns) {
        for (const QString& caption : column) {
            if (!caption.isEmpty() && caption != QStringLiteral("No Spell")) {
                spells.push_back(caption);
            }
        }
    }
    EXPECT_EQ(spells.size(), 52u);
    // QString compares by character code, so upper case sorts before lower case. A new caption has
    // to fit that order and not a dictionary's.
    EXPECT_TRUE(std::is_sorted(spells.begin(), spells.end()));
    // Object names and captions are checked as pairs because they differ in spelling here; one
    // cannot be derived from the other.
    ExpectCaptions<QRadioButton>(picker, {{"optionCallLightening", "Call Lightning"},
                                          {"optionLighteningBolt", "Lightning Bolt"},
                                          {"optionIdentify", "Identify"}});
    SavePicture(picker, QStringLiteral("formObjectSpells"));
}

// A code without an option, such as 52, is displayed as No Spell, whose own code is -1. Done
// without a click must still leave 52 in the field, so the checked option alone does not tell what
// the field holds.
TEST_F(ValuePickers, SpellPickerPreselectsAndPassesAnUnknownCodeThrough) {
    struct Case {
        const char* button;
        const char* field;
        const char* option;
    };
    // The scroll holds 52, 201 and -1; its level stays as shown.
    const Case cases[] = {
        {"buttonScrollPotionS1", "textScrollPotionS1", "optionNoSpell"}, // 52: no option
        {"buttonScrollPotionS2", "textScrollPotionS2", "optionIdentify"},
        {"buttonScrollPotionS3", "textScrollPotionS3", "optionNoSpell"},
    };
    formObjectValues* dialog = openValuesOf(Scroll);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QString before = text(c.field);
        QWidget* picker = openPicker(c.button, "formObjectSpells");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(checkedOption(picker), QString::fromLatin1(c.option));
        // The windows lock in a chain: the open picker disables the values dialog, and the open
        // dialog keeps the editor disabled. Closing the picker frees the dialog only, which is why
        // the editor is still expected to be disabled afterwards.
        EXPECT_FALSE(dialog->isEnabled());
        EXPECT_FALSE(editor_->isEnabled());
        Click(picker, QStringLiteral("buttonDone"));
        EXPECT_EQ(FindWindow(QStringLiteral("formObjectSpells")), nullptr);
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_FALSE(editor_->isEnabled());
        EXPECT_EQ(text(c.field), before);
    }
    // Nothing changed anywhere: Done stores nothing and leaves the editor unchanged.
    EXPECT_FALSE(dialog->isChanged());
    Click(dialog, QStringLiteral("buttonDone"));
    // The level lives in value0. Reading 50 here shows that an unchanged dialog does not push its
    // boxes back into the record.
    EXPECT_EQ(record(Scroll).value0, 50);
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_TRUE(editor_->isEnabled());
}

// Scroll and potion share three numbered slots, while wand and staff share a single field. The
// picker window is the same for all of them, so the button it was opened from decides where the
// code goes.
TEST_F(ValuePickers, SpellPickerWritesTheFieldOfItsSlot) {
    struct Case {
        ValuesRecord record;
        const char* button;
        const char* option;
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {Scroll, "buttonScrollPotionS2", "optionFireball", "textScrollPotionS2", "26"},
        {Potion, "buttonScrollPotionS3", "optionIdentify", "textScrollPotionS3", "201"},
        {Potion, "buttonScrollPotionS1", "optionNoSpell", "textScrollPotionS1", "-1"},
        {Wand, "buttonWandStaffSpell", "optionWaterWalk", "textWandStaffSpell", "51"},
        {Staff, "buttonWandStaffSpell", "optionNoSpell", "textWandStaffSpell", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        formObjectValues* dialog = openValuesOf(c.record);
        // All four fields are compared for each object, including those that belong to the other
        // kind of object, so a code written into the wrong group is noticed too.
        const char* spellFields[] = {"textScrollPotionS1", "textScrollPotionS2",
                                     "textScrollPotionS3", "textWandStaffSpell"};
        QStringList before;
        for (const char* name : spellFields) {
            before << text(name);
        }
        QWidget* picker = openPicker(c.button, "formObjectSpells");
        ASSERT_NE(picker, nullptr);
        choose(picker, c.option);
        Click(picker, QStringLiteral("buttonDone"));
        EXPECT_TRUE(dialog->isChanged());
        // Only the field of the slot is written.
        for (int i = 0; i < 4; ++i) {
            // Compares the characters, since two equal string literals are not guaranteed to have
            // the same address.
            const bool target = std::strcmp(spellFields[i], c.field) == 0;
            EXPECT_EQ(text(spellFields[i]), target ? QString::fromLatin1(c.written) : before[i])
                << spellFields[i];
        }
        // The dialog is changed by now, so its Cancel asks a question, and the answer has to be in
        // place before the click.
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

// Tests the mapping on its own, without opening a window. Scrolls and potions need a slot from 1
// to 3, so slot 0 gives null. Wands and staves ignore the slot, as 0 and 2 lead to the same field.
// A type without spells, such as a light, gives null whatever slot is passed here.
TEST_F(ValuePickers, SpellSlotRules) {
    struct Case {
        int type;
        int slot;
        const char* field; // nullptr: nothing is written
    };
    const Case cases[] = {
        {ObjectTypeScroll, 1, "textScrollPotionS1"},
        {ObjectTypeScroll, 2, "textScrollPotionS2"},
        {ObjectTypePotion, 3, "textScrollPotionS3"},
        {ObjectTypePotion, 0, nullptr},
        {ObjectTypeWand, 0, "textWandStaffSpell"},
        {ObjectTypeStaff, 2, "textWandStaffSpell"},
        {ObjectTypeLight, 1, nullptr},
    };
    for (const Case& c : cases) {
        const char* target = SpellFieldFor(c.type, c.slot);
        if (c.field) {
            ASSERT_NE(target, nullptr);
            EXPECT_STREQ(target, c.field);
        } else {
            EXPECT_EQ(target, nullptr) << c.type << " " << c.slot;
        }
    }
}

TEST_F(ValuePickers, SpellPickerCancelClosesWithoutWriting) {
    formObjectValues* dialog = openValuesOf(Staff);
    QWidget* picker = openPicker("buttonWandStaffSpell", "formObjectSpells");
    choose(picker, "optionHeal");
    Click(picker, QStringLiteral("buttonCancel"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectSpells")), nullptr);
    // Unlike the other pickers, this one drops a changed selection without a question, so no
    // answer is prepared here.
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(text("textWandStaffSpell"), QStringLiteral("52"));
    EXPECT_FALSE(dialog->isChanged());

    // The first window is gone, so the pointer has to be fetched again before the Escape key is
    // tried as a second way to cancel.
    picker = openPicker("buttonWandStaffSpell", "formObjectSpells");
    choose(picker, "optionHeal");
    Key(picker, Qt::Key_Escape);
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectSpells")), nullptr);
    EXPECT_EQ(text("textWandStaffSpell"), QStringLiteral("52"));
    EXPECT_TRUE(dialog->isEnabled());
}

// Each half holds eight liquids with the headings in row 0. An option is followed on its right by
// three number labels, so a half is four columns wide.
TEST_F(ValuePickers, LiquidsStandInTwoHalvesWithWhatADrinkDoes) {
    openValuesOf(Flask);
    QWidget* picker = openPicker("buttonDrinkConFountainLiquid", "formObjectLiquids");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Liquids"));
    EXPECT_EQ(Child<QGroupBox>(picker, "frameLiquids")->title(), QStringLiteral("Liquids"));
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionDarkAle"));

    // The two starting columns are read from known options instead of being written down as
    // numbers. A spacer column between the halves could therefore change without breaking the
    // test.
    const int left = cellOf(Child<QRadioButton>(picker, "optionWater")).second;
    const int right = cellOf(Child<QRadioButton>(picker, "optionLocalSpecial")).second;
    EXPECT_LT(left, right);
    for (int i = 0; i < 16; ++i) {
        const QString stem = QString::fromLatin1(Liquids[i].objectName);
        auto* option = Child<QRadioButton>(picker, QStringLiteral("option") + stem);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromLatin1(Liquids[i].caption));
        const auto [row, column] = cellOf(option);
        EXPECT_EQ(column, i < 8 ? left : right) << stem.toStdString();
        // For example, index 11 belongs to the right half, and 11 % 8 + 1 puts it in row 4.
        EXPECT_EQ(row, i % 8 + 1) << stem.toStdString(); // below the headings
        const char* what[] = {"Drunk", "Fill", "Thirst"};
        for (int h = 0; h < 3; ++h) {
            auto* label = Child<QLabel>(picker, QStringLiteral("label") + stem + what[h]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(cellOf(label), std::make_pair(row, column + 1 + h));
            // Only the horizontal centring bit is tested, so a label may combine it with any
            // vertical alignment.
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        }
    }
    EXPECT_EQ(Child<QLabel>(picker, "labelSlimeDrunk")->text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLabel>(picker, "labelSlimeFill")->text(), QStringLiteral("4"));
    EXPECT_EQ(Child<QLabel>(picker, "labelSlimeThirst")->text(), QStringLiteral("-8"));
    EXPECT_EQ(Child<QLabel>(picker, "labelFireBreatherDrunk")->text(), QStringLiteral("10"));
    for (int side = 1; side <= 2; ++side) {
        const int first = side == 1 ? left : right;
        const char* what[] = {"Drunk", "Fill", "Thirst"};
        for (int h = 0; h < 3; ++h) {
            // The headings occur once per half, so their object names end in the side number, as
            // in labelDrunk1 and labelDrunk2.
            auto* heading =
                Child<QLabel>(picker, QStringLiteral("label%1%2").arg(what[h]).arg(side));
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->text(), QString::fromLatin1(what[h]));
            EXPECT_EQ(cellOf(heading), std::make_pair(0, first + 1 + h));
        }
    }
    SavePicture(picker, QStringLiteral("formObjectLiquids"));
}

TEST_F(ValuePickers, WeaponTypesStandInThreeColumnsOfFiveInCodeOrder) {
    openValuesOf(Sword);
    QWidget* picker = openPicker("buttonWeaponType", "formObjectWType");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Weapon Type"));
    EXPECT_EQ(Child<QGroupBox>(picker, "frameWType")->title(), QStringLiteral("Weapon Type"));
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionPierce")); // 11
    for (int code = 0; code < 15; ++code) {
        auto* option = Child<QRadioButton>(
            picker, QStringLiteral("option") + QString::fromLatin1(AttackTypes[code].objectName));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromLatin1(AttackTypes[code].caption));
        // The codes run down each column before moving right: code 11 stands in row 11 % 5 = 1 and
        // column 11 / 5 = 2.
        EXPECT_EQ(cellOf(option), std::make_pair(code % 5, code / 5));
    }
    EXPECT_EQ(Child<QRadioButton>(picker, "optionSting")->text(), QStringLiteral("sting/stings"));
    SavePicture(picker, QStringLiteral("formObjectWType"));
}

TEST_F(ValuePickers, ContainerStateBoxesAddUpToTheState) {
    formObjectValues* dialog = openValuesOf(Chest);
    QWidget* picker = openPicker("buttonContainerState", "formObjectContainerState");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Container State"));
    EXPECT_EQ(Child<QGroupBox>(picker, "frameContainerState")->title(),
              QStringLiteral("Container State"));
    // Closeable counts 1, Pick Proof 2, Closed 4 and Locked 8. The chest's 13 leaves only the 2
    // out, so Pick Proof is the one box expected to be clear.
    const std::pair<const char*, bool> boxes[] = {
        {"checkCloseable", true},
        {"checkPickProof", false},
        {"checkClosed", true},
        {"checkLocked", true}, // 13 = 1 + 4 + 8
    };
    for (const auto& [name, checked] : boxes) {
        EXPECT_EQ(Child<QCheckBox>(picker, name)->isChecked(), checked) << name;
    }
    EXPECT_EQ(cellOf(Child<QCheckBox>(picker, "checkCloseable")), std::make_pair(0, 0));
    EXPECT_EQ(cellOf(Child<QCheckBox>(picker, "checkPickProof")), std::make_pair(1, 0));
    EXPECT_EQ(cellOf(Child<QCheckBox>(picker, "checkClosed")), std::make_pair(0, 1));
    EXPECT_EQ(cellOf(Child<QCheckBox>(picker, "checkLocked")), std::make_pair(1, 1));
    SavePicture(picker, QStringLiteral("formObjectContainerState"));

    // The box is checked, so this click clears it and takes its 4 away: 13 - 4 = 9.
    choose(picker, "checkClosed");
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textContainerState"), QStringLiteral("9"));
    EXPECT_TRUE(dialog->isChanged());
    // The field already reads 9, but the record changes only with the dialog's Done, and the file
    // only with the save after it.
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(Chest).value1, 9);
    saveAnswering();
    // Storing the chest rewrites its whole line of values: besides the state going from 13 to 9,
    // the fourth number goes from 5 to 0.
    EXPECT_EQ(objectFile(), fixtureWith("100 13 3010 5", "100 9 3010 0"));
}

// The four boxes add up to 15 at most. Other states must be refused as a whole and not cut down to
// their low bits: the low four bits of -3 are 13, which would otherwise check three boxes.
TEST_F(ValuePickers, ContainerStateOutsideOneToFifteenChecksNothing) {
    formObjectValues* dialog = openValuesOf(Chest);
    for (int state : {0, 16, -3}) {
        SCOPED_TRACE(state);
        // The picker is built directly so that each state can be handed to SetupForm without
        // passing through the text field. The pointer destroys it at the end of the round, while
        // the dialog it refers to is still open.
        auto picker = std::make_unique<formObjectContainerState>(*dialog);
        picker->SetupForm(state);
        for (auto* box : picker->findChildren<QCheckBox*>()) {
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        }
        EXPECT_EQ(picker->currentState(), 0);
        EXPECT_FALSE(picker->isChanged());
    }
    type("textContainerState", QStringLiteral("0"));
    QWidget* picker = openPicker("buttonContainerState", "formObjectContainerState");
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textContainerState"), QStringLiteral("0"));
}

TEST_F(ValuePickers, ChoosingDarkAleWritesFour) {
    formObjectValues* dialog = openValuesOf(Fountain);
    QWidget* picker = openPicker("buttonDrinkConFountainLiquid", "formObjectLiquids");
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionClearWater"));
    choose(picker, "optionDarkAle");
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textDrinkConFountainLiquid"), QStringLiteral("4"));
    Click(dialog, QStringLiteral("buttonDone"));
    // The liquid is stored in value2, and the dialog's Done, not the picker's, is what marks the
    // editor changed.
    EXPECT_EQ(record(Fountain).value2, 4);
    EXPECT_TRUE(editor_->isChanged());
}

// Each picker opened and closed with Done at once writes back what the field held and
// changes nothing anywhere.
TEST_F(ValuePickers, DoneWithoutAClickChangesNothing) {
    struct Case {
        ValuesRecord record;
        const char* button;
        const char* picker;
        const char* field;
    };
    const Case cases[] = {
        {Staff, "buttonWandStaffSpell", "formObjectSpells", "textWandStaffSpell"},  // 52
        {Potion, "buttonScrollPotionS2", "formObjectSpells", "textScrollPotionS2"}, // -1
        {Flask, "buttonDrinkConFountainLiquid", "formObjectLiquids", "textDrinkConFountainLiquid"},
        {Sword, "buttonWeaponType", "formObjectWType", "textWeaponType"},
        {Chest, "buttonContainerState", "formObjectContainerState", "textContainerState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        // Taken as a copy, so that whatever Done might store in the record cannot alter the values
        // it is compared with.
        const ObjectRecord before = record(c.record);
        formObjectValues* dialog = openValuesOf(c.record);
        const QString shown = text(c.field);
        QWidget* picker = openPicker(c.button, c.picker);
        ASSERT_NE(picker, nullptr);
        Click(picker, QStringLiteral("buttonDone"));
        EXPECT_EQ(FindWindow(QString::fromLatin1(c.picker)), nullptr);
        EXPECT_EQ(text(c.field), shown);
        EXPECT_FALSE(dialog->isChanged());
        // With nothing changed, Done only closes the dialog. The editor staying unchanged also
        // lets the next round load another object with no question to answer, which the count
        // after the loop confirms.
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_FALSE(editor_->isChanged());
        const ObjectRecord& after = record(c.record);
        EXPECT_EQ(after.value0, before.value0);
        EXPECT_EQ(after.value1, before.value1);
        EXPECT_EQ(after.value2, before.value2);
        EXPECT_EQ(after.value3, before.value3);
    }
    EXPECT_EQ(messages_.count(), 0u);
}

// A click on the option already shown is a change for the picker, though the code is
// the same: the values dialog is told, its field is not touched.
TEST_F(ValuePickers, AClickMarksTheValuesDialogChanged) {
    formObjectValues* dialog = openValuesOf(Sword);
    QWidget* picker = openPicker("buttonWeaponType", "formObjectWType");
    choose(picker, "optionPierce");
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textWeaponType"), QStringLiteral("11"));
    EXPECT_TRUE(dialog->isChanged());
}

// Each round goes through three cancels: one before any click, which closes silently; one after a
// click answered No; and one answered Yes. The field and the dialog's changed state must come out
// of all three untouched.
TEST_F(ValuePickers, CancelAsksAfterAChangeAndNoKeepsThePickerOpen) {
    struct Case {
        ValuesRecord record;
        const char* button;
        const char* picker;
        const char* click;
        const char* title;
        const char* first;
        const char* field;
        const char* kept;
    };
    const Case cases[] = {
        {Flask, "buttonDrinkConFountainLiquid", "formObjectLiquids", "optionMilk", "Liquid Changed",
         "Changes to Liquid Have Been Made.", "textDrinkConFountainLiquid", "4"},
        {Sword, "buttonWeaponType", "formObjectWType", "optionStab", "Weapon Type Changed",
         "Changes to Weapon Type Have Been Made.", "textWeaponType", "11"},
        {Chest, "buttonContainerState", "formObjectContainerState", "checkPickProof",
         "Container State Changed", "Changes to Container State Have Been Made.",
         "textContainerState", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        formObjectValues* dialog = openValuesOf(c.record);
        QWidget* picker = openPicker(c.button, c.picker);
        // Questions from earlier rounds are still recorded, so they are dropped to let the counts
        // below start from zero.
        messages_.clear();
        Click(picker, QStringLiteral("buttonCancel"));
        EXPECT_EQ(FindWindow(QString::fromLatin1(c.picker)), nullptr);
        EXPECT_EQ(messages_.count(), 0u);

        picker = openPicker(c.button, c.picker);
        choose(picker, c.click);
        messages_.answerNo();
        Click(picker, QStringLiteral("buttonCancel"));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_EQ(messages_.last().title, QString::fromLatin1(c.title));
        EXPECT_EQ(messages_.last().text,
                  QString::fromLatin1(c.first) + QStringLiteral("\nCancel Anyway?"));
        EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
        // Compares with the pointer from before, so the very same window must have stayed open
        // with its selection, not a new one opened in its place.
        EXPECT_EQ(FindWindow(QString::fromLatin1(c.picker)), picker);
        EXPECT_FALSE(dialog->isEnabled());

        messages_.answerYes();
        Click(picker, QStringLiteral("buttonCancel"));
        EXPECT_EQ(FindWindow(QString::fromLatin1(c.picker)), nullptr);
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.kept));
        // A picker passes its change on to the dialog only through Done. After a cancelled pick
        // the dialog is unchanged.
        EXPECT_FALSE(dialog->isChanged());
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

TEST_F(ValuePickers, EscapeCancelsAllButTheContainerStatePicker) {
    formObjectValues* flask = openValuesOf(Flask);
    QWidget* picker = openPicker("buttonDrinkConFountainLiquid", "formObjectLiquids");
    choose(picker, "optionTea");
    messages_.answerYes(); // the Cancel question
    Key(picker, Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Liquid Changed"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectLiquids")), nullptr);
    // Enter is Done.
    picker = openPicker("buttonDrinkConFountainLiquid", "formObjectLiquids");
    choose(picker, "optionTea");
    Key(picker, Qt::Key_Return);
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectLiquids")), nullptr);
    // Tea has code 11, so Enter took the same path as a click on Done and wrote the field.
    EXPECT_EQ(text("textDrinkConFountainLiquid"), QStringLiteral("11"));
    messages_.answerYes();
    Click(flask, QStringLiteral("buttonCancel"));

    formObjectValues* dialog = openValuesOf(Chest);
    picker = openPicker("buttonContainerState", "formObjectContainerState");
    // No answer is prepared, because Escape must do nothing here; the window found afterwards has
    // to be the same one.
    Key(picker, Qt::Key_Escape);
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectContainerState")), picker);
    // Its frame close is its Cancel.
    choose(picker, "checkLocked");
    // close() delivers its event before it returns, so the answer to the question must be set
    // first.
    messages_.answerYes();
    picker->close();
    Settle();
    EXPECT_EQ(messages_.last().title, QStringLiteral("Container State Changed"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectContainerState")), nullptr);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(text("textContainerState"), QStringLiteral("13"));
}

// Clear All asks for confirmation first, and No leaves the selection alone. The cleared form is
// still only the picker's state: Done is needed to write it, and Cancel treats it like any other
// change.
TEST_F(ValuePickers, ClearAllGoesBackToTheFirstSelection) {
    // Liquids: back to Water, which is a change.
    formObjectValues* dialog = openValuesOf(Flask);
    QWidget* picker = openPicker("buttonDrinkConFountainLiquid", "formObjectLiquids");
    messages_.answerNo();
    Click(picker, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionDarkAle"));
    messages_.answerYes();
    Click(picker, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionWater"));
    Click(picker, QStringLiteral("buttonDone"));
    // Water is the first liquid and has code 0, so Done replaces the flask's 4 with 0.
    EXPECT_EQ(text("textDrinkConFountainLiquid"), QStringLiteral("0"));
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));

    // Container state: every box unchecked and the state 0; then Cancel asks.
    dialog = openValuesOf(Chest);
    picker = openPicker("buttonContainerState", "formObjectContainerState");
    messages_.answerYes();
    Click(picker, QStringLiteral("buttonClearAll"));
    for (auto* box : picker->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked());
    }
    // Answering No keeps the picker open after its question, so that Done can then write the
    // cleared state, 0 instead of 13.
    messages_.answerNo();
    Click(picker, QStringLiteral("buttonCancel"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Container State Changed"));
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textContainerState"), QStringLiteral("0"));
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));

    // With no box checked, Clear All is no change: Cancel closes without asking.
    dialog = openValuesOf(Chest);
    type("textContainerState", QStringLiteral("0"));
    picker = openPicker("buttonContainerState", "formObjectContainerState");
    messages_.clear();
    messages_.answerYes();
    Click(picker, QStringLiteral("buttonClearAll"));
    Click(picker, QStringLiteral("buttonCancel"));
    // The one question counted is the confirmation of Clear All. A second one from Cancel would
    // make it 2.
    EXPECT_EQ(messages_.count(), 1u);
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectContainerState")), nullptr);
}

// A field without a number opens its picker on the selection the picker starts with,
// and Done writes that selection's code.
TEST_F(ValuePickers, AFieldWithoutANumberOpensOnTheFirstSelection) {
    struct Case {
        ValuesRecord record;
        const char* field;
        const char* typed;
        const char* button;
        const char* picker;
        const char* option;
        const char* written;
    };
    // The starting selection depends on the picker: No Spell writes -1, while Water, the hit
    // attack and a container without checked boxes write 0. The container picker has no options,
    // so its entry is null.
    const Case cases[] = {
        {Wand, "textWandStaffSpell", "-", "buttonWandStaffSpell", "formObjectSpells",
         "optionNoSpell", "-1"},
        {Flask, "textDrinkConFountainLiquid", "", "buttonDrinkConFountainLiquid",
         "formObjectLiquids", "optionWater", "0"},
        {Sword, "textWeaponType", "x", "buttonWeaponType", "formObjectWType", "optionHit", "0"},
        {Chest, "textContainerState", "", "buttonContainerState", "formObjectContainerState",
         nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        formObjectValues* dialog = openValuesOf(c.record);
        type(c.field, QString::fromLatin1(c.typed));
        QWidget* picker = openPicker(c.button, c.picker);
        ASSERT_NE(picker, nullptr);
        // When nothing is checked the helper returns a null string, which Qt treats as equal to
        // the empty one built here.
        EXPECT_EQ(checkedOption(picker), QString::fromLatin1(c.option ? c.option : ""));
        Click(picker, QStringLiteral("buttonDone"));
        // Here Done writes although nothing was clicked. That differs from a number without an
        // option, such as spell 52, which is left in the field as it was.
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.written));
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

// Follows one code the whole way: editor, values dialog, picker, field, record and file. At each
// step only the next window up is released, so the editor stays disabled until the values dialog
// itself is done.
TEST_F(ValuePickers, FromTheEditorThroughAPickerToTheFile) {
    edit(Wand);
    formObjectValues* dialog = openValues();
    ASSERT_NE(dialog, nullptr);
    QWidget* picker = openPicker("buttonWandStaffSpell", "formObjectSpells");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(checkedOption(picker), QStringLiteral("optionHarm")); // 27
    EXPECT_FALSE(dialog->isEnabled());
    EXPECT_FALSE(editor_->isEnabled());
    choose(picker, "optionIdentify");
    Click(picker, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textWandStaffSpell"), QStringLiteral("201"));
    EXPECT_FALSE(editor_->isEnabled());
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_TRUE(editor_->isEnabled());
    EXPECT_TRUE(editor_->isChanged());
    saveAnswering();
    // The remaining charges, 0 below the box's range, are stored as they were read.
    EXPECT_EQ(objectFile(), fixtureWith("12 3 0 27", "12 3 0 201"));
}

} // namespace
} // namespace zw::test
