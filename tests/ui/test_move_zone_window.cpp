// Tools > Move Zone: the window lists what a move changes and writes nothing until Move
// is confirmed; then every file of the world reads as the move makes it. Refused moves,
// a No, and a file open in an editor leave every file as it was.

#include "ShellTest.h"
#include "core/ZoneMoveFixture.h"
#include "support/FolderFiles.h"
#include "toolkit/Settings.h"
#include "worlds/windows/formMoveZone.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <map>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// Drives the Move Zone window by its widgets' object names against a real folder on disk. SetUp
// writes Fixture there before each test; open() answers the folder question and triggers the menu
// item, so startMain has to come first. The tests then type the two numbers, click Preview or
// Move, and read the status label, the list and the question shown. Each test ends by comparing
// the whole folder with Fixture or Moved. Answers to questions are queued before the click that
// asks for them.
class MoveZoneTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        world_ = fs::path(path(QStringLiteral("world")).toStdString());
        WriteFolder(world_, Fixture);
    }
    // Reads the folder into a map at each call, so comparing with Fixture catches an added or
    // missing file as well as a changed one.
    std::map<std::string, std::string> files() const { return FolderFiles(world_); }
    formMoveZone* open() {
        // Queued before the trigger, because the folder is asked for on the way to the window.
        dialogs_.choose(path(QStringLiteral("world")));
        EXPECT_TRUE(trigger(QStringLiteral("menuToolsMoveZone")));
        return FindWindowAs<formMoveZone>(QStringLiteral("formMoveZone"));
    }
    QStringList changes(QWidget* window) {
        QStringList lines;
        auto* list = Child<QListWidget>(window, QStringLiteral("listChanges"));
        // Without the list widget the loop ends at once and the result is empty.
        for (int i = 0; list && i < list->count(); ++i) {
            lines << list->item(i)->text();
        }
        return lines;
    }
    QString status(QWidget* window) {
        return Child<QLabel>(window, QStringLiteral("labelMoveStatus"))->text();
    }

    fs::path world_;
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_F(MoveZoneTest, PreviewsThenMovesEveryFileOfTheWorld) {
    startMain(StandInEditors());
    formMoveZone* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs_.requests().size(), 1u);
    EXPECT_TRUE(dialogs_.requests()[0].folder);
    Type(window, QStringLiteral("textZone"), QStringLiteral("10"));
    Type(window, QStringLiteral("textNewZone"), QStringLiteral("30"));

    ASSERT_TRUE(Click(window, QStringLiteral("buttonPreview")));
    const QStringList listed = changes(window);
    ASSERT_FALSE(listed.isEmpty());
    // A zone's numbers start at a hundred times its own: 30 * 100 - 10 * 100 gives the shift of
    // 2000, so room 1001 becomes 3001.
    EXPECT_EQ(listed.first(), QStringLiteral("zone 10 (1000-1099) becomes zone 30 (3000-3099): "
                                             "every number moves by 2000"));
    // Room 2000 is not in the moved zone, but its exit leads into it and has to follow. The two
    // leading spaces are part of the listed text.
    EXPECT_TRUE(listed.contains(
        QStringLiteral("  wld/20.wld:8: the west exit of room 2000: 1001 -> 3001")));
    EXPECT_TRUE(listed.last().startsWith(QStringLiteral("No server folder given")));
    EXPECT_EQ(status(window), QStringLiteral("Nothing written: 13 files would be written."));
    EXPECT_EQ(files(), Fixture);

    // No to the question writes nothing.
    messages_.answerNo();
    ASSERT_TRUE(Click(window, QStringLiteral("buttonMove")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Move zone 10 to 30?\n13 files will be written."));
    EXPECT_EQ(files(), Fixture);

    messages_.answerYes();
    // The No left the window open with both numbers typed, so the same click asks again.
    ASSERT_TRUE(Click(window, QStringLiteral("buttonMove")));
    EXPECT_EQ(status(window), QStringLiteral("Moved zone 10 to 30: 13 files written."));
    EXPECT_EQ(files(), Moved);
    // Both queued answers were used, one for each click on Move.
    EXPECT_EQ(messages_.unused(), 0u);
}

// The builder's own server, as Boot in Server keeps it, is looked into before a move: what
// its code names of the zone is listed with file and line.
TEST_F(MoveZoneTest, LooksIntoTheServerBootInServerKnows) {
    const fs::path server = fs::path(path(QStringLiteral("server")).toStdString());
    // A one-line file, so the finding must read config.c:1; 1001 lies in zone 10's 1000 to 1099.
    WriteFolder(server, {{"src/config.c", "room_vnum mortal_start_room = 1001;\n"}});
    // Stored before the window opens, which fills its server box from it. The temporary QSettings
    // writes the value out when it is destroyed at the end of the statement.
    QSettings(SettingsPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("boot/serverFolder"), QString::fromStdString(server.string()));
    startMain(StandInEditors());
    formMoveZone* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Child<QLineEdit>(window, QStringLiteral("textServer"))->text(),
              QDir::toNativeSeparators(QString::fromStdString(server.string())));
    Type(window, QStringLiteral("textZone"), QStringLiteral("10"));
    Type(window, QStringLiteral("textNewZone"), QStringLiteral("30"));
    ASSERT_TRUE(Click(window, QStringLiteral("buttonPreview")));
    const QStringList listed = changes(window);
    // Stops the test here on a shorter list, since the next check indexes the last line but one.
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(listed[listed.size() - 2],
              QStringLiteral("The server's code names 1 number(s) of the zone; change each where "
                             "it stands:"));
    EXPECT_EQ(listed.last(), QStringLiteral("  src/config.c:1: room 1001: the mortal start room "
                                            "(mortal_start_room)"));
    EXPECT_EQ(files(), Fixture);
}

TEST_F(MoveZoneTest, RefusesAndWritesNothing) {
    startMain(StandInEditors());
    formMoveZone* window = open();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* zone;
        const char* to;
        QString status;
    };
    // A number already in use, a missing number, and one out of range: 400 * 100 is 40000, above
    // 32767.
    const Case cases[] = {
        {"10", "20",
         QStringLiteral("Refused: zon/20.zon: moving zone 10 to 20 (span 2000-2099): zone 20 is "
                        "there already (zon/20.zon)")},
        {"10", "", QStringLiteral("Give the zone's number and its new number.")},
        {"10", "400",
         QStringLiteral("Refused: zon/10.zon: moving zone 10 to 400 (span 40000-40099): the "
                        "CircleMUD 3 server keeps numbers 0 to 32767")},
    };
    for (const Case& c : cases) {
        Type(window, QStringLiteral("textZone"), QString::fromLatin1(c.zone));
        Type(window, QStringLiteral("textNewZone"), QString::fromLatin1(c.to));
        // Move is clicked without a preview; the refusal has to come before the question, so no
        // answer is queued.
        ASSERT_TRUE(Click(window, QStringLiteral("buttonMove")));
        EXPECT_EQ(status(window), c.status);
        EXPECT_TRUE(changes(window).isEmpty());
    }
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(files(), Fixture);
}

TEST_F(MoveZoneTest, LeavesAFileOpenInAnEditorAlone) {
    startMain(StandInEditors());
    // 20.wld belongs to another zone, yet the move would rewrite it for the exit of room 2000, so
    // having it open is enough to refuse.
    dialogs_.choose(path(QStringLiteral("world/wld/20.wld")));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
    formMoveZone* window = open();
    ASSERT_NE(window, nullptr);
    Type(window, QStringLiteral("textZone"), QStringLiteral("10"));
    Type(window, QStringLiteral("textNewZone"), QStringLiteral("30"));
    ASSERT_TRUE(Click(window, QStringLiteral("buttonMove")));
    EXPECT_EQ(status(window),
              QStringLiteral("Refused: wld/20.wld is open in an editor; close its window first."));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(files(), Fixture);
}

} // namespace
} // namespace zw::test
