// The References window: opened by an editor's References button and by Ctrl+R on the
// record the editor shows, every place of the world that names it grouped by the kind of
// file, and a double-click into the editor of that place.

#include "ShellTest.h"
#include "rooms/windows/formRoom.h"
#include "worlds/windows/formReferences.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// The tests answer file dialogs and message boxes through the two scripted members. Two tests
// drive the real formRoom that openRooms() returns over a copy of the stock CircleMUD world; the
// third walks a tbaMUD copy through seven editors. The References window is looked up after a
// click on buttonReferences, and later checks reuse the same window or label pointer to see it
// refreshed in place.
class ReferencesTest : public ShellTest {
protected:
    formRoom* openRooms() {
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) -> std::unique_ptr<RecordEditor> {
            return std::make_unique<formRoom>(g);
        };
        startMain(std::move(editors));
        // The path is scripted before the menu action, because the file dialog wants its answer
        // while the action runs.
        dialogs_.choose(path(QStringLiteral("world/wld/30.wld")));
        // An ASSERT macro cannot stand in a function that returns a value, so a failed trigger is
        // only recorded here and the caller's null check ends the test.
        EXPECT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
        return qobject_cast<formRoom*>(FindWindow(QStringLiteral("formRoom")));
    }
    // Each group's caption and its lines, "WHERE  WHAT".
    static QStringList Lines(QTreeWidget* list) {
        QStringList lines;
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = list->topLevelItem(g);
            lines << group->text(0);
            for (int i = 0; i < group->childCount(); ++i) {
                lines << QStringLiteral("  ") + group->child(i)->text(0) + QStringLiteral("  ") +
                             group->child(i)->text(1);
            }
        }
        return lines;
    }
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_F(ReferencesTest, ListsWhatNamesTheRoomAndOpensItsEditorThere) {
    if (!copyStockWorld()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    // Records count from zero and 30.wld starts at room 3000, so index 1 is room 3001; the next
    // line confirms it before anything depends on it.
    room->LoadRecord(1);
    ASSERT_EQ(Child<QLineEdit>(room, QStringLiteral("textVNum"))->text(), QStringLiteral("3001"));
    auto* button = Child<QPushButton>(room, QStringLiteral("buttonReferences"));
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
    ASSERT_TRUE(Click(room, QStringLiteral("buttonReferences")));
    Settle();

    auto* window = FindWindowAs<formReferences>(QStringLiteral("formReferences"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listReferences"));
    ASSERT_NE(list, nullptr);
    // The captions' counts, 2 and 7, add up to the 9 in the label below. Within 30.wld the rows
    // follow the line number as a number: 13, 130, 1189, 1371. Sorted as text, 1189 would come
    // first.
    const QStringList expected = {
        QStringLiteral("Zone commands (2)"),
        QStringLiteral("  zon/30.zon:150  the R command at line 150 of 30.zon"),
        QStringLiteral("  zon/30.zon:151  the O command at line 151 of 30.zon"),
        QStringLiteral("Rooms (exits and keys) (7)"),
        QStringLiteral("  wld/0.wld:11  the up exit of room 0"),
        QStringLiteral("  wld/12.wld:90  the down exit of room 1204"),
        QStringLiteral("  wld/25.wld:3324  the up exit of room 2683"),
        QStringLiteral("  wld/30.wld:13  the east exit of room 3000"),
        QStringLiteral("  wld/30.wld:130  the north exit of room 3005"),
        QStringLiteral("  wld/30.wld:1189  the south exit of room 3054"),
        QStringLiteral("  wld/30.wld:1371  the west exit of room 3063"),
    };
    EXPECT_EQ(Lines(list), expected);
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("labelReferences"))->text(),
              QStringLiteral("room 3001: 9 references"));

    // A double-click on the exit of room 3005 shows that room in the editor.
    QTreeWidgetItem* exit = list->topLevelItem(1)->child(4);
    ASSERT_EQ(exit->text(0), QStringLiteral("wld/30.wld:130"));
    // The row has to be scrolled into view first, since visualItemRect() gives viewport
    // coordinates and a click outside the viewport would hit nothing.
    list->scrollToItem(exit);
    const QPoint at = list->visualItemRect(exit).center();
    // An item view accepts a double-click only on the item that was pressed last, so a single
    // click goes first. Both are sent to the viewport, which receives the mouse events of a scroll
    // area.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    // The streamed text is evaluated only when the assertion fails, and then count() is not zero,
    // so last() has a message to return.
    ASSERT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textVNum"))->text(), QStringLiteral("3005"));

    // Ctrl+R lists what names the room the editor now shows.
    room->activateWindow();
    QTest::keyClick(room, Qt::Key_R, Qt::ControlModifier);
    Settle();
    // The window pointer from the first listing is still used: the shortcut refills that window
    // for room 3005.
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("labelReferences"))->text(),
              QStringLiteral("room 3005: 7 references"));
    room->forceClose();
    Settle();
}

// Clicks References once and then watches the same label while the world changes underneath: 9
// references, 8 after room 3005 is deleted, 9 again after Undo.
TEST_F(ReferencesTest, FollowsTheChangesOfTheWorldsFiles) {
    if (!copyStockWorld()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    formRoom* room = openRooms();
    ASSERT_NE(room, nullptr);
    room->LoadRecord(1);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonReferences")));
    Settle();
    auto* window = FindWindowAs<formReferences>(QStringLiteral("formReferences"));
    ASSERT_NE(window, nullptr);
    auto* label = Child<QLabel>(window, QStringLiteral("labelReferences"));
    ASSERT_EQ(label->text(), QStringLiteral("room 3001: 9 references"));

    // Room 3005, whose north exit leads to 3001, deleted (others name it: its Delete asks
    // with them, and Delete leaves them).
    auto* rooms = Child<QListWidget>(room, QStringLiteral("listRoomSelect"));
    // Row 5 counts from zero from room 3000, which makes it 3005. The check on the next line keeps
    // a shifted list from deleting another room.
    ClickLine(rooms, 5);
    ASSERT_TRUE(rooms->selectedItems().constFirst()->text().startsWith(QStringLiteral("3005")));
    // The answer is queued before the click, because Delete puts its question while the click is
    // being handled.
    messages_.answerYes();
    ASSERT_TRUE(Click(room, QStringLiteral("buttonDelete")));
    Settle();
    EXPECT_EQ(label->text(), QStringLiteral("room 3001: 8 references"));
    room->Undo();
    Settle();
    EXPECT_EQ(label->text(), QStringLiteral("room 3001: 9 references"));
    room->forceClose();
    Settle();
}

// Every editor of a kind other records name has References and Renumber; the zone and
// shop editors, whose records nothing names by number, have neither.
TEST_F(ReferencesTest, EveryEditorOfANamedKindHasTheButtons) {
    // The null test comes first since a path cannot be built from a null pointer. The trg
    // directory is required because the trigger case opens a file in it.
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    if (tba == nullptr || !fs::is_directory(fs::path(tba) / "trg")) {
        GTEST_SKIP() << "the stock tbaMUD world is not there (set ZW_TBA_WORLD_DIR)";
    }
    // The second argument is the directory the copy goes by in the paths of the cases below, all
    // of which start with "tba/".
    const fs::path copy = copyWorld(tba, QStringLiteral("tba"));
    struct Case {
        const char* menu;
        const char* file;
        const char* window;
        bool buttons;
        const char* label; // what References lists first, "" for none
    };
    // Opening a file shows its first record, so no LoadRecord() is needed: 30.mob gives mobile
    // 3000, 1.qst gives quest 100. The labels stop after the colon, which leaves the number of
    // references unchecked.
    const Case cases[] = {
        {"menuRoomOpen", "tba/wld/30.wld", "formRoom", true, "room 3000: "},
        {"menuMobileOpen", "tba/mob/30.mob", "formMobile", true, "mobile 3000: "},
        {"menuObjectOpen", "tba/obj/30.obj", "formObject", true, "object 3000: "},
        {"menuTriggerOpen", "tba/trg/30.trg", "formTrigger", true, "trigger 3000: "},
        {"menuQuestOpen", "tba/qst/1.qst", "formQuest", true, "quest 100: "},
        {"menuZoneOpen", "tba/zon/30.zon", "formZone", false, ""},
        {"menuShopOpen", "tba/shp/30.shp", "formShop", false, ""},
    };
    startMain(StandInEditors());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        dialogs_.choose(path(QString::fromLatin1(c.file)));
        ASSERT_TRUE(trigger(QString::fromLatin1(c.menu)));
        QWidget* editor = FindWindow(QString::fromLatin1(c.window));
        ASSERT_NE(editor, nullptr);
        for (const char* name : {"buttonReferences", "buttonRenumber"}) {
            auto* button = Child<QPushButton>(editor, QString::fromLatin1(name));
            // One comparison serves both kinds of editor: a button that is missing or hidden
            // counts as not there, which is what the zone and shop cases expect.
            EXPECT_EQ(button != nullptr && button->isVisible(), c.buttons) << name;
        }
        if (c.buttons) {
            ASSERT_TRUE(Click(editor, QStringLiteral("buttonReferences")));
            Settle();
            auto* window = FindWindowAs<formReferences>(QStringLiteral("formReferences"));
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(Child<QLabel>(window, QStringLiteral("labelReferences"))
                            ->text()
                            .startsWith(QString::fromLatin1(c.label)))
                << Child<QLabel>(window, QStringLiteral("labelReferences"))->text().toStdString();
        }
        // Closes this round's editor before the next file is opened. The cast is null for an
        // editor that is not a FileWindow, and such a window is left open.
        if (auto* file = qobject_cast<FileWindow*>(editor)) {
            file->forceClose();
        }
        Settle();
    }
}

} // namespace
} // namespace zw::test
