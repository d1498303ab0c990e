// Tab in the several-line text boxes: it moves the focus on as in every other box and
// leaves the text alone; Ctrl+Tab types a tab character.

#include "MobileUiTest.h"
#include "RoomUiTest.h"
#include "ZoneFileUiTest.h"
#include "quests/windows/formQuest.h"
#include "triggers/windows/formTrigger.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

namespace zw::test {
namespace {

// Presses Tab in the window's box `box`, then Ctrl+Tab; `name` says which box.
void ExpectTabMovesOnAndCtrlTabTypes(QWidget* window, const char* name,
                                     const char* box = "textDesc") {
    // Every failure below then carries the box's name, as one test may run these checks on several
    // boxes.
    SCOPED_TRACE(name);
    ASSERT_NE(window, nullptr);
    auto* text = Child<QPlainTextEdit>(window, QString::fromLatin1(box));
    ASSERT_NE(text, nullptr);
    text->setPlainText(QStringLiteral("A line."));
    text->setFocus();
    // The cursor goes to the end so that a tab typed by mistake would show up after the full stop.
    text->moveCursor(QTextCursor::End);
    Settle();
    // Fatal on purpose: if the box never had the focus, the later checks that the focus has left
    // it would pass without proving anything.
    ASSERT_EQ(QApplication::focusWidget(), text);

    QTest::keyClick(text, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("A line."));
    EXPECT_NE(QApplication::focusWidget(), text) << "Tab left the focus in the box";

    // Tab has moved the focus away, so the box takes it back first. Qt reports Shift+Tab as
    // Key_Backtab with the Shift modifier, not as Key_Tab.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("A line."));
    EXPECT_NE(QApplication::focusWidget(), text) << "Shift+Tab left the focus in the box";

    text->setFocus();
    // With the cursor at the end, the seven characters of "A line." become eight, the tab last.
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("A line.\t"));
    EXPECT_EQ(QApplication::focusWidget(), text);
}

class RoomTextBoxes : public RoomUiTest {};

TEST_F(RoomTextBoxes, TabMovesOnFromTheRoomDoorAndExtraDescriptionTexts) {
    open(QStringLiteral("doors.wld"));
    ExpectTabMovesOnAndCtrlTabTypes(editor_.get(), "room description");

    Click(editor_.get(), QStringLiteral("buttonExitNorth"));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ExpectTabMovesOnAndCtrlTabTypes(door, "door description");
    // The checks leave the door's text changed to "A line." and a tab, so the answer to a question
    // is set before Cancel is pressed.
    messages_.answerYes();
    Click(door, QStringLiteral("buttonCancel"));

    Click(editor_.get(), QStringLiteral("buttonExtraDescs"));
    ExpectTabMovesOnAndCtrlTabTypes(FindWindow(QStringLiteral("formRoomExtraDescs")),
                                    "extra description");
}

class MobileTextBoxes : public MobileUiTest {};

TEST_F(MobileTextBoxes, TabMovesOnFromTheDetailedDescription) {
    open(QStringLiteral("three-mobiles.mob"));
    ExpectTabMovesOnAndCtrlTabTypes(openDialog("buttonDDesc", "formMobileDesc"),
                                    "detailed description");
}

class TriggerTextBoxes : public ZoneFileUiTest<formTrigger> {};

TEST_F(TriggerTextBoxes, TabMovesOnFromTheScript) {
    // The copy is named for the zone number that open(30) passes, and must be there before it.
    copyFixture(QStringLiteral("triggers-ui/three-triggers.trg"), QStringLiteral("30.trg"));
    open(30);
    ExpectTabMovesOnAndCtrlTabTypes(editor_.get(), "script", "textScript");
}

class QuestTextBoxes : public ZoneFileUiTest<formQuest> {};

TEST_F(QuestTextBoxes, TabMovesOnFromTheMessages) {
    copyFixture(QStringLiteral("quests-ui/three-quests.qst"), QStringLiteral("30.qst"));
    open(30);
    // Each name serves as both the trace label and the object name. A fatal failure ends only that
    // call, so the remaining boxes are still checked.
    for (const char* box : {"textInfo", "textDone", "textQuit"}) {
        ExpectTabMovesOnAndCtrlTabTypes(editor_.get(), box, box);
    }
}

} // namespace
} // namespace zw::test
