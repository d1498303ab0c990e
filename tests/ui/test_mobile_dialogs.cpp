// The mobile editor's action and affect flag dialogs and its E-specs dialog, opened from
// the editor's buttons on the record at its current index.

#include "ui/MobileUiTest.h"

#include <QGroupBox>
#include <vector>

namespace zw::test {
namespace {

// Drives the mobile editor's three sub-dialogs through their widgets and checks what reaches the
// record and the file. Each test opens a mobile, opens a dialog with an editor button, clicks or
// types in it and leaves by Done, Cancel, Return or Esc. The helpers reduce a dialog to names and
// texts that compare in one step. All tests share the base class's `editor_` and `messages_`; the
// answer to a question has to be set before the click that raises it. Done writes to the record in
// memory, and the file changes at the editor's Save.
class MobileDialogs : public MobileUiTest {
protected:
    // The objectNames of the checked boxes of `dialog`, in the window's order.
    static std::vector<QString> checkedBoxes(QWidget* dialog) {
        std::vector<QString> names;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->isChecked()) {
                names.push_back(box->objectName());
            }
        }
        return names;
    }
    static void toggle(QWidget* dialog, const char* name) {
        if (auto* box = Child<QCheckBox>(dialog, QString::fromLatin1(name))) {
            box->click();
            Settle();
        }
    }
    static QString selectedAttack(QWidget* dialog) {
        QString name;
        for (QRadioButton* o : dialog->findChildren<QRadioButton*>()) {
            if (o->isChecked()) {
                name += o->objectName();
            }
        }
        return name;
    }
    static QString box(QWidget* dialog, const char* name) {
        auto* b = Child<QLineEdit>(dialog, QString::fromLatin1(name));
        return b ? b->text() : QString();
    }
};

// ---------------------------------------------------------------------------------------
// The flag dialogs

struct FlagDialog {
    // `button` is the editor button that opens `window`. `caption` serves twice, as the window
    // title and as the title of the group box `frame`. `boxes` counts the check boxes inside that
    // frame, so adding a flag box means raising it.
    const char* button;
    const char* window;
    const char* caption;
    const char* frame;
    int boxes;
    const char* cancelTitle;
    const char* cancelText;
};

// FlagCase points at this object and the next one, and the flag string test picks the record field
// by comparing addresses with `&Action`. A copy holds the same texts but fails that comparison.
constexpr FlagDialog Action{"buttonActionBitV",
                            "formMobileAction",
                            "Action Bitvector",
                            "frameActionBit",
                            17,
                            "Action Bitvector Not Saved",
                            "Changes to Action Bitvector Not Saved.\nCancel Anyway?"};
constexpr FlagDialog Affect{"buttonAffectBitV",
                            "formMobileAffect",
                            "Affection Bitvector",
                            "frameAffectionBit",
                            15,
                            "Affection Bitvector Not Saved",
                            "Changes to Affection Bitvector Not Saved.\nCancel Anyway?"};

// Runs the same checks on both dialogs, then sets one flag string for each on the first record to
// tie letters to boxes. The loop closes each dialog with Done before the next opens, because the
// editor is disabled while one is up.
TEST_F(MobileDialogs, FlagDialogsHaveTheirCaptionsAndBoxes) {
    open(QStringLiteral("three-mobiles.mob"));
    for (const FlagDialog& d : {Action, Affect}) {
        QWidget* dialog = openDialog(d.button, d.window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(d.caption));
        auto* frame = Child<QGroupBox>(dialog, QString::fromLatin1(d.frame));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(d.caption));
        EXPECT_EQ(frame->findChildren<QCheckBox*>().size(), d.boxes);
        // The editor behind an open dialog takes no input, so the record index cannot move while
        // the flags are being edited. Done has to enable it again, which is checked at the end of
        // the loop.
        EXPECT_FALSE(editor_->isEnabled());
        ExpectCaptions<QPushButton>(
            dialog,
            {{"buttonClearAll", "Clear All"}, {"buttonCancel", "Cancel"}, {"buttonDone", "Done"}});
        SavePicture(dialog, QString::fromLatin1(d.window));
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_TRUE(editor_->isEnabled());
    }
    // A sample of each table, letter to box and caption.
    record(0).actionFlags = "dr";
    record(0).affectFlags = "dt";
    QWidget* action = openDialog(Action.button, Action.window);
    // "dr" has two letters but checks one box: r is NoBlind, and d has no box in the action
    // dialog. In the affect dialog d does have one, so "dt" below checks both DetectInvis and
    // Hide.
    EXPECT_EQ(checkedBoxes(action), std::vector<QString>{QStringLiteral("checkNoBlind")});
    EXPECT_EQ(Child<QCheckBox>(action, QStringLiteral("checkNoBlind"))->text(),
              QStringLiteral("NoBlind"));
    Click(action, QStringLiteral("buttonDone"));
    QWidget* affect = openDialog(Affect.button, Affect.window);
    EXPECT_EQ(checkedBoxes(affect), (std::vector<QString>{QStringLiteral("checkDetectInvis"),
                                                          QStringLiteral("checkHide")}));
    Click(affect, QStringLiteral("buttonDone"));
}

// One round trip: the flag string before, the boxes it should check, the clicks made, and the
// string after Done. `clicks` are made in order, and a name listed twice switches its box over and
// back.
struct FlagCase {
    const FlagDialog* dialog;
    const char* before;
    std::vector<const char*> shown; // checked boxes on opening
    std::vector<const char*> clicks;
    const char* stored;
};

// Checks the two rules of Done. Without a click the string stays exactly as written, so "mfba"
// keeps its order and "72" stays a number. After a click it is rebuilt: letters with a box in
// alphabetical order, then those without one. So 72 = 8 + 64, which is d and g, becomes "agd" when
// Spec is added, and no flags at all become "0".
TEST_F(MobileDialogs, FlagStringsShownAndRebuilt) {
    const FlagCase cases[] = {
        {&Action,
         "abfm",
         {"checkSpec", "checkSentinel", "checkAggressive", "checkHelper"},
         {},
         "abfm"},
        {&Action,
         "abfm",
         {"checkSpec", "checkSentinel", "checkAggressive", "checkHelper"},
         {"checkWimpy"},
         "abfhm"},
        {&Action,
         "mfba",
         {"checkSpec", "checkSentinel", "checkAggressive", "checkHelper"},
         {},
         "mfba"},
        {&Action, "0", {}, {"checkSpec"}, "a"},
        {&Action, "", {}, {"checkSpec", "checkSpec"}, "0"},
        // A decimal field is the server's bitmask: 72 is d and g; d has no box and stays.
        {&Action, "72", {"checkStayZone"}, {}, "72"},
        {&Action, "72", {"checkStayZone"}, {"checkSpec"}, "agd"},
        {&Action, "bd", {"checkSentinel"}, {"checkSentinel", "checkSentinel"}, "bd"},
        {&Action,
         "abfm",
         {"checkSpec", "checkSentinel", "checkAggressive", "checkHelper"},
         {"checkSpec", "checkSentinel", "checkAggressive", "checkHelper"},
         "0"},
        {&Affect, "h", {"checkSanctuary"}, {"checkSneak"}, "hs"},
        {&Affect, "h", {"checkSanctuary"}, {"checkSneak", "checkSneak"}, "h"},
        // Letters without a box (i, v, upper case) survive a change of the others.
        {&Affect, "hivA", {"checkSanctuary"}, {"checkBlind"}, "ahivA"},
    };
    open(QStringLiteral("three-mobiles.mob"));
    for (const FlagCase& c : cases) {
        // The starting string goes into the stored record, and the LoadMobile below must follow it
        // to bring it into the editor. That load also clears the changed mark of the case before,
        // which the cases without clicks rely on.
        std::string& stored = c.dialog == &Action ? editor_->storedRecord(0).actionFlags
                                                  : editor_->storedRecord(0).affectFlags;
        stored = c.before;
        editor_->LoadMobile(0);
        // This reference is taken before the dialog opens and read after Done. It stays valid only
        // while the record itself is not moved or replaced in between.
        std::string& flags = c.dialog == &Action ? record(0).actionFlags : record(0).affectFlags;
        QWidget* dialog = openDialog(c.dialog->button, c.dialog->window);
        ASSERT_NE(dialog, nullptr);
        std::vector<QString> shown;
        for (const char* name : c.shown) {
            shown.push_back(QString::fromLatin1(name));
        }
        // The vectors are compared in order, so `shown` has to list the boxes in the order the
        // dialog holds them, not merely the right set.
        EXPECT_EQ(checkedBoxes(dialog), shown) << c.before;
        for (const char* name : c.clicks) {
            toggle(dialog, name);
        }
        Click(dialog, QStringLiteral("buttonDone"));
        EXPECT_EQ(FindWindow(QString::fromLatin1(c.dialog->window)), nullptr);
        EXPECT_EQ(flags, c.stored) << c.before;
        // Only a change marks the mobile changed.
        EXPECT_EQ(editor_->isChanged(), !c.clicks.empty()) << c.before;
        // Any click counts as a change, even a pair that cancels out: "h" with Sneak clicked twice
        // is stored as "h" again, yet the mobile is marked changed and Save is enabled.
        EXPECT_EQ(enabled("buttonSave"), !c.clicks.empty()) << c.before;
    }
    // Done stores without a question in every case above, whether or not something was clicked.
    EXPECT_EQ(messages_.count(), 0u);
}

// Follows the two questions a flag dialog can ask, Clear All's and Cancel's, through both answers.
// Cancelling must leave both flag strings and the editor's changed mark as they were.
TEST_F(MobileDialogs, FlagDialogClearAllAndCancel) {
    open(QStringLiteral("three-mobiles.mob"));
    for (const FlagDialog& d : {Action, Affect}) {
        // Both fields get the same string so that either dialog starts with four checked boxes: a,
        // b, f and m each have a box in both. Writing to the record directly does not mark the
        // editor changed, which the last checks of the loop depend on.
        record(0).actionFlags = "abfm";
        record(0).affectFlags = "abfm";
        QWidget* dialog = openDialog(d.button, d.window);
        ASSERT_NE(dialog, nullptr);

        // Cancel without a change asks nothing.
        Click(dialog, QStringLiteral("buttonCancel"));
        EXPECT_EQ(messages_.count(), 0u);
        dialog = openDialog(d.button, d.window);

        messages_.answerNo();
        Click(dialog, QStringLiteral("buttonClearAll"));
        EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
        EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
        // Answered No, Clear All leaves the four boxes checked. The same click answered Yes then
        // empties them, which is the unsaved change that makes Cancel ask further down.
        EXPECT_EQ(checkedBoxes(dialog).size(), 4u);
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonClearAll"));
        EXPECT_TRUE(checkedBoxes(dialog).empty());

        // Cancel asks; No stays, Yes closes and the record is untouched. Esc is Cancel.
        messages_.answerNo();
        Key(dialog, Qt::Key_Escape);
        EXPECT_EQ(messages_.last().title, QString::fromLatin1(d.cancelTitle));
        EXPECT_EQ(messages_.last().text, QString::fromLatin1(d.cancelText));
        EXPECT_NE(FindWindow(QString::fromLatin1(d.window)), nullptr);
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
        EXPECT_EQ(FindWindow(QString::fromLatin1(d.window)), nullptr);
        EXPECT_EQ(record(0).actionFlags, "abfm");
        EXPECT_EQ(record(0).affectFlags, "abfm");
        EXPECT_FALSE(editor_->isChanged());
        EXPECT_TRUE(editor_->isEnabled());
        // The next dialog's pass begins by expecting no messages at all, so the ones collected
        // here have to go first.
        messages_.clear();
    }
}

// Return is sent to the check box just clicked, not to the Done button. The first mobile's "ab"
// must become "abl": the l shows that Memory was still checked when the dialog stored, so Return
// closed the form without switching the box back.
TEST_F(MobileDialogs, EnterPressesDoneInTheFlagDialog) {
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDialog(Action.button, Action.window);
    ASSERT_NE(dialog, nullptr);
    toggle(dialog, "checkMemory");
    Key(Child<QCheckBox>(dialog, QStringLiteral("checkMemory")), Qt::Key_Return);
    EXPECT_EQ(FindWindow(QStringLiteral("formMobileAction")), nullptr);
    EXPECT_EQ(record(0).actionFlags, "abl");
}

// The dialogs work on the record at the editor's current index, which for a new mobile
// is the record count: its flags go to the new record and no other record changes.
TEST_F(MobileDialogs, ANewMobilesFlagsLandOnTheNewRecordOnly) {
    // Starting from record 1, whose flags are "b", makes a slip visible: if the dialogs still
    // worked on the mobile loaded before New, its string would change. It is compared again after
    // the save.
    open(QStringLiteral("three-mobiles.mob"), 1);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    QWidget* dialog = openDialog(Action.button, Action.window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(checkedBoxes(dialog).empty());
    toggle(dialog, "checkSentinel");
    toggle(dialog, "checkHelper");
    Click(dialog, QStringLiteral("buttonDone"));
    dialog = openDialog(Affect.button, Affect.window);
    toggle(dialog, "checkSneak");
    Click(dialog, QStringLiteral("buttonDone"));

    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3050"));
    describe(QStringLiteral("thief"));
    Click(editor_.get(), QStringLiteral("buttonSave"));
    const std::string before = fixture(QStringLiteral("three-mobiles.mob"));
    const std::string file = mobileFile();
    // The file ends in "$" and a newline, two characters. Everything before them must be
    // unchanged, and the new record must begin where the "$" stood, with a new "$" after it.
    ASSERT_EQ(file.substr(0, before.size() - 2), before.substr(0, before.size() - 2));
    EXPECT_EQ(file.substr(before.size() - 2), "#3050\nthief~\nthe thief~\nA thief is here.\n~\n~\n"
                                              "bm s 0 S\n1 20 0 1d1+0 1d1+0\n0 0\n8 8 0\n$\n");
    // The file held three mobiles at indices 0 to 2, so the new one was edited and saved at index
    // 3.
    EXPECT_EQ(editor_->currentIndex(), 3);
    EXPECT_EQ(record(1).actionFlags, "b");

    // A second New starts from an empty record again.
    Click(editor_.get(), QStringLiteral("buttonNew"));
    dialog = openDialog(Action.button, Action.window);
    EXPECT_TRUE(checkedBoxes(dialog).empty());
    Click(dialog, QStringLiteral("buttonDone"));
}

// ---------------------------------------------------------------------------------------
// The E-specs dialog

TEST_F(MobileDialogs, ESpecsDialogShowsTheRecordsValues) {
    // Record 1 has strength 18/50 and bare hand attack 8, which selects Claw. Its other abilities
    // are 0 and appear as empty boxes, since 0 stands for an ability that is not set.
    open(QStringLiteral("three-mobiles.mob"), 1);
    QWidget* dialog = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mobile ESpecs"));
    EXPECT_EQ(Child<QGroupBox>(dialog, QStringLiteral("frameBHA"))->title(),
              QStringLiteral("BareHandAttack"));
    EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(), 15);
    EXPECT_EQ(selectedAttack(dialog), QStringLiteral("optionBHAClaw"));
    EXPECT_EQ(Child<QRadioButton>(dialog, QStringLiteral("optionBHASting"))->text(),
              QStringLiteral("sting/stings"));
    const Caption frames[] = {{"frameStr", "Str"}, {"frameStrAdd", "StrAdd"}, {"frameInt", "Int"},
                              {"frameWis", "Wis"}, {"frameDex", "Dex"},       {"frameCon", "Con"},
                              {"frameCha", "Cha"}};
    ExpectCaptions<QGroupBox>(dialog, frames);
    EXPECT_EQ(box(dialog, "textStr"), QStringLiteral("18"));
    EXPECT_EQ(box(dialog, "textStrAdd"), QStringLiteral("50"));
    for (const char* name : {"textInt", "textWis", "textDex", "textCon", "textCha"}) {
        EXPECT_EQ(box(dialog, name), QString()) << name;
    }
    SavePicture(dialog, QStringLiteral("formMobileESpecs"));
    Click(dialog, QStringLiteral("buttonDone"));
    // Done on an untouched dialog leaves the editor unchanged, although it closes the same way as
    // a Done that stores something.
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(MobileDialogs, AbilityBoxesHoldTheirRanges) {
    // Each row pairs what is typed with what the same box must then show. Out of range values are
    // moved to the nearest limit, 25 to 18 and 0 to 1. Characters that do not belong are dropped,
    // so "-4" gives 4 and "1x5" gives 15. "123" loses its third digit, while StrAdd has room for
    // three and turns 150 into 100.
    const std::pair<const char*, const char*> typed[][2] = {
        {{"textStr", "25"}, {"textStr", "18"}},
        {{"textStrAdd", "150"}, {"textStrAdd", "100"}},
        {{"textStrAdd", "99"}, {"textStrAdd", "99"}},
        {{"textInt", "0"}, {"textInt", "1"}},
        {{"textWis", "-4"}, {"textWis", "4"}},
        {{"textDex", "1x5"}, {"textDex", "15"}},
        {{"textCon", "123"}, {"textCon", "12"}},
        {{"textCha", "7~"}, {"textCha", "7"}},
    };
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(dialog, nullptr);
    // An attack value of 0 selects Hit, so a mobile without E-specs still has one option checked.
    EXPECT_EQ(selectedAttack(dialog), QStringLiteral("optionBHAHit"));
    for (const auto& c : typed) {
        Type(dialog, QString::fromLatin1(c[0].first), QString::fromLatin1(c[0].second));
        EXPECT_EQ(box(dialog, c[1].first), QString::fromLatin1(c[1].second))
            << c[0].first << " typed " << c[0].second;
    }
}

// An all-zero record keeps "S" through a Done without change; claw/claws stores 8 and
// the next Save makes the mobile "E".
TEST_F(MobileDialogs, ESpecsDoneStoresAndSaveMakesTheMobileE) {
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(dialog, nullptr);
    for (const char* name :
         {"textStr", "textStrAdd", "textInt", "textWis", "textDex", "textCon", "textCha"}) {
        EXPECT_EQ(box(dialog, name), QString()) << name;
    }
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_FALSE(editor_->isChanged());
    touchAndSave();
    // The comparison covers the whole file: opening the dialog and pressing Done must not turn the
    // mobile's "S" into "E" or add an E-spec line when it is saved afterwards.
    EXPECT_EQ(mobileFile(), fixture(QStringLiteral("three-mobiles.mob")));

    dialog = openDialog("buttonESpecs", "formMobileESpecs");
    Child<QRadioButton>(dialog, QStringLiteral("optionBHAClaw"))->click();
    Type(dialog, QStringLiteral("textStr"), QStringLiteral("15"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(0).bareHandAttack, 8);
    EXPECT_EQ(record(0).strength, 15);
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_TRUE(enabled("buttonSave"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    const std::string file = mobileFile();
    // Cutting the file at "#3001" leaves the first mobile alone. Its flag line now ends in E, and
    // the values that are not 0 follow the positions line, closed by a line with a single E.
    EXPECT_EQ(file.substr(0, file.find("#3001")),
              "#3000\ncityguard guard~\nthe cityguard~\nA cityguard stands here.\n~\n"
              "A big, strong guard.\n~\nab 0 1000 E\n10 10 -5 2d10+40 1d8+3\n100 1000\n8 8 1\n"
              "BareHandAttack: 8\nStr: 15\nE\n");
}

// A value outside the box's range is shown and kept as it is, also through a Done after
// some change; an emptied box removes its ability.
TEST_F(MobileDialogs, ESpecsOutOfRangeValuesAndEmptiedBoxes) {
    open(QStringLiteral("three-mobiles.mob"), 2);
    // Neither value fits the dialog: strength is limited to 18 when typed, and an attack of 20 has
    // no option among the fifteen. Strength is still shown as 25, while the attack falls back to
    // showing Hit.
    record(2).strength = 25;
    record(2).bareHandAttack = 20;
    QWidget* dialog = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(box(dialog, "textStr"), QStringLiteral("25"));
    EXPECT_EQ(box(dialog, "textDex"), QStringLiteral("15"));
    EXPECT_EQ(selectedAttack(dialog), QStringLiteral("optionBHAHit"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(2).strength, 25);
    EXPECT_EQ(record(2).bareHandAttack, 20);

    dialog = openDialog("buttonESpecs", "formMobileESpecs");
    Type(dialog, QStringLiteral("textDex"), QString());
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(2).strength, 25);
    EXPECT_EQ(record(2).dexterity, 0);
    // The first Done changed nothing, so 20 survived it. This one followed a change and stored the
    // selected option, Hit, as 0. Strength stays 25 because its box shows the number itself.
    EXPECT_EQ(record(2).bareHandAttack, 0);

    // With every value 0 again, Save writes an "S" mobile without E-spec lines.
    dialog = openDialog("buttonESpecs", "formMobileESpecs");
    Type(dialog, QStringLiteral("textStr"), QString());
    Click(dialog, QStringLiteral("buttonDone"));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    const std::string file = mobileFile();
    EXPECT_EQ(file.substr(file.find("#3002")), "#3002\nfido dog~\nthe fido~\nA fido is here.\n~\n"
                                               "It is a mangy dog.\n~\n0 h 0 S\n"
                                               "2 20 8 3d4+10 1d4+0\n5 25\n6 5 0\n$\n");
}

// Clear All affects the boxes and options at once but the record only at Done. The first half
// clears and cancels, and the record keeps attack 8 and strength 18/50; the second half clears and
// presses Return, which stores zeros.
TEST_F(MobileDialogs, ESpecsClearAllAndCancel) {
    open(QStringLiteral("three-mobiles.mob"), 1);
    QWidget* dialog = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(dialog, nullptr);
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(selectedAttack(dialog), QStringLiteral("optionBHAHit"));
    EXPECT_EQ(box(dialog, "textStr"), QString());
    EXPECT_EQ(box(dialog, "textStrAdd"), QString());

    messages_.answerNo();
    Key(dialog, Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("ESpecs Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to ESpecs Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formMobileESpecs")), nullptr);
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));
    EXPECT_EQ(FindWindow(QStringLiteral("formMobileESpecs")), nullptr);
    EXPECT_EQ(record(1).bareHandAttack, 8);
    EXPECT_EQ(record(1).strength, 18);
    EXPECT_EQ(record(1).strengthAdd, 50);
    EXPECT_FALSE(editor_->isChanged());

    // Clear All and Done remove every E-spec; Enter is Done.
    dialog = openDialog("buttonESpecs", "formMobileESpecs");
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    Key(Child<QLineEdit>(dialog, QStringLiteral("textStr")), Qt::Key_Return);
    EXPECT_EQ(FindWindow(QStringLiteral("formMobileESpecs")), nullptr);
    EXPECT_EQ(record(1).bareHandAttack, 0);
    EXPECT_EQ(record(1).strength, 0);
    EXPECT_EQ(record(1).strengthAdd, 0);
    EXPECT_TRUE(editor_->isChanged());
}

} // namespace
} // namespace zw::test
