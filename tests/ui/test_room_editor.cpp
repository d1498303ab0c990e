// The room editor's own fields: flags, sector, the exits panel and the field rules.

#include "support/TextLines.h"
#include "ui/RoomUiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <functional>

namespace zw::test {
namespace {

// The tests open a small world file, work the controls by their names, save, and compare the
// file's text with what is expected. Most go through editor_, the room window under test, so
// open() or openNew() has to come before any helper here. Comparing saved text also catches
// changes to parts of a room that have no control in the window.
class RoomEditor : public RoomUiTest {
protected:
    // The flag letters whose boxes are checked, in the window's order.
    std::string checkedLetters() {
        // The table runs from a to k, so the result comes out in letter order whatever order the
        // boxes were clicked in. A letter without a box, such as l, cannot appear in it.
        static const std::pair<const char*, char> boxes[] = {
            {"checkBitVDark", 'a'},    {"checkBitVDeath", 'b'},    {"checkBitVNoMob", 'c'},
            {"checkBitVIndoors", 'd'}, {"checkBitVPeaceful", 'e'}, {"checkBitVSoundProof", 'f'},
            {"checkBitVNoTrack", 'g'}, {"checkBitVNoMagic", 'h'},  {"checkBitVTunnel", 'i'},
            {"checkBitVPrivate", 'j'}, {"checkBitVGodRoom", 'k'},
        };
        std::string letters;
        for (const auto& [name, letter] : boxes) {
            // A missing box reads as unchecked here; EveryControlHasItsNameAndCaption is the test
            // that notices a box that is gone.
            if (QCheckBox* box = check(name); box && box->isChecked()) {
                letters += letter;
            }
        }
        return letters;
    }
    // The objectName of the selected sector option, or "" when none is.
    QString selectedSector() {
        // The name prefix keeps other radio buttons out of the search. Falling through to the
        // empty string is an expected result: a record whose sector has no option selects nothing.
        for (QRadioButton* o : editor_->findChildren<QRadioButton*>()) {
            if (o->objectName().startsWith(QStringLiteral("optionSecType")) && o->isChecked()) {
                return o->objectName();
            }
        }
        return {};
    }
    // Makes a change that stores the window as it is, and saves over the loaded room.
    void touchAndSave() {
        // Save is disabled on a freshly opened room. Typing the name over with its own text marks
        // the window changed without altering a value, so any difference in the file comes from
        // loading and saving.
        Type(editor_.get(), QStringLiteral("textName"), text("textName"));
        saveAnswering();
    }
};

// ---------------------------------------------------------------------------------------
// The window

TEST_F(RoomEditor, EveryControlHasItsNameAndCaption) {
    openNew();
    const Caption frames[] = {
        {"frameRoomSelect", "Room Select"},
        {"frameVNum", "VNum"},
        {"frameName", "Room Name"},
        {"frameDesc", "Room Description"},
        {"frameSecType", "Sector Type"},
        {"frameBitV", "Room Bitvector"},
        {"frameExits", "Exits"},
    };
    ExpectCaptions<QGroupBox>(editor_.get(), frames);
    const std::pair<const char*, const char*> buttons[] = {
        {"buttonNew", "New"},
        {"buttonSave", "Save"},
        {"buttonEdit", "Edit"},
        {"buttonDelete", "Delete"},
        {"buttonClearAll", "Clear All"},
        {"buttonCancel", "Cancel"},
        {"buttonDone", "Done"},
        {"buttonClearBits", "Clear Bits"},
        {"buttonClearExits", "Clear Exits"},
        {"buttonExtraDescs", "Extra Descriptions"},
        {"optionSecTypeInside", "Inside"},
        {"optionSecTypeCity", "City"},
        {"optionSecTypeField", "Field"},
        {"optionSecTypeForest", "Forest"},
        {"optionSecTypeHills", "Hills"},
        {"optionSecTypeMountain", "Mountain"},
        {"optionSecTypeWaterSwim", "Water (Swim)"},
        {"optionSecTypeWaterBoat", "Water (Boat)"},
        {"optionSecTypeFlying", "Flying"},
        {"optionSecTypeUnderwater", "Underwater"},
        {"checkBitVDark", "Dark"},
        {"checkBitVDeath", "Death"},
        {"checkBitVNoMob", "NoMob"},
        {"checkBitVIndoors", "Indoors"},
        {"checkBitVPeaceful", "Peaceful"},
        {"checkBitVSoundProof", "SoundProof"},
        {"checkBitVNoTrack", "NoTrack"},
        {"checkBitVNoMagic", "NoMagic"},
        {"checkBitVTunnel", "Tunnel"},
        {"checkBitVPrivate", "Private"},
        {"checkBitVGodRoom", "GodRoom"},
        {"checkExitNorth", "North"},
        {"checkExitSouth", "South"},
        {"checkExitEast", "East"},
        {"checkExitWest", "West"},
        {"checkExitUp", "Up"},
        {"checkExitDown", "Down"},
        {"buttonExitNorth", "D"},
        {"buttonExitSouth", "D"},
        {"buttonExitEast", "D"},
        {"buttonExitWest", "D"},
        {"buttonExitUp", "D"},
        {"buttonExitDown", "D"},
    };
    for (const auto& [name, caption] : buttons) {
        // QAbstractButton covers push buttons, radio buttons and check boxes in one search. Asking
        // for exactly one match catches a missing name as well as a duplicate, and stops before
        // first() is called on an empty list.
        const auto found = editor_->findChildren<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_EQ(found.size(), 1) << name;
        EXPECT_EQ(found.first()->text(), QString::fromLatin1(caption)) << name;
    }
    // The exits panel lists its rows in this order, top to bottom.
    const char* const rows[] = {"checkExitNorth", "checkExitSouth", "checkExitEast",
                                "checkExitWest",  "checkExitUp",    "checkExitDown"};
    // Comparing neighbours is enough: five pairs in rising order put the six rows in order. y() is
    // relative to the parent widget, so the comparison means something only while the rows share a
    // panel.
    for (int i = 1; i < 6; ++i) {
        EXPECT_LT(check(rows[i - 1])->y(), check(rows[i])->y()) << rows[i];
    }
    for (const char* name : {"textVNum", "textName", "textNorthToVNum"}) {
        EXPECT_EQ(field(name)->font().family(), QStringLiteral("Courier New")) << name;
    }
    EXPECT_EQ(desc()->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(list()->font().family(), QStringLiteral("Courier New"));
    // A minimum width below the maximum means that the window's width is not fixed.
    EXPECT_LT(editor_->minimumSize().width(), editor_->maximumSize().width());
    EXPECT_EQ(selectedSector(), QStringLiteral("optionSecTypeInside"));
}

// ---------------------------------------------------------------------------------------
// Flags and sector: shown from the record and saved back, keeping what has no control

struct FlagCase {
    // The place in flag-forms.wld, counted from zero: record n is room 3010 + n.
    int record;
    // What checkedLetters() must return. A letter without a box is left out, so the room stored
    // with "adl" shows "ad".
    const char* shownLetters;
    const char* shownSector; // "" for none
    const char* savedRoom;   // the room's text after a save of the unchanged window
};

// Adds the parameter interface to the fixture, so that the test below runs once for each FlagCase
// with the helpers of RoomEditor at hand.
class FlagForms : public RoomEditor, public ::testing::WithParamInterface<FlagCase> {};

// The search is for the room's whole text, from its # line to its S, so a change in any line of
// that room fails the test. Other rooms of the file are not compared.
TEST_P(FlagForms, AreShownAndSavedBack) {
    const FlagCase c = GetParam();
    open(QStringLiteral("flag-forms.wld"), c.record);
    EXPECT_EQ(checkedLetters(), c.shownLetters);
    EXPECT_EQ(selectedSector(), QString::fromLatin1(c.shownSector));
    touchAndSave();
    EXPECT_NE(roomFile().find(c.savedRoom), std::string::npos) << roomFile();
}

// The line after the description holds the zone, the flags and the sector: "30 adl 4" is zone 30,
// flags a, d and l, sector 4 (Hills). No flags are written as 0. The decimal 8 is the bit 1 << 3,
// the fourth letter, d, which is why record 3 shows "d" yet saves "8".
INSTANTIATE_TEST_SUITE_P(
    Records, FlagForms,
    ::testing::Values(
        FlagCase{0, "ad", "optionSecTypeInside", "#3010\nDark Indoors~\nLetters.\n~\n30 ad 0\nS\n"},
        FlagCase{1, "", "optionSecTypeInside", "#3011\nZero Flags~\nNone.\n~\n30 0 0\nS\n"},
        // "l" has no box: it is kept, after the boxed letters.
        FlagCase{2, "ad", "optionSecTypeHills", "#3012\nUnknown Letter~\nAn l.\n~\n30 adl 4\nS\n"},
        // A decimal field is a bitmask, as the server reads it: 8 is Indoors. Unchanged,
        // it stays as written.
        FlagCase{3, "d", "optionSecTypeInside", "#3013\nNumeric Flags~\nEight.\n~\n30 8 0\nS\n"},
        // Both servers' last two sectors.
        FlagCase{4, "", "optionSecTypeUnderwater", "#3014\nSector Nine~\nNine.\n~\n30 0 9\nS\n"},
        FlagCase{5, "d", "optionSecTypeFlying", "#3015\nSector Eight~\nEight.\n~\n30 d 8\nS\n"},
        // A sector neither server knows has no option and is kept.
        FlagCase{6, "", "", "#3016\nSector Twelve~\nTwelve.\n~\n30 0 12\nS\n"}));

// One edit of a record in flag-forms.wld: the name labels failures, edit works the controls once
// the record is open, and savedLine is the zone, flags and sector line expected after the save.
struct FlagEdit {
    const char* name;
    int record;
    std::function<void()> edit;
    const char* savedLine;
};

// Each line follows from the stored one: "adl" without Dark is "dl", and Clear Bits takes a and d
// but cannot reach l. A sector click changes the last number alone, as in "30 adl 4" to "30 adl
// 7".
TEST_F(RoomEditor, EditedFlagsAndSectorsAreSavedWithWhatHasNoBox) {
    const FlagEdit cases[] = {
        {"uncheck Dark of adl", 2, [this] { toggle("checkBitVDark"); }, "30 dl 4"},
        {"Clear Bits of adl keeps l", 2,
         [this] { Click(editor_.get(), QStringLiteral("buttonClearBits")); }, "30 l 4"},
        {"GodRoom and Death on ad", 0,
         [this] {
             // GodRoom (k) is toggled before Death (b), and the saved field is still "abdk":
             // letters are written in alphabetical order, not in the order of the clicks.
             toggle("checkBitVGodRoom");
             toggle("checkBitVDeath");
         },
         "30 abdk 0"},
        {"City replaces sector 9", 4,
         [this] {
             option("optionSecTypeCity")->click();
             Settle();
         },
         "30 0 1"},
        {"Water (Boat) on Hills", 2,
         [this] {
             option("optionSecTypeWaterBoat")->click();
             Settle();
         },
         "30 adl 7"},
        {"Flying on Hills", 2,
         [this] {
             option("optionSecTypeFlying")->click();
             Settle();
         },
         "30 adl 8"},
        {"Underwater replaces sector 12", 6,
         [this] {
             // Sector 12 had no option selected and is kept while untouched; an explicit choice
             // must replace it with 9.
             option("optionSecTypeUnderwater")->click();
             Settle();
         },
         "30 0 9"},
    };
    for (const FlagEdit& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round has to start from the unedited file. The first case removes a from record 2,
        // and the later cases on that record expect "adl" again.
        open(QStringLiteral("flag-forms.wld"), c.record);
        c.edit();
        EXPECT_TRUE(editor_->isChanged());
        EXPECT_TRUE(enabled("buttonSave"));
        saveAnswering();
        const std::string file = roomFile();
        // Record 2, for example, gives "#3012\n". The line break keeps the number from matching
        // the beginning of a longer one.
        const std::string vnum = "#" + std::to_string(3010 + c.record) + "\n";
        const auto at = file.find(vnum);
        ASSERT_NE(at, std::string::npos);
        // Searching from the room's header skips earlier rooms that may hold the same line. The
        // "~\n" in front ties the match to the line right after the description's end.
        EXPECT_NE(file.find(std::string("~\n") + c.savedLine + "\n", at), std::string::npos)
            << file;
        editor_->forceClose();
    }
}

TEST_F(RoomEditor, ASectorNoServerKnowsSurvivesAnEditOfAnotherField) {
    // Record 6 is room 3016, whose sector 12 matches no option.
    open(QStringLiteral("flag-forms.wld"), 6);
    EXPECT_EQ(selectedSector(), QString());
    const std::string before = roomFile();
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Sector Twelve Renamed"));
    saveAnswering();
    const std::string after = roomFile();
    // Comparing the file line by line shows that the rename touched the name and nothing else,
    // including the sector that the window cannot display.
    const auto differ = DifferingLines(before, after);
    ASSERT_TRUE(differ.has_value()) << after;
    ASSERT_EQ(differ->size(), 1u) << after;
    // The differing lines are numbered from one and the vector is indexed from zero, hence the -
    // 1.
    EXPECT_EQ(BareLinesOf(after)[static_cast<std::size_t>(differ->front() - 1)],
              "Sector Twelve Renamed~");
    EXPECT_NE(after.find("Sector Twelve Renamed~\nTwelve.\n~\n30 0 12\nS\n"), std::string::npos)
        << after;
}

// ---------------------------------------------------------------------------------------
// The exits panel

TEST_F(RoomEditor, ExitBoxesEnableTheirFieldsAndDoorButtons) {
    // The number field follows its check box. The door button needs both the checked box and a
    // number in the field, and the steps below take away one condition at a time.
    openNew();
    for (const char* name : {"textNorthToVNum", "textDownToVNum"}) {
        EXPECT_FALSE(field(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(enabled("buttonExitNorth"));

    toggle("checkExitNorth");
    EXPECT_TRUE(field("textNorthToVNum")->isEnabled());
    // The box is checked but the field is still empty, so there is no destination for a door yet.
    EXPECT_FALSE(enabled("buttonExitNorth"));
    EXPECT_TRUE(editor_->isChanged());
    Type(editor_.get(), QStringLiteral("textNorthToVNum"), QStringLiteral("3002"));
    EXPECT_TRUE(enabled("buttonExitNorth"));
    Type(editor_.get(), QStringLiteral("textNorthToVNum"), QString());
    EXPECT_FALSE(enabled("buttonExitNorth"));
    Type(editor_.get(), QStringLiteral("textNorthToVNum"), QStringLiteral("3002"));

    toggle("checkExitNorth");
    EXPECT_FALSE(field("textNorthToVNum")->isEnabled());
    EXPECT_FALSE(enabled("buttonExitNorth"));
    // Unchecking disables the field but keeps its number, which is why checking the box again
    // enables the door button at once, with nothing retyped.
    EXPECT_EQ(text("textNorthToVNum"), QStringLiteral("3002"));
    toggle("checkExitNorth");
    EXPECT_TRUE(enabled("buttonExitNorth"));
}

// Characters that do not belong in a number are dropped, then the value is held between -1 and
// 99999. "3a0x01" becomes 3001 and "-5" becomes -1. "123456" becomes 99999 and not 12345: it is
// clamped, not cut to five digits.
TEST_F(RoomEditor, DestinationsAreClampedToTheirRange) {
    openNew();
    toggle("checkExitUp");
    const std::pair<const char*, const char*> cases[] = {
        {"123456", "99999"}, {"99999", "99999"}, {"-5", "-1"},
        {"-1", "-1"},        {"3a0x01", "3001"}, {"0", "0"},
    };
    for (const auto& [typed, shown] : cases) {
        Type(editor_.get(), QStringLiteral("textUpToVNum"), QString::fromLatin1(typed));
        EXPECT_EQ(text("textUpToVNum"), QString::fromLatin1(shown)) << typed;
    }
}

// The north exit to room 0 loads as an unchecked box with an empty field, so the next save leaves
// it out of the file. The east exit keeps its description, keyword, door type and key.
TEST_F(RoomEditor, AnExitToRoomZeroIsNotShownAndIsDropped) {
    open(QStringLiteral("exit-to-room-zero.wld"));
    EXPECT_FALSE(check("checkExitNorth")->isChecked());
    EXPECT_EQ(text("textNorthToVNum"), QString());
    EXPECT_TRUE(check("checkExitEast")->isChecked());
    EXPECT_EQ(text("textEastToVNum"), QStringLiteral("3002"));
    EXPECT_TRUE(enabled("buttonExitEast"));
    touchAndSave();
    // D1 is the east exit. Its last line reads door type 1, key 3050, destination 3002.
    EXPECT_EQ(roomFile(), "#3001\nExits~\nOdd exits.\n~\n30 0 0\nD1\nEast.\n~\ndoor~\n1 3050 "
                          "3002\nS\n$\n");
}

// West is checked but has no number, so no D3 is written. South has one and becomes D2 with an
// empty description and empty keywords, both a bare "~", and "0 0 3005": no door, key 0, room
// 3005.
TEST_F(RoomEditor, ACheckedDirectionWithoutADestinationIsSavedAbsent) {
    open(QStringLiteral("one-room.wld"));
    toggle("checkExitWest");
    toggle("checkExitSouth");
    Type(editor_.get(), QStringLiteral("textSouthToVNum"), QStringLiteral("3005"));
    saveAnswering();
    EXPECT_EQ(roomFile(), "#3001\nAlone~\nThe only room.\n~\n30 0 0\nD2\n~\n~\n0 0 3005\nS\n$\n");
}

TEST_F(RoomEditor, ADestinationThatIsNoNumberIsRefusedAtSave) {
    open(QStringLiteral("one-room.wld"));
    toggle("checkExitUp");
    // A lone minus can be typed because it begins "-1". It is not empty, so the door button is
    // enabled too, and the value has to be refused when it is used.
    Type(editor_.get(), QStringLiteral("textUpToVNum"), QStringLiteral("-"));
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // An assertion and not an expectation, since last() on the next line needs a message to be
    // there.
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("The Up exit's destination must be a room number (-1 for nowhere)."));
    // The refused save leaves the window changed and the file as it was, so the user can correct
    // the number and save again.
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_EQ(roomFile(), "#3001\nAlone~\nThe only room.\n~\n30 0 0\nS\n$\n");
    // Nor does its door button open a door without a destination.
    Click(editor_.get(), QStringLiteral("buttonExitUp"));
    // The second message is the door button's own refusal. The editor must stay enabled, because
    // it is disabled while a door window is open and here none opened.
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_EQ(FindWindow(QStringLiteral("formRoomDoor")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(RoomEditor, ClearExitsSavesEveryExitAbsent) {
    open(QStringLiteral("three-rooms.wld"));
    Click(editor_.get(), QStringLiteral("buttonClearExits"));
    EXPECT_FALSE(check("checkExitNorth")->isChecked());
    EXPECT_FALSE(field("textNorthToVNum")->isEnabled());
    // The number remains in the disabled field, so the save must go by the check box and not by
    // the text; the room saved below has no D section.
    EXPECT_EQ(text("textNorthToVNum"), QStringLiteral("3002"));
    saveAnswering();
    // Cutting at "#3002" compares the first room alone. Its flags and both extra descriptions must
    // outlive the cleared exits.
    EXPECT_EQ(roomFile().substr(0, roomFile().find("#3002")),
              "#3001\nThe Temple~\nA quiet temple.\nCandles burn here.\n~\n30 ad 0\n"
              "E\naltar~\nA stone altar.\n~\nE\ncandles~\nTall candles.\n~\nS\n");
}

TEST_F(RoomEditor, UncheckSaveRecheckShowsAnEmptyDoor) {
    open(QStringLiteral("three-rooms.wld"));
    toggle("checkExitNorth");
    saveAnswering();
    // Saving with the box unchecked resets the stored exit to an empty record, so its door, key
    // and keyword are gone and not just hidden.
    EXPECT_EQ(record(0).exits[North], ExitRecord{});
    toggle("checkExitNorth");
    // The panel's field still holds 3002 although the record no longer does. The door window below
    // therefore shows that destination beside blank keywords, a blank description, no door and key
    // 0.
    EXPECT_EQ(text("textNorthToVNum"), QStringLiteral("3002"));
    Click(editor_.get(), QStringLiteral("buttonExitNorth"));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(Child<QLineEdit>(door, QStringLiteral("textToVNum"))->text(), QStringLiteral("3002"));
    EXPECT_EQ(Child<QLineEdit>(door, QStringLiteral("textKeywords"))->text(), QString());
    EXPECT_EQ(Child<QPlainTextEdit>(door, QStringLiteral("textDesc"))->toPlainText(), QString());
    EXPECT_TRUE(Child<QRadioButton>(door, QStringLiteral("optionNormal"))->isChecked());
    EXPECT_EQ(Child<QLineEdit>(door, QStringLiteral("textKeyVNum"))->text(), QStringLiteral("0"));
}

// Follows a door from its window to the file: Done hands the values to the editor, and the save
// writes them as "1 3060 3003", that is door type 1, key 3060 and the destination typed in the
// exits panel.
TEST_F(RoomEditor, ADoorForANewlyCheckedDirectionIsKept) {
    open(QStringLiteral("one-room.wld"));
    toggle("checkExitEast");
    Type(editor_.get(), QStringLiteral("textEastToVNum"), QStringLiteral("3003"));
    Click(editor_.get(), QStringLiteral("buttonExitEast"));
    QWidget* door = FindWindow(QStringLiteral("formRoomDoor"));
    ASSERT_NE(door, nullptr);
    // The editor is disabled while the door window is open, so the exit cannot change under it;
    // Done enables it again.
    EXPECT_FALSE(editor_->isEnabled());
    Child<QRadioButton>(door, QStringLiteral("optionDoor"))->click();
    Type(door, QStringLiteral("textKeyVNum"), QStringLiteral("3060"));
    Type(door, QStringLiteral("textKeywords"), QStringLiteral("hatch"));
    Click(door, QStringLiteral("buttonDone"));
    EXPECT_EQ(FindWindow(QStringLiteral("formRoomDoor")), nullptr);
    EXPECT_TRUE(editor_->isEnabled());
    saveAnswering();
    EXPECT_EQ(roomFile(),
              "#3001\nAlone~\nThe only room.\n~\n30 0 0\nD1\n~\nhatch~\n1 3060 3003\nS\n$\n");
}

// A room saved over another number is copied whole, exits and extra descriptions
// included; the room it was loaded from stays as it was.
TEST_F(RoomEditor, AMatchedOtherRoomTakesTheWholeWindowAndTheLoadedOneStays) {
    open(QStringLiteral("three-rooms.wld"));
    // 3002 is the number of another room in the file, so the save overwrites that room and does
    // not renumber the loaded one.
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3002"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Moved"));
    toggle("checkExitSouth");
    saveAnswering();
    // After the save the window stands on the room it wrote, at index 1 counted from zero, and no
    // longer on the one it loaded.
    EXPECT_EQ(editor_->currentIndex(), 1);
    const std::string file = roomFile();
    const std::string fixture = readFixture(QStringLiteral("rooms-ui/three-rooms.wld"));
    // The fixture is read again as the reference: the text of room 3001 must match it character
    // for character.
    EXPECT_EQ(file.substr(0, file.find("#3002")), fixture.substr(0, fixture.find("#3002")));
    // The second argument of substr() is a length, so the distance between the two headers selects
    // room 3002 alone. The north exit is copied with its destination unchanged and now leads from
    // 3002 to 3002.
    EXPECT_EQ(file.substr(file.find("#3002"), file.find("#3003") - file.find("#3002")),
              "#3002\nMoved~\nA quiet temple.\nCandles burn here.\n~\n30 ad 0\n"
              "D0\nA gate to the north.\n~\ngate~\n1 3050 3002\n"
              "E\naltar~\nA stone altar.\n~\nE\ncandles~\nTall candles.\n~\nS\n");
}

// ---------------------------------------------------------------------------------------
// Text fields

TEST_F(RoomEditor, TheVNumFieldTakesFiveDigitsOrMinus) {
    openNew();
    // Without the letters this is 300123, and the field keeps the first five characters, 30012.
    // Unlike an exit's destination, a long number is cut here, and "-12" below is not raised to
    // -1.
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3a0b0c1d23"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("30012"));
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("-12"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("-12"));
}

// Save follows the field edited last: emptying the name, number or description disables it, and
// another change enables it again. It does not weigh the fields together, as the later steps show.
TEST_F(RoomEditor, SaveIsEnabledByTheFieldsRules) {
    open(QStringLiteral("one-room.wld"));
    EXPECT_FALSE(enabled("buttonSave"));
    Type(editor_.get(), QStringLiteral("textName"), QString());
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_FALSE(enabled("buttonSave"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Back"));
    EXPECT_TRUE(enabled("buttonSave"));
    Type(editor_.get(), QStringLiteral("textVNum"), QString());
    EXPECT_FALSE(enabled("buttonSave"));
    desc()->setFocus();
    QTest::keyClick(desc(), Qt::Key_End);
    QTest::keyClicks(desc(), QStringLiteral("!"));
    // The number is still empty at this point; the edit of the description alone enables Save.
    EXPECT_TRUE(enabled("buttonSave"));
    desc()->selectAll();
    QTest::keyClick(desc(), Qt::Key_Backspace);
    EXPECT_FALSE(enabled("buttonSave"));
    toggle("checkBitVTunnel");
    // Number and description are both empty now, and toggling a flag still enables Save.
    EXPECT_TRUE(enabled("buttonSave"));
}

// A tilde ends a string in the world file, so one inside a text would cut it short and shift what
// follows. The test tries typing, pasting and inserting through the widget's own call.
TEST_F(RoomEditor, ATildeNeverReachesTheFile) {
    open(QStringLiteral("one-room.wld"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Temple~ of~ Doom"));
    EXPECT_EQ(text("textName"), QStringLiteral("Temple of Doom"));

    QApplication::clipboard()->setText(QStringLiteral("pasted~text"));
    // Makes sure that the clipboard works where the test runs; otherwise a failed paste would look
    // like a fault of the field.
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted~text"));
    field("textName")->setFocus();
    QTest::keyClick(field("textName"), Qt::Key_End);
    QTest::keyClick(field("textName"), Qt::Key_V, Qt::ControlModifier);
    desc()->setFocus();
    desc()->moveCursor(QTextCursor::End);
    QTest::keyClicks(desc(), QStringLiteral("~typed"));
    // insertPlainText() changes the document without a key press, so a filter on typed keys alone
    // would let this tilde through.
    desc()->insertPlainText(QStringLiteral("\nin~serted"));
    Settle();
    EXPECT_EQ(desc()->toPlainText(), QStringLiteral("The only room.typed\ninserted"));
    saveAnswering();
    EXPECT_EQ(roomFile(),
              "#3001\nTemple of Doompastedtext~\nThe only room.typed\ninserted\n~\n30 0 0\nS\n$\n");
}

TEST_F(RoomEditor, ClearAllLeavesABlankRoom) {
    open(QStringLiteral("flag-forms.wld"), 2);
    // Clear All asks first, so the answer is queued before the click.
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonClearAll"));
    EXPECT_EQ(checkedLetters(), "");
    EXPECT_EQ(selectedSector(), QStringLiteral("optionSecTypeInside"));
    EXPECT_EQ(text("textVNum"), QString());
    EXPECT_EQ(desc()->toPlainText(), QString());
    // The blank window counts as changed but cannot be saved until it is filled in again.
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_TRUE(editor_->isChanged());
    // A cleared window is a fresh room: the loaded room's hidden "l" does not come along.
    Type(editor_.get(), QStringLiteral("textVNum"), QStringLiteral("3099"));
    Type(editor_.get(), QStringLiteral("textName"), QStringLiteral("Fresh"));
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The description was left empty and is written as a bare "~". The closing "$" in the search
    // shows that room 3099 was added as the last room of the file.
    EXPECT_NE(roomFile().find("#3099\nFresh~\n~\n30 0 0\nS\n$\n"), std::string::npos);
}

} // namespace
} // namespace zw::test
