// tbaMUD's scripts and quests for the editor-made zone, made as a builder makes them: a
// trigger through Trigger > New and the trigger editor, a quest through Quest > New and the
// quest editor, and the trigger attached to the guard captain by a T command of the zone
// editor. The files land in the folder the server tests boot in tbaMUD
// (server/EditorScripts.h); this test checks that the editors wrote what was entered.

#include "quests/records/QuestReader.h"
#include "quests/windows/formQuest.h"
#include "server/EditorScripts.h"
#include "triggers/records/TriggerReader.h"
#include "triggers/windows/formTrigger.h"
#include "ui/ShellTest.h"
#include "zones/records/ZoneReader.h"
#include "zones/windows/formZone.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

const fs::path World = fs::path(EditorScriptsDir) / "tbamud";

class ServerScripts : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        const fs::path zone = fs::path(EditorZoneDir) / "tbamud";
        if (!fs::is_directory(zone)) {
            GTEST_FAIL() << zone << " is missing: the UI test ServerZone writes it";
        }
        fs::remove_all(EditorScriptsDir);
        fs::create_directories(EditorScriptsDir);
        fs::copy(zone, World, fs::copy_options::recursive);
        // A world of the zone alone, in the servers' layout: the editors' checks read it.
        for (const char* kind : EditorScriptsKinds) {
            fs::create_directories(World / kind);
            std::ofstream(World / kind / "index") << EditorZone << "." << kind << "\n$\n";
        }
        EditorFactories editors;
        editors.trigger = [](Globals& g) { return std::make_unique<formTrigger>(g); };
        editors.quest = [](Globals& g) { return std::make_unique<formQuest>(g); };
        editors.zone = [](Globals& g) { return std::make_unique<formZone>(g); };
        startMain(std::move(editors));
    }

    static QString file(const char* kind) {
        return QString::fromStdString(
            (World / kind / (std::to_string(EditorZone) + "." + kind)).string());
    }

    // The editor `window` that the menu item `item` opens on the zone's file of `kind`.
    QWidget* openOn(const char* item, const char* kind, const char* window) {
        files_.choose(file(kind));
        EXPECT_TRUE(trigger(QString::fromLatin1(item)));
        QWidget* editor = FindWindow(QString::fromLatin1(window));
        EXPECT_NE(editor, nullptr) << window << " did not open";
        return editor;
    }
};

TEST_F(ServerScripts, TheTriggerAndQuestEditorsWriteWhatTbaMudBoots) {
    // The trigger: a new file, its first trigger the captain's challenge, typed flat and
    // indented by the editor.
    QWidget* editor = openOn("menuTriggerNew", "trg", "formTrigger");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(editor, "textVNum"), QStringLiteral("16000"));
    Type(editor, QStringLiteral("textName"), QStringLiteral("the captain's challenge"));
    EXPECT_TRUE(Ticked(editor, "optionAttachMobile"));
    EXPECT_TRUE(Ticked(editor, "checkTypeGreet"));
    auto* script = Child<QPlainTextEdit>(editor, QStringLiteral("textScript"));
    ASSERT_NE(script, nullptr);
    script->selectAll();
    script->setFocus();
    QTest::keyClick(script, Qt::Key_Delete);
    const char* lines[] = {"if %actor.is_pc%", "wait 1 sec", "say Halt, %actor.name%!",
                           "emote lowers his sword.", "end"};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) {
            QTest::keyClick(script, Qt::Key_Return);
        }
        QTest::keyClicks(script, QString::fromLatin1(lines[i]));
    }
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonIndent")));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(ShownLines(Child<QListWidget>(editor, QStringLiteral("listScriptFindings"))),
              QStringList());
    Click(editor, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    const Result<TriggerDocument> triggers = LoadTriggers(file("trg").toStdString());
    ASSERT_TRUE(triggers.ok()) << FormatError(triggers.error());
    ASSERT_EQ(triggers.value().size(), 1);
    const TriggerRecord& challenge = triggers.value()[0];
    EXPECT_EQ(challenge.vnum, EditorScriptsTrigger);
    EXPECT_EQ(challenge.attachType, 0);
    EXPECT_EQ(challenge.types, "g");
    EXPECT_EQ(challenge.numericArg, 100);
    EXPECT_EQ(challenge.script, "if %actor.is_pc%\n"
                                "  wait 1 sec\n"
                                "  say Halt, %actor.name%!\n"
                                "  emote lowers his sword.\n"
                                "end\n");

    // The quest: the captain sends a player up to the tower top.
    editor = openOn("menuQuestNew", "qst", "formQuest");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(editor, "textVNum"), QStringLiteral("16000"));
    Type(editor, QStringLiteral("textName"), QStringLiteral("The captain's errand"));
    Type(editor, QStringLiteral("textDescription"), QStringLiteral("errand tower"));
    ASSERT_TRUE(Click(editor, QStringLiteral("optionTypeRoomFind")));
    Type(editor, QStringLiteral("textQuestmaster"), QStringLiteral("16000"));
    Type(editor, QStringLiteral("textTarget"), QStringLiteral("16002"));
    Type(editor, QStringLiteral("textGold"), QStringLiteral("50"));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    EXPECT_EQ(messages_.count(), 0u)
        << "the world holds the questmaster, the zone loads it, and the tower is a room: "
        << messages_.last().text.toStdString();
    EXPECT_EQ(ShownLines(Child<QListWidget>(editor, QStringLiteral("listQuestFindings"))),
              QStringList());
    Click(editor, QStringLiteral("buttonDone"));
    const Result<QuestDocument> quests = LoadQuests(file("qst").toStdString());
    ASSERT_TRUE(quests.ok()) << FormatError(quests.error());
    ASSERT_EQ(quests.value().size(), 1);
    const QuestRecord& errand = quests.value()[0];
    EXPECT_EQ(errand.vnum, EditorScriptsQuest);
    EXPECT_EQ(errand.type, 1);
    EXPECT_EQ(errand.questmaster, 16000);
    EXPECT_EQ(errand.target, 16002);
    EXPECT_EQ(errand.gold, 50);

    // The T command: after the captain's shield, the challenge on the captain, in the
    // guard room where he stands.
    editor = openOn("menuZoneOpen", "zon", "formZone");
    ASSERT_NE(editor, nullptr);
    auto* commands = Child<QListWidget>(editor, QStringLiteral("listZoneCommands"));
    ASSERT_NE(commands, nullptr);
    ClickLine(commands, 4);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonEdit")));
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonNew")));
    ASSERT_TRUE(Click(editor, QStringLiteral("optionCommandT")));
    Click(editor, QStringLiteral("checkIfFlag"));
    Pick(editor, QStringLiteral("comboArg1"), 0);
    Type(editor, QStringLiteral("textArg2"), QString::number(EditorScriptsTrigger));
    Pick(editor, QStringLiteral("comboArg3"), 16001);
    ASSERT_TRUE(Click(editor, QStringLiteral("buttonSave")));
    Click(editor, QStringLiteral("buttonDone"));
    EXPECT_EQ(messages_.count(), 0u) << messages_.last().text.toStdString();
    const Result<ZoneDocument> zone = LoadZone(file("zon").toStdString());
    ASSERT_TRUE(zone.ok()) << FormatError(zone.error());
    ASSERT_EQ(zone.value().commandCount(), EditorZoneCommands + 1);
    const ZoneCommand& attach = zone.value().command(5);
    EXPECT_EQ(attach.type, 'T');
    EXPECT_EQ(attach.ifFlag, 1);
    EXPECT_EQ((std::array{attach.arg1, attach.arg2, attach.arg3}),
              (std::array{0, EditorScriptsTrigger, 16001}));
}

} // namespace
} // namespace zw::test
