// The exit door dialog, opened from the room editor's door buttons.

#include "ui/RoomUiTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zw::test {
namespace {

// Drives the exit door dialog through its widgets and checks what it shows, what it refuses and
// what it stores. openDoor clicks a direction's button in the room editor, finds the dialog that
// comes up and keeps it in door_, which the accessors and tests then work on. Edits stay in the
// dialog until Done, which moves them to the room record; the room file changes only at the
// editor's own Save. The editor is disabled while the dialog is up, so a test that opens several
// doors must end each with Done or Cancel first.
class RoomDoor : public RoomUiTest {
public: // the store cases below drive the dialog through these
    // Opens doors.wld's first room and the door dialog of the direction named `stem`.
    QWidget* openDoor(const char* stem) {
        // Opens the file only when the test has no editor yet, so a test may first open another
        // record or edit the panel, and a second openDoor works on the same editor with its
        // earlier edits.
        if (!editor_) {
            open(QStringLiteral("doors.wld"));
        }
        // "North" makes buttonExitNorth. That button is enabled only while its direction is ticked
        // and has a destination, so a new exit needs both before this call.
        Click(editor_.get(), QStringLiteral("buttonExit") + QString::fromLatin1(stem));
        door_ = FindWindow(QStringLiteral("formRoomDoor"));
        // ASSERT_NE can't be used in a function that returns a value, so a failed lookup is
        // recorded here and the caller gets null.
        EXPECT_NE(door_, nullptr);
        return door_;
    }
    QLineEdit* doorField(const char* name) { return Child<QLineEdit>(door_, name); }
    QString doorText(const char* name) {
        // A missing field reads as an empty string, so the comparison with the expected text fails
        // instead of the test crashing.
        auto* f = doorField(name);
        return f ? f->text() : QString();
    }
    QCheckBox* doorCheck(const char* name) { return Child<QCheckBox>(door_, name); }
    QRadioButton* doorOption(const char* name) { return Child<QRadioButton>(door_, name); }
    QPlainTextEdit* doorDesc() { return Child<QPlainTextEdit>(door_, "textDesc"); }
    void click(QAbstractButton* b) {
        // QAbstractButton::click does nothing on a disabled button, so this check turns a silent
        // no-op into a failure. The assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(b && b->isEnabled());
        b->click();
        Settle();
    }
    // Looks the window up afresh, because door_ keeps its old value after the dialog closes.
    // Declaring this name hides the base class's open overloads, which the using line below brings
    // back.
    bool open() const { return FindWindow(QStringLiteral("formRoomDoor")) != nullptr; }
    using RoomUiTest::open;

    // Set by openDoor alone and not reset on closing, so it is good only until the dialog is
    // closed.
    QWidget* door_ = nullptr;
};

TEST_F(RoomDoor, OpensFilledFromTheExit) {
    openDoor("North");
    // The checks below dereference door_, so the test has to stop here when no dialog came up.
    ASSERT_NE(door_, nullptr);
    EXPECT_EQ(door_->windowTitle(), QStringLiteral("Door Properties"));
    EXPECT_FALSE(editor_->isEnabled());
    EXPECT_EQ(doorText("textFromVNum"), QStringLiteral("3001"));
    EXPECT_TRUE(doorField("textFromVNum")->isReadOnly());
    EXPECT_EQ(doorText("textDirection"), QStringLiteral("North"));
    EXPECT_TRUE(doorField("textDirection")->isReadOnly());
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("3002"));
    EXPECT_TRUE(doorField("textToVNum")->isEnabled());
    EXPECT_FALSE(doorCheck("checkNowhere")->isChecked());
    EXPECT_TRUE(doorOption("optionDoor")->isChecked());
    // Usable because this exit has a door; for an exit without one both No Key and the key field
    // are disabled.
    EXPECT_TRUE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_FALSE(doorCheck("checkNoKey")->isChecked());
    EXPECT_EQ(doorText("textKeyVNum"), QStringLiteral("3050"));
    EXPECT_TRUE(doorField("textKeyVNum")->isEnabled());
    EXPECT_EQ(doorText("textKeywords"), QStringLiteral("gate"));
    // In the file this text is "A gate.", a line break and then the closing tilde; the box shows
    // it without that last break.
    EXPECT_EQ(doorDesc()->toPlainText(), QStringLiteral("A gate."));
    EXPECT_EQ(doorDesc()->font().family(), QStringLiteral("Courier New"));

    const Caption frames[] = {
        {"frameExit", "Exit"},
        {"frameDoorFlag", "Door Flag"},
        {"dKeyFrame", "Key"},
        {"frameKeyword", "Keyword List"},
        {"frameDoorDesc", "Door Description"},
    };
    ExpectCaptions<QGroupBox>(door_, frames);
    const Caption captions[] = {
        {"checkNowhere", "Nowhere"},      {"optionNormal", "Normal"},      {"optionDoor", "Door"},
        {"optionPickProof", "PickProof"}, {"checkNoKey", "No Key"},        {"buttonDone", "Done"},
        {"buttonCancel", "Cancel"},       {"buttonClearAll", "Clear All"},
    };
    ExpectCaptions<QAbstractButton>(door_, captions);
    if (auto* label = Child<QLabel>(door_, "lblTo")) {
        EXPECT_EQ(label->text(), QStringLiteral("to"));
    }
    // A minimum width below the maximum is what lets the user resize the dialog.
    EXPECT_LT(door_->minimumSize().width(), door_->maximumSize().width());
    SavePicture(door_, QStringLiteral("formRoomDoor"));
}

TEST_F(RoomDoor, NowhereSetsTheDestinationAsideAndBringsItBack) {
    openDoor("South"); // leads to -1
    EXPECT_TRUE(doorCheck("checkNowhere")->isChecked());
    EXPECT_FALSE(doorField("textToVNum")->isEnabled());
    // The exit already led to -1 when the dialog opened, so there is no earlier number to bring
    // back: unticking only enables the field and leaves -1 in it.
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("-1"));
    click(doorCheck("checkNowhere"));
    EXPECT_TRUE(doorField("textToVNum")->isEnabled());
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("-1"));
    // Toggling the box counted as a change, so Cancel will ask. The answer has to be in place
    // before the click.
    messages_.answerYes();
    Click(door_, QStringLiteral("buttonCancel"));

    openDoor("West"); // leads to 3004
    // Ticking swaps 3004 for -1 and disables the field; unticking restores both the number and the
    // field.
    click(doorCheck("checkNowhere"));
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("-1"));
    EXPECT_FALSE(doorField("textToVNum")->isEnabled());
    click(doorCheck("checkNowhere"));
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("3004"));
    // The number set aside is the one in the field when Nowhere is ticked, not the one the dialog
    // opened with, so 3010 comes back and not 3004.
    Type(door_, QStringLiteral("textToVNum"), QStringLiteral("3010"));
    click(doorCheck("checkNowhere"));
    click(doorCheck("checkNowhere"));
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("3010"));
    // An empty field sets nothing aside.
    Type(door_, QStringLiteral("textToVNum"), QString());
    // The 3010 kept in the round before must not come back either: the field ends as empty as it
    // was.
    click(doorCheck("checkNowhere"));
    click(doorCheck("checkNowhere"));
    EXPECT_EQ(doorText("textToVNum"), QString());
    // What was set aside stays in the dialog: Cancel leaves the exit as it was.
    messages_.answerYes();
    Click(door_, QStringLiteral("buttonCancel"));
    EXPECT_EQ(record(0).exits[West].toVnum, 3004);
}

TEST_F(RoomDoor, NoKeySetsTheKeyAsideAndBringsItBack) {
    openDoor("East"); // pick-proof, key -1
    EXPECT_TRUE(doorOption("optionPickProof")->isChecked());
    EXPECT_TRUE(doorCheck("checkNoKey")->isChecked());
    EXPECT_TRUE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
    EXPECT_EQ(doorText("textKeyVNum"), QStringLiteral("-1"));
    // Nothing was changed since opening, so Cancel closes without a question and no answer is
    // prepared.
    Click(door_, QStringLiteral("buttonCancel"));

    openDoor("North"); // key 3050
    // The key goes 3050, -1, 3050 and its field is disabled and enabled along with it, just as
    // Nowhere treats the destination.
    click(doorCheck("checkNoKey"));
    EXPECT_EQ(doorText("textKeyVNum"), QStringLiteral("-1"));
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
    click(doorCheck("checkNoKey"));
    EXPECT_EQ(doorText("textKeyVNum"), QStringLiteral("3050"));
    EXPECT_TRUE(doorField("textKeyVNum")->isEnabled());
}

// The key field depends on two controls at once: the door flag must not be Normal and No Key must
// be unticked. No Key itself depends on the flag alone.
TEST_F(RoomDoor, TheDoorFlagEnablesTheKey) {
    openDoor("West"); // no door
    EXPECT_TRUE(doorOption("optionNormal")->isChecked());
    EXPECT_FALSE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
    // No Key starts unticked on this exit, so choosing Door enables the key field at once.
    click(doorOption("optionDoor"));
    EXPECT_TRUE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_TRUE(doorField("textKeyVNum")->isEnabled());
    click(doorCheck("checkNoKey"));
    // Going from one kind of door to the other must not enable the key field again while No Key is
    // ticked.
    click(doorOption("optionPickProof"));
    EXPECT_TRUE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
    click(doorOption("optionNormal"));
    EXPECT_FALSE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
}

TEST_F(RoomDoor, KeyAndDestinationAreClampedToTheirRange) {
    openDoor("North");
    // 123456 is cut to the upper limit 99999, -7 is raised to -1, 30x50 loses its letter and
    // becomes 3050, and -1 is the lower limit and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"123456", "99999"}, {"-7", "-1"}, {"30x50", "3050"}, {"-1", "-1"}};
    for (const char* name : {"textKeyVNum", "textToVNum"}) {
        for (const auto& [typed, shown] : cases) {
            Type(door_, QString::fromLatin1(name), QString::fromLatin1(typed));
            // The expectation is for the whole field, so Type has to replace what the previous
            // case left there.
            EXPECT_EQ(doorText(name), QString::fromLatin1(shown)) << name << " " << typed;
        }
    }
}

// One edit of the dialog with its expected result at two points: the flag and key in the record
// after Done, and the exit's text in the file after Save.
struct StoreCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* direction;
    // Takes the fixture as an argument because the cases are built when the suite is registered,
    // before any fixture object exists.
    std::function<void(RoomDoor&)> edit;
    // 0 goes with Normal, 1 with Door and 2 with PickProof.
    std::int16_t doorFlag;
    std::int32_t keyVnum;
    const char* savedExit; // the exit's lines after the room's Save
};

// Deriving from the fixture lets the test pass itself to edit; WithParamInterface adds GetParam
// without bringing in a second Test base.
class DoneStores : public RoomDoor, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(DoneStores, TheExitAndTheRoomSavesIt) {
    const StoreCase c = GetParam();
    openDoor(c.direction);
    c.edit(*this);
    Click(door_, QStringLiteral("buttonDone"));
    EXPECT_FALSE(open());
    EXPECT_TRUE(editor_->isEnabled());
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_TRUE(Child<QPushButton>(editor_.get(), "buttonSave")->isEnabled());
    // Comparing through std::string compares the characters, not the pointers. Whatever isn't
    // North is taken as West, so a case for a third direction needs its own branch here.
    const int d = c.direction == std::string("North") ? North : West;
    EXPECT_EQ(record(0).exits[d].doorFlag, c.doorFlag);
    EXPECT_EQ(record(0).exits[d].keyVnum, c.keyVnum);
    // The record is checked before this save and the file after it, so a failure shows at which of
    // the two steps a value was lost.
    saveAnswering();
    EXPECT_NE(roomFile().find(c.savedExit), std::string::npos) << roomFile();
}

// The last line of a saved exit holds flag, key and destination. NormalStoresNoKey turns "1 3050
// 3002" into "0 -1 3002" and keeps description and keywords. NowhereStoresMinusOne gives "1 3050
// -1": only the destination changes, the door and its key stay.
INSTANTIATE_TEST_SUITE_P(
    Edits, DoneStores,
    ::testing::Values(StoreCase{"NormalStoresNoKey", "North",
                                [](RoomDoor& t) { t.click(t.doorOption("optionNormal")); }, 0, -1,
                                "D0\nA gate.\n~\ngate~\n0 -1 3002\n"},
                      StoreCase{"DoorWithAnEmptyKeyStoresNoKey", "West",
                                [](RoomDoor& t) {
                                    // Door comes first, because the key field is disabled while
                                    // the exit is Normal and would take no typing.
                                    t.click(t.doorOption("optionDoor"));
                                    // An emptied key is stored as -1, the same value that No Key
                                    // shows.
                                    Type(t.door_, QStringLiteral("textKeyVNum"), QString());
                                },
                                1, -1, "D3\n~\n~\n1 -1 3004\n"},
                      StoreCase{"EveryField", "West",
                                [](RoomDoor& t) {
                                    t.click(t.doorOption("optionPickProof"));
                                    Type(t.door_, QStringLiteral("textKeyVNum"),
                                         QStringLiteral("3077"));
                                    Type(t.door_, QStringLiteral("textKeywords"),
                                         QStringLiteral("iron door"));
                                    // Key events are meant for the widget with the focus, so the
                                    // box gets it before the typing starts.
                                    t.doorDesc()->setFocus();
                                    QTest::keyClicks(t.doorDesc(), QStringLiteral("Iron."));
                                    QTest::keyClick(t.doorDesc(), Qt::Key_Return);
                                    // The tilde ends a text in the room file, so the box drops it
                                    // and "Heavy~." is saved as "Heavy."
                                    QTest::keyClicks(t.doorDesc(), QStringLiteral("Heavy~."));
                                },
                                2, 3077, "D3\nIron.\nHeavy.\n~\niron door~\n2 3077 3004\n"},
                      StoreCase{"NowhereStoresMinusOne", "North",
                                [](RoomDoor& t) { t.click(t.doorCheck("checkNowhere")); }, 1, 3050,
                                "D0\nA gate.\n~\ngate~\n1 3050 -1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomDoor, DoneWithAnEmptiedDestinationIsRefused) {
    // A lone minus can be typed because it begins -1, but it is no number, so Done has to treat it
    // like an empty field.
    for (const QString& destination : {QString(), QStringLiteral("-")}) {
        openDoor("North");
        // A copy, not a reference, so the comparison after Done is against the state before it.
        const RoomRecord before = record(0);
        Type(door_, QStringLiteral("textToVNum"), destination);
        Click(door_, QStringLiteral("buttonDone"));
        EXPECT_EQ(messages_.last().title, QStringLiteral("No ToVNum Supplied"));
        EXPECT_EQ(messages_.last().text,
                  QStringLiteral("ToVNum Must Be Supplied\nTo Open This Exit"));
        EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
        EXPECT_TRUE(open());
        EXPECT_EQ(record(0), before);
        // The refused text still differs from the stored destination, so Cancel asks. The dialog
        // must be gone before the next round opens it again.
        messages_.answerYes();
        Click(door_, QStringLiteral("buttonCancel"));
    }
}

TEST_F(RoomDoor, DoneWithoutChangesStoresNothing) {
    // One exit of each kind: a door with a key, a pick-proof door without one, and no door.
    // Showing and accepting any of them must not rewrite its values.
    for (const char* direction : {"North", "East", "West"}) {
        SCOPED_TRACE(direction);
        openDoor(direction);
        const RoomRecord before = record(0);
        Click(door_, QStringLiteral("buttonDone"));
        EXPECT_FALSE(open());
        EXPECT_EQ(record(0), before);
        EXPECT_FALSE(editor_->isChanged());
        EXPECT_FALSE(Child<QPushButton>(editor_.get(), "buttonSave")->isEnabled());
    }
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(RoomDoor, ANewDestinationGoesToThePanelAndToTheFileAtSave) {
    openDoor("West");
    Type(door_, QStringLiteral("textToVNum"), QStringLiteral("3010"));
    Click(door_, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textWestToVNum"), QStringLiteral("3010"));
    EXPECT_TRUE(editor_->isChanged());
    // Done has reached the panel but not the file. This works because 3010 occurs nowhere in the
    // file as it was loaded.
    EXPECT_EQ(roomFile().find("3010"), std::string::npos);
    saveAnswering();
    EXPECT_NE(roomFile().find("D3\n~\n~\n0 -1 3010\n"), std::string::npos) << roomFile();
}

TEST_F(RoomDoor, ANewRoomsDoorIsSavedWithIt) {
    open(QStringLiteral("doors.wld"), 1);
    Click(editor_.get(), QStringLiteral("buttonNew"));
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3009"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Cellar"));
    // The Up button stays disabled until the direction is ticked and has a destination, so both
    // steps precede openDoor.
    toggle("checkExitUp");
    Type(editor_.get(), QStringLiteral("textUpToVNum"), QStringLiteral("3001"));
    openDoor("Up");
    EXPECT_EQ(doorText("textFromVNum"), QStringLiteral("3009"));
    EXPECT_EQ(doorText("textDirection"), QStringLiteral("Up"));
    click(doorOption("optionDoor"));
    Type(door_, QStringLiteral("textKeywords"), QStringLiteral("trapdoor"));
    Click(door_, QStringLiteral("buttonDone"));
    // The new room is already record 2, after the two rooms of the file, although its Save has not
    // been clicked yet.
    EXPECT_EQ(record(2).exits[Up].keywords, "trapdoor");
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The key was never touched, so the 0 of a fresh exit is saved and not -1. The closing "S" and
    // "$" show that the room was added at the end of the file.
    EXPECT_NE(roomFile().find("#3009\nCellar~\n~\n30 0 0\nD4\n~\ntrapdoor~\n1 0 3001\nS\n$\n"),
              std::string::npos)
        << roomFile();
    // The rooms before it keep their own doors.
    EXPECT_NE(roomFile().find("D0\nA gate.\n~\ngate~\n1 3050 3002\n"), std::string::npos);
}

TEST_F(RoomDoor, DoneRefillsTheWholePanelFromTheRecord) {
    open(QStringLiteral("doors.wld"));
    // Typed into the panel only; the record still says 3002. The Down exit below is likewise only
    // in the panel.
    Type(editor_.get(), QStringLiteral("textNorthToVNum"), QStringLiteral("3099"));
    toggle("checkExitDown");
    Type(editor_.get(), QStringLiteral("textDownToVNum"), QStringLiteral("3020"));
    openDoor("South");
    // South leads to -1, so Nowhere is ticked and must be cleared before the destination can be
    // typed.
    click(doorCheck("checkNowhere"));
    Type(door_, QStringLiteral("textToVNum"), QStringLiteral("3030"));
    Click(door_, QStringLiteral("buttonDone"));
    EXPECT_EQ(text("textSouthToVNum"), QStringLiteral("3030"));
    // The unsaved 3099 gives way to the recorded 3002, because Done on South refills the other
    // recorded directions too.
    EXPECT_EQ(text("textNorthToVNum"), QStringLiteral("3002"));
    // A direction without a recorded destination keeps what the builder entered.
    EXPECT_TRUE(check("checkExitDown")->isChecked());
    EXPECT_EQ(text("textDownToVNum"), QStringLiteral("3020"));
}

TEST_F(RoomDoor, CancelAsksWhenChangedAndStoresNothing) {
    openDoor("North");
    Click(door_, QStringLiteral("buttonCancel"));
    EXPECT_FALSE(open());
    EXPECT_EQ(messages_.count(), 0u);

    openDoor("North");
    const RoomRecord before = record(0);
    Type(door_, QStringLiteral("textKeywords"), QStringLiteral("portcullis"));
    // Answering No keeps the dialog open with the typed keyword still in it.
    messages_.answerNo();
    Click(door_, QStringLiteral("buttonCancel"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Door Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Door Not Saved.\nCancel Anyway?"));
    EXPECT_TRUE(open());
    EXPECT_EQ(doorText("textKeywords"), QStringLiteral("portcullis"));

    messages_.answerYes();
    door_->close(); // through the frame: as Cancel
    Settle();
    EXPECT_FALSE(open());
    EXPECT_TRUE(editor_->isEnabled());
    EXPECT_EQ(record(0), before);
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(RoomDoor, ClearAllAsksAndResetsToTheGivenDestination) {
    openDoor("North");
    messages_.answerNo();
    Click(door_, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(doorText("textKeywords"), QStringLiteral("gate"));

    // Typed so that the reset below can be told apart: it must go back to the 3002 the dialog
    // opened with, neither keeping 3055 nor emptying the field.
    Type(door_, QStringLiteral("textToVNum"), QStringLiteral("3055"));
    messages_.answerYes();
    Click(door_, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("3002"));
    EXPECT_TRUE(doorField("textToVNum")->isEnabled());
    EXPECT_TRUE(doorOption("optionNormal")->isChecked());
    EXPECT_EQ(doorText("textKeyVNum"), QString());
    EXPECT_FALSE(doorField("textKeyVNum")->isEnabled());
    EXPECT_FALSE(doorCheck("checkNoKey")->isChecked());
    EXPECT_FALSE(doorCheck("checkNoKey")->isEnabled());
    EXPECT_EQ(doorText("textKeywords"), QString());
    EXPECT_EQ(doorDesc()->toPlainText(), QString());
    EXPECT_EQ(door_->focusWidget(), doorField("textKeywords"));
    Click(door_, QStringLiteral("buttonDone"));
    // The cleared form is a valid exit: the empty key field is stored as -1 with flag 0, and the
    // destination stays 3002.
    EXPECT_EQ(record(0).exits[North], (ExitRecord{"", "", 0, -1, 3002, false}));

    openDoor("South");
    messages_.answerYes();
    Click(door_, QStringLiteral("buttonClearAll"));
    // South was opened with -1, so clearing brings back the Nowhere tick and the disabled field
    // instead of an empty destination.
    EXPECT_TRUE(doorCheck("checkNowhere")->isChecked());
    EXPECT_EQ(doorText("textToVNum"), QStringLiteral("-1"));
    EXPECT_FALSE(doorField("textToVNum")->isEnabled());
}

} // namespace
} // namespace zw::test
