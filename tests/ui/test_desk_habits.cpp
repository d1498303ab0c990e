// The habits of a desktop editor, in every editor of a zone's file: the room, mobile and
// object editors, the shop editor, the zone editor, and the trigger and quest editors. Undo and
// redo of the file's changes, the find box, the keyboard shortcuts, the Tab order, the status line
// and a window that may be made larger. One suite runs over every kind; what tells the kinds apart
// (their file, their list, the edit the cases make, their words) is written once per kind. A few
// habits of one kind alone follow the suite.

#include "mobiles/windows/formMobile.h"
#include "objects/windows/formObject.h"
#include "quests/windows/formQuest.h"
#include "rooms/windows/formRoom.h"
#include "shops/windows/formShop.h"
#include "support/UiTest.h"
#include "triggers/windows/formTrigger.h"
#include "ui/ZoneFileUiTest.h"
#include "zones/windows/formZone.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zw::test {
namespace {

// The edit the cases make: item `row` of the list, opened with Edit, gets `after` (or
// `other`) in the text box `field`, which showed `before`; its list line goes from
// `lineBefore` to `lineAfter`. The status line calls its Save `saved` ("Room 3002"); the
// Save writes `savedText`.
struct EditFacts {
    int row;
    const char* field;
    QString before;
    QString after;
    QString other;
    QString lineBefore;
    QString lineAfter;
    QString saved;
    std::string savedText;
};

// The first item, the one the cases delete: its list line, what the status line calls its
// Delete ("Room 3001"), and what the box `box` shows of it.
struct FirstFacts {
    QString line;
    QString deleted;
    const char* box;
    QString value;
};

// The find box: `query` (in capitals) finds `line` alone, `itemQuery` the edit's item alone,
// before the edit and after.
struct FindFacts {
    QString query;
    QString line;
    QString itemQuery;
};

// Another program's change of the file, away from the edit's item: `from` becomes `to`,
// and line `row` of the list, read again, `line`.
struct TheirFacts {
    std::string from;
    std::string to;
    int row;
    QString line;
};

// What the suite knows of one kind of editor.
struct KindFacts {
    // The fixtures (of tests/data) the folder gets, and their names there.
    std::vector<std::pair<QString, QString>> fixtures;
    int zone;
    QString file;    // the editor's file in the test's folder: "30.wld", "zon/50.zon"
    QString dialect; // as the status line names it
    QString caption; // the window's title with the file open
    int newZone;     // a zone without a file of this kind, and the file it would get
    QString newFile;
    QString list;      // the objectName of the list
    QString listFrame; // of the frame of the list and its find box
    QString word;      // what the questions call an item: "Room"
    // The Save's question before it stores over an item of the file; "": none is asked.
    QString overwriteTitle;
    // Where a Save leaves the focus; nullptr: anywhere in the window.
    const char* focusAfterSave;
    EditFacts edit;
    FirstFacts first;
    FindFacts find;
    TheirFacts theirs;
    // Chains of names ("textVNum textName") that Tab visits in their order, every one
    // before the buttons.
    QStringList tabChains;
    // What grows with the window, and which way.
    std::vector<std::pair<const char*, Qt::Orientations>> growing;
};

constexpr Qt::Orientations BothWays = Qt::Horizontal | Qt::Vertical;

// A record as the list of a record editor shows it: its number, a Tab and the text of the
// edit's box.
struct Listed {
    int vnum;
    QString text;
    QString line() const { return QString::number(vnum) + QLatin1Char('\t') + text; }
};

// The facts of a record editor. The word ("Room") names its controls and its steps; its
// file is zone 30's of `extension`, copied from `fixture`, with three records. The edit
// gives the second the text `after` (then `other`) in the box `field`, and writes
// `savedText`; the find by word finds the third, whose text another program makes
// `theirs`.
KindFacts RecordFacts(const QString& word, const QString& extension, const QString& fixture,
                      const char* field, const std::array<Listed, 3>& records, const QString& after,
                      const QString& other, const std::string& savedText, const QString& theirs) {
    const auto named = [&word](const Listed& record) {
        return word + QLatin1Char(' ') + QString::number(record.vnum);
    };
    const Listed& edited = records[1];
    const Listed& third = records[2];
    KindFacts f{};
    f.fixtures = {{fixture, "30." + extension}};
    f.zone = 30;
    f.file = "30." + extension;
    f.dialect = QStringLiteral("CircleMUD 3");
    f.caption = word + " Editor [0/99]";
    f.newZone = 31;
    f.newFile = "31." + extension;
    f.list = "list" + word + "Select";
    f.listFrame = "frame" + word + "Select";
    f.word = word;
    f.overwriteTitle = "Overwrite Existing " + word;
    f.focusAfterSave = "textVNum";
    f.edit = {1,
              field,
              edited.text,
              after,
              other,
              edited.line(),
              Listed{edited.vnum, after}.line(),
              named(edited),
              savedText};
    f.first = {records[0].line(), named(records[0]), "textVNum", QString::number(records[0].vnum)};
    f.find = {third.text.section(QLatin1Char(' '), -1).toUpper(), third.line(),
              QString::number(edited.vnum)};
    f.theirs = {third.text.toStdString() + "~", theirs.toStdString() + "~", 2,
                Listed{third.vnum, theirs}.line()};
    return f;
}

// Each kind gives its editor, the folders of its world (laid out as the servers lay theirs
// out, the editor's own first; none: every file lies in the test's folder), its facts, the
// value of the edit's field as the document holds it, and what a new item shows.
//
// The room, mobile and object editors: the document holds the edit's text in `Text`; New
// shows the next record, numbered with the zone alone.
template <typename E, auto Text> struct RecordKind {
    using Editor = E;
    static constexpr std::initializer_list<const char*> Folders = {};
    static QString stored(const Editor& editor, int row) {
        return QString::fromStdString(editor.document()[row].*Text);
    }
    static void expectNew(Editor& editor) {
        EXPECT_EQ(editor.currentIndex(), 3);
        EXPECT_EQ(Child<QLineEdit>(&editor, "textVNum")->text(), QStringLiteral("30"));
    }
};

struct Rooms : RecordKind<formRoom, &RoomRecord::name> {
    static constexpr const char* Name = "Rooms";
    static KindFacts facts() {
        KindFacts f = RecordFacts(
            "Room", "wld", "rooms-ui/three-rooms.wld", "textName",
            {{{3001, "The Temple"}, {3002, "The Hall"}, {3003, "The Garden"}}}, "The Great Hall",
            "The Small Hall", "#3002\nThe Great Hall~\nA long hall.\n~\n", "The Meadow");
        f.tabChains = {"textVNum textName textDesc", "listRoomSelect"};
        f.growing = {{"listRoomSelect", BothWays}, {"textDesc", Qt::Vertical}};
        return f;
    }
};

struct Mobiles : RecordKind<formMobile, &MobileRecord::shortDesc> {
    static constexpr const char* Name = "Mobiles";
    static KindFacts facts() {
        KindFacts f =
            RecordFacts("Mobile", "mob", "mobiles-ui/three-mobiles.mob", "textSDesc",
                        {{{3000, "the cityguard"}, {3001, "the zombie"}, {3002, "the fido"}}},
                        "the rotting zombie", "the grey zombie",
                        "#3001\nzombie~\nthe rotting zombie~\n", "the hound");
        f.tabChains = {"textVNum textAlias textSDesc textLDesc",
                       "textMHPNumD textMHPSizeD textMHPPlus", "listMobileSelect"};
        f.growing = {{"listMobileSelect", BothWays}};
        return f;
    }
};

struct Objects : RecordKind<formObject, &ObjectRecord::shortDesc> {
    static constexpr const char* Name = "Objects";
    static KindFacts facts() {
        KindFacts f = RecordFacts(
            "Object", "obj", "objects-ui/three-objects.obj", "textSDesc",
            {{{3001, "a long sword"}, {3002, "a shield"}, {3003, "a trinket"}}}, "a round shield",
            "a wooden shield", "#3002\nshield~\na round shield~\n", "a bauble");
        f.tabChains = {"textVNum textWeight textCost textRPD", "textAlias textSDesc textLDesc",
                       "listObjectSelect"};
        f.growing = {{"listObjectSelect", BothWays}};
        return f;
    }
};

// Three triggers of tbaMUD's DG Scripts. New shows the number after the file's highest,
// as the shop editor does.
struct Triggers : RecordKind<formTrigger, &TriggerRecord::name> {
    static constexpr const char* Name = "Triggers";
    static KindFacts facts() {
        KindFacts f =
            RecordFacts("Trigger", "trg", "triggers-ui/three-triggers.trg", "textName",
                        {{{3001, "Gate guard"}, {3002, "Greeter"}, {3003, "Town fountain"}}},
                        "Welcomer", "Doorman", "#3002\nWelcomer~\n0 g 100\n", "Town well");
        f.dialect = QStringLiteral("tbaMUD");
        f.tabChains = {"textVNum textName textNumArg", "textArgument textScript",
                       "listTriggerSelect"};
        f.growing = {{"listTriggerSelect", BothWays}, {"textScript", BothWays}};
        return f;
    }
    static void expectNew(formTrigger& editor) {
        EXPECT_EQ(editor.currentIndex(), 3);
        EXPECT_EQ(Child<QLineEdit>(&editor, "textVNum")->text(), QStringLiteral("3004"));
        EXPECT_EQ(Child<QLineEdit>(&editor, "textName")->text(), QStringLiteral("new trigger"));
    }
};

// Three of tbaMUD's quests, new ones numbered as the triggers are.
struct Quests : RecordKind<formQuest, &QuestRecord::name> {
    static constexpr const char* Name = "Quests";
    static KindFacts facts() {
        KindFacts f = RecordFacts(
            "Quest", "qst", "quests-ui/three-quests.qst", "textName",
            {{{3001, "Find the ring"}, {3002, "Kill the rats"}, {3003, "Clear the cellar"}}},
            "Kill the mice", "Kill the bats", "#3002\nKill the mice~\nrats~\n", "Clear the attic");
        f.dialect = QStringLiteral("tbaMUD");
        f.tabChains = {"textVNum textName textDescription",
                       "textQuestmaster textTarget textPrevious textNext textPrerequisite",
                       "textGold textExperience textObject", "textInfo textDone textQuit",
                       "listQuestSelect"};
        f.growing = {{"listQuestSelect", BothWays}, {"textInfo", BothWays}};
        return f;
    }
    static void expectNew(formQuest& editor) {
        EXPECT_EQ(editor.currentIndex(), 3);
        EXPECT_EQ(Child<QLineEdit>(&editor, "textVNum")->text(), QStringLiteral("3004"));
        EXPECT_EQ(Child<QLineEdit>(&editor, "textName")->text(), QStringLiteral("Undefined Quest"));
    }
};

// Three shops whose keepers are the three mobiles of the file beside them: a Save asks
// nothing but whether to overwrite. The list names each shop's keeper.
struct Shops {
    using Editor = formShop;
    static constexpr std::initializer_list<const char*> Folders = {};
    static constexpr const char* Name = "Shops";
    static KindFacts facts() {
        KindFacts f{};
        f.fixtures = {{"shops/three-shops.shp", "30.shp"},
                      {"mobiles-ui/three-mobiles.mob", "30.mob"}};
        f.zone = 30;
        f.file = "30.shp";
        f.dialect = "CircleMUD 3";
        f.caption = "Shop Editor [30.shp, CircleMUD 3, 3000]";
        f.newZone = 31;
        f.newFile = "31.shp";
        f.list = "listShopSelect";
        f.listFrame = "frameShopSelect";
        f.word = "Shop";
        f.overwriteTitle = "Overwrite Existing Shop";
        f.focusAfterSave = "textVNum";
        f.edit = {1,
                  "textBuyFactor",
                  "1.4",
                  "1.75",
                  "1.9",
                  "3001 the zombie",
                  "3001 the zombie",
                  "Shop 3001",
                  "#3001~\n-1\n1.75\n0.2\n"};
        f.first = {"3000 the cityguard", "Shop 3000", "textVNum", "3000"};
        f.find = {"FIDO", "3002 the fido", "3001"};
        // Another program gives shop 3002 the cityguard for its keeper.
        f.theirs = {"0\n0\n3002\n", "0\n0\n3000\n", 2, "3002 the cityguard"};
        f.tabChains = {"textFind listShopSelect",
                       "textVNum textKeeper comboKeeper",
                       "listProducts",
                       "textBuyFactor textSellFactor",
                       "textMessage0 textMessage6",
                       "textOpen1 textClose2"};
        f.growing = {{"listShopSelect", BothWays},
                     {"listProducts", Qt::Vertical},
                     {"listBuyTypes", Qt::Vertical},
                     {"listRooms", Qt::Vertical},
                     {"textMessage0", Qt::Horizontal}};
        return f;
    }
    static QString stored(const Editor& editor, int row) {
        return QString::number(editor.document()[row].buyFactor);
    }
    static void expectNew(Editor& editor) {
        EXPECT_EQ(Child<QLineEdit>(&editor, "textVNum")->text(), QStringLiteral("3003"));
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, new]"));
    }
};

// The tbaMUD zone 50, read with the names of zone 45. Its items are its commands; the edit
// gives the variable its third command sets another value.
const QString GuardLine = QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 1)");
const QString MoodLine =
    QStringLiteral("  sets variable mood to \"quite cheerful\" on the mobile (context 0)");

struct Zones {
    using Editor = formZone;
    static constexpr std::initializer_list<const char*> Folders = {"zon", "wld", "mob", "obj"};
    static constexpr const char* Name = "Zones";
    static KindFacts facts() {
        KindFacts f{};
        f.fixtures = {{"zones-ui/50.zon", "zon/50.zon"},
                      {"zones-ui/45.wld", "wld/45.wld"},
                      {"zones-ui/45.mob", "mob/45.mob"},
                      {"zones-ui/45.obj", "obj/45.obj"}};
        f.zone = 50;
        f.file = "zon/50.zon";
        f.dialect = "tbaMUD";
        f.caption = "Zone Editor [50.zon, tbaMUD]";
        f.newZone = 45;
        f.newFile = "zon/45.zon";
        f.list = "listZoneCommands";
        f.listFrame = "frameZoneCommands";
        f.word = "Command";
        f.edit = {2,
                  "textVarValue",
                  "quite cheerful",
                  "rather glum",
                  "quietly glad",
                  MoodLine,
                  "  sets variable mood to \"rather glum\" on the mobile (context 0)",
                  "Zone 50: Command 3 (Sets variable mood to \"rather glum\" on the mobile "
                  "(context 0))",
                  "V 1 0 0 -1 mood rather glum\n"};
        f.first = {GuardLine, "Command 1 (" + GuardLine + ")", "textArg1", "4500"};
        f.find = {"TRIGGER", "  attaches trigger 4505 to the mobile", "MOOD"};
        f.theirs = {"M 0 4500 1 4500", "M 0 4500 2 4500", 0,
                    "Mobile 4500 the guard in 4500 The Guard Post (max 2)"};
        // Down the header, then the command's fields, then the buttons left to right.
        f.tabChains = {"textFind textName textBuilders textBottom textTop textLifespan "
                       "textMinLevel textMaxLevel textArg1 buttonNew buttonEdit buttonDelete "
                       "buttonMoveUp buttonDone buttonCancel",
                       "listZoneCommands"};
        f.growing = {{"listZoneCommands", BothWays}, {"textName", Qt::Horizontal}};
        return f;
    }
    static QString stored(const Editor& editor, int row) {
        return QString::fromStdString(editor.document().command(row).varValue);
    }
    static void expectNew(Editor& editor) {
        EXPECT_TRUE(Child<QRadioButton>(&editor, "optionCommandM")->isChecked());
        EXPECT_EQ(Child<QLineEdit>(&editor, "textArg1")->text(), QString()) << "a new command";
    }
};

template <typename Kind> class DeskHabits : public ZoneFileUiTest<typename Kind::Editor> {
protected:
    using Editor = typename Kind::Editor;

    DeskHabits() : ZoneFileUiTest<Editor>(Kind::Folders) {}
    void SetUp() override {
        ZoneFileUiTest<Editor>::SetUp();
        for (const auto& [fixture, name] : k.fixtures) {
            this->copyFixture(fixture, name);
        }
        fixture_ = file();
    }

    // Opens the file as the program's shell does.
    Editor* open() {
        Editor* editor = ZoneFileUiTest<Editor>::open(k.zone);
        editor->showStart();
        Settle();
        EXPECT_EQ(this->messages_.count(), 0u) << "the file opens without a question";
        return editor;
    }
    // Opens the file and the edit's item, with Edit.
    Editor* openAtEdit() {
        open();
        ClickLine(list(), k.edit.row);
        EXPECT_TRUE(this->click("buttonEdit"));
        return this->editor_.get();
    }
    void typeEdit(const QString& text) { this->type(k.edit.field, text); }
    // Answers Yes to the question of a Save over an item of the file, where it is asked.
    void answerOverwrite() {
        if (!k.overwriteTitle.isEmpty()) {
            this->messages_.answerYes();
        }
    }
    std::size_t saveQuestions() const { return k.overwriteTitle.isEmpty() ? 0 : 1; }
    void save() {
        answerOverwrite();
        EXPECT_TRUE(this->click("buttonSave"));
    }
    // Opens the edit's item, makes the edit and saves it; returns the file saved.
    std::string saveEdit() {
        openAtEdit();
        typeEdit(k.edit.after);
        save();
        return file();
    }
    void deleteFirst() {
        ClickLine(list(), 0);
        this->messages_.answerYes(); // Really Delete This ...?
        EXPECT_TRUE(this->click("buttonDelete"));
    }

    // Presses `key` with `modifiers` on `widget`, its window active as under a builder's
    // hands.
    void chord(QWidget* widget, Qt::Key key,
               Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        Chord(this->editor_.get(), widget, key, modifiers);
    }
    QListWidget* list() { return Child<QListWidget>(this->editor_.get(), k.list); }
    QString line(int row) {
        QListWidget* l = list();
        return l && l->item(row) ? l->item(row)->text() : QString();
    }
    QStringList shownLines() { return ShownLines(list()); }
    template <typename T = QLineEdit> T* widget(const char* name) {
        return Child<T>(this->editor_.get(), QString::fromLatin1(name));
    }
    QString status() { return this->editor_->lastAction(); }
    std::string file() const { return this->readFile(k.file); }
    QString fileName() const { return QFileInfo(k.file).fileName(); }
    // `bytes` with another program's change.
    std::string theirs(std::string bytes) const {
        const std::size_t at = bytes.find(k.theirs.from);
        EXPECT_NE(at, std::string::npos) << k.theirs.from;
        return at == std::string::npos ? bytes
                                       : bytes.replace(at, k.theirs.from.size(), k.theirs.to);
    }
    // The question before a write over another program's change of the file.
    QString theirQuestion() const {
        return fileName() + " was changed by another program since it was opened. Overwrite it, "
                            "or reload it and lose this edit?";
    }

    const KindFacts k = Kind::facts();
    std::string fixture_;
};

struct KindNames {
    template <typename Kind> static std::string GetName(int) { return Kind::Name; }
};
using Kinds = ::testing::Types<Rooms, Mobiles, Objects, Shops, Zones, Triggers, Quests>;
TYPED_TEST_SUITE(DeskHabits, Kinds, KindNames);

TYPED_TEST(DeskHabits, UndoAndRedoWriteTheFileBackStepByStep) {
    const KindFacts& k = this->k;
    auto* editor = this->openAtEdit();
    EXPECT_EQ(this->text(k.edit.field), k.edit.before);
    this->typeEdit(k.edit.after);
    this->save();
    EXPECT_EQ(this->status(), "Saved " + k.edit.saved);
    const std::string saved = this->file();
    EXPECT_NE(saved.find(k.edit.savedText), std::string::npos) << saved;
    this->deleteFirst();
    EXPECT_EQ(this->status(), "Deleted " + k.first.deleted);
    const std::string deleted = this->file();
    ASSERT_NE(deleted, saved);
    QListWidget* list = this->list();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(editor->history().count(), 2);

    this->chord(list, Qt::Key_Z);
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(this->status(), "Undid Delete " + k.first.deleted);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(this->line(0), k.first.line);
    EXPECT_EQ(this->text(k.first.box), k.first.value) << "the item the step concerned";
    this->chord(list, Qt::Key_Z);
    EXPECT_EQ(this->file(), this->fixture_) << "byte for byte as it was read";
    EXPECT_EQ(this->status(), "Undid Save " + k.edit.saved);
    EXPECT_EQ(this->text(k.edit.field), k.edit.before) << "the item as it was";
    EXPECT_EQ(this->line(k.edit.row), k.edit.lineBefore);
    EXPECT_FALSE(editor->isChanged());
    this->chord(list, Qt::Key_Z);
    EXPECT_EQ(this->file(), this->fixture_) << "nothing before the first step";
    EXPECT_EQ(editor->history().index(), 0);

    this->chord(list, Qt::Key_Y);
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(this->status(), "Redid Save " + k.edit.saved);
    EXPECT_EQ(this->text(k.edit.field), k.edit.after);
    this->chord(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(this->file(), deleted);
    EXPECT_EQ(this->status(), "Redid Delete " + k.first.deleted);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(this->messages_.count(), this->saveQuestions() + 1)
        << "no question while nothing is unsaved";
}

// With unsaved edits an undo asks New's question first; inside a text box with typing of
// its own, Ctrl+Z is the box's. Reading the file again clears the history.
TYPED_TEST(DeskHabits, UndoAsksBeforeDroppingEditsAndTheHistoryEndsWithARead) {
    const KindFacts& k = this->k;
    const std::string saved = this->saveEdit();
    auto* editor = this->editor_.get();
    this->typeEdit(k.edit.other);

    this->messages_.clear();
    this->messages_.answerNo();
    editor->Undo();
    ASSERT_EQ(this->messages_.count(), 1u);
    EXPECT_EQ(this->messages_.last().title, k.word + " Not Saved");
    EXPECT_EQ(this->messages_.last().text,
              "Changes to " + k.word + " Not Saved.\nDiscard Changes?");
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(this->text(k.edit.field), k.edit.other);

    // Ctrl+Z in the box takes back the typing, not the Save.
    QLineEdit* box = this->widget(k.edit.field);
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("0"));
    ASSERT_EQ(box->text(), k.edit.other + "0");
    this->chord(box, Qt::Key_Z);
    EXPECT_NE(box->text(), k.edit.other + "0") << "the typing is still there";
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(editor->history().index(), 1);
    EXPECT_EQ(this->messages_.count(), 1u);

    // Yes drops the edit and writes the file back.
    this->messages_.answerYes();
    editor->Undo();
    EXPECT_EQ(this->file(), this->fixture_);
    EXPECT_EQ(this->text(k.edit.field), k.edit.before);
    EXPECT_FALSE(editor->isChanged());
    EXPECT_FALSE(this->template widget<QPushButton>("buttonSave")->isEnabled());

    // Opening the file another program changed reads it again: a new history.
    editor->Redo();
    ASSERT_EQ(this->file(), saved);
    const std::string changed = this->theirs(saved);
    this->writeFile(k.file, changed);
    ASSERT_TRUE(editor->LoadFile(k.zone).ok());
    EXPECT_EQ(editor->history().count(), 0);
    EXPECT_EQ(this->line(k.theirs.row), k.theirs.line);
    editor->Undo();
    EXPECT_EQ(this->file(), changed) << "the steps were of the file as it was";
}

// Save leaves no typing in the text boxes to undo: Ctrl+Z right after Ctrl+S undoes the
// Save, where the Save leaves the focus or back in the box typed in. Typing not saved yet
// is the box's own to undo.
TYPED_TEST(DeskHabits, CtrlZRightAfterCtrlSUndoesTheSave) {
    const KindFacts& k = this->k;
    auto* editor = this->openAtEdit();
    QLineEdit* box = this->widget(k.edit.field);
    ASSERT_NE(box, nullptr);

    this->typeEdit(k.edit.after);
    this->answerOverwrite();
    this->chord(box, Qt::Key_S);
    ASSERT_EQ(this->status(), "Saved " + k.edit.saved);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), editor);
    if (k.focusAfterSave) {
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(k.focusAfterSave));
    }
    this->chord(focus, Qt::Key_Z);
    EXPECT_EQ(this->status(), "Undid Save " + k.edit.saved);
    EXPECT_EQ(this->file(), this->fixture_);
    EXPECT_EQ(this->text(k.edit.field), k.edit.before);

    this->typeEdit(k.edit.other);
    this->answerOverwrite();
    this->chord(box, Qt::Key_S);
    const std::string saved = this->file();
    ASSERT_NE(saved, this->fixture_);
    this->chord(box, Qt::Key_Z);
    EXPECT_EQ(this->file(), this->fixture_) << "Ctrl+Z in the box typed in did not undo the Save";
    EXPECT_EQ(this->text(k.edit.field), k.edit.before);
    EXPECT_EQ(editor->history().index(), 0);

    this->chord(this->list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(this->file(), saved);
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("0"));
    this->messages_.clear();
    this->chord(box, Qt::Key_Z);
    EXPECT_EQ(this->text(k.edit.field), k.edit.other);
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(editor->history().index(), 1);
    EXPECT_EQ(this->messages_.count(), 0u);
}

// A failed undo changes nothing and says why; the step stays to be undone.
TYPED_TEST(DeskHabits, AFailedUndoChangesNothingAndSaysWhy) {
    const KindFacts& k = this->k;
    const std::string saved = this->saveEdit();
    auto* editor = this->editor_.get();
    // The folder cannot take a new file any more, nor the file new bytes.
    QFile folder(QFileInfo(this->path(k.file)).absolutePath());
    QFile file(this->path(k.file));
    folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    file.setPermissions(QFile::ReadOwner);
    this->messages_.clear();
    editor->Undo();
    folder.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(this->messages_.count(), 1u);
    EXPECT_TRUE(this->messages_.last().text.startsWith("The file was not saved.\n" +
                                                       this->fileName() + ": "))
        << this->messages_.last().text.toStdString();
    EXPECT_EQ(this->status(), "Could not undo Save " + k.edit.saved);
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(editor->history().index(), 1) << "the step is still there to undo";
    EXPECT_EQ(TypeParam::stored(*editor, k.edit.row), k.edit.after) << "the document as saved";
    EXPECT_EQ(this->text(k.edit.field), k.edit.after);
    EXPECT_EQ(this->line(k.edit.row), k.edit.lineAfter);

    // With the folder writable again, the same step undoes.
    editor->Undo();
    EXPECT_EQ(this->file(), this->fixture_);
    EXPECT_EQ(editor->history().index(), 0);
}

// Undo, Redo and Save ask before they write over another program's change of the file.
// Nothing runs the event loop between that change and the write: a window without edits
// that heard of the change would read the file again.
TYPED_TEST(DeskHabits, WritesDoNotReplaceAnotherProgramsChangesUnasked) {
    const KindFacts& k = this->k;
    const std::string saved = this->saveEdit();
    auto* editor = this->editor_.get();
    const std::string changed = this->theirs(saved);
    this->messages_.clear();

    this->writeFile(k.file, changed);
    this->messages_.answer(MessageAnswer::Cancel);
    editor->Undo();
    ASSERT_EQ(this->messages_.count(), 1u);
    EXPECT_EQ(this->messages_.last().text, this->theirQuestion());
    EXPECT_EQ(this->file(), changed);
    EXPECT_EQ(editor->history().index(), 1) << "the step is still there to undo";
    EXPECT_EQ(this->status(), "Could not undo Save " + k.edit.saved);
    this->messages_.answer(MessageAnswer::Overwrite);
    editor->Undo();
    EXPECT_EQ(this->file(), this->fixture_);
    EXPECT_EQ(editor->history().index(), 0);

    const std::string changedBefore = this->theirs(this->fixture_);
    this->writeFile(k.file, changedBefore);
    this->messages_.answer(MessageAnswer::Cancel);
    editor->Redo();
    ASSERT_EQ(this->messages_.count(), 3u);
    EXPECT_EQ(this->messages_.last().text, this->theirQuestion());
    EXPECT_EQ(this->file(), changedBefore);
    EXPECT_EQ(editor->history().index(), 0);
    EXPECT_EQ(this->status(), "Could not redo Save " + k.edit.saved);
    this->messages_.answer(MessageAnswer::Overwrite);
    editor->Redo();
    EXPECT_EQ(this->file(), saved);
    // The file holds what this window wrote: no question.
    editor->Undo();
    editor->Redo();
    EXPECT_EQ(this->file(), saved);
    EXPECT_EQ(this->messages_.count(), 4u);

    // Reload drops the edit and reads the file again.
    this->typeEdit(k.edit.other);
    this->writeFile(k.file, changed);
    this->answerOverwrite();
    this->messages_.answer(MessageAnswer::Reload);
    EXPECT_TRUE(this->click("buttonSave"));
    EXPECT_EQ(this->messages_.last().text, this->theirQuestion());
    EXPECT_EQ(this->file(), changed);
    EXPECT_EQ(this->line(k.theirs.row), k.theirs.line) << "read again";
    EXPECT_FALSE(editor->isChanged());
    EXPECT_EQ(editor->history().count(), 0) << "the steps were of the file as it was";
}

TYPED_TEST(DeskHabits, FindNarrowsTheListAndEscClearsIt) {
    const KindFacts& k = this->k;
    auto* editor = this->open();
    QLineEdit* find = this->widget("textFind");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->parentWidget()->objectName(), k.listFrame);
    EXPECT_LT(find->mapTo(editor, QPoint(0, 0)).y(), this->list()->mapTo(editor, QPoint(0, 0)).y())
        << "the find box stands above the list";
    this->type("textFind", k.find.query);
    EXPECT_EQ(this->shownLines(), QStringList{k.find.line});
    this->type("textFind", k.find.itemQuery);
    EXPECT_EQ(this->shownLines(), QStringList{k.edit.lineBefore});
    // The lines keep their places: a double click on the one shown edits that item.
    ASSERT_NE(this->text(k.edit.field), k.edit.before);
    DoubleClickLine(this->list(), k.edit.row);
    EXPECT_EQ(this->text(k.edit.field), k.edit.before);
    // A refill after a Save keeps the list narrowed.
    this->typeEdit(k.edit.after);
    this->save();
    EXPECT_EQ(this->shownLines(), QStringList{k.edit.lineAfter});
    Key(find, Qt::Key_Escape);
    EXPECT_EQ(find->text(), QString());
    EXPECT_EQ(this->shownLines().size(), 3);
    EXPECT_TRUE(editor->isVisible()) << "Esc in the find box closes nothing";

    this->chord(this->list(), Qt::Key_F);
    EXPECT_TRUE(find->hasFocus());
}

TYPED_TEST(DeskHabits, ShortcutsPressTheirButtons) {
    const KindFacts& k = this->k;
    auto* editor = this->openAtEdit();
    this->typeEdit(k.edit.after);
    this->answerOverwrite();
    this->chord(this->widget(k.edit.field), Qt::Key_S);
    ASSERT_EQ(this->messages_.count(), this->saveQuestions());
    if (!k.overwriteTitle.isEmpty()) {
        EXPECT_EQ(this->messages_.last().title, k.overwriteTitle);
    }
    EXPECT_NE(this->file().find(k.edit.savedText), std::string::npos) << this->file();
    EXPECT_FALSE(editor->isChanged());

    this->chord(this->widget(k.edit.field), Qt::Key_N);
    TypeParam::expectNew(*editor);

    ClickLine(this->list(), 0);
    this->messages_.answerNo();
    this->chord(this->list(), Qt::Key_Delete, Qt::NoModifier);
    // The question of Delete (which, of a record that others name, says what names it).
    EXPECT_EQ(this->messages_.last().title, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(this->list()->count(), 3);
    const std::string before = this->file();
    this->messages_.answerYes();
    this->chord(this->list(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(this->list()->count(), 2);
    EXPECT_FALSE(this->shownLines().contains(k.first.line));
    EXPECT_EQ(this->status(), "Deleted " + k.first.deleted);
    EXPECT_NE(this->file(), before);
}

// Tab runs from the top left to the bottom right, every field before the buttons.
TYPED_TEST(DeskHabits, TabVisitsTheFieldsBeforeTheButtons) {
    auto* editor = this->openAtEdit();
    QWidget* start = this->widget("textFind");
    ASSERT_NE(start, nullptr);
    QWidget* w = start;
    QList<QWidget*> visited;
    QStringList order;
    for (int i = 0; i < 400; ++i) {
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == editor) {
            visited << w;
            order << w->objectName();
        }
        w = w->nextInFocusChain();
        if (w == start) {
            break;
        }
    }
    const std::string all = order.join(' ').toStdString();
    const qsizetype firstButton = order.indexOf(QStringLiteral("buttonNew"));
    ASSERT_GE(firstButton, 0) << all;
    for (qsizetype i = firstButton; i < visited.size(); ++i) {
        EXPECT_NE(qobject_cast<QPushButton*>(visited[i]), nullptr)
            << order[i].toStdString() << " comes after the buttons: " << all;
    }
    for (const QString& chain : this->k.tabChains + QStringList{"buttonNew buttonDone"}) {
        const QStringList names = chain.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const qsizetype at = order.indexOf(names[i]);
            EXPECT_GE(at, 0) << names[i].toStdString() << " in " << all;
            if (i > 0) {
                EXPECT_LT(order.indexOf(names[i - 1]), at)
                    << names[i - 1].toStdString() << " before " << names[i].toStdString();
            }
        }
    }
}

// The status line names the file and its dialect, a new file's too; the caption stays.
TYPED_TEST(DeskHabits, TheStatusLineNamesTheFileAndItsDialect) {
    const KindFacts& k = this->k;
    auto* editor = this->open();
    auto* line = this->template widget<QStatusBar>("statusLine");
    auto* label = this->template widget<QLabel>("labelFile");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              QDir::toNativeSeparators(this->path(k.file)) + "  (" + k.dialect + ")");
    EXPECT_GT(line->mapTo(editor, QPoint(0, 0)).y(),
              this->template widget<QPushButton>("buttonSave")->mapTo(editor, QPoint(0, 0)).y())
        << "the status line stands along the bottom";
    EXPECT_EQ(this->status(), QString()) << "nothing done yet";
    EXPECT_EQ(editor->windowTitle(), k.caption) << "the caption stays";

    // A new file names the dialect it will be written in.
    this->editor_ = std::make_unique<typename TypeParam::Editor>(this->globals_);
    this->editor_->NewFile(k.newZone);
    // The main window tells a new file the dialect of the world it joins.
    this->editor_->setNewFileDialect(k.dialect == QStringLiteral("tbaMUD") ? Dialect::Tba
                                                                           : Dialect::Circle);
    this->editor_->show();
    Settle();
    EXPECT_EQ(this->template widget<QLabel>("labelFile")->text(),
              QDir::toNativeSeparators(this->path(k.newFile)) + "  (" + k.dialect + ")");
}

// The window opens at its layout's size and grows; its lists and text boxes grow with it.
TYPED_TEST(DeskHabits, TheWindowOpensAtItsLayoutsSizeAndGrows) {
    auto* editor = this->open();
    EXPECT_GE(editor->width(), editor->minimumSizeHint().width());
    EXPECT_GE(editor->height(), editor->minimumSizeHint().height());
    std::vector<QSize> before;
    for (const auto& [name, ways] : this->k.growing) {
        before.push_back(this->template widget<QWidget>(name)->size());
    }
    editor->resize(editor->size() + QSize(300, 300));
    Settle();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& [name, ways] = this->k.growing[i];
        const QSize now = this->template widget<QWidget>(name)->size();
        if (ways & Qt::Horizontal) {
            EXPECT_GT(now.width(), before[i].width()) << name;
        }
        if (ways & Qt::Vertical) {
            EXPECT_GT(now.height(), before[i].height()) << name;
        }
    }
}

// The builder's size and place of the window are where the next window of its kind opens;
// it shrinks to a laptop's screen whatever its controls need.
TYPED_TEST(DeskHabits, TheWindowKeepsTheSizeAndPlaceItWasLeftAt) {
    auto* editor = this->open();
    const QSize whole = editor->size();
    EXPECT_LE(editor->minimumWidth(), 1280 - 16);
    EXPECT_LE(editor->minimumHeight(), 720 - 40);
    const QRect left(QPoint(40, 30), QSize(std::max(editor->minimumWidth(), 600),
                                           std::max(editor->minimumHeight(), 400)));
    editor->setGeometry(left);
    Settle();
    ASSERT_NE(left.size(), whole);
    editor->forceClose();
    Settle();

    auto* again = this->open();
    EXPECT_EQ(again->geometry(), left);
}

// The room editor's description box shows the 80 columns of the servers' descriptions.
using RoomDeskHabits = DeskHabits<Rooms>;

TEST_F(RoomDeskHabits, TheDescriptionShowsEightyColumns) {
    open();
    auto* desc = widget<QPlainTextEdit>("textDesc");
    ASSERT_NE(desc, nullptr);
    EXPECT_GE(desc->viewport()->width(),
              desc->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('x'))));
}

// The zone editor's own steps: the Save of its header and the moves of its commands. An
// undo or redo of a move shows the command it moved.
using ZoneDeskHabits = DeskHabits<Zones>;

TEST_F(ZoneDeskHabits, TheHeaderAndTheMovesAreStepsToo) {
    formZone* zone = open();
    type("textName", QStringLiteral("The Orchard"));
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(status(), QStringLiteral("Saved Zone 50"));
    const std::string named = file();
    EXPECT_NE(named.find("#50\nAnna~\nThe Orchard~\n"), std::string::npos) << named;
    ClickLine(list(), 2);
    ASSERT_TRUE(click("buttonMoveUp"));
    const QString moved = QStringLiteral("Command 3 to 2 (Sets variable mood to \"quite "
                                         "cheerful\" on the mobile (context 0))");
    EXPECT_EQ(status(), "Moved " + moved);
    EXPECT_EQ(line(1), MoodLine);
    const std::string afterMove = file();
    ASSERT_NE(afterMove, named);
    EXPECT_EQ(zone->history().count(), 2);

    chord(list(), Qt::Key_Z);
    EXPECT_EQ(file(), named);
    EXPECT_EQ(status(), "Undid Move " + moved);
    EXPECT_EQ(line(2), MoodLine);
    EXPECT_EQ(list()->currentRow(), 2) << "the command the step concerned";
    chord(list(), Qt::Key_Z);
    EXPECT_EQ(file(), fixture_);
    EXPECT_EQ(status(), QStringLiteral("Undid Save Zone 50"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Garden")) << "the header as it was";
    chord(list(), Qt::Key_Y);
    EXPECT_EQ(file(), named);
    EXPECT_EQ(text("textName"), QStringLiteral("The Orchard"));
    chord(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(file(), afterMove);
    EXPECT_EQ(status(), "Redid Move " + moved);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(messages_.count(), 0u);
}

} // namespace
} // namespace zw::test
