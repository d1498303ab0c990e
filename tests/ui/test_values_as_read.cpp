// Numbers read from a file outside what their boxes let a builder type: every numeric box
// of the three editors and their dialogs shows such a value as it is, a Save writes it
// back unchanged, and only what the builder types is held to the box's limit and range.

#include "MobileUiTest.h"
#include "ObjectUiTest.h"
#include "RoomUiTest.h"

#include <span>

namespace zw::test {
namespace {

// A numeric box, the value the fixture gives it, and what typing that same value leaves
// in the box (the typing limit and the range still hold the builder's input).
struct BoxCase {
    const char* box;
    const char* shown;
    const char* typedShows;
};

void ExpectShown(QWidget* window, std::span<const BoxCase> cases) {
    for (const BoxCase& c : cases) {
        if (auto* box = Child<QLineEdit>(window, QString::fromLatin1(c.box))) {
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.box;
        }
    }
}

void ExpectTypingHeld(QWidget* window, std::span<const BoxCase> cases) {
    for (const BoxCase& c : cases) {
        Type(window, QString::fromLatin1(c.box), QString::fromLatin1(c.shown));
        if (auto* box = Child<QLineEdit>(window, QString::fromLatin1(c.box))) {
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typedShows)) << c.box;
        }
    }
}

// beyond-typing-range.wld: room 123456 (five digits can be typed, up to 99999), its north
// exit to 100000 behind a door whose key is -5, its down exit to -7 (-1 is the least).
constexpr BoxCase RoomBoxes[] = {
    {"textVNum", "123456", "12345"},
    {"textNorthToVNum", "100000", "99999"},
    {"textDownToVNum", "-7", "-1"},
};
constexpr BoxCase DoorBoxes[] = {
    {"textToVNum", "100000", "99999"},
    {"textKeyVNum", "-5", "-1"},
};

class RoomValuesAsRead : public RoomUiTest {};

TEST_F(RoomValuesAsRead, RoomAndDoorKeepWhatTheFileHolds) {
    open(QStringLiteral("beyond-typing-range.wld"));
    const std::string fixture = readFixture(QStringLiteral("rooms-ui/beyond-typing-range.wld"));
    ExpectShown(editor_.get(), RoomBoxes);

    Click(editor_.get(), QStringLiteral("buttonExitNorth"));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    ExpectShown(door, DoorBoxes);
    Type(door, QStringLiteral("textKeywords"), QStringLiteral("gate"));
    Click(door, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(0).exits[0].keyVnum, -5);
    EXPECT_EQ(record(0).exits[0].toVnum, 100000);

    ExpectShown(editor_.get(), RoomBoxes);
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Far Room"));
    saveAnswering();
    EXPECT_EQ(roomFile(), fixture);

    ExpectTypingHeld(editor_.get(), RoomBoxes);
    Type(editor_.get(), QStringLiteral("textNorthToVNum"), QStringLiteral("100000"));
    Click(editor_.get(), QStringLiteral("buttonExitNorth"));
    door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    ExpectTypingHeld(door, DoorBoxes);
    messages_.answerYes();
    Click(door, QStringLiteral("buttonCancel"));
}

// beyond-typing-range.mob: vnum 123456, level 33 and THAC0 0 (1 to 30 and 1 to 20), AC -20
// (-10 to 10), alignment 2000 (-1000 to 1000), dice 0d100 and 100d0 (1 to 99, two digits),
// Str 25 and Con 19 (1 to 18).
constexpr BoxCase MobileBoxes[] = {
    {"textVNum", "123456", "12345"}, {"textLevel", "33", "30"},     {"textTHAC0", "0", "1"},
    {"textAC", "-20", "-10"},        {"textAlign", "2000", "1000"}, {"textMHPNumD", "0", "1"},
    {"textMHPSizeD", "100", "10"},   {"textBHDNumD", "100", "10"},  {"textBHDSizeD", "0", "1"},
};
constexpr BoxCase ESpecBoxes[] = {
    {"textStr", "25", "18"},
    {"textCon", "19", "18"},
};

class MobileValuesAsRead : public MobileUiTest {};

TEST_F(MobileValuesAsRead, EditorAndESpecsKeepWhatTheFileHolds) {
    open(QStringLiteral("beyond-typing-range.mob"));
    const std::string fixture = this->fixture(QStringLiteral("beyond-typing-range.mob"));
    ExpectShown(editor_.get(), MobileBoxes);

    QWidget* especs = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(especs, nullptr);
    ExpectShown(especs, ESpecBoxes);
    // A change elsewhere in the dialog: the attack already chosen is chosen again.
    Click(especs, QStringLiteral("optionBHAHit"));
    Click(especs, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(0).strength, 25);
    EXPECT_EQ(record(0).constitution, 19);

    ExpectShown(editor_.get(), MobileBoxes);
    touchAndSave();
    EXPECT_EQ(mobileFile(), fixture);

    ExpectTypingHeld(editor_.get(), MobileBoxes);
    especs = openDialog("buttonESpecs", "formMobileESpecs");
    ASSERT_NE(especs, nullptr);
    ExpectTypingHeld(especs, ESpecBoxes);
    messages_.answerYes();
    Click(especs, QStringLiteral("buttonCancel"));
}

// beyond-typing-range.obj: vnum 123456, weight, cost and rent below 0 (no "-" can be
// typed), a staff of level 40 (1 to 30) with 200 charges (1 to 127) and 0 remaining.
constexpr BoxCase ObjectBoxes[] = {
    {"textVNum", "123456", "12345"},
    {"textWeight", "-1", "1"},
    {"textCost", "-5", "5"},
    {"textRPD", "-2", "2"},
};
constexpr BoxCase StaffBoxes[] = {
    {"textWandStaffLevel", "40", "30"},
    {"textWandStaffCharges", "200", "127"},
    {"textWandStaffRemaining", "0", "1"},
};

class ObjectValuesAsRead : public ObjectUiTest {};

TEST_F(ObjectValuesAsRead, EditorAndValuesKeepWhatTheFileHolds) {
    open(QStringLiteral("beyond-typing-range.obj"));
    const std::string fixture = readFixture(QStringLiteral("objects-ui/beyond-typing-range.obj"));
    ExpectShown(editor_.get(), ObjectBoxes);

    Click(editor_.get(), QStringLiteral("buttonValues"));
    QWidget* values = FindWindow(QStringLiteral("formObjectValues"));
    ASSERT_NE(values, nullptr);
    ExpectShown(values, StaffBoxes);
    Type(values, QStringLiteral("textWandStaffSpell"), QStringLiteral("52"));
    Click(values, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(0).value0, 40);
    EXPECT_EQ(record(0).value1, 200);
    EXPECT_EQ(record(0).value2, 0);

    ExpectShown(editor_.get(), ObjectBoxes);
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("staff"));
    saveAnswering();
    EXPECT_EQ(objectFile(), fixture);

    ExpectTypingHeld(editor_.get(), ObjectBoxes);
    Click(editor_.get(), QStringLiteral("buttonValues"));
    values = FindWindow(QStringLiteral("formObjectValues"));
    ASSERT_NE(values, nullptr);
    ExpectTypingHeld(values, StaffBoxes);
    messages_.answerYes();
    Click(values, QStringLiteral("buttonCancel"));
}

} // namespace
} // namespace zw::test
