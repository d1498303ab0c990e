// The world check window: opened from Tools > Check World..., its list, filter and counts,
// and a double-click into the room editor beside it.

#include "ShellTest.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/formZoneMap.h"
#include "rooms/windows/formRoom.h"
#include "shops/windows/formShop.h"
#include "worlds/windows/formWorldCheck.h"
#include "zones/windows/formZone.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

class WorldCheckTest : public ShellTest {
protected:
    // A copy of the fixture world `name` in the temporary folder.
    QString world(const char* name) {
        const fs::path target = fs::path(path(QStringLiteral("world")).toStdString());
        fs::copy(fs::path(ZW_TEST_DATA) / "world-checks" / name, target,
                 fs::copy_options::recursive);
        return path(QStringLiteral("world"));
    }
    // The stock CircleMUD world's folder, or "" when ZW_WORLD_DIR names none.
    static QString stockWorld() {
        const char* stock = std::getenv("ZW_WORLD_DIR");
        return stock && fs::is_directory(fs::path(stock) / "wld") ? QString::fromLocal8Bit(stock)
                                                                  : QString();
    }
    formMain* startReal() {
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) -> std::unique_ptr<RecordEditor> {
            return std::make_unique<formRoom>(g);
        };
        return startMain(std::move(editors));
    }
    std::vector<QTreeWidgetItem*> shown(QTreeWidget* list) {
        std::vector<QTreeWidgetItem*> items;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (!list->topLevelItem(i)->isHidden()) {
                items.push_back(list->topLevelItem(i));
            }
        }
        return items;
    }
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_F(WorldCheckTest, OpensAWorldFiltersAndDoubleClicksIntoTheRoomEditor) {
    const QString folder = world("missing-exit-room");
    startReal();
    globals_.worldDir = folder + QStringLiteral("/");
    dialogs_.choose(folder);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    ASSERT_EQ(dialogs_.requests().size(), 1u);
    EXPECT_TRUE(dialogs_.requests()[0].folder);
    EXPECT_EQ(dialogs_.requests()[0].initialDir, folder);

    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    auto* counts = Child<QLabel>(window, QStringLiteral("labelCounts"));
    ASSERT_TRUE(list && counts);
    // The five files were read; the bar shows only while reading.
    auto* bar = Child<QProgressBar>(window, QStringLiteral("progressRead"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(counts->text(), QStringLiteral("0 errors, 1 warning, 0 notes"));

    Type(window, QStringLiteral("editFilter"), QStringLiteral("nothing like this"));
    EXPECT_TRUE(shown(list).empty());
    EXPECT_EQ(counts->text(),
              QStringLiteral("0 errors, 1 warning, 0 notes; shown: 0 errors, 0 warnings, 0 notes"));
    Type(window, QStringLiteral("editFilter"), QStringLiteral("MISSING-exit"));
    const std::vector<QTreeWidgetItem*> items = shown(list);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->text(1), QStringLiteral("1.wld"));
    EXPECT_EQ(items[0]->text(2), QStringLiteral("10"));

    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    ASSERT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    auto* room = qobject_cast<formRoom*>(FindWindow(QStringLiteral("formRoom")));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->currentIndex(), 0);
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textVNum"))->text(), QStringLiteral("100"));
    // Its line is selected: Delete takes the room the window shows.
    auto* rooms = Child<QListWidget>(room, QStringLiteral("listRoomSelect"));
    ASSERT_EQ(rooms->selectedItems().size(), 1);
    EXPECT_EQ(rooms->row(rooms->selectedItems().constFirst()), 0);
    EXPECT_TRUE(Child<QPushButton>(room, QStringLiteral("buttonDelete"))->isEnabled());
    // The check window stays open and usable beside the editor.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(list->isEnabled());
    room->forceClose();
    Settle();
}

TEST_F(WorldCheckTest, SortsBySeverityFileAndCheck) {
    const QString folder = world("unreached-room"); // a note of each of two checks
    fs::copy_file(fs::path(ZW_TEST_DATA) / "world-checks" / "vnum-order" / "1.obj",
                  fs::path(folder.toStdString()) / "1.obj", fs::copy_options::overwrite_existing);
    startReal();
    dialogs_.choose(folder);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const auto column = [&](int c) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            texts << list->topLevelItem(i)->text(c);
        }
        return texts;
    };
    list->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(column(0), (QStringList{"error", "note", "note"}));
    list->sortItems(0, Qt::DescendingOrder);
    EXPECT_EQ(column(0), (QStringList{"note", "note", "error"}));
    list->sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(column(1), (QStringList{"1.obj", "1.wld", "1.wld"}));
    list->sortItems(3, Qt::AscendingOrder);
    EXPECT_EQ(column(3), (QStringList{"one-way-exit", "unreached-room", "vnum-order"}));
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("labelCounts"))->text(),
              QStringLiteral("1 error, 0 warnings, 2 notes"));
}

// The stock CircleMUD world in the window: its counts, and the README's picture.
TEST_F(WorldCheckTest, ShowsTheStockWorldsFindings) {
    const QString stock = stockWorld();
    if (stock.isEmpty()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    startReal();
    dialogs_.choose(stock);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    // 24 warnings and 7 notes of them are about what the zones' resets load at boot.
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("labelCounts"))->text(),
              QStringLiteral("0 errors, 41 warnings, 379 notes"));
    Type(window, QStringLiteral("editFilter"), QStringLiteral("door"));
    EXPECT_EQ(
        Child<QLabel>(window, QStringLiteral("labelCounts"))->text(),
        QStringLiteral("0 errors, 41 warnings, 379 notes; shown: 0 errors, 6 warnings, 0 notes"));
    // The first door finding selected, whole under the list.
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    const std::vector<QTreeWidgetItem*> doors = shown(list);
    ASSERT_EQ(doors.size(), 6u);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(doors[0]).center());
    Settle();
    EXPECT_TRUE(Child<QLabel>(window, QStringLiteral("labelFindingDetails"))
                    ->text()
                    .startsWith(doors[0]->text(1) + QStringLiteral(" line ") + doors[0]->text(2)));
    SavePicture(window, QStringLiteral("formWorldCheck"));
}

// The window over the stock world: it resizes and maximises, a long message wraps in its
// line and shows whole in its tooltip, the selected finding shows whole with its file and
// line below the list, and another world's check starts unfiltered.
TEST_F(WorldCheckTest, ShowsEveryFindingWholeInAWindowThatResizes) {
    const QString stock = stockWorld();
    if (stock.isEmpty()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    startReal();
    dialogs_.choose(stock);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    auto* window = qobject_cast<formWorldCheck*>(FindWindow(QStringLiteral("formWorldCheck")));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    auto* details = Child<QLabel>(window, QStringLiteral("labelFindingDetails"));
    auto* counts = Child<QLabel>(window, QStringLiteral("labelCounts"));
    ASSERT_TRUE(list && details && counts);

    // Resizable and maximisable.
    EXPECT_EQ(window->size(), QSize(960, 540));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_LT(window->minimumSize().width(), 960);
    window->resize(1400, 900);
    Settle();
    EXPECT_EQ(window->size(), QSize(1400, 900));
    window->showMaximized();
    Settle();
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    window->resize(640, 480);
    Settle();
    EXPECT_EQ(window->size(), QSize(640, 480));

    // The longest message: wider than its column, it wraps onto more lines than a short
    // one takes; in a window wide enough it takes one line again. Its tooltip is the whole
    // message.
    QTreeWidgetItem* longest = nullptr;
    QTreeWidgetItem* shortest = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!longest || item->text(4).size() > longest->text(4).size()) {
            longest = item;
        }
        if (!shortest || item->text(4).size() < shortest->text(4).size()) {
            shortest = item;
        }
    }
    ASSERT_TRUE(longest && shortest);
    const auto height = [&](QTreeWidgetItem* item) {
        list->scrollToItem(item);
        return list->visualItemRect(item).height();
    };
    const int advance = list->fontMetrics().horizontalAdvance(longest->text(4));
    ASSERT_GT(advance, 2 * list->columnWidth(4));
    const int narrow = height(longest);
    window->resize(1400, 540);
    Settle();
    ASSERT_GT(list->columnWidth(4), advance + 20);
    const int wide = height(longest);
    EXPECT_EQ(wide, height(shortest)) << "one line each";
    // At least three lines at the narrow width.
    EXPECT_GE(narrow, wide + 2 * list->fontMetrics().height());
    window->resize(640, 480);
    Settle();
    EXPECT_EQ(height(longest), narrow);
    EXPECT_EQ(longest->toolTip(4), longest->text(4));
    const auto finding =
        std::find_if(window->findings().begin(), window->findings().end(), [&](const Finding& f) {
            return QString::fromLatin1(f.message.c_str()) == longest->text(4);
        });
    ASSERT_NE(finding, window->findings().end()) << "the message shown is the finding's whole";

    // The details line: nothing selected, then the clicked finding whole.
    EXPECT_EQ(details->text(), QString());
    EXPECT_TRUE(details->wordWrap());
    const QPoint at = list->visualItemRect(longest).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    const QString whole = longest->text(1) + QStringLiteral(" line ") + longest->text(2) +
                          QStringLiteral(": ") + longest->text(0) + QStringLiteral(": ") +
                          longest->text(4) + QStringLiteral(" [") + longest->text(3) +
                          QLatin1Char(']');
    EXPECT_EQ(details->text(), whole);
    EXPECT_TRUE(details->isVisible());
    EXPECT_GE(details->geometry().top(), list->geometry().bottom()) << "under the list";
    // A filter that hides it empties the line; one that shows it brings it back.
    Type(window, QStringLiteral("editFilter"), QStringLiteral("nothing like this"));
    EXPECT_EQ(details->text(), QString());
    Type(window, QStringLiteral("editFilter"), longest->text(4));
    EXPECT_EQ(details->text(), whole);

    // The same world checked again keeps the filter; another world's check clears it.
    Type(window, QStringLiteral("editFilter"), QStringLiteral("door"));
    dialogs_.choose(stock);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    EXPECT_EQ(Child<QLineEdit>(window, QStringLiteral("editFilter"))->text(),
              QStringLiteral("door"));
    EXPECT_EQ(shown(list).size(), 6u);
    dialogs_.choose(world("missing-exit-room"));
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    EXPECT_EQ(Child<QLineEdit>(window, QStringLiteral("editFilter"))->text(), QString());
    EXPECT_EQ(shown(list).size(), 1u);
    EXPECT_EQ(counts->text(), QStringLiteral("0 errors, 1 warning, 0 notes"));
    EXPECT_EQ(details->text(), QString());
}

// A finding of a zone file opens the zone editor at its command, one of a shop file the
// shop editor at its shop; a second double-click into the same file brings the open
// editor to the front instead of opening the file again.
TEST_F(WorldCheckTest, DoubleClicksIntoTheZoneAndShopEditors) {
    if (!copyStockWorld()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    startReal();
    dialogs_.choose(path(QStringLiteral("world")));
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    const auto doubleClick = [&](const QString& filter) {
        Type(window, QStringLiteral("editFilter"), filter);
        const std::vector<QTreeWidgetItem*> items = shown(list);
        ASSERT_EQ(items.size(), 1u) << filter.toStdString();
        const QPoint at = list->visualItemRect(items[0]).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        Settle();
    };

    // zon/54.zon:104: the M command of keeper 5433, away from the rooms its shop trades in.
    doubleClick(QStringLiteral("keeper-room"));
    auto* zone = qobject_cast<formZone*>(FindWindow(QStringLiteral("formZone")));
    ASSERT_NE(zone, nullptr) << (messages_.count() ? messages_.last().text.toStdString() : "");
    auto* commands = Child<QListWidget>(zone, QStringLiteral("listZoneCommands"));
    ASSERT_GE(commands->currentRow(), 0);
    const ZoneCommand& shown = zone->document().command(commands->currentRow());
    EXPECT_EQ(shown.line, 104);
    EXPECT_EQ(shown.type, 'M');
    EXPECT_EQ(shown.arg1, 5433);

    // shp/54.shp:474: shop 5484 names product 5524, which no file holds.
    doubleClick(QStringLiteral("object 5524"));
    auto* shop = qobject_cast<formShop*>(FindWindow(QStringLiteral("formShop")));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Child<QLineEdit>(shop, QStringLiteral("textVNum"))->text(), QStringLiteral("5484"));
    EXPECT_TRUE(window->isVisible());

    // The zone file is open already: its editor comes back, not a second one.
    doubleClick(QStringLiteral("keeper-room"));
    EXPECT_EQ(main_->openEditors().size(), 2u);
    for (FileWindow* editor : main_->openEditors()) {
        editor->forceClose();
    }
    Settle();
}

// The room editor, its map, the zone editor and Check World open on zone 30 together: a
// Save in the room editor shows at once on the map, in the zone editor's names and in the
// check, an Undo likewise, and so does a change another program makes to the file.
TEST_F(WorldCheckTest, TheWindowsOfAZoneFollowEveryChangeOfItsFiles) {
    if (!copyStockWorld()) {
        GTEST_SKIP() << "the stock CircleMUD world is not there (set ZW_WORLD_DIR)";
    }
    startReal();
    dialogs_.choose(path(QStringLiteral("world/wld/30.wld")));
    ASSERT_TRUE(trigger(QStringLiteral("menuRoomOpen")));
    dialogs_.choose(path(QStringLiteral("world/zon/30.zon")));
    ASSERT_TRUE(trigger(QStringLiteral("menuZoneOpen")));
    dialogs_.choose(path(QStringLiteral("world")));
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    auto* room = qobject_cast<formRoom*>(FindWindow(QStringLiteral("formRoom")));
    auto* zone = qobject_cast<formZone*>(FindWindow(QStringLiteral("formZone")));
    QWidget* check = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_TRUE(room && zone && check);
    ASSERT_TRUE(Click(room, QStringLiteral("buttonMap")));
    auto* map = FindWindowAs<formZoneMap>(QStringLiteral("formZoneMap"));
    ASSERT_NE(map, nullptr);
    auto* commands = Child<QListWidget>(zone, QStringLiteral("listZoneCommands"));
    auto* findings = Child<QTreeWidget>(check, QStringLiteral("listFindings"));

    // What each window shows of room 3001 and of a new room 3098.
    const auto onMap = [&](std::int32_t vnum) {
        QStringList texts;
        if (QGraphicsItem* box = RoomBox(*map->scene(), vnum)) {
            for (QGraphicsItem* child : box->childItems()) {
                if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child)) {
                    texts << text->text();
                }
            }
        }
        return texts.join(QLatin1Char(' '));
    };
    const auto inZone = [&](const QString& name) {
        int lines = 0;
        for (int i = 0; i < commands->count(); ++i) {
            lines += commands->item(i)->text().contains(name) ? 1 : 0;
        }
        return lines;
    };
    const auto checked = [&](const QString& words) {
        int lines = 0;
        for (int i = 0; i < findings->topLevelItemCount(); ++i) {
            lines += findings->topLevelItem(i)->text(4).contains(words) ? 1 : 0;
        }
        return lines;
    };
    const int templeLines = inZone(QStringLiteral("The Temple Of Midgaard"));
    ASSERT_GT(templeLines, 0);
    EXPECT_EQ(inZone(QStringLiteral("Light Temple")), 0);
    EXPECT_EQ(checked(QStringLiteral("room 3098")), 0);

    // A rename of 3001 and a new room 3098 that no exit reaches.
    int temple = 0;
    while (temple < room->recordCount() && room->document()[temple].vnum != 3001) {
        ++temple;
    }
    room->LoadRecord(temple);
    ASSERT_EQ(Child<QLineEdit>(room, QStringLiteral("textVNum"))->text(), QStringLiteral("3001"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Light Temple"));
    messages_.answerYes();
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    Type(room, QStringLiteral("textVNum"), QStringLiteral("3098"));
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    Settle();
    EXPECT_TRUE(onMap(3001).contains(QStringLiteral("Light Temple"))) << onMap(3001).toStdString();
    EXPECT_NE(RoomBox(*map->scene(), 3098), nullptr);
    EXPECT_EQ(inZone(QStringLiteral("Light Temple")), templeLines);
    EXPECT_EQ(inZone(QStringLiteral("The Temple Of Midgaard")), 0);
    EXPECT_GT(checked(QStringLiteral("room 3098")), 0) << "the check did not run again";

    // Two undos take both back, in every window.
    room->Undo();
    room->Undo();
    Settle();
    EXPECT_EQ(RoomBox(*map->scene(), 3098), nullptr);
    EXPECT_TRUE(onMap(3001).contains(QStringLiteral("The Temple Of M")));
    EXPECT_EQ(inZone(QStringLiteral("The Temple Of Midgaard")), templeLines);
    EXPECT_EQ(checked(QStringLiteral("room 3098")), 0);

    // Another program renames the temple: every window hears of it.
    std::string file = readFile(QStringLiteral("world/wld/30.wld"));
    const std::size_t at = file.find("The Temple Of Midgaard~");
    ASSERT_NE(at, std::string::npos);
    file.replace(at, 22, "Stone Temple");
    writeFile(QStringLiteral("world/wld/30.wld"), file);
    for (int i = 0; i < 500 && inZone(QStringLiteral("Stone Temple")) == 0; ++i) {
        QTest::qWait(10);
    }
    EXPECT_EQ(inZone(QStringLiteral("Stone Temple")), templeLines);
    EXPECT_TRUE(onMap(3001).contains(QStringLiteral("Stone Temple")));
    EXPECT_EQ(Child<QLineEdit>(room, QStringLiteral("textName"))->text(),
              QStringLiteral("Stone Temple"));
    EXPECT_EQ(messages_.unused(), 0u);
    for (FileWindow* editor : main_->openEditors()) {
        editor->forceClose();
    }
    Settle();
}

// A Save that would give a second file of the world the same room number asks first,
// naming the other file; No leaves the file as it was.
TEST_F(WorldCheckTest, SaveAsksBeforeItDuplicatesANumberOfAnotherFile) {
    const QString folder = world("duplicate-vnum"); // 1.wld and 2.wld both hold room 101
    startReal();
    dialogs_.choose(folder);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsCheckWorld")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    Type(window, QStringLiteral("editFilter"), QStringLiteral("duplicate-vnum"));
    const std::vector<QTreeWidgetItem*> items = shown(list);
    ASSERT_EQ(items.size(), 1u);
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    auto* room = qobject_cast<formRoom*>(FindWindow(QStringLiteral("formRoom")));
    ASSERT_NE(room, nullptr);
    // Zone 2 holds rooms 200 to 299: a room of 2.wld in its span boots.
    writeFile(QStringLiteral("world/2.zon"), "#2\nThe second zone~\n200 299 10 2\nS\n$\n");
    // Taken before the Save, to show that a No leaves the file byte for byte the same.
    const std::string before = readFile(QStringLiteral("world/2.wld"));

    Type(room, QStringLiteral("textVNum"), QStringLiteral("100")); // 1.wld holds it
    messages_.answerNo(); // one question for both: outside zone 2, and another file holds it
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Outside the Zone"));
    // Both reasons share one text: first the span of zone 2, then the other holder of the number
    // with the check's name in brackets, and the question last.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 100 lies outside zone 2, which holds 200 to 299.\n"
                             "room 100 is also at 1.wld line 1; the server finds only one "
                             "of them [duplicate-vnum]\nSave It Anyway?"));
    EXPECT_EQ(readFile(QStringLiteral("world/2.wld")), before);

    // Resets the count, so that the 0 below speaks for the second Save alone.
    messages_.clear();
    // 205 lies within 200 to 299 and no other file has it, so neither reason to ask applies.
    Type(room, QStringLiteral("textVNum"), QStringLiteral("205")); // nobody holds it
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_NE(readFile(QStringLiteral("world/2.wld")).find("#205"), std::string::npos);
    room->forceClose();
    Settle();
}

// Boot in Server with a stand-in for the builder's server, which ends only when the test
// lets it: meanwhile the window says the world is booting, its progress bar busy; then its
// one SYSERR line is listed at the room it names. The stand-in complains of a wrong call
// (-c -d LIB), a scratch lib without the world or the server's own etc/, and a run outside
// the server's folder, each in a SYSERR line of its own.
TEST_F(WorldCheckTest, BootInServerShowsTheBootRunningThenItsSyserrLines) {
    const QString folder = world("clean");
    const QString server = this->folder(QStringLiteral("server"));
    QDir(server).mkpath(QStringLiteral("lib/etc"));
    QDir(server).mkpath(QStringLiteral("bin"));
    writeFile(QStringLiteral("server/lib/etc/config"), "\n");
    const QString go = path(QStringLiteral("go"));
    const QString program = writeFile(
        QStringLiteral("server/bin/circle"),
        "#!/bin/sh\n"
        "while [ ! -e \"$ZW_STAND_IN_GO\" ]; do sleep 0.02; done\n"
        "[ \"$1 $2\" = \"-c -d\" ] || echo \"SYSERR: wrong call: $*\"\n"
        "[ -f \"$3/world/1.wld\" ] && [ -f \"$3/etc/config\" ] || echo \"SYSERR: no lib at $3\"\n"
        "[ -x \"$PWD/bin/circle\" ] || echo \"SYSERR: run in $PWD\"\n"
        "echo \"Mon Jan  4 06:00:00 :: SYSERR: Room #101 is below zone 0 (bot=0, top=99).\"\n"
        "exit 1\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    qputenv("ZW_STAND_IN_GO", go.toLocal8Bit());

    startReal();
    dialogs_.choose(server);
    dialogs_.choose(folder);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsBootCheck")));
    QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Boot in Server - ") + folder + QStringLiteral(" (booting)"));
    auto* progress = Child<QProgressBar>(window, QStringLiteral("progressRead"));
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->maximum(), 0) << "busy: the server tells nothing until it ends";

    writeFile(QStringLiteral("go"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress->isVisible(); }, 60000));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Boot in Server - ") + folder +
                  QStringLiteral(": 1 SYSERR line; the server exited with status 1"));
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* item = list->topLevelItem(0);
    EXPECT_EQ(item->text(1), QStringLiteral("1.wld"));
    EXPECT_EQ(item->text(2), QStringLiteral("11"));
    EXPECT_EQ(item->text(3), QStringLiteral("server-boot"));
    EXPECT_EQ(item->text(4), QStringLiteral("SYSERR: Room #101 is below zone 0 (bot=0, top=99)."));
    qunsetenv("ZW_STAND_IN_GO");
}

} // namespace
} // namespace zw::test
