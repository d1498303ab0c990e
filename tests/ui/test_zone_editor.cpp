// The zone editor on stock zone 30 and on a zone made from scratch. Zone 30 is copied
// alone with its .wld, .mob and .obj files: four of its shopkeepers' goods come from
// zone 31, whose files are not there, and are found missing at Open.

#include "ZoneUiTest.h"
#include "worlds/checks/WorldChecks.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using namespace zw;
using namespace zw::test;

// Compared as one whole string, so the order of the findings, their line numbers in the stock file
// and the line breaks all count. It ends without a newline because a test that adds two commands
// to the zone appends its own findings, each begun with "\n".
const QString MissingGoods = QStringLiteral("30.zon:\n"
                                            "line 56: G: object 3102 is in no .obj file read\n"
                                            "line 57: G: object 3103 is in no .obj file read\n"
                                            "line 58: G: object 3104 is in no .obj file read\n"
                                            "line 59: G: object 6013 is in no .obj file read");

// Shared start for the tests on stock zone 30. openStock moves the one message that opening raises
// out of messages_ and into openMessage_, so a test that begins with REQUIRE_STOCK counts and
// reads only the messages its own actions cause.
class ZoneEditor : public ZoneUiTest {
protected:
    // Stock zone 30 opened; skips the test without the CircleMUD world.
    bool openStock() {
        // The false is handed to REQUIRE_STOCK rather than skipping here: GTEST_SKIP returns from
        // the function it stands in, so in this helper it would leave the helper and let the test
        // body run on without a zone.
        if (!copyStockZone30()) {
            return false;
        }
        open(30);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns bool. The test therefore runs on after a failure, which is
        // why the next line asks for the count before it calls last().
        EXPECT_EQ(messages_.count(), 1u);
        openMessage_ = messages_.count() > 0 ? messages_.last().text : QString();
        messages_.clear();
        return true;
    }

    // Filled by openStock alone. It stays empty when opening raised no message, and in a test that
    // calls open() itself.
    QString openMessage_; // the findings shown at Open
};

// A macro and not a function, so that the return inside GTEST_SKIP leaves the test that uses it.
// It has to come before the first use of editor_ or list(), as it is what opens the zone.
#define REQUIRE_STOCK()                                                                            \
    if (!openStock()) {                                                                            \
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: stock zone 30 was not read";                     \
    }

// Checks the window against known lines of the stock file. "M 0 3000 1 3033" becomes mobile 3000
// in room 3033 with a maximum of 1, and "G 1 3050 500" becomes a gift of object 3050 with a
// maximum of 500, indented because it hangs on the mobile before it.
TEST_F(ZoneEditor, ShowsStockZoneThirtyInWords) {
    REQUIRE_STOCK();
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Zone Editor [30.zon, CircleMUD 3]"));
    EXPECT_EQ(openMessage_, MissingGoods);
    // One list row stands for one command, so a row number can serve as a command index in the
    // tests that follow. The assertion stops the test here, since line(0) and line(1) mean nothing
    // if the two counts differ.
    ASSERT_EQ(list()->count(), editor_->document().commandCount());
    EXPECT_EQ(line(0), QStringLiteral("Mobile 3000 the wizard in 3033 The Magic Shop (max 1)"));
    EXPECT_EQ(line(1), QStringLiteral("  gives a scroll of identify 3050 (max 500)"));
    EXPECT_EQ(list()->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(text("textName"), QStringLiteral("Northern Midgaard Main City"));
    EXPECT_EQ(text("textBottom"), QStringLiteral("3000"));
    EXPECT_EQ(text("textTop"), QStringLiteral("3099"));
    EXPECT_EQ(text("textLifespan"), QStringLiteral("15"));
    EXPECT_TRUE(Child<QRadioButton>(editor_.get(), "optionResetAlways")->isChecked());
    // Builders and the T command belong to the tbaMUD format. In a CircleMUD 3 zone both controls
    // are on the window but disabled; the test on 50.zon finds the builders field enabled.
    EXPECT_FALSE(Child<QLineEdit>(editor_.get(), "textBuilders")->isEnabled());
    EXPECT_FALSE(Child<QRadioButton>(editor_.get(), "optionCommandT")->isEnabled());
    ExpectCaptions<QPushButton>(editor_.get(), {{"buttonNew", "New"},
                                                {"buttonSave", "Save"},
                                                {"buttonDelete", "Delete"},
                                                {"buttonClearAll", "Clear All"},
                                                {"buttonMoveUp", "Move Up"},
                                                {"buttonMoveDown", "Move Down"},
                                                {"buttonPreview", "Preview"},
                                                {"buttonDone", "Done"},
                                                {"buttonCancel", "Cancel"}});
    ExpectCaptions<QRadioButton>(editor_.get(), {{"optionResetNever", "Never"},
                                                 {"optionResetEmpty", "When Empty"},
                                                 {"optionResetAlways", "Always"}});
    ExpectCaptions<QCheckBox>(editor_.get(),
                              {{"checkIfFlag", "Only if the previous command succeeded"}});
    // Command 0 is an M, whose third number is a room. The caption and the choices of the third
    // field depend on the command on the fields: for an E the same box takes a wear position, for
    // a D a door state.
    edit(0);
    EXPECT_EQ(Child<QLabel>(editor_.get(), "labelArg3")->text(), QStringLiteral("Room"));
    EXPECT_EQ(Child<QComboBox>(editor_.get(), "comboArg3")->currentText(),
              QStringLiteral("3033 The Magic Shop"));
    SavePicture(editor_.get(), QStringLiteral("formZone"));
}

// A folder whose name is not Latin-1 reaches the reader and the writer as the file system
// spells it.
TEST_F(ZoneEditor, AZoneFileInAFolderNamedBeyondLatinOneOpensAndSaves) {
    // None of these three letters exists in Latin-1, so a path narrowed to that encoding anywhere
    // between the window and the file system would name another folder. Opening then finds no
    // commands, or the save misses the file that is read back.
    const QString folder = QStringLiteral("Мир");
    QDir(dir_.path()).mkpath(folder);
    copyFixture(QStringLiteral("zones-ui/50.zon"), folder + QStringLiteral("/50.zon"));
    globals_.worldDir = path(folder) + QLatin1Char('/');
    open(50);
    // Three commands show that the reader reached the file. Stopping here keeps a failed open from
    // being reported as a failed save.
    ASSERT_EQ(list()->count(), 3);
    type("textName", QStringLiteral("The Rose Garden"));
    click("buttonSave");
    // The newline before the name and the "~\n" after it tie the match to a complete line, so a
    // name with leftovers of the old one around it does not pass.
    EXPECT_NE(readFile(folder + QStringLiteral("/50.zon")).find("\nThe Rose Garden~\n"),
              std::string::npos);
}

// Builds the expected file from the file itself, with one number replaced, and compares the whole
// text. A change to any other line, to the spacing or to the note behind the command makes the
// comparison fail.
TEST_F(ZoneEditor, EditingACommandChangesOnlyItsLineAndKeepsItsNote) {
    REQUIRE_STOCK();
    const std::string before = zoneFile();
    edit(1);
    EXPECT_TRUE(Child<QRadioButton>(editor_.get(), "optionCommandG")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkIfFlag")->isChecked());
    EXPECT_EQ(text("textArg1"), QStringLiteral("3050"));
    // A G line such as "G 1 3050 500" holds the if-flag, the object and the maximum, and then
    // ends. The third field is hidden instead of shown empty, so nothing can be typed that the
    // line has no place for.
    EXPECT_FALSE(Child<QLineEdit>(editor_.get(), "textArg3")->isVisible()) << "G has two numbers";
    type("textArg2", QStringLiteral("400"));
    click("buttonSave");
    std::string expected = before;
    // The run of blanks before the note is part of the searched text, which proves that a save
    // keeps the builder's column. Should the stock line ever differ, find gives npos and replace
    // throws, so the test fails instead of passing on an unchanged string.
    const std::string old = "G 1 3050 500                    Scroll Of Identify";
    expected.replace(expected.find(old), old.size(),
                     "G 1 3050 400                    Scroll Of Identify");
    EXPECT_EQ(zoneFile(), expected);
    // The list row is worded anew from the saved command, and the window no longer counts as
    // changed. A second edit would start from 400.
    EXPECT_EQ(line(1), QStringLiteral("  gives a scroll of identify 3050 (max 400)"));
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(ZoneEditor, MoveAndDeleteWriteTheFileAndLeaveCommentsWhereTheyStand) {
    REQUIRE_STOCK();
    const std::string before = zoneFile();
    // Row 2 is the potion 3051, row 1 the scroll 3050. Moving up swaps the two and the selection
    // goes along to row 1, so pressing the button again would move the same command further.
    ClickLine(list(), 2);
    click("buttonMoveUp");
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(line(1), QStringLiteral("  gives a yellow potion of see invisible 3051 (max 500)"));
    ClickLine(list(), 1);
    click("buttonMoveDown");
    // No Save is clicked in this test: Move Up, Move Down and Delete write the file themselves.
    // After one step up and one step down the text must match byte for byte, with comments and
    // notes in their places.
    EXPECT_EQ(zoneFile(), before) << "moved back: the file as it was";
    const int count = list()->count();
    ClickLine(list(), 0);
    // The answer is queued before the click because Delete asks while the click is still being
    // handled.
    messages_.answerYes();
    click("buttonDelete");
    EXPECT_EQ(list()->count(), count - 1);
    std::string expected = before;
    // The text to erase includes the note and the newline, so exactly one line goes and no blank
    // line stays behind. The comment line above it belongs to no command and is kept.
    const std::string wizard = "M 0 3000 1 3033         Wizard Shop Keeper\n";
    expected.erase(expected.find(wizard), wizard.size());
    EXPECT_EQ(zoneFile(), expected) << "the '* Mobiles' comment stays";
}

// Does not use REQUIRE_STOCK, since the zone file has to be changed after it is copied and before
// it is opened. The findings for the two added commands must come in the same message as the
// missing goods, after them, in the order of the file.
TEST_F(ZoneEditor, ChecksAtOpenListEveryFindingWithItsLine) {
    if (!copyStockZone30()) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: stock zone 30 was not read";
    }
    std::string text = zoneFile();
    // Replaces only the single letter S that stands before the closing $, and the new text ends in
    // an S of its own, so the zone still closes properly. The first added command wears an object
    // at position 30, the second sets direction 4, up, of room 3001.
    text.replace(text.find("S\n$"), 1, "E 1 3022 100 30\nD 0 3001 4 1\nS");
    writeFile(QStringLiteral("zon/30.zon"), text);
    // Counts newlines, which equals the number of the last line when the file ends in "$\n". From
    // there back: $ is on line N, S on N - 1, the D on N - 2 and the E on N - 3. These are the two
    // values passed to arg below.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    open(30);
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Zone Check"));
    EXPECT_EQ(messages_.last().text,
              MissingGoods +
                  QStringLiteral("\nline %1: E: equipment position 30 does not exist (0 to 17)\n"
                                 "line %2: D: room 3001 has no exit up")
                      .arg(lines - 3)
                      .arg(lines - 2));
}

// Saves the same bad command twice, first refused, then confirmed. The message counts commands
// from 1, so row 1 of the list is called Command 2, and it words the command as it is on the
// fields, not as the file still has it.
TEST_F(ZoneEditor, ChecksAtSaveNameTheCommandAndAskFirst) {
    REQUIRE_STOCK();
    const std::string before = zoneFile();
    edit(1);
    type("textArg1", QStringLiteral("3999"));
    messages_.answerNo();
    click("buttonSave");
    EXPECT_EQ(messages_.last().title, QStringLiteral("Zone Check"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Command 2 (Gives missing object 3999 (max 500)):\n"
                             "G: object 3999 is in no .obj file read\nSave Anyway?"));
    // After No the file is untouched, yet the edit stays on the fields and the window still counts
    // as changed. That lets the second Save below work without typing the number again.
    EXPECT_EQ(zoneFile(), before);
    EXPECT_TRUE(editor_->isChanged());
    messages_.answerYes();
    click("buttonSave");
    // The note still says Scroll Of Identify although the object is now 3999: a save changes the
    // numbers and leaves the builder's own words alone.
    EXPECT_NE(zoneFile().find("G 1 3999 500                    Scroll Of Identify"),
              std::string::npos);
}

TEST_F(ZoneEditor, PreviewShowsTheResetAsATree) {
    REQUIRE_STOCK();
    click("buttonPreview");
    QWidget* preview = FindWindow(QStringLiteral("formZonePreview"));
    ASSERT_NE(preview, nullptr);
    // The preview blocks the editor while it is open, so the commands cannot change under the
    // tree. Closing the preview has to enable the editor again, which the last line of the test
    // checks.
    EXPECT_FALSE(editor_->isEnabled());
    auto* tree = Child<QTreeWidget>(preview, QStringLiteral("treePreview"));
    ASSERT_NE(tree, nullptr);
    // The counts are asserted before the items are used, because topLevelItem and child return
    // null for an index out of range. The levels are room, then mobile, then what the mobile
    // carries.
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* shop = tree->topLevelItem(0);
    EXPECT_EQ(shop->text(0), QStringLiteral("3033 The Magic Shop"));
    ASSERT_GT(shop->childCount(), 0);
    EXPECT_EQ(shop->child(0)->text(0), QStringLiteral("mobile 3000 the wizard"));
    EXPECT_EQ(shop->child(0)->child(0)->text(0),
              QStringLiteral("carries 3050 a scroll of identify"));
    SavePicture(preview, QStringLiteral("formZonePreview"));
    ASSERT_TRUE(Click(preview, QStringLiteral("buttonClose")));
    EXPECT_TRUE(editor_->isEnabled());
}

// Zone 41 boots after zone 40, which loaded one of the two guards zone 41 allows: after
// the boot zone 41 has its own guard; at the next reset both guards are in the game, and
// the line tells which zones loaded them.
TEST_F(ZoneEditor, PreviewShowsTheZoneAfterTheBootAndAtTheNextReset) {
    const QDir data(QStringLiteral(ZW_TEST_DATA "/zones"));
    for (const char* name : {"wld/40.wld", "wld/41.wld", "mob/40.mob", "obj/40.obj"}) {
        // QFile::copy makes no folders and does not replace a file, so this also fails if one of
        // the targets is already there.
        ASSERT_TRUE(
            QFile::copy(data.filePath(QString::fromLatin1(name)), path(QString::fromLatin1(name))));
    }
    // The index files give the order of loading, each ended by a $. That zon/index names 40 before
    // 41 matters here, as zone 40 must have loaded its guard by the time zone 41 asks how many
    // there are.
    writeFile(QStringLiteral("wld/index"), "40.wld\n41.wld\n$\n");
    writeFile(QStringLiteral("mob/index"), "40.mob\n$\n");
    writeFile(QStringLiteral("obj/index"), "40.obj\n$\n");
    writeFile(QStringLiteral("zon/index"), "40.zon\n41.zon\n$\n");
    // Both zones load mobile 4000, zone 40 with a maximum of 1 and zone 41 with a maximum of 2. At
    // the boot zone 40 loads the first, then zone 41 finds 1, which is below 2, and loads the
    // second. At the next reset zone 41 finds 2 and loads none.
    writeFile(QStringLiteral("zon/40.zon"),
              "#40\nThe Gate~\n4000 4099 30 2\nM 0 4000 1 4000\nE 1 4000 5 16\nS\n$\n");
    writeFile(QStringLiteral("zon/41.zon"),
              "#41\nThe Field~\n4100 4199 30 2\nM 0 4000 2 4100\nE 1 4000 5 16\nS\n$\n");
    open(41);
    click("buttonPreview");
    QWidget* preview = FindWindow(QStringLiteral("formZonePreview"));
    ASSERT_NE(preview, nullptr);
    auto* tree = Child<QTreeWidget>(preview, QStringLiteral("treePreview"));
    auto* moment = Child<QComboBox>(preview, QStringLiteral("comboMoment"));
    auto* notes = Child<QLabel>(preview, QStringLiteral("labelNotes"));
    ASSERT_TRUE(tree && moment && notes);
    // Flattens the tree, parent before children, so one list comparison covers names and order. It
    // captures the variable tree by reference: when tree is pointed at a later preview, the same
    // lambda reads that one. Each new preview must therefore assign tree before lines() is called.
    const auto lines = [&] {
        QStringList all;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            all << (*it)->text(0);
        }
        return all;
    };
    EXPECT_EQ(moment->currentText(), QStringLiteral("After the boot"));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("4100 The Far Field"),
                                    QStringLiteral("mobile 4000 the gate guard"),
                                    QStringLiteral("wears 4000 a short sword on wield")}));
    EXPECT_TRUE(notes->text().contains(QStringLiteral("the zones before it")));
    moment->setCurrentIndex(1);
    EXPECT_EQ(
        lines(),
        (QStringList{QStringLiteral("4100 The Far Field"),
                     QStringLiteral("mobile 4000 the gate guard"),
                     QStringLiteral("wears 4000 a short sword on wield"), QStringLiteral("Not run"),
                     QStringLiteral("line 4 (M): the maximum of 2 is reached (loaded by "
                                    "zones 40, 41)"),
                     QStringLiteral("line 5 (E): the command before it did not run")}));
    EXPECT_TRUE(notes->text().contains(QStringLiteral("One lifespan after the boot")));
    EXPECT_TRUE(notes->text().contains(QStringLiteral("scripts")));
    // The counterpart of the check at the end of this test: as long as zon/index lists 41.zon, the
    // remark about the index must be absent.
    EXPECT_FALSE(notes->text().contains(QStringLiteral("does not name this file")));
    ASSERT_TRUE(Click(preview, QStringLiteral("buttonClose")));

    // Zone 40 open in another window with its guard's command changed to load bread, not
    // saved yet: the preview takes it as that window holds it, and at the next reset zone
    // 41 has both guards.
    auto forty = std::make_shared<OpenDocument<ZoneDocument>>(
        path(QStringLiteral("zon/40.zon")).toStdString(), QStringLiteral("zone"),
        [](std::string_view data, const std::string& name) { return ParseZone(data, name); },
        [](const ZoneDocument& doc) { return FormatZone(doc); });
    // The document must hold the commands from disk before the first one is altered below. The
    // file zon/40.zon itself is not written, so a preview that read the disk would still see the
    // old guard.
    ASSERT_TRUE(forty->readFromDisk().ok());
    ZoneCommand& guard = forty->document().command(0);
    guard.type = 'O';
    guard.arg1 = 4002;
    guard.arg2 = 1;
    guard.arg3 = 4000;
    guard.raw.clear();
    // This registration is what makes the changed zone visible to the preview: globals_.documents
    // stands for the files open in windows, and no second window is needed for the test.
    globals_.documents->add(forty);
    click("buttonPreview");
    preview = FindWindow(QStringLiteral("formZonePreview"));
    ASSERT_NE(preview, nullptr);
    tree = Child<QTreeWidget>(preview, QStringLiteral("treePreview"));
    Child<QComboBox>(preview, QStringLiteral("comboMoment"))->setCurrentIndex(1);
    // Zone 40 no longer loads a guard. At the boot zone 41 finds 0 of 2 and loads one; at the next
    // reset it finds 1 of 2 and loads another. Hence two guards, each with a sword, and no heading
    // for commands that did not run.
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("4100 The Far Field"),
                                    QStringLiteral("mobile 4000 the gate guard"),
                                    QStringLiteral("wears 4000 a short sword on wield"),
                                    QStringLiteral("mobile 4000 the gate guard"),
                                    QStringLiteral("wears 4000 a short sword on wield")}));
    ASSERT_TRUE(Click(preview, QStringLiteral("buttonClose")));
    // Gives up the test's own hold on the changed zone. The list expected below does not depend on
    // it: at the boot zone 41 finds one guard or none, both below its maximum of 2, and loads one
    // either way.
    forty.reset();

    // Left out of the index, zone 41 is shown where Add to Index would put it, after zone
    // 40, and the window says the server does not load it.
    writeFile(QStringLiteral("zon/index"), "40.zon\n$\n");
    // The editor stayed open while the index was rewritten, so this click also shows that the
    // index is read for each preview and not kept from the opening of the zone.
    click("buttonPreview");
    preview = FindWindow(QStringLiteral("formZonePreview"));
    ASSERT_NE(preview, nullptr);
    tree = Child<QTreeWidget>(preview, QStringLiteral("treePreview"));
    notes = Child<QLabel>(preview, QStringLiteral("labelNotes"));
    EXPECT_TRUE(notes->text().contains(
        QStringLiteral("The zone index does not name this file, so the server does not load it")));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("4100 The Far Field"),
                                    QStringLiteral("mobile 4000 the gate guard"),
                                    QStringLiteral("wears 4000 a short sword on wield")}));
    ASSERT_TRUE(Click(preview, QStringLiteral("buttonClose")));
}

// Done with an unsaved edit refuses and only informs, so no answer is queued for it. Cancel asks:
// No must keep the window open, Yes closes it. The order matters, since after the Yes there is no
// open window left to test.
TEST_F(ZoneEditor, DoneAndCancelAskAsTheOtherEditorsDo) {
    REQUIRE_STOCK();
    edit(0);
    type("textArg2", QStringLiteral("2"));
    click("buttonDone");
    EXPECT_EQ(messages_.last().title, QStringLiteral("Zone Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Zone Not Saved.\nEither Save or Use Cancel."));
    EXPECT_TRUE(editor_->isVisible());
    messages_.answerNo();
    click("buttonCancel");
    EXPECT_TRUE(editor_->isVisible());
    messages_.answerYes();
    click("buttonCancel");
    EXPECT_FALSE(editor_->isVisible());
}

TEST_F(ZoneEditor, AZoneMadeFromScratchIsWrittenAsTheServerReadsIt) {
    QDir(dir_.path()).mkpath(QStringLiteral("scratch"));
    // Here the world files and the zone lie together in one folder, not in wld, mob, obj and zon.
    // The new zone is expected beside them, as scratch/45.zon.
    for (const char* name : {"45.wld", "45.mob", "45.obj"}) {
        copyFixture(QStringLiteral("zones-ui/") + QLatin1String(name),
                    QStringLiteral("scratch/") + QLatin1String(name));
    }
    globals_.worldDir = path(QStringLiteral("scratch")) + QLatin1Char('/');
    openNew(45);
    // The format can be chosen only until the zone is first written. After the saves below the
    // same frame must be disabled.
    EXPECT_TRUE(Child<QGroupBox>(editor_.get(), "frameDialect")->isEnabled());
    type("textName", QStringLiteral("The Guard Post"));

    click("buttonNew");
    // A new command starts as an M. The others are made by clicking their type before the fields
    // are filled, since the type decides what the fields mean.
    EXPECT_TRUE(Child<QRadioButton>(editor_.get(), "optionCommandM")->isChecked());
    pick("comboArg1", 4500);
    type("textArg2", QStringLiteral("1"));
    pick("comboArg3", 4500);
    click("buttonSave");

    click("buttonNew");
    click("optionCommandG");
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkIfFlag")->isChecked()) << "a new G";
    pick("comboArg1", 4501);
    type("textArg2", QStringLiteral("10"));
    click("buttonSave");

    click("buttonNew");
    click("optionCommandE");
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkIfFlag")->isChecked()) << "a new E";
    pick("comboArg1", 4500);
    type("textArg2", QStringLiteral("5"));
    // Position 16 is wield, as the list line for this command says further down. The 5 typed
    // before it is the maximum, so the line becomes "E 1 4500 5 16".
    pick("comboArg3", 16);
    click("buttonSave");

    click("buttonNew");
    click("optionCommandD");
    pick("comboArg1", 4500);
    // Direction 0 is north and state 2 is closed and locked. The D needs no earlier command to
    // succeed, so its if-flag is written as 0, like that of the M.
    pick("comboArg2", 0);
    pick("comboArg3", 2);
    click("buttonSave");

    // The streamed last() runs only when the comparison fails, that is when there is a message to
    // show, so an empty list of messages does no harm. Four saves without a message mean that the
    // checks had nothing to say about any of the commands.
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    // Nothing but the name was typed for the header. Zone 45 gets the rooms 45 * 100 to 45 * 100 +
    // 99, a lifespan of 30 and reset mode 2 by default. The note after each tab is the name of the
    // thing loaded, or for the D the name of its room.
    const std::string expected = "#45\n"
                                 "The Guard Post~\n"
                                 "4500 4599 30 2\n"
                                 "M 0 4500 1 4500 \t(the guard)\n"
                                 "G 1 4501 10 \t(a brass key)\n"
                                 "E 1 4500 5 16 \t(a short sword)\n"
                                 "D 0 4500 0 2 \t(The Guard Post)\n"
                                 "S\n"
                                 "$\n";
    EXPECT_EQ(zoneFile("scratch/45.zon"), expected);
    EXPECT_FALSE(Child<QGroupBox>(editor_.get(), "frameDialect")->isEnabled());
    EXPECT_EQ(line(0), QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 1)"));
    EXPECT_EQ(line(2), QStringLiteral("  equips a short sword 4500 on wield (max 5)"));
    EXPECT_EQ(line(3), QStringLiteral("Door north of 4500 The Guard Post closed and locked"));

    // Read back as the server reads it: four commands, the G with the CircleMUD three
    // numbers.
    const Result<ZoneDocument> back = ParseZone(expected, "45.zon");
    ASSERT_TRUE(back.ok()) << FormatError(back.error());
    EXPECT_EQ(back.value().dialect, Dialect::Circle);
    ASSERT_EQ(back.value().commandCount(), 4);
    EXPECT_EQ(back.value().command(1).arg2, 10);
    EXPECT_EQ(back.value().command(3).arg3, 2);
}

// New over a zone file that the file dialog offered for replacing: the first Save
// replaces it, unless another program changed it since New, which is asked about first.
TEST_F(ZoneEditor, ANewFileReplacesTheFileThereUnlessItChangedSince) {
    writeFile(QStringLiteral("zon/45.zon"), "#45\nOld~\n4500 4599 30 2\nS\n$\n");
    // The file exists before New, and its header equals the one a new zone 45 gets. Only the name
    // can therefore show which version is on disk after the save.
    openNew(45);
    type("textName", QStringLiteral("New"));
    click("buttonSave");
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    EXPECT_EQ(zoneFile("zon/45.zon"), "#45\nNew~\n4500 4599 30 2\nS\n$\n");

    const std::string changed = "#46\nChanged~\n4600 4699 30 2\nS\n$\n";
    writeFile(QStringLiteral("zon/46.zon"), "#46\nOld~\n4600 4699 30 2\nS\n$\n");
    openNew(46);
    // Written between openNew and Save, which is the moment the test is about. The same write
    // before openNew would count as the file that was there when New was chosen, and be replaced
    // without a question.
    writeFile(QStringLiteral("zon/46.zon"), changed);
    type("textName", QStringLiteral("New"));
    messages_.answer(MessageAnswer::Cancel);
    click("buttonSave");
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("46.zon was changed by another program since it was opened. "
                             "Overwrite it, or reload it and lose this edit?"));
    // Cancel neither overwrites nor reloads: the other program's text stays on disk and the edit
    // stays in the window, so the builder can still decide.
    EXPECT_EQ(zoneFile("zon/46.zon"), changed);
    EXPECT_TRUE(editor_->isChanged());
}

TEST_F(ZoneEditor, ANewCommandGoesAfterTheOneOnTheFields) {
    REQUIRE_STOCK();
    // The command put on the fields sets the place: with command 0 there, the new one becomes row
    // 1, directly under the mobile it belongs to, and not the last row of a long zone.
    edit(0);
    click("buttonNew");
    click("optionCommandG");
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkIfFlag")->isChecked()) << "a new G";
    pick("comboArg1", 3020);
    type("textArg2", QStringLiteral("7"));
    click("buttonSave");
    EXPECT_EQ(line(1), QStringLiteral("  gives a dagger 3020 (max 7)"));
    // The searched text spans two lines, which proves that they are neighbours. The old line keeps
    // its hand-aligned note, while the new one gets a tab and the object's name.
    EXPECT_NE(
        zoneFile().find("M 0 3000 1 3033         Wizard Shop Keeper\nG 1 3020 7 \t(a dagger)\n"),
        std::string::npos);
}

TEST_F(ZoneEditor, ATbaZoneShowsItsBuildersFlagsLevelsAndScriptCommands) {
    // The servers' layout: the names come from another zone's files in the sibling folders.
    for (const char* kind : {"wld", "mob", "obj"}) {
        const QString k = QString::fromLatin1(kind);
        copyFixture(QStringLiteral("zones-ui/45.") + k, k + QStringLiteral("/45.") + k);
    }
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("zon/50.zon"));
    const std::string before = zoneFile("zon/50.zon");
    open(50);
    // The commands of zone 50 name things of zone 45, whose files were copied above, so the checks
    // find nothing. Without those files opening does raise a message, as the test of a failed save
    // expects.
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Zone Editor [50.zon, tbaMUD]"));
    EXPECT_TRUE(Child<QLineEdit>(editor_.get(), "textBuilders")->isEnabled());
    EXPECT_EQ(text("textBuilders"), QStringLiteral("Anna"));
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkZoneGrid")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(editor_.get(), "checkZoneClosed")->isChecked());
    EXPECT_EQ(text("textMinLevel"), QStringLiteral("5"));
    EXPECT_EQ(text("textMaxLevel"), QStringLiteral("30"));
    EXPECT_TRUE(Child<QRadioButton>(editor_.get(), "optionResetEmpty")->isChecked());
    EXPECT_EQ(line(1), QStringLiteral("  attaches trigger 4505 to the mobile"));
    EXPECT_EQ(line(2), QStringLiteral(
                           "  sets variable mood to \"quite cheerful\" on the mobile (context 0)"));

    // The line holds "mood quite cheerful": the first word is the variable's name and the rest,
    // blanks included, is its value. Splitting at the last blank would give the wrong pair.
    edit(2);
    EXPECT_TRUE(Child<QRadioButton>(editor_.get(), "optionCommandV")->isChecked());
    EXPECT_EQ(text("textVarName"), QStringLiteral("mood"));
    EXPECT_EQ(text("textVarValue"), QStringLiteral("quite cheerful"));
    EXPECT_EQ(Child<QComboBox>(editor_.get(), "comboArg1")->currentText(),
              QStringLiteral("0 mobile"));
    type("textVarValue", QStringLiteral("grumpy"));
    type("textBuilders", QStringLiteral("Anna, Ben"));
    // One Save writes both kinds of edit, the builders in the header and the value in a command.
    click("buttonSave");
    std::string expected = before;
    // The counts are the lengths of the searched texts, 5 for "Anna~" and 19 for "mood quite
    // cheerful". The ~ closes the string in the file and has to be put back with the new name.
    expected.replace(expected.find("Anna~"), 5, "Anna, Ben~");
    expected.replace(expected.find("mood quite cheerful"), 19, "mood grumpy");
    EXPECT_EQ(zoneFile("zon/50.zon"), expected);

    // The zone flag box writes the flag field; the levels stay.
    click("checkZoneClosed");
    click("buttonSave");
    // The flags are letters: d is the grid flag that was already set, and the box just clicked
    // adds a for closed, giving "ad". The 1 before them is the reset mode When Empty, and the
    // closing 5 and 30 are the levels.
    EXPECT_NE(zoneFile("zon/50.zon").find("5000 5099 30 1 ad 0 0 0 5 30\n"), std::string::npos)
        << zoneFile("zon/50.zon");
}

// The names come from the world the Save checks keep, brought up to date at each open:
// another program's change to a world file shows the next time the zone is opened.
TEST_F(ZoneEditor, TheNamesFollowTheWorldsFilesFromOneOpenToTheNext) {
    for (const char* kind : {"wld", "mob", "obj"}) {
        const QString k = QString::fromLatin1(kind);
        copyFixture(QStringLiteral("zones-ui/45.") + k, k + QStringLiteral("/45.") + k);
    }
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("zon/50.zon"));
    open(50);
    EXPECT_EQ(line(0), QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 1)"));
    std::string mobiles = readFile(QStringLiteral("mob/45.mob"));
    // The ~ in the searched text ties the match to the end of a name, and 10 is its length with
    // the ~. Only the mobile's name changes, so a difference in the list can come from nowhere
    // else.
    mobiles.replace(mobiles.find("the guard~"), 10, "the night guard~");
    writeFile(QStringLiteral("mob/45.mob"), mobiles);
    editor_->forceClose();
    open(50);
    EXPECT_EQ(line(0),
              QStringLiteral("Mobile 4500 the night guard in 4500 The Guard Post (max 1)"));
}

TEST_F(ZoneEditor, AFailedSaveSaysWhyAndKeepsTheWindowAsItWas) {
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("zon/50.zon"));
    open(50);
    messages_.clear(); // the names of zone 45 are not there
    edit(0);
    type("textArg2", QStringLiteral("3"));
    // Takes the folder away while the zone is open, so the writer has no place to put the file.
    // The window keeps working on what it read before.
    ASSERT_TRUE(QDir(path(QStringLiteral("zon"))).removeRecursively());
    messages_.answerYes(); // save the command whose names are missing
    click("buttonSave");
    // Two messages in this order: the question about the missing names, answered Yes, and then the
    // failure. Had the answer been No, the save would have stopped before it tried to write.
    ASSERT_EQ(messages_.count(), 2u);
    EXPECT_TRUE(
        messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n50.zon: ")))
        << messages_.last().text.toStdString();
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_EQ(text("textArg2"), QStringLiteral("3"));
    // The field still shows 3 while the document holds the 1 from the file. An edit that could not
    // be written must not stay in the document, or the window would take it for saved.
    EXPECT_EQ(editor_->document().command(0).arg2, 1) << "the document is as read";
}

// A step keeps the command it changed, not the file: in tbaMUD's largest zone file a Save
// and its Undo leave the history holding a small part of what the file holds.
TEST_F(ZoneEditor, AStepKeepsOnlyTheCommandItChanged) {
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: stock zone 39 was not read";
    }
    for (const char* kind : {"zon", "wld", "mob", "obj"}) {
        const QString name = QString::fromLatin1(kind) + QStringLiteral("/39.") + kind;
        ASSERT_TRUE(QFile::copy(QDir(world).filePath(name), path(name))) << name.toStdString();
    }
    // Keeps the form that open returns, because the test needs its history, Undo and Redo, which
    // the buttons of the window do not offer here.
    formZone* zone = open(39);
    messages_.clear(); // what the checks at Open find of the zones around
    const std::string fixture = zoneFile("zon/39.zon");
    edit(1);
    type("textArg2", QStringLiteral("50"));
    click("buttonSave");
    std::string expected = fixture;
    const std::string old = "E 1 3964 100 16 \t(a curving dagger)\n";
    // Asserted first, since a stock file without this line would make the replace throw and hide
    // the real cause.
    ASSERT_NE(expected.find(old), std::string::npos);
    expected.replace(expected.find(old), old.size(), "E 1 3964 50 16 \t(a curving dagger)\n");
    EXPECT_EQ(zoneFile("zon/39.zon"), expected);
    ASSERT_EQ(zone->history().count(), 1);
    // A twentieth of the file is the limit: for a file of 40,000 bytes the step may take fewer
    // than 2,000. A step that kept the text before or after the change would be far above it.
    EXPECT_LT(zone->history().bytes(), fixture.size() / 20)
        << "the step keeps " << zone->history().bytes() << " bytes of a file of " << fixture.size();

    zone->Undo();
    EXPECT_EQ(zoneFile("zon/39.zon"), fixture);
    // Undo moves the position in the history back to 0 and writes the file, but does not drop the
    // step. Redo needs it to bring the 50 back.
    EXPECT_EQ(zone->history().index(), 0);
    EXPECT_LT(zone->history().bytes(), fixture.size() / 20) << "the step stays, as small";
    zone->Redo();
    EXPECT_EQ(zoneFile("zon/39.zon"), expected);
    EXPECT_EQ(messages_.count(), 0u);
}

// A finding names a line of the file as it now is: after a Save that inserts a command,
// and after its undo and redo, the commands below it are found at their new lines.
TEST_F(ZoneEditor, FindingsReachTheirCommandsByTheLinesAsWritten) {
    for (const char* kind : {"wld", "mob", "obj"}) {
        const QString k = QString::fromLatin1(kind);
        copyFixture(QStringLiteral("zones-ui/45.") + k, k + QStringLiteral("/45.") + k);
    }
    copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("zon/50.zon"));
    formZone* zone = open(50);
    ASSERT_EQ(messages_.count(), 0u);
    edit(0);
    click("buttonNew");
    pick("comboArg1", 4500);
    type("textArg2", QStringLiteral("2"));
    pick("comboArg3", 4500);
    click("buttonSave");
    ASSERT_EQ(list()->count(), 4);
    // Asks for a finding with nothing but a line number set, then tells which command came onto
    // the fields and which row is selected. Three types are enough because the test's zone holds
    // no others; an empty string means that none of them was shown.
    const auto typeAtLine = [&](int line) {
        Finding finding;
        finding.line = line;
        zone->showFinding(finding);
        for (const char type : {'M', 'T', 'V'}) {
            if (Child<QRadioButton>(zone, QStringLiteral("optionCommand") + QLatin1Char(type))
                    ->isChecked()) {
                return QStringLiteral("%1 at %2").arg(type).arg(list()->currentRow());
            }
        }
        return QString();
    };
    // Lines 5 to 8: the guard, the new command, the trigger and the variable.
    EXPECT_EQ(typeAtLine(7), QStringLiteral("T at 2"));
    EXPECT_EQ(typeAtLine(8), QStringLiteral("V at 3"));
    zone->Undo();
    EXPECT_EQ(typeAtLine(7), QStringLiteral("V at 2"));
    zone->Redo();
    EXPECT_EQ(typeAtLine(6), QStringLiteral("M at 1"));
    EXPECT_EQ(typeAtLine(7), QStringLiteral("T at 2"));
    EXPECT_EQ(messages_.count(), 0u);
}

} // namespace
