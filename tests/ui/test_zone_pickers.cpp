// The zone editor's command pickers: the zone's own rooms, mobiles and objects first, the
// rest of the world after them, found as the builder types; and the if-flag a new command
// starts with.

#include "ui/ZoneUiTest.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace zw::test {
namespace {

class ZonePickers : public ZoneUiTest {
protected:
    void SetUp() override {
        ZoneUiTest::SetUp();
        if (!copyStockZone(30) || !copyStockZone(25)) {
            GTEST_SKIP() << "ZW_WORLD_DIR is not set";
        }
    }
    QComboBox* picker(const char* name) { return Child<QComboBox>(editor_.get(), name); }
    QCheckBox* ifFlag() { return Child<QCheckBox>(editor_.get(), "checkIfFlag"); }
    void chooseType(char letter) {
        QRadioButton* option = Child<QRadioButton>(editor_.get(), QStringLiteral("optionCommand") +
                                                                      QLatin1Char(letter));
        ASSERT_NE(option, nullptr);
        option->click();
        Settle();
    }
    // Types `text` into the picker as the builder would, and gives the entries it offers.
    QStringList typeInto(QComboBox* box, const QString& text) {
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        Settle();
        QStringList offered;
        QCompleter* completer = box->completer();
        for (int i = 0; i < completer->completionCount(); ++i) {
            completer->setCurrentRow(i);
            offered << completer->currentCompletion();
        }
        return offered;
    }
};

// Every kind of record the pickers list: the zone's own numbers first, then a line, then
// every other number of the world, each once.
TEST_F(ZonePickers, ListTheZonesOwnRecordsFirst) {
    open(30);
    click("buttonNew");
    struct Case {
        char type;
        const char* picker;
    };
    for (const Case c : {Case{'M', "comboArg1"}, Case{'O', "comboArg1"}, Case{'M', "comboArg3"},
                         Case{'P', "comboArg3"}}) {
        SCOPED_TRACE(std::string(1, c.type) + c.picker);
        chooseType(c.type);
        QComboBox* box = picker(c.picker);
        ASSERT_NE(box, nullptr);
        int separators = 0;
        bool outside = false;
        int own = 0;
        int others = 0;
        for (int i = 0; i < box->count(); ++i) {
            if (!box->itemData(i).isValid()) {
                ++separators;
                continue;
            }
            const qlonglong vnum = box->itemData(i).toLongLong();
            const bool inZone = vnum >= 3000 && vnum <= 3099;
            EXPECT_FALSE(inZone && outside) << vnum << " comes after the rest of the world";
            outside = outside || !inZone;
            (inZone ? own : others) += 1;
        }
        EXPECT_EQ(separators, 1);
        EXPECT_GT(own, 10);
        EXPECT_GT(others, 10) << "zone 25's records follow";
    }

    // A span typed into the header puts its records first once the builder leaves it.
    for (const auto& [name, number] : {std::pair{"textBottom", "2500"}, {"textTop", "2599"}}) {
        type(name, QString::fromLatin1(number));
        Child<QLineEdit>(editor_.get(), name)->clearFocus();
        Settle();
    }
    chooseType('M');
    QComboBox* mobiles = picker("comboArg1");
    ASSERT_GT(mobiles->count(), 0);
    EXPECT_EQ(mobiles->itemData(0).toLongLong() / 100, 25) << mobiles->itemText(0).toStdString();
}

// A number or a part of a name, typed in the picker, offers the entries that hold it
// (the zone's own first); choosing one fills the number.
TEST_F(ZonePickers, FindAsTheBuilderTypes) {
    open(30);
    click("buttonNew");
    chooseType('M');
    QComboBox* mobiles = picker("comboArg1");
    ASSERT_NE(mobiles, nullptr);
    const QStringList wizards = typeInto(mobiles, QStringLiteral("WIZard"));
    ASSERT_GE(wizards.size(), 2);
    EXPECT_TRUE(wizards.front().startsWith(QStringLiteral("3000 ")))
        << wizards.front().toStdString();
    for (const QString& entry : wizards) {
        EXPECT_TRUE(entry.contains(QStringLiteral("wizard"), Qt::CaseInsensitive))
            << entry.toStdString();
    }
    EXPECT_TRUE(wizards.filter(QRegularExpression(QStringLiteral("^25\\d\\d "))).size() > 0)
        << "the wizards of zone 25 are offered after the zone's own";

    const QStringList numbered = typeInto(mobiles, QStringLiteral("3005"));
    ASSERT_EQ(numbered.size(), 1);
    EXPECT_TRUE(numbered.front().startsWith(QStringLiteral("3005 ")));
    QAbstractItemView* popup = mobiles->completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    Settle();
    EXPECT_EQ(text("textArg1"), QStringLiteral("3005"));
}

// A new command's if-flag box follows its type (ticked for E, G and P) until the builder
// sets it; a command loaded from the file shows its own.
TEST_F(ZonePickers, ANewEGOrPFollowsThePreviousCommand) {
    open(30);
    click("buttonNew");
    EXPECT_FALSE(ifFlag()->isChecked()) << "a new command starts as a Load Mobile";
    const std::pair<char, bool> types[] = {{'G', true}, {'M', false}, {'E', true}, {'O', false},
                                           {'P', true}, {'D', false}, {'R', false}};
    for (const auto& [type, ticked] : types) {
        chooseType(type);
        EXPECT_EQ(ifFlag()->isChecked(), ticked) << type;
    }
    // The builder's own choice stays.
    chooseType('G');
    ifFlag()->click();
    chooseType('E');
    EXPECT_FALSE(ifFlag()->isChecked());

    // Saved, the flag is written; a loaded command keeps its flag whatever type is chosen.
    messages_.answerYes(); // the edits above go
    click("buttonNew");
    chooseType('G');
    pick("comboArg1", 3010);
    type("textArg2", QStringLiteral("5"));
    click("buttonSave");
    EXPECT_NE(zoneFile().find("G 1 3010 5"), std::string::npos);
    edit(0);
    const bool loaded = ifFlag()->isChecked();
    chooseType('G');
    EXPECT_EQ(ifFlag()->isChecked(), loaded);
}

} // namespace
} // namespace zw::test
