// The object editor: its fields and their rules, the type options, the effect and wear
// flags, the Clear Bits confirmations, the object's Save and Delete, and the file written.

#include "objects/records/ObjectTables.h"
#include "toolkit/Fields.h"
#include "ui/ObjectUiTest.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <functional>

namespace zw::test {
namespace {

// Runs the object editor window from loading to the written file. A test opens a file at a record
// index, works the widgets by object name, and compares three places that can differ: the widgets,
// the record in memory and the file on disk. Answers to questions are queued before the click that
// asks, and loops close the editor with forceClose before opening it again. This text is what
// three-objects.obj holds: a weapon with decimal wear flags, armor with an extra description and
// three applies, and a type 11 object with a decimal effect flag.
const std::string ThreeObjects = "#3001\n"
                                 "sword long~\n"
                                 "a long sword~\n"
                                 "A long sword lies here.~\n"
                                 "~\n"
                                 "5 gj 8193\n"
                                 "0 2 5 3\n"
                                 "10 100 5\n"
                                 "A\n"
                                 "18 2\n"
                                 "#3002\n"
                                 "shield~\n"
                                 "a shield~\n"
                                 "A shield leans on the wall.~\n"
                                 "The shield hums softly.\n"
                                 "~\n"
                                 "9 0 a\n"
                                 "5 0 0 0\n"
                                 "15 80 8\n"
                                 "E\n"
                                 "shield~\n"
                                 "A sturdy shield.\n"
                                 "~\n"
                                 "A\n"
                                 "17 -3\n"
                                 "A\n"
                                 "1 1\n"
                                 "A\n"
                                 "2 1\n"
                                 "#3003\n"
                                 "trinket~\n"
                                 "a trinket~\n"
                                 "A trinket glitters.~\n"
                                 "~\n"
                                 "11 64 ab\n"
                                 "0 0 0 0\n"
                                 "1 5 1\n"
                                 "$\n";

// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A missing `from` fails the test and returns the text unchanged; replace() at npos would
    // throw instead.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Adds helpers that read the window back as object names, so a failed comparison names the boxes
// or options that differ.
class ObjectEditor : public ObjectUiTest {
protected:
    // The objectNames of the ticked flag boxes, effect boxes first, each in table order.
    QStringList ticked() {
        QStringList names;
        // findChildren gives the boxes in the order of the widget tree, and the tests compare
        // lists, so the order in which the window creates its boxes matters here.
        for (QCheckBox* box : editor_->findChildren<QCheckBox*>()) {
            if (box->isChecked()) {
                names << box->objectName();
            }
        }
        return names;
    }
    // The object name of the checked option, or an empty string when the object's type has none.
    // The editor's own selectedType() gives the type's number instead.
    QString selectedType() {
        QStringList names;
        for (const OptionDef& def : ObjectTypeTable) {
            names << QString::fromLatin1(def.objectName);
        }
        return checkedOption(editor_.get(), names);
    }
    // Replaces a field's text as a paste does: the key filter does not see it.
    void paste(const char* name, const QString& text) {
        if (QLineEdit* f = field(name)) {
            // With everything selected, insert() replaces the old text. It sends no key events,
            // which is what lets it pass by the key filter.
            f->selectAll();
            f->insert(text);
            Settle();
        }
    }
};

// ---------------------------------------------------------------------------------------
// The window

TEST_F(ObjectEditor, EveryFrameAndButtonHasItsNameAndCaption) {
    openNew();
    // Pairs of object name and caption. The names are the handles by which the tests find widgets,
    // so renaming one in the window breaks more than this test.
    const Caption frames[] = {
        {"frameObjectSelect", "Object Select"},
        {"frameVNum", "VNum"},
        {"frameAlias", "Alias List"},
        {"frameShort", "Short Description"},
        {"frameLong", "Long Description"},
        {"frameWeight", "Weight"},
        {"frameCost", "Cost"},
        {"frameRPD", "Rent/Day"},
        {"frameType", "Object Type"},
        {"frameEBitV", "Effect Bitvector"},
        {"fraActionBit", "Wear Bitvector"},
    };
    ExpectCaptions<QGroupBox>(editor_.get(), frames);
    const Caption buttons[] = {
        {"buttonNew", "New"},
        {"buttonSave", "Save"},
        {"buttonEdit", "Edit"},
        {"buttonDelete", "Delete"},
        {"buttonClearAll", "Clear All"},
        {"buttonDone", "Done"},
        {"buttonCancel", "Cancel"},
        {"buttonValues", "Object Values"},
        {"buttonObjectAffects", "Object Affects"},
        {"buttonEDescs", "Extra Descriptions"},
        {"buttonADesc", "Action Description"},
        {"buttonClearEBits", "Clear Bits"},
        {"buttonClearWBits", "Clear Bits"},
    };
    ExpectCaptions<QPushButton>(editor_.get(), buttons);
    // The two Clear Bits buttons sit in their own frames.
    EXPECT_EQ(button("buttonClearEBits")->parent()->objectName(), QStringLiteral("frameEBitV"));
    EXPECT_EQ(button("buttonClearWBits")->parent()->objectName(), QStringLiteral("fraActionBit"));
    // One box for each flag in the two tables: effects run from a to q, which is 17, and wears
    // from a to o, which is 15.
    EXPECT_EQ(editor_->findChildren<QCheckBox*>().size(), 32);
    // One option for each of the 19 types listed in the type test further down.
    EXPECT_EQ(editor_->findChildren<QRadioButton*>().size(), 19);
    // Without a close button the window is left through Done, Cancel or Esc, which check for
    // unsaved changes.
    EXPECT_FALSE(editor_->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ObjectEditor, NewObjectShowsAnEmptyObjectAndSaveWaitsForAllSevenBoxes) {
    openNew();
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Object Editor"));
    // The first number of zone 30, already filled in, so six of the seven boxes are left to type.
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000"));
    for (const char* name :
         {"textAlias", "textSDesc", "textLDesc", "textWeight", "textCost", "textRPD"}) {
        EXPECT_TRUE(text(name).isEmpty()) << name;
    }
    EXPECT_EQ(selectedType(), QStringLiteral("optionOther"));
    EXPECT_EQ(editor_->selectedType(), 12);
    EXPECT_TRUE(ticked().isEmpty());
    // The type Other has no values to edit.
    EXPECT_FALSE(enabled("buttonValues"));
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_FALSE(editor_->isChanged());

    // Five of the six empty boxes. Save must stay disabled after each of them, and the rent typed
    // below is the last one missing.
    const std::pair<const char*, const char*> typing[] = {
        {"textAlias", "cloak"}, {"textSDesc", "a cloak"}, {"textLDesc", "A cloak lies here."},
        {"textWeight", "2"},    {"textCost", "40"},
    };
    for (const auto& [name, value] : typing) {
        Type(editor_.get(), QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_FALSE(enabled("buttonSave")) << "after " << name;
        EXPECT_TRUE(editor_->isChanged());
    }
    Type(editor_.get(), QStringLiteral("textRPD"), QStringLiteral("4"));
    EXPECT_TRUE(enabled("buttonSave"));

    // No answer is queued: number 3000 is not in the file yet, so there is nothing to overwrite
    // and no question.
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // "12 0 0" is the type with no effect and no wear flags, the next line holds the four values,
    // and "2 40 4" is weight, cost and rent.
    EXPECT_EQ(objectFile(), "#3000\ncloak~\na cloak~\nA cloak lies here.~\n~\n12 0 0\n"
                            "0 0 0 0\n2 40 4\n$\n");
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3000\ta cloak"));
}

// The New button starts an object differently from the empty window: it puts in just the zone's 30
// for the builder to complete, and zeros for the amounts where the empty window leaves blanks.
TEST_F(ObjectEditor, NewPutsTheZoneIntoVNumAndZeroIntoTheAmounts) {
    open(QStringLiteral("three-objects.obj"), 1);
    // Any change will do; without one New would have nothing to ask about.
    click("checkGlow");
    messages_.answerYes(); // discard the change
    Click(editor_.get(), QStringLiteral("buttonNew"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Object Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("30"));
    EXPECT_EQ(text("textWeight"), QStringLiteral("0"));
    EXPECT_EQ(text("textCost"), QStringLiteral("0"));
    EXPECT_EQ(text("textRPD"), QStringLiteral("0"));
    EXPECT_TRUE(text("textAlias").isEmpty());
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(selectedType(), QStringLiteral("optionOther"));
    // The file has records 0 to 2, so a new object takes index 3, one past the last.
    EXPECT_EQ(editor_->currentIndex(), 3);
    EXPECT_TRUE(field("textVNum")->hasFocus());
    EXPECT_FALSE(editor_->isChanged());
    // The alias and both descriptions are still empty, so Save stays off although the other four
    // boxes are filled.
    EXPECT_FALSE(enabled("buttonSave"));
    // The caption still names the object loaded before.
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Object Editor [1/99]"));
}

TEST_F(ObjectEditor, NewAnsweredNoKeepsTheWindow) {
    open(QStringLiteral("three-objects.obj"), 1);
    click("checkGlow");
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonNew"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3002"));
    EXPECT_TRUE(check("checkGlow")->isChecked());
    // The index stays on the loaded record as well, so a later Save would still go to it.
    EXPECT_EQ(editor_->currentIndex(), 1);
}

TEST_F(ObjectEditor, NewInAFullZoneSaysSoAndChangesNothing) {
    std::string text;
    // Writes all hundred numbers of the zone, 3000 to 3099, so New finds no room. The 99 in the
    // message is the same figure the caption shows, as in [1/99].
    for (int i = 0; i < 100; ++i) {
        text += ObjectText(3000 + i, 12, "0", "a");
    }
    writeFile(QStringLiteral("30.obj"), text + "$\n");
    openFile(5);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    EXPECT_TRUE(messages_.last().title.isEmpty());
    EXPECT_EQ(messages_.last().text, QStringLiteral("Zone Already Contains 99 Objects"));
    // The local string named text hides the helper of that name, so the helper is called through
    // this.
    EXPECT_EQ(this->text("textVNum"), QStringLiteral("3005"));
    EXPECT_EQ(editor_->currentIndex(), 5);
}

TEST_F(ObjectEditor, LoadingShowsTheRecordAndItsIndexInTheCaption) {
    open(QStringLiteral("three-objects.obj"), 1);
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Object Editor [1/99]"));
    EXPECT_EQ(list()->count(), 3);
    // A list line is the number, a tab and the short description.
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("3003\ta trinket"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3002"));
    EXPECT_EQ(text("textAlias"), QStringLiteral("shield"));
    EXPECT_EQ(text("textSDesc"), QStringLiteral("a shield"));
    EXPECT_EQ(text("textLDesc"), QStringLiteral("A shield leans on the wall."));
    EXPECT_EQ(text("textWeight"), QStringLiteral("15"));
    EXPECT_EQ(text("textCost"), QStringLiteral("80"));
    EXPECT_EQ(text("textRPD"), QStringLiteral("8"));
    EXPECT_EQ(selectedType(), QStringLiteral("optionArmor"));
    EXPECT_TRUE(enabled("buttonValues"));
    // The shield's flags are "0" and "a": no effect box, and the first wear box.
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("checkTake")});
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_FALSE(editor_->isChanged());
}

// ---------------------------------------------------------------------------------------
// Field rules

TEST_F(ObjectEditor, AmountsAreHeldToZeroThroughTheLargestNumber) {
    // Each row sends one input to one field by keys or by paste, because the two take different
    // ways in: the key filter drops characters, while pasted text is corrected afterwards.
    struct Case {
        const char* field;
        bool typed; // typed keys, or pasted text the key filter does not see
        const char* input;
        const char* shown;
    };
    // The same "-5" ends as 5 when typed, since the minus is dropped, and as 0 when pasted, since
    // the whole number is below the range. Numbers above 2147483647, the largest 32-bit signed
    // value, are held there instead of wrapping. VNum takes digits and stops at five, so 1234567
    // becomes 12345.
    const Case cases[] = {
        {"textCost", true, "99999999999", "2147483647"},
        {"textCost", true, "2147483648", "2147483647"},
        {"textCost", false, "-5", "0"},
        {"textWeight", true, "-5", "5"}, // "-" is not taken
        {"textWeight", false, "3000000000", "2147483647"},
        {"textRPD", false, "-2147483649", "0"},
        {"textRPD", true, "2147483647", "2147483647"},
        {"textVNum", true, "30a1-", "301"},
        {"textVNum", true, "1234567", "12345"},
    };
    // One window serves all the rows, so each field keeps the result of its last row; the save
    // below relies on that.
    open(QStringLiteral("three-objects.obj"), 0);
    for (const Case& c : cases) {
        if (c.typed) {
            Type(editor_.get(), QString::fromLatin1(c.field), QString::fromLatin1(c.input));
        } else {
            paste(c.field, QString::fromLatin1(c.input));
        }
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.shown)) << c.field << " " << c.input;
    }
    // The corrections are made silently, without a message.
    EXPECT_TRUE(messages_.shown().empty());

    // The clamped value is what Save stores.
    paste("textVNum", QStringLiteral("3001"));
    // The last cost row left 0, so the large cost is typed again. Weight and rent still hold
    // 2147483647 from their last rows, and VNum has just been set back to 3001 so that Save goes
    // to the first record.
    Type(editor_.get(), QStringLiteral("textCost"), QStringLiteral("99999999999"));
    saveAnswering();
    EXPECT_EQ(record(0).cost, 2147483647);
    // The line of weight, cost and rent, all three at the limit.
    EXPECT_NE(objectFile().find("\n2147483647 2147483647 2147483647\n"), std::string::npos);
}

// In the object file a `~` ends a text, so one inside an alias or description would cut it short
// and shift everything after it. Typing and pasting are both tried because they enter the field by
// different ways.
TEST_F(ObjectEditor, TildesNeverReachTheTextFields) {
    open(QStringLiteral("three-objects.obj"), 0);
    for (const char* name : {"textAlias", "textSDesc", "textLDesc"}) {
        Type(editor_.get(), QString::fromLatin1(name), QStringLiteral("a~b"));
        EXPECT_EQ(text(name), QStringLiteral("ab")) << name << " typed";
        paste(name, QStringLiteral("c~d~"));
        EXPECT_EQ(text(name), QStringLiteral("cd")) << name << " pasted";
    }
}

// Each row spoils one number field, then saves. The refusal has to come before the overwrite
// question, and must leave the window, the record and the file as they were.
TEST_F(ObjectEditor, SaveWithANumberFieldEmptyOrNotANumberIsRefusedNamingTheField) {
    struct Case {
        const char* field;
        const char* input;
        const char* message;
    };
    // VNum's message gives no range, while those of the three amounts name 0 to 2147483647.
    const Case cases[] = {
        {"textVNum", "", "VNum must be a whole number."},
        {"textWeight", "", "Weight must be a whole number from 0 to 2147483647."},
        {"textCost", "12x", "Cost must be a whole number from 0 to 2147483647."},
        {"textRPD", "", "Rent/Day must be a whole number from 0 to 2147483647."},
        {"textRPD", "~", "Rent/Day must be a whole number from 0 to 2147483647."},
    };
    for (const Case& c : cases) {
        open(QStringLiteral("three-objects.obj"), 0);
        // Cleared so that the count below is of this row's messages alone.
        messages_.clear();
        // Pasted, because the key filter would drop the letter of "12x" and the `~`.
        paste(c.field, QString::fromLatin1(c.input));
        click("checkGlow"); // a click enables Save whatever the fields hold
        Click(editor_.get(), QStringLiteral("buttonSave"));
        ASSERT_EQ(messages_.count(), 1u) << c.field;
        EXPECT_EQ(messages_.last().text, QString::fromLatin1(c.message)) << c.field;
        EXPECT_EQ(objectFile(), ThreeObjects) << c.field;
        // Nothing the builder has is lost.
        EXPECT_EQ(text("textAlias"), QStringLiteral("sword long")) << c.field;
        EXPECT_TRUE(check("checkGlow")->isChecked()) << c.field;
        EXPECT_TRUE(editor_->isChanged()) << c.field;
        // The Glow box is ticked in the window, but the record still has its old flags: a refused
        // Save must not store part of the edit.
        EXPECT_EQ(record(0).effectFlags, "gj") << c.field;
        editor_->forceClose();
    }
}

TEST_F(ObjectEditor, ClearAllAsksThenEmptiesEveryFieldAndLeavesSaveEnabled) {
    open(QStringLiteral("three-objects.obj"), 0);
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(text("textAlias"), QStringLiteral("sword long"));
    // Asking and being told No does not count as a change.
    EXPECT_FALSE(editor_->isChanged());

    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonClearAll"));
    for (const char* name :
         {"textVNum", "textAlias", "textSDesc", "textLDesc", "textWeight", "textCost", "textRPD"}) {
        EXPECT_TRUE(text(name).isEmpty()) << name;
    }
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(selectedType(), QStringLiteral("optionOther"));
    EXPECT_FALSE(enabled("buttonValues"));
    // Save is enabled with every box empty, unlike after New. Clearing counts as a change, and the
    // check of the numbers comes when Save is clicked.
    EXPECT_TRUE(enabled("buttonSave"));
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_TRUE(field("textVNum")->hasFocus());
    EXPECT_EQ(record(0).aliasList, "sword long"); // the table is untouched
}

// ---------------------------------------------------------------------------------------
// Type options

TEST_F(ObjectEditor, EachTypeSelectsItsOptionAndEnablesValuesAsItsRowSays) {
    struct Case {
        int code;
        const char* option;
        bool values;
    };
    // Type number, option name, and whether the type has values to edit. The numbers left out,
    // such as 6, 7, 11 and 14, have no option and are covered by the next test.
    const Case cases[] = {
        {1, "optionLight", true},     {2, "optionScroll", true},     {3, "optionWand", true},
        {4, "optionStaff", true},     {5, "optionWeapon", true},     {8, "optionTreasure", false},
        {9, "optionArmor", true},     {10, "optionPotion", true},    {12, "optionOther", false},
        {13, "optionTrash", false},   {15, "optionContainer", true}, {16, "optionNote", false},
        {17, "optionDrinkCon", true}, {18, "optionKey", false},      {19, "optionFood", true},
        {20, "optionMoney", true},    {21, "optionPen", false},      {22, "optionBoat", false},
        {23, "optionFountain", true},
    };
    std::string text;
    for (const Case& c : cases) {
        // The type is added to 3000 so that each object has its own number; type 23 is object
        // 3023.
        text += ObjectText(3000 + c.code, c.code, "0", "a");
    }
    writeFile(QStringLiteral("30.obj"), text + "$\n");
    openFile(0);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Goes straight to the record by index. Nothing has been changed so far, so no question
        // about unsaved changes is due.
        editor_->LoadObject(i);
        EXPECT_EQ(selectedType(), QString::fromLatin1(c.option)) << c.code;
        EXPECT_EQ(enabled("buttonValues"), c.values) << c.code;
        // The caption is the object name without its six-letter "option": optionDrinkCon shows
        // DrinkCon.
        EXPECT_EQ(option(c.option)->text(), QString::fromLatin1(c.option).mid(6));
        EXPECT_EQ(editor_->selectedType(), c.code);
    }
    // Clicking an option does the same, and marks the object changed.
    editor_->LoadObject(0);
    for (const Case& c : cases) {
        click(c.option);
        EXPECT_EQ(editor_->selectedType(), c.code) << c.option;
        EXPECT_EQ(enabled("buttonValues"), c.values) << c.option;
    }
    EXPECT_TRUE(editor_->isChanged());
}

TEST_F(ObjectEditor, ATypeWithoutAnOptionShowsNoneAndIsKeptAtSave) {
    // 6, 7, 11 and 14 are gaps between the types that have options; 0 and 24 lie on either side of
    // them.
    for (int type : {6, 7, 11, 14, 0, 24}) {
        writeFile(QStringLiteral("30.obj"), ObjectText(3000, type, "0", "a") + "$\n");
        openFile(0);
        EXPECT_TRUE(selectedType().isEmpty()) << type;
        EXPECT_FALSE(enabled("buttonValues")) << type;
        // Marks the object as changed without altering what would be written, so Save runs and the
        // file can be compared with the one loaded.
        touch();
        saveAnswering();
        // With no option checked, Save has to fall back on the type the record already had, not on
        // a default such as Other.
        EXPECT_EQ(objectFile(), ObjectText(3000, type, "0", "a") + "$\n") << type;
        editor_->forceClose();
    }
}

TEST_F(ObjectEditor, TypeElevenIsKeptUnlessTheBuilderChoosesAType) {
    // The third object is the one of type 11.
    open(QStringLiteral("three-objects.obj"), 2);
    EXPECT_TRUE(selectedType().isEmpty());
    touch();
    saveAnswering();
    EXPECT_EQ(record(2).type, 11);
    // Nothing changed: the file stays as it was, flags written as a number included.
    EXPECT_EQ(objectFile(), ThreeObjects);

    click("optionTrash");
    saveAnswering();
    EXPECT_EQ(record(2).type, 13);
    // Choosing a type replaces the 11 and nothing else; the 64 stays a number because no flag box
    // was touched.
    EXPECT_EQ(objectFile(), Replaced(ThreeObjects, "11 64 ab", "13 64 ab"));
}

// The type and the four values are kept apart: changing to a type without values closes the way to
// them but leaves them in the record, so going back to Weapon finds them again.
TEST_F(ObjectEditor, BoatAfterWeaponDisablesValuesButKeepsThem) {
    open(QStringLiteral("three-objects.obj"), 0);
    EXPECT_TRUE(enabled("buttonValues"));
    click("optionBoat");
    EXPECT_FALSE(enabled("buttonValues"));
    EXPECT_EQ(editor_->selectedType(), 22);
    saveAnswering();
    // Only the type on the flags line differs; the line "0 2 5 3" below it is still written.
    EXPECT_EQ(objectFile(), Replaced(ThreeObjects, "5 gj 8193", "22 gj 8193"));
    EXPECT_EQ(record(0).value1, 2);

    click("optionWeapon");
    EXPECT_TRUE(enabled("buttonValues"));
    Click(editor_.get(), QStringLiteral("buttonValues"));
    QWidget* values = FindWindow(QStringLiteral("formObjectValues"));
    ASSERT_NE(values, nullptr);
    // While a dialog is open the editor is disabled, so the record under the dialog cannot be
    // switched or saved.
    EXPECT_FALSE(editor_->isEnabled());
    // The second to fourth numbers of the sword's "0 2 5 3". A missing field is skipped by the
    // loop after its lookup.
    const std::pair<const char*, const char*> shown[] = {
        {"textWeaponNumD", "2"}, {"textWeaponSizeD", "5"}, {"textWeaponType", "3"}};
    for (const auto& [name, number] : shown) {
        if (auto* f = Child<QLineEdit>(values, QString::fromLatin1(name))) {
            EXPECT_EQ(f->text(), QString::fromLatin1(number)) << name;
        }
    }
    Click(values, QStringLiteral("buttonCancel"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectValues")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
    saveAnswering();
    // Weapon to Boat and back gives the first file again, byte for byte.
    EXPECT_EQ(objectFile(), ThreeObjects);
}

// ---------------------------------------------------------------------------------------
// Effect and wear flags

TEST_F(ObjectEditor, FlagBoxesCarryTheirTablesCaptions) {
    openNew();
    // The tables differ in length, so each is wrapped in a span to let one loop go over both.
    for (const auto& table :
         {std::span<const FlagDef>(ObjectEffectTable), std::span<const FlagDef>(ObjectWearTable)}) {
        for (const FlagDef& def : table) {
            if (QCheckBox* box = check(def.objectName)) {
                // The caption is the object name without its five-letter "check": checkGlow shows
                // Glow.
                EXPECT_EQ(box->text(), QString::fromLatin1(def.objectName).mid(5));
            }
        }
    }
    // The first and the last box of each table stand for the rest in checking which frame they sit
    // in.
    EXPECT_EQ(check("checkGlow")->parent()->objectName(), QStringLiteral("frameEBitV"));
    EXPECT_EQ(check("checkNoSell")->parent()->objectName(), QStringLiteral("frameEBitV"));
    EXPECT_EQ(check("checkTake")->parent()->objectName(), QStringLiteral("fraActionBit"));
    EXPECT_EQ(check("checkHold")->parent()->objectName(), QStringLiteral("fraActionBit"));
}

TEST_F(ObjectEditor, FlagStringsTickTheirBoxesAndKeepTheirFormUntilChanged) {
    struct Case {
        const char* effects;
        const char* wears;
        QStringList boxes;
        const char* savedEffects;
        const char* savedWears;
    };
    // Flags may come as letters or as one decimal number, where letter a is 1, b is 2, c is 4 and
    // so on. So 64 is g, the Magic box, and 16385 is 16384 + 1, o and a, which are Hold and Take.
    // Each row expects its strings back exactly as written, since no box is clicked.
    const Case cases[] = {
        // Letters anywhere tick their boxes; saving unchanged keeps them as written.
        {"gj", "a", {"checkMagic", "checkAntiGood", "checkTake"}, "gj", "a"},
        {"jg", "0", {"checkMagic", "checkAntiGood"}, "jg", "0"},
        // The stock files' decimal wear flags: 8193 is Take and Wield.
        {"0", "8193", {"checkTake", "checkWield"}, "0", "8193"},
        {"64", "16385", {"checkMagic", "checkTake", "checkHold"}, "64", "16385"},
        // The last letter of each table.
        {"q", "o", {"checkNoSell", "checkHold"}, "q", "o"},
        // Flags without a box are kept after the boxed ones.
        {"gjrA", "az", {"checkMagic", "checkAntiGood", "checkTake"}, "gjrA", "az"},
        // Upper case is another flag.
        {"G", "A", {}, "G", "A"},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("30.obj"), ObjectText(3000, 12, c.effects, c.wears) + "$\n");
        openFile(0);
        EXPECT_EQ(ticked(), c.boxes) << c.effects << " " << c.wears;
        touch();
        // Rebuilding the strings from the boxes here would turn "jg" into "gj" and 8193 into
        // letters, so an unchanged object must keep the strings it was loaded with.
        saveAnswering();
        EXPECT_EQ(record(0).effectFlags, c.savedEffects) << c.effects;
        EXPECT_EQ(record(0).wearFlags, c.savedWears) << c.wears;
        editor_->forceClose();
    }
}

TEST_F(ObjectEditor, NoBoxTickedSavesZeroInBothFlagStrings) {
    open(QStringLiteral("three-objects.obj"), 0);
    // One answer is queued for each of the two buttons.
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonClearEBits"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonClearWBits"));
    saveAnswering();
    // With no box ticked a flag field is written as 0. Left empty, it would leave the line one
    // field short.
    EXPECT_EQ(objectFile(), Replaced(ThreeObjects, "5 gj 8193", "5 0 0"));
}

TEST_F(ObjectEditor, ClearBitsAsksAndClearsOnlyItsOwnBoxes) {
    struct Case {
        const char* button;
        const char* question;
        const char* cleared;
        const char* kept;
    };
    // Each row names a box the button must clear and one in the other frame that it must leave;
    // the first object has both ticked.
    const Case cases[] = {
        {"buttonClearEBits", "Really Clear Effect Bits?", "checkMagic", "checkTake"},
        {"buttonClearWBits", "Really Clear Wear Bits?", "checkTake", "checkMagic"},
    };
    for (const Case& c : cases) {
        open(QStringLiteral("three-objects.obj"), 0);
        messages_.answerNo();
        Click(editor_.get(), QString::fromLatin1(c.button));
        EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
        EXPECT_EQ(messages_.last().text, QString::fromLatin1(c.question));
        // The question offers Yes and No, without a Cancel.
        EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
        EXPECT_TRUE(check(c.cleared)->isChecked()) << c.button;
        EXPECT_FALSE(editor_->isChanged()) << c.button;

        messages_.answerYes();
        Click(editor_.get(), QString::fromLatin1(c.button));
        EXPECT_FALSE(check(c.cleared)->isChecked()) << c.button;
        EXPECT_TRUE(check(c.kept)->isChecked()) << c.button;
        EXPECT_TRUE(editor_->isChanged()) << c.button;
        EXPECT_TRUE(enabled("buttonSave")) << c.button;
        // The cleared flags are not saved, so the window is forced shut to let the next row load
        // the file afresh.
        editor_->forceClose();
    }
}

TEST_F(ObjectEditor, EditingTheThirdObjectChangesOnlyItsFlags) {
    open(QStringLiteral("three-objects.obj"), 0);
    // The file was opened at index 0; selecting the line and clicking Edit is the builder's way to
    // another record.
    selectLine(2);
    EXPECT_TRUE(enabled("buttonEdit"));
    EXPECT_TRUE(enabled("buttonDelete"));
    Click(editor_.get(), QStringLiteral("buttonEdit"));
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Object Editor [2/99]"));
    // 64 is the Magic flag.
    EXPECT_EQ(ticked(), (QStringList{QStringLiteral("checkMagic"), QStringLiteral("checkTake"),
                                     QStringLiteral("checkFinger")}));
    // Glow is letter a of the effects and Neck letter c of the wears.
    click("checkGlow");
    click("checkNeck");
    saveAnswering();
    EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Object"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Object?"));
    // A changed set of flags is written as letters in table order, even where it was a number: 64
    // is g, and with Glow it becomes "ag". The wears "ab" become "abc". The other two objects keep
    // their text.
    EXPECT_EQ(objectFile(), Replaced(ThreeObjects, "11 64 ab", "11 ag abc"));
    EXPECT_EQ(editor_->currentIndex(), 2);
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_TRUE(field("textVNum")->hasFocus());
}

TEST_F(ObjectEditor, SaveAnsweredNoWritesNothingAndKeepsTheEdits) {
    open(QStringLiteral("three-objects.obj"), 1);
    click("checkGlow");
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    EXPECT_EQ(objectFile(), ThreeObjects);
    // The record in memory is checked too, because the question must come before anything is
    // stored in it.
    EXPECT_EQ(record(1).effectFlags, "0");
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_TRUE(check("checkGlow")->isChecked());
    EXPECT_EQ(editor_->currentIndex(), 1);
}

// VNum decides where Save goes. A number already in the file overwrites that record after a
// question; a number not in it adds a record at the end without asking, and the original stays.
TEST_F(ObjectEditor, SavingUnderANewVNumAppendsTheObject) {
    open(QStringLiteral("three-objects.obj"), 0);
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3050"));
    Click(editor_.get(), QStringLiteral("buttonSave"));
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(editor_->recordCount(), 4);
    // The editor moves on to the copy, so a further Save would go to it and not to the sword.
    EXPECT_EQ(editor_->currentIndex(), 3);
    EXPECT_EQ(list()->item(3)->text(), QStringLiteral("3050\ta long sword"));
    EXPECT_EQ(record(3).type, 5);
    EXPECT_EQ(record(3).weight, 10);
    EXPECT_EQ(record(3).cost, 100);
    EXPECT_EQ(record(3).rentPerDay, 5);
    EXPECT_EQ(record(0).vnum, 3001);
    // The copy carries the window's flags, as the file wrote them, and everything the
    // dialogs edit.
    EXPECT_EQ(record(3).effectFlags, "gj");
    EXPECT_EQ(record(3).wearFlags, "8193");
    EXPECT_EQ(record(3).value1, 2);
    // The applies are not shown in this window, so they have to be carried over from the record
    // the copy was made from.
    EXPECT_EQ(record(3).affects, record(0).affects);
    EXPECT_NE(
        objectFile().find("#3050\nsword long~\na long sword~\nA long sword lies here.~\n~\n5 gj "
                          "8193\n0 2 5 3\n10 100 5\nA\n18 2\n$\n"),
        std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Delete, Done, Cancel

TEST_F(ObjectEditor, DeleteAsksAndRemovesTheSelectedObjectFromTheFile) {
    open(QStringLiteral("three-objects.obj"), 0);
    selectLine(0);
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonDelete"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Object?"));
    EXPECT_EQ(objectFile(), ThreeObjects);
    EXPECT_EQ(list()->count(), 3);

    selectLine(0);
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonDelete"));
    // What is left is the text from the second object to the end, unchanged.
    EXPECT_EQ(objectFile(), ThreeObjects.substr(ThreeObjects.find("#3002")));
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(editor_->recordCount(), 2);
    // After a delete the index is one past the last of the two remaining records, the same place
    // New would use.
    EXPECT_EQ(editor_->currentIndex(), 2);
    // Records move down by one: index 0 is now the shield, whose third apply is "2 1". Applies
    // left behind at their old index would show the sword's here.
    EXPECT_EQ(record(0).affects[2].location, 2); // the shield's applies moved with it
}

TEST_F(ObjectEditor, EscActsAsDone) {
    open(QStringLiteral("three-objects.obj"), 0);
    click("checkGlow");
    // Esc takes the path of Done, which refuses to close over unsaved changes and points to Save
    // or Cancel.
    Key(editor_.get(), Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Object Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Not Saved.\nEither Save or Use Cancel."));
    EXPECT_NE(FindWindow(QStringLiteral("formObject")), nullptr);

    saveAnswering();
    // Cleared so that the next check proves the second Esc showed nothing.
    messages_.clear();
    Key(editor_.get(), Qt::Key_Escape);
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(FindWindow(QStringLiteral("formObject")), nullptr);
}

TEST_F(ObjectEditor, CancelWithChangesAsksAndThenDropsThem) {
    open(QStringLiteral("three-objects.obj"), 0);
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("blade"));
    // Unlike Done, Cancel offers to drop the changes; No must keep the window open, Yes closes it
    // without writing.
    messages_.answerNo();
    Click(editor_.get(), QStringLiteral("buttonCancel"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Object Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formObject")), nullptr);

    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonCancel"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObject")), nullptr);
    EXPECT_EQ(objectFile(), ThreeObjects);
}

// ---------------------------------------------------------------------------------------
// The dialogs work on the record at the current index

TEST_F(ObjectEditor, ANewObjectsApplyLandsOnTheNewRecordOnly) {
    open(QStringLiteral("three-objects.obj"), 2);
    click("checkGlow");
    // Saving first leaves the editor at index 2 with nothing unsaved, so New moves on without a
    // question.
    saveAnswering();
    const std::string edited = Replaced(ThreeObjects, "11 64 ab", "11 ag ab");
    ASSERT_EQ(objectFile(), edited);

    Click(editor_.get(), QStringLiteral("buttonNew"));
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3004"));
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("cloak"));
    Type(editor_.get(), QStringLiteral("textSDesc"), QStringLiteral("a cloak"));
    Type(editor_.get(), QStringLiteral("textLDesc"), QStringLiteral("A cloak lies here."));
    Click(editor_.get(), QStringLiteral("buttonObjectAffects"));
    QWidget* affects = FindWindow(QStringLiteral("formObjectAffects"));
    ASSERT_NE(affects, nullptr);
    EXPECT_FALSE(editor_->isEnabled());
    // Hit roll is apply 18, the number expected in the record and in the file below.
    Child<QRadioButton>(affects, QStringLiteral("optionHitRoll"))->click();
    Type(affects, QStringLiteral("textValue"), QStringLiteral("2"));
    Click(affects, QStringLiteral("buttonAdd"));
    Click(affects, QStringLiteral("buttonDone"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectAffects")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
    // The apply is in the record as soon as the dialog is done, before the object itself has been
    // saved.
    EXPECT_EQ(record(3).affects[0].location, 18);

    Click(editor_.get(), QStringLiteral("buttonSave"));
    // Takes off the last two characters, `$` and its line break, and puts them back after the new
    // object. Its amounts are the zeros New filled in.
    EXPECT_EQ(objectFile(), edited.substr(0, edited.size() - 2) +
                                "#3004\ncloak~\na cloak~\nA cloak lies here.~\n~\n12 0 0\n"
                                "0 0 0 0\n0 0 0\nA\n18 2\n$\n");
    EXPECT_EQ(editor_->currentIndex(), 3);
}

TEST_F(ObjectEditor, NewDropsWhatTheDialogsStoredForAnUnsavedObject) {
    open(QStringLiteral("three-objects.obj"), 0);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    Click(editor_.get(), QStringLiteral("buttonObjectAffects"));
    QWidget* affects = FindWindow(QStringLiteral("formObjectAffects"));
    ASSERT_NE(affects, nullptr);
    // Strength is apply 1, checked below.
    Child<QRadioButton>(affects, QStringLiteral("optionStr"))->click();
    Type(affects, QStringLiteral("textValue"), QStringLiteral("1"));
    Click(affects, QStringLiteral("buttonAdd"));
    Click(affects, QStringLiteral("buttonDone"));
    // Shows that there is something to drop; without it the empty list further down would prove
    // nothing.
    ASSERT_EQ(record(3).affects[0].location, 1);

    messages_.answerYes(); // discard the unsaved object
    Click(editor_.get(), QStringLiteral("buttonNew"));
    // The second New uses index 3 again, so whatever the dialog stored there has to be cleared or
    // it would pass to the next object.
    EXPECT_EQ(editor_->currentIndex(), 3);
    EXPECT_TRUE(record(3).affects.empty());
    EXPECT_EQ(objectFile(), ThreeObjects);
}

TEST_F(ObjectEditor, TheExtraDescriptionsDialogOpensOnTheCurrentRecord) {
    open(QStringLiteral("three-objects.obj"), 1);
    Click(editor_.get(), QStringLiteral("buttonEDescs"));
    QWidget* dialog = FindWindow(QStringLiteral("formObjectExtraDescs"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(editor_->isEnabled());
    auto* lines = Child<QListWidget>(dialog, QStringLiteral("listExtraDescs"));
    ASSERT_EQ(lines->count(), 1);
    // The list shows an entry's keywords, here the shield's single one.
    EXPECT_EQ(lines->item(0)->text(), QStringLiteral("shield"));
    Type(dialog, QStringLiteral("textKeywords"), QStringLiteral("boss"));
    if (auto* desc = Child<QPlainTextEdit>(dialog, QStringLiteral("textDesc"))) {
        QTest::keyClicks(desc, QStringLiteral("A raised boss."));
    }
    Click(dialog, QStringLiteral("buttonAdd"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_TRUE(editor_->isEnabled());
    EXPECT_TRUE(editor_->isChanged());
    saveAnswering();
    // The new entry follows the old one and stands before the applies. The text was typed without
    // a line break at its end, yet it is written with one before the `~`.
    EXPECT_EQ(objectFile(), Replaced(ThreeObjects, "A sturdy shield.\n~\n",
                                     "A sturdy shield.\n~\nE\nboss~\nA raised boss.\n~\n"));
}

// `text` with every LF made a CR LF.
std::string WithCrLf(const std::string& text) {
    std::string crlf;
    for (char c : text) {
        // Expects text with plain LF; a CR already there would be doubled.
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

TEST_F(ObjectEditor, AnActionDescriptionKeepsItsTrailingLineBreak) {
    // Both passes make the same edits, once with LF and once with CR LF, and the file must keep
    // the form it came in.
    for (const bool crlf : {false, true}) {
        const std::string original = crlf ? WithCrLf(ThreeObjects) : ThreeObjects;
        writeFile(QStringLiteral("30.obj"), original);
        openFile(1);
        Click(editor_.get(), QStringLiteral("buttonADesc"));
        QWidget* dialog = FindWindow(QStringLiteral("formObjectActionDesc"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(editor_->isEnabled());
        auto* desc = Child<QPlainTextEdit>(dialog, QStringLiteral("textDesc"));
        ASSERT_NE(desc, nullptr);
        // The same text is expected in both passes: the field works with plain line breaks
        // whatever the file uses.
        EXPECT_EQ(FromDisplay(desc->toPlainText()), "The shield hums softly.\n") << crlf;
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_TRUE(editor_->isEnabled());
        EXPECT_FALSE(editor_->isChanged()) << crlf; // nothing typed, nothing stored
        touch();
        saveAnswering();
        // The whole file is compared, so a trailing break dropped from the description or a line
        // end changed anywhere would show.
        EXPECT_EQ(objectFile(), original) << crlf;

        // Typed text is stored as shown, its line breaks in the file's own form.
        Click(editor_.get(), QStringLiteral("buttonADesc"));
        // Done closed the first dialog, so the window and its text field are looked up again; the
        // earlier pointers are out of date.
        dialog = FindWindow(QStringLiteral("formObjectActionDesc"));
        ASSERT_NE(dialog, nullptr);
        desc = Child<QPlainTextEdit>(dialog, QStringLiteral("textDesc"));
        // The text ends in a line break, so typing at the end starts a new line.
        desc->moveCursor(QTextCursor::End);
        QTest::keyClicks(desc, QStringLiteral("Aloud~."));
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_TRUE(editor_->isChanged());
        saveAnswering();
        // The `~` typed in "Aloud~." is dropped. Here the text gets no line break added at its
        // end, so the closing `~` follows it directly, unlike an extra description.
        const std::string typed = Replaced(ThreeObjects, "softly.\n~\n", "softly.\nAloud.~\n");
        EXPECT_EQ(objectFile(), crlf ? WithCrLf(typed) : typed) << crlf;
        editor_->forceClose();
    }
}

// Saves a picture of the loaded window; the one thing checked is that the window is on screen.
TEST_F(ObjectEditor, Picture) {
    open(QStringLiteral("three-objects.obj"), 0);
    SavePicture(editor_.get(), QStringLiteral("formObject"));
    EXPECT_TRUE(editor_->isVisible());
}

} // namespace
} // namespace zw::test
