// The world checks at an editor's Save: the one question before the write names the
// error-level findings the Save would create in the world the file belongs to; warnings
// and what the world already had are not asked about.

#include "shops/windows/formShop.h"
#include "ui/RoomUiTest.h"
#include "ui/ZoneUiTest.h"

#include <QPlainTextEdit>
#include <filesystem>

namespace zw::test {
namespace {

namespace fs = std::filesystem;

// Drives the room, zone and shop editors through their windows and checks two things around each
// Save: which question, if any, was put to the user, and what the file holds afterwards. Each test
// starts from an open editor, types a change, sets the answer in messages_ when it expects a
// question, and only then clicks Save, because the click is what raises it. The number of messages
// matters as much as their text, since it shows that nothing else was asked. Tests that answer No
// compare the file with a copy read before the change.
class RoomSaveChecks : public RoomUiTest {
protected:
    // Sets the north exit of the room on the window to lead to `to` through the door
    // dialog, as the builder does.
    void leadNorthTo(const QString& to) {
        Click(editor_.get(), QStringLiteral("buttonExitNorth"));
        QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
        // An ASSERT_ failure here returns from this helper only; the test that called it goes on.
        ASSERT_NE(door, nullptr);
        Type(door, QStringLiteral("textToVNum"), to);
        ASSERT_TRUE(Click(door, QStringLiteral("buttonDone")));
        Settle();
    }
};

TEST_F(RoomSaveChecks, AnExitToAMissingRoomIsAWarningAndNotAsked) {
    open(QStringLiteral("doors.wld"));
    leadNorthTo(QStringLiteral("3099")); // no room file holds 3099
    messages_.answerYes();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    // The overwrite question is the only one, so the exit to 3099 raised none of its own.
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Room"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Room?"));
    // Only 3099 was typed; the 1 and the 3050 before it belong to the exit as it was loaded.
    EXPECT_NE(roomFile().find("1 3050 3099\n"), std::string::npos);
}

TEST_F(RoomSaveChecks, ACleanNewRoomAsksNothing) {
    open(QStringLiteral("doors.wld"));
    Click(editor_.get(), QStringLiteral("buttonNew"));
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3010"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("A Quiet Room"));
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    // No answer is set beforehand, as 3010 is a free number within the zone's 3000 to 3099.
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_NE(roomFile().find("#3010\nA Quiet Room~\n"), std::string::npos);
}

TEST_F(RoomSaveChecks, ANumberAnotherFileHoldsIsAskedAndNoKeepsEverything) {
    open(QStringLiteral("doors.wld"));
    // Written after the editor has opened, so the Save must look at the folder again to learn of
    // 3105.
    writeFile(QStringLiteral("31.wld"), "#3105\nA Far Room~\nFar away.\n~\n31 0 0\nS\n$\n");
    const std::string before = roomFile();
    Click(editor_.get(), QStringLiteral("buttonNew"));
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3105"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("A Near Room"));
    messages_.answerNo();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Room Outside the Zone"));
    // One question carries both findings: 3105 is beyond 3099, and 31.wld already holds it. The
    // place named is in 30.wld, where the Save would put the new room.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Room 3105 lies outside zone 30, which holds 3000 to 3099.\n"
                             "room 3105 is also at 30.wld line 30; the server finds only one "
                             "of them [duplicate-vnum]\nSave It Anyway?"));
    EXPECT_EQ(roomFile(), before);
    // After a No the typed room stays on the window, still marked as changed, so its number can be
    // corrected and saved again.
    EXPECT_EQ(editor_->recordCount(), 2);
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_EQ(text("textVNum"), QStringLiteral("3105"));
}

// A zone of the servers' layout, laid out with its index files: zone 1 (rooms 100 to
// 199) loads mobile 100 into room 100, equips and gives it objects.
class ZoneSaveChecks : public ZoneUiTest {
protected:
    void SetUp() override {
        ZoneUiTest::SetUp();
        // Without overwrite_existing the copy would throw at the first file that is already in the
        // folder.
        fs::copy(fs::path(ZW_TEST_DATA) / "world-checks" / "layout-clean",
                 fs::path(path(QString()).toStdString()),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        open(1);
        // Opening must ask nothing, so that the counts in the tests come from their own Saves.
        ASSERT_EQ(messages_.count(), 0u) << "the world is clean";
    }
};

TEST_F(ZoneSaveChecks, ACommandNamingAMissingMobileIsAskedOnce) {
    const std::string before = zoneFile("zon/1.zon");
    edit(0);
    type("textArg1", QStringLiteral("199"));
    messages_.answerNo();
    click("buttonSave");
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Zone Check"));
    // The zone's own check names it; the world's finding of it is a warning, not asked
    // twice.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Command 1 (Mobile 199 (missing) in 100 The hall (max 1)):\n"
                             "M: mobile 199 is in no .mob file read\nSave Anyway?"));
    EXPECT_EQ(zoneFile("zon/1.zon"), before);
}

TEST_F(ZoneSaveChecks, ASpanThatLeavesARoomOutIsAskedBeforeTheWrite) {
    const std::string before = zoneFile("zon/1.zon");
    // The zone now spans 100 to 100, which leaves room 101 outside.
    type("textTop", QStringLiteral("100"));
    messages_.answerNo();
    click("buttonSave");
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Zone Check"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("room 101 is above the top of zone 1 and of every zone after it: "
                             "the server stops [room-outside-zone]\nSave Anyway?"));
    EXPECT_EQ(zoneFile("zon/1.zon"), before);
    // Forgets the first question, so the count of 1 below is the second Save's. The top is not
    // typed again: it is still on the window after the No.
    messages_.clear();
    messages_.answerYes();
    click("buttonSave");
    EXPECT_EQ(messages_.count(), 1u);
    // Bottom, top, lifespan and reset mode; only the top differs from before.
    EXPECT_NE(zoneFile("zon/1.zon").find("\n100 100 10 2\n"), std::string::npos);
}

TEST_F(ZoneSaveChecks, ACleanSaveAsksNothing) {
    type("textLifespan", QStringLiteral("20"));
    click("buttonSave");
    EXPECT_EQ(messages_.count(), 0u);
    // The new lifespan is the third number, and the span stays 100 to 199.
    EXPECT_NE(zoneFile("zon/1.zon").find("\n100 199 20 2\n"), std::string::npos);
}

// The shop editor on shp/2.shp of the same world, holding shop 200 (a copy of shop 100 of
// shp/1.shp).
class ShopSaveChecks : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        fs::copy(fs::path(ZW_TEST_DATA) / "world-checks" / "layout-clean",
                 fs::path(path(QString()).toStdString()), fs::copy_options::recursive);
        std::string shop = readFile(QStringLiteral("shp/1.shp"));
        // Both markers are five characters long. If "#100~" were not found, replace would throw
        // and the fixture would fail at once.
        shop.replace(shop.find("#100~"), 5, "#200~");
        writeFile(QStringLiteral("shp/2.shp"), shop);
        // Filled in before the editor is built from globals_; LoadFile is given just the number 2,
        // not a folder.
        globals_.progDir = dir_.path();
        globals_.worldDir = path(QStringLiteral("shp")) + QLatin1Char('/');
        editor_ = std::make_unique<formShop>(globals_);
        const Status read = editor_->LoadFile(2);
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        editor_->show();
        Settle();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed SetUp, when there may be no editor yet.
        if (editor_) {
            editor_->forceClose();
            editor_.reset();
        }
        UiTest::TearDown();
    }
    // Declared before editor_, so it is destroyed after the editor that was built from it.
    Globals globals_;
    std::unique_ptr<formShop> editor_;
};

TEST_F(ShopSaveChecks, ANumberAnotherShopFileHoldsIsAskedAndNoWritesNothing) {
    const std::string before = readFile(QStringLiteral("shp/2.shp"));
    ClickLine(Child<QListWidget>(editor_.get(), QStringLiteral("listShopSelect")), 0);
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonEdit")));
    // Read before the number changes, so the same keeper can be entered after each new number and
    // the number is all that differs.
    const QString keeper = Child<QLineEdit>(editor_.get(), QStringLiteral("textKeeper"))->text();
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("100"));
    Type(editor_.get(), QStringLiteral("textKeeper"), keeper); // the same keeper, typed again
    messages_.answerNo();
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Check"));
    // Shop 200 renumbered to 100 meets the shop it was copied from, and the question gives that
    // shop's place in shp/1.shp.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Shop 100:\nshop 100 is also at shp/1.shp line 2; the server "
                             "finds only one of them [duplicate-vnum]\nSave Anyway?"));
    EXPECT_EQ(readFile(QStringLiteral("shp/2.shp")), before);

    // The same editor goes on after the No. No answer is set, since 300 should raise no question
    // and be written at once.
    messages_.clear();
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("300")); // nobody holds it
    Type(editor_.get(), QStringLiteral("textKeeper"), keeper);
    ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    EXPECT_EQ(messages_.count(), 0u);
    EXPECT_NE(readFile(QStringLiteral("shp/2.shp")).find("#300~"), std::string::npos);
}

} // namespace
} // namespace zw::test
