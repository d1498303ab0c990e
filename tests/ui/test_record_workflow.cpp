// The record editor workflow (list, caption, New, Save, Edit, Delete, Clear All, Done,
// Cancel and the changed flag), driven through the room editor.

#include "ui/RoomUiTest.h"

#include <QFile>
#include <QPushButton>

namespace zw::test {
namespace {

// Drives the room editor by typing and clicking, then checks the fields, the list, the buttons,
// the questions asked and the file on disk. Three states have to be told apart throughout: what
// the fields show, what the table of records holds and what the file contains. Typing changes the
// fields, Save carries them to the table and the file, and selecting a line picks a record for
// Edit or Delete without loading it. Answers are queued in messages_ before the click that asks.
// FailedWrite builds on this fixture and runs Save and Delete against a file that cannot be
// written.
class RecordWorkflow : public RoomUiTest {
protected:
    std::string fixtureText(const QString& name) const {
        return readFixture(QStringLiteral("rooms-ui/") + name);
    }
};

TEST_F(RecordWorkflow, OpeningShowsTheListAndTheFirstRecord) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tThe Temple"));
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("3003\tThe Garden"));
    // The caption gives the record's index, counted from 0, and not its number: room 3001 is shown
    // as 0.
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [0/99]"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3001"));
    EXPECT_FALSE(room->isChanged());
    // Save waits for an edit, Edit and Delete for a selected line, so all three are off right
    // after opening.
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_FALSE(enabled("buttonEdit"));
    EXPECT_FALSE(enabled("buttonDelete"));
    EXPECT_TRUE(room->testAttribute(Qt::WA_WState_Visible));
    SavePicture(room, QStringLiteral("formRoom"));
}

TEST_F(RecordWorkflow, SavingUnchangedWritesTheFileAsItWas) {
    open(QStringLiteral("three-rooms.wld"));
    // The name typed is the one the room already has, so the record is no different and the file
    // must come out byte for byte as it was.
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The Temple"));
    saveAnswering();
    EXPECT_EQ(roomFile(), fixtureText(QStringLiteral("three-rooms.wld")));
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(RecordWorkflow, NewFileStartsEmptyAndTheFirstSaveCreatesIt) {
    formRoom* room = openNew();
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor"));
    // Zone 30 begins at 30 * 100 = 3000, and that number is offered for the first room of the new
    // file.
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000"));
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(room->isChanged());
    EXPECT_FALSE(enabled("buttonSave"));
    // Opening a new file writes nothing to disk yet.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("30.wld"))));

    Type(room, QStringLiteral("textName"), QStringLiteral("Start"));
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(roomFile(), "#3000\nStart~\n~\n30 0 0\nS\n$\n");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3000\tStart"));
    EXPECT_EQ(room->recordCount(), 1);
    EXPECT_EQ(room->currentIndex(), 0);
    EXPECT_EQ(room->focusWidget(), field("textVNum"));
}

TEST_F(RecordWorkflow, ListClickEnablesEditAndDeleteAndEditAsksBeforeDroppingEdits) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Unsaved"));
    // Selecting a line leaves the typed name on the window. Edit is what would overwrite it, so
    // Edit is what asks.
    selectLine(2);
    EXPECT_TRUE(enabled("buttonEdit"));
    EXPECT_TRUE(enabled("buttonDelete"));
    // No keeps the edits on the window.
    messages_.answerNo();
    Click(room, QStringLiteral("buttonEdit"));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textName"), QStringLiteral("Unsaved"));
    EXPECT_TRUE(room->isChanged());
    // Yes loads index 2, and the changed flag goes back to false because the fields now match a
    // stored record.
    messages_.answerYes();
    Click(room, QStringLiteral("buttonEdit"));
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [2/99]"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Garden"));
    EXPECT_FALSE(room->isChanged());
    EXPECT_FALSE(enabled("buttonSave"));

    // Nothing unsaved: no question.
    doubleClickLine(1);
    // A double click loads the line as Edit does; with nothing pending, the count stays at 2.
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(room->currentIndex(), 1);
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [1/99]"));
}

TEST_F(RecordWorkflow, NewTwiceReusesThePlaceAndDropsWhatTheFirstOneCollected) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    Click(room, QStringLiteral("buttonNew"));
    // With records at 0 to 2, the new room takes index 3, the place after the last. Its VNum holds
    // just the zone's 30 as the start of a number, and the caption keeps the index of the room
    // opened before.
    EXPECT_EQ(room->currentIndex(), 3);
    EXPECT_EQ(text("textVNum"), QStringLiteral("30"));
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [1/99]"));
    EXPECT_FALSE(room->isChanged());
    // What a dialog stores for the new room lands at its place.
    record(3).extraDescs.push_back({"left", "Left behind."});
    // The typed name sets the changed flag; without it the second New would have nothing to ask
    // about.
    Type(room, QStringLiteral("textName"), QStringLiteral("First try"));

    messages_.answerNo();
    Click(room, QStringLiteral("buttonNew"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(text("textName"), QStringLiteral("First try"));

    messages_.answerYes();
    Click(room, QStringLiteral("buttonNew"));
    // Still 3 and not 4: the room that was never saved gives up its place. The comparison with an
    // empty RoomRecord shows that the extra description put there is gone too and cannot end up in
    // the next room saved.
    EXPECT_EQ(room->currentIndex(), 3);
    EXPECT_EQ(text("textName"), QString());
    EXPECT_EQ(record(3), RoomRecord{});

    Type(room, QStringLiteral("textVNum"), QStringLiteral("3040"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Second try"));
    Click(room, QStringLiteral("buttonSave"));
    // The last 2 characters of the fixture are the closing $ and its newline. They are cut off so
    // that the new room can follow the old ones and end with the $ line itself.
    EXPECT_EQ(roomFile(),
              fixtureText(QStringLiteral("three-rooms.wld"))
                      .substr(0, fixtureText(QStringLiteral("three-rooms.wld")).size() - 2) +
                  "#3040\nSecond try~\n~\n30 0 0\nS\n$\n");
}

TEST_F(RecordWorkflow, NewInAFullZoneSaysSoAndChangesNothing) {
    // The generated numbers start at 3000, so 100 rooms fill the zone up to 3099 and index 5 is
    // room 3005. New must leave that room on the window.
    writeFile(QStringLiteral("30.wld"), GeneratedRooms(100));
    formRoom* room = openFile(5);
    Click(room, QStringLiteral("buttonNew"));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QString());
    EXPECT_EQ(messages_.last().text, QStringLiteral("Zone Already Contains 99 Rooms"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
    EXPECT_EQ(room->currentIndex(), 5);
    EXPECT_EQ(room->recordCount(), 100);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3005"));
    EXPECT_EQ(text("textName"), QStringLiteral("Room 3005"));
}

// A file may hold one number twice (the world checks report it): Save asks once and
// stores into the first of them.
TEST_F(RecordWorkflow, SaveMatchingTwoRoomsAsksOnceAndStoresIntoTheFirst) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        formRoom* room = open(QStringLiteral("same-vnum-twice.wld"), 1);
        Type(room, QStringLiteral("textVNum"), QStringLiteral("3001"));
        Type(room, QStringLiteral("textName"), QStringLiteral("Renamed"));
        // Forgets the messages so far, so that the count of 1 below holds for this turn alone.
        messages_.clear();
        messages_.answer(answer);
        Click(room, QStringLiteral("buttonSave"));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Room"));
        const std::string file = roomFile();
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(file, fixtureText(QStringLiteral("same-vnum-twice.wld")));
            EXPECT_TRUE(room->isChanged());
        } else {
            EXPECT_NE(file.find("#3001\nRenamed~\n"), std::string::npos) << file;
            // The second room numbered 3001 keeps its own name, as the save went to index 0, the
            // first match. The count of 3 further down shows that no room was added or merged.
            EXPECT_NE(file.find("#3001\nSecond Twin~\n"), std::string::npos) << file;
            EXPECT_EQ(room->currentIndex(), 0);
            EXPECT_FALSE(room->isChanged());
        }
        EXPECT_EQ(room->recordCount(), 3);
        room->forceClose();
    }
}

TEST_F(RecordWorkflow, SavingANumberOutsideTheZoneAsksAndAppends) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    Click(room, QStringLiteral("buttonNew"));
    Type(room, QStringLiteral("textVNum"), QStringLiteral("3150"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Far Away"));
    // No leaves everything as it was.
    messages_.answerNo();
    Click(room, QStringLiteral("buttonSave"));
    // 3150 is past 3099, the last number of zone 30, and matches no room in the list, so the
    // question about the zone is the only one asked.
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Outside the Zone"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 3150 lies outside zone 30, which holds 3000 to 3099.\n"
                             "Save It Anyway?"));
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(roomFile(), fixtureText(QStringLiteral("three-rooms.wld")));
    EXPECT_TRUE(room->isChanged());
    messages_.answerYes();
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(messages_.count(), 2u);
    ASSERT_EQ(list()->count(), 4);
    EXPECT_EQ(list()->item(3)->text(), QStringLiteral("3150\tFar Away"));
    // Saving leaves the caption at the 1 of the room opened first, although the current index is
    // now 3.
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [1/99]"));
    EXPECT_EQ(room->currentIndex(), 3);
    EXPECT_NE(roomFile().find("#3150\nFar Away~\n~\n30 0 0\nS\n$\n"), std::string::npos);
}

TEST_F(RecordWorkflow, ANewRecordAfterEditingRecordThreeLeavesRecordFourAlone) {
    writeFile(QStringLiteral("30.wld"), GeneratedRooms(5));
    // Indexes count from 0: the file holds rooms 3000 to 3004, so index 3 is room 3003 and index
    // 4, which must stay as it is, is room 3004.
    formRoom* room = openFile(3);
    // Unsaved edits of record 3, dropped by New.
    toggle("checkBitVGodRoom");
    Type(room, QStringLiteral("textNorthToVNum"), QStringLiteral("3090"));
    // Yes lets New drop both edits, so neither the flag nor the north exit may turn up in room
    // 3003 or in the added room.
    messages_.answerYes();
    Click(room, QStringLiteral("buttonNew"));

    Type(room, QStringLiteral("textVNum"), QStringLiteral("3077"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Added"));
    toggle("checkBitVDeath");
    toggle("checkExitDown");
    Type(room, QStringLiteral("textDownToVNum"), QStringLiteral("3003"));
    Click(room, QStringLiteral("buttonSave"));

    // The five rooms must stand unchanged before the new one. There the b of Death is the only
    // flag, and D5, the way down to 3003, is the only exit.
    const std::string before = GeneratedRooms(5);
    EXPECT_EQ(roomFile(), before.substr(0, before.size() - 2) +
                              "#3077\nAdded~\n~\n30 b 0\nD5\n~\n~\n0 0 3003\nS\n$\n");
}

TEST_F(RecordWorkflow, NoToTheOverwriteQuestionWritesNothing) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Not Stored"));
    // The window still shows number 3001, which the file already holds, so Save asks before it
    // stores.
    messages_.answerNo();
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(roomFile(), fixtureText(QStringLiteral("three-rooms.wld")));
    EXPECT_TRUE(room->isChanged());
    EXPECT_EQ(text("textName"), QStringLiteral("Not Stored"));
    EXPECT_EQ(room->currentIndex(), 0);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tThe Temple"));
}

TEST_F(RecordWorkflow, DeletingTheFirstOfThreeKeepsTheOthersExactly) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    selectLine(0);
    messages_.answerNo();
    Click(room, QStringLiteral("buttonDelete"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Delete"));
    // The other two rooms lead to it: Delete says so, and its Delete (Yes) leaves them.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 3001 is named by 2 exits.\nDelete it, or delete it and "
                             "remove the references?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::DeleteRemoveCancel);
    EXPECT_EQ(list()->count(), 3);

    Type(room, QStringLiteral("textName"), QStringLiteral("Edited before delete"));
    selectLine(0);
    messages_.answerYes();
    Click(room, QStringLiteral("buttonDelete"));
    const std::string fixture = fixtureText(QStringLiteral("three-rooms.wld"));
    // Cutting the fixture at #3002 drops the first room and nothing else, so the expected text
    // still holds the two exits to 3001.
    EXPECT_EQ(roomFile(), fixture.substr(fixture.find("#3002")));
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3002\tThe Hall"));
    EXPECT_EQ(room->recordCount(), 2);
    // The record on the window was the one deleted, so the index goes to the place after the last
    // of the two that are left.
    EXPECT_EQ(room->currentIndex(), 2);
    EXPECT_FALSE(enabled("buttonEdit"));
    EXPECT_FALSE(enabled("buttonDelete"));
    // The fields still show what they showed; the changed flag is untouched.
    EXPECT_EQ(text("textName"), QStringLiteral("Edited before delete"));
    EXPECT_TRUE(room->isChanged());
}

TEST_F(RecordWorkflow, DeletingTheOnlyRoomWritesTheEndLineAlone) {
    formRoom* room = open(QStringLiteral("one-room.wld"));
    selectLine(0);
    messages_.answerYes();
    Click(room, QStringLiteral("buttonDelete"));
    // A file without rooms still needs its $ line, which marks the end for whatever reads it.
    EXPECT_EQ(roomFile(), "$\n");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(room->recordCount(), 0);
    // With no records left, the place after the last is 0.
    EXPECT_EQ(room->currentIndex(), 0);
}

TEST_F(RecordWorkflow, ClearAllAsksAndEmptiesTheWindowOnly) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    messages_.answerNo();
    Click(room, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Temple"));
    EXPECT_FALSE(room->isChanged());

    // A copy by value, so that the comparison at the end would notice a change made to the table.
    const RoomRecord before = record(0);
    messages_.answerYes();
    Click(room, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(text("textVNum"), QString());
    EXPECT_EQ(text("textName"), QString());
    EXPECT_TRUE(room->isChanged());
    // The window counts as changed, yet Save is off, so one more click cannot store the emptied
    // form over a room.
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_EQ(room->focusWidget(), field("textVNum"));
    EXPECT_EQ(record(0), before);
}

TEST_F(RecordWorkflow, DoneRefusesUnsavedEditsAndCancelAsks) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Discarded"));
    // Done offers no way to discard: its message has an Ok button alone and the window stays open.
    // Dropping the edits is left to Cancel.
    Click(room, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nEither Save or Use Cancel."));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
    EXPECT_TRUE(room->isVisible());

    messages_.answerNo();
    Click(room, QStringLiteral("buttonCancel"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Room Not Saved.\nCancel Anyway?"));
    EXPECT_TRUE(room->isVisible());
    // The typed name has not reached the table, as no Save has carried it there.
    EXPECT_EQ(record(0).name, "The Temple");

    messages_.answerYes();
    Click(room, QStringLiteral("buttonCancel"));
    EXPECT_FALSE(room->isVisible());
    EXPECT_EQ(roomFile(), fixtureText(QStringLiteral("three-rooms.wld")));
}

TEST_F(RecordWorkflow, DoneWithoutEditsClosesAndReopeningShowsWhatWasSaved) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    Type(room, QStringLiteral("textName"), QStringLiteral("Saved Hall"));
    saveAnswering();
    Type(room, QStringLiteral("textName"), QStringLiteral("Discarded Hall"));
    messages_.answerYes();
    Click(room, QStringLiteral("buttonCancel"));
    EXPECT_FALSE(room->isVisible());

    // Opening again reads the file, so the name shown is the one saved and not the one typed
    // afterwards.
    openFile(1);
    EXPECT_EQ(text("textName"), QStringLiteral("Saved Hall"));
    Click(editor_.get(), QStringLiteral("buttonDone"));
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(messages_.count(), 2u); // the overwrite and the cancel questions
}

TEST_F(RecordWorkflow, SaveWithoutAVNumIsRefused) {
    // A lone minus sign can begin a number but is not one, so it has to be refused like an empty
    // field.
    for (const QString& vnum : {QString(), QStringLiteral("-")}) {
        SCOPED_TRACE(vnum.toStdString());
        formRoom* room = open(QStringLiteral("three-rooms.wld"));
        messages_.clear();
        Type(room, QStringLiteral("textVNum"), vnum);
        // Typing in the description makes an edit that turns Save on; a click on a disabled button
        // would do nothing and the refusal would never be reached.
        desc()->setFocus();
        QTest::keyClicks(desc(), QStringLiteral("more"));
        ASSERT_TRUE(enabled("buttonSave"));
        Click(room, QStringLiteral("buttonSave"));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_EQ(messages_.last().text, QStringLiteral("VNum must be a whole number."));
        EXPECT_EQ(roomFile(), fixtureText(QStringLiteral("three-rooms.wld")));
        EXPECT_TRUE(room->isChanged());
        // The edits are still unsaved and no answer is queued, so the window is closed by force
        // and not with close(), which would ask.
        editor_->forceClose();
    }
}

TEST_F(RecordWorkflow, CloseThroughTheFrameActsLikeCancel) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Unsaved"));
    // The room editor has no Esc button: the key does nothing.
    Key(field("textName"), Qt::Key_Escape);
    EXPECT_TRUE(room->isVisible());
    EXPECT_EQ(messages_.count(), 0u);
    messages_.answerNo();
    // close() sends the window the same close event as the button on its frame, so the question
    // must be the one Cancel asks, and No must keep the window open.
    room->close();
    Settle();
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Room Not Saved.\nCancel Anyway?"));
    EXPECT_TRUE(room->isVisible());

    messages_.answerYes();
    room->close();
    Settle();
    EXPECT_FALSE(room->isVisible());

    openFile();
    editor_->close();
    Settle();
    EXPECT_FALSE(editor_->isVisible());
    // The window opened again had no edits and closed without a question, so the count is still 2.
    EXPECT_EQ(messages_.count(), 2u);
}

// A write that fails must lose nothing: the table, the list, the fields and the changed
// flag stay as they were, and the builder is told why.
enum class Failure { FolderGone, FileIsAFolder, FileIsReadOnly };
enum class Command { Save, Delete };

// Runs one test body for each pair of failure and command. The order in the tuple, failure first,
// is relied on by the unpacking of GetParam, by FailedWriteName and by the Combine call.
class FailedWrite : public RecordWorkflow,
                    public ::testing::WithParamInterface<std::tuple<Failure, Command>> {};

TEST_P(FailedWrite, ShowsTheErrorAndKeepsEverything) {
    const auto [failure, command] = GetParam();
    // The room file gets a folder of its own below the test's folder, so that this folder can be
    // removed without taking the other with it.
    QDir(dir_.path()).mkdir(QStringLiteral("world"));
    QFile::copy(QStringLiteral(ZW_TEST_DATA "/rooms-ui/three-rooms.wld"),
                path(QStringLiteral("world/30.wld")));
    useWorldDir(path(QStringLiteral("world")));
    formRoom* room = openFile(1);
    // An edit is pending before the failure, so that the test can see whether the fields and the
    // changed flag survive it.
    Type(room, QStringLiteral("textName"), QStringLiteral("Edited Hall"));

    const std::string onDisk = readFile(QStringLiteral("world/30.wld"));
    // The damage is done only after the editor has read the file, since opening has to succeed and
    // the write alone has to fail.
    if (failure == Failure::FolderGone) {
        ASSERT_TRUE(QDir(path(QStringLiteral("world"))).removeRecursively());
    } else if (failure == Failure::FileIsAFolder) {
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("world/30.wld"))));
        // A folder now has the file's name, so the write cannot put a file there although the
        // world folder exists.
        ASSERT_TRUE(QDir(path(QStringLiteral("world"))).mkdir(QStringLiteral("30.wld")));
    } else {
        ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("world/30.wld")),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // Copied before the command runs, so it holds the table as the failed write must leave it.
    const RoomDocument before = room->document();
    if (command == Command::Save) {
        saveAnswering();
    } else {
        selectLine(0);
        messages_.answerYes();
        Click(room, QStringLiteral("buttonDelete"));
    }
    // The question about overwriting or deleting comes first and the error after it, so last() is
    // the error.
    ASSERT_GE(messages_.count(), 2u);
    EXPECT_EQ(messages_.last().title, QString());
    EXPECT_TRUE(messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n")))
        << messages_.last().text.toStdString();
    EXPECT_TRUE(messages_.last().text.contains(QStringLiteral("30.wld")))
        << messages_.last().text.toStdString();
    if (failure == Failure::FileIsReadOnly) {
        EXPECT_TRUE(messages_.last().text.contains(
            QStringLiteral("30.wld: the file is read-only, so it was not replaced")))
            << messages_.last().text.toStdString();
        // Only this failure leaves a file to compare with; the other two took it away before the
        // command.
        EXPECT_EQ(readFile(QStringLiteral("world/30.wld")), onDisk);
    }
    ASSERT_EQ(room->document().size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(room->document()[i], before[i]);
    }
    EXPECT_EQ(room->recordCount(), 3);
    EXPECT_EQ(room->currentIndex(), 1);
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tThe Temple"));
    EXPECT_EQ(text("textName"), QStringLiteral("Edited Hall"));
    EXPECT_TRUE(room->isChanged());
    // Save stays on, so the builder can try again once the cause is gone.
    EXPECT_TRUE(enabled("buttonSave"));
}

// Gives each pair a readable name, such as FolderGoneAtSave for the first. gtest requires these
// names to be unique and without spaces or punctuation. A further Failure needs a branch of its
// own here: the last branch takes whatever is left, so two cases would end up with the same name.
std::string FailedWriteName(const ::testing::TestParamInfo<std::tuple<Failure, Command>>& info) {
    const Failure failure = std::get<0>(info.param);
    const Command command = std::get<1>(info.param);
    const char* name = failure == Failure::FolderGone      ? "FolderGone"
                       : failure == Failure::FileIsAFolder ? "FileIsAFolder"
                                                           : "FileIsReadOnly";
    return std::string(name) + (command == Command::Save ? "AtSave" : "AtDelete");
}

// Three failures times two commands make six tests.
INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite,
                         ::testing::Combine(::testing::Values(Failure::FolderGone,
                                                              Failure::FileIsAFolder,
                                                              Failure::FileIsReadOnly),
                                            ::testing::Values(Command::Save, Command::Delete)),
                         FailedWriteName);

} // namespace
} // namespace zw::test
