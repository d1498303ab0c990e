// A whole zone built as a builder builds one: from the main window's New items, through the
// room, mobile and object editors and their dialogs. The files land in the folder the
// server tests boot (server/EditorZone.h says what the zone holds); this test checks that
// the editor wrote what was typed.

#include "mobiles/records/MobileReader.h"
#include "mobiles/windows/formMobile.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectTables.h"
#include "objects/windows/formObject.h"
#include "rooms/records/RoomReader.h"
#include "rooms/windows/formRoom.h"
#include "server/EditorZone.h"
#include "ui/ShellTest.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <memory>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

class ServerZone : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fs::remove_all(EditorZoneDir);
        for (const char* kind : {"wld", "mob", "obj"}) {
            fs::create_directories(fs::path(EditorZoneDir) / kind);
        }
        EditorFactories editors;
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        editors.mobile = [](Globals& g) { return std::make_unique<formMobile>(g); };
        editors.object = [](Globals& g) { return std::make_unique<formObject>(g); };
        startMain(std::move(editors));
    }

    static QString zoneFile(const char* kind) {
        return QString::fromLatin1(EditorZoneDir) + QLatin1Char('/') + QLatin1String(kind) +
               QLatin1Char('/') + QString::number(EditorZone) + QLatin1Char('.') +
               QLatin1String(kind);
    }

    // Creates the zone's file of `kind` through the New item `menuItem`; the editor window.
    QWidget* newFile(const char* menuItem, const char* kind, const char* window) {
        files_.choose(zoneFile(kind));
        EXPECT_TRUE(trigger(QString::fromLatin1(menuItem)));
        editor_ = FindWindow(QString::fromLatin1(window));
        EXPECT_NE(editor_, nullptr) << window << " did not open";
        return editor_;
    }
    // Closes the editor with Done; the main window takes over again.
    void done() {
        Click(editor_, QStringLiteral("buttonDone"));
        EXPECT_TRUE(main_->isEnabled());
        editor_ = nullptr;
    }

    // Opens a dialog of `from` through its button.
    QWidget* open(QWidget* from, const char* button, const char* window) {
        Click(from, QString::fromLatin1(button));
        QWidget* dialog = FindWindow(QString::fromLatin1(window));
        EXPECT_NE(dialog, nullptr) << window << " did not open";
        return dialog;
    }

    // Clicks each check box or option of `window` the list names.
    static void pick(QWidget* window, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (auto* b = Child<QAbstractButton>(window, QString::fromLatin1(name))) {
                EXPECT_TRUE(b->isEnabled()) << name;
                b->click();
                Settle();
            }
        }
    }
    // Types into each field of `window` the table names.
    static void fill(QWidget* window,
                     std::initializer_list<std::pair<const char*, const char*>> fields) {
        for (const auto& [name, text] : fields) {
            Type(window, QString::fromLatin1(name), QString::fromLatin1(text));
        }
    }
    // Types `lines` into the text box `name` of `window`, Enter between them.
    static void write(QWidget* window, const char* name, std::initializer_list<const char*> lines) {
        auto* box = Child<QPlainTextEdit>(window, QString::fromLatin1(name));
        if (!box) {
            return;
        }
        box->setFocus();
        bool first = true;
        for (const char* line : lines) {
            if (!first) {
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTest::keyClicks(box, QString::fromLatin1(line));
            first = false;
        }
        Settle();
    }

    // Adds an extra description through the dialog the editor's button `button` opens.
    void addExtraDesc(const char* button, const char* window, const char* keywords,
                      const char* text) {
        QWidget* dialog = open(editor_, button, window);
        if (!dialog) {
            return;
        }
        fill(dialog, {{"textKeywords", keywords}});
        write(dialog, "textDesc", {text});
        Click(dialog, QStringLiteral("buttonAdd"));
        Click(dialog, QStringLiteral("buttonDone"));
    }

    // Sets up the exit of `direction` ("North") to `toVnum` as a door with the zone's key.
    void gate(const char* direction, const char* toVnum) {
        const QString d = QString::fromLatin1(direction);
        pick(editor_, {qPrintable(QStringLiteral("checkExit") + d)});
        Type(editor_, QStringLiteral("text") + d + QStringLiteral("ToVNum"),
             QString::fromLatin1(toVnum));
        QWidget* door = open(editor_, qPrintable(QStringLiteral("buttonExit") + d), "formRoomDoor");
        if (!door) {
            return;
        }
        pick(door, {"optionDoor"});
        fill(door, {{"textKeyVNum", "16010"}, {"textKeywords", "gate iron"}});
        write(door, "textDesc", {"A gate of black iron bars."});
        Click(door, QStringLiteral("buttonDone"));
    }
    // An exit without a door.
    void passage(const char* direction, const char* toVnum) {
        const QString d = QString::fromLatin1(direction);
        pick(editor_, {qPrintable(QStringLiteral("checkExit") + d)});
        Type(editor_, QStringLiteral("text") + d + QStringLiteral("ToVNum"),
             QString::fromLatin1(toVnum));
    }

    // Starts the next record of the open editor under `vnum`.
    void next(const char* vnum) {
        Click(editor_, QStringLiteral("buttonNew"));
        Type(editor_, QStringLiteral("textVNum"), QString::fromLatin1(vnum));
    }
    void save() { Click(editor_, QStringLiteral("buttonSave")); }

    // The object's values through the values dialog.
    void values(std::initializer_list<std::pair<const char*, const char*>> fields) {
        if (QWidget* dialog = open(editor_, "buttonValues", "formObjectValues")) {
            fill(dialog, fields);
            Click(dialog, QStringLiteral("buttonDone"));
        }
    }
    // Chooses in a picker of the values dialog, then closes both.
    void valuesPicked(std::initializer_list<std::pair<const char*, const char*>> fields,
                      const char* button, const char* picker,
                      std::initializer_list<const char*> choices) {
        QWidget* dialog = open(editor_, "buttonValues", "formObjectValues");
        if (!dialog) {
            return;
        }
        fill(dialog, fields);
        if (QWidget* p = open(dialog, button, picker)) {
            pick(p, choices);
            Click(p, QStringLiteral("buttonDone"));
        }
        Click(dialog, QStringLiteral("buttonDone"));
    }
    // Adds the applies (affect option, value) through the affects dialog.
    void applies(std::initializer_list<std::pair<const char*, const char*>> list) {
        QWidget* dialog = open(editor_, "buttonObjectAffects", "formObjectAffects");
        if (!dialog) {
            return;
        }
        for (const auto& [option, value] : list) {
            pick(dialog, {option});
            fill(dialog, {{"textValue", value}});
            Click(dialog, QStringLiteral("buttonAdd"));
        }
        Click(dialog, QStringLiteral("buttonDone"));
    }
    // The three texts every object has.
    void describeObject(const char* alias, const char* shortDesc, const char* longDesc) {
        fill(editor_, {{"textAlias", alias}, {"textSDesc", shortDesc}, {"textLDesc", longDesc}});
    }

    QWidget* editor_ = nullptr;
};

TEST_F(ServerZone, TheEditorWindowsWriteTheZoneTheServersBoot) {
    // Rooms, in vnum order.
    ASSERT_NE(newFile("menuRoomNew", "wld", "formRoom"), nullptr);
    EXPECT_EQ(Child<QLineEdit>(editor_, QStringLiteral("textVNum"))->text(),
              QStringLiteral("16000"));
    fill(editor_, {{"textName", "The Gatehouse"}});
    write(editor_, "textDesc",
          {"A squat stone gatehouse guards the way north.", "A brass plaque hangs by the gate."});
    pick(editor_, {"optionSecTypeCity", "checkBitVIndoors"});
    gate("North", "16001");
    addExtraDesc("buttonExtraDescs", "formRoomExtraDescs", "plaque brass",
                 "The plaque reads: 'Knock and wait.'");
    save();

    next("16001");
    fill(editor_, {{"textName", "The Guard Room"}});
    write(editor_, "textDesc", {"Bunks line the walls. A stair climbs to the tower."});
    pick(editor_, {"optionSecTypeInside", "checkBitVIndoors", "checkBitVNoMob"});
    gate("South", "16000");
    passage("Up", "16002");
    save();

    next("16002");
    fill(editor_, {{"textName", "The Tower Top"}});
    write(editor_, "textDesc", {"Wind whips across the battlements."});
    pick(editor_, {"optionSecTypeHills"});
    passage("Down", "16001");
    save();
    done();

    // The mobile, with detailed description, flags and E-specs.
    ASSERT_NE(newFile("menuMobileNew", "mob", "formMobile"), nullptr);
    fill(editor_, {{"textVNum", "16000"},
                   {"textAlias", "captain guard"},
                   {"textSDesc", "the guard captain"},
                   {"textLDesc", "The guard captain watches the gate."},
                   {"textLevel", "8"},
                   {"textTHAC0", "14"},
                   {"textAC", "3"},
                   {"textAlign", "350"},
                   {"textGold", "40"},
                   {"textXP", "2400"},
                   {"textMHPNumD", "4"},
                   {"textMHPSizeD", "10"},
                   {"textMHPPlus", "30"},
                   {"textBHDNumD", "1"},
                   {"textBHDSizeD", "6"},
                   {"textBHDPlus", "2"}});
    pick(editor_, {"optionMale"});
    if (QWidget* d = open(editor_, "buttonDDesc", "formMobileDesc")) {
        write(d, "textDesc", {"A scarred veteran with the key of the gate on his belt."});
        Click(d, QStringLiteral("buttonDone"));
    }
    if (QWidget* d = open(editor_, "buttonActionBitV", "formMobileAction")) {
        pick(d, {"checkSentinel", "checkHelper"});
        Click(d, QStringLiteral("buttonDone"));
    }
    if (QWidget* d = open(editor_, "buttonAffectBitV", "formMobileAffect")) {
        pick(d, {"checkInfravision"});
        Click(d, QStringLiteral("buttonDone"));
    }
    if (QWidget* d = open(editor_, "buttonESpecs", "formMobileESpecs")) {
        pick(d, {"optionBHASlash"});
        fill(d, {{"textStr", "18"}, {"textStrAdd", "50"}, {"textDex", "15"}});
        Click(d, QStringLiteral("buttonDone"));
    }
    save();
    done();

    // Objects of five types, in vnum order.
    ASSERT_NE(newFile("menuObjectNew", "obj", "formObject"), nullptr);
    fill(editor_, {{"textVNum", "16000"}});
    describeObject("sword gate", "a gate warden's sword", "A broad sword lies here.");
    pick(editor_, {"optionWeapon", "checkTake", "checkWield", "checkMagic"});
    fill(editor_, {{"textWeight", "8"}, {"textCost", "300"}, {"textRPD", "30"}});
    valuesPicked({{"textWeaponNumD", "2"}, {"textWeaponSizeD", "5"}}, "buttonWeaponType",
                 "formObjectWType", {"optionSlash"});
    applies({{"optionHitRoll", "1"}, {"optionDamRoll", "2"}});
    addExtraDesc("buttonEDescs", "formObjectExtraDescs", "blade",
                 "The blade is etched with a gate.");
    save();

    next("16001");
    describeObject("shield kite", "a kite shield", "A kite shield leans here.");
    pick(editor_, {"optionArmor", "checkTake", "checkShield"});
    fill(editor_, {{"textWeight", "10"}, {"textCost", "120"}, {"textRPD", "12"}});
    values({{"textArmorACApply", "4"}});
    applies({{"optionStr", "1"}, {"optionSavingSpell", "-2"}});
    save();

    next("16002");
    describeObject("chest iron", "an iron chest", "An iron chest stands in the corner.");
    pick(editor_, {"optionContainer"});
    fill(editor_, {{"textWeight", "200"}, {"textCost", "50"}, {"textRPD", "0"}});
    valuesPicked({{"textContainerCapacity", "100"}, {"textContainerKey", "16010"}},
                 "buttonContainerState", "formObjectContainerState",
                 {"checkCloseable", "checkClosed", "checkLocked"});
    save();

    next("16003");
    // Both servers want a drink container's liquid as its last alias.
    describeObject("flask leather beer", "a leather flask",
                   "A leather flask has been dropped here.");
    pick(editor_, {"optionDrinkCon", "checkTake", "checkHold"});
    fill(editor_, {{"textWeight", "3"}, {"textCost", "10"}, {"textRPD", "1"}});
    valuesPicked({{"textDrinkConFountainCapacity", "8"}, {"textDrinkConFountainRemaining", "8"}},
                 "buttonDrinkConFountainLiquid", "formObjectLiquids", {"optionBeer"});
    save();

    next("16010");
    describeObject("key gate", "the gate key", "A heavy iron key lies here.");
    pick(editor_, {"optionKey", "checkTake", "checkHold", "checkNoRent"});
    fill(editor_, {{"textWeight", "1"}, {"textCost", "1"}, {"textRPD", "0"}});
    save();
    done();
    EXPECT_EQ(messages_.count(), 0u);

    // What the editor wrote, read back by the core's readers.
    const Result<RoomDocument> readRooms = LoadRooms(zoneFile("wld").toStdString());
    ASSERT_TRUE(readRooms.ok()) << FormatError(readRooms.error());
    const RoomDocument& rooms = readRooms.value();
    ASSERT_EQ(rooms.size(), EditorZoneRooms);
    const RoomRecord& gatehouse = rooms[0];
    const RoomRecord& guardRoom = rooms[1];
    EXPECT_EQ(gatehouse.vnum, 16000);
    EXPECT_EQ(guardRoom.vnum, 16001);
    EXPECT_EQ(rooms[2].vnum, 16002);
    EXPECT_EQ(gatehouse.roomFlags, "d");
    EXPECT_EQ(guardRoom.roomFlags, "cd");
    EXPECT_EQ(gatehouse.extraDescs[0].keywords, "plaque brass");
    for (const auto& [room, direction, to] :
         {std::tuple{&gatehouse, North, 16001}, std::tuple{&guardRoom, South, 16000}}) {
        const ExitRecord& exit = room->exits[direction];
        EXPECT_EQ(exit.toVnum, to) << room->vnum;
        EXPECT_EQ(exit.doorFlag, 1) << room->vnum;
        EXPECT_EQ(exit.keyVnum, 16010) << room->vnum;
        EXPECT_EQ(exit.keywords, "gate iron") << room->vnum;
    }
    EXPECT_EQ(guardRoom.exits[Up].toVnum, 16002);
    EXPECT_EQ(rooms[2].exits[Down].toVnum, 16001);

    const Result<MobileDocument> readMobiles = LoadMobiles(zoneFile("mob").toStdString());
    ASSERT_TRUE(readMobiles.ok()) << FormatError(readMobiles.error());
    const MobileDocument& mobiles = readMobiles.value();
    ASSERT_EQ(mobiles.size(), EditorZoneMobiles);
    const MobileRecord& captain = mobiles[0];
    EXPECT_EQ(captain.vnum, 16000);
    EXPECT_EQ(captain.mobType, "E");
    EXPECT_EQ(captain.actionFlags, "bm");
    EXPECT_EQ(captain.hitPointDice, "4d10+30");
    EXPECT_EQ(captain.bareHandAttack, 3);
    EXPECT_EQ(captain.strength, 18);
    EXPECT_EQ(captain.strengthAdd, 50);

    const Result<ObjectDocument> readObjects = LoadObjects(zoneFile("obj").toStdString());
    ASSERT_TRUE(readObjects.ok()) << FormatError(readObjects.error());
    const ObjectDocument& objects = readObjects.value();
    ASSERT_EQ(objects.size(), EditorZoneObjects);
    struct Written {
        int vnum;
        int type;
        std::array<int, 4> values;
        int applies;
    };
    const Written expected[] = {
        {16000, ObjectTypeWeapon, {0, 2, 5, 3}, 2},
        {16001, ObjectTypeArmor, {4, 0, 0, 0}, 2},
        {16002, ObjectTypeContainer, {100, 13, 16010, 0}, 0},
        {16003, ObjectTypeDrinkCon, {8, 8, 1, 0}, 0},
        {16010, ObjectTypeKey, {0, 0, 0, 0}, 0},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ObjectRecord& o = objects[static_cast<int>(i)];
        const Written& w = expected[i];
        EXPECT_EQ(o.vnum, w.vnum);
        EXPECT_EQ(o.type, w.type) << w.vnum;
        EXPECT_EQ((std::array<int, 4>{o.value0, o.value1, o.value2, o.value3}), w.values) << w.vnum;
        EXPECT_EQ(static_cast<int>(o.affects.size()), w.applies) << w.vnum;
    }
}

} // namespace
} // namespace zw::test
