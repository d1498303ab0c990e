// The room editor's exit rows: the destination's name from any file of the world, the
// door mark, and Way Back, which makes the exit back in the destination room, in this
// file or another, as one step of the history of both.

#include "rooms/records/RoomWriter.h"
#include "ui/RoomUiTest.h"

#include <QLabel>
#include <QStatusBar>
#include <memory>
#include <string>

namespace zw::test {
namespace {

class RoomWayBack : public RoomUiTest {
protected:
    void SetUp() override {
        RoomUiTest::SetUp();
        copyFixture(QStringLiteral("rooms-ui/way-back-31.wld"), QStringLiteral("31.wld"));
        fixture30_ = readFixture(QStringLiteral("rooms-ui/way-back-30.wld"));
        fixture31_ = readFixture(QStringLiteral("rooms-ui/way-back-31.wld"));
    }
    void TearDown() override {
        if (second_) {
            second_->forceClose();
            second_.reset();
        }
        RoomUiTest::TearDown();
    }

    // The room editor on 30.wld, showing the Hall of Ways (3001).
    formRoom* openHall() { return open(QStringLiteral("way-back-30.wld"), 0); }

    // A second room editor, on 31.wld.
    formRoom* openRoad() {
        second_ = std::make_unique<formRoom>(globals_);
        EXPECT_TRUE(second_->LoadFile(31).ok());
        second_->LoadRecord(0);
        second_->show();
        Settle();
        return second_.get();
    }

    QLabel* label(const QString& name) { return Child<QLabel>(editor_.get(), name); }

    // Room `vnum` as the file `name` of the folder now holds it.
    RoomRecord roomIn(const QString& name, std::int32_t vnum) {
        const Result<Document<RoomRecord>> read =
            RoomFile.parse(readFile(name), name.toStdString());
        EXPECT_TRUE(read.ok());
        if (read.ok()) {
            for (const Entry<RoomRecord>& entry : read.value().entries) {
                if (entry.record.vnum == vnum) {
                    return entry.record;
                }
            }
        }
        ADD_FAILURE() << "no room " << vnum << " in " << name.toStdString();
        return {};
    }
    ExitRecord exitOf(const QString& file, std::int32_t vnum, Direction direction) {
        return roomIn(file, vnum).exits[direction];
    }

    std::string fixture30_;
    std::string fixture31_;
    std::unique_ptr<formRoom> second_;
};

// Each row names its destination as the world has it, or says there is none.
TEST_F(RoomWayBack, RowsNameTheirDestinationsFromEveryFileOfTheWorld) {
    openHall();
    struct Row {
        const char* stem;
        const char* name;
        bool error;
        const char* door;
        bool wayBack;
    };
    const Row rows[] = {
        {"North", "North Court", false, "door, key", true},
        {"East", "Eastern Road", false, "", true}, // in 31.wld
        {"West", "no such room", true, "", false},
        {"Up", "nowhere", false, "", false},
        {"Down", "Cellar", false, "", true},
        {"South", "", false, "", false}, // no exit
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stem);
        const QString stem = QString::fromLatin1(row.stem);
        QLabel* name = label(QStringLiteral("label%1ToName").arg(stem));
        QLabel* door = label(QStringLiteral("label%1Door").arg(stem));
        QPushButton* wayBack = button(("buttonWayBack" + std::string(row.stem)).c_str());
        ASSERT_TRUE(name && door && wayBack);
        EXPECT_EQ(name->text(), QString::fromLatin1(row.name));
        EXPECT_EQ(name->property("zwError").toBool(), row.error);
        EXPECT_EQ(door->text(), QString::fromLatin1(row.door));
        EXPECT_EQ(wayBack->isEnabled(), row.wayBack);
    }

    // The name follows the number as the builder types it; this room's own number names
    // it as the window shows it.
    toggle("checkExitSouth");
    const std::pair<const char*, const char*> typed[] = {{"3101", "Road's End"},
                                                         {"3003", "Side Room"},
                                                         {"3001", "Hall of Ways"},
                                                         {"42", "no such room"}};
    for (const auto& [number, shown] : typed) {
        Type(editor_.get(), QStringLiteral("textSouthToVNum"), QString::fromLatin1(number));
        EXPECT_EQ(label(QStringLiteral("labelSouthToName"))->text(), QString::fromLatin1(shown))
            << number;
    }
    EXPECT_TRUE(label(QStringLiteral("labelSouthToName"))->property("zwError").toBool());
    EXPECT_FALSE(enabled("buttonWayBackSouth"));
}

// A door made in the door dialog shows on its row at once.
TEST_F(RoomWayBack, ADoorMadeInTheDialogIsMarkedOnItsRow) {
    openHall();
    Click(editor_.get(), QStringLiteral("buttonExitDown"));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    Child<QRadioButton>(door, "optionPickProof")->click();
    Type(door, QStringLiteral("textKeywords"), QStringLiteral("trapdoor"));
    Click(door, QStringLiteral("buttonDone"));
    Settle();
    EXPECT_EQ(label(QStringLiteral("labelDownDoor"))->text(), QStringLiteral("pick-proof door"));
    EXPECT_EQ(label(QStringLiteral("labelEastDoor"))->text(), QString());
}

// The door marks say what door each server makes of the flag: tbaMUD's hidden doors are
// no doors to CircleMUD.
TEST_F(RoomWayBack, DoorMarksFollowTheServersDoorFlags) {
    const std::string exits = "D0\n~\ngate~\n1 3050 3001\nD1\n~\n~\n2 -1 3001\n"
                              "D2\n~\n~\n3 -1 3001\nD3\n~\n~\n4 -1 3001\nD4\n~\n~\n0 -1 3001\n";
    const struct {
        const char* server;
        std::string file;
        const char* marks[5]; // North, East, South, West, Up
    } cases[] = {
        {"CircleMUD",
         "#3001\nA~\n~\n30 0 0\n" + exits + "S\n$\n",
         {"door, key", "pick-proof door", "", "", ""}},
        {"tbaMUD",
         "#3001\nA~\n~\n30 0 0 0 0 0\n" + exits + "S\n$~\n",
         {"door, key", "pick-proof door", "hidden door", "hidden pick-proof door", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        writeFile(QStringLiteral("30.wld"), c.file);
        openFile(0);
        const char* stems[] = {"North", "East", "South", "West", "Up"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(label(QStringLiteral("label%1Door").arg(QLatin1String(stems[i])))->text(),
                      QString::fromLatin1(c.marks[i]))
                << stems[i];
        }
        editor_->forceClose();
        editor_.reset();
    }
}

// The way back within one file: the door's kind, keyword and key go with it, and one undo
// takes it back.
TEST_F(RoomWayBack, MakesTheExitBackInTheSameFileAsOneStep) {
    openHall();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackNorth")));
    EXPECT_EQ(messages_.count(), 0U);
    const ExitRecord back = exitOf(QStringLiteral("30.wld"), 3002, South);
    EXPECT_FALSE(back.noExit);
    EXPECT_EQ(back.toVnum, 3001);
    EXPECT_EQ(back.doorFlag, 1);
    EXPECT_EQ(back.keywords, "gate");
    EXPECT_EQ(back.keyVnum, 3050);
    // The rooms nobody changed are as they were read.
    const std::string made = roomFile();
    EXPECT_EQ(made.substr(0, made.find("#3002")), fixture30_.substr(0, fixture30_.find("#3002")));
    EXPECT_EQ(made.substr(made.find("#3003")), fixture30_.substr(fixture30_.find("#3003")));
    EXPECT_EQ(editor_->lastAction(),
              QStringLiteral("Made the way back south from Room 3002 to Room 3001"));

    editor_->Undo();
    EXPECT_EQ(roomFile(), fixture30_);
    EXPECT_EQ(editor_->lastAction(), QStringLiteral("Undid Way Back south from Room 3002"));
    editor_->Redo();
    EXPECT_EQ(roomFile(), made);

    // Made again, it changes nothing and adds no step.
    const int steps = editor_->history().count();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackNorth")));
    EXPECT_EQ(editor_->history().count(), steps);
    EXPECT_EQ(roomFile(), made);
}

// The destination in another file: the room on the window is saved with its edits and the
// other file gets the exit back, in one step of both files' histories, which either file's
// editor takes back and makes again whole.
TEST_F(RoomWayBack, MakesTheExitBackInAnotherFileAsOneStepOfBoth) {
    openHall();
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Hall of All Ways"));
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackEast")));
    EXPECT_EQ(messages_.count(), 0U) << "Way Back saves the room without asking";
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_EQ(roomIn(QStringLiteral("30.wld"), 3001).name, "Hall of All Ways");
    const ExitRecord back = exitOf(QStringLiteral("31.wld"), 3100, West);
    EXPECT_FALSE(back.noExit);
    EXPECT_EQ(back.toVnum, 3001);
    EXPECT_EQ(back.doorFlag, 0);
    EXPECT_EQ(back.keyVnum, -1);
    const std::string made30 = roomFile();
    const std::string made31 = readFile(QStringLiteral("31.wld"));
    EXPECT_EQ(made31.substr(made31.find("#3101")), fixture31_.substr(fixture31_.find("#3101")));

    editor_->Undo();
    EXPECT_EQ(roomFile(), fixture30_);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), fixture31_);
    EXPECT_EQ(text("textName"), QStringLiteral("Hall of Ways"));
    editor_->Redo();
    EXPECT_EQ(roomFile(), made30);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), made31);

    // The other file's editor holds the same step.
    formRoom* road = openRoad();
    ASSERT_TRUE(road->history().canUndo());
    road->Undo();
    EXPECT_EQ(roomFile(), fixture30_);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), fixture31_);
    road->Redo();
    EXPECT_EQ(roomFile(), made30);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), made31);
    EXPECT_EQ(Child<QListWidget>(road, "listRoomSelect")->count(), 2);
}

// In the servers' layout (wld/ with its index) the other file is found and shared the same
// way: its editor, opened after, holds the step.
TEST_F(RoomWayBack, FindsTheOtherFileInTheServersLayout) {
    QDir(dir_.path()).mkpath(QStringLiteral("wld"));
    writeFile(QStringLiteral("wld/index"), "30.wld\n31.wld\n$\n");
    copyFixture(QStringLiteral("rooms-ui/way-back-30.wld"), QStringLiteral("wld/30.wld"));
    copyFixture(QStringLiteral("rooms-ui/way-back-31.wld"), QStringLiteral("wld/31.wld"));
    useWorldDir(path(QStringLiteral("wld")));
    openFile(0);
    EXPECT_EQ(label(QStringLiteral("labelEastToName"))->text(), QStringLiteral("Eastern Road"));
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackEast")));
    EXPECT_EQ(exitOf(QStringLiteral("wld/31.wld"), 3100, West).toVnum, 3001);
    formRoom* road = openRoad();
    EXPECT_EQ(road->history().count(), 1);
    road->Undo();
    EXPECT_EQ(readFile(QStringLiteral("wld/30.wld")), fixture30_);
    EXPECT_EQ(readFile(QStringLiteral("wld/31.wld")), fixture31_);
}

// A later change of one of the two files stands in the way of an undo in the other: the
// builder is told, and neither file changes until that change is undone.
TEST_F(RoomWayBack, AnUndoWaitsForTheLaterChangesOfTheOtherFile) {
    openHall();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackEast")));
    formRoom* road = openRoad();
    road->LoadRecord(1);
    Type(road, QStringLiteral("textName"), QStringLiteral("Road's Very End"));
    messages_.answerYes(); // overwrite the room
    ASSERT_TRUE(Click(road, QStringLiteral("buttonSave")));
    const std::string made30 = roomFile();
    const std::string saved31 = readFile(QStringLiteral("31.wld"));
    messages_.clear();

    editor_->Undo();
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Cannot Undo"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("\"Way Back west from Room 3100\" changed 31.wld as well, which has "
                             "other changes since.\nUndo those changes of 31.wld first."));
    EXPECT_EQ(roomFile(), made30);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), saved31);

    road->Undo(); // the rename
    editor_->Undo();
    EXPECT_EQ(roomFile(), fixture30_);
    EXPECT_EQ(readFile(QStringLiteral("31.wld")), fixture31_);
}

// An exit back that leads to a third room is replaced only when the builder says so.
TEST_F(RoomWayBack, AsksBeforeReplacingAnExitToAThirdRoom) {
    openHall();
    messages_.answerNo();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackDown")));
    ASSERT_EQ(messages_.count(), 1U);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Replace Exit"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 3004's up exit leads to room 3003.\nLead It Back to Room 3001 "
                             "Instead?"));
    EXPECT_EQ(roomFile(), fixture30_);
    EXPECT_FALSE(editor_->history().canUndo());

    messages_.answerYes();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBackDown")));
    EXPECT_EQ(exitOf(QStringLiteral("30.wld"), 3004, Up).toVnum, 3001);
    EXPECT_EQ(messages_.unused(), 0U);
}

// On tbaMUD the diagonals lead back by their opposites, the door with them.
TEST_F(RoomWayBack, TbaMudDiagonalsLeadBackByTheirOpposites) {
    writeFile(QStringLiteral("30.wld"),
              "#3001\nCrossing~\nPaths cross.\n~\n30 0 0 0 0 0\n"
              "D6\n~\nhatch~\n2 3050 3002\nD7\n~\n~\n0 -1 3003\n"
              "D8\n~\n~\n0 -1 3004\nD9\n~\n~\n0 -1 3005\nS\n"
              "#3002\nA~\n~\n30 0 0 0 0 0\nS\n#3003\nB~\n~\n30 0 0 0 0 0\nS\n"
              "#3004\nC~\n~\n30 0 0 0 0 0\nS\n#3005\nD~\n~\n30 0 0 0 0 0\nS\n"
              "$~\n");
    openFile(0);
    struct Diagonal {
        const char* stem;
        std::int32_t destination;
        Direction back;
    };
    const Diagonal diagonals[] = {{"NorthWest", 3002, SouthEast},
                                  {"NorthEast", 3003, SouthWest},
                                  {"SouthEast", 3004, NorthWest},
                                  {"SouthWest", 3005, NorthEast}};
    for (const Diagonal& d : diagonals) {
        SCOPED_TRACE(d.stem);
        ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonWayBack") + QLatin1String(d.stem)));
        const RoomRecord room = roomIn(QStringLiteral("30.wld"), d.destination);
        for (int direction = 0; direction < AllDirectionCount; ++direction) {
            EXPECT_EQ(room.exits[static_cast<std::size_t>(direction)].noExit, direction != d.back)
                << DirectionNames[direction];
        }
        EXPECT_EQ(room.exits[d.back].toVnum, 3001);
    }
    const ExitRecord hatch = exitOf(QStringLiteral("30.wld"), 3002, SouthEast);
    EXPECT_EQ(hatch.doorFlag, 2);
    EXPECT_EQ(hatch.keywords, "hatch");
    EXPECT_EQ(hatch.keyVnum, 3050);
    EXPECT_NE(roomFile().find("#3002\nA~\n~\n30 0 0 0 0 0\nD8\n~\nhatch~\n2 3050 3001\nS\n"),
              std::string::npos)
        << roomFile();
}

} // namespace
} // namespace zw::test
