// File history and recovery through the real windows: a Save keeps the file as it was,
// the File History window of every editor lists what each save changed and restores a
// version (a step Undo takes back), and unsaved edits survive the program being killed.

#include "RoomUiTest.h"
#include "ShellTest.h"
#include "ZoneFileUiTest.h"
#include "app/ProgramKinds.h"
#include "app/formMain.h"
#include "core/FileVersions.h"
#include "toolkit/Paths.h"
#include "toolkit/formFileHistory.h"
#include "zones/windows/formZone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <memory>

namespace zw::test {
namespace {

// Runs the room editor with its history and recovery folders inside the test's own directory, so
// that kept versions and unsaved edits can be looked at as files. Kept versions lie under
// configDir() in "history"; the recovery folder is read from globals_, where keepFilesIn sets it.
class FileHistoryTest : public RoomUiTest {
protected:
    // The folders are set after the base fixture is ready and before a test opens an editor, so
    // the windows find them in place.
    void SetUp() override {
        RoomUiTest::SetUp();
        globals_.keepFilesIn(configDir());
    }

    QString configDir() const { return path(QStringLiteral("config")); }
    QString recoveryFolder() const { return globals_.recoveryDir; }
    QStringList recoveryFiles() const {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }

    // Renames the room on the window and saves it over itself.
    void rename(const QString& name) {
        Type(editor_.get(), QStringLiteral("textName"), name);
        saveAnswering();
    }

    // Gives null when the button can't be clicked or no history window appears, so callers assert
    // on the result before using it. The window belongs to the program; the pointer is good only
    // until it closes.
    formFileHistory* openHistory() {
        if (!Click(editor_.get(), QStringLiteral("buttonHistory"))) {
            return nullptr;
        }
        return FindWindowAs<formFileHistory>(QStringLiteral("formFileHistory"));
    }
};

TEST_F(FileHistoryTest, EachSaveKeepsTheFileAsItWasAndTheWindowShowsWhatChanged) {
    open(QStringLiteral("three-rooms.wld"), 1);
    const std::string read = roomFile();
    rename(QStringLiteral("The Great Hall"));
    const std::string once = roomFile();
    ASSERT_NE(once, read);
    // Goes to the first room, so that the two saves change different records and the history lines
    // can be told apart.
    editor_->LoadRecord(0);
    rename(QStringLiteral("The Old Temple"));

    const std::vector<KeptVersion> kept =
        FileVersions(ToFsPath(configDir() + QStringLiteral("/history")))
            .versions(ToFsPath(path(QStringLiteral("30.wld"))));
    // Each save keeps what it replaced: the first keeps the file as read, the second the file with
    // The Great Hall. The file as it stands now isn't among the versions, so two saves give two.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadVersion(kept[0]).value(), once);
    EXPECT_EQ(ReadVersion(kept[1]).value(), read);

    formFileHistory* history = openHistory();
    ASSERT_NE(history, nullptr);
    const QStringList lines = history->versionLines();
    ASSERT_EQ(lines.size(), 2);
    // Newest first: the second save changed the temple, the first the hall.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("changed 3001"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("changed 3002"))) << lines[1].toStdString();
    auto* versions = Child<QListWidget>(history, QStringLiteral("listVersions"));
    auto* changes = Child<QPlainTextEdit>(history, QStringLiteral("textChanges"));
    ASSERT_TRUE(versions && changes);
    // The lines run from newest to oldest, so row 1 is the first save, the one that renamed the
    // hall.
    ClickLine(versions, 1);
    EXPECT_TRUE(changes->toPlainText().contains(QStringLiteral("- The Hall~\n+ The Great Hall~\n")))
        << changes->toPlainText().toStdString();
    // The changes are those of that one save. A comparison with the present file would also bring
    // in the temple, renamed by the second save.
    EXPECT_FALSE(changes->toPlainText().contains(QStringLiteral("Temple")));
    SavePicture(history, QStringLiteral("formFileHistory"));
    EXPECT_TRUE(Click(history, QStringLiteral("buttonClose")));
    EXPECT_EQ(FindWindow(QStringLiteral("formFileHistory")), nullptr);
}

TEST_F(FileHistoryTest, AWriteThatFailsKeepsNoVersion) {
    open(QStringLiteral("three-rooms.wld"), 1);
    const std::string read = roomFile();
    // Nobody may write the file: the Save is refused, and the file stays as it is.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("30.wld")),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    rename(QStringLiteral("The Great Hall"));
    EXPECT_TRUE(messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(roomFile(), read);
    // A version is kept only for a write that went through, so a refused Save leaves the history
    // empty.
    EXPECT_TRUE(FileVersions(ToFsPath(configDir() + QStringLiteral("/history")))
                    .versions(ToFsPath(path(QStringLiteral("30.wld"))))
                    .empty());
}

TEST_F(FileHistoryTest, AVersionThatCannotBeKeptStopsNoSaveAndIsTold) {
    // A file stands where the history folder would be.
    writeFile(QStringLiteral("config/history"), "not a folder");
    open(QStringLiteral("three-rooms.wld"), 1);
    rename(QStringLiteral("The Great Hall"));
    // The Save itself must succeed although its history can't be written; the message tells only
    // of the version that was lost.
    EXPECT_NE(roomFile().find("#3002\nThe Great Hall~\n"), std::string::npos);
    EXPECT_TRUE(messages_.last().text.startsWith(
        QStringLiteral("The file was saved, but its previous version could not be kept in the "
                       "file history.\n")))
        << messages_.last().text.toStdString();
}

TEST_F(FileHistoryTest, RestoreWritesTheVersionAndUndoTakesItBack) {
    open(QStringLiteral("three-rooms.wld"), 1);
    const std::string read = roomFile();
    rename(QStringLiteral("The Great Hall"));
    const std::string saved = roomFile();

    formFileHistory* history = openHistory();
    ASSERT_NE(history, nullptr);
    // After one save the only version is the file as it was first read.
    ClickLine(Child<QListWidget>(history, QStringLiteral("listVersions")), 0);
    ASSERT_TRUE(Click(history, QStringLiteral("buttonRestore")));
    // Restore writes the file at once and needs no Save in the editor.
    EXPECT_EQ(roomFile(), read);
    // The restore replaced a version too: it is kept, and listed first.
    EXPECT_EQ(history->versionLines().size(), 2);
    EXPECT_TRUE(history->versionLines()[0].endsWith(QStringLiteral("changed 3002")));
    EXPECT_TRUE(Child<QLabel>(history, QStringLiteral("labelStatus"))
                    ->text()
                    .startsWith(QStringLiteral("Restored 30.wld")));
    ASSERT_TRUE(Click(history, QStringLiteral("buttonClose")));
    Settle();

    // The editor shows the file as restored, and its Undo writes the save back.
    EXPECT_EQ(editor_->document()[1].name, "The Hall");
    EXPECT_TRUE(editor_->lastAction().startsWith(QStringLiteral("Restored 30.wld of ")));
    // Undo and Redo of a restore write the file itself and not only the fields: Undo brings back
    // the saved bytes, and Redo the restored ones.
    editor_->Undo();
    EXPECT_EQ(roomFile(), saved);
    EXPECT_TRUE(editor_->lastAction().startsWith(QStringLiteral("Undid Restore 30.wld of ")));
    editor_->Redo();
    EXPECT_EQ(roomFile(), read);
}

TEST_F(FileHistoryTest, RestoreAsksBeforeUnsavedEditsGo) {
    open(QStringLiteral("three-rooms.wld"), 1);
    rename(QStringLiteral("The Great Hall"));
    const std::string saved = roomFile();
    // Typed but not saved, so the file still says The Great Hall while the editor holds a newer
    // name that a restore would throw away.
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Typed Only"));

    formFileHistory* history = openHistory();
    ASSERT_NE(history, nullptr);
    ClickLine(Child<QListWidget>(history, QStringLiteral("listVersions")), 0);
    messages_.answerNo();
    ASSERT_TRUE(Click(history, QStringLiteral("buttonRestore")));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(roomFile(), saved);
    // After No nothing was written, so no second version was kept either.
    EXPECT_EQ(history->versionLines().size(), 1);
}

TEST_F(FileHistoryTest, AVersionThatDoesNotReadIsRefusedAndTheFileStays) {
    open(QStringLiteral("three-rooms.wld"), 1);
    rename(QStringLiteral("The Great Hall"));
    const std::string saved = roomFile();
    // The kept version was damaged since: its room has lost its sector.
    const std::vector<KeptVersion> kept =
        FileVersions(ToFsPath(configDir() + QStringLiteral("/history")))
            .versions(ToFsPath(path(QStringLiteral("30.wld"))));
    ASSERT_EQ(kept.size(), 1u);
    {
        // The inner block closes the file before Restore reads it, which makes sure that the
        // damaged text is on disk. Opening it for writing alone discards the old content.
        QFile damaged(FromFsPath(kept[0].path));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The fifth line, "30 0", has two parts where a whole room has three, as in "30 ad 0". The
        // message below names that line, and gives the restored file's name rather than the
        // version's.
        damaged.write("#3001\nThe Temple~\nA temple.\n~\n30 0\nS\n$\n");
    }
    formFileHistory* history = openHistory();
    ASSERT_NE(history, nullptr);
    ClickLine(Child<QListWidget>(history, QStringLiteral("listVersions")), 0);
    ASSERT_TRUE(Click(history, QStringLiteral("buttonRestore")));
    EXPECT_TRUE(messages_.last().text.startsWith(
        QStringLiteral("The version cannot be restored.\n30.wld line 5: ")))
        << messages_.last().text.toStdString();
    // The version is read before anything is replaced: the file, the room on the window and the
    // list of versions stay as they were.
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(editor_->document()[1].name, "The Great Hall");
    EXPECT_EQ(history->versionLines().size(), 1);
}

TEST_F(FileHistoryTest, EveryEditorOpensTheHistoryOfItsFile) {
    // Each kind's own editor on a file of its kind that was saved once.
    for (const WindowKind& kind : ProgramKinds()) {
        SCOPED_TRACE(kind.stem);
        std::unique_ptr<FileWindow> editor = kind.makeEditor(globals_);
        editor->NewFile(31);
        editor->show();
        Settle();
        // The factory returns the editor as a FileWindow; the cast checks that it is an
        // EditingSession as well.
        auto* session = dynamic_cast<EditingSession*>(editor.get());
        ASSERT_NE(session, nullptr);
        formFileHistory* history = nullptr;
        if (Click(editor.get(), QStringLiteral("buttonHistory"))) {
            history = FindWindowAs<formFileHistory>(QStringLiteral("formFileHistory"));
        }
        ASSERT_NE(history, nullptr);
        // Nothing has been saved over this file, so there is no version to list and Restore has
        // nothing to work on.
        EXPECT_TRUE(history->versionLines().isEmpty());
        EXPECT_FALSE(Child<QPushButton>(history, QStringLiteral("buttonRestore"))->isEnabled());
        EXPECT_TRUE(history->windowTitle().endsWith(QStringLiteral("31") +
                                                    QString::fromLatin1(kind.extension)));
        // The editor is locked while its history is open, so it can't be edited in the middle of a
        // restore, and is released on Close.
        EXPECT_FALSE(editor->isEnabled());
        EXPECT_TRUE(Click(history, QStringLiteral("buttonClose")));
        Settle();
        EXPECT_TRUE(editor->isEnabled());
        // Each editor is closed before the next kind's is made, so that the search by window name
        // can't find one from an earlier turn.
        editor->forceClose();
        Settle();
    }
}

TEST_F(FileHistoryTest, UnsavedEditsAreKeptWhileTheyLastOnly) {
    open(QStringLiteral("three-rooms.wld"), 1);
    EXPECT_TRUE(editor_->recoveryPath().startsWith(recoveryFolder()));
    // One way for unsaved edits to end. `end` runs once the recovery file exists, and the file
    // must be gone afterwards.
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"saved", [this] { saveAnswering(); }},
        {"cancelled",
         [this] {
             // Cancel asks before it discards the edit, so the Yes is set first.
             messages_.answerYes();
             Click(editor_.get(), QStringLiteral("buttonCancel"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may have closed the editor; the next one then opens the file again.
        if (!editor_->isVisible()) {
            openFile(1);
        }
        Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The Kept Hall"));
        const QString kept = editor_->recoveryPath();
        // The recovery file isn't there the moment the key is pressed, so the test polls for it,
        // for 30 seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); }, 30000));
        const std::string bytes = [&] {
            QFile file(kept);
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        }();
        // The head names the file, the kind, the room's number, its position and the run; after a
        // blank line comes the record as its own file format writes it. Here 3002 is the number
        // and 1 the position. The path is the canonical one, so the expected text resolves links
        // in the temporary folder too.
        EXPECT_TRUE(bytes.starts_with(
            "ZoneWright recovery 1\nfile " +
            ToFsPath(QFileInfo(path(QStringLiteral("30.wld"))).canonicalFilePath()) +
            "\nkind Room\nrecord 3002\nindex 1\nrun " + globals_.run.toStdString() +
            "\n\n#3002\n"
            "The Kept Hall~\n"))
            << bytes;
        c.end();
        Settle();
        EXPECT_FALSE(QFileInfo::exists(kept));
    }
}

// The zone editor: its history restores a zone file, and it keeps its header and the
// command on its fields; a start after the program ended with them unsaved puts both back.
class ZoneRecoveryTest : public ZoneFileUiTest<formZone> {};

TEST_F(ZoneRecoveryTest, RestoreOfAZoneFileIsAStepUndoTakesBack) {
    // This fixture doesn't set the folders itself, so each test does so before it opens the zone.
    globals_.keepFilesIn(path(QStringLiteral("config")));
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("50.zon"));
    const std::string read = readFile(QStringLiteral("50.zon"));
    open(50);
    // Drops the messages that came up while the zone opened, so later ones aren't mixed with them.
    messages_.clear();
    type("textName", QStringLiteral("The Rose Garden"));
    click("buttonSave");
    const std::string saved = readFile(QStringLiteral("50.zon"));
    ASSERT_NE(saved, read);

    ASSERT_TRUE(click("buttonHistory"));
    auto* history = FindWindowAs<formFileHistory>(QStringLiteral("formFileHistory"));
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->versionLines().size(), 1);
    EXPECT_TRUE(history->versionLines()[0].endsWith(QStringLiteral("changed 50")));
    ClickLine(Child<QListWidget>(history, QStringLiteral("listVersions")), 0);
    ASSERT_TRUE(Click(history, QStringLiteral("buttonRestore")));
    EXPECT_EQ(readFile(QStringLiteral("50.zon")), read);
    ASSERT_TRUE(Click(history, QStringLiteral("buttonClose")));
    Settle();
    // The fields follow the restored file, and follow it again when Undo writes the saved text
    // back.
    EXPECT_EQ(text("textName"), QStringLiteral("The Garden"));
    editor_->Undo();
    EXPECT_EQ(readFile(QStringLiteral("50.zon")), saved);
    EXPECT_EQ(text("textName"), QStringLiteral("The Rose Garden"));
}

TEST_F(ZoneRecoveryTest, TheHeaderAndTheCommandOnTheFieldsAreRestored) {
    globals_.keepFilesIn(path(QStringLiteral("config")));
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("50.zon"));
    const std::string read = readFile(QStringLiteral("50.zon"));
    open(50);
    // What the zone's checks said of the file as it opened.
    messages_.clear();
    type("textName", QStringLiteral("The Rose Garden"));
    ClickLine(Child<QListWidget>(editor_.get(), "listZoneCommands"), 0);
    click("buttonEdit");
    // The first command is on the fields with a new argument but not stored in the list. The
    // recovery file has to hold it apart from the zone's header.
    type("textArg2", QStringLiteral("3"));
    const QString kept = editor_->recoveryPath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); }, 30000));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are read now because closing the window deletes the recovery file. Written back to
    // the same place afterwards, they leave the folder as a killed program would.
    const QByteArray bytes = file.readAll();
    file.close();
    // The window goes as a crash would take it: its recovery file stays.
    editor_->forceClose();
    editor_.reset();
    Settle();
    ASSERT_FALSE(QFileInfo::exists(kept));
    // writeFile takes a path inside the test folder, so the folder's own path and the slash after
    // it are cut off: with a folder path of 20 characters, the rest starts at 21.
    writeFile(QFileInfo(kept).filePath().mid(dir_.path().size() + 1), bytes.toStdString());

    // The next start: a run of its own.
    globals_.keepFilesIn(path(QStringLiteral("config")));
    formMain main(globals_, ProgramKinds(), path(QStringLiteral("config/recent.dat")));
    main.show();
    // The question comes up inside offerRecovery, so its answer has to be set beforehand.
    messages_.answerYes();
    main.offerRecovery();
    // The question, then what the zone's checks say as the file opens.
    ASSERT_GE(messages_.count(), 1u);
    EXPECT_TRUE(messages_.shown()[0].text.startsWith(
        QStringLiteral("ZoneWright ended without saving the edits to Zone 50 of ")))
        << messages_.shown()[0].text.toStdString();
    QWidget* zone = FindWindow(QStringLiteral("formZone"));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Child<QLineEdit>(zone, QStringLiteral("textName"))->text(),
              QStringLiteral("The Rose Garden"));
    EXPECT_EQ(Child<QLineEdit>(zone, QStringLiteral("textArg2"))->text(), QStringLiteral("3"));
    // Taking the edits back fills the window only; the zone file changes with the Save below.
    EXPECT_EQ(readFile(QStringLiteral("50.zon")), read);
    // The command was on the fields to be replaced: the Save puts it in its place.
    messages_.answerYes();
    ASSERT_TRUE(Click(zone, QStringLiteral("buttonSave")));
    const std::string saved = readFile(QStringLiteral("50.zon"));
    EXPECT_NE(saved.find("\nThe Rose Garden~\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("M 0 4500 3 4500"), std::string::npos) << saved;
    // The old form of the command is searched for as well: had the Save appended the edited
    // command instead of replacing the first, both would be in the file.
    EXPECT_EQ(saved.find("M 0 4500 1 4500"), std::string::npos) << saved;
    // Closes the editor that main opened before main itself goes out of scope.
    main.closeOpenWindow();
}

// The index a New adds its file to is a file the editor writes: its old version is kept.
class IndexHistoryTest : public ShellTest {};

TEST_F(IndexHistoryTest, AddingAFileToTheIndexKeepsTheIndexAsItWas) {
    globals_.keepFilesIn(path(QStringLiteral("config/ZoneWright")));
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    // A list with Windows line ends, closed by a "$" line. The new name has to go in before that
    // line, with the same line ends.
    const std::string index = "30.wld\r\n$\r\n";
    writeFile(QStringLiteral("wld/index"), index);
    messages_.answerYes();
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("45.wld")));
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    ASSERT_EQ(readFile(QStringLiteral("wld/index")), "30.wld\r\n45.wld\r\n$\r\n");
    const std::vector<KeptVersion> kept =
        FileVersions(ToFsPath(path(QStringLiteral("config/ZoneWright/history"))))
            .versions(ToFsPath(wld + QStringLiteral("index")));
    ASSERT_EQ(kept.size(), 1u);
    // The version holds the index byte for byte, line ends included, as it was before 45.wld was
    // added.
    EXPECT_EQ(ReadVersion(kept[0]).value(), index);
}

// A second program on the same configuration leaves the edits of a program still running
// alone, its own too.
TEST_F(FileHistoryTest, TheEditsOfARunStillGoingAreNotOffered) {
    open(QStringLiteral("three-rooms.wld"), 1);
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The Kept Hall"));
    const QString kept = editor_->recoveryPath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); }, 30000));
    // The first turn uses a second set of globals on the same folder, as another program would;
    // the second uses those of the run that holds the edit. The editor is still open in both.
    for (const bool secondProgram : {true, false}) {
        SCOPED_TRACE(secondProgram ? "another program" : "this one");
        Globals other;
        other.keepFilesIn(configDir());
        formMain main(secondProgram ? other : globals_, ProgramKinds(),
                      path(QStringLiteral("config/recent.dat")));
        main.show();
        main.offerRecovery();
        // A question here would mean that edits still in use could be restored twice or dropped,
        // so none may be asked, and the recovery file must stay.
        EXPECT_EQ(messages_.count(), 0u);
        EXPECT_TRUE(QFileInfo::exists(kept));
    }
}

// A new file never saved: its edits come back on a new file of that name.
TEST_F(FileHistoryTest, EditsOfANewFileComeBackOnANewFile) {
    openNew();
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The First Room"));
    const QString kept = editor_->recoveryPath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); }, 30000));
    const std::string bytes = [&] {
        QFile file(kept);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    // The room isn't in a file yet, so it has no position there, and the index is -1.
    EXPECT_NE(bytes.find("\nindex -1\n"), std::string::npos) << bytes;
    // Gone as a crash takes it: the recovery file stays.
    editor_->forceClose();
    // Closing the editor removes its recovery file, so the bytes read above are put back below, as
    // a killed program would have left them.
    editor_.reset();
    Settle();
    // The folder is made again in case it is gone; opening a file for writing doesn't create its
    // folder.
    QDir().mkpath(recoveryFolder());
    QFile back(kept);
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    back.write(bytes.data(), static_cast<qint64>(bytes.size()));
    back.close();

    // The next start: a run of its own.
    globals_.keepFilesIn(configDir());
    formMain main(globals_, ProgramKinds(), path(QStringLiteral("config/recent.dat")));
    main.show();
    messages_.answerYes();
    main.offerRecovery();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.contains(QStringLiteral("Room 3000 (a new record) of ")))
        << messages_.last().text.toStdString();
    QWidget* room = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textName"))->text(),
              QStringLiteral("The First Room"));
    // The restored edits live in the window alone. 30.wld has never been written and first comes
    // into being with the Save.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("30.wld"))));
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    EXPECT_NE(roomFile().find("#3000\nThe First Room~\n"), std::string::npos) << roomFile();
    main.closeOpenWindow();
}

// The room editor of a real zonewright process, killed as a crash would end it after an
// edit, and the next start's offer in this process.
class CrashTest : public UiTest {
protected:
    // The folders must exist before the fixture file is copied into them. The working folder is
    // remembered so that TearDown can put it back.
    void SetUp() override {
        UiTest::SetUp();
        QDir(dir_.path()).mkpath(QStringLiteral("wld"));
        QDir(dir_.path()).mkpath(QStringLiteral("prog"));
        roomFile_ =
            copyFixture(QStringLiteral("rooms-ui/three-rooms.wld"), QStringLiteral("wld/30.wld"));
        read_ = readFile(QStringLiteral("wld/30.wld"));
        startDir_ = QDir::currentPath();
        globals_.progDir = path(QStringLiteral("prog"));
        globals_.worldDir = globals_.progDir + QLatin1Char('/');
        // Has to match the folder the started program uses. That one gets "config" as its
        // XDG_CONFIG_HOME, and the test looks for the recovery file in ZoneWright below it.
        globals_.keepFilesIn(path(QStringLiteral("config/ZoneWright")));
    }
    void TearDown() override {
        // The main window goes first, while the globals it was built on and the test folder are
        // still there.
        main_.reset();
        UiTest::TearDown();
        QDir::setCurrent(startDir_);
    }

    // A folder that doesn't exist yet gives an empty list, so this can be polled before the
    // program has made it.
    QStringList recoveryFiles() const {
        return QDir(globals_.recoveryDir).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }

    // Starts zonewright on 30.wld, types `name` into the room's name and kills the
    // program once its recovery file is there.
    void editAndKill(const QString& name) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program runs without a display, so the test needs no screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // This process can't reach the other one's widgets, so the program is told through its
        // environment which field to fill and with what.
        environment.insert(QStringLiteral("ZW_TEST_TYPE"), QStringLiteral("textName=") + name);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(path(QStringLiteral("prog")));
        program.start(QStringLiteral(ZW_PROGRAM), {roomFile_});
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(program.waitForStarted());
        // The wait also ends when the program stops by itself, so an early exit doesn't cost the
        // full minute. That makes `kept` true as well, and the count of files below tells the two
        // apart.
        const bool kept = QTest::qWaitFor(
            [&] { return !recoveryFiles().isEmpty() || program.state() == QProcess::NotRunning; },
            60000);
        // Killed before any check is made, so a failing test leaves no program running. The kill
        // gives it no chance to clean up, as in a crash.
        program.kill();
        program.waitForFinished();
        ASSERT_TRUE(kept);
        ASSERT_EQ(recoveryFiles().size(), 1)
            << "the program ended: " << program.readAllStandardError().toStdString();
    }

    formMain* startMain() {
        main_ = std::make_unique<formMain>(globals_, ProgramKinds(),
                                           path(QStringLiteral("config/ZoneWright/recent.dat")));
        main_->show();
        Settle();
        return main_.get();
    }

    Globals globals_;
    // Declared after globals_, so it is destroyed before them even if TearDown hasn't reset it.
    std::unique_ptr<formMain> main_;
    QString roomFile_;
    // The room file as copied; the tests compare with it to show that unsaved edits never reach
    // the disk.
    std::string read_;
    QString startDir_;
};

TEST_F(CrashTest, TheNextStartOffersTheEditsAKilledProgramHeld) {
    editAndKill(QStringLiteral("The Crashed Hall"));
    // The killed program had only typed, so the file must still be the copy it started from.
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), read_);

    startMain();
    messages_.answerYes();
    main_->offerRecovery();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Restore Unsaved Edits"));
    // The path is shown in its canonical form and with the platform's own separators, so the
    // expected text is built the same way.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("ZoneWright ended without saving the edits to Room 3001 of %1.\n"
                             "Restore Them?")
                  .arg(QDir::toNativeSeparators(QFileInfo(roomFile_).canonicalFilePath())));
    // Chosen, the recovery file is gone; the window keeps the edits as unsaved.
    EXPECT_TRUE(recoveryFiles().isEmpty());
    QWidget* room = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textVNum"))->text(), QStringLiteral("3001"));
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textName"))->text(),
              QStringLiteral("The Crashed Hall"));
    // The recovery file holds the whole record, so fields that weren't touched come back too.
    EXPECT_EQ(Child<QPlainTextEdit>(room, QStringLiteral("textDesc"))->toPlainText(),
              QStringLiteral("A quiet temple.\nCandles burn here."));
    // The restored edits count as unsaved, which keeps Save enabled while the file is still the
    // old one.
    EXPECT_TRUE(Child<QPushButton>(room, QStringLiteral("buttonSave"))->isEnabled());
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), read_);

    // Saved, they reach the file.
    messages_.answerYes();
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    const std::string saved = readFile(QStringLiteral("wld/30.wld"));
    EXPECT_NE(saved.find("#3001\nThe Crashed Hall~\n"), std::string::npos);
}

TEST_F(CrashTest, EditsTheBuilderTurnsDownAreDropped) {
    editAndKill(QStringLiteral("The Unwanted Hall"));
    startMain();
    messages_.answerNo();
    main_->offerRecovery();
    EXPECT_EQ(messages_.count(), 1u);
    // A No removes the recovery file as a Yes does. The second offer below finds nothing, so the
    // message count stays at 1.
    EXPECT_TRUE(recoveryFiles().isEmpty());
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    // Asked once: the next start offers nothing.
    main_->offerRecovery();
    EXPECT_EQ(messages_.count(), 1u);
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), read_);
}

} // namespace
} // namespace zw::test
