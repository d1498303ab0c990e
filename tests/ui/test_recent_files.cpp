// The recent-files list: how recent.dat is read and written, how a chosen file enters
// the list, and how a Recent item opens its file.

#include "ShellTest.h"

#include <QFile>
#include <QFileInfo>

namespace zw::test {
namespace {

// Checks the recent-files list at two levels. The RecentList tests fill it with Load() or Update()
// and read it through Shown(), Format() and its menu texts, with no window. The ShellTest tests
// work the main window's menus and compare the items with recent.dat in the configuration folder;
// one that needs a filled list writes that file before startMain(). An entry belongs to a kind, 0
// to 4 in the data here, and place 0 is the most recent. Fixtures are opened without text mode, so
// their line ends reach the byte comparisons unchanged.
std::string Fixture(const char* name) {
    QFile file(QDir(QStringLiteral(ZW_TEST_DATA "/recent")).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// The entries a list shows, "kind.entry dir name", in place order.
std::vector<std::string> Shown(const RecentList& list) {
    std::vector<std::string> shown;
    // The place goes into the text, so an entry that is listed but in the wrong place fails as
    // well as a missing one. An empty directory leaves two spaces in a row, as in "1.0  30.wld".
    for (int kind = 0; kind < list.kindCount(); ++kind) {
        for (int i = 0; i < RecentPerKind; ++i) {
            if (list.visible(kind, i)) {
                shown.push_back(std::to_string(kind) + "." + std::to_string(i) + " " +
                                list.directory(kind, i).toStdString() + " " +
                                list.caption(kind, i).toStdString());
            }
        }
    }
    return shown;
}

// One recent.dat and the two ways it must come out: as the list shows it and as Format() writes
// it. These can differ: the entry without a directory in empty-directory.dat is shown but not
// written back.
struct LoadCase {
    const char* fixture;
    std::vector<std::string> shown;
    std::string rewritten; // empty: the fixture's own bytes
};

TEST(RecentList, ReadsAndRewritesRecentDat) {
    // A line the list cannot take is dropped and the lines around it are kept. The directory
    // "/mud/old, kept/" has a comma inside its quotes, which must not split the field. A kind
    // keeps four entries at most, and lines are written with \r\n even after lf-line-ends.dat. In
    // listed-twice.dat the same path stays under kind 0 and kind 1, because a repeat counts only
    // within its kind.
    const LoadCase cases[] = {
        {"every-kind.dat",
         {"0.0 /mud/mob/ 30.mob", "0.1 /mud/old, kept/ 12.mob", "1.0 /mud/wld/ 30.wld",
          "2.0 /mud/obj/ 30.obj", "2.1 /mud/obj/ 31.obj", "2.2 /mud/obj/ 32.obj",
          "3.0 /mud/shp/ 30.shp", "4.0 /mud/zon/ 30.zon", "4.1 /mud/zon/ 31.zon"},
         ""},
        {"kind-seven.dat",
         {"1.0 /mud/wld/ 30.wld", "1.1 /mud/wld/ 31.wld"},
         "1,\"/mud/wld/\",\"30.wld\"\r\n1,\"/mud/wld/\",\"31.wld\"\r\n"},
        {"six-rooms.dat",
         {"0.0 /m/ 7.mob", "1.0 /a/ 1.wld", "1.1 /a/ 2.wld", "1.2 /a/ 3.wld", "1.3 /a/ 4.wld"},
         "0,\"/m/\",\"7.mob\"\r\n1,\"/a/\",\"1.wld\"\r\n1,\"/a/\",\"2.wld\"\r\n"
         "1,\"/a/\",\"3.wld\"\r\n1,\"/a/\",\"4.wld\"\r\n"},
        {"kind-not-a-number.dat", {"1.0 /mud/wld/ 30.wld"}, "1,\"/mud/wld/\",\"30.wld\"\r\n"},
        {"line-cut-short.dat", {"1.0 /mud/wld/ 30.wld"}, "1,\"/mud/wld/\",\"30.wld\"\r\n"},
        {"lf-line-ends.dat",
         {"0.0 /mud/mob/ 30.mob", "1.0 /mud/wld/ 30.wld"},
         "0,\"/mud/mob/\",\"30.mob\"\r\n1,\"/mud/wld/\",\"30.wld\"\r\n"},
        {"empty-directory.dat",
         {"1.0  30.wld", "1.1 /mud/wld/ 31.wld"},
         "1,\"/mud/wld/\",\"31.wld\"\r\n"},
        // Written by a version that listed a file again: each file is read once.
        {"listed-twice.dat",
         {"0.0 /mud/wld/ 30.wld", "1.0 /mud/wld/ 30.wld", "1.1 /mud/wld/ 99.wld",
          "1.2 /mud/old/ 30.wld"},
         "0,\"/mud/wld/\",\"30.wld\"\r\n1,\"/mud/wld/\",\"30.wld\"\r\n"
         "1,\"/mud/wld/\",\"99.wld\"\r\n1,\"/mud/old/\",\"30.wld\"\r\n"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string bytes = Fixture(c.fixture);
        // Each fixture gets a new list, so nothing of the one before can carry over.
        RecentList list(static_cast<int>(ProgramKinds().size()));
        list.Load(bytes);
        EXPECT_EQ(Shown(list), c.shown);
        EXPECT_EQ(list.Format(), c.rewritten.empty() ? bytes : c.rewritten);
    }
}

TEST(RecentList, AChosenFileGoesOnTopAndTheFourthFallsOff) {
    RecentList list(static_cast<int>(ProgramKinds().size()));
    // Each file goes in on top, so 5.wld ends at place 0, and 1.wld, pushed past the fourth place,
    // is gone.
    for (int n = 1; n <= 5; ++n) {
        list.Update(1, QStringLiteral("/w%1/").arg(n), QStringLiteral("%1.wld").arg(n));
    }
    list.Update(0, QStringLiteral("/m/"), QStringLiteral("9.mob"));
    EXPECT_EQ(Shown(list),
              (std::vector<std::string>{"0.0 /m/ 9.mob", "1.0 /w5/ 5.wld", "1.1 /w4/ 4.wld",
                                        "1.2 /w3/ 3.wld", "1.3 /w2/ 2.wld"}));
    // The places lie in one array, four to a kind. Kind 1 starts at 1 * 4 = 4, so its place 0 is
    // index 4 and its place 3 is index 7.
    EXPECT_EQ(list.RecentDirs[4], QStringLiteral("/w5/"));
    EXPECT_EQ(list.RecentDirs[7], QStringLiteral("/w2/"));
    EXPECT_EQ(list.RecentDirs[20], QString()) << "the last place is never used";

    // A file already listed moves up from its place; the entries below it stay.
    list.Update(1, QStringLiteral("/w3/"), QStringLiteral("3.wld"));
    // 3.wld was at place 2. It goes to 0, 5.wld and 4.wld move down one each, and 2.wld keeps
    // place 3. Nothing falls off, because no new entry came in.
    EXPECT_EQ(Shown(list),
              (std::vector<std::string>{"0.0 /m/ 9.mob", "1.0 /w3/ 3.wld", "1.1 /w5/ 5.wld",
                                        "1.2 /w4/ 4.wld", "1.3 /w2/ 2.wld"}));
    list.Update(1, QStringLiteral("/w3/"), QStringLiteral("3.wld"));
    // Choosing the top entry once more changes nothing: it is neither doubled nor does it push
    // another out.
    EXPECT_EQ(Shown(list)[1], "1.0 /w3/ 3.wld");
    EXPECT_EQ(Shown(list).size(), 5u);
    // The same name in another folder is another file.
    list.Update(1, QStringLiteral("/w9/"), QStringLiteral("3.wld"));
    // Folder and name are compared together, so this 3.wld is new. It pushes the others down, and
    // /w2/2.wld falls off the full list.
    EXPECT_EQ(Shown(list),
              (std::vector<std::string>{"0.0 /m/ 9.mob", "1.0 /w9/ 3.wld", "1.1 /w3/ 3.wld",
                                        "1.2 /w5/ 5.wld", "1.3 /w4/ 4.wld"}));
    // A kind's list is its own: the mobile entry is untouched.
    list.Update(0, QStringLiteral("/w9/"), QStringLiteral("3.wld"));
    // The path that tops kind 1 a moment ago goes in here as an entry of kind 0, and 9.mob moves
    // to place 1.
    EXPECT_EQ(Shown(list)[0], "0.0 /w9/ 3.wld");
    EXPECT_EQ(Shown(list)[1], "0.1 /m/ 9.mob");
}

// Values in recent.dat stand between double quotes, so a directory with a quote in it would break
// its line when read back. Format() leaves that entry out and still writes the other, while the
// list goes on showing both.
TEST(RecentList, AValueTheFileCannotQuoteIsShownButNotWritten) {
    RecentList list(static_cast<int>(ProgramKinds().size()));
    list.Update(1, QStringLiteral("/mud/wld/"), QStringLiteral("30.wld"));
    list.Update(1, QStringLiteral("/mud/\"quoted\"/"), QStringLiteral("31.wld"));
    EXPECT_EQ(Shown(list).size(), 2u);
    EXPECT_EQ(list.Format(), "1,\"/mud/wld/\",\"30.wld\"\r\n");
}

// Entries of one kind, most recent first, and what their menu items show.
struct MenuTextCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> entries; // directory, name
    std::vector<const char*> shown;
};

TEST(RecentList, EntriesOfTheSameNameShowEnoughOfTheirFoldersToTellThemApart) {
    // Two folders are tried first, then more until an entry differs from the others of its name.
    // /home/a and /home/b still agree at three, lib/world/wld, and need a fourth; /srv is set
    // apart at three already, so each entry takes only what it needs. /y/wld is the tail of
    // /x/y/wld, so no count of folders can tell it apart, and its whole path with the leading
    // slash does.
    const MenuTextCase cases[] = {
        {"different names show the name alone",
         {{"/mud/circle/wld/", "30.wld"}, {"/mud/tba/wld/", "31.wld"}},
         {"30.wld", "31.wld"}},
        {"two worlds' 30.wld show their last two folders",
         {{"/mud/tba/wld/", "30.wld"}, {"/mud/circle/wld/", "30.wld"}, {"/mud/old/", "31.wld"}},
         {"30.wld \u2014 tba/wld", "30.wld \u2014 circle/wld", "31.wld"}},
        {"the last two folders alike: as many as differ",
         {{"/home/a/lib/world/wld/", "30.wld"},
          {"/home/b/lib/world/wld/", "30.wld"},
          {"/srv/world/wld/", "30.wld"}},
         {"30.wld \u2014 a/lib/world/wld", "30.wld \u2014 b/lib/world/wld",
          "30.wld \u2014 srv/world/wld"}},
        {"a folder that is the other's tail shows whole",
         {{"/x/y/wld/", "30.wld"}, {"/y/wld/", "30.wld"}},
         {"30.wld \u2014 x/y/wld", "30.wld \u2014 /y/wld"}},
        {"names differing in case are different files",
         {{"/a/wld/", "30.wld"}, {"/b/wld/", "30.WLD"}},
         {"30.wld", "30.WLD"}},
    };
    for (const MenuTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // With a list per case, names from an earlier case cannot cause a clash in this one.
        RecentList list(static_cast<int>(ProgramKinds().size()));
        // Update puts each on top: the last one updated is entry 0.
        for (auto at = c.entries.rbegin(); at != c.entries.rend(); ++at) {
            list.Update(1, QString::fromUtf8(at->first), QString::fromUtf8(at->second));
        }
        // Filling in reverse made place i hold entries[i], so the menu text and the full path can
        // be checked against the same row.
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(list.menuText(1, static_cast<int>(i)), QString::fromUtf8(c.shown[i])) << i;
            // The full path is expected with the system's own separators, while the folders in the
            // menu text are expected with / on any platform.
            EXPECT_EQ(list.fullPath(1, static_cast<int>(i)),
                      QDir::toNativeSeparators(QString::fromUtf8(c.entries[i].first) +
                                               QString::fromUtf8(c.entries[i].second)));
        }
        // Another kind's file of the same name is no clash.
        list.Update(0, QString::fromUtf8(c.entries[0].first),
                    QString::fromUtf8(c.entries[0].second));
        EXPECT_EQ(list.menuText(0, 0), QString::fromUtf8(c.entries[0].second));
    }
}

TEST_F(ShellTest, TheFirstChosenFileCreatesRecentDatInTheConfigurationFolder) {
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    const QString wld = folder(QStringLiteral("wld"));
    // Checked after the start and before the open, so the file found below proves that opening
    // made the folder and that starting did not.
    ASSERT_FALSE(QDir(path(QStringLiteral("config"))).exists());
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("30.wld")));

    EXPECT_EQ(recentBytes(), "1,\"" + wld.toStdString() + "\",\"30.wld\"\r\n");
    // The next two checks look where the list must not end up: beside the program, and in the
    // folder of the opened file.
    EXPECT_FALSE(QFile::exists(globals_.progDir + QStringLiteral("/recent.dat")));
    EXPECT_FALSE(QFile::exists(wld + QStringLiteral("recent.dat")));
    QAction* recent0 = item(QStringLiteral("menuRoomRecent0"));
    EXPECT_TRUE(recent0->isVisible());
    EXPECT_EQ(recent0->text(), QStringLiteral("30.wld"));
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent1"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("menuMobileRecent0"))->isVisible());
}

TEST_F(ShellTest, FiveOpenedFilesListTheLastFourMostRecentFirst) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("%1.wld").arg(n);
        // A lone $ is a file without rooms. It opens all the same, and that is enough where only
        // the name counts.
        writeFile(QStringLiteral("wld/") + name, "$\r\n");
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + name));
        // The editor is closed in each round, so the next search for formRoom cannot find the old
        // window.
        ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    }
    // A file chosen again moves to the top, listed once.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QStringLiteral("3.wld")));
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));

    // Five files leave 5, 4, 3, 2, with 1.wld fallen off. Choosing 3.wld again lifts it from place
    // 2 to the top, which gives 3, 5, 4, 2.
    const QStringList want{QStringLiteral("3.wld"), QStringLiteral("5.wld"),
                           QStringLiteral("4.wld"), QStringLiteral("2.wld")};
    for (int i = 0; i < 4; ++i) {
        QAction* recent = item(QStringLiteral("menuRoomRecent%1").arg(i));
        EXPECT_TRUE(recent->isVisible()) << i;
        EXPECT_EQ(recent->text(), want[i]) << i;
    }
    // recent.dat follows the order of the menu, top entry first, so the expected lines are built
    // from the same names.
    std::string lines;
    for (const QString& name : want) {
        lines += "1,\"" + wld.toStdString() + "\",\"" + name.toStdString() + "\"\r\n";
    }
    EXPECT_EQ(recentBytes(), lines);
}

// Opening 30.wld, 30.wld again, a broken 99.wld and 30.wld once more lists 30.wld once:
// a file that fails to open, through New's or Open's dialog, does not enter the list.
TEST_F(ShellTest, TheListHoldsEachFileOnceAndNoFileThatFailedToOpen) {
    startMain();
    const QString wld = folder(QStringLiteral("wld"));
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    // The room breaks off after its name, so reading fails and no editor comes up.
    writeFile(QStringLiteral("wld/99.wld"), "#9900\r\nBroken~\r\n");
    // The flag tells whether an editor should appear. openThrough() is expected to return true for
    // a broken file too, so only the window shows whether the open worked. An ASSERT that fails in
    // here ends this call of the lambda and not the test.
    const auto openRoom = [&](const char* name, bool opens) {
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), wld + QString::fromLatin1(name)));
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_EQ(editor != nullptr, opens) << name;
        if (editor) {
            ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
        }
    };
    openRoom("30.wld", true);
    openRoom("30.wld", true);
    openRoom("99.wld", false);
    openRoom("30.wld", true);
    // A chosen name whose zone file is missing fails too: 31.backup.wld stands for 31.wld.
    writeFile(QStringLiteral("wld/31.backup.wld"), TwoRooms);
    openRoom("31.backup.wld", false);
    // One message each for 99.wld and 31.backup.wld; the three good opens bring none.
    EXPECT_EQ(messages_.count(), 2u);

    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));
    EXPECT_FALSE(item(QStringLiteral("menuRoomRecent1"))->isVisible());
    EXPECT_EQ(recentBytes(), "1,\"" + wld.toStdString() + "\",\"30.wld\"\r\n");
}

TEST_F(ShellTest, ARecentItemOpensItsFileInItsOwnDirectoryWithoutReordering) {
    // The entries at place 0 of the three kinds point to three different directories,
    // each holding a 30.wld.
    const QString mobDir = folder(QStringLiteral("mob"));
    const QString wldDir = folder(QStringLiteral("wld"));
    const QString objDir = folder(QStringLiteral("obj"));
    const QString oldDir = folder(QStringLiteral("old"));
    // A file of one room, put where a wrong directory would lead. If the room item took the
    // directory at place 0 of the mobiles or objects, the editor would list Decoy instead of The
    // Reading Room.
    const std::string decoy = "#3099\r\nDecoy~\r\n~\r\n30 0 0\r\nS\r\n$\r\n";
    writeFile(QStringLiteral("mob/30.wld"), decoy);
    writeFile(QStringLiteral("obj/30.wld"), decoy);
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    writeFile(QStringLiteral("old/31.wld"), "#3100\r\nOld~\r\n~\r\n31 0 0\r\nS\r\n$\r\n");
    // Kind 1 gets two entries, so that a change of their order would show.
    const std::string recent = "0,\"" + mobDir.toStdString() + "\",\"30.mob\"\r\n" + "1,\"" +
                               wldDir.toStdString() + "\",\"30.wld\"\r\n" + "1,\"" +
                               oldDir.toStdString() + "\",\"31.wld\"\r\n" + "2,\"" +
                               objDir.toStdString() + "\",\"30.obj\"\r\n";
    // The folder and the file have to exist before startMain(), or the menus would start with no
    // entries.
    QDir().mkpath(path(QStringLiteral("config/ZoneWright")));
    writeFile(QStringLiteral("config/ZoneWright/recent.dat"), recent);
    startMain();

    ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent0")));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    auto* list = Child<QListWidget>(editor, QStringLiteral("listRoomSelect"));
    // TwoRooms has two rooms and the decoy one, so the count already tells which file was opened.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("3000\tThe Reading Room"));
    EXPECT_EQ(globals_.worldDir, wldDir);
    // The system can give the working directory back in another spelling than the one it was set
    // with, through a link for example, so both sides go through canonical() first.
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(wldDir));
    EXPECT_TRUE(files_.requests().empty()) << "a Recent item asks for no file";
    EXPECT_TRUE(main_->isEnabled()) << "the menus stay usable beside the editor";
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // Opening place 0 could not show a reorder, as that entry is on top anyway. Opening place 1
    // can: were it moved up, 31.wld would stand first in the checks below.
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent1")));
    editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->item(0)->text(),
              QStringLiteral("3100\tOld"));
    EXPECT_EQ(globals_.worldDir, oldDir);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));

    // A file opened from the list keeps its place, unlike one chosen through the dialog, so
    // recent.dat still has the bytes it started with.
    EXPECT_EQ(recentBytes(), recent);
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent1"))->text(), QStringLiteral("31.wld"));
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(ShellTest, ARecentEntryWhoseFileIsGoneSaysSoAndStays) {
    // Two ways to fail: a well-formed name in a folder that does not exist, and a name that does
    // not begin with a zone number.
    const std::string recent = "1,\"" + path(QStringLiteral("gone/")).toStdString() +
                               "\",\"30.wld\"\r\n1,\"/mud/wld/\",\"abc.wld\"\r\n";
    QDir().mkpath(path(QStringLiteral("config/ZoneWright")));
    writeFile(QStringLiteral("config/ZoneWright/recent.dat"), recent);
    startMain();

    ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent0")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("ZoneWright"));
    // The full path comes first, in the system's separators, and then the reason, which gives the
    // bare name. startsWith() leaves open what follows it.
    EXPECT_TRUE(messages_.last().text.startsWith(
        QDir::toNativeSeparators(path(QStringLiteral("gone/30.wld"))) +
        QStringLiteral(" cannot be opened.\n30.wld: cannot open the file")))
        << messages_.last().text.toStdString();

    ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent1")));
    ASSERT_EQ(messages_.count(), 2u);
    // Here the name itself is refused, so the text gives the bare name and the form it should
    // have, with no word of the folder.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("abc.wld cannot be opened.\nThe file name must begin with the zone "
                             "number, as in 30.wld."));

    EXPECT_EQ(main_->openWindow(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    // A failed open must not leave the program in another working directory than before. The entry
    // stays in the menu and in the file as well, so it can be tried again.
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(globals_.progDir));
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));
    EXPECT_EQ(recentBytes(), recent);
}

TEST_F(ShellTest, ShopAndZoneEntriesAreShownInTheirMenusAndWrittenBack) {
    const std::string every = Fixture("every-kind.dat");
    QDir().mkpath(path(QStringLiteral("config/ZoneWright")));
    writeFile(QStringLiteral("config/ZoneWright/recent.dat"), every);
    startMain();

    QAction* shop = item(QStringLiteral("menuShopRecent0"));
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->text(), QStringLiteral("30.shp"));
    EXPECT_EQ(item(QStringLiteral("menuZoneRecent1"))->text(), QStringLiteral("31.zon"));
    // The shop and zone entries open their editors on their folders, which are not there.
    const std::pair<const char*, const char*> opened[] = {{"menuShopRecent0", "/mud/shp/30.shp"},
                                                          {"menuZoneRecent0", "/mud/zon/30.zon"}};
    for (const auto& [recentItem, file] : opened) {
        // Clearing in each round makes the count of 1 below speak for this item alone.
        messages_.clear();
        EXPECT_TRUE(trigger(QString::fromLatin1(recentItem)));
        ASSERT_EQ(messages_.count(), 1u);
        EXPECT_TRUE(messages_.last().text.startsWith(
            QDir::toNativeSeparators(QString::fromLatin1(file)) +
            QStringLiteral(" cannot be opened.\n") +
            QFileInfo(QString::fromLatin1(file)).fileName() + QStringLiteral(": ")))
            << messages_.last().text.toStdString();
    }
    EXPECT_EQ(item(QStringLiteral("menuMobileRecent1"))->text(), QStringLiteral("12.mob"));

    const QString wld = folder(QStringLiteral("wld"));
    // A file made through menuRoomNew enters the list just as an opened one does.
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomNew"), wld + QStringLiteral("40.wld")));
    const std::string newLine = "1,\"" + wld.toStdString() + "\",\"40.wld\"\r\n";
    const std::string oldRoom = "1,\"/mud/wld/\",\"30.wld\"\r\n";
    std::string want = every;
    // Lines are written kind by kind, so the new room goes in front of the old room line and
    // behind the mobile lines, not at the head of the file. The rest must equal the fixture byte
    // for byte, which also shows that the failed opens above changed nothing.
    want.insert(want.find(oldRoom), newLine);
    EXPECT_EQ(recentBytes(), want);
}

TEST_F(ShellTest, ARecentListThatCannotBeWrittenNeverStopsTheOpen) {
    // A file stands where the configuration folder would have to be made.
    writeFile(QStringLiteral("config"), "not a folder");
    // With a plain file named config in the way the folder cannot be made, so recent.dat has
    // nowhere to go.
    startMain();
    writeFile(QStringLiteral("wld/30.wld"), TwoRooms);
    ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
    QWidget* editor = FindWindow(QStringLiteral("formRoom"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QListWidget>(editor, QStringLiteral("listRoomSelect"))->count(), 2);
    // The list in memory takes the entry even when it cannot be stored, so the menu is still right
    // for this run.
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));
    // The failed write brings no message, and the file in the way keeps its contents.
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(readFile(QStringLiteral("config")), "not a folder");
}

TEST_F(ShellTest, TwoWorldsFilesOfOneNameShowTheirFoldersAndTheirPathsInTooltips) {
    const QString circle = folder(QStringLiteral("circle/wld"));
    const QString tba = folder(QStringLiteral("tba/wld"));
    const QString other = folder(QStringLiteral("other"));
    writeFile(QStringLiteral("circle/wld/30.wld"), TwoRooms);
    writeFile(QStringLiteral("tba/wld/30.wld"), TwoRooms);
    writeFile(QStringLiteral("other/31.wld"), "#3100\r\nOld~\r\n~\r\n31 0 0\r\nS\r\n$\r\n");
    startMain();
    // Goes through the Open dialog, so each file lands on top of the list. Triggering a Recent
    // item, as done further down, moves nothing.
    const auto openAndClose = [this](const QString& file) {
        ASSERT_TRUE(openThrough(QStringLiteral("menuRoomOpen"), file));
        QWidget* editor = FindWindow(QStringLiteral("formRoom"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(Click(editor, QStringLiteral("buttonDone")));
    };
    openAndClose(circle + QStringLiteral("30.wld"));
    // A single 30.wld needs no folders. The same entry gains them below once the other world's
    // file is listed, so the texts have to be worked out again when an entry comes in.
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->text(), QStringLiteral("30.wld"));
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent0"))->toolTip(),
              QDir::toNativeSeparators(circle + QStringLiteral("30.wld")));

    openAndClose(tba + QStringLiteral("30.wld"));
    openAndClose(other + QStringLiteral("31.wld"));
    const std::pair<const char*, QString> shown[] = {
        {"menuRoomRecent0", QStringLiteral("31.wld")},
        {"menuRoomRecent1", QStringLiteral("30.wld \u2014 tba/wld")},
        {"menuRoomRecent2", QStringLiteral("30.wld \u2014 circle/wld")},
    };
    // Kept in the order of shown, so one index serves the text and the tooltip.
    const QString paths[] = {other + QStringLiteral("31.wld"), tba + QStringLiteral("30.wld"),
                             circle + QStringLiteral("30.wld")};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        QAction* recent = item(QString::fromLatin1(shown[i].first));
        ASSERT_NE(recent, nullptr);
        EXPECT_TRUE(recent->isVisible());
        EXPECT_EQ(recent->text(), shown[i].second);
        EXPECT_EQ(recent->toolTip(), QDir::toNativeSeparators(paths[i]));
    }
    // A QMenu does not show the tooltips of its actions unless told to, so without this the paths
    // set on the items would never be seen.
    EXPECT_TRUE(main_->findChild<QMenu*>(QStringLiteral("menuRoom"))->toolTipsVisible());

    // The item opens its own world's file.
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomRecent2")));
    // Two entries share the name 30.wld, and the folder proves that the item used its own.
    EXPECT_EQ(globals_.worldDir, circle);
    ASSERT_NE(FindWindow(QStringLiteral("formRoom")), nullptr);
    ASSERT_TRUE(Click(FindWindow(QStringLiteral("formRoom")), QStringLiteral("buttonDone")));
    // Once the list holds one 30.wld alone again, it shows the bare name.
    openAndClose(circle + QStringLiteral("30.wld"));
    writeFile(QStringLiteral("other/32.wld"), "#3200\r\nNew~\r\n~\r\n32 0 0\r\nS\r\n$\r\n");
    writeFile(QStringLiteral("other/33.wld"), "#3300\r\nNew~\r\n~\r\n33 0 0\r\nS\r\n$\r\n");
    openAndClose(other + QStringLiteral("32.wld"));
    openAndClose(other + QStringLiteral("33.wld"));
    // circle's 30.wld went on top, then 32.wld and 33.wld pushed it to place 2. The list is now
    // 33, 32, circle's 30 and 31; the 30.wld of tba has fallen off, so the clash is over and the
    // folders are dropped.
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent2"))->text(), QStringLiteral("30.wld"));
    EXPECT_EQ(item(QStringLiteral("menuRoomRecent3"))->text(), QStringLiteral("31.wld"));
}

} // namespace
} // namespace zw::test
