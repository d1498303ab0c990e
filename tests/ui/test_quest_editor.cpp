// The quest editor, opened as a builder opens it: through the main window's Quest menu,
// on tbaMUD's stock quest file 1.qst and on small files of its own.

#include "ShellTest.h"
#include "quests/records/QuestReader.h"
#include "quests/windows/formQuest.h"
#include "ui/StockTbaFiles.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

namespace zw::test {
namespace {

// Drives the quest editor's window by the names of its widgets: a test puts files into a folder of
// its own, opens one through the menu, types or clicks, saves, and compares the file on disk with
// the text it should now hold. Whole files are compared, so a line the editor should have left
// alone counts as much as the edited one. Answers to message boxes go into messages_ before the
// click that raises the box, and file choices into files_ before the menu item that asks for one.
class QuestEditor : public ShellTest {
protected:
    // Opens `name` of the folder qst/ through Quest > Open Quest File.
    formQuest* openQst(const QString& name) {
        // Tests that open through here call no startMain() of their own, unlike those that trigger
        // a menu item directly. They check the result for null before using it, since a failed
        // open gives no editor to work on.
        return openFileThrough<formQuest>("menuQuestOpen", "qst", name, "formQuest");
    }
    bool checked(QWidget* window, const char* name) { return Ticked(window, name); }
    QString text(QWidget* window, const char* name) { return FieldText(window, name); }
    QString box(QWidget* window, const char* name) { return BoxText(window, name); }
    // Reads the file anew at each call, so a test sees what a Save put on disk and not what the
    // editor holds.
    std::string qstFile(const char* name) const {
        return readFile(QStringLiteral("qst/") + QString::fromLatin1(name));
    }
    // The answer is lined up first because the box comes up while the click is still running. A
    // test that expects a refusal or another question clicks buttonSave itself instead. A failed
    // ASSERT in here leaves only this helper, so the test goes on to its own checks.
    void save(QWidget* window) {
        messages_.answerYes(); // Overwrite Existing Quest?
        ASSERT_TRUE(Click(window, QStringLiteral("buttonSave")));
    }
};

// Quest 100 with a flag the table has ("a", repeatable) and one it has no box for ("c"),
// and quest 101 of no type yet.
const std::string TwoQuests = "#100\n"
                              "Find the ring~\n"
                              "ring~\n"
                              "Find my ring.\n"
                              "~\n"
                              "Thank you!~\n"
                              "Never mind.~\n"
                              "0 100 ac 120 -1 -1 -1\n"
                              "5 0 1 34 -1 -1 1\n"
                              "10 0 -1\n"
                              "S\n"
                              "#101\n"
                              "Untyped~\n"
                              "untyped~\n"
                              "Nothing yet.\n"
                              "~\n"
                              "Done.~\n"
                              "Quit.~\n"
                              "-1 -1 0 -1 -1 -1 -1\n"
                              "0 0 0 34 -1 -1 1\n"
                              "0 0 -1\n"
                              "S\n"
                              "$~\n";

TEST_F(QuestEditor, ShowsStockQuestAndSavesOneFieldAsOneLine) {
    folder(QStringLiteral("qst"));
    // The stock file comes from a folder outside the tests' own data, so where that is not set up
    // the test is skipped, not failed.
    if (!CopyStock("qst", path(QStringLiteral("qst/1.qst")), 1)) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    // Read before the editor opens the file, so the comparison after the Save would also catch a
    // change made by the opening alone.
    const std::string stock = qstFile("1.qst");
    formQuest* editor = openQst(QStringLiteral("1.qst"));
    ASSERT_NE(editor, nullptr) << (messages_.count() ? messages_.last().text.toStdString() : "");
    EXPECT_EQ(messages_.count(), 0u);
    auto* list = Child<QListWidget>(editor, QStringLiteral("listQuestSelect"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("100\tKill the Mice!"));
    ExpectCaptions<QGroupBox>(editor, {{"frameQuestSelect", "Quest Select"},
                                       {"frameName", "Name"},
                                       {"frameDescription", "Description"},
                                       {"frameType", "Quest Type"},
                                       {"frameFlags", "Flags"},
                                       {"frameQuestmaster", "Questmaster"},
                                       {"frameTimeLimit", "Time Limit"},
                                       {"frameInfo", "Accept Message"},
                                       {"frameDone", "Completion Message"},
                                       {"frameQuit", "Quit Message"}});

    // "3 179 0 194 -1 -1 -1", "0 0 1 34 60 -1 3", "10 0 65535".
    const std::pair<const char*, const char*> fields[] = {
        {"textVNum", "100"},        {"textName", "Kill the Mice!"}, {"textDescription", "mice"},
        {"textQuestmaster", "179"}, {"textTarget", "194"},          {"textPrevious", "-1"},
        {"textNext", "-1"},         {"textPrerequisite", "-1"},     {"textPoints", "0"},
        {"textPenalty", "0"},       {"textMinLevel", "1"},          {"textMaxLevel", "34"},
        {"textTimeLimit", "60"},    {"textReturnMobile", "-1"},     {"textQuantity", "3"},
        {"textGold", "10"},         {"textExperience", "0"},        {"textObject", "65535"},
    };
    // The three number lines fill the fields by place. The first gives type 3, questmaster 179,
    // flags 0, target 194, then previous, next and prerequisite; the second points, penalty,
    // lowest and highest level, time limit, return mobile and quantity; the third gold, experience
    // and object.
    for (const auto& [name, value] : fields) {
        EXPECT_EQ(text(editor, name), QString::fromLatin1(value)) << name;
    }
    EXPECT_TRUE(checked(editor, "optionTypeMobileKill"));
    EXPECT_FALSE(checked(editor, "checkRepeatable"));
    // The leading spaces and the closing line break belong to the value: an editor that trimmed
    // them would alter these lines at the next Save.
    EXPECT_EQ(box(editor, "textDone"),
              QStringLiteral("   Well done!  You have completed your quest!\n"));
    EXPECT_TRUE(box(editor, "textInfo").startsWith(QStringLiteral("   I really need some help")));

    Type(editor, QStringLiteral("textGold"), QStringLiteral("25"));
    save(editor);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Quest?"));
    std::string want = stock;
    // The old and the new line are both 11 characters, line break included. Were the line not in
    // the file, find() would give npos and replace() would throw, which fails the test here.
    want.replace(want.find("10 0 65535\n"), 11, "25 0 65535\n");
    EXPECT_EQ(qstFile("1.qst"), want) << "one line changed, the rest as read";
    // A finished Save has to clear the changed mark, or saved work would still count as unsaved.
    EXPECT_FALSE(editor->isChanged());
    SavePicture(editor, QStringLiteral("formQuest"));
}

// What a builder types is held to the server's quest editor's ranges: a number past the
// range becomes its bound, a digit past the widest number is not typed.
TEST_F(QuestEditor, NumberFieldsTakeTheServersRanges) {
    folder(QStringLiteral("qst"));
    writeFile(QStringLiteral("qst/1.qst"), TwoQuests);
    formQuest* editor = openQst(QStringLiteral("1.qst"));
    ASSERT_NE(editor, nullptr);
    // Each row is a field, the text typed and the text shown. For the quantity, 75 is past 50 and
    // becomes 50, and 0 is under 1 and becomes 1. For the points, 1234567 loses its seventh digit
    // and stays 123456. The target 3001 is in range and comes out as typed.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"textMinLevel", "99", "34"},
        {"textMaxLevel", "40", "34"},
        {"textQuantity", "0", "1"},
        {"textQuantity", "75", "50"},
        {"textTimeLimit", "500", "100"},
        {"textTimeLimit", "-5", "-1"},
        {"textPoints", "1234567", "123456"},
        {"textGold", "123456", "12345"},
        {"textExperience", "100000", "10000"},
        {"textQuestmaster", "70000", "65535"},
        {"textObject", "-7", "-1"},
        {"textTarget", "3001", "3001"},
    };
    // One editor serves the rows in turn, so a field tried twice, such as textQuantity, starts its
    // second row from the result of the first.
    for (const auto& [name, typed, shown] : cases) {
        Type(editor, QString::fromLatin1(name), QString::fromLatin1(typed));
        EXPECT_EQ(text(editor, name), QString::fromLatin1(shown)) << name << " " << typed;
    }
    // The server refuses a minimum level above the maximum.
    Type(editor, QStringLiteral("textMinLevel"), QStringLiteral("30"));
    // 30 and 20 are each in range, so the fields take them; only the pair is wrong, and that is
    // looked at on Save. No answer is lined up, since the refusal comes instead of the overwrite
    // question.
    Type(editor, QStringLiteral("textMaxLevel"), QStringLiteral("20"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Min Level must not be above Max Level."));
    EXPECT_EQ(qstFile("1.qst"), TwoQuests);
}

// A flag without a box is kept, and a quest of no type stays of none until one is chosen.
TEST_F(QuestEditor, FlagsAndTypeOutsideTheTablesAreKept) {
    folder(QStringLiteral("qst"));
    writeFile(QStringLiteral("qst/1.qst"), TwoQuests);
    formQuest* editor = openQst(QStringLiteral("1.qst"));
    ASSERT_NE(editor, nullptr);
    // Quest 100 is in the fields without a choice from the list, as the first of the file. Its
    // type 0 is the one optionTypeObjectFind stands for.
    EXPECT_TRUE(checked(editor, "optionTypeObjectFind"));
    EXPECT_TRUE(checked(editor, "checkRepeatable"));
    // This click unticks the box. The saved flags must be those read with the boxes' changes put
    // in, not built from the boxes alone: ac loses its a and keeps the c that no box shows.
    ASSERT_TRUE(Click(editor, QStringLiteral("checkRepeatable")));
    save(editor);
    std::string want = TwoQuests;
    // Twelve characters go out and eleven come in. The numbers on both sides of the flags are part
    // of the search, so it lands on quest 100's type line.
    want.replace(want.find("0 100 ac 120"), 12, "0 100 c 120");
    EXPECT_EQ(qstFile("1.qst"), want);

    auto* list = Child<QListWidget>(editor, QStringLiteral("listQuestSelect"));
    ClickLine(list, 1);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonEdit")));
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("101"));
    // Type -1 matches none of the options. A default ticked here would give the quest a type at
    // the next Save though the builder chose none.
    for (QRadioButton* option : editor->findChildren<QRadioButton*>()) {
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    }
    // An edit in another field gives the Save something to write while the type is left alone.
    Type(editor, QStringLiteral("textDescription"), QStringLiteral("blank"));
    save(editor);
    std::string second = want;
    // The search is case-sensitive, so it passes over the name Untyped~ and finds the line below
    // it, which textDescription shows.
    second.replace(second.find("untyped~"), 8, "blank~");
    EXPECT_EQ(qstFile("1.qst"), second) << "type -1 as read";
    ASSERT_TRUE(Click(editor, QStringLiteral("optionTypeRoomClear")));
    save(editor);
    // Only the first number changes, from -1 to 6, the type of optionTypeRoomClear. The 20
    // characters are the whole line with its line break, and quest 100's line cannot match because
    // it starts with 0 100.
    second.replace(second.find("-1 -1 0 -1 -1 -1 -1\n"), 20, "6 -1 0 -1 -1 -1 -1\n");
    EXPECT_EQ(qstFile("1.qst"), second);
}

TEST_F(QuestEditor, ANewQuestFileIsTbaMudsAndReadsBack) {
    startMain();
    folder(QStringLiteral("qst"));
    files_.choose(path(QStringLiteral("qst/45.qst")));
    ASSERT_TRUE(trigger(QStringLiteral("menuQuestNew")));
    // back() on an empty list is undefined, so the test stops here if no file was asked for.
    ASSERT_FALSE(files_.requests().empty());
    EXPECT_TRUE(files_.requests().back().filters.isEmpty()) << "no dialect to choose";
    // The new quest takes its number from the file name: 45.qst gives 45 * 100 = 4500.
    auto* editor = FindWindowAs<formQuest>(QStringLiteral("formQuest"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document().dialect, Dialect::Tba);
    // The server's quest editor's new quest.
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("4500"));
    EXPECT_EQ(text(editor, "textName"), QStringLiteral("Undefined Quest"));
    EXPECT_EQ(text(editor, "textDescription"), QStringLiteral("Quest definition is incomplete."));
    // The message text ends in a line break, so in the file its ~ stands on the next line, while a
    // name is closed by a ~ on its own line.
    EXPECT_EQ(box(editor, "textInfo"), QStringLiteral("There is no information on this quest.\n"));
    EXPECT_EQ(text(editor, "textQuestmaster"), QStringLiteral("-1"));
    EXPECT_EQ(text(editor, "textMaxLevel"), QStringLiteral("34"));
    EXPECT_EQ(text(editor, "textQuantity"), QStringLiteral("1"));

    Type(editor, QStringLiteral("textName"), QStringLiteral("Clear the cellar"));
    ASSERT_TRUE(Click(editor, QStringLiteral("optionTypeRoomClear")));
    Type(editor, QStringLiteral("textQuestmaster"), QStringLiteral("4501"));
    Type(editor, QStringLiteral("textTarget"), QStringLiteral("4510"));
    Type(editor, QStringLiteral("textExperience"), QStringLiteral("500"));
    ASSERT_TRUE(Click(editor, QStringLiteral("checkRepeatable")));
    messages_.answerYes(); // Save It Anyway? No mobile file holds the questmaster.
    // The questmaster 4501 is the reason for the question here. Its title is still the last one
    // afterwards, so a quest that is new to the file brings no overwrite question after it.
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Quest Breaks the World"));
    // The choices made above come out as type 6, questmaster 4501, flag a, target 4510 and
    // experience 500. The rest is what the new quest started with, such as levels 0 to 34 and
    // quantity 1.
    EXPECT_EQ(qstFile("45.qst"), "#4500\n"
                                 "Clear the cellar~\n"
                                 "Quest definition is incomplete.~\n"
                                 "There is no information on this quest.\n"
                                 "~\n"
                                 "You have completed the quest.\n"
                                 "~\n"
                                 "You have abandoned the quest.\n"
                                 "~\n"
                                 "6 4501 a 4510 -1 -1 -1\n"
                                 "0 0 0 34 -1 -1 1\n"
                                 "0 500 -1\n"
                                 "S\n"
                                 "$~\n");
    // LoadQuests() reads the file without the editor, so what was written has to stand on its own.
    // The result is tested before value() is used, and the size before [0].
    const Result<QuestDocument> read = LoadQuests(path(QStringLiteral("qst/45.qst")).toStdString());
    ASSERT_TRUE(read);
    ASSERT_EQ(read.value().size(), 1);
    EXPECT_EQ(read.value()[0].type, 6);
    EXPECT_EQ(read.value()[0].questmaster, 4501);
}

// A finding of Check World in a quest file opens the quest editor on its quest.
TEST_F(QuestEditor, CheckWorldDoubleClickOpensTheQuestOfAFinding) {
    namespace fs = std::filesystem;
    // A copy keeps the shared test data as it is, whatever the editor does. This form of fs::copy
    // throws when the source is missing, which fails the test at once.
    fs::copy(fs::path(ZW_TEST_DATA) / "world-checks" / "missing-questmaster",
             fs::path(path(QStringLiteral("world")).toStdString()), fs::copy_options::recursive);
    startMain();
    files_.choose(path(QStringLiteral("world")));
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    // Quest 101's questmaster 150 is no mobile of the world.
    Type(window, QStringLiteral("editFilter"), QStringLiteral("mobile 150"));
    QTreeWidgetItem* found = nullptr;
    int shown = 0;
    // The filter hides lines and does not take them out, so the loop walks the full count and
    // looks for those still showing. The check for exactly one afterwards also makes sure that
    // found is not null.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden()) {
            found = list->topLevelItem(i);
            ++shown;
        }
    }
    ASSERT_EQ(shown, 1);
    // visualItemRect() answers in the viewport's coordinates, so the clicks must go to the
    // viewport and not to the tree around it.
    const QPoint at = list->visualItemRect(found).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    auto* editor = FindWindowAs<formQuest>(QStringLiteral("formQuest"));
    ASSERT_NE(editor, nullptr) << (messages_.count() ? messages_.last().text.toStdString() : "");
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("101"));
    EXPECT_EQ(text(editor, "textQuestmaster"), QStringLiteral("150"));
    editor->forceClose();
    Settle();
}

// A quest of the file, as tbaMUD's saver writes it: no target, and its questmaster, the
// quests before and after it as given.
std::string Quest(int vnum, int questmaster, int previous, int next) {
    return "#" + std::to_string(vnum) +
           "\n"
           "Errand~\n"
           "errand~\n"
           "Run an errand.\n"
           "~\n"
           "Thanks!~\n"
           "Pity.~\n"
           "0 " +
           std::to_string(questmaster) + " 0 -1 " + std::to_string(previous) + " " +
           std::to_string(next) +
           " -1\n"
           "0 0 1 34 -1 -1 1\n"
           "10 0 -1\n"
           "S\n";
}

// The quest checks of the world the file lies in, at Open and at Save: quest 100 leads on
// to quest 101, which does not name it back, and 101's questmaster is a hermit no zone
// loads. The list shows them when the file opens and leads to their quest; a Save that
// would bring a finding to its quest asks first, and one that mends a finding takes it
// off the list.
TEST_F(QuestEditor, TheQuestChecksRunAtOpenAndAtSave) {
    folder(QStringLiteral("qst"));
    // Both mobiles exist, so neither questmaster is missing from the world. The zone file below
    // loads only mobile 100, with M 0 100 1 100, and that alone makes 105 a finding. Both files
    // must be in place before the quest file opens, because the checks run then.
    writeFile(QStringLiteral("qst/1.mob"), "#100\n"
                                           "keeper~\n"
                                           "a keeper~\n"
                                           "A keeper stands here.\n"
                                           "~\n"
                                           "He looks busy.\n"
                                           "~\n"
                                           "0 0 0 S\n"
                                           "1 20 10 1d1+1 1d2+0\n"
                                           "0 0\n"
                                           "8 8 1\n"
                                           "#105\n"
                                           "hermit~\n"
                                           "a hermit~\n"
                                           "A hermit sits here.\n"
                                           "~\n"
                                           "He looks lonely.\n"
                                           "~\n"
                                           "0 0 0 S\n"
                                           "1 20 10 1d1+1 1d2+0\n"
                                           "0 0\n"
                                           "8 8 1\n"
                                           "$\n");
    writeFile(QStringLiteral("qst/1.zon"), "#1\n"
                                           "Test zone~\n"
                                           "100 199 10 2\n"
                                           "M 0 100 1 100\n"
                                           "S\n"
                                           "$\n");
    const std::string asRead = Quest(100, 100, -1, 101) + Quest(101, 105, -1, -1) + "$~\n";
    writeFile(QStringLiteral("qst/1.qst"), asRead);
    formQuest* editor = openQst(QStringLiteral("1.qst"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(messages_.count(), 0u) << "the findings are listed, not told in a box";
    auto* findings = Child<QListWidget>(editor, QStringLiteral("listQuestFindings"));
    ASSERT_NE(findings, nullptr);
    EXPECT_TRUE(findings->isVisible());
    QStringList shown = ShownLines(findings);
    // The size is asserted before shown[0] and shown[1] are read, and the joined lines tell what
    // was listed if it is wrong.
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(
        QStringLiteral("line 1: quest 100: its next quest 101 has no previous quest")))
        << shown[0].toStdString();
    EXPECT_TRUE(
        shown[1].startsWith(QStringLiteral("line 12: quest 101: its questmaster, mobile 105, "
                                           "is loaded by no zone's M command and no script")))
        << shown[1].toStdString();

    // Enter on the second finding loads quest 101.
    findings->setFocus();
    findings->setCurrentRow(1);
    QTest::keyClick(findings, Qt::Key_Return);
    EXPECT_EQ(text(editor, "textVNum"), QStringLiteral("101"));

    // A previous quest no file holds: the Save asks, and No leaves the file as it was.
    Type(editor, QStringLiteral("textPrevious"), QStringLiteral("102"));
    messages_.answerNo();
    // The question is about quest 102, a finding the Save would bring in. After No the editor
    // stays open with the file untouched, so the next try starts from there.
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_TRUE(messages_.last().text.contains(
        QStringLiteral("quest 101: its previous quest is quest 102, which no quest file holds")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(qstFile("1.qst"), asRead);

    // Quest 100 as its previous: the chain closes, and the list keeps only the hermit.
    Type(editor, QStringLiteral("textPrevious"), QStringLiteral("100"));
    save(editor);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Quest?"))
        << "a Save that brings no finding asks only whether to overwrite";
    // Only 101's previous quest differs, now 100 where it was -1. That mends the finding listed
    // for quest 100, which was not edited itself, so the list has to follow the whole file and not
    // just the saved quest.
    EXPECT_EQ(qstFile("1.qst"), Quest(100, 100, -1, 101) + Quest(101, 105, 100, -1) + "$~\n");
    shown = ShownLines(findings);
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("mobile 105"))) << shown[0].toStdString();
}

} // namespace
} // namespace zw::test
