// Zone > New Zone as a builder uses it: the window proposes a free number and its span,
// lists what it will write, refuses what the server would not take, and Create makes the
// zone's files, names each in its index and opens the room editor on the first room. Made
// in a copy of the stock CircleMUD world, the zone boots clean in the server.

#include "ShellTest.h"
#include "core/FileRead.h"
#include "rooms/windows/formRoom.h"
#include "server/ServerBoot.h"
#include "support/FolderFiles.h"
#include "zones/windows/formNewZone.h"

#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <map>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// Drives the New Zone window and checks the files it leaves on disk. makeWorld writes a one-zone
// world and sets world_; openNewZone derives the world folder from world_, starts the main window
// and opens New Zone from the menu, so world_ must be set before it is called. The tests type into
// the fields, read the plan in labelFiles, click Create, then compare files, indexes and the room
// editor that opens. Undo and Redo are checked by comparing snapshots of the whole folder.
class NewZoneWindow : public ShellTest {
protected:
    // A world of zone 30 (3000 to 3099) in the server's layout; `tba` adds trg/.
    void makeWorld(bool tba) {
        // Every kind gets an index naming its 30 file, but below it the zone and room files are
        // the ones written.
        for (const char* kind : {"zon", "wld", "mob", "obj", "shp"}) {
            folder(QStringLiteral("world/") + QLatin1String(kind));
            writeFile(QStringLiteral("world/%1/index").arg(QLatin1String(kind)),
                      std::string("30.") + kind + "\n$\n");
        }
        // The tba form of the span line carries six more numbers after the four that both forms
        // share.
        const std::string tail = tba ? " 0 0 0 0 -1 -1" : "";
        writeFile(QStringLiteral("world/zon/30.zon"),
                  std::string("#30\n") + (tba ? "Ayla~\n" : "") + "Thirty~\n3000 3099 30 2" + tail +
                      "\nS\n$\n");
        writeFile(QStringLiteral("world/wld/30.wld"),
                  tba ? "#3000\nA~\n~\n30 0 0 0 0 0\nS\n$~\n" : "#3000\nA~\n~\n30 0 0\nS\n$\n");
        // The trigger index starts with its `$` alone, so the first trigger file added becomes its
        // first line.
        if (tba) {
            folder(QStringLiteral("world/trg"));
            writeFile(QStringLiteral("world/trg/index"), "$\n");
        }
        world_ = path(QStringLiteral("world"));
    }

    formNewZone* openNewZone() {
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        // The setting names the wld folder, with a closing slash; the window works out the world
        // folder above it, as window->world() shows. It is set before the main window starts.
        globals_.worldDir = world_ + QStringLiteral("/wld/");
        startMain(editors);
        EXPECT_TRUE(trigger(QStringLiteral("menuZoneNewZone")));
        return FindWindowAs<formNewZone>(QStringLiteral("formNewZone"));
    }

    QString shown(QWidget* window, const char* name) { return FieldText(window, name); }
    QString files(QWidget* window) {
        auto* label = Child<QLabel>(window, QStringLiteral("labelFiles"));
        return label ? label->text() : QString();
    }

    // The world folder without a closing slash; paths in the checks are built by adding "/wld/..."
    // to it.
    QString world_;
};

TEST_F(NewZoneWindow, CreateMakesTheZonesFilesInTheirIndexesAndOpensItsRoom) {
    makeWorld(false);
    formNewZone* window = openNewZone();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->world(), world_);
    // Zone 30 is the one number taken, so 1 is proposed, and its span starts at 1 * 100.
    EXPECT_EQ(shown(window, "textZoneNumber"), QStringLiteral("1"));
    EXPECT_EQ(shown(window, "textBottom"), QStringLiteral("100"));
    // The window picks the format from the world it opened: this one has the shorter headers and
    // no trg folder, so the builders field stays hidden.
    EXPECT_TRUE(Ticked(window, "optionCircle"));
    EXPECT_FALSE(Child<QWidget>(window, QStringLiteral("textBuilders"))->isVisible());

    // Typing the number refills the span: 45 * 100 is 4500, and the top is 99 above it.
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("45"));
    EXPECT_EQ(shown(window, "textBottom"), QStringLiteral("4500"));
    EXPECT_EQ(shown(window, "textTop"), QStringLiteral("4599"));
    Type(window, QStringLiteral("textName"), QStringLiteral("The Builder's Zone"));
    const QString plan = files(window);
    for (const char* line :
         {"creates zon/45.zon", "creates wld/45.wld", "creates mob/45.mob", "creates obj/45.obj",
          "creates shp/45.shp", "adds a line to wld/index"}) {
        // A failure prints the missing line together with the whole plan.
        EXPECT_TRUE(plan.contains(QLatin1String(line))) << line << "\n" << plan.toStdString();
    }
    EXPECT_FALSE(plan.contains(QStringLiteral("trg")));

    ASSERT_TRUE(Click(window, QStringLiteral("buttonCreate")));
    // Create closes its own window before the room editor is looked for.
    EXPECT_EQ(FindWindow(QStringLiteral("formNewZone")), nullptr);
    auto* room = FindWindowAs<formRoom>(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->filePath(), world_ + QStringLiteral("/wld/45.wld"));
    EXPECT_EQ(FieldText(room, "textVNum"), QStringLiteral("4500"));
    // The "30 2" after the span was not typed here; it comes from what the window fills in itself.
    EXPECT_EQ(readFile(QStringLiteral("world/zon/45.zon")),
              "#45\nThe Builder's Zone~\n4500 4599 30 2\nS\n$\n");
    // The new name goes in before the closing `$`, behind the entry that was there.
    EXPECT_EQ(readFile(QStringLiteral("world/wld/index")), "30.wld\n45.wld\n$\n");
    EXPECT_EQ(readFile(QStringLiteral("world/shp/index")), "30.shp\n45.shp\n$\n");
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(NewZoneWindow, WhatTheServerWouldNotTakeIsRefusedAndNothingWritten) {
    makeWorld(false);
    formNewZone* window = openNewZone();
    ASSERT_NE(window, nullptr);
    // Kept to show at the end that neither refusal touched the index.
    const std::string index = readFile(QStringLiteral("world/wld/index"));
    // Zone 30's hundred is taken: no span is offered, and the list says why.
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("30"));
    EXPECT_EQ(shown(window, "textBottom"), QString());
    Type(window, QStringLiteral("textBottom"), QStringLiteral("3000"));
    Type(window, QStringLiteral("textTop"), QStringLiteral("3099"));
    EXPECT_EQ(files(window), QStringLiteral("Cannot be made: zone 30 exists already (30.zon)"));
    Type(window, QStringLiteral("textName"), QStringLiteral("Again"));
    // Create can still be clicked while the plan says no; the click then gives the same reason in
    // a message.
    ASSERT_TRUE(Click(window, QStringLiteral("buttonCreate")));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("The zone cannot be made: zone 30 exists already (30.zon)."));
    // A span that reaches into another zone's.
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("29"));
    // Typing 29 has replaced the span typed before with 2900 to 2999, as the 2900 in the message
    // shows. Raising the top to 3010 takes in 3000 to 3010 of zone 30.
    Type(window, QStringLiteral("textTop"), QStringLiteral("3010"));
    EXPECT_EQ(files(window),
              QStringLiteral("Cannot be made: the span 2900 to 3010 overlaps zone 30 (3000 to "
                             "3099, 30.zon)"));
    // A refusal leaves the window open, so the builder can correct the numbers.
    EXPECT_NE(FindWindow(QStringLiteral("formNewZone")), nullptr);
    EXPECT_EQ(readFile(QStringLiteral("world/wld/index")), index);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("world/zon/29.zon"))));
}

TEST_F(NewZoneWindow, ATbaMudWorldGetsItsHeaderFieldsAndATriggerFile) {
    makeWorld(true);
    formNewZone* window = openNewZone();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Ticked(window, "optionTba"));
    EXPECT_TRUE(Child<QWidget>(window, QStringLiteral("textBuilders"))->isVisible());
    EXPECT_TRUE(Child<QWidget>(window, QStringLiteral("frameZoneFlags"))->isVisible());
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("31"));
    Type(window, QStringLiteral("textName"), QStringLiteral("Thirty-one"));
    Type(window, QStringLiteral("textBuilders"), QStringLiteral("Ayla"));
    EXPECT_TRUE(files(window).contains(QStringLiteral("creates trg/31.trg")));
    ASSERT_TRUE(Click(window, QStringLiteral("buttonCreate")));
    // The builders' line stands between the number and the name. The span line ends after "30 2",
    // without the six extra numbers that 30.zon has.
    EXPECT_EQ(readFile(QStringLiteral("world/zon/31.zon")),
              "#31\nAyla~\nThirty-one~\n3100 3199 30 2\nS\n$\n");
    EXPECT_EQ(readFile(QStringLiteral("world/trg/index")), "31.trg\n$\n");
    auto* room = FindWindowAs<formRoom>(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(FieldText(room, "textVNum"), QStringLiteral("3100"));
}

// Takes one snapshot before the zone and one after it, then expects Undo to give back the first
// and Redo the second. Last it changes one of the zone's files, to see Undo refuse rather than
// lose the change.
TEST_F(NewZoneWindow, UndoTakesTheZoneBackAndRedoMakesItAgain) {
    makeWorld(false);
    const fs::path world = fs::path(world_.toStdString());
    const std::map<std::string, std::string> before = FolderFiles(world);
    formNewZone* window = openNewZone();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(item(QStringLiteral("menuZoneUndoNewZone"))->isEnabled());
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("45"));
    Type(window, QStringLiteral("textName"), QStringLiteral("The Builder's Zone"));
    ASSERT_TRUE(Click(window, QStringLiteral("buttonCreate")));
    const std::map<std::string, std::string> made = FolderFiles(world);
    // Guards the Undo check below, which would pass without proof if Create had written nothing.
    ASSERT_NE(made, before);
    EXPECT_FALSE(trigger(QStringLiteral("menuZoneRedoNewZone"))) << "nothing to make again";

    // Taken back: every file as before the zone, the room editor on it closed.
    ASSERT_TRUE(trigger(QStringLiteral("menuZoneUndoNewZone")));
    EXPECT_EQ(FolderFiles(world), before);
    EXPECT_EQ(FindWindow(QStringLiteral("formRoom")), nullptr);
    // One zone was made, so after one Undo there is nothing more to take back.
    EXPECT_FALSE(trigger(QStringLiteral("menuZoneUndoNewZone")));

    // Made again, byte for byte, with the first room shown.
    ASSERT_TRUE(trigger(QStringLiteral("menuZoneRedoNewZone")));
    EXPECT_EQ(FolderFiles(world), made);
    auto* room = FindWindowAs<formRoom>(QStringLiteral("formRoom"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(FieldText(room, "textVNum"), QStringLiteral("4500"));

    // A file of the zone changed since: Undo would lose it, and refuses.
    std::ofstream(world / "mob" / "45.mob", std::ios::binary | std::ios::app) << "\n";
    // Taken after the line break was added; the temporary stream has closed by then, so the
    // snapshot holds the changed file that Undo must leave alone.
    const std::map<std::string, std::string> changed = FolderFiles(world);
    // The menu item still works here: the refusal comes as a message after the trigger, not as a
    // disabled item.
    ASSERT_TRUE(trigger(QStringLiteral("menuZoneUndoNewZone")));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Zone 45 is not taken back: 45.mob: was changed since the zone was "
                             "made."));
    EXPECT_EQ(FolderFiles(world), changed);
    EXPECT_NE(FindWindow(QStringLiteral("formRoom")), nullptr);
}

// Made through the windows in a copy of the stock CircleMUD world, the zone boots clean.
TEST_F(NewZoneWindow, AZoneMadeInTheWindowsBootsInTheServer) {
    using namespace server;
    // Without a server to run, the test is skipped with the reason rather than failed.
    if (const std::string why = WhyNoServer(CircleMud); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    // The stock world is booted as it stands, to give the counts that the world with the new zone
    // is compared with.
    const Boot baseline = BootWorld(CircleMud, StockWorld(CircleMud));
    // The zone is made in a copy, so the stock world keeps its files. world_ is set to the copy
    // directly, in place of makeWorld.
    WorldCopy copy(StockWorld(CircleMud));
    world_ = QString::fromStdString(copy.path().string());
    formNewZone* window = openNewZone();
    ASSERT_NE(window, nullptr);
    Type(window, QStringLiteral("textZoneNumber"), QStringLiteral("45"));
    Type(window, QStringLiteral("textName"), QStringLiteral("The Builder's Zone"));
    ASSERT_TRUE(Click(window, QStringLiteral("buttonCreate")));
    ASSERT_NE(FindWindowAs<formRoom>(QStringLiteral("formRoom")), nullptr);
    const Boot boot = BootWorld(CircleMud, copy.path());
    EXPECT_TRUE(BootedClean(boot));
    // Against the baseline, the first count must be one higher and the other two equal.
    EXPECT_TRUE(CountsAre(boot, baseline, {1, 0, 0}));
}

} // namespace
} // namespace zw::test
