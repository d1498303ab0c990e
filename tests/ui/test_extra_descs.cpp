// The extra descriptions dialog: the room editor's, opened from its button, and the object
// editor's twin with its differences.

#include "objects/windows/formObject.h"
#include "objects/windows/formObjectExtraDescs.h"
#include "rooms/windows/formRoomExtraDescs.h"
#include "ui/RoomUiTest.h"

#include <QGroupBox>
#include <QPushButton>

namespace zw::test {
namespace {

// One fixture serves both dialogs, since their widgets share object names. Either open helper sets
// dialog_, and the helpers below it that read or fill the dialog go through that pointer, so a
// test has to open one first. dialog_ isn't reset when the dialog closes; after a Done or Cancel
// the tests ask dialogOpen, the editor or the record instead.
class ExtraDescs : public RoomUiTest {
protected:
    // object_ is empty in the room tests. Where it is set, the window goes before the base fixture
    // is torn down, because it was built on the fixture's globals_.
    void TearDown() override {
        if (object_) {
            object_->forceClose();
            object_.reset();
        }
        RoomUiTest::TearDown();
    }

    // Opens three-rooms.wld at `record` and its extra descriptions dialog.
    QWidget* openRoomDialog(int record) {
        // `record` is the position in the file, not the room's number: 0 is room 3001 and 2 is
        // room 3003.
        open(QStringLiteral("three-rooms.wld"), record);
        Click(editor_.get(), QStringLiteral("buttonExtraDescs"));
        dialog_ = FindWindow(QStringLiteral("formRoomExtraDescs"));
        // An ASSERT can't stand in a function that returns a value, so a test that must stop on a
        // missing dialog checks dialog_ itself.
        EXPECT_NE(dialog_, nullptr);
        return dialog_;
    }

    // A new object file with entries `entries` on its first object, and its dialog.
    QWidget* openObjectDialog(const std::vector<ExtraDescRecord>& entries) {
        object_ = std::make_unique<formObject>(globals_);
        object_->NewObject(30);
        object_->show();
        // The entries go in before the dialog is set up, so that it lists them. Written this way
        // they leave the object unchanged, which a later isChanged() check counts on.
        object_->working().extraDescs = entries;
        auto dialog = std::make_unique<formObjectExtraDescs>(globals_, *object_);
        dialog->SetupForm(object_->currentIndex());
        // The object window takes ownership; dialog_ is only a plain pointer to the opened dialog.
        dialog_ = object_->openChild(std::move(dialog));
        Settle();
        return dialog_;
    }

    QListWidget* lines() { return Child<QListWidget>(dialog_, "listExtraDescs"); }
    // Reads the text from the list widget, so a test can hold what is displayed against what
    // roomEntries or working() stores.
    QStringList shownLines() {
        QStringList shown;
        for (int i = 0; i < lines()->count(); ++i) {
            shown << lines()->item(i)->text();
        }
        return shown;
    }
    // A button that isn't found counts as disabled, so only a true result also proves that the
    // name exists.
    bool enabled(const char* name) {
        auto* b = Child<QPushButton>(dialog_, name);
        return b && b->isEnabled();
    }
    QString keywords() { return Child<QLineEdit>(dialog_, "textKeywords")->text(); }
    QPlainTextEdit* descBox() { return Child<QPlainTextEdit>(dialog_, "textDesc"); }
    // Appends by key presses at the end of whatever the box holds: " Lit." after "Tall candles."
    // gives "Tall candles. Lit.". The Type helper, by contrast, replaces a field's text.
    void typeDesc(const QString& text) {
        descBox()->setFocus();
        descBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(descBox(), text);
        Settle();
    }
    void pickLine(int row) { ClickLine(lines(), row); }
    // The boxes are filled before the click, as Add stores what they hold at that moment. An empty
    // `text` types nothing and doesn't clear the box, so a description left there goes into the
    // new entry.
    void add(const QString& words, const QString& text) {
        Type(dialog_, QStringLiteral("textKeywords"), words);
        typeDesc(text);
        Click(dialog_, QStringLiteral("buttonAdd"));
    }
    // Searches by window name and leaves dialog_ alone, so it can be asked after the dialog has
    // closed.
    bool dialogOpen(const char* name) { return FindWindow(QString::fromLatin1(name)) != nullptr; }
    // Refers to the room record the editor holds, not to the file, so it shows a change before any
    // Save.
    const ::zw::ExtraDescs& roomEntries(int index) { return record(index).extraDescs; }

    QWidget* dialog_ = nullptr;
    std::unique_ptr<formObject> object_;
};

TEST_F(ExtraDescs, OpensWithTheRoomsEntries) {
    openRoomDialog(0);
    ASSERT_NE(dialog_, nullptr);
    // The editor is disabled for as long as its dialog is open, and comes back when Done closes
    // it.
    EXPECT_FALSE(editor_->isEnabled());
    // The first number is the position of an entry, counted from 0, and not how many there are:
    // this room has two and the title still says 0.
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [0/127]"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("altar"), QStringLiteral("candles")}));
    EXPECT_TRUE(enabled("buttonRemoveAll"));
    // Add waits for text in a box, Edit and Remove for a picked line, and Update for a loaded
    // entry; a dialog just opened has none of these.
    for (const char* name : {"buttonAdd", "buttonEdit", "buttonUpdate", "buttonRemove"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    for (const char* name : {"buttonClearAll", "buttonCancel", "buttonDone"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    const Caption frames[] = {
        {"frameExtraDescs", "Room Extra Descriptions"},
        {"frameKeywords", "Extra Description Keywords"},
        {"frameExtraDesc", "Extra Description"},
    };
    ExpectCaptions<QGroupBox>(dialog_, frames);
    const Caption buttons[] = {
        {"buttonAdd", "Add"},
        {"buttonEdit", "Edit"},
        {"buttonUpdate", "Update"},
        {"buttonRemove", "Remove"},
        {"buttonRemoveAll", "Remove All"},
        {"buttonClearAll", "Clear All"},
        {"buttonCancel", "Cancel"},
        {"buttonDone", "Done"},
    };
    ExpectCaptions<QPushButton>(dialog_, buttons);
    EXPECT_EQ(lines()->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(descBox()->font().family(), QStringLiteral("Courier New"));
    // A minimum width below the maximum means that the dialog can be resized.
    EXPECT_LT(dialog_->minimumSize().width(), dialog_->maximumSize().width());
    SavePicture(dialog_, QStringLiteral("formRoomExtraDescs"));

    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_FALSE(dialogOpen("formRoomExtraDescs"));
    EXPECT_TRUE(editor_->isEnabled());
    // Opening the dialog and leaving it with Done must not count as an edit.
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(ExtraDescs, ARoomWithoutEntriesOpensEmpty) {
    openRoomDialog(2);
    EXPECT_EQ(lines()->count(), 0);
    EXPECT_FALSE(enabled("buttonRemoveAll"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [0/127]"));
}

TEST_F(ExtraDescs, AddedEntriesAreSavedInListOrder) {
    openRoomDialog(2);
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("rose"));
    EXPECT_TRUE(enabled("buttonAdd"));
    typeDesc(QStringLiteral("Red."));
    // Return in the description box has to start a new line there and not press a button; the
    // saved text below holds both lines.
    QTest::keyClick(descBox(), Qt::Key_Return);
    typeDesc(QStringLiteral("Very red."));
    Click(dialog_, QStringLiteral("buttonAdd"));
    // A successful Add empties both boxes, which turns Add off again and leaves nothing for Done
    // to refuse.
    EXPECT_EQ(keywords(), QString());
    EXPECT_EQ(descBox()->toPlainText(), QString());
    EXPECT_FALSE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonRemoveAll"));
    // Add writes to the room's record at once, so the room is changed before Done is clicked.
    EXPECT_TRUE(editor_->isChanged());
    add(QStringLiteral("tulip"), QStringLiteral("Yellow."));
    add(QStringLiteral("daisy white"), QString());
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("rose"), QStringLiteral("tulip"),
                                         QStringLiteral("daisy white")}));
    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_FALSE(dialogOpen("formRoomExtraDescs"));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_TRUE(Child<QPushButton>(editor_.get(), "buttonSave")->isEnabled());
    saveAnswering();
    const std::string file = roomFile();
    // The entries follow the room's exits and stand before its S. An empty description adds no
    // blank line: "daisy white~" is followed directly by the closing tilde.
    EXPECT_NE(file.find("#3003\nThe Garden~\nFlowers everywhere.\n~\n30 c 2\nD0\n~\n~\n0 0 3001\n"
                        "E\nrose~\nRed.\nVery red.\n~\nE\ntulip~\nYellow.\n~\nE\ndaisy white~\n~\n"
                        "S\n$\n"),
              std::string::npos)
        << file;
}

TEST_F(ExtraDescs, AnEntryNeedsKeywords) {
    openRoomDialog(2);
    typeDesc(QStringLiteral("Nameless."));
    // A description alone is enough to enable Add; the keywords are only checked on the click.
    EXPECT_TRUE(enabled("buttonAdd"));
    Click(dialog_, QStringLiteral("buttonAdd"));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("No Keywords Supplied"));
    EXPECT_EQ(lines()->count(), 0);
    EXPECT_LE(roomEntries(2).size(), 0u);
    // The refusal leaves the typed text in the box, so nothing has to be written again.
    EXPECT_EQ(descBox()->toPlainText(), QStringLiteral("Nameless."));
    EXPECT_FALSE(editor_->isChanged());

    // Nor can an update take them away.
    add(QStringLiteral("stone"), QString());
    pickLine(0);
    Click(dialog_, QStringLiteral("buttonEdit"));
    Type(dialog_, QStringLiteral("textKeywords"), QString());
    // The description still holds "Nameless.", taken over by the entry just added, yet Update goes
    // off: its state follows the box last typed in. Typing in the description turns it on again,
    // so the click below reaches the keyword check.
    EXPECT_FALSE(enabled("buttonUpdate"));
    typeDesc(QStringLiteral("Grey."));
    Click(dialog_, QStringLiteral("buttonUpdate"));
    // The second message is the update's refusal; the stored entry and its line stay "stone".
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(roomEntries(2)[0].keywords, "stone");
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("stone")});
}

TEST_F(ExtraDescs, EditLoadsAnEntryAndUpdateStoresIntoIt) {
    openRoomDialog(0);
    pickLine(1);
    EXPECT_TRUE(enabled("buttonEdit"));
    EXPECT_TRUE(enabled("buttonRemove"));
    Click(dialog_, QStringLiteral("buttonEdit"));
    EXPECT_EQ(keywords(), QStringLiteral("candles"));
    EXPECT_EQ(descBox()->toPlainText(), QStringLiteral("Tall candles."));
    // The second line is at position 1, and that is the number the title takes on Edit.
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [1/127]"));
    EXPECT_FALSE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonUpdate"));
    // While an entry is loaded, typing enables Update and never Add.
    typeDesc(QStringLiteral(" Lit."));
    EXPECT_FALSE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonUpdate"));
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("tapers"));
    Click(dialog_, QStringLiteral("buttonUpdate"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("altar"), QStringLiteral("tapers")}));
    // Update replaces the entry at its own position, so the order of the list is kept.
    EXPECT_EQ(roomEntries(0)[1], (ExtraDescRecord{"tapers", "Tall candles. Lit."}));
    EXPECT_EQ(keywords(), QString());
    // The update also ends the edit: Update goes off, and text typed from here on is for a new
    // entry.
    EXPECT_FALSE(enabled("buttonUpdate"));
    EXPECT_TRUE(editor_->isChanged());
    // After the update, typing enables Add again.
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("x"));
    EXPECT_TRUE(enabled("buttonAdd"));
    Type(dialog_, QStringLiteral("textKeywords"), QString());

    // A double click loads the line too.
    DoubleClickLine(lines(), 0);
    EXPECT_EQ(keywords(), QStringLiteral("altar"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [0/127]"));
    // The entry is loaded but not altered, so Done has nothing unstored to refuse and closes
    // without a message.
    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_FALSE(dialogOpen("formRoomExtraDescs"));
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(ExtraDescs, RemovingTheMiddleOfThreeMovesTheLastDown) {
    openRoomDialog(0);
    // The room starts with altar and candles, so rope lands at position 2 and must move to 1 once
    // candles is removed.
    add(QStringLiteral("rope"), QStringLiteral("A bell rope."));
    pickLine(1);
    Click(dialog_, QStringLiteral("buttonRemove"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("altar"), QStringLiteral("rope")}));
    EXPECT_EQ(roomEntries(0)[0], (ExtraDescRecord{"altar", "A stone altar."}));
    EXPECT_EQ(roomEntries(0)[1], (ExtraDescRecord{"rope", "A bell rope."}));
    EXPECT_LE(roomEntries(0).size(), 2u);
    // No line is picked after a removal, so a second click can't remove the neighbour that moved
    // up into its place.
    EXPECT_FALSE(enabled("buttonRemove"));
    EXPECT_FALSE(enabled("buttonEdit"));
    Click(dialog_, QStringLiteral("buttonDone"));
    saveAnswering();
    EXPECT_NE(roomFile().find("E\naltar~\nA stone altar.\n~\nE\nrope~\nA bell rope.\n~\nS\n#3002"),
              std::string::npos);
}

TEST_F(ExtraDescs, RemoveAllEmptiesOnlyTheEditedRoom) {
    openRoomDialog(0);
    Click(dialog_, QStringLiteral("buttonRemoveAll"));
    EXPECT_EQ(lines()->count(), 0);
    EXPECT_FALSE(enabled("buttonRemoveAll"));
    EXPECT_LE(roomEntries(0).size(), 0u);
    EXPECT_LE(roomEntries(0).size(), 1u);
    EXPECT_EQ(roomEntries(1)[0], (ExtraDescRecord{"hall", "It is long."}));
    EXPECT_TRUE(editor_->isChanged());
    Click(dialog_, QStringLiteral("buttonDone"));
    saveAnswering();
    const std::string file = roomFile();
    // Compares the whole of room 3001, cut off where room 3002 begins, so that a leftover E block
    // would show. Were #3002 missing, substr would return the entire file and the comparison would
    // fail.
    EXPECT_EQ(file.substr(0, file.find("#3002")),
              "#3001\nThe Temple~\nA quiet temple.\nCandles burn here.\n~\n30 ad 0\n"
              "D0\nA gate to the north.\n~\ngate~\n1 3050 3002\nD2\n~\n~\n0 -1 3003\nS\n");
    EXPECT_NE(file.find("E\nhall~\nIt is long.\n~\nS\n#3003"), std::string::npos);
}

TEST_F(ExtraDescs, DoneWithUnstoredInputRefusesAndMarksTheRoom) {
    openRoomDialog(1);
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("pending"));
    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Desc Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Desc Not Saved.\nEither Add/Update or Use Cancel."));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
    EXPECT_TRUE(dialogOpen("formRoomExtraDescs"));
    // The refused Done marks the room as changed although nothing was stored. The object dialog
    // differs here.
    EXPECT_TRUE(editor_->isChanged());

    // A close through the window frame is Cancel, with its question.
    messages_.answerYes();
    dialog_->close();
    Settle();
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Desc Not Saved.\nCancel Anyway?"));
    EXPECT_FALSE(dialogOpen("formRoomExtraDescs"));
    EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(ExtraDescs, CancelAsksAndKeepsWhatWasAdded) {
    openRoomDialog(1);
    add(QStringLiteral("bench"), QStringLiteral("Wooden."));
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("half typed"));
    // The answer must be set before the click, because the question comes up while the click is
    // being handled.
    messages_.answerNo();
    Click(dialog_, QStringLiteral("buttonCancel"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Desc Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Desc Not Saved.\nCancel Anyway?"));
    EXPECT_TRUE(dialogOpen("formRoomExtraDescs"));
    EXPECT_EQ(keywords(), QStringLiteral("half typed"));

    messages_.answerYes();
    Key(Child<QLineEdit>(dialog_, "textKeywords"), Qt::Key_Escape); // Esc is Cancel
    EXPECT_FALSE(dialogOpen("formRoomExtraDescs"));
    EXPECT_TRUE(editor_->isEnabled());
    // Cancel gives up only what stands in the boxes. The bench was stored by Add and stays, at
    // position 1 behind the room's own "hall".
    EXPECT_EQ(roomEntries(1)[1], (ExtraDescRecord{"bench", "Wooden."}));
    EXPECT_TRUE(editor_->isChanged());
}

TEST_F(ExtraDescs, ClearAllKeepsTheLoadedEntryLoaded) {
    openRoomDialog(0);
    messages_.answerNo();
    Click(dialog_, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));

    pickLine(0);
    Click(dialog_, QStringLiteral("buttonEdit"));
    messages_.answerYes();
    // Clearing empties the boxes but keeps position 0 as the target. Typing therefore enables
    // Update and not Add, and the update turns altar with its text into "slab" with an empty
    // description.
    Click(dialog_, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(keywords(), QString());
    EXPECT_FALSE(enabled("buttonUpdate"));
    EXPECT_EQ(dialog_->focusWidget(), Child<QLineEdit>(dialog_, "textKeywords"));
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("slab"));
    EXPECT_TRUE(enabled("buttonUpdate"));
    EXPECT_FALSE(enabled("buttonAdd"));
    Click(dialog_, QStringLiteral("buttonUpdate"));
    EXPECT_EQ(roomEntries(0)[0], (ExtraDescRecord{"slab", ""}));
    EXPECT_EQ(roomEntries(0)[1].keywords, "candles");
}

TEST_F(ExtraDescs, NoMoreThan127Entries) {
    // openRoomDialog isn't used here, since the record has to be filled before the dialog reads
    // it.
    open(QStringLiteral("three-rooms.wld"), 2);
    // 126 entries are one short of the limit: the next Add must still succeed and fill position
    // 126, and the one after it must be refused.
    for (int i = 0; i < 126; ++i) {
        record(2).extraDescs.push_back({"k" + std::to_string(i), "d"});
    }
    Click(editor_.get(), QStringLiteral("buttonExtraDescs"));
    dialog_ = FindWindow(QStringLiteral("formRoomExtraDescs"));
    ASSERT_NE(dialog_, nullptr);
    EXPECT_EQ(lines()->count(), 126);
    add(QStringLiteral("last"), QStringLiteral("The 127th."));
    EXPECT_EQ(lines()->count(), 127);
    EXPECT_EQ(roomEntries(2)[126].keywords, "last");
    EXPECT_EQ(messages_.count(), 0u);

    add(QStringLiteral("over"), QStringLiteral("One too many."));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("This room already has 127 extra descriptions,\n"
                             "as many as its file can hold."));
    EXPECT_EQ(lines()->count(), 127);
    EXPECT_EQ(roomEntries(2).size(), 127u);
    // The refused entry stays in the boxes, as with missing keywords.
    EXPECT_EQ(keywords(), QStringLiteral("over"));
}

TEST_F(ExtraDescs, ATildeIsKeptOutOfBothFields) {
    openRoomDialog(2);
    // A tilde ends a text in the file, so one inside a keyword or description would cut it short.
    // Only the tilde is dropped, and the text around it stays. The check covers typed keys as well
    // as text inserted in one piece, which sends no key presses.
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("sign~ post"));
    typeDesc(QStringLiteral("Read~ me."));
    descBox()->insertPlainText(QStringLiteral(" Pasted~"));
    Settle();
    EXPECT_EQ(keywords(), QStringLiteral("sign post"));
    EXPECT_EQ(descBox()->toPlainText(), QStringLiteral("Read me. Pasted"));
    Click(dialog_, QStringLiteral("buttonAdd"));
    EXPECT_EQ(roomEntries(2)[0], (ExtraDescRecord{"sign post", "Read me. Pasted"}));
}

// ---------------------------------------------------------------------------------------
// The object editor's twin

const std::vector<ExtraDescRecord> ThreeEntries = {
    {"blade", "A sharp blade."}, {"hilt", "Wrapped in leather."}, {"runes", "They glow."}};

TEST_F(ExtraDescs, TheObjectDialogHasItsOwnCaptionsAndNoCloseBox) {
    openObjectDialog(ThreeEntries);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_EQ(dialog_->objectName(), QStringLiteral("formObjectExtraDescs"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [0/127]"));
    EXPECT_EQ(Child<QGroupBox>(dialog_, "frameExtraDescs")->title(),
              QStringLiteral("Object Extra Descriptions"));
    // Without a close box the frame offers no way out, so leaving goes through the dialog's own
    // buttons.
    EXPECT_FALSE(dialog_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("blade"), QStringLiteral("hilt"),
                                         QStringLiteral("runes")}));
    EXPECT_FALSE(object_->isEnabled());
    SavePicture(dialog_, QStringLiteral("formObjectExtraDescs"));

    // Done with unstored input refuses without marking the object changed.
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("pending"));
    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Desc Not Saved.\nEither Add/Update or Use Cancel."));
    EXPECT_TRUE(dialogOpen("formObjectExtraDescs"));
    // Here a refused Done leaves the object unchanged, where the room dialog marks its room.
    EXPECT_FALSE(object_->isChanged());
    messages_.answerYes();
    Click(dialog_, QStringLiteral("buttonCancel"));
    EXPECT_FALSE(dialogOpen("formObjectExtraDescs"));
    EXPECT_TRUE(object_->isEnabled());
}

TEST_F(ExtraDescs, TheObjectDialogEnablesAddWheneverABoxHoldsText) {
    openObjectDialog(ThreeEntries);
    pickLine(1);
    Click(dialog_, QStringLiteral("buttonEdit"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Extra Descriptions [1/127]"));
    EXPECT_FALSE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonUpdate"));
    typeDesc(QStringLiteral(" Worn."));
    // Typing after Edit turns Add on beside Update, where the room dialog would leave it off.
    EXPECT_TRUE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonUpdate"));
    Type(dialog_, QStringLiteral("textKeywords"), QString());
    // The description still holds text, but Add follows the box last typed in, and that one is now
    // empty.
    EXPECT_FALSE(enabled("buttonAdd"));
    EXPECT_TRUE(enabled("buttonUpdate")); // typing never touches Update here
    Type(dialog_, QStringLiteral("textKeywords"), QStringLiteral("grip"));
    // Add after Edit appends a copy and leaves the edited entry alone.
    Click(dialog_, QStringLiteral("buttonAdd"));
    // A reference to the object's live list, so the checks after the removal below see the
    // shortened list through it.
    auto& entries = object_->working().extraDescs;
    EXPECT_EQ(entries[1], ThreeEntries[1]);
    // Three entries were there, so the copy lands at position 3, with the new keywords and the
    // altered description.
    EXPECT_EQ(entries[3], (ExtraDescRecord{"grip", "Wrapped in leather. Worn."}));
    EXPECT_FALSE(enabled("buttonUpdate"));
    EXPECT_TRUE(object_->isChanged());
    EXPECT_EQ(shownLines().size(), 4);

    // Removing the first moves the others down.
    pickLine(0);
    Click(dialog_, QStringLiteral("buttonRemove"));
    // With blade gone, hilt, runes and grip stand at positions 0, 1 and 2.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], ThreeEntries[1]);
    EXPECT_EQ(entries[2].keywords, "grip");
    Click(dialog_, QStringLiteral("buttonDone"));
    EXPECT_FALSE(dialogOpen("formObjectExtraDescs"));
}

TEST_F(ExtraDescs, TheObjectDialogRemoveAllEmptiesTheObjectOnTheWindow) {
    openObjectDialog(ThreeEntries);
    Click(dialog_, QStringLiteral("buttonRemoveAll"));
    EXPECT_EQ(lines()->count(), 0);
    // Remove All reaches the object's data as well as the list, without waiting for Done.
    EXPECT_TRUE(object_->working().extraDescs.empty());
    // Keywords are required here too.
    typeDesc(QStringLiteral("Only a description."));
    Click(dialog_, QStringLiteral("buttonAdd"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("No Keywords Supplied"));
    EXPECT_TRUE(object_->working().extraDescs.empty());
}

} // namespace
} // namespace zw::test
