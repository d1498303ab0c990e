// The editors over zone documents: zones of any size, new records in vnum order, records
// copied whole, saves that change only what the builder changed, and files another
// program changed in the meantime.

#include "support/TextLines.h"
#include "toolkit/Fields.h"
#include "ui/MobileUiTest.h"
#include "ui/ObjectUiTest.h"
#include "ui/RoomUiTest.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <vector>

namespace zw::test {
namespace {

// The stock world's folder, or empty (the test then skips).
QString StockWorld() {
    const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
    return !world.isEmpty() && QDir(world).exists() ? world : QString();
}

// The 1-based number of the first line of `text` that equals `line` (without its line break).
int LineNumberOf(const std::string& text, const std::string& line) {
    const auto lines = LinesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i];
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) {
            l.pop_back();
        }
        if (l == line) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Rooms with the numbers `vnums`, in that order.
std::string RoomsNumbered(std::initializer_list<int> vnums) {
    std::string text;
    for (int vnum : vnums) {
        const std::string n = std::to_string(vnum);
        text += "#" + n + "\nRoom " + n + "~\n~\n30 0 0\nS\n";
    }
    return text + "$\n";
}

class ZoneDocuments : public RoomUiTest {
protected:
    // Starts a new room on the window with number `vnum` and name `name`.
    void newRoom(const QString& vnum, const QString& name) {
        Click(editor_.get(), QStringLiteral("buttonNew"));
        Type(editor_.get(), QStringLiteral("textVNum"), vnum);
        Type(editor_.get(), QStringLiteral("textName"), name);
    }
};

// A file may hold as many records as the zone has numbers, or more; a Save of a new
// number past that is refused with New's message and writes nothing.
TEST_F(ZoneDocuments, AFullZoneRefusesANewNumberAtSave) {
    for (int count : {100, 101}) {
        writeFile(QStringLiteral("30.wld"), GeneratedRooms(count));
        formRoom* room = openFile(count - 1);
        Type(room, QStringLiteral("textVNum"), QStringLiteral("3200"));
        messages_.clear();
        Click(room, QStringLiteral("buttonSave"));
        ASSERT_EQ(messages_.count(), 1u) << count;
        EXPECT_EQ(messages_.last().text, QStringLiteral("Zone Already Contains 99 Rooms"));
        EXPECT_EQ(roomFile(), GeneratedRooms(count)) << count;
        EXPECT_EQ(room->recordCount(), count);
        EXPECT_TRUE(room->isChanged());

        // The record's own number still saves over it.
        Type(room, QStringLiteral("textVNum"), QString::number(3000 + count - 1));
        Type(room, QStringLiteral("textName"), QStringLiteral("Last"));
        saveAnswering();
        EXPECT_NE(roomFile().find("#" + std::to_string(3000 + count - 1) + "\nLast~\n"),
                  std::string::npos);
        EXPECT_EQ(room->recordCount(), count);
        room->forceClose();
    }
}

// The servers find records by binary search over their numbers: a new record goes where
// its number belongs, in the file and in the list.
TEST_F(ZoneDocuments, NewRecordsAreInsertedInVnumOrder) {
    writeFile(QStringLiteral("30.wld"), RoomsNumbered({3000, 3002, 3004}));
    formRoom* room = openFile(0);
    newRoom(QStringLiteral("3003"), QStringLiteral("Between"));
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(room->currentIndex(), 2);
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("3003\tBetween"));
    newRoom(QStringLiteral("3001"), QStringLiteral("Second"));
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(room->currentIndex(), 1);
    newRoom(QStringLiteral("3099"), QStringLiteral("Last"));
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(room->currentIndex(), 5);
    EXPECT_EQ(roomFile(), "#3000\nRoom 3000~\n~\n30 0 0\nS\n"
                          "#3001\nSecond~\n~\n30 0 0\nS\n"
                          "#3002\nRoom 3002~\n~\n30 0 0\nS\n"
                          "#3003\nBetween~\n~\n30 0 0\nS\n"
                          "#3004\nRoom 3004~\n~\n30 0 0\nS\n"
                          "#3099\nLast~\n~\n30 0 0\nS\n$\n");
    EXPECT_EQ(list()->count(), 6);
}

// The zone's numbers come from its reset file, beside the room file or in the servers'
// layout; the caption and the zone-full message count them.
TEST_F(ZoneDocuments, TheZoneFileGivesTheSpan) {
    struct Case {
        const char* wld;
        const char* zon;
    };
    for (const Case c : {Case{"25.wld", "25.zon"}, Case{"wld/25.wld", "zon/25.zon"}}) {
        QDir(dir_.path()).mkpath(QStringLiteral("wld"));
        QDir(dir_.path()).mkpath(QStringLiteral("zon"));
        writeFile(QString::fromLatin1(c.zon), "#25\nThe Tower~\n2500 2699 20 2\nS\n$\n");
        std::string rooms;
        for (int vnum = 2500; vnum < 2700; ++vnum) {
            rooms += "#" + std::to_string(vnum) + "\nRoom~\n~\n25 0 0\nS\n";
        }
        writeFile(QString::fromLatin1(c.wld), rooms + "$\n");
        useWorldDir(QFileInfo(path(QString::fromLatin1(c.wld))).absolutePath());
        formRoom* room = openZone(25, 3);
        EXPECT_EQ(room->windowTitle(), QStringLiteral("Room Editor [3/199]")) << c.wld;
        EXPECT_EQ(room->span().bottom, 2500);
        EXPECT_EQ(room->span().top, 2699);
        messages_.clear();
        Click(room, QStringLiteral("buttonNew"));
        EXPECT_EQ(messages_.last().text, QStringLiteral("Zone Already Contains 199 Rooms"));
        room->forceClose();
        QFile::remove(path(QString::fromLatin1(c.zon)));
        QFile::remove(path(QString::fromLatin1(c.wld)));
    }
}

// A room copied to a new number carries its exits, doors and extra descriptions; the
// room it came from keeps its own.
TEST_F(ZoneDocuments, ARoomCopiedToANewNumberCarriesEverything) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 0);
    const std::string before = roomFile();
    Type(room, QStringLiteral("textVNum"), QStringLiteral("3010"));
    Type(room, QStringLiteral("textName"), QStringLiteral("Copy"));
    toggle("checkExitSouth");
    Click(room, QStringLiteral("buttonSave"));
    const std::string file = roomFile();
    EXPECT_EQ(file.substr(0, file.find("#3010")), before.substr(0, before.size() - 2));
    EXPECT_EQ(file.substr(file.find("#3010")),
              "#3010\nCopy~\nA quiet temple.\nCandles burn here.\n~\n30 ad 0\n"
              "D0\nA gate to the north.\n~\ngate~\n1 3050 3002\n"
              "E\naltar~\nA stone altar.\n~\nE\ncandles~\nTall candles.\n~\nS\n$\n");
}

// Another program changed the file since it was opened: Save asks before it overwrites.
TEST_F(ZoneDocuments, AFileChangedByAnotherProgramIsNotOverwrittenUnasked) {
    formRoom* room = open(QStringLiteral("three-rooms.wld"), 1);
    const std::string theirs = RoomsNumbered({3001, 3002});
    writeFile(QStringLiteral("30.wld"), theirs);
    Type(room, QStringLiteral("textName"), QStringLiteral("Mine"));

    // Cancel: nothing is written and the edit stays on the window.
    messages_.answerYes();
    messages_.answer(MessageAnswer::Cancel);
    Click(room, QStringLiteral("buttonSave"));
    ASSERT_EQ(messages_.count(), 2u);
    EXPECT_EQ(messages_.last().title, QString());
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("30.wld was changed by another program since it was opened. "
                             "Overwrite it, or reload it and lose this edit?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::OverwriteReloadCancel);
    EXPECT_EQ(roomFile(), theirs);
    EXPECT_TRUE(room->isChanged());
    EXPECT_EQ(text("textName"), QStringLiteral("Mine"));

    // Reload: the window shows the file as the other program left it.
    messages_.answerYes();
    messages_.answer(MessageAnswer::Reload);
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(roomFile(), theirs);
    EXPECT_EQ(room->recordCount(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("3001\tRoom 3001"));
    EXPECT_EQ(text("textName"), QStringLiteral("Room 3001"));
    EXPECT_FALSE(room->isChanged());

    // Overwrite: the edit is written over their change; no question while nothing else
    // changes the file.
    writeFile(QStringLiteral("30.wld"), RoomsNumbered({3001}));
    Type(room, QStringLiteral("textName"), QStringLiteral("Mine"));
    messages_.clear();
    messages_.answerYes();
    messages_.answer(MessageAnswer::Overwrite);
    Click(room, QStringLiteral("buttonSave"));
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(roomFile(), "#3001\nMine~\n~\n30 0 0\nS\n#3002\nRoom 3002~\n~\n30 0 0\nS\n$\n");
    Type(room, QStringLiteral("textName"), QStringLiteral("Mine again"));
    messages_.clear();
    saveAnswering();
    EXPECT_EQ(messages_.count(), 1u);
}

// Editing one field of a stock record and saving changes exactly that field's line.
TEST_F(ZoneDocuments, OneFieldOfAStockRoomChangesOneLine) {
    const QString world = StockWorld();
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    for (const int zone : {30, 25, 54}) {
        const QString name = QString::number(zone) + QStringLiteral(".wld");
        QDir(dir_.path()).mkpath(QStringLiteral("wld"));
        QDir(dir_.path()).mkpath(QStringLiteral("zon"));
        QFile::remove(path(QStringLiteral("wld/") + name));
        QFile::remove(path(QStringLiteral("zon/%1.zon").arg(zone)));
        ASSERT_TRUE(QFile::copy(world + QStringLiteral("/wld/") + name,
                                path(QStringLiteral("wld/") + name)));
        ASSERT_TRUE(QFile::copy(world + QStringLiteral("/zon/%1.zon").arg(zone),
                                path(QStringLiteral("zon/%1.zon").arg(zone))));
        QFile(path(QStringLiteral("wld/") + name))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        useWorldDir(path(QStringLiteral("wld")));
        const std::string before = readFile(QStringLiteral("wld/") + name);
        formRoom* room = openZone(zone, 1);
        ASSERT_GT(room->recordCount(), 1) << zone;
        const std::string oldName = FromDisplay(text("textName"));
        Type(room, QStringLiteral("textName"), QStringLiteral("Renamed by the builder"));
        saveAnswering();
        const std::string after = readFile(QStringLiteral("wld/") + name);
        const auto differ = DifferingLines(before, after);
        ASSERT_TRUE(differ.has_value()) << zone;
        const int line = LineNumberOf(before, oldName + "~");
        EXPECT_EQ(*differ, std::vector<int>{line}) << zone;
        room->forceClose();
    }
}

class StockMobileEdit : public MobileUiTest {};

TEST_F(StockMobileEdit, OneFieldOfAStockMobileChangesOneLine) {
    const QString world = StockWorld();
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    ASSERT_TRUE(QFile::copy(world + QStringLiteral("/mob/30.mob"), path(QStringLiteral("30.mob"))));
    QFile(path(QStringLiteral("30.mob"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const std::string before = mobileFile();
    formMobile* mobile = openFile(0);
    Type(mobile, QStringLiteral("textGold"), QStringLiteral("4321"));
    saveAnswering();
    const auto differ = DifferingLines(before, mobileFile());
    ASSERT_TRUE(differ.has_value());
    ASSERT_EQ(differ->size(), 1u);
    const std::string changed =
        LinesOf(mobileFile())[static_cast<std::size_t>(differ->front() - 1)];
    EXPECT_EQ(changed.substr(0, 5), "4321 ");
}

// A mobile saved under a new number takes its flags and E-specs along and stays type E.
TEST_F(StockMobileEdit, AMobileCopiedToANewNumberCarriesItsFlagsAndESpecs) {
    formMobile* mobile = open(QStringLiteral("three-mobiles.mob"), 1);
    Type(mobile, QStringLiteral("textVNum"), QStringLiteral("3050"));
    Click(mobile, QStringLiteral("buttonSave"));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_EQ(mobileFile(),
              fixture(QStringLiteral("three-mobiles.mob"))
                      .substr(0, fixture(QStringLiteral("three-mobiles.mob")).size() - 2) +
                  "#3050\nzombie~\nthe zombie~\nA zombie walks here.\n~\n~\n"
                  "b 0 -200 E\n5 15 4 1d1+1 1d6+1\n0 50\n4 6 2\n"
                  "BareHandAttack: 8\nStr: 18\nStrAdd: 50\nE\n$\n");
}

class StockObjectEdit : public ObjectUiTest {};

// The cost of an object whose wear flags the stock file writes as a number: only the
// cost's line changes, and the flags stay as written.
TEST_F(StockObjectEdit, OneFieldOfAStockObjectChangesOneLine) {
    const QString world = StockWorld();
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    ASSERT_TRUE(QFile::copy(world + QStringLiteral("/obj/30.obj"), path(QStringLiteral("30.obj"))));
    QFile(path(QStringLiteral("30.obj"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const std::string before = objectFile();
    formObject* object = openFile(0);
    int index = -1;
    for (int i = 0; i < object->recordCount() && index < 0; ++i) {
        const std::string& wear = object->document()[i].wearFlags;
        if (!wear.empty() && wear.find_first_not_of("0123456789") == std::string::npos &&
            wear != "0") {
            index = i;
        }
    }
    ASSERT_GE(index, 0) << "30.obj has an object with decimal wear flags";
    const std::string wear = object->document()[index].wearFlags;
    object->LoadObject(index);
    Type(object, QStringLiteral("textCost"), QStringLiteral("12345"));
    saveAnswering();
    const auto differ = DifferingLines(before, objectFile());
    ASSERT_TRUE(differ.has_value());
    ASSERT_EQ(differ->size(), 1u);
    EXPECT_NE(LinesOf(objectFile())[static_cast<std::size_t>(differ->front() - 1)].find(" 12345 "),
              std::string::npos);
    EXPECT_EQ(object->document()[index].wearFlags, wear);
}

// An object copied to a new number carries values, applies, extra descriptions and its
// action description.
TEST_F(StockObjectEdit, AnObjectCopiedToANewNumberCarriesEverything) {
    formObject* object = open(QStringLiteral("three-objects.obj"), 1);
    const ObjectRecord original = object->document()[1];
    Type(object, QStringLiteral("textVNum"), QStringLiteral("3090"));
    Click(object, QStringLiteral("buttonSave"));
    ASSERT_EQ(object->recordCount(), 4);
    ObjectRecord copy = object->document()[3];
    EXPECT_EQ(copy.vnum, 3090);
    copy.vnum = original.vnum;
    EXPECT_EQ(copy, original);
    EXPECT_FALSE(original.extraDescs.empty());
    EXPECT_FALSE(original.actionDesc.empty());
}

} // namespace
} // namespace zw::test

namespace zw::test {
namespace {

// Saving every stock record over itself, nothing changed, leaves each file as it was.
template <typename Fixture, typename Editor>
void SaveEveryStockRecordOverItself(Fixture& t, const char* folder, const char* extension,
                                    const char* box) {
    const QString world = StockWorld();
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
    }
    const QString dir = world + QLatin1Char('/') + QString::fromLatin1(folder);
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("*") + QString::fromLatin1(extension)}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile::remove(t.path(name));
        ASSERT_TRUE(QFile::copy(dir + QLatin1Char('/') + name, t.path(name)));
        QFile(t.path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const std::string before = t.readFile(name);
        Editor* editor = t.openZone(name.section(QLatin1Char('.'), 0, 0).toInt(), 0);
        ASSERT_NE(editor, nullptr);
        for (int i = 0; i < editor->recordCount(); ++i) {
            editor->LoadRecord(i);
            Type(editor, QString::fromLatin1(box), t.text(box));
            if (!t.enabled("buttonSave")) {
                continue; // the window's rules keep this record from a Save (an empty text)
            }
            t.messages_.clear();
            t.messages_.answerYes();
            Click(editor, QStringLiteral("buttonSave"));
            ASSERT_EQ(t.messages_.count(), 1u) << name.toStdString() << " record " << i;
        }
        EXPECT_EQ(t.readFile(name), before) << name.toStdString();
        editor->forceClose();
        QFile::remove(t.path(name));
    }
}

class StockRoomsOverThemselves : public RoomUiTest {
    friend void SaveEveryStockRecordOverItself<StockRoomsOverThemselves, formRoom>(
        StockRoomsOverThemselves&, const char*, const char*, const char*);
};
class StockObjectsOverThemselves : public ObjectUiTest {
    friend void SaveEveryStockRecordOverItself<StockObjectsOverThemselves, formObject>(
        StockObjectsOverThemselves&, const char*, const char*, const char*);
};

TEST_F(StockRoomsOverThemselves, EveryStockRoomSavedOverItselfLeavesItsFileAsItWas) {
    SaveEveryStockRecordOverItself<StockRoomsOverThemselves, formRoom>(*this, "wld", ".wld",
                                                                       "textName");
}

TEST_F(StockObjectsOverThemselves, EveryStockObjectSavedOverItselfLeavesItsFileAsItWas) {
    SaveEveryStockRecordOverItself<StockObjectsOverThemselves, formObject>(*this, "obj", ".obj",
                                                                           "textAlias");
}

} // namespace
} // namespace zw::test
