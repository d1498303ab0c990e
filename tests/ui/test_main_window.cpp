// The main window: its menus, the launch of an editor for a chosen file, what happens
// when the name or the file is not usable, and the window's enabling while an editor is
// open.

#include "ShellTest.h"
#include "mobiles/windows/formMobile.h"
#include "objects/windows/formObject.h"
#include "rooms/windows/formRoom.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>

namespace zw::test {
namespace {

using ZoneCase = std::pair<const char*, std::optional<std::int32_t>>;

// Cuts the name at its first dot and reads what stands before it as a signed 32-bit number, so
// 30.old.wld gives 30, and a name without a dot is read whole. The part must be a number from end
// to end: a letter, a blank or a lone sign makes the result empty, never a zero.
TEST(ZoneNumberOf, TakesTheTextBeforeTheFirstDot) {
    // The rows at the ends of the range matter to anyone who changes the parser. 2147483647 is the
    // largest std::int32_t and passes, while 2147483648 is one more and must give nullopt rather
    // than wrap to a negative zone. Leading zeros are dropped, so 030.wld and 30.wld are the same
    // zone.
    const ZoneCase cases[] = {
        {"30.wld", 30},
        {"30.old.wld", 30},
        {"030.wld", 30},
        {"45", 45},
        {"-5.mob", -5},
        {"+7.obj", 7},
        {"2147483647.wld", 2147483647},
        {"-2147483648.wld", INT32_MIN},
        {"2147483648.wld", std::nullopt},
        {"99999999999999999999.wld", std::nullopt},
        {"abc.wld", std::nullopt},
        {"x30.wld", std::nullopt},
        {"30x.wld", std::nullopt},
        {" 30.wld", std::nullopt},
        {"3 0.wld", std::nullopt},
        {"-.wld", std::nullopt},
        {".wld", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, zone] : cases) {
        // The name is streamed into the failure text because every row shares this one check.
        // EXPECT lets the rows after a failing one still run.
        EXPECT_EQ(ZoneNumberOf(QString::fromLatin1(name)), zone) << name;
    }
}

// The chosen path is split by taking the known file name off its end. What is left keeps its last
// separator, so a caller can append another file name directly.
TEST(NoFileDir, LeavesTheDirectoryWithItsSeparator) {
    EXPECT_EQ(NoFileDir(QStringLiteral("/mud/world/wld/30.wld"), QStringLiteral("30.wld")),
              QStringLiteral("/mud/world/wld/"));
    // Backslashes come through unchanged and are not turned into slashes, whatever platform the
    // test runs on.
    EXPECT_EQ(NoFileDir(QStringLiteral("C:\\mud\\wld\\30.wld"), QStringLiteral("30.wld")),
              QStringLiteral("C:\\mud\\wld\\"));
    // A bare name leaves an empty directory. Qt's == treats a null and an empty QString as equal,
    // so this check accepts either.
    EXPECT_EQ(NoFileDir(QStringLiteral("30.wld"), QStringLiteral("30.wld")), QString());
}

// One expected entry of a menu, compared with the QAction at the same position. The default of
// separator lets an ordinary item be written with two values, and a separator line needs the
// third.
struct MenuItem {
    QString name;
    QString caption; // empty for a separator line and for the Recent items
    // Compared with QAction::isSeparator for each item, so a plain item with an empty caption
    // cannot pass for a separator line.
    bool separator = false;
};
// One expected top-level menu with its items in order. The position in the table is part of what
// is checked, because the test pairs the entries with the menu bar by index.
struct MenuCase {
    const char* name;
    const char* caption;
    // Compared with the enabled state of the menu's own action, the one that stands in the menu
    // bar, not with that of its items.
    bool enabled;
    std::vector<MenuItem> items;
};

// The items of a kind's menu: New, Open, the kind's own `commands` (name after the stem,
// caption), the separator and the Recent items.
std::vector<MenuItem> FileItems(const char* stem, const char* newCaption, const char* openCaption,
                                std::vector<std::pair<const char*, const char*>> commands = {}) {
    // The object names are built from the stem: Room gives menuRoom, then menuRoomNew,
    // menuRoomOpen, menuRoomSep1 and menuRoomRecent0. The other tests trigger commands by these
    // names, so a renamed action breaks them too.
    const QString menu = QStringLiteral("menu") + QLatin1String(stem);
    std::vector<MenuItem> items{{menu + QStringLiteral("New"), QLatin1String(newCaption)},
                                {menu + QStringLiteral("Open"), QLatin1String(openCaption)}};
    // A kind's own commands stand between Open and the separator. For Zone that puts NewZone,
    // UndoNewZone and RedoNewZone at the third to fifth places, and for a kind without commands
    // the loop adds nothing.
    for (const auto& [name, caption] : commands) {
        items.push_back({menu + QLatin1String(name), QLatin1String(caption)});
    }
    items.push_back({menu + QStringLiteral("Sep1"), QString(), true});
    // The Recent items run from Recent0 to Recent3 and are in the menu from the start, even while
    // the list is empty. They are expected here with empty captions, since QMenu::actions() also
    // returns hidden actions.
    for (int i = 0; i < 4; ++i) {
        items.push_back({menu + QStringLiteral("Recent") + QString::number(i), QString()});
    }
    return items;
}

TEST_F(ShellTest, MenusAreThoseOfTheProgramInTheirOrder) {
    formMain* main = startMain();
    EXPECT_EQ(main->objectName(), QStringLiteral("formMain"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ZoneWright 0.3.1"));
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized, so comparing
    // the two proves the fixed size without naming its pixels.
    EXPECT_EQ(main->minimumSize(), main->maximumSize()) << "the window has a fixed size";

    // The captions hold the & that marks the access key, because QAction::text() and
    // QMenu::title() return it as it was set. Open Zone File has none, unlike the Open items of
    // the other kinds.
    const std::vector<MenuCase> menus = {
        {"menuMobile", "&Mobile", true,
         FileItems("Mobile", "&New Mobile File", "&Open Mobile File")},
        {"menuRoom", "&Room", true, FileItems("Room", "&New Room File", "&Open Room File")},
        {"menuObject", "&Object", true,
         FileItems("Object", "&New Object File", "&Open Object File")},
        {"menuShop", "&Shop", true, FileItems("Shop", "&New Shop File", "&Open Shop File")},
        {"menuZone", "&Zone", true,
         FileItems("Zone", "&New Zone File", "Open Zone File",
                   {{"NewZone", "New Zone..."},
                    {"UndoNewZone", "Undo New Zone"},
                    {"RedoNewZone", "Redo New Zone"}})},
        {"menuTrigger", "&Trigger", true,
         FileItems("Trigger", "&New Trigger File", "&Open Trigger File")},
        {"menuQuest", "&Quest", true, FileItems("Quest", "&New Quest File", "&Open Quest File")},
        {"menuTools",
         "&Tools",
         true,
         {{QStringLiteral("menuToolsCheckWorld"), QStringLiteral("Check World...")},
          {QStringLiteral("menuToolsBootCheck"), QStringLiteral("Boot in Server...")},
          {QStringLiteral("menuToolsWorldMap"), QStringLiteral("World Map...")},
          {QStringLiteral("menuToolsMoveZone"), QStringLiteral("Move Zone...")},
          {QString(), QString(), true},
          {QStringLiteral("menuToolsSpelling"), QStringLiteral("Check &Spelling")}}},
        {"menuWindow",
         "&Window",
         true,
         {{QStringLiteral("menuWindowNone"), QStringLiteral("No Open Windows")}}},
        {"menuHelp", "&Help", true, {{QStringLiteral("menuHelpAbout"), QStringLiteral("&About")}}},
    };
    const QList<QAction*> bar = main->menuBar()->actions();
    // This must stop the test when it fails: the loop below uses the table's index on the bar, and
    // a shorter bar would be read past its end.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const MenuCase& want = menus[m];
        QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(want.name));
        EXPECT_EQ(menu->title(), QString::fromLatin1(want.caption));
        EXPECT_EQ(menu->menuAction()->isEnabled(), want.enabled) << want.name;
        const QList<QAction*> actions = menu->actions();
        // The same guard for one menu, needed before its actions are indexed by the expected
        // items. An item added to the program without a row here fails at this line, with the
        // menu's name.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(want.items.size())) << want.name;
        for (std::size_t i = 0; i < want.items.size(); ++i) {
            const MenuItem& item = want.items[i];
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->objectName(), item.name);
            EXPECT_EQ(action->isSeparator(), item.separator) << item.name.toStdString();
            EXPECT_EQ(action->text(), item.caption) << item.name.toStdString();
        }
    }
    SavePicture(main, QStringLiteral("formMain"));
}

TEST_F(ShellTest, FirstStartShowsOnlyNewOpenAndTheSeparator) {
    startMain();
    // Checks the precondition of the whole test: no recent.dat exists, so nothing can fill the
    // Recent items. With a file left over, the lists below would fail for a reason that has
    // nothing to do with the menus.
    ASSERT_FALSE(QFile::exists(recentPath()));
    for (const char* stem : {"Mobile", "Room", "Object", "Shop", "Zone", "Trigger", "Quest"}) {
        const QString s = QString::fromLatin1(stem);
        QStringList shown;
        // QAction::isVisible tells the action's own setting, so the menu need not be open on the
        // screen. Names are collected in menu order, which makes the later comparison check the
        // order as well.
        for (QAction* a : main_->findChild<QMenu*>(QStringLiteral("menu") + s)->actions()) {
            if (a->isVisible()) {
                shown << a->objectName();
            }
        }
        QStringList wanted{QStringLiteral("menu") + s + QStringLiteral("New"),
                           QStringLiteral("menu") + s + QStringLiteral("Open")};
        // The Zone menu has three commands more than the others, and they are visible without any
        // file having been opened.
        if (s == QLatin1String("Zone")) {
            wanted << QStringLiteral("menuZoneNewZone") << QStringLiteral("menuZoneUndoNewZone")
                   << QStringLiteral("menuZoneRedoNewZone");
        }
        // The separator is the last visible entry. The list ends here, so a Recent item that
        // showed itself on a first start would make the two lists differ.
        wanted << QStringLiteral("menu") + s + QStringLiteral("Sep1");
        EXPECT_EQ(shown, wanted);
    }
}

// One file command and the dialog it must ask for. The title and the filter are spelled out for
// each row since they follow no common pattern: the Room commands say World File, and New and Open
// name their filters differently.
struct DialogCase {
    const char* item;
    const char* title;
    const char* filter;
    const char* suffix;
    // True for the New commands and false for Open. It decides three expectations in the loop: the
    // dialog's style, whether it asks before overwriting, and, for the record files, whether two
    // filters are offered.
    bool saveStyle;
};

TEST_F(ShellTest, FileDialogOfEachCommandHasItsTitleFilterAndStyle) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    // Opening and closing a room file first gives the run a used folder and the recent list one
    // entry. The checks of the start folder and of the unchanged list then have something real to
    // compare with.
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));

    const DialogCase cases[] = {
        {"menuMobileNew", "New Mobile File", "CircleMUD 3 mobile files (*.mob)|*.mob", ".mob",
         true},
        {"menuMobileOpen", "Open Mobile File", "Mobile files (*.mob)|*.mob", ".mob", false},
        {"menuRoomNew", "New World File", "CircleMUD 3 room files (*.wld)|*.wld", ".wld", true},
        {"menuRoomOpen", "Open World File", "World files (*.wld)|*.wld", ".wld", false},
        {"menuObjectNew", "New Object File", "CircleMUD 3 object files (*.obj)|*.obj", ".obj",
         true},
        {"menuObjectOpen", "Open Object File", "Object files (*.obj)|*.obj", ".obj", false},
        {"menuShopNew", "New Shop File", "Shop files (*.shp)|*.shp", ".shp", true},
        {"menuShopOpen", "Open Shop File", "Shop files (*.shp)|*.shp", ".shp", false},
        {"menuZoneNew", "New Zone File", "Zone files (*.zon)|*.zon", ".zon", true},
        {"menuZoneOpen", "Open Zone File", "Zone files (*.zon)|*.zon", ".zon", false},
        {"menuTriggerNew", "New Trigger File", "Trigger files (*.trg)|*.trg", ".trg", true},
        {"menuTriggerOpen", "Open Trigger File", "Trigger files (*.trg)|*.trg", ".trg", false},
        {"menuQuestNew", "New Quest File", "Quest files (*.qst)|*.qst", ".qst", true},
        {"menuQuestOpen", "Open Quest File", "Quest files (*.qst)|*.qst", ".qst", false},
    };
    // Taken after the room file has entered the list and before the first cancelled dialog, so the
    // comparison at the end shows what the cancelled commands did to the list, which must be
    // nothing.
    const std::string recentBefore = recentBytes();
    for (const DialogCase& c : cases) {
        files_.cancel();
        ASSERT_TRUE(trigger(QString::fromLatin1(c.item))) << c.item;
        // The dialog runs inside the trigger, so the last request recorded is the one this row has
        // just caused. A command that asked for no dialog would leave the previous row's request
        // here, and the title check would then fail.
        const FileDialogRequest& r = files_.requests().back();
        EXPECT_EQ(r.title, QString::fromLatin1(c.title));
        EXPECT_EQ(r.filter, QString::fromLatin1(c.filter));
        // New offers both dialects for the record files (the shop and zone editors choose
        // it on their window, and trigger and quest files are tbaMUD's alone); Open one
        // filter for the kind.
        const bool records = c.suffix != std::string(".shp") && c.suffix != std::string(".zon") &&
                             c.suffix != std::string(".trg") && c.suffix != std::string(".qst");
        // The expected count is 2 only for New on .mob, .wld and .obj. New on .shp gives 0, and so
        // does Open on .wld: with a single filter, the list stays empty and the filter field alone
        // carries it.
        EXPECT_EQ(r.filters.size(), c.saveStyle && records ? 2 : 0) << c.item;
        EXPECT_EQ(r.defaultSuffix, QString::fromLatin1(c.suffix));
        EXPECT_EQ(r.saveStyle, c.saveStyle) << c.item;
        // New asks before it replaces a file that exists.
        EXPECT_EQ(r.confirmOverwrite, c.saveStyle) << c.item;
        // The program's own folder must not be where a builder starts to look for files. The row's
        // folder is left open here, and a later test fixes which one it is.
        EXPECT_NE(r.initialDir, globals_.progDir) << c.item;
        // Cancelling says nothing and opens nothing.
        EXPECT_TRUE(main_->isEnabled());
        // Together with the enabled main window this shows that a cancelled dialog ends the
        // command with nothing left behind, neither an editor nor a disabled menu.
        EXPECT_EQ(main_->openWindow(), nullptr);
    }
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(recentBytes(), recentBefore);
}

// New's filters name the dialect of the new file; the first one offered is the dialect of
// the files of that kind already in the folder.
TEST_F(ShellTest, NewOffersBothDialectsTheFoldersFirst) {
    // The real room form is needed because this test reads its boxes and the bytes it saves. The
    // dialect of a new file shows in both, and the two have to agree.
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    startMain(std::move(editors));
    const QString wld = folder(QStringLiteral("wld"));
    // The last number line is the zone, four flag fields and the sector, and the file ends with
    // "$~". Those are the marks of a tbaMUD file, which the new file's dialect is taken from. A
    // CircleMUD 3 room has one flag field and ends with "$".
    writeFile(QStringLiteral("wld/100.wld"), "#10000\nA~\n~\n100 0 0 0 0 1\nS\n$~\n");
    // The dialog opens in the folder of the last room file opened.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("100.wld")));
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    // The first New is cancelled so that the dialog's request can be examined before any file is
    // chosen.
    files_.cancel();
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    const FileDialogRequest& request = files_.requests().back();
    // The list names CircleMUD 3 first even in a folder of tbaMUD files. The folder's dialect
    // shows in the separate filter field below, which holds the entry the dialog starts with.
    EXPECT_EQ(request.filters, (QStringList{QStringLiteral("CircleMUD 3 room files (*.wld)|*.wld"),
                                            QStringLiteral("tbaMUD room files (*.wld)|*.wld")}));
    EXPECT_EQ(request.filter, QStringLiteral("tbaMUD room files (*.wld)|*.wld"));

    // Kept, the tbaMUD filter makes a tbaMUD file: a room of four flag fields, "$~".
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("45.wld")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    // The trigger frame and the world map box are shown for a tbaMUD room and not for a CircleMUD
    // 3 one, so their visibility tells which dialect the window works in before anything is saved.
    EXPECT_TRUE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    EXPECT_TRUE(Child<QCheckBox>(editor, QStringLiteral("checkBitVWorldMap"))->isVisible());
    Type(editor, QStringLiteral("textName"), QStringLiteral("New"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    // A new file gets the platform's own line ends, so the expected bytes are put together from
    // this string. Literal line breaks would tie the test to one platform.
    const std::string eol(LineBreak(NativeLineEnd()));
    // The room number is the zone number times 100, so 45 gives #4500. The line "45 0 0 0 0 0" is
    // the zone, four empty flag fields and sector 0, and "$~" ends the file.
    EXPECT_EQ(readFile(QStringLiteral("wld/45.wld")), "#4500" + eol + "New~" + eol + "~" + eol +
                                                          "45 0 0 0 0 0" + eol + "S" + eol + "$~" +
                                                          eol);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // The other filter chosen, the folder's tbaMUD files still decide: the file joins them.
    files_.choose(wld + QStringLiteral("46.wld"),
                  QStringLiteral("CircleMUD 3 room files (*.wld)|*.wld"));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    // The status line ends with the dialect in use, here tbaMUD although the CircleMUD 3 filter
    // was chosen. The filter is only a fallback for when no neighbouring file decides.
    EXPECT_TRUE(Child<QLabel>(editor, QStringLiteral("labelFile"))
                    ->text()
                    .endsWith(QStringLiteral("(tbaMUD)")));
    Type(editor, QStringLiteral("textName"), QStringLiteral("Old"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(readFile(QStringLiteral("wld/46.wld")), "#4600" + eol + "Old~" + eol + "~" + eol +
                                                          "46 0 0 0 0 0" + eol + "S" + eol + "$~" +
                                                          eol);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // The filter follows the folder the builder goes to: the dialog starts in the folder
    // of tbaMUD files, the new file goes beside CircleMUD 3 ones.
    const QString other = folder(QStringLiteral("other"));
    writeFile(QStringLiteral("other/30.wld"), "#3000\nA~\n~\n30 0 0\nS\n$\n");
    // No filter is passed along with the path, so the dialect can come only from the chosen
    // folder's files, or from the filter the dialog started with.
    files_.choose(other + QStringLiteral("47.wld"));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    // The dialog is shown before a path is known, so its filter can reflect only the folder it
    // starts in, which is still wld. The dialect is settled afterwards, from the path that comes
    // back.
    EXPECT_EQ(files_.requests().back().filter, QStringLiteral("tbaMUD room files (*.wld)|*.wld"));
    editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // Where no file of the world tells, the filter chosen does: a CircleMUD 3 file.
    const QString lone = folder(QStringLiteral("lone/new"));
    // The folder lies one level deeper than wld and other on purpose. A new file also takes its
    // dialect from kind folders beside its own, and a folder directly next to wld would find the
    // tbaMUD files there and never reach the filter.
    files_.choose(lone + QStringLiteral("48.wld"),
                  QStringLiteral("CircleMUD 3 room files (*.wld)|*.wld"));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    // The box may be absent or merely hidden in a CircleMUD 3 window, and both are accepted.
    // findChild returns null for a missing child, which must be tested before isVisible is called.
    const auto* worldMap = editor->findChild<QCheckBox*>(QStringLiteral("checkBitVWorldMap"));
    EXPECT_TRUE(worldMap == nullptr || !worldMap->isVisible());
    Type(editor, QStringLiteral("textName"), QStringLiteral("Lone"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    // The CircleMUD 3 form of the same empty room: "48 0 0" is the zone, one flag field and the
    // sector, and the file ends with "$" without a tilde. Compare the six numbers and the "$~" of
    // 45.wld above.
    EXPECT_EQ(readFile(QStringLiteral("lone/new/48.wld")),
              "#4800" + eol + "Lone~" + eol + "~" + eol + "48 0 0" + eol + "S" + eol + "$" + eol);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
}

// A builder opens a tbaMUD world's room file, then types a new file's path into a
// CircleMUD 3 world's folder; the dialog's filter stays on tbaMUD. The new file is
// CircleMUD 3's: its window's boxes, its status line and the file written agree.
TEST_F(ShellTest, ANewFileTypedIntoAnotherWorldsFolderIsOfThatWorld) {
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    startMain(std::move(editors));
    const QString tba = folder(QStringLiteral("tba/wld"));
    const QString circle = folder(QStringLiteral("circle/wld"));
    // Two worlds side by side, each with one room file in its own dialect. They are in separate
    // parent folders, so the kind folders beside circle/wld do not include those of the tbaMUD
    // world.
    writeFile(QStringLiteral("tba/wld/100.wld"), "#10000\nA~\n~\n100 0 0 0 0 1\nS\n$~\n");
    writeFile(QStringLiteral("circle/wld/30.wld"), "#3000\nA~\n~\n30 0 1\nS\n$\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), tba + QStringLiteral("100.wld")));
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));

    const QString tbaFilter = QStringLiteral("tbaMUD room files (*.wld)|*.wld");
    // The typed path and the filter point to different worlds: the folder holds CircleMUD 3 files,
    // while the filter still says tbaMUD. The rest of the test shows that the folder wins.
    files_.choose(circle + QStringLiteral("46.wld"), tbaFilter);
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    EXPECT_EQ(files_.requests().back().filter, tbaFilter) << "the dialog starts among tbaMUD's";
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    const auto* worldMap = editor->findChild<QCheckBox*>(QStringLiteral("checkBitVWorldMap"));
    EXPECT_TRUE(worldMap == nullptr || !worldMap->isVisible());
    // The whole status line is compared: the path with the platform's separators, two spaces, and
    // the dialect in brackets. It must name the folder that was typed, not the one the dialog
    // started in.
    EXPECT_EQ(Child<QLabel>(editor, QStringLiteral("labelFile"))->text(),
              QDir::toNativeSeparators(circle + QStringLiteral("46.wld")) +
                  QStringLiteral("  (CircleMUD 3)"));
    Type(editor, QStringLiteral("textName"), QStringLiteral("Market"));
    // City is sector 1, the last number of "46 0 1" below. A value other than zero shows that the
    // sector is written to the third place; in tbaMUD's form it would be the sixth number of the
    // line.
    ASSERT_TRUE(Click(editor, QStringLiteral("optionSecTypeCity")));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    const std::string eol(LineBreak(NativeLineEnd()));
    EXPECT_EQ(readFile(QStringLiteral("circle/wld/46.wld")),
              "#4600" + eol + "Market~" + eol + "~" + eol + "46 0 1" + eol + "S" + eol + "$" + eol)
        << "CircleMUD 3's form, the City kept as its sector";
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
}

// Every kind's new file follows one rule: the folder's files of the kind; with none, the
// world's files of the other kinds, in the folder and in the kind folders beside it; with
// none at all, the filter chosen. The window's status line names the dialect.
TEST_F(ShellTest, ANewFileOfEveryKindTakesTheDialectOfItsWorld) {
    EditorFactories editors = StandInEditors();
    editors.mobile = [](Globals& g) { return std::make_unique<formMobile>(g); };
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    editors.object = [](Globals& g) { return std::make_unique<formObject>(g); };
    startMain(std::move(editors));
    folder(QStringLiteral("tba/wld"));
    folder(QStringLiteral("circle/wld"));
    folder(QStringLiteral("tba/mob"));
    folder(QStringLiteral("tba/zon"));
    folder(QStringLiteral("tba/shp"));
    folder(QStringLiteral("circle/obj"));
    folder(QStringLiteral("lone/new"));
    // These two files are the only ones in the whole tree. The rows without a file of their own
    // kind thus have just one room file to learn the dialect from, and those under lone have none.
    writeFile(QStringLiteral("tba/wld/100.wld"), "#10000\nA~\n~\n100 0 0 0 0 1\nS\n$~\n");
    writeFile(QStringLiteral("circle/wld/30.wld"), "#3000\nA~\n~\n30 0 1\nS\n$\n");
    // One new file and the dialect it must get. Most rows pass a filter of the opposite dialect,
    // so that a right answer cannot come from the filter by accident.
    struct KindCase {
        const char* item;
        const char* window;
        const char* file; // in the test's folder
        // Null for the zone and shop rows, whose New dialog offers no choice between dialects. The
        // loop turns it into an empty QString, which stands for no filter chosen.
        const char* filter;
        const char* dialect;
    };
    const KindCase cases[] = {
        // No .mob beside, tbaMUD .wld files in the folder itself.
        {"menuMobileNew", "formMobile", "tba/wld/45.mob", "CircleMUD 3 mobile files (*.mob)|*.mob",
         "tbaMUD"},
        // An empty kind folder of a world whose room folder is tbaMUD's.
        {"menuMobileNew", "formMobile", "tba/mob/45.mob", "CircleMUD 3 mobile files (*.mob)|*.mob",
         "tbaMUD"},
        {"menuObjectNew", "formObject", "circle/obj/45.obj", "tbaMUD object files (*.obj)|*.obj",
         "CircleMUD 3"},
        {"menuZoneNew", "formZone", "tba/zon/45.zon", nullptr, "tbaMUD"},
        {"menuShopNew", "formShop", "tba/shp/45.shp", nullptr, "tbaMUD"},
        {"menuShopNew", "formShop", "circle/wld/45.shp", nullptr, "CircleMUD 3"},
        // No file of any kind: the filter chosen.
        {"menuRoomNew", "formRoom", "lone/new/45.wld", "tbaMUD room files (*.wld)|*.wld", "tbaMUD"},
        {"menuObjectNew", "formObject", "lone/new/45.obj", "CircleMUD 3 object files (*.obj)|*.obj",
         "CircleMUD 3"},
    };
    // Nothing is saved in this loop, so no row leaves a file behind that the next one could take
    // its dialect from. The order of the rows therefore does not matter.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.file);
        // The answer must be set before the trigger, because the dialog is asked and answered
        // inside it.
        files_.choose(path(QString::fromLatin1(c.file)),
                      c.filter ? QString::fromLatin1(c.filter) : QString());
        ASSERT_TRUE(trigger(QString::fromLatin1(c.item)));
        QWidget* editor = FindWindow(QString::fromLatin1(c.window));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Child<QLabel>(editor, QStringLiteral("labelFile"))->text(),
                  QDir::toNativeSeparators(path(QString::fromLatin1(c.file))) +
                      QStringLiteral("  (") + QString::fromLatin1(c.dialect) + QStringLiteral(")"));
        editor->close();
        Settle();
        // The old window has to be gone before the next row, since windows are looked up by name
        // and several rows use the same one. Without this check, a leftover formShop could answer
        // for the shop row that follows it.
        ASSERT_EQ(FindWindow(QString::fromLatin1(c.window)), nullptr);
    }
}

// Follows one new file from the dialog to the disk. Until the first Save the file exists only in
// the editor, while the world directory and the current directory have already moved to its
// folder.
TEST_F(ShellTest, NewRoomFileStartsAnEmptyEditorAndTheFirstSaveCreatesTheFile) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    // The builder types 45; the dialog adds the default extension.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("45.wld")));

    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(QFile::exists(wld + QStringLiteral("45.wld"))) << "New creates nothing";
    // The editor proposes the first number of the zone: 45 times 100 is 4500. An empty file that
    // is opened rather than created shows 0 here.
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("4500"));
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 0);
    // With no record yet, the title is the bare name. An opened file shows its record position
    // too, as in [0/99].
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor"));
    EXPECT_EQ(globals_.worldDir, wld);
    // Both paths are made canonical first, because a temporary folder can be reached through a
    // symbolic link and the system reports the resolved path.
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(wld));
    EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";

    Type(editor, QStringLiteral("textName"), QStringLiteral("A New Room"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    const std::string eol(LineBreak(NativeLineEnd()));
    const std::string written = readFile(QStringLiteral("wld/45.wld"));
    // Only the start of the file is compared. "#4500" has 5 characters and "A New Room~" has 11,
    // which makes the 16, and two line breaks follow. With "\n" that is 18 characters and with
    // "\r\n" 20. A shorter file is compared as it is, since substr cuts the count to what exists.
    EXPECT_EQ(written.substr(0, 16 + 2 * eol.size()), "#4500" + eol + "A New Room~" + eol)
        << written;
}

// The folder each file dialog starts in: the kind's most recent file's, else the last
// one used in this run, else the home folder; never the program's own.
TEST_F(ShellTest, TheFileDialogStartsInTheKindsRecentFolderElseTheLastUsedElseHome) {
    const QString wld = folder(QStringLiteral("wld"));
    const QString mob = folder(QStringLiteral("mob"));
    const QString other = folder(QStringLiteral("other"));
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    writeFile(QStringLiteral("mob/30.mob"), "$\n");
    startMain();
    // Cancels the dialog and returns only its start folder, so asking does not change the folder
    // used last. The check inside is an EXPECT because ASSERT returns without a value and cannot
    // stand in a lambda that returns one.
    const auto startsIn = [this](const char* item) {
        files_.cancel();
        EXPECT_TRUE(trigger(QString::fromLatin1(item))) << item;
        return files_.requests().back().initialDir;
    };
    // Returns nothing, so ASSERT is allowed here, but a failure leaves only the lambda and the
    // test goes on. Closing the editor keeps the lookup by window name clear for the next call.
    const auto openAndClose = [this](const char* item, const QString& file, const char* window) {
        ASSERT_TRUE(openThrough(QString::fromLatin1(item), file));
        ASSERT_TRUE(Click(FindWindow(QString::fromLatin1(window)), QStringLiteral("buttonDone")));
    };

    EXPECT_EQ(startsIn("menuRoomOpen"), QDir::homePath()) << "nothing used yet";
    openAndClose("menuRoomOpen", wld + QStringLiteral("30.wld"), "formRoom");
    EXPECT_EQ(startsIn("menuRoomOpen"), wld);
    EXPECT_EQ(startsIn("menuMobileNew"), wld) << "no mobile file yet: the last folder used";
    openAndClose("menuMobileOpen", mob + QStringLiteral("30.mob"), "formMobile");
    // The room kind has its own recent file, and that goes before the folder used last, which is
    // now mob. The Object command below has no recent file and so does take mob.
    EXPECT_EQ(startsIn("menuRoomNew"), wld);
    EXPECT_EQ(startsIn("menuMobileOpen"), mob);
    EXPECT_EQ(startsIn("menuObjectOpen"), mob);

    // A file that fails to open still leaves its folder as the last one used.
    ASSERT_TRUE(openThrough(QStringLiteral("menuObjectOpen"), other + QStringLiteral("99.obj")));
    ASSERT_EQ(messages_.count(), 1u);
    // The failed file did not enter the recent list, so Object still has no folder of its own and
    // falls back to the last one used. Room keeps wld, since its recent entry comes first.
    EXPECT_EQ(startsIn("menuObjectOpen"), other);
    EXPECT_EQ(startsIn("menuRoomOpen"), wld);

    // A recent folder that is gone is passed over.
    ASSERT_TRUE(QDir(wld).removeRecursively());
    // The room's recent file is still in the list, but its folder no longer exists. The choice
    // therefore drops to the next step, the last folder used, which the failed object file set to
    // other.
    EXPECT_EQ(startsIn("menuRoomOpen"), other);

    // After a restart: the recent folders, else home.
    main_.reset();
    // The old window is destroyed before the new one starts, and the last used folder goes with
    // it. What survives is the list in recent.dat, so mob is still known for mobiles.
    startMain();
    EXPECT_EQ(startsIn("menuMobileOpen"), mob);
    // Both earlier steps fail for rooms: the recent folder was removed and this run has used no
    // folder yet. Object ends at home as well, because its one file never opened and was never
    // listed.
    EXPECT_EQ(startsIn("menuRoomOpen"), QDir::homePath());
    EXPECT_EQ(startsIn("menuObjectNew"), QDir::homePath());
}

// New on a file that exists: the file dialog asks before it is chosen; the editor starts
// empty, reads nothing, and is told that its first Save replaces the file.
TEST_F(ShellTest, NewOnAnExistingFileAsksInTheDialogAndTellsTheEditor) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    // Gives the number of rooms in the open editor, or -1 when there is none. An open editor with
    // an empty list gives 0, so the two cases stay apart.
    const auto openedRooms = [] {
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        auto* list =
            editor ? Child<QListWidget>(editor, QStringLiteral("listRoomSelect")) : nullptr;
        return list ? list->count() : -1;
    };

    // The No applies to the next overwrite question. That question is the first one counted, which
    // is why the table below starts with 2 for 30.wld.
    files_.refuseOverwrite();
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("30.wld")));
    EXPECT_EQ(files_.overwriteQuestions(), std::vector<QString>{wld + QStringLiteral("30.wld")});
    EXPECT_EQ(main_->openWindow(), nullptr) << "a No in the dialog opens nothing";

    // One chosen name and what must follow from it. The dialog can ask only about the name it was
    // given, while the editor writes the zone's file, so questions and replaces need not agree.
    struct Case {
        const char* item;
        const char* name;
        // A running total that includes the refused question before the loop. It rises to 2 with
        // the first row and then stays, because the later names do not exist or are opened instead
        // of created.
        std::size_t questions; // overwrite questions asked so far
        bool replaces;
        int rooms; // in the editor's list
    };
    const Case cases[] = {
        {"menuRoomNew", "30.wld", 2, true, 0},
        // 30.new.wld does not exist, but the editor writes 30.wld.
        {"menuRoomNew", "30.new.wld", 2, true, 0},
        {"menuRoomNew", "45.wld", 2, false, 0},
        {"menuRoomOpen", "30.wld", 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openThrough(QString::fromLatin1(c.item), wld + QString::fromLatin1(c.name)));
        EXPECT_EQ(files_.overwriteQuestions().size(), c.questions);
        // A New on an existing file lists 0 rooms, which shows that the old content was not read.
        // Opening the same file at the end lists its 2 rooms.
        EXPECT_EQ(openedRooms(), c.rooms);
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        // The flag is set for 30.new.wld too, though no such file exists and the dialog had
        // nothing to ask. The question at Save is then the only one that protects 30.wld.
        if (c.replaces) {
            // The first Save of the new file asks before it replaces the file on disk.
            Type(editor, QStringLiteral("textVNum"), QStringLiteral("3000"));
            Type(editor, QStringLiteral("textName"), QStringLiteral("Start"));
            messages_.answerNo();
            ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
            EXPECT_EQ(messages_.last().title, QStringLiteral("Replace Existing File"));
            EXPECT_EQ(messages_.last().text,
                      QStringLiteral("30.wld already exists.\nReplace It With This New File?"));
            // After the No, the file on disk must be the same to the last byte. The editor stays
            // open with the typed room still in it.
            EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), TwoRooms);
            // This Yes is for leaving by Cancel, since the typed room was never saved.
            messages_.answerYes();
            ASSERT_TRUE(Click(editor, QStringLiteral("buttonCancel")));
        } else {
            ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
        }
    }
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), TwoRooms);
}

// New in a folder whose index (the list of files the server loads) does not name the
// zone's file offers to add it before the index's "$".
TEST_F(ShellTest, NewInAFolderWithAnIndexOffersToAddTheFile) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    // The index has "\r\n" line ends and text after its "$". An added line must take the same line
    // ends and go before the "$", and the notes after it must survive.
    const std::string index = "0.wld\r\n30.wld\r\n$\r\nnotes after the end\r\n";
    writeFile(QStringLiteral("wld/index"), index);
    const QString offer = QStringLiteral(
        "The server loads only the files its index lists, and the index of this folder does "
        "not list 45.wld.\nAdd 45.wld to the index? (The server stops at boot while a listed "
        "file is missing.)");
    // Runs New and closes the editor again. Whatever was answered to the offer, the editor must
    // open, so the answer decides only about the index.
    const auto newRoomFile = [&](const QString& name) {
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + name));
        ASSERT_NE(FindWindow(QStringLiteral("formRoom")), nullptr) << "the editor opens";
        ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    };

    messages_.answerNo();
    newRoomFile(QStringLiteral("45.wld"));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Add to Index"));
    EXPECT_EQ(messages_.last().text, offer);
    EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
    // A No leaves the index as it was, byte for byte. The offer is not remembered as refused: the
    // next New for the same zone asks again.
    EXPECT_EQ(readFile(QStringLiteral("wld/index")), index);

    // The name typed may stand for the zone's file: 45.new.wld is 45.wld.
    messages_.answerYes();
    newRoomFile(QStringLiteral("45.new.wld"));
    ASSERT_EQ(messages_.count(), 2u);
    EXPECT_EQ(messages_.last().text, offer);
    // The added line names the zone's file, 45.wld, and not the 45.new.wld that was typed, for
    // that is the file the editor writes. It stands after 30.wld and before the "$", with the
    // index's own line ends.
    EXPECT_EQ(readFile(QStringLiteral("wld/index")),
              "0.wld\r\n30.wld\r\n45.wld\r\n$\r\nnotes after the end\r\n");

    // Listed now, and 30.wld was listed before: nothing to offer, also not on Open.
    newRoomFile(QStringLiteral("45.wld"));
    newRoomFile(QStringLiteral("30.wld"));
    writeFile(QStringLiteral("wld/31.wld"), "$\r\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("31.wld")));
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    // The count is still 2 after three more files. 45.wld and 30.wld are listed, and 31.wld is not
    // listed but was opened, and Open makes no offer.
    EXPECT_EQ(messages_.count(), 2u);

    // An index the file cannot be added to is left as it is, and the editor opens.
    const QString mob = folder(QStringLiteral("mob"));
    // This index has no "$" line, so there is no end of the list to insert before.
    writeFile(QStringLiteral("mob/index"), "30.mob\n");
    messages_.answerYes();
    ASSERT_TRUE(openThrough(QStringLiteral("menuMobileNew"), mob + QStringLiteral("46.mob")));
    // Two messages from before, then the offer, then the notice that the index was not changed.
    // The failure comes after the Yes, which is why both are counted.
    ASSERT_EQ(messages_.count(), 4u);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("The index was not changed.\nindex: the index has no \"$\" line "
                             "that ends its list"));
    EXPECT_EQ(readFile(QStringLiteral("mob/index")), "30.mob\n");
    EXPECT_NE(FindWindow(QStringLiteral("formMobile")), nullptr);
}

// Every kind's folder has an index the server loads it by: New offers to add the file
// for zones, shops, triggers and quests too, at its place in zone-number order.
TEST_F(ShellTest, NewOffersTheIndexForEveryKindAtItsPlaceInZoneOrder) {
    startMain();
    // One kind by its three names. The folder name serves also as the file extension, so wld gives
    // both the folder and 45.wld.
    struct KindCase {
        const char* stem;
        const char* folder;
        const char* window;
    };
    const KindCase kinds[] = {
        {"Zone", "zon", "formZone"},     {"Room", "wld", "formRoom"},
        {"Mobile", "mob", "formMobile"}, {"Object", "obj", "formObject"},
        {"Shop", "shp", "formShop"},     {"Trigger", "trg", "formTrigger"},
        {"Quest", "qst", "formQuest"},
    };
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.stem);
        const QString ext = QString::fromLatin1(kind.folder);
        const QString dir = folder(ext);
        const QString index = ext + QStringLiteral("/index");
        // The numbers are picked so that the two ways of sorting differ. By number, 45 belongs
        // between 0 and 186; compared as text, 186 would come before 45 and the new line would
        // land at the end.
        writeFile(index, ("0." + std::string(kind.folder) + "\n186." + kind.folder + "\n$\n"));
        // Messages add up over all the kinds, so each round compares with the count it started
        // from.
        const std::size_t before = messages_.count();
        messages_.answerYes();
        ASSERT_TRUE(openThrough(QStringLiteral("menu%1New").arg(QString::fromLatin1(kind.stem)),
                                dir + QStringLiteral("45.") + ext));
        ASSERT_EQ(messages_.count(), before + 1);
        EXPECT_EQ(messages_.last().title, QStringLiteral("Add to Index"));
        // QString::arg replaces every %1 in the text, so the one extension fills in both file
        // names of the offer.
        EXPECT_EQ(messages_.last().text,
                  QStringLiteral("The server loads only the files its index lists, and the index "
                                 "of this folder does not list 45.%1.\nAdd 45.%1 to the index? "
                                 "(The server stops at boot while a listed file is missing.)")
                      .arg(ext));
        EXPECT_EQ(readFile(index), "0." + std::string(kind.folder) + "\n45." + kind.folder +
                                       "\n186." + kind.folder + "\n$\n");
        QWidget* editor = FindWindow(QString::fromLatin1(kind.window));
        ASSERT_NE(editor, nullptr) << "the editor opens";
        // The editor is closed in every round, and the next kind starts without the previous
        // window open.
        editor->close();
    }
}

TEST_F(ShellTest, TheFileReadIsTheZoneNumberAndExtensionInTheChosenDirectory) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    // Decoys: were any of these read, the list would not show the two rooms of 30.wld.
    writeFile(QStringLiteral("wld/30.backup.wld"), "#3099\r\nDecoy~\r\n~\r\n30 0 0\r\nS\r\n$\r\n");
    // This file is not a room file at all, so reading it would end in a message instead of an
    // editor. 030.wld still opens, because its number is 30 and the file read is 30.wld.
    writeFile(QStringLiteral("wld/030.wld"), "not a room file");
    // The last name, +30.wld, is not on the disk at all. It opens all the same, because only the
    // number and the extension of the kind are taken from the choice.
    for (const char* name : {"30.wld", "30.backup.wld", "030.wld", "+30.wld"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"),
                                path(QStringLiteral("wld/")) + QString::fromLatin1(name)));
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_NE(editor, nullptr);
        auto* list = Child<QListWidget>(editor, QStringLiteral("listRoomSelect"));
        // Stops before the items are read, since QListWidget::item returns null for a row that
        // does not exist.
        ASSERT_EQ(list->count(), 2);
        // Each entry is the number, a tab and the name. The names are what tells 30.wld from the
        // decoy, whose single room is 3099.
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("3000\tThe Reading Room"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("3001\tThe Temple"));
        // Record 0 is shown.
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor [0/99]"));
        EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(),
                  QStringLiteral("3000"));
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    }
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(ShellTest, TheZoneMenuOpensTheZoneEditorAndListsTheFileAsAZoneFile) {
    startMain();
    const QString zon = folder(QStringLiteral("zon"));
    writeFile(QStringLiteral("zon/30.zon"), "#30\nThe City~\n3000 3099 15 2\nS\n$\n");
    writeFile(QStringLiteral("zon/31.zon"), "#31\nBroken~\n3100 3199 15 2\nM 0 3100 1\nS\n$\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuZoneOpen"), zon + QStringLiteral("30.zon")));
    QWidget* editor = FindWindow(QStringLiteral("formZone"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textName"))->text(),
              QStringLiteral("The City"));
    EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_TRUE(main_->isEnabled());
    // A line of recent.dat is the number of the kind, the folder and the file name in quotes,
    // ended by "\r\n". Zone files are kind 4. The folder is stored with its last separator.
    EXPECT_EQ(recentBytes(), "4,\"" + zon.toStdString() + "\",\"30.zon\"\r\n");
    EXPECT_EQ(item(QStringLiteral("menuZoneRecent0"))->text(), QStringLiteral("30.zon"));

    // Through the recent item, from another folder.
    globals_.worldDir = folder(QStringLiteral("wld"));
    // The world directory now points to another folder. The file still opens, so the recent item
    // must carry its own folder instead of using the current one.
    ASSERT_TRUE(trigger(QStringLiteral("menuZoneRecent0")));
    ASSERT_NE(FindWindow(QStringLiteral("formZone")), nullptr);
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formZone")), QStringLiteral("buttonDone")));

    // A broken file is refused with its line; nothing opens.
    ASSERT_TRUE(openThrough(QStringLiteral("menuZoneOpen"), zon + QStringLiteral("31.zon")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QDir::toNativeSeparators(zon + QStringLiteral("31.zon")) +
                  QStringLiteral(" cannot be opened.\n31.zon line 4: M command: expected the "
                                 "room vnum, found the end of the line"));
    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ShellTest, TheShopMenuOpensTheShopEditorAndListsTheFileAsAShopFile) {
    startMain();
    const QString shp = folder(QStringLiteral("shp"));
    // The shop has no keeper: the third number after the seven messages is -1, and the list shows
    // it as (no keeper). The factors 1.5 and 0.5 stand for buying and selling, in that order.
    const std::string shop = "CircleMUD v3.0 Shop File~\n#3000~\n-1\n1.5\n0.5\n-1\n"
                             "%s No.~\n%s No.~\n%s No.~\n%s No.~\n%s No.~\n%s %d.~\n%s %d.~\n"
                             "0\n0\n-1\n0\n-1\n0\n28\n0\n0\n$~\n";
    writeFile(QStringLiteral("shp/30.shp"), shop);
    writeFile(QStringLiteral("shp/31.shp"), "CircleMUD v3.0 Shop File~\n#3100~\nx\n$~\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuShopOpen"), shp + QStringLiteral("30.shp")));
    QWidget* editor = FindWindow(QStringLiteral("formShop"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listShopSelect"))->item(0)->text(),
              QStringLiteral("3000 (no keeper)"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textBuyFactor"))->text(),
              QStringLiteral("1.5"));
    EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_TRUE(main_->isEnabled());
    // The same form as for zones, with kind 3. The number must stay as it is, because it is what
    // puts a stored file back into the right menu.
    EXPECT_EQ(recentBytes(), "3,\"" + shp.toStdString() + "\",\"30.shp\"\r\n");
    EXPECT_EQ(item(QStringLiteral("menuShopRecent0"))->text(), QStringLiteral("30.shp"));

    // Through the recent item, from another folder.
    globals_.worldDir = folder(QStringLiteral("wld"));
    ASSERT_TRUE(trigger(QStringLiteral("menuShopRecent0")));
    ASSERT_NE(FindWindow(QStringLiteral("formShop")), nullptr);
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formShop")), QStringLiteral("buttonDone")));

    // A broken file is refused with its line; nothing opens.
    ASSERT_TRUE(openThrough(QStringLiteral("menuShopOpen"), shp + QStringLiteral("31.shp")));
    ASSERT_EQ(messages_.count(), 1u);
    // Only the start is compared, up to the line number. The reader's wording after it may change
    // without breaking this test.
    EXPECT_TRUE(
        messages_.last().text.startsWith(QDir::toNativeSeparators(shp + QStringLiteral("31.shp")) +
                                         QStringLiteral(" cannot be opened.\n31.shp line 3: ")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    // The file was opened twice and closed with Done both times, without a change. Its bytes must
    // be the ones written at the start.
    EXPECT_EQ(readFile(QStringLiteral("shp/30.shp")), shop) << "opening writes nothing";
}

TEST_F(ShellTest, NewShopFileIsCreatedByItsFirstSave) {
    startMain();
    const QString shp = folder(QStringLiteral("shp"));
    ASSERT_TRUE(openThrough(QStringLiteral("menuShopNew"), shp + QStringLiteral("45.shp")));
    QWidget* editor = FindWindow(QStringLiteral("formShop"));
    ASSERT_NE(editor, nullptr);
    // The folder holds no other file, so the dialect is CircleMUD 3. The word new marks a file
    // that is not on the disk yet.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Shop Editor [45.shp, CircleMUD 3, new]"));
    EXPECT_FALSE(QFile::exists(shp + QStringLiteral("45.shp"))) << "New creates nothing";
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("4500"));
    Type(editor, QStringLiteral("textSellFactor"), QStringLiteral("0.5"));
    // The answer is set before the button is clicked, since the question is asked while the click
    // is handled.
    messages_.answerYes(); // no file holds the room: save anyway
    Type(editor, QStringLiteral("textRoom"), QStringLiteral("4501"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonAddRoom")));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    // Shows what a shop holds when little is typed. Nothing is sold, so the first list is only its
    // end mark -1. The buying factor keeps its default 1.0 and 0.5 is the typed one. Room 4501
    // stands before the -1 that ends the rooms, and the default hours are 0 to 28, then 0 and 0.
    EXPECT_EQ(readFile(QStringLiteral("shp/45.shp")),
              "CircleMUD v3.0 Shop File~\n#4500~\n-1\n1.0\n0.5\n-1\n"
              "%s I do not have that.~\n%s You do not have that.~\n"
              "%s I do not buy such things.~\n%s I cannot afford that.~\n"
              "%s You cannot afford that.~\n%s That will be %d coins.~\n"
              "%s Here are %d coins for it.~\n0\n0\n-1\n0\n4501\n-1\n0\n28\n0\n0\n$~\n");
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ShellTest, NewZoneFileTakesTheDialectOfItsNeighboursAndTheFirstSaveCreatesIt) {
    startMain();
    const QString zon = folder(QStringLiteral("zon"));
    // The line "me~" before the name is the builders line, which tbaMUD's zone files have and
    // CircleMUD 3's do not. That one line is what makes the new zone tbaMUD's.
    writeFile(QStringLiteral("zon/30.zon"), "#30\nme~\nThe City~\n3000 3099 15 2\nS\n$\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuZoneNew"), zon + QStringLiteral("45.zon")));
    QWidget* editor = FindWindow(QStringLiteral("formZone"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Zone Editor [45.zon, tbaMUD]"));
    EXPECT_FALSE(QFile::exists(zon + QStringLiteral("45.zon"))) << "New creates nothing";
    Type(editor, QStringLiteral("textName"), QStringLiteral("The Gate"));
    Type(editor, QStringLiteral("textBuilders"), QStringLiteral("Anna"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    // The builders line comes before the name, as in the neighbour. The range is the zone number
    // times 100 up to 99 more, 4500 to 4599. The 30 and the 2 are the new file's defaults, since
    // the test types neither.
    EXPECT_EQ(readFile(QStringLiteral("zon/45.zon")),
              "#45\nAnna~\nThe Gate~\n4500 4599 30 2\nS\n$\n");
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ShellTest, AnEmptyFileOpensWithRecordZeroInItsResetState) {
    startMain();
    // A file with only the end mark is valid and holds no records, so it must open without a
    // message.
    writeFile(QStringLiteral("wld/31.wld"), "$\r\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/31.wld"))));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor [0/99]"));
    // The number is 0 and not 3100: the reset record is shown as it is. Only New fills in the
    // first number of the zone.
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textName"))->text(), QString());
    EXPECT_EQ(messages_.count(), 0u);
}

// A name that gives no zone number, the command it is chosen with and the example the message must
// show. The example has the extension of the kind, so it differs between rooms, mobiles and
// objects.
struct NameCase {
    const char* item;
    const char* name;
    const char* example;
};

TEST_F(ShellTest, ANameThatDoesNotBeginWithTheZoneNumberIsExplained) {
    startMain();
    const NameCase cases[] = {
        {"menuRoomOpen", "abc.wld", "30.wld"},   {"menuRoomOpen", "x30.wld", "30.wld"},
        {"menuRoomNew", "30x.wld", "30.wld"},    {"menuRoomOpen", "3000000000.wld", "30.wld"},
        {"menuMobileOpen", "abc.mob", "30.mob"}, {"menuObjectNew", "obj.obj", "30.obj"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each name, so the count of 1 below belongs to this row alone.
        messages_.clear();
        const QString name = QString::fromLatin1(c.name);
        // The file exists and holds good rooms under each name. The refusal can therefore come
        // only from the name, even for 3000000000.wld, which is all digits but greater than
        // 2147483647.
        writeFile(QStringLiteral("wld/") + name, TwoRooms);
        ASSERT_TRUE(openThrough(QString::fromLatin1(c.item), path(QStringLiteral("wld/")) + name));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_EQ(messages_.last().title, QStringLiteral("ZoneWright"));
        EXPECT_EQ(messages_.last().text,
                  name +
                      QStringLiteral(" cannot be opened.\nThe file name must begin with the "
                                     "zone number, as in ") +
                      QString::fromLatin1(c.example) + QStringLiteral("."));
        EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
        EXPECT_EQ(main_->openWindow(), nullptr);
        EXPECT_TRUE(main_->isEnabled());
    }
    // The command ends before the file enters the list.
    EXPECT_FALSE(QFile::exists(recentPath()));
    // None of the refused files may show in the menu. The first Recent item stands for them all,
    // since the list fills from there.
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent0"))->isVisible());
}

TEST_F(ShellTest, AFileThatCannotBeReadIsNamedWithTheReadersError) {
    startMain();
    // The first room reads; the second one breaks: the table must not keep the first.
    writeFile(QStringLiteral("wld/30.wld"), "#3000\r\nThe Reading Room~\r\nA room.\r\n~\r\n"
                                            "30 0 0\r\nS\r\n#30x1\r\n");
    // The broken line is the seventh: the number, the name, one line of description, its "~", the
    // zone line and the S come before it. The complete first room must not lead to an editor with
    // half a file.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("ZoneWright"));
    const QString text = messages_.last().text;
    EXPECT_TRUE(text.startsWith(QDir::toNativeSeparators(path(QStringLiteral("wld/30.wld"))) +
                                QStringLiteral(" cannot be opened.\n30.wld line 7: ")))
        << text.toStdString();
    // Exactly one line break: the first line names the file and the second gives the reader's
    // reason.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    // An editor that opens takes the current directory to its folder. After a failed open it must
    // be back at the program's folder, or later relative paths would start from the wrong place.
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    // A file that does not open does not enter the list.
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent0"))->isVisible());
    EXPECT_FALSE(QFile::exists(recentPath()));

    // A chosen name whose zone file is missing: 31.backup.wld stands for 31.wld.
    messages_.clear();
    // This file is readable and holds rooms, but it is not the one that is opened. The error names
    // 31.wld, so the builder sees which file was looked for.
    writeFile(QStringLiteral("wld/31.backup.wld"), TwoRooms);
    ASSERT_TRUE(
        openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/31.backup.wld"))));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.startsWith(
        QDir::toNativeSeparators(path(QStringLiteral("wld/31.wld"))) +
        QStringLiteral(" cannot be opened.\n31.wld: cannot open the file")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(main_->openWindow(), nullptr);

    // A later open starts from a clean table.
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    // Exactly the two rooms of the new file. A room kept from the failed read would make the count
    // greater or show up as a duplicate.
    EXPECT_EQ(
        Child<QListWidget>(FindWindow(QStringLiteral("formRoom")), QStringLiteral("listRoomSelect"))
            ->count(),
        2);
}

// Editors of several kinds and files stay open together; the menus answer beside them,
// the Window menu lists them, and a file that is open already comes to the front instead
// of opening twice.
TEST_F(ShellTest, EditorsOfEveryKindStayOpenTogetherBesideTheMenus) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    const QString wld = folder(QStringLiteral("wld"));
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
    QWidget* room = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(main_->isEnabled());
    ASSERT_TRUE(openThrough(QStringLiteral("menuMobileNew"), wld + QStringLiteral("31.mob")));
    // The zone file has the number 30 like the open room file. They are different files of
    // different kinds, so both windows must open.
    ASSERT_TRUE(openThrough(QStringLiteral("menuZoneNew"), wld + QStringLiteral("30.zon")));
    QWidget* mobile = FindWindow(QStringLiteral("formMobile"));
    QWidget* zone = FindWindow(QStringLiteral("formZone"));
    ASSERT_NE(mobile, nullptr);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(room->isVisible());
    EXPECT_EQ(main_->openEditors().size(), 3u);

    // The Window menu names each window with its file, and raises the one chosen.
    QMenu* windows = main_->findChild<QMenu*>(QStringLiteral("menuWindow"));
    ASSERT_NE(windows, nullptr);
    // The Window menu is filled when it is about to be shown. The test never pops it up, so it
    // sends the signal itself; without it the list would be out of date.
    emit windows->aboutToShow();
    QStringList captions;
    for (QAction* item : windows->actions()) {
        captions << item->text();
    }
    // The three windows only: the No Open Windows entry is gone. It must hold before the captions
    // are indexed.
    ASSERT_EQ(captions.size(), 3);
    // The captions follow the order in which the editors were opened, and each ends with the path
    // of its file. The items are named by the same index, so menuWindow0 is the room.
    EXPECT_TRUE(captions[0].endsWith(QDir::toNativeSeparators(wld + QStringLiteral("30.wld"))))
        << captions[0].toStdString();
    EXPECT_TRUE(captions[1].endsWith(QStringLiteral("31.mob")));
    EXPECT_TRUE(captions[2].endsWith(QStringLiteral("30.zon")));
    EXPECT_TRUE(trigger(QStringLiteral("menuWindow0")));

    // The file open already is not opened twice.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
    EXPECT_EQ(main_->openEditors().size(), 3u);

    ASSERT_TRUE(Click(room, QStringLiteral("buttonCancel")));
    // The window goes away after the click has returned, so pending events are worked off before
    // the test looks for it and counts the editors.
    Settle();
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_EQ(main_->openEditors().size(), 2u);
    EXPECT_EQ(globals_.worldDir, wld) << "the world directory keeps its last value";
}

TEST_F(ShellTest, EachKindLaunchesItsOwnEditor) {
    startMain();
    const std::pair<const char*, const char*> cases[] = {{"menuMobileNew", "formMobile"},
                                                         {"menuRoomNew", "formRoom"},
                                                         {"menuObjectNew", "formObject"}};
    for (const auto& [menu, window] : cases) {
        // The extension typed is of no kind, and it does not matter: the number 12 is taken from
        // the name and the command decides the kind. Each editor then starts at 12 times 100,
        // which is 1200.
        ASSERT_TRUE(openThrough(QString::fromLatin1(menu), path(QStringLiteral("wld/12.x"))));
        QWidget* editor = FindWindow(QString::fromLatin1(window));
        ASSERT_NE(editor, nullptr) << window;
        EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(),
                  QStringLiteral("1200"));
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    }
}

TEST_F(ShellTest, AKindWithoutAnEditorOffersNoCommands) {
    EditorFactories editors = StandInEditors();
    // An empty factory stands for a kind that has no editor. It must be cleared before startMain,
    // which takes the set over.
    editors.object = nullptr;
    startMain(std::move(editors));
    // The trigger itself reports failure, so neither command can be reached and no dialog is asked
    // for. The room command further down still works, which shows that the other kinds are not
    // affected.
    EXPECT_FALSE(trigger(QStringLiteral("menuObjectNew")));
    EXPECT_FALSE(trigger(QStringLiteral("menuObjectOpen")));
    files_.cancel();
    EXPECT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
}

TEST_F(ShellTest, TheRoomEditorOpensAStockZoneAndHandsTheMainWindowBack) {
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    if (world.isEmpty()) {
        // GTEST_SKIP returns from the test at once and reports it as skipped, so nothing below
        // runs with an empty path.
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    startMain(std::move(editors));
    const QString wld = folder(QStringLiteral("wld"));
    // Works on a copy in the test's own folder, so the stock files stay untouched whatever the
    // editor does. The copy fails if the folder in ZW_WORLD_DIR has no wld/30.wld.
    ASSERT_TRUE(QFile::copy(world + QStringLiteral("/wld/30.wld"), wld + QStringLiteral("30.wld")));

    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor [0/99]"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("3000"));
    // Only more than one room is asked for, since the exact number depends on the world files
    // supplied.
    EXPECT_GT(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 1);
    EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";

    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    // Closing the last editor returns the current directory to the program's folder, as a failed
    // open does.
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    EXPECT_EQ(messages_.count(), 0u);
}

} // namespace
} // namespace zw::test
