// The trigger editor, opened as a builder opens it: through the main window's Trigger
// menu, on tbaMUD's stock trigger file 30.trg and on small files of its own.

#include "ShellTest.h"
#include "triggers/records/TriggerReader.h"
#include "triggers/windows/ScriptEdit.h"
#include "triggers/windows/formTrigger.h"
#include "ui/StockTbaFiles.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

namespace zw::test {
namespace {

class TriggerEditor : public ShellTest {
protected:
    // Opens `name` of the folder trg/ through Trigger > Open Trigger File.
    formTrigger* openTrg(const QString& name) {
        return openFileThrough<formTrigger>("menuTriggerOpen", "trg", name, "formTrigger");
    }
    bool checked(QWidget* window, const char* name) { return Ticked(window, name); }
    // The box of that name shown on the window, or nullptr.
    QCheckBox* shownBox(QWidget* window, const char* name) {
        auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name));
        return box && box->isVisible() ? box : nullptr;
    }
    QString text(QWidget* window, const char* name) { return FieldText(window, name); }
    QPlainTextEdit* script(QWidget* window) {
        return Child<QPlainTextEdit>(window, QStringLiteral("textScript"));
    }
    std::string trgFile(const char* name) const {
        return readFile(QStringLiteral("trg/") + QString::fromLatin1(name));
    }
    QListWidget* findings(QWidget* window) {
        return Child<QListWidget>(window, QStringLiteral("listScriptFindings"));
    }
    // The findings as listed once the lint has read the script after the last edit.
    QStringList findingsShown(QWidget* window) {
        auto* timer = window->findChild<QTimer*>(QStringLiteral("timerScriptLint"));
        EXPECT_NE(timer, nullptr);
        if (timer) {
            EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }))
                << "the lint never ran";
        }
        QListWidget* list = findings(window);
        return list ? ShownLines(list) : QStringList();
    }
    // Puts the cursor at the end of the script and types `lines` there, Enter between.
    void typeAtEnd(QPlainTextEdit* box, const QStringList& lines) {
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTest::keyClicks(box, lines[i]);
        }
    }
    void save(QWidget* window) {
        messages_.answerYes(); // Overwrite Existing Trigger?
        ASSERT_TRUE(Click(window, QStringLiteral("buttonSave")));
    }
};

// One mobile trigger with type bits the table knows ("g") and one it has no box for ("U").
const std::string GreetAndMore = "#100\n"
                                 "Greeter~\n"
                                 "0 gU 100\n"
                                 "~\n"
                                 "say Hello.\n"
                                 "~\n"
                                 "$~\n";

TEST_F(TriggerEditor, ShowsStockTriggerAndSavesOneFieldAsOneLine) {
    folder(QStringLiteral("trg"));
    if (!CopyStock("trg", path(QStringLiteral("trg/30.trg")))) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    const std::string stock = trgFile("30.trg");
    formTrigger* editor = openTrg(QStringLiteral("30.trg"));
    ASSERT_NE(editor, nullptr) << (messages_.count() ? messages_.last().text.toStdString() : "");
    EXPECT_EQ(messages_.count(), 0u);
    auto* list = Child<QListWidget>(editor, QStringLiteral("listTriggerSelect"));
    ASSERT_EQ(list->count(), editor->recordCount());
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("3000\tMage Guildguard - 3024"));
    ExpectCaptions<QGroupBox>(editor, {{"frameTriggerSelect", "Trigger Select"},
                                       {"frameName", "Name"},
                                       {"frameAttach", "Attaches To"},
                                       {"frameTypes", "Trigger Types"},
                                       {"frameNumArg", "Numeric Argument"},
                                       {"frameArgument", "Argument List"},
                                       {"frameScript", "Script"}});
    ExpectCaptions<QRadioButton>(editor, {{"optionAttachMobile", "Mobile"},
                                          {"optionAttachObject", "Object"},
                                          {"optionAttachRoom", "Room"}});

    // #3000: "0 q 100", a mobile's Leave trigger.
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("3000"));
    EXPECT_EQ(text(editor, "textName"), QStringLiteral("Mage Guildguard - 3024"));
    EXPECT_TRUE(checked(editor, "optionAttachMobile"));
    EXPECT_TRUE(checked(editor, "checkTypeLeave"));
    EXPECT_FALSE(checked(editor, "checkTypeGreet"));
    EXPECT_EQ(text(editor, "textNumArg"), QStringLiteral("100"));
    EXPECT_EQ(text(editor, "textArgument"), QString());
    QPlainTextEdit* box = script(editor);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(FromDisplay(box->toPlainText()), editor->document()[0].script);
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("\n  * Stop them if they are not")));
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box->font().family(), QStringLiteral("Courier New"));

    Type(editor, QStringLiteral("textNumArg"), QStringLiteral("50"));
    save(editor);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Trigger?"));
    std::string want = stock;
    want.replace(want.find("0 q 100\n"), 8, "0 q 50\n");
    EXPECT_EQ(trgFile("30.trg"), want) << "one line changed, every other trigger as read";
    EXPECT_FALSE(editor->isChanged());
    SavePicture(editor, QStringLiteral("formTrigger"));
}

// The script's box takes the builder's lines as typed: Enter starts a line at its edge,
// whatever the line before it is indented by, and the lines around are left as they are.
TEST_F(TriggerEditor, TypingInTheScriptChangesOnlyTheLinesTyped) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Guard~\n"
                                           "0 c 100\n"
                                           "kneel~\n"
                                           "if %actor.is_pc%\n"
                                           "\t  %send% %actor% No.\n"
                                           "end\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(text(editor, "textArgument"), QStringLiteral("kneel"));
    QPlainTextEdit* box = script(editor);
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::EndOfLine);
    box->setTextCursor(cursor);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("halt"));
    EXPECT_TRUE(editor->isChanged());
    save(editor);
    EXPECT_EQ(trgFile("1.trg"), "#100\n"
                                "Guard~\n"
                                "0 c 100\n"
                                "kneel~\n"
                                "if %actor.is_pc%\n"
                                "\t  %send% %actor% No.\n"
                                "halt\n"
                                "end\n"
                                "~\n"
                                "$~\n");
}

// Another attach kind shows its own table's boxes; a bit keeps its place (the server
// keeps the bits), and a bit no table has a box for is written back as read.
TEST_F(TriggerEditor, TheAttachKindSwapsTheTypeBoxesAndKeepsEveryBit) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), GreetAndMore);
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(checked(editor, "optionAttachMobile"));
    ASSERT_NE(shownBox(editor, "checkTypeGreet"), nullptr);
    EXPECT_TRUE(checked(editor, "checkTypeGreet"));
    EXPECT_NE(shownBox(editor, "checkTypeDamage"), nullptr);

    struct AttachCase {
        const char* option;
        const char* bitG;     // the box of bit "g" in the kind's table
        const char* onlyHere; // a box of this kind's table alone
        const char* gone;     // a box of the mobiles' table that this kind has not
    };
    const AttachCase cases[] = {
        {"optionAttachObject", "checkTypeGet", "checkTypeConsume", "checkTypeGreet"},
        {"optionAttachRoom", "checkTypeEnter", "checkTypeZoneReset", "checkTypeDamage"},
        {"optionAttachMobile", "checkTypeGreet", "checkTypeGreetAll", "checkTypeEnter"},
    };
    for (const AttachCase& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(Click(editor, QString::fromLatin1(c.option)));
        QCheckBox* g = shownBox(editor, c.bitG);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isChecked());
        EXPECT_NE(shownBox(editor, c.onlyHere), nullptr);
        EXPECT_EQ(shownBox(editor, c.gone), nullptr);
        int ticked = 0;
        for (QCheckBox* box : editor->findChildren<QCheckBox*>()) {
            ticked += box->isVisible() && box->isChecked() ? 1 : 0;
        }
        EXPECT_EQ(ticked, 1) << "only bit g has a box";
    }

    // Back at the mobiles' kind with nothing else changed: the line as read.
    save(editor);
    EXPECT_EQ(trgFile("1.trg"), GreetAndMore);

    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachRoom")));
    ASSERT_TRUE(Click(editor, QStringLiteral("checkTypeDrop")));
    save(editor);
    std::string want = GreetAndMore;
    want.replace(want.find("0 gU 100"), 8, "2 ghU 100");
    EXPECT_EQ(trgFile("1.trg"), want);
}

// The lint reads the script as the builder types: a stray "end" is listed at its line, a
// click on it puts the cursor there, and the fix empties the list. The script is not
// touched by any of it.
TEST_F(TriggerEditor, TheScriptFindingsFollowTheTypingAndLeadToTheirLine) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Guard~\n"
                                           "0 g 100\n"
                                           "~\n"
                                           "if %actor.is_pc%\n"
                                           "  say Halt.\n"
                                           "end\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    QListWidget* list = findings(editor);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(findingsShown(editor), QStringList()) << "a clean script has no findings";

    QPlainTextEdit* box = script(editor);
    typeAtEnd(box, {QStringLiteral("say Move along."), QStringLiteral("end")});
    const QString typed = box->toPlainText();
    const QStringList shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("line 5: "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("'end' without 'if'"))) << shown[0].toStdString();

    // The cursor elsewhere, the focus on the list: a click leads back to line 5.
    box->moveCursor(QTextCursor::Start);
    list->setFocus();
    ClickLine(list, 0);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->textCursor().blockNumber(), 4);
    EXPECT_EQ(box->textCursor().positionInBlock(), 0);
    // Enter on the finding does the same.
    box->moveCursor(QTextCursor::Start);
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(messages_.count(), 0u) << "Enter on a finding presses no button";
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->textCursor().blockNumber(), 4);
    EXPECT_EQ(box->toPlainText(), typed) << "the findings never change the script";

    // The fix: the stray line removed.
    box->moveCursor(QTextCursor::End);
    box->moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(findingsShown(editor), QStringList());
    save(editor);
    EXPECT_EQ(trgFile("1.trg"), "#100\n"
                                "Guard~\n"
                                "0 g 100\n"
                                "~\n"
                                "if %actor.is_pc%\n"
                                "  say Halt.\n"
                                "end\n"
                                "say Move along.\n"
                                "~\n"
                                "$~\n");
}

// The commands are judged by the attach kind shown: "say" is a mobile's command and no
// object's, and a change of kind reads the script again.
TEST_F(TriggerEditor, TheScriptFindingsFollowTheAttachKind) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Talker~\n"
                                           "1 g 100\n"
                                           "~\n"
                                           "oecho The gem glows.\n"
                                           "say hello\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(checked(editor, "optionAttachObject"));
    QStringList shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("line 2: 'say' is no object command")))
        << shown[0].toStdString();

    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachMobile")));
    shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("line 1: 'oecho'"))) << shown[0].toStdString();

    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachRoom")));
    shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("line 1: 'oecho' is no room command")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("line 2: 'say' is no room command")));
}

// The Trigger menu's recent list: the kind after the zones' in recent.dat, whose earlier
// kinds keep their numbers, and its item opens the file again.
TEST_F(TriggerEditor, TheRecentListKeepsTheTriggerFileAfterTheZoneKinds) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), GreetAndMore);
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    Settle();
    const std::string recent = recentBytes();
    EXPECT_EQ(recent.rfind("5,\"", 0), 0u) << recent;
    EXPECT_NE(recent.find("trg/\",\"1.trg\"\r\n"), std::string::npos) << recent;
    QAction* first = item(QStringLiteral("menuTriggerRecent0"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->text().contains(QStringLiteral("1.trg")));
    ASSERT_TRUE(trigger(QStringLiteral("menuTriggerRecent0")));
    auto* again = FindWindowAs<formTrigger>(QStringLiteral("formTrigger"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->recordCount(), 1);
}

TEST_F(TriggerEditor, ANewTriggerFileIsTbaMudsAndReadsBack) {
    startMain();
    folder(QStringLiteral("trg"));
    files_.choose(path(QStringLiteral("trg/45.trg")));
    ASSERT_TRUE(trigger(QStringLiteral("menuTriggerNew")));
    ASSERT_FALSE(files_.requests().empty());
    EXPECT_TRUE(files_.requests().back().filters.isEmpty()) << "no dialect to choose";
    auto* editor = FindWindowAs<formTrigger>(QStringLiteral("formTrigger"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document().dialect, Dialect::Tba);
    // The server's trigger editor's new trigger.
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("4500"));
    EXPECT_EQ(text(editor, "textName"), QStringLiteral("new trigger"));
    EXPECT_TRUE(checked(editor, "optionAttachMobile"));
    EXPECT_TRUE(checked(editor, "checkTypeGreet"));
    EXPECT_EQ(text(editor, "textNumArg"), QStringLiteral("100"));
    EXPECT_EQ(script(editor)->toPlainText(),
              QStringLiteral("%echo% This trigger commandlist is not complete!\n"));

    Type(editor, QStringLiteral("textName"), QStringLiteral("Door ~ guard"));
    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachRoom")));
    ASSERT_TRUE(Click(editor, QStringLiteral("checkTypeDoor")));
    Type(editor, QStringLiteral("textNumArg"), QStringLiteral("3"));
    script(editor)->setPlainText(QStringLiteral("wait 1\n%echo% The door creaks."));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    const std::string written = trgFile("45.trg");
    EXPECT_EQ(written, "#4500\n"
                       "Door ~ guard~\n"
                       "2 gr 3\n"
                       "~\n"
                       "wait 1\n"
                       "%echo% The door creaks.\n"
                       "~\n"
                       "$~\n");
    const Result<TriggerDocument> read =
        LoadTriggers(path(QStringLiteral("trg/45.trg")).toStdString());
    ASSERT_TRUE(read);
    ASSERT_EQ(read.value().size(), 1);
    EXPECT_EQ(read.value()[0].name, "Door ~ guard");
    EXPECT_EQ(read.value()[0].attachType, 2);
}

// A finding of Check World in a trigger file opens the trigger editor on its trigger.
TEST_F(TriggerEditor, CheckWorldDoubleClickOpensTheTriggerOfAFinding) {
    namespace fs = std::filesystem;
    const fs::path world = fs::path(path(QStringLiteral("world")).toStdString());
    fs::copy(fs::path(ZW_TEST_DATA) / "world-checks" / "clean", world, fs::copy_options::recursive);
    writeFile(QStringLiteral("world/1.trg"), "#101\nSecond~\n0 g 100\n~\nsay 2\n~\n"
                                             "#100\nFirst~\n0 g 100\n~\nsay 1\n~\n$~\n");
    startMain();
    files_.choose(path(QStringLiteral("world")));
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    Type(window, QStringLiteral("editFilter"), QStringLiteral("1.trg"));
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden()) {
            found = list->topLevelItem(i);
        }
    }
    ASSERT_NE(found, nullptr) << "no finding in 1.trg";
    const QPoint at = list->visualItemRect(found).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    auto* editor = FindWindowAs<formTrigger>(QStringLiteral("formTrigger"));
    ASSERT_NE(editor, nullptr) << (messages_.count() ? messages_.last().text.toStdString() : "");
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("100"));
    EXPECT_EQ(text(editor, "textName"), QStringLiteral("First"));
    editor->forceClose();
    Settle();
}

} // namespace
} // namespace zw::test

namespace zw::test {
namespace {

// The color the script box gives the characters [`from`, `from` + `length`) of line
// `line` (from 0), or an invalid color when they are not all one part.
QColor PartColor(QPlainTextEdit* box, int line, int from, int length) {
    const QTextBlock block = box->document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.start == from && range.length == length) {
            return range.format.foreground().color();
        }
    }
    return {};
}

// The script as written, indented as the builder likes it or not at all: Indent re-indents
// it as the server's editor does, as one step the box's undo takes back, and Save writes
// the lines so indented.
TEST_F(TriggerEditor, IndentReindentsTheWholeScriptAsOneUndoStep) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Counter~\n"
                                           "2 c 100\n"
                                           "count~\n"
                                           "set i 0\n"
                                           "while %i% < 3\n"
                                           "if %i% == 1\n"
                                           "      wecho one\n"
                                           "end\n"
                                           "eval i %i% + 1\n"
                                           "done\n"
                                           "switch %arg%\n"
                                           "case all\n"
                                           "wecho all\n"
                                           "break\n"
                                           "done\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    QPlainTextEdit* box = script(editor);
    const QString asRead = box->toPlainText();
    EXPECT_FALSE(editor->isChanged());
    box->setTextCursor(QTextCursor(box->document()->findBlockByNumber(3)));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonIndent")));
    const QString indented = QStringLiteral("set i 0\n"
                                            "while %i% < 3\n"
                                            "  if %i% == 1\n"
                                            "    wecho one\n"
                                            "  end\n"
                                            "  eval i %i% + 1\n"
                                            "done\n"
                                            "switch %arg%\n"
                                            "  case all\n"
                                            "    wecho all\n"
                                            "    break\n"
                                            "done\n");
    EXPECT_EQ(box->toPlainText(), indented);
    EXPECT_EQ(box->textCursor().blockNumber(), 3) << "the cursor stays on its line";
    EXPECT_TRUE(editor->isChanged());
    EXPECT_EQ(messages_.count(), 0u);
    ASSERT_TRUE(box->document()->isUndoAvailable());
    box->undo();
    EXPECT_EQ(box->toPlainText(), asRead) << "one undo takes the whole indenting back";
    box->redo();
    EXPECT_EQ(box->toPlainText(), indented);
    // Indenting what is indented is no step at all.
    box->undo();
    box->redo();
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonIndent")));
    box->undo();
    EXPECT_EQ(box->toPlainText(), asRead);
    box->redo();

    save(editor);
    EXPECT_EQ(trgFile("1.trg"), "#100\n"
                                "Counter~\n"
                                "2 c 100\n"
                                "count~\n" +
                                    indented.toStdString() +
                                    "~\n"
                                    "$~\n");
}

// Blocks that do not pair: Indent leaves every line as it is and says where, in the
// server's words; the script is not changed.
TEST_F(TriggerEditor, IndentLeavesAScriptWhoseBlocksDoNotPair) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Stray~\n"
                                           "0 g 100\n"
                                           "~\n"
                                           "if %actor.is_pc%\n"
                                           "say a\n"
                                           "end\n"
                                           "else\n"
                                           "say b\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    QPlainTextEdit* box = script(editor);
    const QString asRead = box->toPlainText();
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonIndent")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.contains(QStringLiteral("Unmatched 'else' (line 4)!")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(box->toPlainText(), asRead);
    EXPECT_FALSE(box->document()->isUndoAvailable());
    EXPECT_FALSE(editor->isChanged());
}

// The lines are numbered in a margin that widens with the script, and their parts are
// shown apart: a command of the attach kind, a keyword, a variable; "say" is a mobile's
// command and no room's, so it changes with the attach kind chosen.
TEST_F(TriggerEditor, TheScriptShowsLineNumbersAndItsParts) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Greeter~\n"
                                           "0 g 100\n"
                                           "~\n"
                                           "if %actor.is_pc%\n"
                                           "  say Hello, %actor.name%.\n"
                                           "end\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    auto* box = Child<ScriptEdit>(editor, QStringLiteral("textScript"));
    ASSERT_NE(box, nullptr);
    auto* margin = Child<QWidget>(box, QStringLiteral("marginLineNumbers"));
    ASSERT_NE(margin, nullptr);
    EXPECT_TRUE(margin->isVisible());
    const int narrow = margin->width();
    EXPECT_GT(narrow, 0);
    EXPECT_GE(box->viewport()->geometry().left(), narrow) << "the lines begin past the margin";
    QStringList many;
    for (int i = 0; i < 120; ++i) {
        many << QStringLiteral("say %1").arg(i);
    }
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QLatin1Char('\n') + many.join(QLatin1Char('\n')));
    EXPECT_GT(margin->width(), narrow) << "a hundred lines need a third digit";

    const QColor keyword = PartColor(box, 0, 0, 2);   // if
    const QColor variable = PartColor(box, 0, 3, 13); // %actor.is_pc%
    const QColor command = PartColor(box, 1, 2, 3);   // say
    const QColor inner = PartColor(box, 1, 13, 12);   // %actor.name%
    const QColor end = PartColor(box, 2, 0, 3);       // end
    for (const QColor& color : {keyword, variable, command, inner, end}) {
        EXPECT_TRUE(color.isValid());
    }
    EXPECT_EQ(variable, inner);
    EXPECT_EQ(keyword, end);
    EXPECT_NE(keyword, variable);
    EXPECT_NE(command, variable);
    EXPECT_NE(command, keyword);

    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachRoom")));
    EXPECT_FALSE(PartColor(box, 1, 2, 3).isValid()) << "a room has no say";
    EXPECT_EQ(PartColor(box, 1, 13, 12), variable);
    ASSERT_TRUE(Click(editor, QStringLiteral("optionAttachMobile")));
    EXPECT_EQ(PartColor(box, 1, 2, 3), command);
}

// The variables a script may use are those its types set: ticking a type that sets
// %actor% takes the finding away. The globals the world's triggers make (#101's "remote")
// are known, as in Check World.
TEST_F(TriggerEditor, TheVariableFindingsFollowTheTypesTicked) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/1.trg"), "#100\n"
                                           "Quiet room~\n"
                                           "2 b 100\n"
                                           "~\n"
                                           "wecho %actor.name% looks around.\n"
                                           "wecho %self.greeted%\n"
                                           "~\n"
                                           "#101\n"
                                           "Greeter~\n"
                                           "0 g 100\n"
                                           "~\n"
                                           "remote greeted %self.room.id%\n"
                                           "~\n"
                                           "$~\n");
    formTrigger* editor = openTrg(QStringLiteral("1.trg"));
    ASSERT_NE(editor, nullptr);
    QStringList shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(
        QStringLiteral("line 1: %actor% is set by no type of this trigger (Random)")))
        << shown[0].toStdString();
    ASSERT_TRUE(Click(editor, QStringLiteral("checkTypeEnter")));
    EXPECT_EQ(findingsShown(editor), QStringList()) << "an Enter trigger sets %actor%";
    ASSERT_TRUE(Click(editor, QStringLiteral("checkTypeEnter")));
    shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 1);

    typeAtEnd(script(editor), {QStringLiteral("wecho %self.colour%")});
    shown = findingsShown(editor);
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(
        shown[1].startsWith(QStringLiteral("line 3: 'colour' of %self.colour% is no room field")))
        << shown[1].toStdString();
}

} // namespace
} // namespace zw::test
