// The trigger pickers of tbaMUD's room, mobile and object editors and of the zone
// editor's T command: the world's triggers of the right attach kind by number and name,
// each T line named, and a warning for a trigger of another kind or one no file holds.
// Over tbaMUD's stock files (ZW_TBA_WORLD_DIR).

#include "mobiles/windows/formMobile.h"
#include "objects/windows/formObject.h"
#include "rooms/windows/formRoom.h"
#include "support/UiTest.h"
#include "triggers/records/TriggerReader.h"
#include "ui/StockTbaFiles.h"
#include "zones/windows/formZone.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <memory>
#include <set>
#include <string>

namespace zw::test {
namespace {

// The stock triggers of zones 30 and 248 (mobile, object and room triggers, and the
// mobile trigger 24800 that stock room 24825 carries), beside the zone's other files.
class TriggerPickers : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        globals_.progDir = dir_.path();
        globals_.worldDir = dir_.path() + QLatin1Char('/');
        const bool copied = CopyStock("trg", path(QStringLiteral("30.trg")), 30) &&
                            CopyStock("trg", path(QStringLiteral("248.trg")), 248) &&
                            CopyStock("wld", path(QStringLiteral("248.wld")), 248) &&
                            CopyStock("mob", path(QStringLiteral("30.mob")), 30) &&
                            CopyStock("obj", path(QStringLiteral("30.obj")), 30);
        if (!copied) {
            GTEST_SKIP() << "ZW_TBA_WORLD_DIR names no folder of tbaMUD's stock world files";
        }
    }
    void TearDown() override {
        if (window_) {
            window_->forceClose();
            window_.reset();
        }
        UiTest::TearDown();
    }

    // The stock triggers of `attachType`, read from the files here.
    std::set<qlonglong> triggersOf(std::int32_t attachType) {
        std::set<qlonglong> vnums;
        for (const char* name : {"30.trg", "248.trg"}) {
            const Result<TriggerDocument> read =
                ParseTriggers(readFile(QString::fromLatin1(name)), name);
            EXPECT_TRUE(read.ok());
            for (const Entry<TriggerRecord>& entry : read.value().entries) {
                if (entry.record.attachType == attachType) {
                    vnums.insert(entry.record.vnum);
                }
            }
        }
        return vnums;
    }
    static std::set<qlonglong> offered(QComboBox* picker) {
        std::set<qlonglong> vnums;
        for (int i = 0; picker && i < picker->count(); ++i) {
            vnums.insert(picker->itemData(i).toLongLong());
        }
        return vnums;
    }

    // A record editor on the file of `zone`, showing the record numbered `vnum`.
    template <typename Editor> Editor* openEditor(int zone, std::int32_t vnum) {
        if (window_) {
            window_->forceClose();
            window_.reset();
        }
        auto editor = std::make_unique<Editor>(globals_);
        EXPECT_TRUE(editor->LoadFile(zone).ok());
        int index = 0;
        for (int i = 0; i < editor->recordCount(); ++i) {
            index = editor->recordAt(i).vnum == vnum ? i : index;
        }
        editor->LoadRecord(index);
        editor->show();
        Settle();
        Editor* shown = editor.get();
        window_ = std::move(editor);
        return shown;
    }

    QString warning(QWidget* window) {
        auto* label = Child<QLabel>(window, "labelTriggerWarning");
        return label && label->isVisible() ? label->text() : QString();
    }

    Globals globals_;
    std::unique_ptr<ZoneWindow> window_;
};

// Each editor's picker offers exactly the world's triggers of its kind.
TEST_F(TriggerPickers, EachEditorOffersTheTriggersOfItsKind) {
    const auto pickerOf = [this](QWidget* window) {
        return Child<QComboBox>(window, "comboTrigger");
    };
    {
        SCOPED_TRACE("room");
        formRoom* room = openEditor<formRoom>(248, 24825);
        EXPECT_EQ(offered(pickerOf(room)), triggersOf(2));
    }
    {
        SCOPED_TRACE("mobile");
        formMobile* mobile = openEditor<formMobile>(30, 3000);
        EXPECT_EQ(offered(pickerOf(mobile)), triggersOf(0));
    }
    {
        SCOPED_TRACE("object");
        formObject* object = openEditor<formObject>(30, 3000);
        EXPECT_EQ(offered(pickerOf(object)), triggersOf(1));
    }
    EXPECT_FALSE(triggersOf(0).empty());
    EXPECT_FALSE(triggersOf(1).empty());
    EXPECT_FALSE(triggersOf(2).empty());
}

// Stock room 24825 carries mobile trigger 24800: its line says so and the warning tells
// what the server makes of it. A number no file holds is told before it is added; one
// picked is added with its name.
TEST_F(TriggerPickers, TheRoomsTLinesAreNamedAndTheWrongKindIsTold) {
    formRoom* room = openEditor<formRoom>(248, 24825);
    QListWidget* lines = Child<QListWidget>(room, "listTriggers");
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->item(0)->text(),
              QStringLiteral("24800 Near Death Trap Fall - 24825 (a mobile trigger)"));
    EXPECT_EQ(warning(room), QStringLiteral("Trigger 24800 is a mobile trigger, not a room "
                                            "trigger: the server attaches it all the same and "
                                            "reads its types as a room trigger's."));

    Type(room, QStringLiteral("textTrigger"), QStringLiteral("99999"));
    EXPECT_TRUE(warning(room).startsWith(
        QStringLiteral("No trigger file of the world holds trigger 99999.")))
        << warning(room).toStdString();

    const qlonglong roomTrigger = *triggersOf(2).begin();
    ASSERT_TRUE(Pick(room, QStringLiteral("comboTrigger"), roomTrigger));
    EXPECT_EQ(Child<QLineEdit>(room, "textTrigger")->text(), QString::number(roomTrigger));
    ASSERT_TRUE(Click(room, QStringLiteral("buttonAddTrigger")));
    ASSERT_EQ(lines->count(), 2);
    EXPECT_TRUE(lines->item(1)->text().startsWith(QString::number(roomTrigger) + QLatin1Char(' ')));
    EXPECT_FALSE(lines->item(1)->text().endsWith(QLatin1Char(')')));
    EXPECT_TRUE(lines->item(1)->toolTip().isEmpty());

    messages_.answerYes(); // overwrite the room
    ASSERT_TRUE(Click(room, QStringLiteral("buttonSave")));
    EXPECT_NE(readFile(QStringLiteral("248.wld"))
                  .find("T 24800\nT " + std::to_string(roomTrigger) + "\n"),
              std::string::npos);
}

// The zone editor's T command offers the triggers of the kind it attaches to, and says
// when the number is of another kind or of no trigger.
TEST_F(TriggerPickers, TheZoneTCommandOffersAndChecksByItsKind) {
    ASSERT_TRUE(CopyStock("zon", path(QStringLiteral("248.zon")), 248));
    auto editor = std::make_unique<formZone>(globals_);
    ASSERT_TRUE(editor->LoadFile(248).ok());
    editor->show();
    Settle();
    formZone* shown = editor.get();
    window_ = std::move(editor);

    ASSERT_TRUE(Click(shown, QStringLiteral("buttonNew")));
    Child<QRadioButton>(shown, "optionCommandT")->click();
    Settle();
    const std::pair<qlonglong, std::int32_t> kinds[] = {{2, 2}, {0, 0}, {1, 1}};
    for (const auto& [target, attachType] : kinds) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(Pick(shown, QStringLiteral("comboArg1"), target));
        EXPECT_EQ(offered(Child<QComboBox>(shown, "comboArg2")), triggersOf(attachType));
    }
    Pick(shown, QStringLiteral("comboArg1"), 2); // a room
    Type(shown, QStringLiteral("textArg2"), QStringLiteral("24800"));
    EXPECT_EQ(warning(shown), QStringLiteral("Trigger 24800 is a mobile trigger, not a room "
                                             "trigger: the server attaches it all the same and "
                                             "reads its types as a room trigger's."));
    Type(shown, QStringLiteral("textArg2"), QStringLiteral("99999"));
    EXPECT_EQ(warning(shown), QStringLiteral("No trigger file of the world holds trigger 99999."));
    Pick(shown, QStringLiteral("comboArg1"), 0); // a mobile
    Type(shown, QStringLiteral("textArg2"), QStringLiteral("24800"));
    EXPECT_EQ(warning(shown), QString());
}

} // namespace
} // namespace zw::test
