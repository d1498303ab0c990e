// The shop editor on stock shop file 30.shp with its zone's rooms, mobiles and objects,
// laid out as the servers lay out their worlds (shp/, wld/, mob/, obj/).

#include "shops/records/ShopMessages.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopTables.h"
#include "shops/windows/formShop.h"
#include "support/UiTest.h"
#include "toolkit/Paths.h"
#include "ui/ZoneFileUiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zw::test {
namespace {

// Works on copies of real zones, whose place comes from the environment. A test copies its zone
// first and opens the editor after, since the open reads the shops and the names of keepers, goods
// and rooms.
class ShopEditor : public ZoneFileUiTest<formShop> {
protected:
    // Names the folders the test's world is divided into, which is why paths here read shp/30.shp
    // where a flat world would have 30.shp.
    ShopEditor() : ZoneFileUiTest({"shp", "wld", "mob", "obj"}) {}

    // Copies zone 30's files; false when the world is not there.
    bool copyStock() {
        if (!copyStockZone30()) {
            return false;
        }
        // Read only after the copy succeeded, so a test that gets past the skip compares with real
        // bytes and not with an empty string.
        stock_ = shopFile();
        return true;
    }

    QListWidget* listOf(const char* name) {
        return Child<QListWidget>(editor_.get(), QString::fromLatin1(name));
    }
    QListWidget* list() { return listOf("listShopSelect"); }
    // A missing list or a row past the end gives an empty string, so the test fails on a
    // comparison it can print instead of crashing on a null pointer.
    QString line(const char* listName, int row) {
        QListWidget* l = listOf(listName);
        return l && l->item(row) ? l->item(row)->text() : QString();
    }
    QString line(int row) { return line("listShopSelect", row); }
    QString label(const char* name) {
        auto* l = Child<QLabel>(editor_.get(), QString::fromLatin1(name));
        return l ? l->text() : QString();
    }
    QComboBox* combo(const char* name) {
        return Child<QComboBox>(editor_.get(), QString::fromLatin1(name));
    }
    // Chooses an item type as a user would. The name must match a whole entry of the box; findText
    // gives -1 otherwise and the helper stops there.
    void pickType(const char* typeName) {
        QComboBox* c = combo("comboBuyType");
        ASSERT_NE(c, nullptr);
        const int index = c->findText(QString::fromLatin1(typeName));
        ASSERT_GE(index, 0) << typeName;
        c->setCurrentIndex(index);
        // Qt sends activated only when a user makes the choice, not for setCurrentIndex, so the
        // signal is sent by hand for whatever listens to it.
        emit c->activated(index);
    }
    // Looked up as QAbstractButton, the base of check boxes and radio buttons, so one helper reads
    // both. A button that is not found counts as unchecked.
    bool checked(const char* name) {
        auto* box = Child<QAbstractButton>(editor_.get(), QString::fromLatin1(name));
        return box && box->isChecked();
    }
    // Selecting a line alone does not load its shop; the Edit button does. With unsaved edits on
    // the fields this raises the discard question, so an answer has to be queued before the call.
    void edit(int row) {
        ClickLine(list(), row);
        click("buttonEdit");
    }
    std::string shopFile() const { return readFile(QStringLiteral("shp/30.shp")); }

    std::string stock_; // 30.shp as copied
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in. From a
// helper it would end only the helper, and the test would run on without its files.
#define REQUIRE_STOCK()                                                                            \
    if (!copyStock()) {                                                                            \
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: stock zone 30 was not read";                     \
    }

TEST_F(ShopEditor, ShowsStockShopThreeThousandWithTheNamesOfItsZone) {
    REQUIRE_STOCK();
    open(30);
    // The open checks the messages of every shop and shows a box when one breaks its rules, so a
    // count of 0 means that the stock file raised nothing.
    EXPECT_EQ(messages_.count(), 0u) << "the stock messages keep the rules";
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, 3000]"));
    ASSERT_EQ(list()->count(), 14);
    EXPECT_EQ(line(0), QStringLiteral("3000 the wizard"));
    EXPECT_EQ(line(1), QStringLiteral("3001 the baker"));
    EXPECT_EQ(list()->font().family(), QStringLiteral("Courier New"));

    EXPECT_EQ(text("textVNum"), QStringLiteral("3000"));
    EXPECT_EQ(text("textKeeper"), QStringLiteral("3000"));
    EXPECT_EQ(combo("comboKeeper")->currentText(), QStringLiteral("3000 the wizard"));
    ASSERT_EQ(listOf("listProducts")->count(), 5);
    EXPECT_EQ(line("listProducts", 0), QStringLiteral("3050 a scroll of identify"));
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.15"));
    EXPECT_EQ(text("textSellFactor"), QStringLiteral("0.15"));
    // The example price is the factor times 100: 1.15 gives 115 coins here, and 0.15 gives 15
    // coins on the line below.
    EXPECT_EQ(label("labelBuyPrice"), QStringLiteral("115 coins for a 100-coin item"));
    EXPECT_EQ(label("labelSellPrice"), QStringLiteral("15 coins for a 100-coin item"));
    ASSERT_EQ(listOf("listBuyTypes")->count(), 4);
    EXPECT_EQ(line("listBuyTypes", 0), QStringLiteral("SCROLL"));
    EXPECT_EQ(text("textMessage0"), QStringLiteral("%s Sorry, I haven't got exactly that item."));
    EXPECT_EQ(text("textMessage5"), QStringLiteral("%s That'll be %d coins, please."));
    EXPECT_TRUE(checked("optionTemperPuke"));
    EXPECT_FALSE(checked("checkWillFight"));
    EXPECT_TRUE(checked("checkUsesBank"));
    EXPECT_FALSE(Child<QCheckBox>(editor_.get(), "checkUnlimitedCash")->isEnabled())
        << "CircleMUD 3 has no unlimited cash";
    EXPECT_TRUE(checked("checkNoEvil"));
    EXPECT_FALSE(checked("checkNoGood"));
    ASSERT_EQ(listOf("listRooms")->count(), 1);
    EXPECT_EQ(line("listRooms", 0), QStringLiteral("3033 The Magic Shop"));
    const std::pair<const char*, const char*> hours[] = {
        {"textOpen1", "0"}, {"textClose1", "28"}, {"textOpen2", "0"}, {"textClose2", "0"}};
    for (const auto& [field, hour] : hours) {
        EXPECT_EQ(text(field), QString::fromLatin1(hour)) << field;
    }
    // Ties each label to the table through the message's own value, which is also the number at
    // the end of the label's name.
    for (const ShopMessageDef& def : ShopMessageTable) {
        const int i = static_cast<int>(def.message);
        EXPECT_EQ(label(("labelMessage" + std::to_string(i)).c_str()),
                  QString::fromLatin1(def.purpose));
    }
    // The loop above would still pass if the table's wording changed, since it compares the labels
    // with the table. These literal captions pin the words themselves.
    ExpectCaptions<QLabel>(editor_.get(), {{"labelMessage0", "the shop does not have the item"},
                                           {"labelMessage1", "the player does not have the item"},
                                           {"labelMessage2", "the shop does not buy such items"},
                                           {"labelMessage3", "the shop cannot afford it"},
                                           {"labelMessage4", "the player cannot afford it"},
                                           {"labelMessage5", "the player buys"},
                                           {"labelMessage6", "the player sells"}});
    ExpectCaptions<QPushButton>(editor_.get(), {{"buttonNew", "New"},
                                                {"buttonSave", "Save"},
                                                {"buttonEdit", "Edit"},
                                                {"buttonDelete", "Delete"},
                                                {"buttonClearAll", "Clear All"},
                                                {"buttonDone", "Done"},
                                                {"buttonCancel", "Cancel"}});
    ExpectCaptions<QRadioButton>(editor_.get(), {{"optionTemperPuke", "Puke on the player"},
                                                 {"optionTemperSmoke", "Smoke on his joint"},
                                                 {"optionTemperNothing", "Nothing"}});
    SavePicture(editor_.get(), QStringLiteral("formShop"));
}

// The names come from the world the Save checks keep, brought up to date at each open: a
// keeper renamed by another program shows the next time the shop file is opened.
TEST_F(ShopEditor, TheNamesFollowTheWorldsFilesFromOneOpenToTheNext) {
    REQUIRE_STOCK();
    open(30);
    EXPECT_EQ(line(0), QStringLiteral("3000 the wizard"));
    std::string mobiles = readFile(QStringLiteral("mob/30.mob"));
    // The tilde that ends the name is part of the 11 characters replaced, so the search finds the
    // name as a whole field and the new one stays closed.
    mobiles.replace(mobiles.find("the wizard~"), 11, "the old wizard~");
    writeFile(QStringLiteral("mob/30.mob"), mobiles);
    editor_->forceClose();
    // Both the list line and the keeper box are checked after this open, since both take the
    // keeper's name from the mobile file.
    open(30);
    EXPECT_EQ(line(0), QStringLiteral("3000 the old wizard"));
    EXPECT_EQ(combo("comboKeeper")->currentText(), QStringLiteral("3000 the old wizard"));
}

TEST_F(ShopEditor, EditingAShopRewritesOnlyItsOwnLines) {
    REQUIRE_STOCK();
    open(30);
    edit(1);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3001"));
    type("textBuyFactor", QStringLiteral("1.6"));
    EXPECT_EQ(label("labelBuyPrice"), QStringLiteral("160 coins for a 100-coin item"));
    // The picker only fills the number box beside it. The Add button then adds the product, which
    // lands at index 3, after the three the shop already sells.
    pick("comboProduct", 3020);
    EXPECT_EQ(text("textProduct"), QStringLiteral("3020"));
    ASSERT_TRUE(click("buttonAddProduct"));
    EXPECT_EQ(line("listProducts", 3), QStringLiteral("3020 a dagger"));
    pickType("WEAPON");
    type("textBuyKeywords", QStringLiteral("sword"));
    ASSERT_TRUE(click("buttonAddBuyType"));
    EXPECT_EQ(line("listBuyTypes", 0), QStringLiteral("WEAPON sword"));
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Shop?"));

    // From the head of shop 3001 up to the head of 3002 is the text of that one shop. The expected
    // file changes only this slice and takes the rest from the stock text.
    const std::size_t from = stock_.find("#3001~\n");
    const std::size_t to = stock_.find("#3002~\n");
    ASSERT_NE(to, std::string::npos);
    std::string shop = stock_.substr(from, to - from);
    // Product 3020 goes in ahead of the -1 that closes the product list, and the buy factor behind
    // it turns from 1.4 into 1.6. The old text is 12 characters long.
    shop.replace(shop.find("3011\n-1\n1.4\n"), 12, "3011\n3020\n-1\n1.6\n");
    // The same for the types bought: the empty list after sell factor 1.0 gets its one entry
    // before the closing -1.
    shop.replace(shop.find("1.0\n-1\n"), 7, "1.0\nWEAPON sword\n-1\n");
    EXPECT_EQ(shopFile(), stock_.substr(0, from) + shop + stock_.substr(to))
        << "every other shop keeps its bytes";
    EXPECT_FALSE(editor_->isChanged());
    // The list is filled again after a Save, and the selection has to stay on the shop that was
    // saved.
    EXPECT_EQ(list()->currentRow(), 1);
}

TEST_F(ShopEditor, ASaveOfWhatWasReadKeepsTheFileByteForByte) {
    REQUIRE_STOCK();
    open(30);
    for (int row = 0; row < list()->count(); ++row) {
        edit(row);
        // A box checked and unchecked again: the shop is as it was read.
        ASSERT_TRUE(click("checkWillFight"));
        ASSERT_TRUE(click("checkWillFight"));
        messages_.answerYes(); // Overwrite Existing Shop?
        // Some shops sell goods of zone 31, whose files are not there.
        const ShopRecord& shop = editor_->document().entries[static_cast<std::size_t>(row)].record;
        // One product without a name is enough for the extra question of the Save. It comes before
        // the overwrite question, but both are answered Yes, so the order of queueing does not
        // matter.
        if (std::any_of(shop.products.begin(), shop.products.end(), [&](std::int32_t vnum) {
                return editor_->names().objectName(vnum) == nullptr;
            })) {
            messages_.answerYes();
        }
        ASSERT_TRUE(click("buttonSave")) << row;
    }
    // Compared once, after every shop has been saved in turn, so a byte changed by one of the
    // Saves would still show here.
    EXPECT_EQ(shopFile(), stock_);
}

TEST_F(ShopEditor, PickersAndNumberFieldsFollowEachOther) {
    REQUIRE_STOCK();
    open(30);
    pick("comboKeeper", 3001);
    EXPECT_EQ(text("textKeeper"), QStringLiteral("3001"));
    EXPECT_TRUE(editor_->isChanged());
    // The link works both ways: the pick above wrote the number, and here the typed number moves
    // the picker.
    type("textKeeper", QStringLiteral("3000"));
    EXPECT_EQ(combo("comboKeeper")->currentText(), QStringLiteral("3000 the wizard"));
    // An unknown number empties the picker but stays in its own box. That is why the Save at the
    // end of this test has a question about the keeper.
    type("textKeeper", QStringLiteral("3999"));
    EXPECT_EQ(combo("comboKeeper")->currentIndex(), -1) << "no mobile 3999 was read";

    // With no room number typed yet there is nothing to add, so the button is disabled.
    EXPECT_FALSE(Child<QPushButton>(editor_.get(), "buttonAddRoom")->isEnabled());
    type("textRoom", QStringLiteral("3001"));
    EXPECT_EQ(combo("comboRoom")->currentText(), QStringLiteral("3001 The Temple Of Midgaard"));
    // The pick replaces the typed 3001, so Add takes 3009.
    pick("comboRoom", 3009);
    ASSERT_TRUE(click("buttonAddRoom"));
    ASSERT_EQ(listOf("listRooms")->count(), 2);
    EXPECT_EQ(line("listRooms", 1), QStringLiteral("3009 The Bakery"));
    ClickLine(listOf("listRooms"), 0);
    ASSERT_TRUE(click("buttonRemoveRoom"));
    EXPECT_EQ(line("listRooms", 0), QStringLiteral("3009 The Bakery"));

    // Removing index 1 of four types moves the later ones up, so STAFF takes its place and three
    // are left.
    ClickLine(listOf("listBuyTypes"), 1);
    ASSERT_TRUE(click("buttonRemoveBuyType"));
    EXPECT_EQ(listOf("listBuyTypes")->count(), 3);
    EXPECT_EQ(line("listBuyTypes", 1), QStringLiteral("STAFF"));

    messages_.answerYes(); // no file holds the keeper: save anyway
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    // The saved file is read again with the program's own reader, which shows that the changed
    // lists reached the disk and not just the window.
    Result<ShopDocument> read = LoadShops(path(QStringLiteral("shp/30.shp")).toStdString());
    ASSERT_TRUE(read.ok());
    const ShopRecord& shop = read.value().entries[0].record;
    EXPECT_EQ(shop.keeper, 3999);
    EXPECT_EQ(shop.rooms, (std::vector<std::int32_t>{3009}));
    ASSERT_EQ(shop.buyTypes.size(), 3u);
    EXPECT_EQ(shop.buyTypes[1].name, "STAFF");
}

// A message that breaks its rules, and the rule Save names.
struct MessageCase {
    // Picks the text box textMessage0 to textMessage6 by its number and is cast to the enum for
    // the checker.
    int message; // ShopMessage
    const char* text;
    // Words the refusal has to contain. They are written out here so that the test does not depend
    // only on the program's own message functions.
    const char* refusal;
};

TEST_F(ShopEditor, SaveRefusesAMessageThatBreaksItsRules) {
    REQUIRE_STOCK();
    open(30);
    // The texts differ from the stock ones in one way each, among them no %s at all, no space
    // after it, a second %s, two %d, a %%, a single % at the very end, and %i in place of %d.
    const MessageCase cases[] = {
        {0, "Sorry, no such thing.", "the no-such-item message"},
        {1, "%sYou do not have it.", "the player-lacks-item message"},
        {2, "%s %s again", "the does-not-buy message"},
        {3, "%s I cannot pay %d coins.", "the shop-cannot-pay message"},
        {5, "%s %d coins, %d coins.", "the buy message"},
        {6, "%s You get %d coins, 100%% sure.", "the sell message"},
        {6, "%s You get %d coins %", "the sell message"},
        {5, "%s %i coins.", "the buy message"},
    };
    for (const MessageCase& c : cases) {
        // Each round counts its own messages, so the single one expected below is this case's
        // refusal and not one left from the round before.
        messages_.clear();
        edit(0);
        type(("textMessage" + std::to_string(c.message)).c_str(), QString::fromLatin1(c.text));
        // No answer is queued: a refused message stops the Save before it gets to the overwrite
        // question.
        ASSERT_TRUE(click("buttonSave"));
        ASSERT_EQ(messages_.count(), 1u) << c.text;
        EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
        const QString shown = messages_.last().text;
        // The same checker is asked directly, and the window has to show its result word for word
        // under the heading with the shop's number.
        const auto problem = CheckShopMessage(static_cast<ShopMessage>(c.message), c.text);
        ASSERT_TRUE(problem.has_value()) << c.text;
        EXPECT_EQ(shown, QStringLiteral("Shop 3000 cannot be saved:\n") +
                             QString::fromStdString(MessageProblemText(
                                 static_cast<ShopMessage>(c.message), *problem)));
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.refusal))) << shown.toStdString();
        EXPECT_EQ(shopFile(), stock_) << c.text;
        EXPECT_TRUE(editor_->isChanged());
        // The refused text is still an unsaved edit, so going to another shop asks first. Yes
        // drops it, and the next round can load shop 3000 afresh without a question.
        messages_.answerYes(); // discard the edit
        ClickLine(list(), 1);
        ASSERT_TRUE(click("buttonEdit"));
    }
}

TEST_F(ShopEditor, SaveRefusesFactorsAndHoursOutOfRangeAndAsksAboutMissingNumbers) {
    REQUIRE_STOCK();
    open(30);
    // Two values are wrong at once, and the one box has to name both, a line each, so that the
    // user need not save again to learn of the second.
    type("textSellFactor", QStringLiteral("-0.5"));
    type("textClose1", QStringLiteral("29"));
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Shop 3000 cannot be saved:\nthe sell factor -0.5 is below 0\n"
                             "the first closing hour 29 is outside 0 to 28"));
    type("textSellFactor", QStringLiteral("0.5"));
    // 28 is the last hour allowed: 29 was refused above, and this value passes in the Save that
    // follows.
    type("textClose1", QStringLiteral("28"));
    type("textKeeper", QStringLiteral("3999"));
    type("textProduct", QStringLiteral("3998"));
    ASSERT_TRUE(click("buttonAddProduct"));
    type("textRoom", QStringLiteral("3997"));
    ASSERT_TRUE(click("buttonAddRoom"));
    // Numbers that no file holds do not refuse the Save, they only raise a question. No must leave
    // the file untouched and the fields as they are, so the next Save can start from them.
    messages_.answerNo();
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Check"));
    // The lines follow the checker's order of product, keeper and room, not the order in which the
    // test typed them.
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Shop 3000:\n"
                             "no file of the world holds the product, object 3998\n"
                             "no file of the world holds the keeper, mobile 3999\n"
                             "no file of the world holds the room 3997\nSave Anyway?"));
    EXPECT_EQ(shopFile(), stock_) << "No saves nothing";
    // This time the Save goes on, so there are two questions, and the answers are used in the
    // order they are queued here.
    messages_.answerYes();
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    Result<ShopDocument> read = LoadShops(path(QStringLiteral("shp/30.shp")).toStdString());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().entries[0].record.keeper, 3999);
    // 0.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(read.value().entries[0].record.sellFactor, 0.5);
}

TEST_F(ShopEditor, OpenNamesEveryBrokenMessageOfTheFileByItsLine) {
    REQUIRE_STOCK();
    std::string broken = stock_;
    // The first edit puts a %% into a sell message, the second takes the %s from the front of a
    // no-such-item message. Neither adds or removes a line, so the line numbers expected below are
    // those of the stock file.
    const std::pair<const char*, const char*> edits[] = {
        {"%s You'll get %d coins for it!~", "%s You'll get 100%% of %d coins!~"},
        {"%s Haven't got that on storage - try list!~", "Haven't got that on storage!~"},
    };
    for (const auto& [from, to] : edits) {
        broken.replace(broken.find(from), std::string(from).size(), to);
    }
    // Has to be on disk before the open, since the check runs while the file is read.
    writeFile(QStringLiteral("shp/30.shp"), broken);
    open(30);
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Messages"));
    const QStringList lines = messages_.last().text.split(QLatin1Char('\n'));
    // The name of the file and one line for each of the two broken messages; a third complaint
    // would make the count 4.
    ASSERT_EQ(lines.size(), 3) << messages_.last().text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("30.shp:"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("line 22: shop 3000: the sell message ")))
        << lines[1].toStdString();
    EXPECT_TRUE(
        lines[2].startsWith(QStringLiteral("line 41: shop 3001: the no-such-item message ")))
        << lines[2].toStdString();
    EXPECT_EQ(list()->count(), 14) << "the file opens";
}

TEST_F(ShopEditor, NewDeleteDoneAndCancelAskAsTheOtherEditorsDo) {
    REQUIRE_STOCK();
    open(30);
    type("textMessage0", QStringLiteral("%s Not here."));
    // Loading the same shop again would drop the edit as well.
    messages_.answerNo();
    // Row 0 is the shop already on the fields, so this Edit would only load it again, and still it
    // has to ask.
    edit(0);
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Shop Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textMessage0"), QStringLiteral("%s Not here."));
    messages_.answerNo();
    ASSERT_TRUE(click("buttonNew"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Shop Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000")) << "No keeps the edit";
    messages_.answerYes();
    ASSERT_TRUE(click("buttonNew"));
    // New takes a number the file does not use yet. The test types its own number over it below,
    // to make the shop land in the middle of the file.
    EXPECT_EQ(text("textVNum"), QStringLiteral("3047"));
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, new]"));

    // A new shop goes after the last shop of a lower number; deleting it again leaves the
    // file as it was.
    type("textVNum", QStringLiteral("3005"));
    type("textKeeper", QStringLiteral("3005"));
    type("textRoom", QStringLiteral("3008"));
    ASSERT_TRUE(click("buttonAddRoom"));
    // No overwrite question is expected and no answer queued, because the file has no shop 3005
    // yet.
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(line(5), QStringLiteral("3005 the receptionist"));
    // A missing number would give npos, the largest value, and could pass as coming later. This
    // check and the chain of the two comparisons below rule that out for 3004 and 3005.
    EXPECT_NE(shopFile().find("#3004~"), std::string::npos);
    EXPECT_LT(shopFile().find("#3004~"), shopFile().find("#3005~"));
    EXPECT_LT(shopFile().find("#3005~"), shopFile().find("#3006~"));
    ClickLine(list(), 5);
    messages_.answerNo();
    ASSERT_TRUE(click("buttonDelete"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Shop?"));
    EXPECT_EQ(list()->count(), 15);
    messages_.answerYes();
    ASSERT_TRUE(click("buttonDelete"));
    EXPECT_EQ(list()->count(), 14);
    // The insertion and the deletion have to cancel out to the byte, with no blank line or changed
    // spacing left where the shop stood.
    EXPECT_EQ(shopFile(), stock_);

    // Clearing empties even the shop's number and counts as an unsaved change, which the Done
    // below depends on.
    messages_.answerYes();
    ASSERT_TRUE(click("buttonClearAll"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(text("textVNum"), QString());
    // Done offers no way to drop the edit: it shows its message and the window stays. Only Cancel
    // can leave with unsaved changes, and it asks first.
    ASSERT_TRUE(click("buttonDone"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Shop Not Saved.\nEither Save or Use Cancel."));
    EXPECT_TRUE(editor_->isVisible());
    messages_.answerNo();
    ASSERT_TRUE(click("buttonCancel"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Shop Not Saved.\nCancel Anyway?"));
    EXPECT_TRUE(editor_->isVisible());
    messages_.answerYes();
    ASSERT_TRUE(click("buttonCancel"));
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(shopFile(), stock_);
}

TEST_F(ShopEditor, AFailedSaveSaysWhyAndKeepsTheWindowAndTheFile) {
    REQUIRE_STOCK();
    open(30);
    // Only the file loses its write permission, not its folder, so the refusal has to come from
    // the state of the file itself.
    QFile::setPermissions(path(QStringLiteral("shp/30.shp")),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    type("textBuyFactor", QStringLiteral("1.2"));
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_TRUE(messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n")))
        << messages_.last().text.toStdString();
    EXPECT_TRUE(messages_.last().text.contains(QStringLiteral("read-only")));
    EXPECT_EQ(shopFile(), stock_);
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.2"));
    // The new factor must reach the document only after the write succeeded, so the document still
    // agrees with the file on disk.
    EXPECT_EQ(editor_->document().entries[0].record.buyFactor, 1.15) << "the document as it was";
}

TEST_F(ShopEditor, AFileAnotherProgramChangedIsNotOverwrittenUnasked) {
    REQUIRE_STOCK();
    open(30);
    // Another program changes a message of the last shop.
    std::string changed = stock_;
    const std::string from = "%s Oh, bugger off, NO CREDIT!~";
    // Checked before the replace, which would throw if the text were not there.
    ASSERT_NE(changed.find(from), std::string::npos);
    changed.replace(changed.find(from), from.size(), "%s Go away!~");
    writeFile(QStringLiteral("shp/30.shp"), changed);

    // Each answer with the factor the field shows after it: Cancel keeps the typed 1.2, Reload
    // brings back the file's 1.15. Cancel comes first because it leaves the conflict standing for
    // the second round.
    const std::pair<MessageAnswer, const char*> answers[] = {{MessageAnswer::Cancel, "1.2"},
                                                             {MessageAnswer::Reload, "1.15"}};
    for (const auto& [answer, shown] : answers) {
        type("textBuyFactor", QStringLiteral("1.2"));
        messages_.answerYes(); // Overwrite Existing Shop?
        // Used for the second question. The Save first asks whether to overwrite the shop and only
        // then finds that the file has changed.
        messages_.answer(answer);
        ASSERT_TRUE(click("buttonSave"));
        EXPECT_EQ(messages_.last().text,
                  QStringLiteral("30.shp was changed by another program since it was opened. "
                                 "Overwrite it, or reload it and lose this edit?"));
        EXPECT_EQ(shopFile(), changed);
        EXPECT_EQ(text("textBuyFactor"), QString::fromLatin1(shown));
    }
    EXPECT_FALSE(editor_->isChanged()) << "reloaded";

    // Reloaded, the file is written over without a question, with both changes.
    type("textBuyFactor", QStringLiteral("1.2"));
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Shop?"));
    std::string expected = changed;
    // The line breaks on both sides make the match a whole line, and the first such line is that
    // of shop 3000. The other program's message is already part of the expected text.
    expected.replace(expected.find("\n1.15\n"), 6, "\n1.2\n");
    EXPECT_EQ(shopFile(), expected);
}

// A Save of one shop of stock 54.shp keeps in the file's history that shop before and
// after, not the file; undo and redo write the file back byte for byte.
TEST_F(ShopEditor, ASaveKeepsOnlyItsShopInTheHistoryAndUndoAndRedoRestoreTheFile) {
    // REQUIRE_STOCK copies zone 30 only, so this test brings its own copy and skip, and compares
    // with a local text instead of stock_.
    if (!copyStockZone(54)) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: stock zone 54 was not read";
    }
    const std::string stock = readFile(QStringLiteral("shp/54.shp"));
    open(54);
    // The size limit below means something only if the saved shop is a small part of the file.
    ASSERT_GT(list()->count(), 10);
    edit(1);
    // Taken from the field, so the test does not have to know the number of the second shop in
    // this zone.
    const QString vnum = text("textVNum");
    type("textBuyFactor", QStringLiteral("1.75"));
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Overwrite Existing Shop?"));
    EXPECT_EQ(editor_->lastAction(), QStringLiteral("Saved Shop ") + vnum);
    const std::string saved = readFile(QStringLiteral("shp/54.shp"));
    ASSERT_NE(saved, stock);

    const History& history = editor_->history();
    ASSERT_EQ(history.count(), 1);
    // The step holds the shop before and after the Save, and none of the file's others.
    EXPECT_GT(history.bytes(), 0u);
    // A step that kept even one copy of the whole file would be over this limit, while two
    // versions of one shop stay well below half.
    EXPECT_LT(history.bytes(), stock.size() / 2)
        << "the step keeps " << history.bytes() << " bytes of a file of " << stock.size();

    editor_->Undo();
    EXPECT_EQ(readFile(QStringLiteral("shp/54.shp")), stock);
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.1"));
    editor_->Redo();
    EXPECT_EQ(readFile(QStringLiteral("shp/54.shp")), saved);
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.75"));
    // The one step is used a third time, which shows that going back and forth does not wear down
    // what it keeps.
    editor_->Undo();
    EXPECT_EQ(readFile(QStringLiteral("shp/54.shp")), stock);
    EXPECT_EQ(messages_.unused(), 0u);
}

// tbaMUD's zone 1 as its world lays it out: the saver's form, every item type a number.
TEST_F(ShopEditor, ATbaShopKeepsItsNumbersAndOffersUnlimitedCash) {
    // This world has a variable of its own, so the test can be skipped or run independently of the
    // stock zones.
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: tbaMUD's zone 1 was not read";
    }
    for (const char* kind : {"shp", "wld", "mob", "obj"}) {
        const QString k = QString::fromLatin1(kind);
        const QString name = k + QStringLiteral("/1.") + k;
        // Relies on the four folders the fixture's constructor asked for: QFile::copy does not
        // create the folder it copies into.
        ASSERT_TRUE(QFile::copy(QDir(world).filePath(name), path(name))) << kind;
    }
    const std::string before = readFile(QStringLiteral("shp/1.shp"));
    open(1);
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Shop Editor [1.shp, tbaMUD, 142]"));
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkUnlimitedCash")->isEnabled());
    EXPECT_TRUE(checked("checkUnlimitedCash"));
    EXPECT_TRUE(checked("checkUsesBank"));
    // Shown with the digits of the file, as 1.10 and not 1.1, so that a Save can write them back
    // unchanged.
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.10"));
    ASSERT_EQ(listOf("listBuyTypes")->count(), 1);
    EXPECT_EQ(line("listBuyTypes", 0), QStringLiteral("12 (OTHER)"));
    pickType("FURNITURE");
    ASSERT_TRUE(click("buttonAddBuyType"));
    // Here a type is shown as its number with the name in brackets, and the number alone is what
    // the Save writes: the expected text below has a plain 12 and 6.
    EXPECT_EQ(line("listBuyTypes", 1), QStringLiteral("6 (FURNITURE)"));
    // The box was checked when the file was read, so this click turns unlimited cash off.
    ASSERT_TRUE(click("checkUnlimitedCash"));
    // Some products are of other zones, whose files are not there.
    messages_.answerYes();
    messages_.answerYes(); // Overwrite Existing Shop?
    ASSERT_TRUE(click("buttonSave"));
    const std::string after = readFile(QStringLiteral("shp/1.shp"));
    // Shop 144 follows the edited first shop, 142, so everything from its head to the end of the
    // file has to stay as it was.
    const std::size_t next = before.find("#144~");
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(after.substr(after.find("#144~")), before.substr(next))
        << "the other shops keep their bytes";
    // The new type 6 stands after 12 and before the -1 that closes the list, right behind the sell
    // factor 0.90, whose last zero is kept.
    EXPECT_NE(after.find("0.90\n12\n6\n-1\n"), std::string::npos) << after.substr(0, 400);
    // Unlimited cash is the flag of value 4, so 6 becomes 2 and the other flag stays set.
    EXPECT_NE(after.find("~\n0\n2\n140\n"), std::string::npos) << "flags 6 less unlimited cash";
}

// A new file's server is chosen on the window until its first Save; it starts as the
// dialect the main window tells it (CircleMUD 3 until then).
TEST_F(ShopEditor, ANewFilesServerIsChosenOnTheWindowUntilItsFirstSave) {
    openNew(45);
    auto* frame = Child<QGroupBox>(editor_.get(), "frameDialect");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Server"));
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(checked("optionCircle"));
    // The box follows the chosen server: disabled under CircleMUD 3, and open to the click below
    // only after tbaMUD has been chosen.
    EXPECT_FALSE(Child<QCheckBox>(editor_.get(), "checkUnlimitedCash")->isEnabled());

    ASSERT_TRUE(click("optionTba"));
    // The caption and the status line both have to follow the choice at once, before anything is
    // saved.
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Shop Editor [45.shp, tbaMUD, new]"));
    EXPECT_TRUE(label("labelFile").endsWith(QStringLiteral("(tbaMUD)")))
        << label("labelFile").toStdString();
    ASSERT_TRUE(click("checkUnlimitedCash"));
    type("textBuyFactor", QStringLiteral("1.5"));
    // Nothing is queued, since the file does not exist yet and so holds no shop to overwrite.
    ASSERT_TRUE(click("buttonSave"));
    const Result<ShopDocument> read = LoadShops(ToFsPath(path(QStringLiteral("shp/45.shp"))));
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    // The dialect is found by reading the written file again, so the choice made on the window has
    // to show in the file itself.
    EXPECT_EQ(read.value().dialect, Dialect::Tba);
    ASSERT_EQ(read.value().entries.size(), 1u);
    EXPECT_EQ(read.value().entries[0].record.flags & 4, 4) << "unlimited cash, tbaMUD's own";
    // Written, the file holds its dialect.
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(checked("optionTba"));

    // Told tbaMUD's by the main window (the folder's shop files are), a new file starts
    // tbaMUD's, and its server may still be chosen until its first Save.
    editor_->forceClose();
    openNew(46);
    // Called after the window is open on the new file, so the buttons, the status line and the
    // cash box have to change in place.
    editor_->setNewFileDialect(Dialect::Tba);
    EXPECT_TRUE(checked("optionTba"));
    EXPECT_TRUE(Child<QGroupBox>(editor_.get(), "frameDialect")->isEnabled());
    EXPECT_TRUE(label("labelFile").endsWith(QStringLiteral("(tbaMUD)")))
        << label("labelFile").toStdString();
    EXPECT_TRUE(Child<QCheckBox>(editor_.get(), "checkUnlimitedCash")->isEnabled());
}

} // namespace
} // namespace zw::test
