// The object affects dialog: its list and counting rule, the location options and the
// value box, Add, Edit and Update, Remove and Remove All, and its questions.

#include "objects/records/ObjectTables.h"
#include "objects/windows/formObjectAffects.h"
#include "ui/ObjectUiTest.h"

#include <QGroupBox>
#include <QStringList>

namespace zw::test {
namespace {

// Drives the object affects dialog through its widgets and compares three places: the list the
// dialog shows, the record in the editor's table, and the file after the editor saves. editor_
// comes from the base class. dialog_ is a plain pointer to the window found last, so after Done or
// Cancel the tests ask FindWindow whether the dialog is still up.
class ObjectAffects : public ObjectUiTest {
protected:
    // Opens the editor on `fixture` at `record` and the affects dialog from its button.
    QWidget* openAffects(int record) {
        open(QStringLiteral("three-objects.obj"), record);
        return openDialog();
    }
    // Kept apart from openAffects so that a test can change the record first and then let the
    // dialog read it. The check is EXPECT because ASSERT returns without a value and can't stand
    // in a function that returns one; a caller that goes on to use dialog_ can assert it itself.
    QWidget* openDialog() {
        Click(editor_.get(), QStringLiteral("buttonObjectAffects"));
        dialog_ = FindWindowAs<formObjectAffects>(QStringLiteral("formObjectAffects"));
        EXPECT_NE(dialog_, nullptr);
        return dialog_;
    }

    QStringList lines() {
        QStringList shown;
        if (auto* l = Child<QListWidget>(dialog_, QStringLiteral("listObjectAffects"))) {
            for (int i = 0; i < l->count(); ++i) {
                shown << l->item(i)->text();
            }
        }
        return shown;
    }
    QListWidget* entries() {
        return Child<QListWidget>(dialog_, QStringLiteral("listObjectAffects"));
    }
    void selectEntry(int row) { ClickLine(entries(), row); }
    void doubleClickEntry(int row) { DoubleClickLine(entries(), row); }
    void choose(const char* name) {
        if (auto* o = Child<QRadioButton>(dialog_, QString::fromLatin1(name))) {
            o->click();
            Settle();
        }
    }
    // Takes the candidate names from ApplyLocationTable and asks which one is checked. The answer
    // is empty when no radio button is, as for a location code that has no option.
    QString location() {
        QStringList names;
        for (const OptionDef& def : ApplyLocationTable) {
            names << QString::fromLatin1(def.objectName);
        }
        return checkedOption(dialog_, names);
    }
    QLineEdit* value() { return Child<QLineEdit>(dialog_, QStringLiteral("textValue")); }
    // isEnabled() is also false while an ancestor is disabled, and a button that isn't found
    // counts as disabled.
    bool on(const char* name) {
        auto* b = Child<QPushButton>(dialog_, QString::fromLatin1(name));
        return b && b->isEnabled();
    }
    void press(const char* name) { Click(dialog_, QString::fromLatin1(name)); }
    // The applies of record `index` as location/modifier pairs, up to the first empty one.
    std::vector<std::pair<int, int>> applies(int index) {
        std::vector<std::pair<int, int>> run;
        for (const AffectRecord& a : record(index).affects) {
            // Both halves have to be zero to end the run: {0, 5} is kept as a pair, while {0, 0}
            // stops it and leaves out whatever follows.
            if (a.location == 0 && a.modifier == 0) {
                break;
            }
            run.emplace_back(a.location, a.modifier);
        }
        return run;
    }

    formObjectAffects* dialog_ = nullptr;
};

using Applies = std::vector<std::pair<int, int>>;

TEST_F(ObjectAffects, TheDialogHasItsControlsAndOpensOnTheRecordsApplies) {
    openAffects(0);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_FALSE(editor_->isEnabled());
    // The first number is the index of the apply being edited and stands at 0 when none is, so a
    // new dialog and an edit of the first line show the same caption.
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Object Affects [0/127]"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("HitRoll\t2")});
    EXPECT_EQ(location(), QStringLiteral("optionNone"));
    EXPECT_TRUE(value()->isEnabled());
    EXPECT_TRUE(value()->text().isEmpty());
    for (const char* name : {"buttonAdd", "buttonEdit", "buttonUpdate", "buttonRemove"}) {
        EXPECT_FALSE(on(name)) << name;
    }
    EXPECT_TRUE(on("buttonRemoveAll")); // the list is not empty
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowCloseButtonHint);

    const Caption frames[] = {
        {"frameObjectAffects", "Object Affects"},
        {"frameKeywords", "Affect Type"},
        {"frameValue", "Value"},
    };
    ExpectCaptions<QGroupBox>(dialog_, frames);
    const Caption buttons[] = {
        {"buttonAdd", "Add"},
        {"buttonEdit", "Edit"},
        {"buttonUpdate", "Update"},
        {"buttonRemove", "Remove"},
        {"buttonRemoveAll", "Remove All"},
        {"buttonClearAll", "Clear All"},
        {"buttonDone", "Done"},
        {"buttonCancel", "Cancel"},
    };
    ExpectCaptions<QPushButton>(dialog_, buttons);
    // The 21 locations, each captioned with the name the list shows.
    EXPECT_EQ(Child<QGroupBox>(dialog_, QStringLiteral("frameKeywords"))
                  ->findChildren<QRadioButton*>()
                  .size(),
              21);
    for (const char* name : {"optionNone", "optionCharWeight", "optionAC", "optionSavingSpell"}) {
        if (auto* o = Child<QRadioButton>(dialog_, QString::fromLatin1(name))) {
            // mid(6) drops the prefix "option", so optionAC has to read AC.
            EXPECT_EQ(o->text(), QString::fromLatin1(name).mid(6));
        }
    }
}

TEST_F(ObjectAffects, SetupFormListsEveryApply) {
    struct Case {
        Applies entries;
        QStringList shown;
    };
    // Each case is the record's applies and the lines they give. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {
        {{}, {}},
        // Location 0 with a modifier, as a file may hold it, is listed too.
        {{{0, 5}, {18, 2}}, {"None\t5", "HitRoll\t2"}},
        {{{24, -2147483647 - 1}, {17, 2147483647}}, {"SavingSpell\t-2147483648", "AC\t2147483647"}},
        // Codes without an option are named by their code.
        {{{7, 3}, {15, 1}}, {"7\t3", "15\t1"}},
    };
    open(QStringLiteral("three-objects.obj"), 2);
    for (const Case& c : cases) {
        record(2).affects.clear();
        for (const auto& [location, modifier] : c.entries) {
            // The cast is needed because the location is a 16-bit field and braces refuse to
            // narrow a variable int; the modifier goes in at full width.
            record(2).affects.push_back({static_cast<std::int16_t>(location), modifier});
        }
        openDialog();
        ASSERT_NE(dialog_, nullptr);
        EXPECT_EQ(lines(), c.shown);
        EXPECT_EQ(dialog_->applyCount(), c.shown.size());
        EXPECT_EQ(on("buttonRemoveAll"), !c.shown.isEmpty());
        press("buttonCancel");
    }
}

TEST_F(ObjectAffects, ALocationWithoutAnOptionIsNamedByItsCode) {
    open(QStringLiteral("three-objects.obj"), 2);
    record(2).affects = {{8, 4}};
    openDialog();
    EXPECT_EQ(lines(), QStringList{QStringLiteral("8\t4")});
    selectEntry(0);
    press("buttonEdit");
    // The entry can be edited although no radio button stands for code 8: nothing is checked, and
    // the modifier still loads.
    EXPECT_TRUE(location().isEmpty());
    EXPECT_EQ(value()->text(), QStringLiteral("4"));
}

TEST_F(ObjectAffects, HitRollTwoEditedToDamRollThree) {
    openAffects(0);
    selectEntry(0);
    EXPECT_TRUE(on("buttonEdit"));
    EXPECT_TRUE(on("buttonRemove"));
    press("buttonEdit");
    EXPECT_EQ(location(), QStringLiteral("optionHitRoll"));
    EXPECT_EQ(value()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Object Affects [0/127]"));
    EXPECT_FALSE(on("buttonAdd"));
    EXPECT_TRUE(on("buttonUpdate"));
    EXPECT_TRUE(dialog_->isEditing());
    // Loading an entry into the form is not a change; choosing a location or typing a value is.
    EXPECT_FALSE(dialog_->isChanged());

    choose("optionDamRoll");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("3"));
    EXPECT_FALSE(on("buttonAdd")); // while editing, typing enables Update only
    EXPECT_TRUE(on("buttonUpdate"));
    // Update writes the new pair over the entry in place, so the count stays 1, and it returns the
    // form to its opening state.
    press("buttonUpdate");
    EXPECT_EQ(lines(), QStringList{QStringLiteral("DamRoll\t3")});
    EXPECT_EQ(applies(0), (Applies{{19, 3}}));
    EXPECT_EQ(dialog_->applyCount(), 1);
    EXPECT_FALSE(dialog_->isEditing());
    EXPECT_FALSE(dialog_->isChanged());
    EXPECT_EQ(location(), QStringLiteral("optionNone"));
    EXPECT_TRUE(value()->text().isEmpty());
    EXPECT_TRUE(editor_->isChanged());

    press("buttonDone");
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectAffects")), nullptr);
    // The apply is in the record already; it is the editor's Save that puts it in the file.
    saveAnswering();
    const std::string file = objectFile();
    // The match runs from the sword's weight, cost and rent line to the next object's header, so a
    // leftover 18 2 block would break it.
    EXPECT_NE(file.find("10 100 5\nA\n19 3\n#3002"), std::string::npos) << file;
}

TEST_F(ObjectAffects, EditOfALaterLineShowsItsIndexAndDoubleClickEditsToo) {
    openAffects(1);
    EXPECT_EQ(lines(), (QStringList{"AC\t-3", "Str\t1", "Dex\t1"}));
    selectEntry(2);
    doubleClickEntry(2);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Object Affects [2/127]"));
    EXPECT_EQ(location(), QStringLiteral("optionDex"));
    EXPECT_EQ(value()->text(), QStringLiteral("1"));
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("-4"));
    press("buttonUpdate");
    // Update rewrote entry 2 alone, from 1 to -4, and the caption falls back to 0 once the edit
    // ends.
    EXPECT_EQ(applies(1), (Applies{{17, -3}, {1, 1}, {2, -4}}));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Object Affects [0/127]"));
}

TEST_F(ObjectAffects, AddAppendsAnApplyAndMarksTheEditorChanged) {
    openAffects(0);
    choose("optionMana");
    // A choice alone counts as unadded input, but Add waits for text in the value box.
    EXPECT_TRUE(dialog_->isChanged());
    EXPECT_FALSE(on("buttonAdd"));
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("25"));
    EXPECT_TRUE(on("buttonAdd"));
    EXPECT_FALSE(on("buttonUpdate"));
    press("buttonAdd");
    EXPECT_EQ(lines(), (QStringList{"HitRoll\t2", "Mana\t25"}));
    EXPECT_EQ(applies(0), (Applies{{18, 2}, {12, 25}}));
    EXPECT_EQ(dialog_->applyCount(), 2);
    // Storing the apply clears the dialog's changed state and sets the editor's: what is pending
    // has moved from the form to the record.
    EXPECT_FALSE(dialog_->isChanged());
    EXPECT_FALSE(on("buttonAdd"));
    EXPECT_TRUE(on("buttonRemoveAll"));
    EXPECT_EQ(location(), QStringLiteral("optionNone"));
    EXPECT_TRUE(editor_->isChanged());
    // The editor is disabled while the dialog is open, which makes isEnabled() false for its
    // children. isEnabledTo() asks about the button up to the editor and leaves the editor's own
    // state out.
    EXPECT_TRUE(Child<QPushButton>(editor_.get(), QStringLiteral("buttonSave"))
                    ->isEnabledTo(editor_.get()));
    // Nothing else of the table is touched.
    EXPECT_EQ(applies(1), (Applies{{17, -3}, {1, 1}, {2, 1}}));
    EXPECT_TRUE(applies(2).empty());
}

TEST_F(ObjectAffects, ChoosingNoneEmptiesAndDisablesTheValueBox) {
    openAffects(2);
    choose("optionHit");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("12"));
    EXPECT_TRUE(on("buttonAdd"));
    // None wipes the 12 and disables the box, so Add goes off too; the next real location gives
    // the box back.
    choose("optionNone");
    EXPECT_TRUE(value()->text().isEmpty());
    EXPECT_FALSE(value()->isEnabled());
    EXPECT_FALSE(on("buttonAdd"));
    choose("optionAge");
    EXPECT_TRUE(value()->isEnabled());
}

TEST_F(ObjectAffects, TheValueBoxTakesDigitsAndMinusAndHoldsTheRange) {
    struct Case {
        const char* typed;
        const char* shown;
        bool add;
    };
    // Add depends on the box holding text, not on that text being a number, so a lone minus
    // enables it and is refused when Add is pressed. Characters other than digits and minus are
    // dropped, so 12ab gives 12, and a value past either end of the int range becomes that end:
    // 2147483648 turns into 2147483647.
    const Case cases[] = {
        {"-", "-", true},
        {"12ab", "12", true},
        {"-99999999999", "-2147483648", true},
        {"2147483648", "2147483647", true},
        {"~3", "3", true},
    };
    openAffects(2);
    choose("optionStr");
    for (const Case& c : cases) {
        Type(dialog_, QStringLiteral("textValue"), QString::fromLatin1(c.typed));
        EXPECT_EQ(value()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(on("buttonAdd"), c.add) << c.typed;
    }
    Type(dialog_, QStringLiteral("textValue"), QString());
    EXPECT_FALSE(on("buttonAdd"));
}

TEST_F(ObjectAffects, AddAndUpdateRefuseAValueThatIsNoNumber) {
    openAffects(0);
    choose("optionStr");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("-"));
    press("buttonAdd");
    EXPECT_EQ(messages_.last().text, QStringLiteral("The value must be a whole number."));
    EXPECT_EQ(applies(0), (Applies{{18, 2}}));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("HitRoll\t2")});
    EXPECT_EQ(value()->text(), QStringLiteral("-")); // what was typed stays
    EXPECT_FALSE(editor_->isChanged());

    selectEntry(0);
    press("buttonEdit");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("5-"));
    press("buttonUpdate");
    // One refusal from Add and one from Update; Edit loaded its entry over the leftover minus
    // without asking.
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(applies(0), (Applies{{18, 2}}));
    EXPECT_TRUE(dialog_->isEditing());
}

// The servers keep six applies and stop booting at a seventh.
TEST_F(ObjectAffects, ASeventhApplyIsRefusedNamingTheServersLimit) {
    open(QStringLiteral("three-objects.obj"), 2);
    // Six equal applies: duplicates are neither merged nor skipped, so they fill the limit.
    record(2).affects.assign(6, AffectRecord{1, 1});
    openDialog();
    EXPECT_EQ(dialog_->applyCount(), 6);
    choose("optionDex");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("1"));
    press("buttonAdd");
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("This object already has 6 applies,\n"
                             "as many as the server keeps: a 7th stops it booting."));
    EXPECT_EQ(dialog_->applyCount(), 6);
    EXPECT_EQ(record(2).affects.size(), 6u);
    EXPECT_FALSE(editor_->isChanged());

    // One removed, one more fits.
    selectEntry(0);
    press("buttonRemove");
    choose("optionDex");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("1"));
    press("buttonAdd");
    EXPECT_EQ(dialog_->applyCount(), 6);
    // The new apply goes to the end, not into the gap left at the front.
    EXPECT_EQ(record(2).affects.back(), (AffectRecord{2, 1}));
}

// An apply at location None does nothing in the game; Add and Update refuse it.
TEST_F(ObjectAffects, LocationNoneIsRefusedWithAValue) {
    openAffects(2);
    // The dialog opens on None with the box still enabled, which lets a value be typed with no
    // location chosen. Typing turns Add on, so the press on Add is where the pair is stopped.
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("3"));
    press("buttonAdd");
    EXPECT_EQ(messages_.last().text, QStringLiteral("Choose a location other than None."));
    EXPECT_EQ(dialog_->applyCount(), 0);
    EXPECT_TRUE(record(2).affects.empty());
}

TEST_F(ObjectAffects, RemovingTheFirstOfThreeMovesTheOthersDown) {
    openAffects(1);
    selectEntry(0);
    press("buttonRemove");
    EXPECT_EQ(lines(), (QStringList{"Str\t1", "Dex\t1"}));
    EXPECT_EQ(dialog_->applyCount(), 2);
    // Asserted, since indexing a shorter vector below would be undefined.
    ASSERT_EQ(record(1).affects.size(), 2u);
    EXPECT_EQ(record(1).affects[0].location, 1);
    EXPECT_EQ(record(1).affects[1].location, 2);
    EXPECT_FALSE(dialog_->isChanged());
    EXPECT_FALSE(on("buttonRemove"));
    EXPECT_TRUE(editor_->isChanged());
    press("buttonDone");
    saveAnswering();
    // From the end of the shield's extra description to the next header: Str and Dex in their old
    // order, with no 17 -3 before them.
    EXPECT_NE(objectFile().find("~\nA\n1 1\nA\n2 1\n#3003"), std::string::npos);
}

TEST_F(ObjectAffects, RemoveAllClearsOnlyTheEditedObject) {
    openAffects(1);
    press("buttonRemoveAll");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(dialog_->applyCount(), 0);
    EXPECT_FALSE(on("buttonRemoveAll"));
    EXPECT_TRUE(applies(1).empty());
    EXPECT_EQ(applies(0), (Applies{{18, 2}}));
    EXPECT_TRUE(editor_->isChanged());
    press("buttonDone");
    saveAnswering();
    // The sword keeps its apply, while the shield's text runs from its extra description straight
    // into the next header.
    const std::string file = objectFile();
    EXPECT_NE(file.find("10 100 5\nA\n18 2\n#3002"), std::string::npos);
    EXPECT_NE(file.find("A sturdy shield.\n~\n#3003"), std::string::npos);
}

TEST_F(ObjectAffects, ClearAllAsksAndLeavesTheRecordAlone) {
    openAffects(0);
    choose("optionCon");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("1"));
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    messages_.answerNo();
    press("buttonClearAll");
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(value()->text(), QStringLiteral("1"));
    messages_.answerYes();
    press("buttonClearAll");
    EXPECT_TRUE(value()->text().isEmpty());
    EXPECT_EQ(location(), QStringLiteral("optionNone"));
    // An emptied form still counts as changed, even though no record was touched.
    EXPECT_TRUE(dialog_->isChanged());
    EXPECT_EQ(applies(0), (Applies{{18, 2}}));
}

TEST_F(ObjectAffects, DoneAndCancelWithUnaddedInput) {
    openAffects(0);
    choose("optionWis");
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("2"));
    // Enter in the value box is Done.
    Key(value(), Qt::Key_Return);
    // Done refuses to close over unadded input and points to Cancel. Escape and Cancel ask
    // instead: a No keeps the window, a Yes drops the input.
    EXPECT_EQ(messages_.last().title, QStringLiteral("Object Affects Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Affects Not Saved.\nEither Add/Update or Use "
                             "Cancel."));
    EXPECT_NE(FindWindow(QStringLiteral("formObjectAffects")), nullptr);

    messages_.answerNo();
    Key(dialog_, Qt::Key_Escape);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Affects Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formObjectAffects")), nullptr);

    messages_.answerYes();
    press("buttonCancel");
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectAffects")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_EQ(applies(0), (Applies{{18, 2}}));
}

TEST_F(ObjectAffects, ClosingThroughTheFrameActsAsCancel) {
    openAffects(0);
    Type(dialog_, QStringLiteral("textValue"), QStringLiteral("7"));
    messages_.answerNo();
    // close() reaches the same question as the Cancel button, and a No keeps the window open.
    dialog_->close();
    Settle();
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Object Affects Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formObjectAffects")), nullptr);
    messages_.answerYes();
    dialog_->close();
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectAffects")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(ObjectAffects, CancelUndoesNothingThatWasStored) {
    openAffects(1);
    selectEntry(1);
    press("buttonRemove");
    // Remove wrote to the record at once and left no unadded input, so Cancel closes without a
    // question and the removal stays.
    press("buttonCancel");
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(applies(1), (Applies{{17, -3}, {2, 1}}));
    EXPECT_TRUE(editor_->isChanged());
}

TEST_F(ObjectAffects, Picture) {
    openAffects(1);
    ASSERT_NE(dialog_, nullptr);
    SavePicture(dialog_, QStringLiteral("formObjectAffects"));
    EXPECT_TRUE(dialog_->isVisible());
}

} // namespace
} // namespace zw::test
