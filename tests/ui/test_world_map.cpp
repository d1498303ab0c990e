// The world map: opened from Tools > World Map..., a block for each zone and the number of
// exits on the line between two zones, and a double-click into the zone's room editor and
// its map.

#include "ShellTest.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/MapView.h"
#include "maps/windows/formWorldMap.h"
#include "maps/windows/formZoneMap.h"
#include "rooms/windows/formRoom.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// Fixture for driving the world map through the main window: startReal() must come first, then
// openWorldMap() answers the folder dialog and hands back the window, and Block() finds a zone in
// its scene through the data its items carry rather than by position.
class WorldMapTest : public ShellTest {
protected:
    formMain* startReal() {
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) -> std::unique_ptr<RecordEditor> {
            return std::make_unique<formRoom>(g);
        };
        return startMain(std::move(editors));
    }
    // Opens the world map of `folder` from the Tools menu.
    formWorldMap* openWorldMap(const QString& folder) {
        // The answer is queued before the menu is triggered, because the folder is asked for while
        // the action runs.
        dialogs_.choose(folder);
        EXPECT_TRUE(trigger(QStringLiteral("menuToolsWorldMap")));
        auto* map = FindWindowAs<formWorldMap>(QStringLiteral("formWorldMap"));
        // EXPECT, not ASSERT: a fatal assertion needs a function returning void. Callers must
        // therefore check the result for null themselves.
        EXPECT_NE(map, nullptr);
        return map;
    }
    // Null when the zone has no block. The isValid() test matters because an unset QVariant
    // converts to 0, which would make unrelated items match zone 0.
    static QGraphicsItem* Block(formWorldMap* map, int zone) {
        for (QGraphicsItem* item : map->scene()->items()) {
            if (item->parentItem() == nullptr && item->data(ZoneBlockData).isValid() &&
                item->data(ZoneBlockData).toInt() == zone) {
                return item;
            }
        }
        return nullptr;
    }
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_F(WorldMapTest, DrawsEveryZoneAndTheExitsBetweenThemAndOpensAZonesMap) {
    const fs::path world = fs::path(path(QStringLiteral("world")).toStdString());
    fs::copy(fs::path(ZW_TEST_DATA) / "maps" / "world", world, fs::copy_options::recursive);
    startReal();
    formWorldMap* map = openWorldMap(path(QStringLiteral("world")));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(dialogs_.requests().size(), 1U);
    EXPECT_TRUE(dialogs_.requests()[0].folder);

    // Zones 1, 2 and 3 in a row from west to east, as their exits lead.
    QGraphicsItem* blocks[] = {Block(map, 1), Block(map, 2), Block(map, 3)};
    for (QGraphicsItem* block : blocks) {
        ASSERT_NE(block, nullptr);
    }
    EXPECT_LT(blocks[0]->pos().x(), blocks[1]->pos().x());
    EXPECT_LT(blocks[1]->pos().x(), blocks[2]->pos().x());
    // Just the outer two are compared in height; zone 2 is held to its place from west to east.
    EXPECT_EQ(blocks[0]->pos().y(), blocks[2]->pos().y());
    // A block names its zone as the zone file does, or else by its first room.
    const auto texts = [](QGraphicsItem* block) {
        QStringList found;
        // childItems() returns children in stacking order, so the expected lists below fix the
        // order of the lines as well as their words.
        for (QGraphicsItem* child : block->childItems()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child)) {
                found << text->text();
            }
        }
        return found;
    };
    EXPECT_EQ(texts(blocks[0]),
              (QStringList{QStringLiteral("Zone 1"), QStringLiteral("The First Zone"),
                           QStringLiteral("2 rooms")}));
    EXPECT_EQ(texts(blocks[1]), (QStringList{QStringLiteral("Zone 2"), QStringLiteral("Room 200"),
                                             QStringLiteral("2 rooms")}));
    std::map<QString, QString> labels;
    for (QGraphicsItem* item : map->scene()->items()) {
        // A block's captions are simple text items too; the link data is what marks a text as an
        // exit count.
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            text && item->data(ZoneLinkData).isValid()) {
            labels[item->data(ZoneLinkData).toString()] = text->text();
            // The number stands between the two blocks.
            const int a =
                item->data(ZoneLinkData).toString().section(QLatin1Char('-'), 0, 0).toInt();
            // For "2-3" the section before the dash gives 2, the western zone of the pair, so the
            // number must be centred east of that block's position.
            EXPECT_GT(item->sceneBoundingRect().center().x(), Block(map, a)->pos().x());
        }
    }
    const std::map<QString, QString> expected{{QStringLiteral("1-2"), QStringLiteral("5")},
                                              {QStringLiteral("2-3"), QStringLiteral("2")}};
    // Comparing whole maps also fails on an extra pair, such as a "1-3" label.
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(Child<QLabel>(map, "labelStatus")->text(),
              QStringLiteral("3 zones, 2 joined pairs; not read: 4.wld, notes.wld"));

    // A double-click on zone 2 opens its rooms and their map.
    QWidget* viewport = map->view()->viewport();
    // Scroll first, map second: mapFromScene() depends on the scroll position, so a point taken
    // earlier could miss the block.
    map->view()->ensureVisible(blocks[1]);
    const QPoint at = map->view()->mapFromScene(blocks[1]->pos());
    // A scroll area gets its mouse input through the viewport, so the events go there, in the
    // order Qt delivers a double-click: press, release, then MouseButtonDblClick in place of a
    // second press.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // The left button caused this event but is no longer held, hence NoButton for the buttons
    // still down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    Settle();
    auto* rooms = FindWindowAs<formRoom>(QStringLiteral("formRoom"));
    ASSERT_NE(rooms, nullptr) << "no room editor opened";
    EXPECT_EQ(rooms->filePath(), QDir::toNativeSeparators(path(QStringLiteral("world/wld/2.wld"))));
    auto* zoneMap = FindWindowAs<formZoneMap>(QStringLiteral("formZoneMap"));
    ASSERT_NE(zoneMap, nullptr) << "no zone map opened";
    EXPECT_NE(RoomBox(*zoneMap->scene(), 200), nullptr);
    EXPECT_NE(RoomBox(*zoneMap->scene(), 201), nullptr);
    // With rooms 200 and 201 found above, a size of 2 means the map holds no other cell, matching
    // the block's "2 rooms".
    EXPECT_EQ(zoneMap->layout().cells.size(), 2U);
}

// Needs a world folder named by the environment and is skipped without one, before any window is
// started.
TEST_F(WorldMapTest, ShowsEveryZoneOfTheStockTbaWorld) {
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    if (tba == nullptr) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set";
    }
    startReal();
    formWorldMap* map = openWorldMap(QString::fromLocal8Bit(tba));
    ASSERT_NE(map, nullptr);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(tba) / "wld")) {
        // Only the extension counts: "30.wld" adds 1, a file named "index" adds 0.
        files += entry.path().extension() == ".wld" ? 1 : 0;
    }
    int blocks = 0;
    for (QGraphicsItem* item : map->scene()->items()) {
        blocks += item->parentItem() == nullptr && item->data(ZoneBlockData).isValid() ? 1 : 0;
    }
    EXPECT_EQ(blocks, files);
    // The drawn blocks and the zones read are each compared with the file count, so a zone that
    // was read but not drawn still fails.
    EXPECT_EQ(static_cast<int>(map->world().zones.size()), files);
    SavePicture(map, QStringLiteral("formWorldMap"));
}

} // namespace
} // namespace zw::test
