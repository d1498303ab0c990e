// The history of an open file and how its writes end: a Save whose folder cannot be
// flushed after the rename, what twenty Saves keep in memory, and the history's caps.

#include "core/AtomicWrite.h"
#include "maps/windows/formZoneMap.h"
#include "toolkit/History.h"
#include "ui/RoomUiTest.h"

#include <QFile>
#include <QGraphicsScene>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace zw::test {
namespace {

int FolderFlushFails(const std::string&) {
    return EIO;
}

class SharedDocuments : public RoomUiTest {
protected:
    void TearDown() override {
        SetFolderSyncForTesting(nullptr);
        RoomUiTest::TearDown();
    }
    QString status() { return editor_->lastAction(); }
};

// The rename is done when the folder's flush fails: the file holds the Save, and the
// window says so and goes on with it.
TEST_F(SharedDocuments, ASaveWhoseFolderIsNotFlushedIsSavedAndSaysSo) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    const std::string fixture = roomFile();
    SetFolderSyncForTesting(FolderFlushFails);
    Type(room, QStringLiteral("textName"), QStringLiteral("The Great Hall"));
    saveAnswering();
    const QString unconfirmed =
        QStringLiteral("The file was saved, but the system could not confirm that it is on "
                       "disk.\n30.wld: the file was replaced, but its folder could not be "
                       "flushed to disk: ") +
        QString::fromLocal8Bit(std::strerror(EIO));
    ASSERT_EQ(messages_.count(), 2U) << "the overwrite question, then the note";
    EXPECT_EQ(messages_.last().text, unconfirmed);
    EXPECT_NE(roomFile().find("#3002\nThe Great Hall~\n"), std::string::npos);
    EXPECT_EQ(status(), QStringLiteral("Saved Room 3002"));
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral("3002\tThe Great Hall"));
    EXPECT_EQ(room->storedRecord(1).name, "The Great Hall");
    EXPECT_FALSE(room->isChanged());

    // The Save is a step of the history like any other.
    messages_.clear();
    room->Undo();
    EXPECT_EQ(status(), QStringLiteral("Undid Save Room 3002"));
    EXPECT_EQ(roomFile(), fixture);
    EXPECT_EQ(room->storedRecord(1).name, "The Hall");
    for (const MessageRequest& shown : messages_.shown()) {
        EXPECT_EQ(shown.text, unconfirmed);
    }
}

// A step keeps the record it changed, not the file: twenty Saves of one room of a large
// stock file hold less than one copy of it.
TEST_F(SharedDocuments, TwentySavesOfOneRoomKeepThatRoomNotTheFile) {
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: the stock 54.wld is not edited";
    }
    ASSERT_TRUE(QFile::copy(world + QStringLiteral("/wld/54.wld"), path(QStringLiteral("54.wld"))));
    const std::string file = readFile(QStringLiteral("54.wld"));
    formRoom* room = openZone(54, 0);
    const std::string first = "#" + std::to_string(room->storedRecord(0).vnum) + "\n";
    ASSERT_EQ(file.find(first), 0U);
    const std::size_t roomText = file.find("\n#", 1) + 1;

    for (int i = 1; i <= 20; ++i) {
        Type(room, QStringLiteral("textName"), QStringLiteral("Renamed %1").arg(i));
        saveAnswering();
        ASSERT_EQ(status(), QStringLiteral("Saved Room %1").arg(room->storedRecord(0).vnum));
    }
    ASSERT_EQ(room->history().count(), 20);
    EXPECT_GT(room->history().bytes(), 20 * roomText) << "each step keeps the room saved";
    EXPECT_LT(room->history().bytes(), file.size())
        << "twenty steps keep " << room->history().bytes() << " bytes of a file of " << file.size();
}

// A step that notes in `log` when it is undone ("-3") or made again ("+3").
HistoryStep NotedStep(int number, std::size_t bytes, std::vector<std::string>& log) {
    HistoryStep step;
    step.text = QStringLiteral("Step %1").arg(number);
    step.bytes = bytes;
    const std::string n = std::to_string(number);
    step.undo = [&log, n] { log.push_back("-" + n); };
    step.redo = [&log, n] { log.push_back("+" + n); };
    return step;
}

TEST(History, KeepsTheNewestStepsUpToMaxStepsAndTakesThemInTurn) {
    std::vector<std::string> log;
    History history;
    const int pushed = History::MaxSteps + 5;
    for (int i = 0; i < pushed; ++i) {
        history.push(NotedStep(i, 1, log));
    }
    EXPECT_EQ(history.count(), History::MaxSteps);
    EXPECT_EQ(history.index(), History::MaxSteps);
    EXPECT_EQ(history.bytes(), static_cast<std::size_t>(History::MaxSteps));
    ASSERT_NE(history.next(true), nullptr);
    EXPECT_EQ(history.next(true)->text, QStringLiteral("Step %1").arg(pushed - 1));
    EXPECT_EQ(history.next(false), nullptr);
    EXPECT_TRUE(log.empty()) << "push ran a step";

    while (history.canUndo()) {
        history.take(true);
    }
    std::vector<std::string> undone;
    for (int i = pushed - 1; i >= 5; --i) {
        undone.push_back("-" + std::to_string(i));
    }
    EXPECT_EQ(log, undone) << "the five oldest are the ones dropped";
    EXPECT_EQ(history.index(), 0);

    log.clear();
    history.take(false);
    history.take(false);
    EXPECT_EQ(log, (std::vector<std::string>{"+5", "+6"}));
    EXPECT_EQ(history.index(), 2);
    // A new step drops the steps undone.
    history.push(NotedStep(9000, 1, log));
    EXPECT_EQ(history.count(), 3);
    EXPECT_FALSE(history.canRedo());
}

TEST(History, DropsTheOldestStepsPastMaxBytesButKeepsTheNewest) {
    std::vector<std::string> log;
    History history;
    const std::size_t half = History::MaxBytes / 2;
    history.push(NotedStep(0, half, log));
    history.push(NotedStep(1, half, log));
    EXPECT_EQ(history.count(), 2) << "MaxBytes itself is kept";
    history.push(NotedStep(2, 1, log));
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.index(), 2);
    EXPECT_EQ(history.bytes(), half + 1);
    history.take(true);
    history.take(true);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(log, (std::vector<std::string>{"-2", "-1"}));

    history.take(false);
    history.take(false);
    history.push(NotedStep(3, 2 * History::MaxBytes, log));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.index(), 1);
    EXPECT_EQ(history.bytes(), 2 * History::MaxBytes);
    log.clear();
    history.take(true);
    history.take(false);
    EXPECT_EQ(log, (std::vector<std::string>{"-3", "+3"}));
}

// Another program changes the open file: a window without unsaved edits reads it again
// and its map follows; one with edits keeps them, says so, and asks before it writes.
TEST_F(SharedDocuments, AChangeOnDiskByAnotherProgramReachesEveryWindowOfTheFile) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonMap")));
    auto* map = FindWindowAs<formZoneMap>(QStringLiteral("formZoneMap"));
    ASSERT_NE(map, nullptr);
    const int roomsBefore = static_cast<int>(map->layout().cells.size());
    ASSERT_EQ(roomsBefore, 3);
    const auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            QTest::qWait(10);
        }
        return done();
    };

    std::string changed = roomFile();
    const std::size_t temple = changed.find("The Temple~");
    ASSERT_NE(temple, std::string::npos);
    changed.replace(temple, 11, "The Chapel~");
    changed.replace(changed.rfind("$"), 1, "#3004\nThe Crypt~\nDark.\n~\n30 0 0\nS\n$");
    writeFile(QStringLiteral("30.wld"), changed);
    ASSERT_TRUE(waitFor([&] { return list()->count() == 4; }))
        << "the editor did not hear of the change";
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tThe Chapel"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Chapel"));
    EXPECT_EQ(status(), QStringLiteral("Read 30.wld again: another program changed it"));
    EXPECT_EQ(static_cast<int>(map->layout().cells.size()), 4) << "the map follows the file";
    EXPECT_EQ(messages_.count(), 0u);

    // With an edit on the window, the edit stays and the Save asks first.
    Type(room, QStringLiteral("textName"), QStringLiteral("My Temple"));
    changed.replace(changed.find("The Chapel~"), 11, "The Shrine~");
    writeFile(QStringLiteral("30.wld"), changed);
    ASSERT_TRUE(waitFor([&] {
        return status().contains(QStringLiteral("another program")) &&
               status().startsWith(QStringLiteral("30.wld"));
    }));
    EXPECT_EQ(status(), QStringLiteral("30.wld was changed by another program"));
    EXPECT_EQ(text("textName"), QStringLiteral("My Temple"));
    EXPECT_TRUE(room->isChanged());
    messages_.answerYes();                   // Overwrite Existing Room?
    messages_.answer(MessageAnswer::Cancel); // changed by another program: keep it
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    EXPECT_EQ(readFile(QStringLiteral("30.wld")), changed) << "nothing written unasked";
    EXPECT_EQ(messages_.unused(), 0u);
    EXPECT_TRUE(room->isChanged());
}

} // namespace
} // namespace zw::test
