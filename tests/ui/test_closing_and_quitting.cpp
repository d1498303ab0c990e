// Closing the main window and quitting the program while an editor is open: every way
// the desktop or the builder ends the program asks about an editor's unsaved edits (its
// Quit question when the ending goes through the main window, its Cancel question when
// it closes the editor itself), keeps everything open on No, and ends at once when
// nothing is unsaved.

#include "ShellTest.h"
#include "app/ProgramKinds.h"
#include "rooms/windows/formRoom.h"

#include <functional>

namespace zw::test {
namespace {

// One way of ending the program; true when the program would end. `question` is what an
// editor with unsaved edits asks: "Changes to Room Not Saved.\n<question> Anyway?".
struct Ending {
    const char* name;
    const char* question;
    std::function<bool(formMain&, QWidget& editor)> end;
};

// A room with an exit north, whose door dialog can be opened.
const std::string RoomWithExit = "#3000\nThe Reading Room~\nA small room.\n~\n30 0 0\n"
                                 "D0\n~\n~\n0 0 3001\nS\n$\n";

const Ending Endings[] = {
    // Alt+F4 or the close box of the main window.
    {"main window closed", "Quit", [](formMain& main, QWidget&) { return main.close(); }},
    // Every window is closed, in either order (the desktop's, or Qt's closeAllWindows,
    // whose order is not fixed); the first refusal stops it.
    {"every window closed, editor first", "Cancel",
     [](formMain& main, QWidget& editor) { return editor.close() && main.close(); }},
    {"every window closed, main window first", "Quit",
     [](formMain& main, QWidget& editor) { return main.close() && editor.close(); }},
    // The editor's own Cancel, then the main window's close box.
    {"editor cancelled, then main window closed", "Cancel",
     [](formMain& main, QWidget& editor) {
         return Click(&editor, QStringLiteral("buttonCancel")) &&
                FindWindow(QStringLiteral("formRoom")) == nullptr && main.close();
     }},
    // QApplication::quit: Qt closes every visible window and refuses the quit when one
    // stays open; the main window asks the editors first.
    {"application quit", "Quit",
     [](formMain&, QWidget&) {
         QEvent quit(QEvent::Quit);
         QCoreApplication::sendEvent(qApp, &quit);
         return quit.isAccepted();
     }},
    // The session ends: the main window's answer to commitDataRequest.
    {"session ends", "Quit", [](formMain& main, QWidget&) { return main.closeOpenWindow(); }},
};

class ClosingTest : public ShellTest {
protected:
    // The main window with the room editor open on wld/30.wld.
    QWidget* openRoomEditor() {
        EditorFactories editors;
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        startMain(std::move(editors));
        writeFile(QStringLiteral("wld/30.wld"), RoomWithExit);
        EXPECT_TRUE(
            openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    void expectAllClosed(const char* way) {
        Settle();
        EXPECT_FALSE(main_->isVisible()) << way;
        EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr) << way;
        EXPECT_EQ(FindWindow(QStringLiteral("formRoomDoor")), nullptr) << way;
        EXPECT_EQ(main_->openWindow(), nullptr) << way;
        EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), RoomWithExit) << way;
    }
};

TEST_F(ClosingTest, NothingUnsavedEndsAtOnceEveryTime) {
    for (const Ending& ending : Endings) {
        SCOPED_TRACE(ending.name);
        QWidget* editor = openRoomEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(ending.end(*main_, *editor));
        EXPECT_EQ(messages_.count(), 0u);
        if (std::string(ending.name) != "session ends") {
            expectAllClosed(ending.name);
        } else {
            // The session manager ends the program; the editor is closed already.
            EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
        }
        main_.reset();
        Settle();
    }
}

TEST_F(ClosingTest, UnsavedEditsAskTheQuestionOfTheEnding) {
    for (const Ending& ending : Endings) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(ending.name) + (yes ? ", Yes" : ", No"));
            messages_.clear();
            QWidget* editor = openRoomEditor();
            ASSERT_NE(editor, nullptr);
            Type(editor, QStringLiteral("textName"), QStringLiteral("Changed"));
            messages_.answer(yes ? MessageAnswer::Yes : MessageAnswer::No);

            EXPECT_EQ(ending.end(*main_, *editor), yes);
            ASSERT_EQ(messages_.count(), 1u);
            EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
            EXPECT_EQ(messages_.last().text,
                      QStringLiteral("Changes to Room Not Saved.\n%1 Anyway?")
                          .arg(QString::fromLatin1(ending.question)));
            Settle();
            if (yes) {
                EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
            } else {
                // Everything stays as it was, the edit included.
                EXPECT_TRUE(main_->isVisible());
                EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";
                EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), editor);
                EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textName"))->text(),
                          QStringLiteral("Changed"));
                EXPECT_EQ(main_->openWindow(), editor);
            }
            EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), RoomWithExit);
            if (main_->openWindow()) {
                main_->openWindow()->forceClose();
            }
            main_.reset();
            Settle();
        }
    }
}

// With two editors holding unsaved edits, a quit asks each in turn, and a No on the second
// keeps both open, the first one's edits included; Yes to both closes them.
TEST_F(ClosingTest, EachEditorWithUnsavedEditsIsAskedInTurn) {
    for (const bool yesToSecond : {false, true}) {
        SCOPED_TRACE(yesToSecond ? "Yes, Yes" : "Yes, No");
        messages_.clear();
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        startMain(std::move(editors));
        writeFile(QStringLiteral("wld/30.wld"), RoomWithExit);
        writeFile(QStringLiteral("wld/31.wld"), "#3100\nThe Yard~\nA yard.\n~\n31 0 0\nS\n$\n");
        ASSERT_TRUE(
            openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
        ASSERT_TRUE(
            openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/31.wld"))));
        const std::vector<FileWindow*> open = main_->openEditors();
        ASSERT_EQ(open.size(), 2u);
        Type(open[0], QStringLiteral("textName"), QStringLiteral("First"));
        Type(open[1], QStringLiteral("textName"), QStringLiteral("Second"));
        messages_.answerYes();
        messages_.answer(yesToSecond ? MessageAnswer::Yes : MessageAnswer::No);

        EXPECT_EQ(main_->close(), yesToSecond);
        ASSERT_EQ(messages_.count(), 2u);
        for (const MessageRequest& asked : messages_.shown()) {
            EXPECT_EQ(asked.title, QStringLiteral("Room Not Saved"));
            EXPECT_EQ(asked.text, QStringLiteral("Changes to Room Not Saved.\nQuit Anyway?"));
        }
        Settle();
        if (yesToSecond) {
            EXPECT_TRUE(main_->openEditors().empty());
        } else {
            ASSERT_EQ(main_->openEditors().size(), 2u);
            EXPECT_EQ(Child<QLineEdit>(open[0], QStringLiteral("textName"))->text(),
                      QStringLiteral("First"));
            EXPECT_TRUE(open[0]->isChanged());
            for (FileWindow* editor : open) {
                editor->forceClose();
            }
        }
        EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), RoomWithExit);
        main_.reset();
        Settle();
    }
}

// A dialog open over the editor is closed first, as its own close box would: a door
// dialog without input closes without a word, one with input asks its own Cancel
// question; the editor then asks its Quit question.
TEST_F(ClosingTest, ADialogOverTheEditorIsClosedFirst) {
    QWidget* editor = openRoomEditor();
    ASSERT_NE(editor, nullptr);
    Type(editor, QStringLiteral("textName"), QStringLiteral("Changed"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonExitNorth")));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    Type(door, QStringLiteral("textKeywords"), QStringLiteral("gate"));

    // The door's question answered No: nothing closes.
    messages_.answerNo();
    EXPECT_FALSE(main_->close());
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Door Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoomDoor")), door);
    EXPECT_NE(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(main_->isVisible());

    // Yes to the door, then the editor's own question.
    messages_.answerYes();
    messages_.answerYes();
    EXPECT_TRUE(main_->close());
    ASSERT_EQ(messages_.count(), 3u);
    EXPECT_EQ(messages_.shown()[1].text,
              QStringLiteral("Changes to Door Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Room Not Saved.\nQuit Anyway?"));
    expectAllClosed("door, then editor");
}

// Every editor kind asks its Quit question with its own word, in the order the editors
// were opened; the editor's own Cancel still asks its Cancel question.
TEST_F(ClosingTest, EveryEditorAsksWithItsOwnWord) {
    struct Opened {
        const char* menu;    // the Open item
        const char* fixture; // of tests/data
        const char* file;    // its place in the folder
        const char* window;
        const char* field; // a box the edit types in
        const char* word;
    };
    const Opened editors[] = {
        {"menuRoomOpen", "rooms-ui/three-rooms.wld", "wld/30.wld", "formRoom", "textName", "Room"},
        {"menuMobileOpen", "mobiles-ui/three-mobiles.mob", "mob/30.mob", "formMobile", "textSDesc",
         "Mobile"},
        {"menuObjectOpen", "objects-ui/three-objects.obj", "obj/30.obj", "formObject", "textSDesc",
         "Object"},
        {"menuShopOpen", "shops/three-shops.shp", "shp/30.shp", "formShop", "textBuyFactor",
         "Shop"},
        {"menuZoneOpen", "zones-ui/50.zon", "zon/50.zon", "formZone", "textName", "Zone"},
    };
    for (const char* name : {"wld", "mob", "obj", "shp", "zon"}) {
        folder(QString::fromLatin1(name));
    }
    // The zone's rooms, mobiles and objects, which its editor reads beside it.
    for (const char* kind : {"wld", "mob", "obj"}) {
        const QString name = QStringLiteral("%1/45.%1").arg(QString::fromLatin1(kind));
        copyFixture(QStringLiteral("zones-ui/45.%1").arg(QString::fromLatin1(kind)), name);
    }
    main_ = std::make_unique<formMain>(globals_, ProgramKinds(), recentPath());
    main_->show();
    Settle();
    for (const Opened& e : editors) {
        SCOPED_TRACE(e.word);
        copyFixture(QString::fromLatin1(e.fixture), QString::fromLatin1(e.file));
        ASSERT_TRUE(openThrough(QString::fromLatin1(e.menu), path(QString::fromLatin1(e.file))));
        QWidget* editor = FindWindow(QString::fromLatin1(e.window));
        ASSERT_NE(editor, nullptr);
        Type(editor, QString::fromLatin1(e.field), QStringLiteral("1.5"));
    }
    ASSERT_EQ(main_->openEditors().size(), std::size(editors));
    for (FileWindow* editor : main_->openEditors()) {
        EXPECT_TRUE(editor->isChanged()) << editor->objectName().toStdString();
    }
    ASSERT_EQ(messages_.count(), 0u)
        << messages_.last().title.toStdString() << ": " << messages_.last().text.toStdString();

    // No to the third: the first two were asked, nothing closed.
    messages_.answerYes();
    messages_.answerYes();
    messages_.answerNo();
    EXPECT_FALSE(main_->close());
    ASSERT_EQ(messages_.count(), 3u);
    EXPECT_EQ(main_->openEditors().size(), std::size(editors));

    // The shop editor's own Cancel asks its Cancel question.
    messages_.clear();
    messages_.answerNo();
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formShop")), QStringLiteral("buttonCancel")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Shop Not Saved.\nCancel Anyway?"));
    EXPECT_NE(FindWindow(QStringLiteral("formShop")), nullptr);

    messages_.clear();
    for (std::size_t i = 0; i < std::size(editors); ++i) {
        messages_.answerYes();
    }
    EXPECT_TRUE(main_->close());
    ASSERT_EQ(messages_.count(), std::size(editors));
    for (std::size_t i = 0; i < std::size(editors); ++i) {
        const QString word = QString::fromLatin1(editors[i].word);
        EXPECT_EQ(messages_.shown()[i].title, word + QStringLiteral(" Not Saved"));
        EXPECT_EQ(messages_.shown()[i].text,
                  QStringLiteral("Changes to %1 Not Saved.\nQuit Anyway?").arg(word));
    }
    Settle();
    EXPECT_TRUE(main_->openEditors().empty());
    for (const Opened& e : editors) {
        EXPECT_EQ(readFile(QString::fromLatin1(e.file)),
                  readFixture(QString::fromLatin1(e.fixture)))
            << e.file;
    }
}

} // namespace
} // namespace zw::test
