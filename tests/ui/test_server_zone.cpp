// A whole zone built as a builder builds one: from the main window's New items, through the
// room, mobile, object, shop and zone editors and their dialogs. The files land in the
// folder the server tests boot (server/EditorZone.h says what the zone holds and how the
// folder is laid out); this test checks that the editors wrote what was typed.

#include "mobiles/records/MobileReader.h"
#include "mobiles/windows/formMobile.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectTables.h"
#include "objects/windows/formObject.h"
#include "rooms/records/RoomReader.h"
#include "rooms/windows/formRoom.h"
#include "server/EditorZone.h"
#include "server/ServerBoot.h"
#include "shops/records/ShopReader.h"
#include "shops/windows/formShop.h"
#include "ui/ShellTest.h"
#include "worlds/newzone/NewZone.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneTables.h"
#include "zones/windows/formZone.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// The world folders of the two servers (EditorZone.h).
const char* const CircleWorld = EditorZoneServers[0];
const char* const TbaWorld = EditorZoneServers[1];

// One reset command as the builder enters it: its type, whether it runs only after the
// one before it, and its three numbers (-1 where the type has none); and its line in the
// editor's list of commands.
struct Reset {
    char type;
    bool ifFlag;
    std::array<int, 3> args;
    const char* words;
};
// The captain in the guard room with the key and a flask, wielding the sword (position
// 16) and wearing the shield (11); the chest on the tower top with a flask inside; the
// gate closed and locked (state 2) on its north side in 16000 and its south side in 16001.
constexpr Reset Resets[] = {
    {'M',
     false,
     {16000, 1, 16001},
     "Mobile 16000 the guard captain in 16001 The Guard Room (max 1)"},
    {'G', true, {16010, 1, -1}, "  gives the gate key 16010 (max 1)"},
    {'G', true, {16003, 5, -1}, "  gives a leather flask 16003 (max 5)"},
    {'E', true, {16000, 5, 16}, "  equips a gate warden's sword 16000 on wield (max 5)"},
    {'E', true, {16001, 5, 11}, "  equips a kite shield 16001 on shield (max 5)"},
    {'O', false, {16002, 1, 16002}, "Object 16002 an iron chest in 16002 The Tower Top (max 1)"},
    {'P', true, {16003, 5, 16002}, "  puts a leather flask 16003 in an iron chest 16002 (max 5)"},
    {'D', false, {16000, 0, 2}, "Door north of 16000 The Gatehouse closed and locked"},
    {'D', false, {16001, 2, 2}, "Door south of 16001 The Guard Room closed and locked"},
};
static_assert(std::size(Resets) == EditorZoneCommands);

// The zone file's header texts; the builders are tbaMUD's only.
constexpr const char* ZoneName = "The Editor's Gatehouse";
constexpr const char* ZoneBuilders = "The Gatewright";

// The shop's messages, in the order of the file.
constexpr std::array<const char*, ShopMessageCount> ShopSays{
    "%s I have none of that in my stores.",
    "%s You carry no such thing.",
    "%s I do not deal in that.",
    "%s The garrison's purse is empty.",
    "%s You are short of coin, friend.",
    "%s That is %d coins, and be quick.",
    "%s Here are %d coins, a fair price.",
};

class ServerZone : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        EditorFactories editors;
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        editors.mobile = [](Globals& g) { return std::make_unique<formMobile>(g); };
        editors.object = [](Globals& g) { return std::make_unique<formObject>(g); };
        editors.shop = [](Globals& g) { return std::make_unique<formShop>(g); };
        editors.zone = [](Globals& g) { return std::make_unique<formZone>(g); };
        startMain(std::move(editors));
    }

    static QString zoneFile(const char* kind, const char* world = CircleWorld) {
        return QString::fromLatin1(EditorZoneDir) + QLatin1Char('/') + QLatin1String(world) +
               QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') +
               QString::number(EditorZone) + QLatin1Char('.') + QLatin1String(kind);
    }

    // The folder the server tests boot, emptied: a world folder of the servers' layout for
    // each server.
    static void makeEditorZoneDir() {
        fs::remove_all(EditorZoneDir);
        for (const char* world : EditorZoneServers) {
            for (const char* kind : EditorZoneKinds) {
                fs::create_directories(fs::path(EditorZoneDir) / world / kind);
            }
        }
    }

    // Creates the zone's file of `kind` in the world folder `world` through the New item
    // `menuItem`; the editor window.
    QWidget* newFile(const char* menuItem, const char* kind, const char* window,
                     const char* world = CircleWorld) {
        return newFileAt(menuItem, zoneFile(kind, world), window);
    }
    // Creates the file `path` through the New item `menuItem`; the editor window.
    QWidget* newFileAt(const char* menuItem, const QString& path, const char* window) {
        files_.choose(path);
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

    // The zone file of the world folder `world` through the Zone New item: the server
    // chosen on the window, the header (tbaMUD's with its builders), then every reset
    // command entered in the command fields and saved on its own.
    void buildZoneFile(const char* world, Dialect dialect) {
        if (!newFile("menuZoneNew", "zon", "formZone", world)) {
            return;
        }
        const bool tba = dialect == Dialect::Tba;
        pick(editor_, {tba ? "optionTba" : "optionCircle"});
        fill(editor_, {{"textName", ZoneName}, {"textTop", "16099"}, {"textLifespan", "20"}});
        if (tba) {
            fill(editor_, {{"textBuilders", ZoneBuilders}});
        }
        pick(editor_, {"optionResetEmpty"});
        for (const Reset& reset : Resets) {
            Click(editor_, QStringLiteral("buttonNew"));
            Click(editor_, QStringLiteral("optionCommand") + QLatin1Char(reset.type));
            // A new E, G or P starts with the box ticked.
            if (Child<QCheckBox>(editor_, "checkIfFlag")->isChecked() != reset.ifFlag) {
                Click(editor_, QStringLiteral("checkIfFlag"));
            }
            // A vnum, a position, a direction or a state is chosen in its picker (which
            // offers the names read from the world folder); the most that may exist is
            // typed.
            const CommandTypeDef* def = FindCommandType(reset.type);
            for (std::size_t i = 0; def && i < 3; ++i) {
                const QString n = QString::number(i + 1);
                if (def->args[i] == ArgKind::None) {
                    EXPECT_FALSE(
                        Child<QLineEdit>(editor_, QStringLiteral("textArg") + n)->isVisible())
                        << reset.type << " has no number " << i + 1;
                } else if (def->args[i] == ArgKind::Max) {
                    Type(editor_, QStringLiteral("textArg") + n, QString::number(reset.args[i]));
                } else {
                    Pick(editor_, QStringLiteral("comboArg") + n, reset.args[i]);
                }
            }
            Click(editor_, QStringLiteral("buttonSave"));
        }
        QStringList shown;
        for (const Reset& reset : Resets) {
            shown << QString::fromLatin1(reset.words);
        }
        EXPECT_EQ(ShownLines(Child<QListWidget>(editor_, QStringLiteral("listZoneCommands"))),
                  shown)
            << world;
        EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Zone Editor [160.zon, %1]")
                                              .arg(QString::fromLatin1(DialectName(dialect))))
            << world;
        done();
    }

    // Copies the CircleMUD world folder's room, mobile, object and shop files into the
    // tbaMUD one, as a builder takes the zone to the other server.
    static void copyToTbaWorld() {
        for (const char* kind : {"wld", "mob", "obj", "shp"}) {
            fs::copy_file(zoneFile(kind).toStdString(), zoneFile(kind, TbaWorld).toStdString(),
                          fs::copy_options::overwrite_existing);
        }
    }

    QWidget* editor_ = nullptr;
};

TEST_F(ServerZone, TheEditorWindowsWriteTheZoneTheServersBoot) {
    makeEditorZoneDir();
    // Rooms: the gatehouse and the tower top first.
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

    next("16002");
    fill(editor_, {{"textName", "The Tower Top"}});
    write(editor_, "textDesc", {"Wind whips across the battlements."});
    pick(editor_, {"optionSecTypeHills"});
    passage("Down", "16001");
    save();

    // The guard room last: the editor puts it between the other two, where the servers'
    // search by number finds it (the zone's commands load the captain there and close its
    // door).
    next("16001");
    fill(editor_, {{"textName", "The Guard Room"}});
    write(editor_, "textDesc", {"Bunks line the walls. A stair climbs to the tower."});
    pick(editor_, {"optionSecTypeInside", "checkBitVIndoors", "checkBitVNoMob"});
    gate("South", "16000");
    passage("Up", "16002");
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

    // The captain's shop, in the guard room: flasks always for sale, swords and armour
    // bought.
    ASSERT_NE(newFile("menuShopNew", "shp", "formShop"), nullptr);
    EXPECT_EQ(Child<QLineEdit>(editor_, QStringLiteral("textVNum"))->text(),
              QStringLiteral("16000"));
    Pick(editor_, QStringLiteral("comboKeeper"), 16000);
    Pick(editor_, QStringLiteral("comboProduct"), 16003);
    Click(editor_, QStringLiteral("buttonAddProduct"));
    fill(editor_, {{"textBuyFactor", "1.3"}, {"textSellFactor", "0.4"}});
    for (const auto& [type, keywords] :
         {std::pair{ObjectTypeWeapon, "sword"}, std::pair{ObjectTypeArmor, ""}}) {
        Pick(editor_, QStringLiteral("comboBuyType"), type);
        fill(editor_, {{"textBuyKeywords", keywords}});
        Click(editor_, QStringLiteral("buttonAddBuyType"));
    }
    for (std::size_t i = 0; i < ShopSays.size(); ++i) {
        Type(editor_, QStringLiteral("textMessage%1").arg(i), QString::fromLatin1(ShopSays[i]));
    }
    pick(editor_, {"optionTemperNothing", "checkWillFight", "checkNoEvil"});
    Pick(editor_, QStringLiteral("comboRoom"), 16001);
    Click(editor_, QStringLiteral("buttonAddRoom"));
    fill(editor_,
         {{"textOpen1", "6"}, {"textClose1", "12"}, {"textOpen2", "14"}, {"textClose2", "22"}});
    save();
    EXPECT_EQ(ShownLines(Child<QListWidget>(editor_, QStringLiteral("listShopSelect"))),
              QStringList{QStringLiteral("16000 the guard captain")});
    for (const auto& [list, line] : {std::pair{"listProducts", "16003 a leather flask"},
                                     std::pair{"listRooms", "16001 The Guard Room"}}) {
        EXPECT_EQ(ShownLines(Child<QListWidget>(editor_, QString::fromLatin1(list))),
                  QStringList{QString::fromLatin1(line)});
    }
    EXPECT_EQ(Child<QLabel>(editor_, QStringLiteral("labelBuyPrice"))->text(),
              QStringLiteral("130 coins for a 100-coin item"));
    done();

    // The zone file in each server's form.
    buildZoneFile(CircleWorld, Dialect::Circle);
    copyToTbaWorld();
    buildZoneFile(TbaWorld, Dialect::Tba);
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();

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

    const Result<ShopDocument> readShops = LoadShops(zoneFile("shp").toStdString());
    ASSERT_TRUE(readShops.ok()) << FormatError(readShops.error());
    ASSERT_EQ(readShops.value().entries.size(), static_cast<std::size_t>(EditorZoneShops));
    const ShopRecord& shop = readShops.value().entries[0].record;
    EXPECT_EQ(shop.vnum, 16000);
    EXPECT_EQ(shop.keeper, 16000);
    EXPECT_EQ(shop.products, std::vector<std::int32_t>{16003});
    EXPECT_EQ(shop.rooms, std::vector<std::int32_t>{16001});
    EXPECT_DOUBLE_EQ(shop.buyFactor, 1.3);
    EXPECT_DOUBLE_EQ(shop.sellFactor, 0.4);
    ASSERT_EQ(shop.buyTypes.size(), 2u);
    EXPECT_EQ(std::tie(shop.buyTypes[0].type, shop.buyTypes[0].keywords),
              std::tuple(ObjectTypeWeapon, std::string("sword")));
    EXPECT_EQ(std::tie(shop.buyTypes[1].type, shop.buyTypes[1].keywords),
              std::tuple(ObjectTypeArmor, std::string()));
    for (std::size_t i = 0; i < ShopSays.size(); ++i) {
        EXPECT_EQ(shop.messages[i], ShopSays[i]) << "message " << i;
    }
    EXPECT_EQ(shop.temper, 2);
    EXPECT_EQ(shop.flags, 1) << "fights players who attack";
    EXPECT_EQ(shop.noTrade, 2) << "not with evil players";
    EXPECT_EQ((std::array{shop.open1, shop.close1, shop.open2, shop.close2}),
              (std::array{6, 12, 14, 22}));

    // The zone file of each server: the header and every command as entered, the G
    // commands with as many numbers as the server reads.
    for (const auto& [world, dialect, gLine] :
         {std::tuple{CircleWorld, Dialect::Circle, "G 1 16010 1 \t"},
          std::tuple{TbaWorld, Dialect::Tba, "G 1 16010 1 -1 \t"}}) {
        const Result<ZoneDocument> read = LoadZone(zoneFile("zon", world).toStdString());
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        const ZoneDocument& zone = read.value();
        EXPECT_EQ(zone.dialect, dialect) << world;
        const ZoneHeader& h = zone.header;
        EXPECT_EQ(h.number, EditorZone) << world;
        EXPECT_EQ(h.name, ZoneName) << world;
        EXPECT_EQ(h.builders, dialect == Dialect::Tba ? ZoneBuilders : "") << world;
        EXPECT_EQ((std::array{h.bottom, h.top, h.lifespan, h.resetMode}),
                  (std::array{16000, 16099, 20, 1}))
            << world;
        ASSERT_EQ(zone.commandCount(), static_cast<int>(std::size(Resets))) << world;
        for (int i = 0; i < zone.commandCount(); ++i) {
            const ZoneCommand& c = zone.command(i);
            const Reset& r = Resets[i];
            EXPECT_EQ(c.type, r.type) << world << " command " << i;
            EXPECT_EQ(c.ifFlag, r.ifFlag ? 1 : 0) << world << " command " << i;
            EXPECT_EQ((std::array{c.arg1, c.arg2, c.arg3}), r.args) << world << " command " << i;
        }
        EXPECT_TRUE(zone.command(1).raw.starts_with(gLine)) << world << ": " << zone.command(1).raw;
    }
}

// A builder's new zone beside a stock world, each file made by New and added to its index
// where New offers it: zone 45 in CircleMUD's world, in tbaMUD's (which has a zone 45) the
// first free number above it. Its room, mobile, object, zone file and shop boot clean.
TEST_F(ServerZone, ANewZoneAddedToTheIndexesWhereNewOffersBootsInEachServer) {
    for (const server::ServerDef& server : {server::CircleMud, server::TbaMud}) {
        SCOPED_TRACE(server.name);
        if (const std::string why = server::WhyNoServer(server); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
        const server::Boot baseline = server::BootWorld(server, server::StockWorld(server));
        server::WorldCopy world(server::StockWorld(server));
        const bool tba = std::string(server.name) == "tbamud";
        std::int32_t zone = 45;
        const std::vector<ZoneOfWorld> zones = ZonesOfWorld(world.path().string());
        while (std::any_of(zones.begin(), zones.end(),
                           [zone](const ZoneOfWorld& z) { return z.number == zone; }) ||
               !ProposedSpan(zones, zone, tba ? Dialect::Tba : Dialect::Circle)) {
            ++zone;
        }
        const QString n = QString::number(zone);
        const QString v = QString::number(zone * 100);
        const auto file = [&](const char* kind) {
            return QString::fromStdString((world.path() / kind).string()) + QLatin1Char('/') + n +
                   QLatin1Char('.') + QLatin1String(kind);
        };
        // Every New below asks to add its file to the folder's index.
        const auto made = [&](const char* item, const char* kind, const char* window) {
            messages_.answerYes();
            return newFileAt(item, file(kind), window) != nullptr;
        };

        ASSERT_TRUE(made("menuRoomNew", "wld", "formRoom"));
        fill(editor_, {{"textVNum", qPrintable(v)}, {"textName", "The Builder's Yard"}});
        write(editor_, "textDesc", {"Planks and stones lie about."});
        save();
        done();

        ASSERT_TRUE(made("menuMobileNew", "mob", "formMobile"));
        fill(editor_, {{"textVNum", qPrintable(v)},
                       {"textAlias", "builder"},
                       {"textSDesc", "the builder"},
                       {"textLDesc", "The builder measures the yard."},
                       {"textLevel", "5"}});
        pick(editor_, {"optionMale"});
        save();
        done();

        ASSERT_TRUE(made("menuObjectNew", "obj", "formObject"));
        fill(editor_, {{"textVNum", qPrintable(v)}});
        describeObject("hammer", "a hammer", "A hammer lies here.");
        pick(editor_, {"optionOther", "checkTake", "checkHold"});
        fill(editor_, {{"textWeight", "2"}, {"textCost", "5"}, {"textRPD", "1"}});
        save();
        done();

        ASSERT_TRUE(made("menuZoneNew", "zon", "formZone"));
        fill(editor_, {{"textName", "The Builder's Zone"},
                       {"textBottom", qPrintable(v)},
                       {"textTop", qPrintable(QString::number(zone * 100 + 99))}});
        if (tba) {
            fill(editor_, {{"textBuilders", "Ayla"}});
        }
        for (const char type : {'M', 'O'}) {
            Click(editor_, QStringLiteral("buttonNew"));
            Click(editor_, QStringLiteral("optionCommand") + QLatin1Char(type));
            Pick(editor_, QStringLiteral("comboArg1"), zone * 100);
            Type(editor_, QStringLiteral("textArg2"), QStringLiteral("1"));
            Pick(editor_, QStringLiteral("comboArg3"), zone * 100);
            Click(editor_, QStringLiteral("buttonSave"));
        }
        done();

        ASSERT_TRUE(made("menuShopNew", "shp", "formShop"));
        Pick(editor_, QStringLiteral("comboKeeper"), zone * 100);
        Pick(editor_, QStringLiteral("comboProduct"), zone * 100);
        Click(editor_, QStringLiteral("buttonAddProduct"));
        Pick(editor_, QStringLiteral("comboRoom"), zone * 100);
        Click(editor_, QStringLiteral("buttonAddRoom"));
        save();
        done();
        EXPECT_EQ(messages_.unused(), 0u) << "a New offered no index";

        for (const char* kind : {"wld", "mob", "obj", "zon", "shp"}) {
            const std::vector<std::string> listed =
                server::IndexEntries(world.path() / kind / "index");
            EXPECT_EQ(std::count(listed.begin(), listed.end(), (n + "." + kind).toStdString()), 1)
                << kind;
        }
        const server::Boot boot = server::BootWorld(server, world.path());
        EXPECT_TRUE(server::BootedClean(boot));
        EXPECT_TRUE(server::CountsAre(boot, baseline, {1, 1, 1}));
    }
}

} // namespace
} // namespace zw::test
