// The flag boxes of a tbaMUD file are tbaMUD's: the room's, the mobile's actions, the
// object's effects, types and permanent affects show what a stock file holds, a tick
// changes that one field of the file, and flags without a box (the server's own marks,
// the fields after the first) survive it. A CircleMUD file keeps CircleMUD's tables.

#include "rooms/records/RoomReader.h"
#include "ui/MobileUiTest.h"
#include "ui/ObjectUiTest.h"
#include "ui/RoomUiTest.h"
#include "ui/StockTbaFiles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zw::test {
namespace {

// One record of a file, the boxes its flags tick and the box the builder then ticks.
struct FlagEdit {
    const char* what;
    int zone;            // the file is `zone`.`kind`
    std::string written; // the file's text; "" takes tbaMUD's stock file of the zone
    int record;
    const char* dialogButton; // the button of the dialog that holds the boxes, or nullptr
    const char* dialogName;
    std::vector<const char*> ticked; // boxes (and options) the record's flags tick
    std::vector<const char*> clear;  // boxes it leaves clear
    const char* tick;
    std::string lineBefore; // the record's flags line before and after the Save
    std::string lineAfter;
};

template <typename Base> class TbaFlags : public Base {
protected:
    // The window of the boxes: the editor, or the dialog its `dialogButton` opens.
    static QWidget* boxesOf(QWidget* editor, const char* dialogButton, const char* dialogName) {
        if (!dialogButton) {
            return editor;
        }
        return Click(editor, QString::fromLatin1(dialogButton))
                   ? FindWindow(QString::fromLatin1(dialogName))
                   : nullptr;
    }

    // Runs the edits of `cases` on files of `kind` ("wld", "mob", "obj").
    void runEdits(const char* kind, const std::vector<FlagEdit>& cases) {
        for (const FlagEdit& c : cases) {
            SCOPED_TRACE(c.what);
            const QString name = QStringLiteral("%1.%2").arg(c.zone).arg(QString::fromLatin1(kind));
            if (c.written.empty()) {
                if (!CopyStock(kind, this->path(name), c.zone)) {
                    GTEST_SKIP()
                        << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
                }
            } else {
                this->writeFile(name, c.written);
            }
            const std::string before = this->readFile(name);
            ASSERT_NE(before.find("\n" + c.lineBefore + "\n"), std::string::npos);
            QWidget* window =
                boxesOf(this->openZone(c.zone, c.record), c.dialogButton, c.dialogName);
            ASSERT_NE(window, nullptr);
            for (const auto& [names, ticked] :
                 {std::pair{&c.ticked, true}, std::pair{&c.clear, false}}) {
                for (const char* box : *names) {
                    auto* button = Child<QAbstractButton>(window, QString::fromLatin1(box));
                    ASSERT_NE(button, nullptr) << box;
                    EXPECT_TRUE(button->isVisible()) << box;
                    EXPECT_EQ(button->isChecked(), ticked) << box;
                }
            }
            auto* box = Child<QCheckBox>(window, QString::fromLatin1(c.tick));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            box->click();
            Settle();
            if (c.dialogButton) {
                Click(window, QStringLiteral("buttonDone"));
            }
            this->saveAnswering();
            const std::string after = this->readFile(name);
            const auto differ = DifferingLines(before, after);
            ASSERT_TRUE(differ.has_value()) << "the Save added or removed lines";
            ASSERT_EQ(differ->size(), 1u);
            const auto at = static_cast<std::size_t>(differ->front() - 1);
            EXPECT_EQ(LinesOf(after)[at], c.lineAfter + "\n");
            EXPECT_EQ(LinesOf(before)[at], c.lineBefore + "\n");
            this->editor_->forceClose();
            this->editor_.reset();
        }
    }

    // Opens `file` as zone 30's and expects the tbaMUD-only controls of `names` hidden.
    void expectHidden(const QString& fileName, const std::string& file,
                      std::initializer_list<const char*> names, const char* dialogButton = nullptr,
                      const char* dialogName = nullptr) {
        this->writeFile(fileName, file);
        QWidget* window = boxesOf(this->openZone(30, 0), dialogButton, dialogName);
        ASSERT_NE(window, nullptr);
        for (const char* name : names) {
            // A dialog built for CircleMUD's table has no such box at all.
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
            EXPECT_TRUE(button == nullptr || !button->isVisible()) << name;
        }
    }
};

class TbaRoomFlags : public TbaFlags<RoomUiTest> {};

TEST_F(TbaRoomFlags, ShowWhatTheFileHoldsAndATickChangesTheFlagsAlone) {
    runEdits("wld",
             {
                 // 2056: Indoors and House.
                 {"a stock house",
                  103,
                  "",
                  82,
                  nullptr,
                  nullptr,
                  {"checkBitVIndoors", "checkBitVHouse"},
                  {"checkBitVHouseCrash", "checkBitVAtrium", "checkBitVOLC", "checkBitVWorldMap"},
                  "checkBitVWorldMap",
                  "103 2056 0 0 0 0",
                  "103 dlq 0 0 0 0"},
                 // 32776: Indoors and the mark of a path search (p), which has no box.
                 {"a stock room with the search mark",
                  46,
                  "",
                  0,
                  nullptr,
                  nullptr,
                  {"checkBitVIndoors"},
                  {"checkBitVHouse"},
                  "checkBitVHouse",
                  "46 32776 0 0 0 0",
                  "46 dlp 0 0 0 0"},
                 {"flags in the second to fourth fields",
                  30,
                  "#3000\nA~\n~\n30 a z 0 D 0\nS\n$~\n",
                  0,
                  nullptr,
                  nullptr,
                  {"checkBitVDark"},
                  {"checkBitVNoMob", "checkBitVWorldMap"},
                  "checkBitVNoMob",
                  "30 a z 0 D 0",
                  "30 ac z 0 D 0"},
             });
}

// Both servers' sectors 8 and 9: every stock room of either shows its option ticked.
TEST_F(TbaRoomFlags, StockFlyingAndUnderwaterRoomsShowTheirSector) {
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    if (world.isEmpty() || !QDir(world + QStringLiteral("/wld")).exists()) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
    }
    const std::map<int, const char*> options = {{8, "optionSecTypeFlying"},
                                                {9, "optionSecTypeUnderwater"}};
    std::map<int, int> shown;
    const QStringList files =
        QDir(world + QStringLiteral("/wld")).entryList({QStringLiteral("*.wld")}, QDir::Files);
    for (const QString& name : files) {
        const auto rooms = LoadRooms((world + QStringLiteral("/wld/") + name).toStdString());
        ASSERT_TRUE(rooms.ok()) << name.toStdString();
        const RoomDocument& read = rooms.value();
        const bool has =
            std::any_of(read.entries.begin(), read.entries.end(), [&](const auto& entry) {
                return options.contains(entry.record.sectorType);
            });
        if (!has) {
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        const int zone = QFileInfo(name).baseName().toInt();
        ASSERT_TRUE(CopyStock("wld", path(name), zone));
        openZone(zone, 0);
        for (int i = 0; i < editor_->recordCount(); ++i) {
            const RoomRecord& room = read[i];
            const auto option = options.find(room.sectorType);
            if (option == options.end()) {
                continue;
            }
            doubleClickLine(i);
            ASSERT_EQ(text("textVNum"), QString::number(room.vnum));
            QRadioButton* ticked = this->option(option->second);
            ASSERT_NE(ticked, nullptr);
            EXPECT_TRUE(ticked->isVisible()) << room.vnum;
            EXPECT_TRUE(ticked->isChecked()) << room.vnum;
            ++shown[room.sectorType];
        }
        editor_->forceClose();
        editor_.reset();
    }
    EXPECT_EQ(shown[8], 18);
    EXPECT_EQ(shown[9], 15);
}

TEST_F(TbaRoomFlags, ACircleMudRoomShowsCircleMudsFlags) {
    expectHidden(QStringLiteral("30.wld"), "#3000\nA~\n~\n30 l 0\nS\n$\n",
                 {"checkBitVHouse", "checkBitVHouseCrash", "checkBitVAtrium", "checkBitVOLC",
                  "checkBitVWorldMap"});
    EXPECT_TRUE(check("checkBitVGodRoom")->isVisible());
    // CircleMUD's house mark has no box there and stays.
    toggle("checkBitVDark");
    saveAnswering();
    EXPECT_EQ(roomFile(), "#3000\nA~\n~\n30 al 0\nS\n$\n");
}

class TbaMobileFlags : public TbaFlags<MobileUiTest> {};

TEST_F(TbaMobileFlags, ShowWhatTheFileHoldsAndATickChangesTheFlagsAlone) {
    const std::string numbers = "1 2 3 1d1+1 1d2+0\n0 0\n8 8 0\nE\n$\n";
    runEdits("mob",
             {
                 // 262154: Sentinel, the mark of every mobile (d, no box) and NoKill.
                 {"a stock mobile that cannot be attacked",
                  211,
                  "",
                  0,
                  "buttonActionBitV",
                  "formMobileAction",
                  {"checkSentinel", "checkNoKill"},
                  {"checkAware", "checkSpec"},
                  "checkAware",
                  "262154 0 0 0 524288 0 0 0 0 E",
                  "besd 0 0 0 524288 0 0 0 0 E"},
                 {"flags in the second to fourth fields",
                  30,
                  "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\nsa b 0 c d e 0 f 0 E\n" + numbers,
                  0,
                  "buttonActionBitV",
                  "formMobileAction",
                  {"checkSpec", "checkNoKill"},
                  {"checkSentinel"},
                  "checkSentinel",
                  "sa b 0 c d e 0 f 0 E",
                  "abs b 0 c d e 0 f 0 E"},
                 {"affects in the second to fourth fields",
                  30,
                  "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\n0 0 0 0 d e 0 f 0 E\n" + numbers,
                  0,
                  "buttonAffectBitV",
                  "formMobileAffect",
                  {"checkDetectAlign"},
                  {"checkFly"},
                  "checkFly",
                  "0 0 0 0 d e 0 f 0 E",
                  "0 0 0 0 dr e 0 f 0 E"},
             });
}

TEST_F(TbaMobileFlags, ACircleMudMobileShowsCircleMudsActions) {
    // CircleMUD's s marks a mobile being taken out of the game: it has no box.
    expectHidden(QStringLiteral("30.mob"),
                 "#3000\nfido~\na fido~\nA fido.\n~\nA dog.\n~\ns 0 0 S\n1 2 3 1d1+1 1d2+0\n"
                 "0 0\n8 8 0\n$\n",
                 {"checkNoKill"}, "buttonActionBitV", "formMobileAction");
    QWidget* dialog = FindWindow(QStringLiteral("formMobileAction"));
    ASSERT_NE(dialog, nullptr);
    Child<QCheckBox>(dialog, "checkSpec")->click();
    Click(dialog, QStringLiteral("buttonDone"));
    saveAnswering();
    EXPECT_NE(mobileFile().find("\nas 0 0 S\n"), std::string::npos) << mobileFile();
}

class TbaObjectFlags : public TbaFlags<ObjectUiTest> {};

TEST_F(TbaObjectFlags, ShowWhatTheFileHoldsAndATickChangesTheFlagsAlone) {
    const std::string object = "#3000\nthing~\na thing~\nA thing.~\n~\n";
    runEdits("obj",
             {
                 {"a stock piece of furniture",
                  343,
                  "",
                  1,
                  nullptr,
                  nullptr,
                  {"optionFurniture"},
                  {"checkQuestItem", "checkNoSell"},
                  "checkQuestItem",
                  "6 0 0 0 0 0 0 0 0 0 0 0 0",
                  "6 r 0 0 0 0 0 0 0 0 0 0 0"},
                 // Permanent affects d, e, f, g and s: tbaMUD's DetectAlign to SenseLife and Scuba.
                 {"a stock armour's permanent affects",
                  343,
                  "",
                  33,
                  "buttonPermAffects",
                  "formObjectPermAffects",
                  {"checkDetectAlign", "checkDetectInvis", "checkDetectMagic", "checkSenseLife",
                   "checkScuba"},
                  {"checkBlind", "checkFly"},
                  "checkFly",
                  "9 0 0 0 0 am 0 0 0 defgs 0 0 0",
                  "9 0 0 0 0 am 0 0 0 defgrs 0 0 0"},
                 {"effects in the second to fourth fields",
                  30,
                  object + "12 a b 0 c d e 0 f g h 0 i\n0 0 0 0\n1 2 3 0 0\n$~\n",
                  0,
                  nullptr,
                  nullptr,
                  {"checkGlow"},
                  {"checkHum"},
                  "checkHum",
                  "12 a b 0 c d e 0 f g h 0 i",
                  "12 ab b 0 c d e 0 f g h 0 i"},
                 {"permanent affects in the second to fourth fields",
                  30,
                  object + "12 a b 0 c d e 0 f g h 0 i\n0 0 0 0\n1 2 3 0 0\n$~\n",
                  0,
                  "buttonPermAffects",
                  "formObjectPermAffects",
                  {"checkSenseLife"},
                  {"checkBlind"},
                  "checkBlind",
                  "12 a b 0 c d e 0 f g h 0 i",
                  "12 a b 0 c d e 0 f bg h 0 i"},
                 // tbaMUD's loader reads a line of type, effect, wear and one affect field in
                 // CircleMUD's letters: a is Blind there.
                 {"one affect field in CircleMUD's letters",
                  30,
                  object + "12 0 a a\n0 0 0 0\n1 2 3\n$~\n",
                  0,
                  "buttonPermAffects",
                  "formObjectPermAffects",
                  {"checkBlind"},
                  {"checkInvisible"},
                  "checkInvisible",
                  "12 0 a a",
                  "12 0 a ab"},
             });
}

TEST_F(TbaObjectFlags, ACircleMudObjectShowsCircleMudsTables) {
    expectHidden(QStringLiteral("30.obj"),
                 "#3000\nthing~\na thing~\nA thing.~\n~\n12 r 0\n0 0 0 0\n1 2 3\n$\n",
                 {"checkQuestItem", "optionFurniture", "buttonPermAffects"});
    EXPECT_TRUE(check("checkNoSell")->isVisible());
    click("checkGlow");
    saveAnswering();
    EXPECT_NE(objectFile().find("\n12 ar 0\n"), std::string::npos) << objectFile();
}

// A file another program rewrote in the other dialect, read again, swaps the tables in the
// same window; what has no box or option there is kept.
TEST_F(TbaObjectFlags, ReadingTheOtherDialectSwapsTheTablesInTheWindow) {
    const std::string object = "#3000\nthing~\na thing~\nA thing.~\n~\n";
    writeFile(QStringLiteral("30.obj"),
              object + "6 ar 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 0\n1 2 3 0 0\n$~\n");
    openFile(0);
    EXPECT_TRUE(option("optionFurniture")->isChecked());
    EXPECT_TRUE(check("checkQuestItem")->isChecked());
    EXPECT_TRUE(button("buttonPermAffects")->isVisible());

    writeFile(QStringLiteral("30.obj"), object + "6 ar a\n0 0 0 0\n1 2 3\n$\n");
    ASSERT_TRUE(editor_->LoadFile(30).ok());
    showRecord(0);
    EXPECT_FALSE(option("optionFurniture")->isVisible());
    EXPECT_FALSE(option("optionFurniture")->isChecked());
    EXPECT_FALSE(check("checkQuestItem")->isVisible());
    EXPECT_FALSE(button("buttonPermAffects")->isVisible());
    EXPECT_TRUE(check("checkGlow")->isChecked());
    click("checkHum");
    saveAnswering();
    EXPECT_NE(objectFile().find("\n6 abr a\n"), std::string::npos) << objectFile();

    writeFile(QStringLiteral("30.obj"),
              object + "6 r 0 0 0 a 0 0 0 0 0 0 0\n0 0 0 0\n1 2 3 0 0\n$~\n");
    ASSERT_TRUE(editor_->LoadFile(30).ok());
    showRecord(0);
    EXPECT_TRUE(option("optionFurniture")->isChecked());
    EXPECT_TRUE(check("checkQuestItem")->isChecked());
    EXPECT_FALSE(check("checkGlow")->isChecked());
}

// A type line of CircleMUD's form in a tbaMUD file takes tbaMUD's form when the builder
// gives the object a permanent affect.
TEST_F(TbaObjectFlags, APermanentAffectGivesACircleMudTypeLineTbaMudsForm) {
    writeFile(QStringLiteral("30.obj"), "#3000\nthing~\na thing~\nA thing.~\n~\n12 a 0\n0 0 0 0\n"
                                        "1 2 3\nT 5\n$~\n");
    openFile(0);
    Click(editor_.get(), QStringLiteral("buttonPermAffects"));
    QWidget* dialog = FindWindow(QStringLiteral("formObjectPermAffects"));
    ASSERT_NE(dialog, nullptr);
    Child<QCheckBox>(dialog, "checkFly")->click();
    SavePicture(dialog, QStringLiteral("formObjectPermAffects"));
    Click(dialog, QStringLiteral("buttonDone"));
    saveAnswering();
    EXPECT_NE(objectFile().find("\n12 a 0 0 0 0 0 0 0 r 0 0 0\n"), std::string::npos)
        << objectFile();
}

} // namespace
} // namespace zw::test
