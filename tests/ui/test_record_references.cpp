// The room editor's Renumber and Delete of a room other records name: the number typed in
// VNum given to the room everywhere (its file, the zone commands, exits and shops of other
// files that name it), the room moved to its place in number order; Delete's Remove
// References taking away the exits and zone commands that name it. Each is one step of the
// file's history that Undo and Redo take back and make again in every file.

#include "ShellTest.h"
#include "core/ZoneMoveFixture.h"
#include "mobiles/windows/formMobile.h"
#include "objects/windows/formObject.h"
#include "rooms/windows/formRoom.h"
#include "support/FolderFiles.h"
#include "toolkit/Settings.h"

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <map>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// Checks renumbering and deleting from the click on an editor's button down to the text on disk.
// SetUp writes a small world into the test's folder; a test then opens a file through the main
// window's menu, clicks the button and compares the whole folder, as a map of file name to text,
// with the map it expects. Answers to dialogs are queued before the click that raises them. A test
// that changes files goes on with Undo, Redo and Undo again, so it ends with the folder equal to
// Fixture.
class RenumberTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        world_ = fs::path(path(QStringLiteral("world")).toStdString());
        WriteFolder(world_, Fixture);
    }
    // Reads the folder on disk, so a comparison covers the files that must stay untouched as well
    // as those that are rewritten.
    std::map<std::string, std::string> files() const { return FolderFiles(world_); }
    formRoom* openRooms() {
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) -> std::unique_ptr<RecordEditor> {
            return std::make_unique<formRoom>(g);
        };
        startMain(std::move(editors));
        dialogs_.choose(path(QStringLiteral("world/wld/10.wld")));
        EXPECT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
        return qobject_cast<formRoom*>(FindWindow(QStringLiteral("formRoom")));
    }
    QString vnum(formRoom* room) {
        return Child<QLineEdit>(room, QStringLiteral("textVNum"))->text();
    }

    fs::path world_;
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_F(RenumberTest, RenumbersARoomInEveryFileAndUndoesAndRedoesIt) {
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    room->LoadRecord(0);
    ASSERT_EQ(vnum(room), QStringLiteral("1000"));
    auto* button = Child<QPushButton>(room, QStringLiteral("buttonRenumber"));
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled());

    // One click uses both answers: the number goes to the prompt, which is kept in asked(), and
    // Yes to the question after it, which is kept in count() and last().
    messages_.answerText(QStringLiteral("1060"));
    messages_.answerYes();
    ASSERT_TRUE(Click(room, QStringLiteral("buttonRenumber")));
    ASSERT_EQ(messages_.asked().size(), 1u);
    EXPECT_EQ(messages_.asked()[0].label, QStringLiteral("The new number of Room 1000:"));
    EXPECT_EQ(messages_.asked()[0].initial, QStringLiteral("1000"));
    ASSERT_EQ(messages_.count(), 1u);
    // The five numbers are the room's own #1000, the exit back from room 1001, the O command in
    // zon/10.zon, the D command in zon/20.zon and the room in the shop. The 1000 inside the room's
    // description is text and does not count, nor does mobile 1000, which shares the number.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Renumber Room 1000 to 1060?\n5 numbers in 4 files are rewritten.\n"
                             "The server's own code was not looked into: no server folder is "
                             "known (Tools > Boot in Server asks for it)."));
    EXPECT_EQ(files(), RenumberedRoom());
    EXPECT_EQ(vnum(room), QStringLiteral("1060"));
    // The file holds rooms 1000 and 1001; 1060 sorts after 1001, so the record moves from index 0
    // to 1 and the window follows it.
    EXPECT_EQ(room->currentIndex(), 1);
    EXPECT_FALSE(room->isChanged());

    room->Undo();
    EXPECT_EQ(files(), Fixture);
    room->Redo();
    EXPECT_EQ(files(), RenumberedRoom());
    // A second Undo shows that Redo left a step behind that can be taken back like the first one.
    room->Undo();
    EXPECT_EQ(files(), Fixture);
    room->forceClose();
    Settle();
}

// A mobile and an object renumbered through their editors: each file that names them.
struct RenumberCase {
    const char* what;
    const char* menu;
    const char* file;
    const char* window;
    int row;
    const char* to;
    std::map<std::string, std::string> changed; // the files as the renumbering leaves them
};

TEST_F(RenumberTest, RenumbersAMobileAndAnObjectThroughTheirEditors) {
    // Numbers are matched by kind, not by digits. Mobile 1000 becomes 1050 in the M commands and
    // as the shop's keeper, while room 1000 in the O and D commands and in the shop stays, as does
    // the comment line of zon/10.zon. Object 1011 becomes 1005 as the key of the door and of both
    // containers, in the P command and as the shop's product; its record also moves ahead of 1010
    // to keep the file in number order.
    const RenumberCase cases[] = {
        {"mobile 1000, the shop's keeper",
         "menuMobileOpen",
         "world/mob/10.mob",
         "formMobile",
         0,
         "1050",
         {{"mob/10.mob", "#1050\nkeeper~\nthe keeper~\nThe keeper stands here.\n~\n~\n0 0 0 S\n"
                         "1 20 10 1d1+1 1d1+1\n0 0\n8 8 1\n$\n"},
          {"zon/10.zon", "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nM 0 1050 1 1001 keeper\n"
                         "G 1 1010 1\nP 0 1011 1 1010\nO 0 2010 1 1000\nS\n$\n"},
          {"zon/20.zon", "#20\nTwenty~\n2000 2150 30 2\nM 0 1050 2 2000 a ten mobile in twenty\n"
                         "O 0 1010 1 2000\nD 0 1000 0 1\nS\n$\n"},
          {"shp/10.shp", "CircleMUD v3.0 Shop File~\n#1000~\n1011\n-1\n1.1\n0.9\n-1\n%s a~\n"
                         "%s b~\n%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n1050\n0\n"
                         "1000\n-1\n0\n28\n0\n0\n$~\n"}}},
        {"object 1011, a key, a product and what a container takes",
         "menuObjectOpen",
         "world/obj/10.obj",
         "formObject",
         1,
         "1005",
         {{"obj/10.obj", "#1005\nkey~\na key~\nA key is here.~\n~\n18 0 1\n0 0 0 0\n1 0 0\n"
                         "#1010\nchest~\na chest~\nA chest is here.~\n~\n15 0 1\n10 0 1005 0\n"
                         "5 0 0\n$\n"},
          {"obj/20.obj", "#2010\nbox~\na box~\nA box.~\n~\n15 0 1\n10 0 1005 0\n5 0 0\n$\n"},
          {"zon/10.zon", "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nM 0 1000 1 1001 keeper\n"
                         "G 1 1010 1\nP 0 1005 1 1010\nO 0 2010 1 1000\nS\n$\n"},
          {"wld/10.wld", "#1000\nHall~\nA hall. Room 1001 is north.\n1000\n~\n10 0 0\nD0\n~\n"
                         "door~\n1 1005 1001\nS\n#1001\nNorth~\n~\n10 0 0\nD2\n~\n~\n0 -1 1000\n"
                         "D1\n~\n~\n0 -1 2000\nS\n$\n"},
          {"shp/10.shp", "CircleMUD v3.0 Shop File~\n#1000~\n1005\n-1\n1.1\n0.9\n-1\n%s a~\n"
                         "%s b~\n%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n1000\n0\n"
                         "1000\n-1\n0\n28\n0\n0\n$~\n"}}},
    };
    EditorFactories editors = StandInEditors();
    editors.mobile = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formMobile>(g);
    };
    editors.object = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formObject>(g);
    };
    startMain(std::move(editors));
    // The cases share one main window; each ends with an Undo back to Fixture, so the next starts
    // from the same files.
    for (const RenumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.choose(path(QString::fromLatin1(c.file)));
        ASSERT_TRUE(trigger(QString::fromLatin1(c.menu)));
        auto* editor = qobject_cast<RecordEditor*>(FindWindow(QString::fromLatin1(c.window)));
        ASSERT_NE(editor, nullptr);
        editor->LoadRecord(c.row);
        messages_.answerText(QString::fromLatin1(c.to));
        messages_.answerYes();
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonRenumber")));
        // Starts from the whole fixture and replaces only the files the case lists, so a file it
        // does not list must come out unchanged.
        std::map<std::string, std::string> expected = Fixture;
        for (const auto& [name, text] : c.changed) {
            expected[name] = text;
        }
        EXPECT_EQ(files(), expected);
        editor->Undo();
        EXPECT_EQ(files(), Fixture);
        editor->Redo();
        EXPECT_EQ(files(), expected);
        editor->Undo();
        EXPECT_EQ(files(), Fixture);
        editor->forceClose();
        Settle();
    }
    // No answer is left over, so the prompt and the question came up in both cases.
    EXPECT_EQ(messages_.unused(), 0u);
}

TEST_F(RenumberTest, RefusesANumberTakenOrOutsideTheZoneNamingIt) {
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    room->LoadRecord(0);
    struct Case {
        const char* to;
        QString message;
    };
    const Case cases[] = {
        {"1001", QStringLiteral("renumbering room 1000 to 1001: room 1001 is there already "
                                "(wld/10.wld line 12)")},
        {"1200", QStringLiteral("renumbering room 1000 to 1200: 1200 lies outside zone 10's "
                                "span (1000-1099)")},
        {"1000", QStringLiteral("\"1000\" is no other number for Room 1000: it keeps its "
                                "number.")},
        {"x", QStringLiteral("\"x\" is no other number for Room 1000: it keeps its number.")},
    };
    for (const Case& c : cases) {
        // Only a number is queued and no Yes: the refusal has to come before the question about
        // rewriting.
        messages_.answerText(QString::fromLatin1(c.to));
        ASSERT_TRUE(Click(room, QStringLiteral("buttonRenumber")));
        EXPECT_EQ(messages_.last().text, c.message);
        EXPECT_EQ(files(), Fixture);
    }
    // Cancel leaves everything as it was, with no word.
    const std::size_t shown = messages_.count();
    messages_.answerText(std::nullopt);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonRenumber")));
    EXPECT_EQ(messages_.count(), shown);
    // Edits on the window are not dropped by a renumbering: they are saved or cancelled first.
    Type(room, QStringLiteral("textName"), QStringLiteral("Renamed"));
    // No number is queued here, as the refusal has to come before the prompt.
    ASSERT_TRUE(Click(room, QStringLiteral("buttonRenumber")));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Save or Cancel the changes to Room 1000 first: Renumber gives the "
                             "saved Room its new number."));
    EXPECT_EQ(files(), Fixture);
    room->forceClose();
    Settle();
}

// The builder's own server, as Boot in Server keeps it, names room 1000 in its code: the
// question says where to change it there.
TEST_F(RenumberTest, SaysWhereTheServersCodeNamesTheRecord) {
    const fs::path server = fs::path(path(QStringLiteral("server")).toStdString());
    // The assignment stands on the second line, after a comment, which gives the 2 in
    // src/config.c:2 below.
    WriteFolder(server, {{"src/config.c", "/* start */\nroom_vnum mortal_start_room = 1000;\n"}});
    // The temporary QSettings writes the value out when it is destroyed at the end of the
    // statement, so it is on disk before the window opens.
    QSettings(SettingsPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("boot/serverFolder"), QString::fromStdString(server.string()));
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    room->LoadRecord(0);
    messages_.answerText(QStringLiteral("1060"));
    messages_.answerNo();
    ASSERT_TRUE(Click(room, QStringLiteral("buttonRenumber")));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Renumber Room 1000 to 1060?\n5 numbers in 4 files are rewritten.\n"
                             "The server's code names it too; change it there: src/config.c:2: "
                             "room 1000: the mortal start room (mortal_start_room)"));
    EXPECT_EQ(files(), Fixture);
    room->forceClose();
    Settle();
}

TEST_F(RenumberTest, DeleteRemovesTheExitsAndCommandsThatNameTheRoom) {
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    auto* rooms = Child<QListWidget>(room, QStringLiteral("listRoomSelect"));
    ClickLine(rooms, 1);
    ASSERT_EQ(rooms->selectedItems().size(), 1);
    ASSERT_TRUE(rooms->selectedItems().constFirst()->text().startsWith(QStringLiteral("1001")));

    // Cancel leaves everything.
    messages_.answer(MessageAnswer::Cancel);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonDelete")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().buttons, MessageButtons::DeleteRemoveCancel);
    // One exit leads here from room 1000 and one from room 2000, and the M command puts mobile
    // 1000 into the room. The G command names no room, so the count of commands is 1 although two
    // are removed.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 1001 is named by 2 exits and 1 zone command.\nDelete it, or "
                             "delete it and remove the references?"));
    EXPECT_EQ(files(), Fixture);

    messages_.answer(MessageAnswer::RemoveReferences);
    ClickLine(Child<QListWidget>(room, QStringLiteral("listRoomSelect")), 1);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonDelete")));
    std::map<std::string, std::string> expected = Fixture;
    // The M command and the G that hangs on it; the P after them runs on its own.
    expected["zon/10.zon"] =
        "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nP 0 1011 1 1010\nO 0 2010 1 1000\nS\n$\n";
    // The description still speaks of room 1001: only exits and commands count as references, not
    // words in a text.
    expected["wld/10.wld"] = "#1000\nHall~\nA hall. Room 1001 is north.\n1000\n~\n10 0 0\nS\n$\n";
    expected["wld/20.wld"] = "#2000\nTwenty~\n~\n20 0 0\nS\n$\n";
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(Child<QListWidget>(room, QStringLiteral("listRoomSelect"))->count(), 1);

    // One Undo brings back the room, both exits and both commands together, across three files.
    room->Undo();
    EXPECT_EQ(files(), Fixture);
    EXPECT_EQ(Child<QListWidget>(room, QStringLiteral("listRoomSelect"))->count(), 2);
    room->Redo();
    EXPECT_EQ(files(), expected);
    room->Undo();
    EXPECT_EQ(files(), Fixture);
    EXPECT_EQ(messages_.unused(), 0u);
    room->forceClose();
    Settle();
}

} // namespace
} // namespace zw::test
