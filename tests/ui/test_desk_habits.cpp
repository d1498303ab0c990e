// The habits of a desktop editor in the record editors: undo and redo of the file's
// changes, the find box, the keyboard shortcuts, the Tab order, the status line and
// windows that may be made larger.

#include "ui/RoomUiTest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace zw::test {
namespace {

class DeskHabits : public RoomUiTest {
protected:
    // Presses `key` with `modifiers` on `widget`, its window active as under a builder's
    void chord(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Chord(editor_.get(), widget, key, modifiers);
    }
    QString status() { return editor_->lastAction(); }
    QStringList shownLines() { return ShownLines(list()); }
};

TEST_F(DeskHabits, UndoAndRedoWriteTheFileBackStepByStep) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    const std::string fixture = roomFile();
    Type(room, QStringLiteral("textName"), QStringLiteral("The Great Hall"));
    saveAnswering();
    EXPECT_EQ(status(), QStringLiteral("Saved Room 3002"));
    const std::string saved = roomFile();
    selectLine(0);
    messages_.answerYes();
    Click(room, QStringLiteral("buttonDelete"));
    EXPECT_EQ(status(), QStringLiteral("Deleted Room 3001"));
    const std::string deleted = roomFile();
    EXPECT_EQ(room->history().count(), 2);

    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(status(), QStringLiteral("Undid Delete Room 3001"));
    EXPECT_EQ(list()->count(), 3);
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(roomFile(), fixture);
    EXPECT_EQ(status(), QStringLiteral("Undid Save Room 3002"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));
    EXPECT_FALSE(room->isChanged());

    chord(list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(status(), QStringLiteral("Redid Save Room 3002"));
    chord(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(roomFile(), deleted);
    EXPECT_EQ(status(), QStringLiteral("Redid Delete Room 3001"));
    EXPECT_EQ(messages_.count(), 2u) << "no question while nothing is unsaved";
}

// With unsaved edits an undo asks New's question first; inside a text box, Ctrl+Z is the
// box's own.
TEST_F(DeskHabits, UndoAsksBeforeDroppingEditsAndLeavesTextBoxesTheirOwn) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    Type(room, QStringLiteral("textName"), QStringLiteral("Renamed"));
    saveAnswering();
    const std::string saved = roomFile();
    Type(room, QStringLiteral("textName"), QStringLiteral("Not yet saved"));

    messages_.clear();
    messages_.answerNo();
    room->Undo();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(text("textName"), QStringLiteral("Not yet saved"));

    // Ctrl+Z in the name box takes back the typing, not the Save.
    QLineEdit* name = field("textName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("!"));
    chord(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(room->history().index(), 1);
}

// Save leaves the focus in the VNum box and no typing in the text boxes to undo: Ctrl+Z
// right after Ctrl+S undoes the Save, there or back in the box typed in. Typing not
// saved yet is the box's own to undo.
TEST_F(DeskHabits, CtrlZRightAfterCtrlSUndoesTheSave) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    const std::string fixture = roomFile();
    QLineEdit* name = field("textName");
    QLineEdit* vnum = field("textVNum");
    ASSERT_TRUE(name && vnum);

    Type(room, QStringLiteral("textName"), QStringLiteral("The Great Hall"));
    messages_.answerYes();
    chord(name, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(status(), QStringLiteral("Saved Room 3002"));
    ASSERT_EQ(QApplication::focusWidget(), vnum);
    chord(vnum, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(status(), QStringLiteral("Undid Save Room 3002"));
    EXPECT_EQ(roomFile(), fixture);
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));

    Type(room, QStringLiteral("textName"), QStringLiteral("The Small Hall"));
    messages_.answerYes();
    chord(name, Qt::Key_S, Qt::ControlModifier);
    const std::string saved = roomFile();
    ASSERT_NE(saved, fixture);
    chord(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(roomFile(), fixture) << "Ctrl+Z in the name box did not undo the Save";
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));
    EXPECT_EQ(room->history().index(), 0);

    chord(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(roomFile(), saved);
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("!"));
    messages_.clear();
    chord(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("textName"), QStringLiteral("The Small Hall"));
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(room->history().index(), 1);
    EXPECT_EQ(messages_.count(), 0U);
}

// A failed undo changes nothing and says why.
TEST_F(DeskHabits, AFailedUndoChangesNothingAndSaysWhy) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    Type(room, QStringLiteral("textName"), QStringLiteral("Renamed"));
    saveAnswering();
    const std::string saved = roomFile();
    // The folder cannot take a new file any more.
    QFile(dir_.path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QFile(path(QStringLiteral("30.wld"))).setPermissions(QFile::ReadOwner);
    messages_.clear();
    room->Undo();
    QFile(dir_.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile(path(QStringLiteral("30.wld"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(status(), QStringLiteral("Could not undo Save Room 3001"));
    EXPECT_EQ(roomFile(), saved);
    EXPECT_EQ(room->history().index(), 1) << "the step is still there to undo";
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tRenamed"));
}

TEST_F(DeskHabits, FindNarrowsTheListByNumberOrNameAndEscClearsIt) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    QLineEdit* find = field("textFind");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->parentWidget()->objectName(), QStringLiteral("frameRoomSelect"));
    Type(room, QStringLiteral("textFind"), QStringLiteral("HALL"));
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("3002\tThe Hall")});
    Type(room, QStringLiteral("textFind"), QStringLiteral("3003"));
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("3003\tThe Garden")});
    // The lines keep their places: a click on the one shown edits that room.
    DoubleClickLine(list(), 2);
    EXPECT_EQ(text("textName"), QStringLiteral("The Garden"));
    Key(find, Qt::Key_Escape);
    EXPECT_EQ(find->text(), QString());
    EXPECT_EQ(shownLines().size(), 3);
    EXPECT_TRUE(room->isVisible()) << "Esc in the find box closes nothing";

    chord(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->hasFocus());
}

TEST_F(DeskHabits, ShortcutsPressTheirButtons) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    Type(room, QStringLiteral("textName"), QStringLiteral("Keyed"));
    messages_.answerYes();
    chord(field("textName"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Room"));
    EXPECT_NE(roomFile().find("#3002\nKeyed~\n"), std::string::npos);

    chord(field("textName"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(room->currentIndex(), 3);
    EXPECT_EQ(text("textVNum"), QStringLiteral("30"));

    selectLine(0);
    messages_.answerNo();
    chord(list(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Room?"));
    EXPECT_EQ(list()->count(), 3);
}

// Tab runs from the top left to the bottom right, every field before the buttons.
TEST_F(DeskHabits, TabVisitsTheFieldsBeforeTheButtons) {
    open(QStringLiteral("three-rooms.wld"), 0);
    QWidget* start = field("textFind");
    QWidget* w = start;
    QStringList order;
    for (int i = 0; i < 200; ++i) {
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == editor_.get()) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
        if (w == start) {
            break;
        }
    }
    const qsizetype firstButton = order.indexOf(QStringLiteral("buttonNew"));
    ASSERT_GE(firstButton, 0) << order.join(' ').toStdString();
    for (const char* name : {"textFind", "listRoomSelect", "textVNum", "textName", "textDesc"}) {
        const qsizetype at = order.indexOf(QString::fromLatin1(name));
        EXPECT_GE(at, 0) << name;
        EXPECT_LT(at, firstButton) << name << " comes after the buttons";
    }
    EXPECT_LT(order.indexOf(QStringLiteral("textVNum")), order.indexOf(QStringLiteral("textName")));
    EXPECT_LT(order.indexOf(QStringLiteral("textName")), order.indexOf(QStringLiteral("textDesc")));
}

TEST_F(DeskHabits, TheStatusLineNamesTheFileAndItsDialect) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    auto* line = Child<QStatusBar>(room, QStringLiteral("statusLine"));
    auto* file = Child<QLabel>(room, QStringLiteral("labelFile"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), QDir::toNativeSeparators(path(QStringLiteral("30.wld"))) +
                                QStringLiteral("  (CircleMUD 3)"));
    EXPECT_GT(line->mapTo(room, QPoint(0, 0)).y(),
              button("buttonSave")->mapTo(room, QPoint(0, 0)).y())
        << "the status line stands along the bottom";
    EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [0/99]")) << "the caption stays";
}

// The window opens at its layout's size and grows; the list and the description grow with
// it, and the description box shows 80 columns.
TEST_F(DeskHabits, TheWindowGrowsWithItsListAndDescription) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    const QSize before = room->size();
    const int widths = list()->width() + desc()->width();
    const int descHeight = desc()->height();
    EXPECT_GE(desc()->viewport()->width(),
              desc()->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('x'))));
    room->resize(before + QSize(300, 200));
    Settle();
    EXPECT_GT(list()->width() + desc()->width(), widths);
    EXPECT_GT(desc()->height(), descHeight);
}

} // namespace
} // namespace zw::test
