// Building on the zone map beside the room editor: levels, the reset's markers, and rooms
// dug, joined and cut apart on the map, each step in the file, on the map and in the
// editor at once, and taken back by the editor's undo.

#include "maps/layout/MapEdits.h"
#include "maps/layout/MapResets.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomTables.h"
#include "ui/MapUiTest.h"
#include "ui/RoomUiTest.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneReader.h"
#include "zones/windows/formZone.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsPolygonItem>
#include <QMenu>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifndef ZW_MAP_ZONE_DIR
#error "ZW_MAP_ZONE_DIR names the folder the map-made zone is written to, for the servers"
#endif

namespace zw::test {
namespace {

class MapBuilding : public RoomUiTest {
protected:
    formZoneMap* openMap() {
        Click(editor_.get(), QStringLiteral("buttonMap"));
        auto* map = FindWindowAs<formZoneMap>(QStringLiteral("formZoneMap"));
        EXPECT_NE(map, nullptr) << "no map shown";
        return map;
    }
    // Opens maps/`fixture` as 161.wld.
    formZoneMap* openZone161(const QString& fixture) {
        copyFixture(QStringLiteral("maps/") + fixture, QStringLiteral("161.wld"));
        openZone(161, 0);
        return openMap();
    }
    RoomDocument fileRooms() {
        const Result<RoomDocument> read = LoadRooms(path(QStringLiteral("161.wld")).toStdString());
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : FormatError(read.error()));
        return read.ok() ? read.value() : RoomDocument{};
    }
    int indexOf(std::int32_t vnum) {
        for (int i = 0; i < editor_->recordCount(); ++i) {
            if (record(i).vnum == vnum) {
                return i;
            }
        }
        ADD_FAILURE() << "no room " << vnum;
        return 0;
    }
    // Triggers the action `name` of the menu of what lies at `point` on the map.
    void menuAction(formZoneMap* map, QPointF point, const char* name) {
        std::unique_ptr<QMenu> menu = map->menuAt(point);
        ASSERT_NE(menu, nullptr) << "no menu there";
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
        Settle();
    }

    // The file, the map and the editor say the same: the map lays out every room of the
    // file and no other, draws each exit of the level it shows, and the editor's list holds
    // the file's rooms and its fields the room it shows as the file holds it.
    void expectAgreement(formZoneMap* map, const std::string& step) {
        SCOPED_TRACE(step);
        const RoomDocument file = fileRooms();
        std::set<std::int32_t> inFile, onMap;
        for (int i = 0; i < file.size(); ++i) {
            inFile.insert(file[i].vnum);
        }
        for (const auto& [vnum, cell] : map->layout().cells) {
            onMap.insert(vnum);
        }
        EXPECT_EQ(onMap, inFile);
        ASSERT_EQ(editor_->recordCount(), file.size());

        // Each exit of a room on the level shown has its line (a two-way pair one line).
        std::set<std::pair<std::int32_t, int>> lines;
        for (QGraphicsItem* item : map->scene()->items()) {
            if (item->data(ExitFromData).isValid()) {
                lines.insert(
                    {item->data(ExitFromData).toInt(), item->data(ExitDirectionData).toInt()});
            }
        }
        std::set<std::pair<std::int32_t, int>> expected;
        for (int i = 0; i < file.size(); ++i) {
            const RoomRecord& room = file[i];
            if (map->layout().levelOf(room.vnum) != map->level()) {
                continue;
            }
            for (int d = 0; d < AllDirectionCount; ++d) {
                const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
                if (exit.noExit || !IsFlatDirection(d)) {
                    continue;
                }
                const int back = OppositeDirection(d);
                bool twoWay = false;
                for (int j = 0; j < file.size(); ++j) {
                    twoWay = twoWay ||
                             (file[j].vnum == exit.toVnum &&
                              !file[j].exits[static_cast<std::size_t>(back)].noExit &&
                              file[j].exits[static_cast<std::size_t>(back)].toVnum == room.vnum);
                }
                if (!twoWay || room.vnum < exit.toVnum) {
                    expected.insert({room.vnum, d});
                }
            }
        }
        EXPECT_EQ(lines, expected);

        const std::int32_t shown = text("textVNum").toInt();
        for (int i = 0; i < file.size(); ++i) {
            if (file[i].vnum != shown) {
                continue;
            }
            for (const ExitRowDef& row : RoomExitRows) {
                const ExitRecord& exit = file[i].exits[static_cast<std::size_t>(row.direction)];
                EXPECT_EQ(check(row.checkName)->isChecked(), !exit.noExit) << row.caption;
                if (!exit.noExit) {
                    EXPECT_EQ(text(row.fieldName), QString::number(exit.toVnum)) << row.caption;
                }
            }
        }
    }
};

const std::vector<std::pair<int, std::int32_t>> Exits(const RoomRecord& room) {
    std::vector<std::pair<int, std::int32_t>> exits;
    for (int d = 0; d < AllDirectionCount; ++d) {
        if (!room.exits[static_cast<std::size_t>(d)].noExit) {
            exits.emplace_back(d, room.exits[static_cast<std::size_t>(d)].toVnum);
        }
    }
    return exits;
}

const RoomRecord& Room(const RoomDocument& file, std::int32_t vnum) {
    for (int i = 0; i < file.size(); ++i) {
        if (file[i].vnum == vnum) {
            return file[i];
        }
    }
    static const RoomRecord none{};
    ADD_FAILURE() << "no room " << vnum;
    return none;
}

// The tooltips of the up and down marks of room `vnum`'s box.
std::map<QString, QString> ClimbMarks(formZoneMap* map, std::int32_t vnum) {
    std::map<QString, QString> marks;
    if (QGraphicsItem* box = RoomBox(*map->scene(), vnum)) {
        for (QGraphicsItem* child : box->childItems()) {
            const QString mark = child->data(MarkData).toString();
            if (mark == QStringLiteral("up") || mark == QStringLiteral("down")) {
                marks[mark] = child->toolTip();
            }
        }
    }
    return marks;
}

// The reset markers of room `vnum`'s box: the first line of each tooltip, in order.
QStringList ResetMarks(formZoneMap* map, std::int32_t vnum) {
    QStringList marks;
    if (QGraphicsItem* box = RoomBox(*map->scene(), vnum)) {
        for (QGraphicsItem* child : box->childItems()) {
            const QString mark = child->data(MarkData).toString();
            if (mark == QStringLiteral("mobile") || mark == QStringLiteral("object")) {
                marks << child->toolTip().section(QLatin1Char('\n'), 0, 0);
            }
        }
    }
    return marks;
}

int MarkerCount(formZoneMap* map) {
    int count = 0;
    for (QGraphicsItem* item : map->scene()->items()) {
        const QString mark = item->data(MarkData).toString();
        count += mark == QStringLiteral("mobile") || mark == QStringLiteral("object") ? 1 : 0;
    }
    return count;
}

// A hall with a kitchen east, a landing up and an attic above it, a cellar down.
TEST_F(MapBuilding, LevelsShowOneAtATimeAndFollowTheRoomSelected) {
    formZoneMap* map = openZone161(QStringLiteral("tower.wld"));
    ASSERT_NE(map, nullptr);
    auto* combo = Child<QComboBox>(map, "comboMapLevel");
    ASSERT_NE(combo, nullptr);
    QList<int> levels;
    for (int i = 0; i < combo->count(); ++i) {
        levels << combo->itemData(i).toInt();
    }
    EXPECT_EQ(levels, (QList<int>{-1, 0, 1, 2}));
    EXPECT_EQ(combo->currentData().toInt(), 0);
    EXPECT_TRUE(combo->isEnabled());

    struct Level {
        int level;
        std::set<std::int32_t> rooms;
    };
    const Level shown[] = {{-1, {16104}}, {0, {16100, 16101}}, {1, {16102}}, {2, {16103}}};
    for (const Level& l : shown) {
        ASSERT_TRUE(Pick(map, QStringLiteral("comboMapLevel"), l.level));
        EXPECT_EQ(map->level(), l.level);
        for (std::int32_t vnum = 16100; vnum <= 16104; ++vnum) {
            EXPECT_EQ(RoomBox(*map->scene(), vnum) != nullptr, l.rooms.count(vnum) == 1)
                << "room " << vnum << " on level " << l.level;
        }
        // The stair stands over its foot: every level's room is at the hall's cell.
        EXPECT_EQ(map->layout().cells.at(*l.rooms.begin()), (MapCell{0, 0}));
    }
    Pick(map, QStringLiteral("comboMapLevel"), 0);
    const std::map<QString, QString> hall{
        {QStringLiteral("up"), QStringLiteral("up to 16102, level 1")},
        {QStringLiteral("down"), QStringLiteral("down to 16104, level -1")}};
    EXPECT_EQ(ClimbMarks(map, 16100), hall);

    // The editor loads the attic: the map shows its level.
    selectLine(indexOf(16103));
    Click(editor_.get(), QStringLiteral("buttonEdit"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("16103"));
    EXPECT_EQ(map->level(), 2);
    EXPECT_EQ(combo->currentData().toInt(), 2);

    // A room moved on its level keeps the level in the position file.
    DragRoom(map, 16103, MapCell{3, 1});
    EXPECT_EQ(readFile(QStringLiteral("161.wld.map")), "ZoneWright map positions 2\n16103 3 1 2\n");
    EXPECT_EQ(map->layout().cells.at(16103), (MapCell{3, 1}));
    EXPECT_EQ(map->layout().levelOf(16103), 2);

    // Dug up from the attic: a roof on a level of its own, over the attic, shown at once.
    menuAction(map, BoxCentre(map, 16103), "actionDigUp");
    EXPECT_EQ(text("textVNum"), QStringLiteral("16105"));
    EXPECT_EQ(text("textDownToVNum"), QStringLiteral("16103"));
    EXPECT_EQ(map->level(), 3);
    EXPECT_EQ(combo->currentData().toInt(), 3);
    EXPECT_EQ(combo->count(), 5);
    EXPECT_NE(RoomBox(*map->scene(), 16105), nullptr);
    EXPECT_EQ(RoomBox(*map->scene(), 16103), nullptr);
    EXPECT_EQ(map->layout().cells.at(16105), (MapCell{3, 1}));
    EXPECT_EQ(Exits(Room(fileRooms(), 16103)),
              (std::vector<std::pair<int, std::int32_t>>{{MapUp, 16105}, {MapDown, 16102}}));
}

// The markers of every room of Midgaard name the mobiles and objects the reset preview
// of the server's boot order places there; the check box takes them off and back.
TEST_F(MapBuilding, ResetMarkersNameWhatTheResetPutsInEachRoomOfMidgaard) {
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: the markers of zone 30 are not checked";
    }
    for (const char* kind : {"wld", "zon", "mob", "obj"}) {
        const QString name = QStringLiteral("30.") + QString::fromLatin1(kind);
        ASSERT_TRUE(QFile::copy(world + QLatin1Char('/') + QString::fromLatin1(kind) +
                                    QLatin1Char('/') + name,
                                path(name)));
    }
    openZone(30, 0);
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);

    const std::string zoneFile = path(QStringLiteral("30.zon")).toStdString();
    const Result<ZoneDocument> zone = LoadZone(zoneFile);
    ASSERT_TRUE(zone.ok());
    std::map<std::int32_t, QStringList> placed;
    for (const PreviewNode& room : PreviewReset(zone.value(), LoadZoneNames(zoneFile))) {
        for (const PreviewNode& line : room.children) {
            if (line.text.starts_with("mobile ") || line.text.starts_with("object ")) {
                placed[std::stoi(room.text)] << QString::fromStdString(line.text);
            }
        }
    }
    ASSERT_GE(placed.size(), 30U);
    int marked = 0;
    for (const auto& [vnum, cell] : map->layout().cells) {
        map->selectRoom(vnum);
        const QStringList expected = placed.count(vnum) ? placed.at(vnum) : QStringList();
        const QStringList shown = ResetMarks(map, vnum);
        // A box shows ten markers; the tenth counts the rest.
        EXPECT_EQ(shown, expected.mid(0, 10)) << "room " << vnum;
        marked += static_cast<int>(shown.size());
    }
    EXPECT_GT(marked, 60);
    map->selectRoom(3001);
    SavePicture(map, QStringLiteral("formZoneMapResets"));

    map->selectRoom(3001);
    const int before = MarkerCount(map);
    EXPECT_GT(before, 0);
    auto* resets = Child<QCheckBox>(map, "checkMapResets");
    ASSERT_NE(resets, nullptr);
    resets->click();
    Settle();
    EXPECT_EQ(MarkerCount(map), 0);
    resets->click();
    Settle();
    EXPECT_EQ(MarkerCount(map), before);
}

// The markers follow the zone file as the zone editor saves it: a mobile loaded by a new
// command shows in its room at once.
TEST_F(MapBuilding, ResetMarkersFollowTheZoneFileAsItIsSaved) {
    writeFile(QStringLiteral("40.wld"), "#4000\nThe Yard~\n~\n40 0 0\nS\n$\n");
    writeFile(QStringLiteral("40.mob"), "#4000\nguard~\na guard~\nA guard stands here.\n~\n~\n"
                                        "0 0 0 S\n1 20 10 1d1+1 1d1+0\n0 0\n8 8 1\n$\n");
    writeFile(QStringLiteral("40.zon"), "#40\nForty~\n4000 4099 30 2\nS\n$\n");
    openZone(40, 0);
    formZoneMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(ResetMarks(map, 4000).isEmpty());

    formZone zone(globals_);
    ASSERT_TRUE(zone.LoadFile(40).ok());
    zone.show();
    Settle();
    Click(&zone, QStringLiteral("buttonNew"));
    Click(&zone, QStringLiteral("optionCommandM"));
    Pick(&zone, QStringLiteral("comboArg1"), 4000);
    Type(&zone, QStringLiteral("textArg2"), QStringLiteral("1"));
    Pick(&zone, QStringLiteral("comboArg3"), 4000);
    Click(&zone, QStringLiteral("buttonSave"));
    Settle();
    ASSERT_NE(readFile(QStringLiteral("40.zon")).find("M 0 4000 1 4000"), std::string::npos)
        << readFile(QStringLiteral("40.zon"));
    EXPECT_EQ(ResetMarks(map, 4000), QStringList{QStringLiteral("mobile 4000 a guard")});
    zone.forceClose();
}

// Three rooms in a loop with a locked door, made on the map and in the editor: a dig by
// drawing out of a room's edge onto an empty cell, a dig from the room's menu, a join by
// drawing onto a room, the door set on both sides. The file is written for the servers'
// boot (the server test MapZoneBoots).
TEST_F(MapBuilding, ALoopWithALockedDoorIsBuiltOnTheMap) {
    formZoneMap* map = openZone161(QStringLiteral("loop/161.wld"));
    ASSERT_NE(map, nullptr);
    expectAgreement(map, "opened");

    DrawFromEdge(map, 16100, MapEast, CellCentre({1, 0}));
    EXPECT_EQ(text("textVNum"), QStringLiteral("16101"));
    EXPECT_EQ(text("textWestToVNum"), QStringLiteral("16100"));
    EXPECT_EQ(map->layout().cells.at(16101), (MapCell{1, 0}));
    EXPECT_EQ(map->selectedRoom(), 16101);
    EXPECT_EQ(readFile(QStringLiteral("161.wld.map")), "ZoneWright map positions 2\n16101 1 0 0\n");
    expectAgreement(map, "dug east");

    menuAction(map, BoxCentre(map, 16101), "actionDigSouth");
    EXPECT_EQ(text("textVNum"), QStringLiteral("16102"));
    EXPECT_EQ(map->layout().cells.at(16102), (MapCell{1, 1}));
    expectAgreement(map, "dug south");
    const std::string dugSouth = readFile(QStringLiteral("161.wld"));

    DrawFromEdge(map, 16102, MapEast, BoxCentre(map, 16100));
    EXPECT_EQ(text("textVNum"), QStringLiteral("16102"));
    EXPECT_EQ(text("textEastToVNum"), QStringLiteral("16100"));
    expectAgreement(map, "joined");
    const std::string joined = readFile(QStringLiteral("161.wld"));

    // The door, on each side through the editor's door dialog.
    for (const auto& [vnum, side] : {std::pair{16100, "East"}, std::pair{16101, "West"}}) {
        selectLine(indexOf(vnum));
        Click(editor_.get(), QStringLiteral("buttonEdit"));
        Click(editor_.get(), QStringLiteral("buttonExit") + QString::fromLatin1(side));
        QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
        ASSERT_NE(door, nullptr);
        Child<QRadioButton>(door, "optionDoor")->click();
        if (Child<QCheckBox>(door, "checkNoKey")->isChecked()) {
            Child<QCheckBox>(door, "checkNoKey")->click();
        }
        Type(door, QStringLiteral("textKeyVNum"), QStringLiteral("3001"));
        Type(door, QStringLiteral("textKeywords"), QStringLiteral("gate"));
        Click(door, QStringLiteral("buttonDone"));
        saveAnswering();
        expectAgreement(map, std::string("door ") + side);
    }
    const std::string built = readFile(QStringLiteral("161.wld"));

    const RoomDocument file = fileRooms();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(Exits(Room(file, 16100)),
              (std::vector<std::pair<int, std::int32_t>>{{MapEast, 16101}, {MapWest, 16102}}));
    EXPECT_EQ(Exits(Room(file, 16101)),
              (std::vector<std::pair<int, std::int32_t>>{{MapSouth, 16102}, {MapWest, 16100}}));
    EXPECT_EQ(Exits(Room(file, 16102)),
              (std::vector<std::pair<int, std::int32_t>>{{MapNorth, 16101}, {MapEast, 16100}}));
    for (const auto& [vnum, direction] : {std::pair{16100, MapEast}, std::pair{16101, MapWest}}) {
        const ExitRecord& exit = Room(file, vnum).exits[static_cast<std::size_t>(direction)];
        EXPECT_EQ(exit.doorFlag, 1) << vnum;
        EXPECT_EQ(exit.keyVnum, 3001) << vnum;
        EXPECT_EQ(exit.keywords, "gate") << vnum;
    }
    // The new rooms take the first room's sector.
    EXPECT_EQ(Room(file, 16101).sectorType, 2);
    EXPECT_EQ(Room(file, 16102).sectorType, 2);

    // The editor's undo takes the two doors and the join back, one step each; redo makes
    // them again. The map and the editor follow each step.
    const char* const undone[] = {"door West", "door East", "join"};
    for (const char* what : undone) {
        Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier);
        expectAgreement(map, std::string("undo ") + what);
    }
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), dugSouth);
    EXPECT_EQ(Exits(Room(fileRooms(), 16102)),
              (std::vector<std::pair<int, std::int32_t>>{{MapNorth, 16101}}));
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier);
    expectAgreement(map, "undo dig south");
    EXPECT_EQ(fileRooms().size(), 2);
    EXPECT_EQ(RoomBox(*map->scene(), 16102), nullptr);
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectAgreement(map, "redo join");
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), joined);
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectAgreement(map, "redo doors");
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), built);

    QDir().mkpath(QStringLiteral(ZW_MAP_ZONE_DIR));
    const QString out = QStringLiteral(ZW_MAP_ZONE_DIR "/161.wld");
    QFile::remove(out);
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("161.wld")), out));
}

// A dig by a side in use is refused; an exit's menu takes one side off, or both; the
// editor's undo puts them back.
TEST_F(MapBuilding, AnExitsMenuRemovesOneSideOrBoth) {
    formZoneMap* map = openZone161(QStringLiteral("tower.wld"));
    ASSERT_NE(map, nullptr);
    const std::string before = readFile(QStringLiteral("161.wld"));
    // A dig by a side in use is refused, and keeps no cell for the room it did not make.
    messages_.clear();
    DrawFromEdge(map, 16100, MapEast, CellCentre({4, 4}));
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.shown().back().title, QStringLiteral("Dig Refused"));
    EXPECT_EQ(messages_.shown().back().text,
              QStringLiteral("Room 16100 has the east exit already."));
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("161.wld.map"))));
    EXPECT_TRUE(map->positions().empty());
    // A dig the builder stops, keeping the edits of the room it leaves, keeps no cell either.
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The Great Hall"));
    messages_.clear();
    messages_.answerNo();
    DrawFromEdge(map, 16100, MapNorth, CellCentre({0, -3}));
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.shown().back().title, QStringLiteral("Room Not Saved"));
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("161.wld.map"))));
    EXPECT_TRUE(map->positions().empty());
    EXPECT_EQ(text("textName"), QStringLiteral("The Great Hall"));
    // The builder drops the edits.
    selectLine(indexOf(16100));
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonEdit"));
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));

    // The line between the hall and the kitchen, halfway.
    const QPointF middle = (CellCentre({0, 0}) + CellCentre({1, 0})) / 2;
    menuAction(map, middle, "actionRemoveExit");
    EXPECT_EQ(Exits(Room(fileRooms(), 16100)),
              (std::vector<std::pair<int, std::int32_t>>{{MapUp, 16102}, {MapDown, 16104}}));
    EXPECT_EQ(Exits(Room(fileRooms(), 16101)),
              (std::vector<std::pair<int, std::int32_t>>{{MapWest, 16100}}));
    EXPECT_EQ(text("textVNum"), QStringLiteral("16100"));
    expectAgreement(map, "one side");

    Chord(editor_.get(), list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), before);
    expectAgreement(map, "undone");

    menuAction(map, middle, "actionRemoveExitBothSides");
    EXPECT_EQ(Exits(Room(fileRooms(), 16101)), (std::vector<std::pair<int, std::int32_t>>{}));
    EXPECT_EQ(Exits(Room(fileRooms(), 16100)),
              (std::vector<std::pair<int, std::int32_t>>{{MapUp, 16102}, {MapDown, 16104}}));
    expectAgreement(map, "both sides");
    EXPECT_EQ(map->menuAt(middle), nullptr) << "the line is gone";
}

// A zone whose span every room takes refuses a dig with a message and keeps its file; a
// room the editor holds edits of is changed only when the builder discards them.
TEST_F(MapBuilding, DigsRefuseAFullZoneAndAskBeforeDiscardingEdits) {
    copyFixture(QStringLiteral("maps/full-161.zon"), QStringLiteral("161.zon"));
    formZoneMap* map = openZone161(QStringLiteral("full-161.wld"));
    ASSERT_NE(map, nullptr);
    const std::string before = readFile(QStringLiteral("161.wld"));
    messages_.clear();
    menuAction(map, BoxCentre(map, 16100), "actionDigNorth");
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.shown().back().text,
              QStringLiteral("Zone 161 is full: its rooms take every number from 16100 to 16101."));
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), before);

    // The editor shows 16100 with a new name; joining it asks, and No keeps it all.
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("The Great Hall"));
    messages_.clear();
    messages_.answerNo();
    DrawFromEdge(map, 16100, MapNorth, BoxCentre(map, 16101));
    EXPECT_EQ(messages_.count(), 1U);
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), before);
    EXPECT_EQ(text("textName"), QStringLiteral("The Great Hall"));
    // Yes discards the edits: the join is made and the editor shows the room as written.
    messages_.answerYes();
    DrawFromEdge(map, 16100, MapNorth, BoxCentre(map, 16101));
    EXPECT_EQ(Exits(Room(fileRooms(), 16100)),
              (std::vector<std::pair<int, std::int32_t>>{{MapNorth, 16101}, {MapEast, 16101}}));
    EXPECT_EQ(text("textName"), QStringLiteral("The Hall"));
    EXPECT_EQ(text("textNorthToVNum"), QStringLiteral("16101"));

    // Joined again the same way: refused, with the reason.
    const std::string joined = readFile(QStringLiteral("161.wld"));
    messages_.clear();
    DrawFromEdge(map, 16100, MapNorth, BoxCentre(map, 16101));
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.shown().back().title, QStringLiteral("Join Refused"));
    EXPECT_EQ(messages_.shown().back().text,
              QStringLiteral("Room 16100 and room 16101 are joined both ways already."));
    EXPECT_EQ(readFile(QStringLiteral("161.wld")), joined);
}

} // namespace
} // namespace zw::test
