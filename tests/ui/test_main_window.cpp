// The main window: its menus, the launch of an editor for a chosen file, what happens
// when the name or the file is not usable, and the window's enabling while an editor is
// open.

#include "ShellTest.h"
#include "rooms/windows/formRoom.h"

#include <QFile>
#include <QMenuBar>

namespace zw::test {
namespace {

using ZoneCase = std::pair<const char*, std::optional<std::int32_t>>;

TEST(ZoneNumberOf, TakesTheTextBeforeTheFirstDot) {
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
        EXPECT_EQ(ZoneNumberOf(QString::fromLatin1(name)), zone) << name;
    }
}

TEST(NoFileDir, LeavesTheDirectoryWithItsSeparator) {
    EXPECT_EQ(NoFileDir(QStringLiteral("/mud/world/wld/30.wld"), QStringLiteral("30.wld")),
              QStringLiteral("/mud/world/wld/"));
    EXPECT_EQ(NoFileDir(QStringLiteral("C:\\mud\\wld\\30.wld"), QStringLiteral("30.wld")),
              QStringLiteral("C:\\mud\\wld\\"));
    EXPECT_EQ(NoFileDir(QStringLiteral("30.wld"), QStringLiteral("30.wld")), QString());
}

struct MenuItem {
    QString name;
    QString caption; // empty for a separator line and for the Recent items
    bool separator = false;
};
struct MenuCase {
    const char* name;
    const char* caption;
    bool enabled;
    std::vector<MenuItem> items;
};

std::vector<MenuItem> FileItems(const char* stem, const char* newCaption, const char* openCaption) {
    const QString menu = QStringLiteral("menu") + QLatin1String(stem);
    std::vector<MenuItem> items{{menu + QStringLiteral("New"), QLatin1String(newCaption)},
                                {menu + QStringLiteral("Open"), QLatin1String(openCaption)},
                                {menu + QStringLiteral("Sep1"), QString(), true}};
    for (int i = 0; i < 4; ++i) {
        items.push_back({menu + QStringLiteral("Recent") + QString::number(i), QString()});
    }
    return items;
}

TEST_F(ShellTest, MenusAreThoseOfTheProgramInTheirOrder) {
    formMain* main = startMain();
    EXPECT_EQ(main->objectName(), QStringLiteral("formMain"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ZoneWright 0.3.1"));
    EXPECT_EQ(main->minimumSize(), main->maximumSize()) << "the window has a fixed size";

    const std::vector<MenuCase> menus = {
        {"menuMobile", "&Mobile", true,
         FileItems("Mobile", "&New Mobile File", "&Open Mobile File")},
        {"menuRoom", "&Room", true, FileItems("Room", "&New Room File", "&Open Room File")},
        {"menuObject", "&Object", true,
         FileItems("Object", "&New Object File", "&Open Object File")},
        {"menuShop", "&Shop", false, FileItems("Shop", "&New Shop File", "&Open Shop File")},
        {"menuZone", "&Zone", false, FileItems("Zone", "&New Zone File", "Open Zone File")},
        {"menuHelp", "&Help", true, {{QStringLiteral("menuHelpAbout"), QStringLiteral("&About")}}},
    };
    const QList<QAction*> bar = main->menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const MenuCase& want = menus[m];
        QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(want.name));
        EXPECT_EQ(menu->title(), QString::fromLatin1(want.caption));
        EXPECT_EQ(menu->menuAction()->isEnabled(), want.enabled) << want.name;
        const QList<QAction*> actions = menu->actions();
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
    ASSERT_FALSE(QFile::exists(recentPath()));
    for (const char* stem : {"Mobile", "Room", "Object", "Shop", "Zone"}) {
        const QString s = QString::fromLatin1(stem);
        QStringList shown;
        for (QAction* a : main_->findChild<QMenu*>(QStringLiteral("menu") + s)->actions()) {
            if (a->isVisible()) {
                shown << a->objectName();
            }
        }
        EXPECT_EQ(shown, (QStringList{QStringLiteral("menu") + s + QStringLiteral("New"),
                                      QStringLiteral("menu") + s + QStringLiteral("Open"),
                                      QStringLiteral("menu") + s + QStringLiteral("Sep1")}));
    }
}

TEST_F(ShellTest, ShopAndZoneMenusNeverAct) {
    startMain();
    for (const char* name : {"menuShopNew", "menuShopOpen", "menuZoneNew", "menuZoneOpen"}) {
        EXPECT_FALSE(trigger(QString::fromLatin1(name))) << name;
    }
    EXPECT_TRUE(files_.requests().empty());
}

struct DialogCase {
    const char* item;
    const char* title;
    const char* filter;
    const char* suffix;
    bool saveStyle;
};

TEST_F(ShellTest, FileDialogOfEachCommandOpensInTheProgramDirectory) {
    startMain();
    // Open a file elsewhere first: the dialog still starts in the program directory.
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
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
    };
    const std::string recentBefore = recentBytes();
    for (const DialogCase& c : cases) {
        files_.cancel();
        ASSERT_TRUE(trigger(QString::fromLatin1(c.item))) << c.item;
        const FileDialogRequest& r = files_.requests().back();
        EXPECT_EQ(r.title, QString::fromLatin1(c.title));
        EXPECT_EQ(r.filter, QString::fromLatin1(c.filter));
        // New offers both dialects; Open one filter for the kind.
        EXPECT_EQ(r.filters.size(), c.saveStyle ? 2 : 0) << c.item;
        EXPECT_EQ(r.defaultSuffix, QString::fromLatin1(c.suffix));
        EXPECT_EQ(r.saveStyle, c.saveStyle) << c.item;
        EXPECT_EQ(r.initialDir, globals_.progDir) << c.item;
        // Cancelling says nothing and opens nothing.
        EXPECT_TRUE(main_->isEnabled());
        EXPECT_EQ(main_->openWindow(), nullptr);
    }
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(recentBytes(), recentBefore);
}

// New's filters name the dialect of the new file; the first one offered is the dialect of
// the files of that kind already in the folder.
TEST_F(ShellTest, NewOffersBothDialectsTheFoldersFirst) {
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    startMain(std::move(editors));
    writeFile(QStringLiteral("prog/100.wld"), "#10000\nA~\n~\n100 0 0 0 0 1\nS\n$~\n");
    files_.cancel();
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    const FileDialogRequest& request = files_.requests().back();
    EXPECT_EQ(request.filters, (QStringList{QStringLiteral("CircleMUD 3 room files (*.wld)|*.wld"),
                                            QStringLiteral("tbaMUD room files (*.wld)|*.wld")}));
    EXPECT_EQ(request.filter, QStringLiteral("tbaMUD room files (*.wld)|*.wld"));

    // Kept, the tbaMUD filter makes a tbaMUD file: a room of four flag fields, "$~".
    const QString wld = folder(QStringLiteral("wld"));
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("45.wld")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    Type(editor, QStringLiteral("textName"), QStringLiteral("New"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    const std::string eol(LineBreak(NativeLineEnd()));
    EXPECT_EQ(readFile(QStringLiteral("wld/45.wld")), "#4500" + eol + "New~" + eol + "~" + eol +
                                                          "45 0 0 0 0 0" + eol + "S" + eol + "$~" +
                                                          eol);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // The other filter chosen, the new file is a CircleMUD 3 file.
    files_.choose(wld + QStringLiteral("46.wld"),
                  QStringLiteral("CircleMUD 3 room files (*.wld)|*.wld"));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomNew")));
    editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Child<QGroupBox>(editor, QStringLiteral("frameTriggers"))->isVisible());
    Type(editor, QStringLiteral("textName"), QStringLiteral("Old"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(readFile(QStringLiteral("wld/46.wld")),
              "#4600" + eol + "Old~" + eol + "~" + eol + "46 0 0" + eol + "S" + eol + "$" + eol);
}

TEST_F(ShellTest, NewRoomFileStartsAnEmptyEditorAndTheFirstSaveCreatesTheFile) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    // The builder types 45; the dialog adds the default extension.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("45.wld")));

    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(QFile::exists(wld + QStringLiteral("45.wld"))) << "New creates nothing";
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("4500"));
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor"));
    EXPECT_EQ(globals_.worldDir, wld);
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(wld));
    EXPECT_FALSE(main_->isEnabled());

    Type(editor, QStringLiteral("textName"), QStringLiteral("A New Room"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    const std::string eol(LineBreak(NativeLineEnd()));
    const std::string written = readFile(QStringLiteral("wld/45.wld"));
    EXPECT_EQ(written.substr(0, 16 + 2 * eol.size()), "#4500" + eol + "A New Room~" + eol)
        << written;
}

TEST_F(ShellTest, NewOnAnExistingFileDoesNotReadIt) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), path(QStringLiteral("wld/30.wld"))));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 0);
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), TwoRooms);
}

TEST_F(ShellTest, TheFileReadIsTheZoneNumberAndExtensionInTheChosenDirectory) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    // Decoys: were any of these read, the list would not show the two rooms of 30.wld.
    writeFile(QStringLiteral("wld/30.backup.wld"), "#3099\r\nDecoy~\r\n~\r\n30 0 0\r\nS\r\n$\r\n");
    writeFile(QStringLiteral("wld/030.wld"), "not a room file");
    for (const char* name : {"30.wld", "30.backup.wld", "030.wld", "+30.wld"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"),
                                path(QStringLiteral("wld/")) + QString::fromLatin1(name)));
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_NE(editor, nullptr);
        auto* list = Child<QListWidget>(editor, QStringLiteral("listRoomSelect"));
        ASSERT_EQ(list->count(), 2);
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

TEST_F(ShellTest, AnEmptyFileOpensWithRecordZeroInItsResetState) {
    startMain();
    writeFile(QStringLiteral("wld/31.wld"), "$\r\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/31.wld"))));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor [0/99]"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textName"))->text(), QString());
    EXPECT_EQ(messages_.count(), 0u);
}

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
        messages_.clear();
        const QString name = QString::fromLatin1(c.name);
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
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent0"))->isVisible());
}

TEST_F(ShellTest, AFileThatCannotBeReadIsNamedWithTheReadersError) {
    startMain();
    // The first room reads; the second one breaks: the table must not keep the first.
    writeFile(QStringLiteral("wld/30.wld"), "#3000\r\nThe Reading Room~\r\nA room.\r\n~\r\n"
                                            "30 0 0\r\nS\r\n#30x1\r\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("ZoneWright"));
    const QString text = messages_.last().text;
    EXPECT_TRUE(text.startsWith(QDir::toNativeSeparators(path(QStringLiteral("wld/30.wld"))) +
                                QStringLiteral(" cannot be opened.\n30.wld line 7: ")))
        << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    // The file entered the list before it was read.
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));

    // A chosen name whose zone file is missing: 31.backup.wld stands for 31.wld.
    messages_.clear();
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
    EXPECT_EQ(
        Child<QListWidget>(FindWindow(QStringLiteral("formRoom")), QStringLiteral("listRoomSelect"))
            ->count(),
        2);
}

TEST_F(ShellTest, TheMainWindowWaitsWhileAnEditorIsOpen) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    const QString wld = folder(QStringLiteral("wld"));
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(editor->isEnabled()) << "the editor is not a child of the disabled window";
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(wld));
    for (const char* name : {"menuRoomOpen", "menuMobileNew", "menuHelpAbout"}) {
        EXPECT_FALSE(trigger(QString::fromLatin1(name))) << name;
    }

    ASSERT_TRUE(Click(editor, QStringLiteral("buttonCancel")));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    EXPECT_EQ(globals_.worldDir, wld) << "the world directory keeps its last value";

    // The menus answer again.
    files_.cancel();
    EXPECT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
}

TEST_F(ShellTest, EachKindLaunchesItsOwnEditor) {
    startMain();
    const std::pair<const char*, const char*> cases[] = {{"menuMobileNew", "formMobile"},
                                                         {"menuRoomNew", "formRoom"},
                                                         {"menuObjectNew", "formObject"}};
    for (const auto& [menu, window] : cases) {
        ASSERT_TRUE(openThrough(QString::fromLatin1(menu), path(QStringLiteral("wld/12.x"))));
        QWidget* editor = FindWindow(QString::fromLatin1(window));
        ASSERT_NE(editor, nullptr) << window;
        EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(),
                  QStringLiteral("1200"));
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    }
}

TEST_F(ShellTest, ClosingTheMainWindowClosesTheEditorWithoutAsking) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    // Unsaved edits: closing the program still asks nothing and writes nothing.
    Type(editor, QStringLiteral("textName"), QStringLiteral("Changed"));
    main_->close();
    Settle();
    EXPECT_FALSE(main_->isVisible());
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), TwoRooms);
}

TEST_F(ShellTest, AKindWithoutAnEditorOffersNoCommands) {
    EditorFactories editors = StandInEditors();
    editors.object = nullptr;
    startMain(std::move(editors));
    EXPECT_FALSE(trigger(QStringLiteral("menuObjectNew")));
    EXPECT_FALSE(trigger(QStringLiteral("menuObjectOpen")));
    files_.cancel();
    EXPECT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
}

TEST_F(ShellTest, TheRoomEditorOpensAStockZoneAndHandsTheMainWindowBack) {
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    EditorFactories editors;
    editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
    startMain(std::move(editors));
    const QString wld = folder(QStringLiteral("wld"));
    ASSERT_TRUE(QFile::copy(world + QStringLiteral("/wld/30.wld"), wld + QStringLiteral("30.wld")));

    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Room Editor [0/99]"));
    EXPECT_EQ(Child<QLineEdit>(editor, QStringLiteral("textVNum"))->text(), QStringLiteral("3000"));
    EXPECT_GT(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 1);
    EXPECT_FALSE(main_->isEnabled());

    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    EXPECT_EQ(messages_.count(), 0u);
}

} // namespace
} // namespace zw::test
