// The habits of a desktop editor in the shop editor: undo and redo of the file's changes,
// the find box, the keyboard shortcuts, the Tab order, the status line and a window that
// may be made larger.

#include "shops/windows/formShop.h"
#include "support/UiTest.h"
#include "ui/ZoneFileUiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace zw::test {
namespace {

// Three shops whose keepers are the three mobiles of the file beside them: a Save asks
// nothing but whether to overwrite.
class ShopDeskHabits : public ZoneFileUiTest<formShop> {
protected:
    // The fixture text is read back from the copied file rather than from its source, so later
    // comparisons are with the bytes the editor itself will open.
    void SetUp() override {
        ZoneFileUiTest::SetUp();
        copyFixture(QStringLiteral("shops/three-shops.shp"), QStringLiteral("30.shp"));
        copyFixture(QStringLiteral("mobiles-ui/three-mobiles.mob"), QStringLiteral("30.mob"));
        fixture_ = shopFile();
    }

    // Hides the base's open, so the call inside has to be qualified: a plain open(30) would find
    // only this overload without parameters and not compile.
    formShop* open() { return ZoneFileUiTest::open(30); }

    // Presses `key` with `modifiers` on `widget`, its window active as under a builder's
    void chord(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Chord(editor_.get(), widget, key, modifiers);
    }

    // Looked up again on each call rather than kept, so the pointer belongs to the editor that is
    // open now.
    QListWidget* list() {
        return Child<QListWidget>(editor_.get(), QStringLiteral("listShopSelect"));
    }
    QLineEdit* field(const char* name) {
        return Child<QLineEdit>(editor_.get(), QString::fromLatin1(name));
    }
    QString status() { return editor_->lastAction(); }
    QStringList shownLines() { return ShownLines(list()); }
    // Saves the shop on the fields over the shop of its number.
    void saveOver() {
        // The answer has to be waiting before the click, because the question comes up while the
        // click is handled. An ASSERT that fails in this helper leaves only the helper; the
        // calling test runs on.
        messages_.answerYes(); // Overwrite Existing Shop?
        ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonSave")));
    }
    // Takes a place in the list, not a shop number: in the fixture, row 0 is shop 3000. The line
    // is clicked first because the Delete button acts on the selected shop.
    void deleteRow(int row) {
        ClickLine(list(), row);
        messages_.answerYes(); // Really Delete This Shop?
        ASSERT_TRUE(Click(editor_.get(), QStringLiteral("buttonDelete")));
    }
    std::string shopFile() const { return readFile(QStringLiteral("30.shp")); }

    // The bytes of 30.shp before the editor touched them, which is the state that undoing every
    // step has to bring back.
    std::string fixture_;
};

// The file passes through three states: as copied, with shop 3001 at 1.75, and with shop 3000
// deleted as well. Two undos walk back through them and two redos walk forward again, each
// compared with the whole file.
TEST_F(ShopDeskHabits, UndoAndRedoWriteTheFileBackStepByStep) {
    formShop* shop = open();
    ClickLine(list(), 1);
    ASSERT_TRUE(Click(shop, QStringLiteral("buttonEdit")));
    Type(shop, QStringLiteral("textBuyFactor"), QStringLiteral("1.75"));
    saveOver();
    EXPECT_EQ(status(), QStringLiteral("Saved Shop 3001"));
    const std::string saved = shopFile();
    // Without this difference the later comparisons would hold even if neither the Save nor the
    // undo wrote anything.
    ASSERT_NE(saved, fixture_);
    // The second step concerns another shop than the first, so the status text and the number on
    // the fields tell which step an undo took back.
    deleteRow(0);
    EXPECT_EQ(status(), QStringLiteral("Deleted Shop 3000"));
    const std::string deleted = shopFile();
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(shop->history().count(), 2);

    // The key goes to the list because a text box would keep Ctrl+Z for its own typing.
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shopFile(), saved);
    EXPECT_EQ(status(), QStringLiteral("Undid Delete Shop 3000"));
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3000")) << "the shop the step concerned";
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shopFile(), fixture_) << "byte for byte as it was read";
    EXPECT_EQ(status(), QStringLiteral("Undid Save Shop 3001"));
    EXPECT_EQ(text("textVNum"), QStringLiteral("3001"));
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.4"));
    EXPECT_FALSE(shop->isChanged());
    // Both steps are already undone here. A third Ctrl+Z must leave the file alone, and the
    // message count at the end shows that it asks nothing either.
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shopFile(), fixture_) << "nothing before the first step";

    chord(list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shopFile(), saved);
    EXPECT_EQ(status(), QStringLiteral("Redid Save Shop 3001"));
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.75"));
    // Ctrl+Shift+Z is a second key for redo. It takes up the step after the one Ctrl+Y has just
    // redone.
    chord(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shopFile(), deleted);
    EXPECT_EQ(status(), QStringLiteral("Redid Delete Shop 3000"));
    EXPECT_EQ(list()->count(), 2);
    // The two messages are the overwrite question of the Save and the question of the Delete. The
    // five undo and redo keys added none.
    EXPECT_EQ(messages_.count(), 2u) << "no question while nothing is unsaved";
    EXPECT_EQ(messages_.unused(), 0u);
}

// With unsaved edits an undo asks New's question first; inside a text box, Ctrl+Z is the
// box's own. Reading the file again clears the history.
TEST_F(ShopDeskHabits, UndoAsksBeforeDroppingEditsAndTheHistoryEndsWithARead) {
    formShop* shop = open();
    // No line is clicked first: the open already puts the first shop, 3000, on the fields.
    Type(shop, QStringLiteral("textBuyFactor"), QStringLiteral("1.5"));
    saveOver();
    const std::string saved = shopFile();
    // Typed after the Save, so the fields hold an unsaved edit while the history holds one
    // finished step.
    Type(shop, QStringLiteral("textMessage0"), QStringLiteral("%s Not yet saved."));

    // Drops the Save's question from the count, so that the one message expected below can only be
    // the undo's.
    messages_.clear();
    messages_.answerNo();
    shop->Undo();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Shop Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Shop Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(shopFile(), saved);
    EXPECT_EQ(text("textMessage0"), QStringLiteral("%s Not yet saved."));

    // Ctrl+Z in a message box takes back the typing, not the Save.
    QLineEdit* message = field("textMessage0");
    message->setFocus();
    // Real key strokes give the text box typing of its own to take back. The shortcut has
    // something to do there and need not reach the window.
    QTest::keyClicks(message, QStringLiteral("!"));
    chord(message, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shopFile(), saved);
    // An index of 1 means that the one step is still applied; it would be 0 had the shortcut
    // undone the Save.
    EXPECT_EQ(shop->history().index(), 1);

    // Yes drops the edit and writes the file back.
    messages_.answerYes();
    shop->Undo();
    EXPECT_EQ(shopFile(), fixture_);
    EXPECT_EQ(text("textMessage0"), QStringLiteral("%s Sorry, I haven't got exactly that item."));

    // The redo puts the file back to its saved state, so a step wrongly kept through the read
    // would show as a changed file when the undo below is tried.
    shop->Redo();
    ASSERT_EQ(shopFile(), saved);
    ASSERT_EQ(shop->LoadFile(30).ok(), true);
    // The count covers steps to undo and steps to redo alike, so 0 means that neither kind
    // outlives the read.
    EXPECT_EQ(shop->history().count(), 0);
    shop->Undo();
    EXPECT_EQ(shopFile(), saved) << "the steps were of the file as it was";
}

// A failed undo changes nothing and says why; so does an undo another program's change
// stops.
TEST_F(ShopDeskHabits, AFailedUndoChangesNothingAndSaysWhy) {
    formShop* shop = open();
    Type(shop, QStringLiteral("textBuyFactor"), QStringLiteral("1.5"));
    saveOver();
    const std::string saved = shopFile();
    // The folder cannot take a new file any more.
    QFile(dir_.path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // The file itself is closed to writing too, so neither a new file beside it nor a write in
    // place can succeed. The folder keeps its execute permission, without which the files in it
    // could not be reached.
    QFile(path(QStringLiteral("30.shp"))).setPermissions(QFile::ReadOwner);
    messages_.clear();
    shop->Undo();
    // The permissions come back before the first check, because a failing ASSERT would leave the
    // test at once with the folder still locked.
    QFile(dir_.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile(path(QStringLiteral("30.shp"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(status(), QStringLiteral("Could not undo Save Shop 3000"));
    EXPECT_EQ(shopFile(), saved);
    // The index moves only when the file was written. After a failure it stays at 1, so the same
    // undo can be tried again, as the end of this test does.
    EXPECT_EQ(shop->history().index(), 1) << "the step is still there to undo";
    EXPECT_EQ(shop->document().entries[0].record.buyFactor, 1.5) << "the document as it was";
    EXPECT_EQ(text("textBuyFactor"), QStringLiteral("1.5"));

    // Another program changed the file: Cancel writes nothing and keeps the step.
    std::string changed = saved;
    // The 24 characters are the whole old message with its closing tilde, and the new text brings
    // its own. If the message were not in the file, replace would throw on the npos.
    changed.replace(changed.find("%s You can't afford it!~"), 24, "%s Go away!~");
    writeFile(QStringLiteral("30.shp"), changed);
    messages_.answer(MessageAnswer::Cancel);
    shop->Undo();
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("30.shp was changed by another program since it was opened. "
                             "Overwrite it, or reload it and lose this edit?"));
    EXPECT_EQ(shopFile(), changed);
    // A Cancel is reported in the same words as a failed write: for the status line, both are an
    // undo that did not happen.
    EXPECT_EQ(status(), QStringLiteral("Could not undo Save Shop 3000"));
    EXPECT_EQ(shop->history().index(), 1);
    // Overwrite puts the file back as it was before the Save.
    messages_.answer(MessageAnswer::Overwrite);
    shop->Undo();
    // Overwrite brings back every byte from before the Save, so the other program's message is
    // gone as well.
    EXPECT_EQ(shopFile(), fixture_);
    EXPECT_EQ(shop->history().index(), 0);
}

TEST_F(ShopDeskHabits, FindNarrowsTheListByNumberOrKeeperAndEscClearsIt) {
    formShop* shop = open();
    QLineEdit* find = field("textFind");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->parentWidget()->objectName(), QStringLiteral("frameShopSelect"));
    // Both positions are mapped to the window, since widgets with different parents have
    // coordinates that cannot be compared. The smaller y is the higher one.
    EXPECT_LT(find->mapTo(shop, QPoint(0, 0)).y(), list()->mapTo(shop, QPoint(0, 0)).y())
        << "the find box stands above the list";
    // Capitals find the lower-case keeper, so the search ignores case. The next text is all digits
    // and matches the shop's number instead.
    Type(shop, QStringLiteral("textFind"), QStringLiteral("ZOMBIE"));
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("3001 the zombie")});
    Type(shop, QStringLiteral("textFind"), QStringLiteral("3002"));
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("3002 the fido")});
    // The lines keep their places: a double click on the one shown edits that shop.
    DoubleClickLine(list(), 2);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3002"));
    // A refill after a Save keeps the list narrowed.
    Type(shop, QStringLiteral("textBuyFactor"), QStringLiteral("1.7"));
    saveOver();
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("3002 the fido")});
    QTest::keyClick(find, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(find->text(), QString());
    EXPECT_EQ(shownLines().size(), 3);
    EXPECT_TRUE(shop->isVisible()) << "Esc in the find box closes nothing";

    // The key is sent to the list, so the focus has to move for the check below to hold.
    chord(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->hasFocus());
}

TEST_F(ShopDeskHabits, ShortcutsPressTheirButtons) {
    formShop* shop = open();
    Type(shop, QStringLiteral("textBuyFactor"), QStringLiteral("1.9"));
    messages_.answerYes();
    chord(field("textBuyFactor"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Overwrite Existing Shop"));
    // The pattern is the head of shop 3000: its number, a product list that is empty and closed by
    // -1, then the new buy factor. It cannot match a 1.9 in another shop.
    EXPECT_NE(shopFile().find("#3000~\n-1\n1.9\n"), std::string::npos) << shopFile();

    // No answer is queued, because the Save before left nothing to discard. The new shop gets
    // 3003, one above the last shop of the file, 3002.
    chord(field("textBuyFactor"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(text("textVNum"), QStringLiteral("3003"));
    EXPECT_EQ(shop->windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, new]"));

    // Delete is pressed on the list, with a line selected for it to act on. After No the line
    // stays selected, so the second press needs no new click.
    ClickLine(list(), 0);
    messages_.answerNo();
    chord(list(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Shop?"));
    EXPECT_EQ(list()->count(), 3);
    messages_.answerYes();
    chord(list(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(shopFile().find("#3000~"), std::string::npos);
}

// Tab runs from the top left to the bottom right, every field before the buttons.
TEST_F(ShopDeskHabits, TabVisitsTheFieldsBeforeTheButtons) {
    open();
    QWidget* start = field("textFind");
    QWidget* w = start;
    QStringList order;
    // The focus chain is a ring, and the walk ends when it is back at the find box. The limit of
    // 400 keeps the test from running for ever if it never gets there.
    for (int i = 0; i < 400; ++i) {
        // The chain also holds widgets that Tab passes over, such as labels and disabled boxes.
        // The policy is tested as a bit, so that StrongFocus, which includes TabFocus, counts too.
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == editor_.get()) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
        if (w == start) {
            break;
        }
    }
    // New is the first of the buttons, so a field that comes before it comes before them all.
    const qsizetype firstButton = order.indexOf(QStringLiteral("buttonNew"));
    ASSERT_GE(firstButton, 0) << order.join(' ').toStdString();
    const char* const reading[] = {"textFind",      "listShopSelect", "textVNum",
                                   "textKeeper",    "comboKeeper",    "listProducts",
                                   "textBuyFactor", "textSellFactor", "textMessage0",
                                   "textMessage6",  "textOpen1",      "textClose2"};
    for (const char* name : reading) {
        const qsizetype at = order.indexOf(QString::fromLatin1(name));
        // A missing name gives -1, which would pass the comparison below, so it is caught here.
        EXPECT_GE(at, 0) << name;
        EXPECT_LT(at, firstButton) << name << " comes after the buttons";
    }
    // The first pair is spelled out so that the element type can be deduced; the braces after it
    // convert to that type. Each pair is checked by itself, and every name in them was found by
    // the loop above.
    for (const auto& [before, after] : {std::pair{"textFind", "listShopSelect"},
                                        {"textVNum", "textKeeper"},
                                        {"textBuyFactor", "textSellFactor"},
                                        {"textMessage0", "textMessage6"},
                                        {"textOpen1", "textClose2"}}) {
        EXPECT_LT(order.indexOf(QString::fromLatin1(before)),
                  order.indexOf(QString::fromLatin1(after)))
            << before << " before " << after;
    }
    EXPECT_LT(order.indexOf(QStringLiteral("buttonNew")),
              order.indexOf(QStringLiteral("buttonDone")));
}

TEST_F(ShopDeskHabits, TheStatusLineNamesTheFileAndItsDialect) {
    formShop* shop = open();
    auto* line = Child<QStatusBar>(shop, QStringLiteral("statusLine"));
    auto* file = Child<QLabel>(shop, QStringLiteral("labelFile"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(file, nullptr);
    // The file name is appended to the world folder without a separator, so the folder's text has
    // to end with one.
    EXPECT_EQ(file->text(), QDir::toNativeSeparators(globals_.worldDir + QStringLiteral("30.shp")) +
                                QStringLiteral("  (CircleMUD 3)"));
    EXPECT_GT(line->mapTo(shop, QPoint(0, 0)).y(),
              Child<QPushButton>(shop, QStringLiteral("buttonSave"))->mapTo(shop, QPoint(0, 0)).y())
        << "the status line stands along the bottom";
    EXPECT_EQ(status(), QString()) << "nothing done yet";
    EXPECT_EQ(shop->windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, 3000]"))
        << "the caption stays";
}

// The window opens at its layout's size and grows; the lists and the text boxes grow with
// it.
TEST_F(ShopDeskHabits, TheWindowGrowsWithItsListsAndTextBoxes) {
    formShop* shop = open();
    const char* const lists[] = {"listShopSelect", "listProducts", "listBuyTypes", "listRooms"};
    // Filled in the order of the names above, so an index means the same list in both, and
    // before[0] is the shop list.
    QList<QSize> before;
    for (const char* name : lists) {
        before << Child<QListWidget>(shop, QString::fromLatin1(name))->size();
    }
    const int messageWidth = field("textMessage0")->width();
    shop->resize(shop->size() + QSize(300, 300));
    // The layout has to run before anything is measured; otherwise the sizes could still be the
    // old ones.
    Settle();
    for (int i = 0; i < 4; ++i) {
        const QSize now = Child<QListWidget>(shop, QString::fromLatin1(lists[i]))->size();
        EXPECT_GT(now.height(), before[i].height()) << lists[i];
    }
    // All four lists must grow in height, but only the shop list and the message boxes are held to
    // growing in width.
    EXPECT_GT(list()->width(), before[0].width());
    EXPECT_GT(field("textMessage0")->width(), messageWidth);
}

} // namespace
} // namespace zw::test
