// The zone map beside the room editor: the stock zone 30 opened from the editor's Map
// button, rooms clicked, dragged and exported; and the drawing of a small zone.

#include "maps/layout/MapPositionFile.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/MapStyle.h"
#include "maps/windows/MapView.h"
#include "maps/windows/formZoneMap.h"
#include "ui/MapUiTest.h"
#include "ui/RoomUiTest.h"

#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <string>

namespace zw::test {
namespace {

// Shared start for the tests that need the real zone: openStockZone puts it in the room editor,
// openMap then shows the map through the editor's own button, so the two windows are linked as
// they are for a builder.
class ZoneMap : public RoomUiTest {
protected:
    // Copies the stock 30.wld (with `otherZones`, every stock room file) into the test's
    // folder and opens it with its first room; false when ZW_WORLD_DIR is not set.
    bool openStockZone(bool otherZones = false) {
        const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
        if (world.isEmpty()) {
            return false;
        }
        const QDir stock(world + QStringLiteral("/wld"));
        // Whether the other zones are copied decides the colour of the stubs: an exit to a room
        // that no file beside this one holds is drawn as missing. Tests that look at stubs ask for
        // the whole set, the others save the copying.
        const QStringList files = otherZones ? stock.entryList({QStringLiteral("*.wld")})
                                             : QStringList{QStringLiteral("30.wld")};
        for (const QString& file : files) {
            EXPECT_TRUE(QFile::copy(stock.filePath(file), path(file))) << file.toStdString();
        }
        openFile(0);
        return true;
    }
    formZoneMap* openMap() {
        Click(editor_.get(), QStringLiteral("buttonMap"));
        // Looks the window up after the click and returns null, with a failure noted, when there
        // is none. Callers assert the pointer themselves, since this function returns a value and
        // cannot stop the test.
        auto* map = FindWindowAs<formZoneMap>(QStringLiteral("formZoneMap"));
        EXPECT_NE(map, nullptr) << "no map shown";
        return map;
    }
    // The table's index of room `vnum`.
    int indexOf(std::int32_t vnum) {
        // Searches the table afresh on each call, so the index is right also after a room was
        // deleted. Do not keep the result across a delete, as the rooms behind it move up by one.
        for (int i = 0; i < editor_->recordCount(); ++i) {
            if (record(i).vnum == vnum) {
                return i;
            }
        }
        // The test has failed at this point; the 0 merely gives the caller an index to go on with.
        ADD_FAILURE() << "no room " << vnum;
        return 0;
    }
};

constexpr const char* NoStockZone =
    "ZW_WORLD_DIR is not set: the map of the stock zone 30 is not checked";

// The labels of the stubs out of the zone, with their colours.
std::map<QString, QRgb> StubLabels(formZoneMap* map) {
    // The numbers at the stubs are texts without a parent item, while the texts in a room's box
    // are children of the box. The result is keyed by the text, so two stubs to the same room
    // would appear as one entry.
    std::map<QString, QRgb> found;
    for (QGraphicsItem* item : map->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        if (text && text->parentItem() == nullptr) {
            found[text->text()] = text->brush().color().rgba();
        }
    }
    return found;
}

// Opens with the stock files of the other zones as well, so that the labels of the exits leading
// out have their final colours, and checks where the window is placed and what it shows first.
TEST_F(ZoneMap, OpensBesideTheEditorWithEveryRoomOfTheFile) {
    if (!openStockZone(true)) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(editor_->isEnabled()) << "the map blocks the room editor";
    // Beside the editor, not over it, and within the screen.
    const QRect available = editor_->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, which geometry() leaves out. Without them
    // the two windows could overlap by a border and still pass.
    const QRect editorFrame = editor_->frameGeometry();
    const QRect mapFrame = map->frameGeometry();
    EXPECT_TRUE(available.contains(mapFrame))
        << "the map leaves the screen: " << mapFrame.x() << "," << mapFrame.y() << " "
        << mapFrame.width() << "x" << mapFrame.height();
    // This asks whether the screen can show the map beside the editor at all. On a narrower one
    // the map is allowed to cover the editor, and the comparison after it would fail for no fault
    // of the map.
    ASSERT_GE(available.right() - editorFrame.right(), map->minimumWidth())
        << "the screen leaves no room beside the editor (ctest gives the test a wide one)";
    EXPECT_GT(mapFrame.left(), editorFrame.right()) << "the map covers the editor";
    EXPECT_EQ(mapFrame.top(), editorFrame.top());
    // Every text is readable at the zoom the map opens with.
    for (QGraphicsItem* item : map->scene()->items()) {
        // The size on the screen is the font's size times the zoom: a 10 point text at zoom 0.9
        // gives just the 9 asked for.
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            EXPECT_GE(map->view()->zoom() * text->font().pointSizeF(), 9.0)
                << text->text().toStdString() << " is too small to read";
        }
    }
    EXPECT_EQ(map->windowTitle(), QStringLiteral("Zone Map [30]"));
    EXPECT_EQ(static_cast<int>(map->layout().cells.size()), editor_->recordCount());
    EXPECT_EQ(map->selectedRoom(), record(0).vnum);
    EXPECT_EQ(BoxTexts(map, 3014),
              (QStringList{QStringLiteral("3014"), QStringLiteral("Market Square")}));
    // The name of room 3001 is too long for its box and must end in the single character U+2026.
    // The size is asserted first because temple[1] is read next.
    const QStringList temple = BoxTexts(map, 3001);
    ASSERT_EQ(temple.size(), 2);
    EXPECT_TRUE(temple[1].endsWith(QChar(0x2026)))
        << "a long name is not shortened: " << temple[1].toStdString();
    ExpectCaptions<QPushButton>(map, {{"buttonFit", "Fit"},
                                      {"buttonExportPng", "Export PNG"},
                                      {"buttonExportSvg", "Export SVG"}});
    EXPECT_EQ(Child<QPushButton>(editor_.get(), "buttonMap")->text(), QStringLiteral("Map"));

    // Every room the zone leads out to is in a stock file beside it: no stub is red.
    std::map<QString, QRgb> outside;
    for (const char* vnum : {"3100", "3203", "3503", "3600", "6092", "18600"}) {
        outside[QString::fromLatin1(vnum)] = MapLineColour;
    }
    // Comparing whole maps checks three things at once: no number is missing, none is there that
    // should not be, and each has the plain line colour.
    EXPECT_EQ(StubLabels(map), outside);
    // Map again shows the same window.
    EXPECT_EQ(openMap(), map);
    // Runs only for someone who wants the picture. The resize is settled before Fit, since Fit
    // works from the size the view has at that moment.
    if (!qEnvironmentVariable("ZW_PICTURES").isEmpty()) {
        map->resize(1100, 800);
        Settle();
        Click(map, QStringLiteral("buttonFit"));
        EXPECT_TRUE(map->grab().save(qEnvironmentVariable("ZW_PICTURES") +
                                     QStringLiteral("/formZoneMap.png")));
    }
}

// Fit shows every item of the drawing, the stubs and their numbers too; each number
// stands clear of its stub's line.
TEST_F(ZoneMap, FitShowsEveryStubAndItsNumberClearOfTheLine) {
    if (!openStockZone(true)) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // One usual, one tall and one flat window, so that in turn the width and the height are what
    // limits the zoom. A Fit that looked at one direction only would cut items off in one of them.
    for (const QSize size : {QSize(1000, 720), QSize(700, 900), QSize(1400, 500)}) {
        map->resize(size);
        Settle();
        Click(map, QStringLiteral("buttonFit"));
        MapView* view = map->view();
        // The corners of the viewport turned into scene coordinates, that is the part of the
        // drawing now visible. It is taken after Fit and again for each size, because both the
        // zoom and the position change.
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        for (QGraphicsItem* item : map->scene()->items()) {
            EXPECT_TRUE(shown.contains(item->sceneBoundingRect()))
                << "at " << size.width() << "x" << size.height() << " Fit leaves out an item at "
                << item->sceneBoundingRect().x() << "," << item->sceneBoundingRect().y();
        }
    }
    int numbers = 0;
    for (QGraphicsItem* item : map->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        // Skips what is not a text and the texts inside boxes, leaving the numbers of the stubs.
        if (text == nullptr || text->parentItem() != nullptr) {
            continue;
        }
        ++numbers;
        // The scene reports items whose shapes touch the text. The lines are path items, so a
        // single path item among them means that the number is crossed by a line.
        for (QGraphicsItem* other : map->scene()->collidingItems(text)) {
            EXPECT_EQ(dynamic_cast<QGraphicsPathItem*>(other), nullptr)
                << "the number " << text->text().toStdString() << " lies on a line";
        }
    }
    // The same six rooms outside the zone that the first test lists by number. The count also
    // keeps the loop above from passing on a drawing without any numbers.
    EXPECT_EQ(numbers, 6);
}

TEST_F(ZoneMap, ClickedRoomsLoadInTheEditorAskingFirstWhenItHasEdits) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // With nothing edited the room loads at once, and the count of 0 below shows that no question
    // was asked.
    ClickRoom(map, 3014);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3014"));
    EXPECT_EQ(text("textName"), QStringLiteral("Market Square"));
    EXPECT_EQ(map->selectedRoom(), 3014);
    EXPECT_EQ(messages_.count(), 0U);

    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Market Place"));
    // No has to leave both sides as they were: the typed name stays on the fields, and the map
    // goes on marking 3014. A map that marked 3005 already at the click would no longer agree with
    // the editor.
    messages_.answerNo();
    ClickRoom(map, 3005);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textName"), QStringLiteral("Market Place")) << "the edits were dropped";
    EXPECT_EQ(map->selectedRoom(), 3014);

    messages_.answerYes();
    ClickRoom(map, 3005);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3005"));
    EXPECT_EQ(map->selectedRoom(), 3005);

    // A dialog of the editor open: the map changes nothing on the editor.
    Click(editor_.get(), QStringLiteral("buttonExtraDescs"));
    // Confirms that the dialog is open and blocks the editor, without which the next click would
    // prove nothing. The map is a window of its own and has to respect the block itself.
    ASSERT_FALSE(editor_->isEnabled());
    ClickRoom(map, 3014);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3005"));
    EXPECT_EQ(map->selectedRoom(), 3005);
}

TEST_F(ZoneMap, LoadingAndSavingInTheEditorSelectAndRedrawTheRoom) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // The way opposite to a click on the map: the editor loads a room and the map has to follow
    // with its selection.
    editor_->LoadRecord(indexOf(3014));
    EXPECT_EQ(map->selectedRoom(), 3014);

    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Market Place"));
    saveAnswering();
    // value(1) gives an empty string when the box has no second text, so a missing name shows as a
    // failed comparison and not as a crash.
    EXPECT_EQ(BoxTexts(map, 3014).value(1), QStringLiteral("Market Place"));
    EXPECT_EQ(map->selectedRoom(), 3014);

    // An exit removed in the editor is gone from the map's input and drawing.
    const std::size_t bentBefore = map->layout().bent.size();
    Click(editor_.get(), QStringLiteral("buttonClearExits"));
    saveAnswering();
    EXPECT_TRUE(map->layout().cells.count(3014));
    // Taking exits away can lower the number of bent ones or leave it, but not raise it. The loop
    // then looks for those starting at 3014; exits of other rooms leading to it may remain.
    EXPECT_LE(map->layout().bent.size(), bentBefore);
    for (const BentExit& bent : map->layout().bent) {
        EXPECT_NE(bent.fromVnum, 3014);
    }
}

TEST_F(ZoneMap, DraggedRoomKeepsItsCellInThePositionFile) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // Finds a cell that is surely free: two columns to the right of the farthest room, in the
    // topmost row. With a largest x of 6 and a smallest y of -3 it is 8,-3. Both start at 0, so
    // the cell is never left of column 2.
    int maxX = 0, minY = 0;
    for (const auto& [vnum, cell] : map->layout().cells) {
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
    }
    const MapCell free{maxX + 2, minY};
    DragRoom(map, 3014, free);
    EXPECT_EQ(map->layout().cells.at(3014), free);
    // The whole file is compared, so it must hold the room that was moved and no other. Cells that
    // the layout worked out by itself are not written down.
    EXPECT_EQ(readFile(QStringLiteral("30.wld.map")), "ZoneWright map positions 2\n3014 " +
                                                          std::to_string(free.x) + " " +
                                                          std::to_string(free.y) + " 0\n");
    QFile stock(qEnvironmentVariable("ZW_WORLD_DIR") + QStringLiteral("/wld/30.wld"));
    ASSERT_TRUE(stock.open(QIODevice::ReadOnly));
    // Read without text mode and compared byte for byte with the stock file outside the test's
    // folder, which the editor has not touched.
    EXPECT_EQ(readFile(QStringLiteral("30.wld")), stock.readAll().toStdString())
        << "moving a room changed the zone file";

    // Onto another room's cell: the dragged room takes it, the other moves away.
    const MapCell taken = map->layout().cells.at(3001);
    // taken is a copy of the cell and not a reference, as the layout changes with the drag and
    // room 3001 leaves that cell.
    DragRoom(map, 3005, taken);
    EXPECT_EQ(map->layout().cells.at(3005), taken);
    EXPECT_NE(map->layout().cells.at(3001), taken);
    // Two entries, for 3014 and 3005, the rooms that were dragged. Room 3001 was only pushed aside
    // and gets no entry, so the layout stays free to place it.
    EXPECT_EQ(map->positions().size(), 2U);

    // A map opened afresh reads the cells back.
    map->close();
    // Lets the closing finish before the button is clicked again. Otherwise openMap could find the
    // old window, and the cells would come from memory and not from the file.
    Settle();
    formZoneMap* again = openMap();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->layout().cells.at(3014), free);
    EXPECT_EQ(again->layout().cells.at(3005), taken);
}

// The map follows the file's history: an undone Delete brings the room back onto it, a
// redone one takes it off again.
TEST_F(ZoneMap, FollowsUndoAndRedoOfTheEditor) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    // Taken before the delete, to show later that Undo restores the file byte for byte and not
    // merely a room with the same number.
    const std::string stock = readFile(QStringLiteral("30.wld"));
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    selectLine(indexOf(3014));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonDelete"));
    // The stock zone has 59 rooms. This count is asserted because the rest of the test is about a
    // room that is really gone.
    ASSERT_EQ(editor_->recordCount(), 58);
    EXPECT_EQ(RoomBox(*map->scene(), 3014), nullptr);

    // The keys are sent with the list as target. The editor undoes the step, rewrites the file and
    // the map follows, without the map being clicked or opened again.
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor_->lastAction(), QStringLiteral("Undid Delete Room 3014"));
    EXPECT_EQ(readFile(QStringLiteral("30.wld")), stock);
    EXPECT_EQ(editor_->recordCount(), 59);
    EXPECT_EQ(map->layout().cells.size(), 59U);
    EXPECT_NE(RoomBox(*map->scene(), 3014), nullptr) << "the room undeleted is not on the map";

    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor_->lastAction(), QStringLiteral("Redid Delete Room 3014"));
    EXPECT_EQ(map->layout().cells.size(), 58U);
    EXPECT_EQ(RoomBox(*map->scene(), 3014), nullptr) << "the room deleted again is on the map";
}

// Delete removes the room on the window, not a line selected before it came there: the
// selection follows a room clicked on the map, or loaded through LoadRecord (as Check
// World's double-click does).
TEST_F(ZoneMap, DeleteRemovesTheRoomOnTheWindowNotTheLineSelectedBefore) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // Looks in the file on disk, which is read anew at each call. The newline after the number
    // makes it match a record's heading such as "#3014\n" and not a longer number that begins the
    // same way.
    const auto holds = [this](std::int32_t vnum) {
        return readFile(QStringLiteral("30.wld")).find("#" + std::to_string(vnum) + "\n") !=
               std::string::npos;
    };
    // One row for each way a room can come to the window. The loading is kept as a function
    // because it must run inside the loop, after the other line was selected.
    struct Case {
        const char* how;
        std::int32_t vnum;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"clicked on the map", 3014, [&] { ClickRoom(map, 3014); }},
        {"loaded from outside", 3005, [&] { editor_->LoadRecord(indexOf(3005)); }},
    };
    for (const Case& c : cases) {
        // Room 3030 is the line selected before. It must survive both rounds, so the same room can
        // be used twice, while each round deletes a different one.
        selectLine(indexOf(3030));
        c.load();
        ASSERT_EQ(text("textVNum"), QString::number(c.vnum)) << c.how;
        messages_.answerYes();
        Click(editor_.get(), QStringLiteral("buttonDelete"));
        EXPECT_FALSE(holds(c.vnum)) << c.how << ": the room on the window is still in the file";
        EXPECT_TRUE(holds(3030)) << c.how << ": the line selected before was deleted";
    }
    // Two answers were queued and both have been used: Delete asked exactly once for each room.
    EXPECT_EQ(messages_.unused(), 0U);

    // With no line selected, a room clicked on the map selects its own line.
    list()->clearSelection();
    ClickRoom(map, 3001);
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->row(list()->selectedItems().constFirst()), indexOf(3001));
    EXPECT_TRUE(enabled("buttonDelete"));
}

// The position file lies beside the zone file also in a folder whose name is not Latin-1.
TEST_F(ZoneMap, ThePositionFileOfAFolderNamedBeyondLatinOneIsWritten) {
    const QString folder = QStringLiteral("Мир");
    QDir(dir_.path()).mkpath(folder);
    useWorldDir(path(folder));
    // Two rooms joined to each other, 3000 north to 3001 and 3001 south back. In "0 -1 3001" the
    // three numbers are the door type, the key, here none, and the room it leads to.
    writeFile(folder + QStringLiteral("/30.wld"),
              "#3000\nHall~\n~\n30 0 0\nD0\n~\n~\n0 -1 3001\nS\n"
              "#3001\nYard~\n~\n30 0 0\nD2\n~\n~\n0 -1 3000\nS\n$\n");
    openFile(0);
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    DragRoom(map, 3001, MapCell{3, 0});
    // Reads the position file through the same folder name. Only the dragged room is in it, with
    // the cell 3,0.
    EXPECT_EQ(readFile(folder + QStringLiteral("/30.wld.map")),
              "ZoneWright map positions 2\n3001 3 0 0\n");
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(ZoneMap, AnUnreadablePositionFileIsNeitherUsedNorWrittenOver) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    const std::string broken = "ZoneWright map positions 1\n3014 east 0\n";
    writeFile(QStringLiteral("30.wld.map"), broken);
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Map Positions Not Read"));
    EXPECT_TRUE(messages_.last().text.startsWith(
        QStringLiteral("30.wld.map line 2: expected x as a number, found 'east'")));
    // Cleared so that the title checked after the drag can only come from a second message and not
    // be the one from opening the map.
    messages_.clear();
    DragRoom(map, 3014, {40, 40});
    EXPECT_EQ(messages_.last().title, QStringLiteral("Map Positions Not Read"));
    // The drag is refused as a whole: the room does not stay on the new cell, and the file keeps
    // its text. Writing would have replaced positions that the builder may still be able to repair
    // by hand.
    EXPECT_NE(map->layout().cells.at(3014), (MapCell{40, 40}));
    EXPECT_EQ(readFile(QStringLiteral("30.wld.map")), broken);
}

TEST_F(ZoneMap, ExportsThePictureAsPngAndSvg) {
    if (!openStockZone()) {
        GTEST_SKIP() << NoStockZone;
    }
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // The name the file dialog will give back is set before the click, since the dialog is asked
    // for during it. requests() records what the window asked for.
    files_.choose(path(QStringLiteral("north.png")));
    Click(map, QStringLiteral("buttonExportPng"));
    ASSERT_EQ(files_.requests().size(), 1U);
    EXPECT_EQ(files_.requests()[0].defaultSuffix, QStringLiteral(".png"));
    EXPECT_EQ(files_.requests()[0].initialName, QStringLiteral("30.png"));
    // Compared as QDir and not as strings, so that a closing slash or another spelling of the same
    // path makes no difference.
    EXPECT_EQ(QDir(files_.requests()[0].initialDir), QDir(dir_.path()));
    EXPECT_TRUE(files_.requests()[0].saveStyle);
    const QImage png(path(QStringLiteral("north.png")));
    ASSERT_FALSE(png.isNull()) << "the PNG does not load";
    EXPECT_GT(png.width(), 600);
    EXPECT_GT(png.height(), 400);
    // The longer side is held to 8000 pixels, whatever the size of the zone, while the lower
    // bounds above rule out an empty or tiny picture.
    EXPECT_LE(std::max(png.width(), png.height()), 8000);
    // The room the editor has loaded is outlined on the map, not in the picture.
    ASSERT_NE(map->selectedRoom(), -1);
    int outlined = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QColor pixel = png.pixelColor(x, y);
            const QColor selected = QColor::fromRgba(MapSelectedColour);
            // Counts the pixels within 24 of the selection's colour in red, green and blue, since
            // smoothing blends the edges of a line. An exact comparison could overlook a thin
            // outline. Each true adds 1 to the count.
            outlined += std::abs(pixel.red() - selected.red()) < 24 &&
                        std::abs(pixel.green() - selected.green()) < 24 &&
                        std::abs(pixel.blue() - selected.blue()) < 24;
        }
    }
    EXPECT_EQ(outlined, 0) << "the selection's outline is in the picture";
    QGraphicsItem* loaded = RoomBox(*map->scene(), map->selectedRoom());
    ASSERT_NE(loaded, nullptr);
    // The outline has to be back after the export: hiding it for the picture must not change what
    // the map shows as selected.
    EXPECT_EQ(static_cast<QGraphicsRectItem*>(loaded)->pen().color().rgba(), MapSelectedColour)
        << "the map lost its selection";

    files_.choose(path(QStringLiteral("north.svg")));
    Click(map, QStringLiteral("buttonExportSvg"));
    ASSERT_EQ(files_.requests().size(), 2U);
    EXPECT_EQ(files_.requests()[1].initialName, QStringLiteral("30.svg"));
    QFile svg(path(QStringLiteral("north.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList texts;
    bool isSvg = false;
    // atEnd also becomes true at the first error, so a broken file ends the loop instead of
    // repeating it. Whether it ended through an error is asked after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("svg")) {
            isSvg = true;
        }
        if (xml.isStartElement() && xml.name() == QStringLiteral("text")) {
            // The content of a text element may lie in elements inside it, which the plain call
            // would report as an error. Blanks around it come from the layout of the file and are
            // cut off.
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(isSvg);
    EXPECT_TRUE(texts.contains(QStringLiteral("Market Square")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3014")));

    // Cancelled: nothing is written.
    files_.cancel();
    Click(map, QStringLiteral("buttonExportPng"));
    // The one file is north.png from the first export. A cancelled dialog that still wrote
    // something would raise the count.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.png")}).size(), 1);
    // A folder that does not exist: the builder is told.
    files_.choose(path(QStringLiteral("no-folder/north.svg")));
    Click(map, QStringLiteral("buttonExportSvg"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Map Not Exported"));
}

// Where the map goes beside an editor whose frame is 100,50 900x700: to the right, level
// with it, where the screen gives room; narrowed to the room left, down to the map's
// minimum of 500; over the editor only when not even that fits; never off the screen.
TEST(ZoneMapPlace, BesideTheEditorWithinTheScreen) {
    // A right edge of 100 + 900 = 1000 is where the map should start in the cases that leave it
    // enough room.
    const QRect editor(100, 50, 900, 700);
    const QSize map(1000, 720);
    const QSize minimum(500, 320);
    struct Case {
        QRect available;
        QRect expected;
    };
    // The widths left beside the editor are 1560, 800, 300 and 1560. 800 is under the wished 1000
    // but above the minimum of 500, so the map is narrowed. 300 is under it, so the map keeps 1000
    // and starts at 1300 - 1000 = 300. In the last case the height shrinks to 600 and the top
    // moves from 50 to 0.
    const Case cases[] = {
        {QRect(0, 0, 2560, 1440), QRect(1000, 50, 1000, 720)}, // room to spare
        {QRect(0, 0, 1800, 1000), QRect(1000, 50, 800, 720)},  // narrowed
        {QRect(0, 0, 1300, 1000), QRect(300, 50, 1000, 720)},  // no room: at the right edge
        {QRect(0, 0, 2560, 600), QRect(1000, 0, 1000, 600)},   // a short screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceBeside(editor, map, minimum, c.available), c.expected)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x"
            << c.available.height();
    }
}

// ---------------------------------------------------------------------------------------
// The drawing of a small zone

MapRoom Room(std::int32_t vnum, int sector, std::vector<MapExit> exits) {
    // Gives each room a name made from its number, so the tests need to state only the sector and
    // the exits. The exits are moved into the room, not copied.
    return {vnum, "Room " + std::to_string(vnum), sector, std::move(exits)};
}

// Draws three rooms on a map without an editor or a zone file, so these tests run without the
// stock world. The zone is made so that each kind of exit occurs in it, and the tests count what
// was drawn for it.
class ZoneMapDrawing : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        map_ = std::make_unique<formZoneMap>();
        // Stands in for the other zones' files: of the rooms outside this zone only 4000 exists.
        // It is set before the rooms are handed over, so the answer is at hand when the exits are
        // drawn.
        map_->setRoomExists([](std::int32_t vnum) { return vnum == 4000; });
        // 100 east to 101 and back, with a keyed door on 100's side; 101 north one way to
        // 102; 100 west to the existing 4000, south to the missing 5000, north to nowhere,
        // up to 102; 102 down to the missing 5001.
        map_->setRooms({Room(100, 1,
                             {{MapNorth, -1, 0, -1},
                              {MapEast, 101, 1, 3050},
                              {MapSouth, 5000, 0, -1},
                              {MapWest, 4000, 1, -1},
                              {MapUp, 102, 0, -1}}),
                        Room(101, 2, {{MapNorth, 102, 0, -1}, {MapWest, 100, 1, 3050}}),
                        Room(102, 42, {{MapDown, 5001, 0, -1}})},
                       path(QStringLiteral("1.wld")));
        map_->show();
        Settle();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the window is closed and destroyed while the
        // base fixture it was made under still stands.
        map_->forceClose();
        map_.reset();
        UiTest::TearDown();
    }

    // The colour of each label outside the boxes, by its text.
    std::map<QString, QRgb> labels() {
        // Picks the numbers by the same rule as StubLabels: a text with no parent lies outside the
        // boxes.
        std::map<QString, QRgb> found;
        for (QGraphicsItem* item : map_->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (text && text->parentItem() == nullptr) {
                found[text->text()] = text->brush().color().rgba();
            }
        }
        return found;
    }

    std::unique_ptr<formZoneMap> map_;
};

TEST_F(ZoneMapDrawing, StubsOutOfTheZoneAreLabelledAndRedWhenNoRoomHasTheNumber) {
    // Two labels are expected from the nine exits. The exit to -1 leads nowhere and gets none, and
    // the exits up and down show as marks in the box, so 5001 must not appear either.
    const std::map<QString, QRgb> expected{{QStringLiteral("4000"), MapLineColour},
                                           {QStringLiteral("5000"), MapMissingColour}};
    EXPECT_EQ(labels(), expected);
}

TEST_F(ZoneMapDrawing, DoorsArrowsAndMarks) {
    int keyedDoors = 0, plainDoors = 0, arrows = 0;
    std::map<QString, QRgb> marks;
    for (QGraphicsItem* item : map_->scene()->items()) {
        auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item);
        if (polygon == nullptr) {
            continue;
        }
        // The order of the questions matters. A mark for up or down is known by the word stored
        // under key 1 and is taken out first, so its shape cannot be counted as an arrow. Of the
        // rest, three corners mean an arrow, and what remains is a door.
        if (polygon->data(1).isValid()) {
            // Joins the mark's word to the number stored on its box, as in "up100", so that one
            // map shows which room has which mark in which colour.
            marks[polygon->data(1).toString() +
                  QString::number(polygon->parentItem()->data(0).toInt())] =
                polygon->brush().color().rgba();
        } else if (polygon->polygon().size() == 3) {
            ++arrows;
        } else if (polygon->brush().color() == QColor::fromRgba(MapLineColour)) {
            ++keyedDoors;
        } else {
            ++plainDoors;
        }
    }
    // The passage between 100 and 101 has key 3050 in both directions and gets a door at either
    // end. The exit to 4000 is a stub, drawn from one side, with key -1 and so plain.
    EXPECT_EQ(keyedDoors, 2) << "the keyed door on each side of 100 - 101";
    EXPECT_EQ(plainDoors, 1) << "the door west to 4000";
    EXPECT_EQ(arrows, 1) << "only 101 north to 102 is one way";
    // Up from 100 leads to 102, which is in the zone, and so has the normal colour. Down from 102
    // leads to 5001, which neither the zone nor the predicate knows.
    const std::map<QString, QRgb> expectedMarks{{QStringLiteral("up100"), MapLineColour},
                                                {QStringLiteral("down102"), MapMissingColour}};
    EXPECT_EQ(marks, expectedMarks);
}

TEST_F(ZoneMapDrawing, SectorsFillTheBoxesAndAnUnknownOneIsHatched) {
    // The sector number is the index into the table of styles, 1 and 2 here. Sector 42 has no
    // entry there, so its box gets a pattern instead of a colour read from beyond the table.
    EXPECT_EQ(dynamic_cast<QGraphicsRectItem*>(RoomBox(*map_->scene(), 100))->brush().color(),
              QColor::fromRgba(MapSectorStyles[1].fill));
    EXPECT_EQ(dynamic_cast<QGraphicsRectItem*>(RoomBox(*map_->scene(), 101))->brush().color(),
              QColor::fromRgba(MapSectorStyles[2].fill));
    EXPECT_EQ(dynamic_cast<QGraphicsRectItem*>(RoomBox(*map_->scene(), 102))->brush().style(),
              Qt::BDiagPattern);
}

TEST_F(ZoneMapDrawing, ZoomsWithKeysAndWheelAndFits) {
    MapView* view = map_->view();
    const double start = view->zoom();
    // One step is a factor of 1.25, not an added amount. From a zoom of 1 the three keys give
    // 1.25, then 1, then 0.8, so a step in and a step out cancel each other.
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(view->zoom(), start * 1.25, 1e-9);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(view->zoom(), start / 1.25, 1e-9);

    const QPoint middle = view->viewport()->rect().center();
    // A turn of 240 is two notches of 120 each, upwards, with no key held. The event goes to the
    // viewport, where Qt delivers wheel events for a scrolling view, and sendEvent handles it
    // before it returns.
    QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(view->zoom(), start / 1.25);
    // Forty doublings would enlarge the zoom by 2 to the power of 40, far past any limit. The
    // result has to stop exactly at MaxZoom.
    for (int i = 0; i < 40; ++i) {
        view->zoomBy(2);
    }
    EXPECT_DOUBLE_EQ(view->zoom(), MapView::MaxZoom);

    // Fit starts here from the largest zoom, so it must also be able to zoom out again until the
    // whole drawing is visible.
    Click(map_.get(), QStringLiteral("buttonFit"));
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.contains(map_->scene()->itemsBoundingRect()));
}

} // namespace
} // namespace zw::test
