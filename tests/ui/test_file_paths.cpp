// Files as the main window meets them on disk: folders whose names are not plain ASCII,
// and names that stand for no regular file (a FIFO as the world file or as recent.dat),
// which must be refused at once rather than wait forever.

#include "ShellTest.h"
#include "rooms/windows/formRoom.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace zw::test {
namespace {

// A test that would wait on a FIFO ends the program instead of hanging the run.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
};

EditorFactories RealRoomEditor() {
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    return editors;
}

TEST_F(ShellTest, RoomFilesInFoldersNamedBeyondAsciiOpenAndSave) {
    startMain(RealRoomEditor());
    for (const QString& name : {QStringLiteral("jörg"), QStringLiteral("Мир")}) {
        SCOPED_TRACE(name.toStdString());
        messages_.clear();
        const QString wld = folder(name);
        writeFile(name + QStringLiteral("/30.wld"), TwoRooms);
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
        ASSERT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 2);

        Type(editor, QStringLiteral("textName"), QStringLiteral("The Quiet Reading Room"));
        messages_.answerYes(); // overwrite room 3000
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
        EXPECT_EQ(messages_.count(), 1u) << messages_.last().text.toStdString();
        EXPECT_EQ(messages_.unused(), 0u);
        const std::string saved = readFile(name + QStringLiteral("/30.wld"));
        EXPECT_NE(saved.find("#3000\r\nThe Quiet Reading Room~\r\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("#3001\r\nThe Temple~\r\n"), std::string::npos) << saved;

        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
        EXPECT_NE(recentBytes().find("\"" + wld.toUtf8().toStdString() + "\",\"30.wld\""),
                  std::string::npos)
            << recentBytes();
        // The folder enters the recent list as the file system spells it, and opens again
        // from there.
        ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent0")));
        editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textName"))->text(),
                  QStringLiteral("The Quiet Reading Room"));
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    }
}

TEST_F(ShellTest, AFifoInPlaceOfTheWorldFileIsRefusedAtOnce) {
    startMain(RealRoomEditor());
    const QString fifo = folder(QStringLiteral("wld")) + QStringLiteral("30.wld");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const Deadline deadline(20);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), fifo));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QDir::toNativeSeparators(fifo) +
                  QStringLiteral(" cannot be opened.\n30.wld: cannot read the file: it is a FIFO "
                                 "(named pipe), not a regular file; only regular files are read"));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ShellTest, AFifoAsTheRecentListDoesNotStopTheStart) {
    QDir(dir_.path()).mkpath(QStringLiteral("config/ZoneWright"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(recentPath()).constData(), 0644), 0);
    const Deadline deadline(20);
    startMain();
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent0"))->isVisible());
    // The window works: a file opens and enters the list, which is kept for this run since
    // it cannot replace the FIFO.
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    EXPECT_NE(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(item(QStringLiteral("menuRoomRecent0"))->isVisible());
    EXPECT_EQ(messages_.count(), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(recentPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

} // namespace
} // namespace zw::test
