// Numbers read from a file outside what their boxes let a builder type: every numeric box
// of the three editors and their dialogs shows such a value as it is, a Save writes it
// back unchanged, and only what the builder types is held to the box's limit and range.

#include "MobileUiTest.h"
#include "ObjectUiTest.h"
#include "RoomUiTest.h"

#include <array>
#include <span>
#include <vector>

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

// beyond-typing-range.wld: room -12345 (five characters can be typed, down to -9999; a
// "#" line of 99999 or more would end the file for the servers, not hold a room), its north
// exit to 100000 behind a door whose key is -5, its down exit to -7 (-1 is the least).
constexpr BoxCase RoomBoxes[] = {
    {"textVNum", "-12345", "-1234"},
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

// beyond-typing-range.mob: vnum -12345, level 33 and THAC0 0 (1 to 30 and 1 to 20), AC -20
// (-10 to 10), alignment 2000 (-1000 to 1000), dice 0d100 and 100d0 (1 to 99, two digits),
// Str 25 and Con 19 (1 to 18).
constexpr BoxCase MobileBoxes[] = {
    {"textVNum", "-12345", "12345"}, {"textLevel", "33", "30"},     {"textTHAC0", "0", "1"},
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

// beyond-typing-range.obj: object -12345 with weight, cost and rent below 0 (no "-" can
// be typed), then one object of each kind of values, each with values outside their
// boxes' ranges or typing limits.
constexpr BoxCase ObjectBoxes[] = {
    {"textVNum", "-12345", "12345"},
    {"textWeight", "-1", "1"},
    {"textCost", "-5", "5"},
    {"textRPD", "-2", "2"},
};

// The values dialog of one object: its boxes, and the change that makes Done store them
// (a box typed with the value it holds, or a check box clicked), with what Done stores.
struct ValuesCase {
    int record;
    std::vector<BoxCase> boxes;
    const char* touch;     // nullptr: nothing to change that keeps the values; Cancel
    const char* touchText; // nullptr: `touch` is a check box to click
    std::array<std::int32_t, 4> stored;
};

const ValuesCase ValuesCases[] = {
    {0,
     {{"textWandStaffLevel", "40", "30"},
      {"textWandStaffCharges", "200", "127"},
      {"textWandStaffRemaining", "0", "1"}},
     "textWandStaffSpell",
     "52",
     {40, 200, 0, 52}},
    {1,
     {{"textScrollPotionLevel", "50", "30"},
      {"textScrollPotionS1", "300", "201"},
      {"textScrollPotionS2", "-5", "-1"}},
     "textScrollPotionS3",
     "-1",
     {50, 300, -5, -1}},
    {2,
     {{"textWeaponSizeD", "300", "127"}, {"textWeaponType", "20", "14"}},
     "textWeaponNumD",
     "3",
     {0, 3, 300, 20}},
    {3, {{"textArmorACApply", "-200", "-20"}}, nullptr, nullptr, {-200, 0, 0, 0}},
    {4,
     {{"textContainerState", "20", "15"}, {"textContainerKey", "-5", "-1"}},
     "textContainerCapacity",
     "100",
     {100, 20, -5, 0}},
    {5,
     {{"textDrinkConFountainLiquid", "30", "15"}},
     "textDrinkConFountainCapacity",
     "10",
     {10, 5, 30, 0}},
    {6, {{"textFoodFillHours", "-5", "5"}}, "checkFoodPoisoned", nullptr, {-5, 0, 0, -1}},
    {7, {{"textMoneyAmount", "-7", "0"}}, nullptr, nullptr, {-7, 0, 0, 0}},
    {8, {{"textLightDuration", "-5", "5"}}, nullptr, nullptr, {0, 0, -5, 0}},
};

class ObjectValuesAsRead : public ObjectUiTest {
protected:
    QWidget* openValues(int record) {
        editor_->LoadObject(record);
        Settle();
        Click(editor_.get(), QStringLiteral("buttonValues"));
        QWidget* values = FindWindow(QStringLiteral("formObjectValues"));
        EXPECT_NE(values, nullptr) << "record " << record;
        return values;
    }
    std::array<std::int32_t, 4> values(int index) {
        const ObjectRecord& r = record(index);
        return {r.value0, r.value1, r.value2, r.value3};
    }
};

TEST_F(ObjectValuesAsRead, EditorAndValuesKeepWhatTheFileHolds) {
    open(QStringLiteral("beyond-typing-range.obj"));
    std::string expected = readFixture(QStringLiteral("objects-ui/beyond-typing-range.obj"));
    ExpectShown(editor_.get(), ObjectBoxes);

    for (const ValuesCase& c : ValuesCases) {
        SCOPED_TRACE(c.record);
        QWidget* dialog = openValues(c.record);
        ASSERT_NE(dialog, nullptr);
        ExpectShown(dialog, c.boxes);
        if (!c.touch) {
            Click(dialog, QStringLiteral("buttonCancel"));
        } else {
            if (c.touchText) {
                Type(dialog, QString::fromLatin1(c.touch), QString::fromLatin1(c.touchText));
            } else {
                Click(dialog, QString::fromLatin1(c.touch));
            }
            Click(dialog, QStringLiteral("buttonDone"));
            // The values dialog edits the object on the window: Save commits it.
            saveAnswering();
        }
        EXPECT_EQ(FindWindow(QStringLiteral("formObjectValues")), nullptr);
        EXPECT_EQ(values(c.record), c.stored);
    }
    // The bread is now poisoned; every other value is as it was read.
    const std::string bread = "\n19 0 a\n-5 0 0 0\n";
    ASSERT_NE(expected.find(bread), std::string::npos);
    expected.replace(expected.find(bread), bread.size(), "\n19 0 a\n-5 0 0 -1\n");

    editor_->LoadObject(0);
    Settle();
    ExpectShown(editor_.get(), ObjectBoxes);
    Type(editor_.get(), QStringLiteral("textAlias"), QStringLiteral("staff"));
    saveAnswering();
    EXPECT_EQ(objectFile(), expected);

    ExpectTypingHeld(editor_.get(), ObjectBoxes);
    for (const ValuesCase& c : ValuesCases) {
        SCOPED_TRACE(c.record);
        QWidget* dialog = openValues(c.record);
        ASSERT_NE(dialog, nullptr);
        ExpectTypingHeld(dialog, c.boxes);
        messages_.answerYes();
        Click(dialog, QStringLiteral("buttonCancel"));
    }
}

} // namespace
} // namespace zw::test
