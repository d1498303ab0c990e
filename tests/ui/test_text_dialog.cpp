// The single-text dialogs: the mobile's detailed description (from the mobile editor)
// and the object's action description (from the object editor).

#include "mobiles/windows/formMobileDesc.h"
#include "objects/windows/formObject.h"
#include "objects/windows/formObjectActionDesc.h"
#include "ui/MobileUiTest.h"

#include <QGroupBox>
#include <QTest>

namespace zw::test {
namespace {

// Drives two modal text dialogs with simulated clicks and keys, then checks the record, the
// editor's changed flag and, in several tests, the saved file. Typing and Clear All touch only the
// text box; the record takes the new text at Done, and Cancel leaves it alone. The editor is
// disabled while a dialog is open and enabled again once it closes. Both dialogs name their box
// `textDesc`, so one helper finds it in either. Answers to message boxes are set before the action
// that raises the question.
QPlainTextEdit* TextBox(QWidget* dialog) {
    return Child<QPlainTextEdit>(dialog, QStringLiteral("textDesc"));
}

// ---------------------------------------------------------------------------------------
// The mobile's detailed description

class MobileDesc : public MobileUiTest {
protected:
    // The result can be null, so a test asserts it before touching the dialog.
    QWidget* openDesc() { return openDialog("buttonDDesc", "formMobileDesc"); }
};

TEST_F(MobileDesc, TheWindowAndItsControls) {
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDesc();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mobile Detailed Description"));
    auto* frame = Child<QGroupBox>(dialog, QStringLiteral("frameDesc"));
    // The null check turns a missing frame into a failed title comparison instead of a crash.
    EXPECT_EQ(frame ? frame->title() : QString(), QStringLiteral("Mobile Detailed Description"));
    EXPECT_EQ(TextBox(dialog)->parentWidget(), frame);
    ExpectCaptions<QPushButton>(
        dialog,
        {{"buttonClearAll", "Clear All"}, {"buttonCancel", "Cancel"}, {"buttonDone", "Done"}});
    EXPECT_EQ(TextBox(dialog)->toPlainText(), QStringLiteral("A big, strong guard."));
    EXPECT_FALSE(editor_->isEnabled());
    SavePicture(dialog, QStringLiteral("formMobileDesc"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_TRUE(editor_->isEnabled());
    // Done on an untouched text must not mark the file as changed, or the builder would be told to
    // save nothing.
    EXPECT_FALSE(editor_->isChanged());
}

TEST_F(MobileDesc, DoneWithoutTypingChangesNothing) {
    // Record 1 has an empty description, so this covers the empty text, where the test above
    // covers a filled one.
    open(QStringLiteral("three-mobiles.mob"), 1);
    QWidget* dialog = openDesc();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextBox(dialog)->toPlainText(), QString());
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(1).detailedDesc, "");
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_FALSE(enabled("buttonSave"));
    EXPECT_EQ(messages_.count(), 0u);
}

// Enter starts a new line; the three lines reach the file before the "~" line and read
// back unchanged.
TEST_F(MobileDesc, ThreeTypedLinesAreWrittenAndReadBack) {
    open(QStringLiteral("three-mobiles.mob"), 1);
    QWidget* dialog = openDesc();
    ASSERT_NE(dialog, nullptr);
    QPlainTextEdit* box = TextBox(dialog);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("It shambles."));
    QTest::keyClick(box, Qt::Key_Return);
    // The tilde is typed on purpose: a "~" line ends the text in the file, so the dialog drops the
    // character and "Its ~skin" is stored as "Its skin".
    QTest::keyClicks(box, QStringLiteral("Its ~skin is grey."));
    // Key_Return is the main key and Key_Enter the keypad's. Both must break the line and not
    // press a default button.
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClicks(box, QStringLiteral("It smells."));
    Settle();
    EXPECT_NE(FindWindow(QStringLiteral("formMobileDesc")), nullptr) << "Enter closed it";
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(1).detailedDesc, "It shambles.\nIts skin is grey.\nIt smells.");
    EXPECT_TRUE(editor_->isChanged());
    EXPECT_TRUE(enabled("buttonSave"));
    // The neighbouring record keeps its text, which shows that Done wrote to the record the dialog
    // was opened on.
    EXPECT_EQ(record(0).detailedDesc, "A big, strong guard.");

    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // The match starts at the line before the description and runs to the flags line after it, so
    // it fixes both "~" lines as well. The stored text ends in "It smells." without a line break;
    // the writer adds the one that puts "~" on its own line.
    EXPECT_NE(mobileFile().find("A zombie walks here.\n~\nIt shambles.\nIts skin is grey.\n"
                                "It smells.\n~\nb 0 -200 E\n"),
              std::string::npos);
    EXPECT_EQ(record(1).detailedDesc, "It shambles.\nIts skin is grey.\nIt smells.");
    // Opened again after the save, the box must not have gained the line break that was added for
    // the file.
    dialog = openDesc();
    EXPECT_EQ(TextBox(dialog)->toPlainText(),
              QStringLiteral("It shambles.\nIts skin is grey.\nIt smells."));
    Click(dialog, QStringLiteral("buttonDone"));
}

TEST_F(MobileDesc, ClearAllThenDoneStoresAnEmptyDescription) {
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDesc();
    ASSERT_NE(dialog, nullptr);
    // No comes first and must leave the text standing; the same click answered with Yes then
    // empties the box.
    messages_.answerNo();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Clear This Form?"));
    EXPECT_EQ(TextBox(dialog)->toPlainText(), QStringLiteral("A big, strong guard."));
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(TextBox(dialog)->toPlainText(), QString());
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(record(0).detailedDesc, "");
    EXPECT_TRUE(editor_->isChanged());
    messages_.answerYes();
    Click(editor_.get(), QStringLiteral("buttonSave"));
    // An empty description takes no line at all: the "~" that ends "A cityguard stands here." is
    // followed directly by the "~" that closes the description, then by the flags.
    const std::string head =
        "#3000\ncityguard guard~\nthe cityguard~\nA cityguard stands here.\n~\n~\nab 0 1000 S\n";
    // Only the start of the file is compared, because other mobiles follow this one.
    EXPECT_EQ(mobileFile().substr(0, head.size()), head);
    EXPECT_EQ(record(0).detailedDesc, "");
}

TEST_F(MobileDesc, CancelAfterTypingAsksAndLeavesTheRecord) {
    open(QStringLiteral("three-mobiles.mob"));
    QWidget* dialog = openDesc();
    ASSERT_NE(dialog, nullptr);
    TextBox(dialog)->setFocus();
    // Without this the typed words might land in front of the text instead of after it.
    TextBox(dialog)->moveCursor(QTextCursor::End);
    QTest::keyClicks(TextBox(dialog), QStringLiteral(" And tall."));
    Settle();

    messages_.answerNo();
    // Escape takes the same path as Cancel: with unsaved typing it asks, and No keeps the dialog
    // open.
    Key(TextBox(dialog), Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Desc Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Desc Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(messages_.last().buttons, MessageButtons::YesNo);
    EXPECT_NE(FindWindow(QStringLiteral("formMobileDesc")), nullptr);

    // A close through the window frame is Cancel.
    messages_.answerNo();
    dialog->close();
    Settle();
    // One question came from Escape and one from the close, so neither route asks twice.
    EXPECT_EQ(messages_.count(), 2u);
    EXPECT_NE(FindWindow(QStringLiteral("formMobileDesc")), nullptr);

    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonCancel"));
    EXPECT_EQ(FindWindow(QStringLiteral("formMobileDesc")), nullptr);
    EXPECT_EQ(record(0).detailedDesc, "A big, strong guard.");
    EXPECT_FALSE(editor_->isChanged());
    EXPECT_TRUE(editor_->isEnabled());
}

// ---------------------------------------------------------------------------------------
// The object's action description

class ObjectActionDesc : public EditorUiTest<formObject> {
protected:
    ObjectActionDesc() : EditorUiTest("listObjectSelect") {}

    // The order matters: the fixture must lie in the folder as 30.obj before zone 30 is read, and
    // a record can be shown only after the read. A failed read ends SetUp here, and GoogleTest
    // then skips the test body.
    void SetUp() override {
        EditorUiTest::SetUp();
        copyFixture(QStringLiteral("mobiles-ui/action-descs.obj"), QStringLiteral("30.obj"));
        const Status read = loadZone(30);
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        showRecord(0);
    }

    // Opens the dialog as the object editor does.
    QWidget* openDesc(int index) {
        // The form is filled for record `index` before it is shown. Ownership then moves to the
        // editor and `dialog` is left null, so the pointer that openChild returns is the one to
        // use.
        auto dialog = std::make_unique<formObjectActionDesc>(globals_, *editor_);
        dialog->SetupForm(index);
        QWidget* shown = editor_->openChild(std::move(dialog));
        Settle();
        return shown;
    }
    ObjectRecord& object(int index) { return editor_->recordAt(index); }
};

TEST_F(ObjectActionDesc, TheWindowHasNoCloseBox) {
    QWidget* dialog = openDesc(0);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("formObjectActionDesc"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Object Action Description"));
    auto* frame = Child<QGroupBox>(dialog, QStringLiteral("frameDesc"));
    EXPECT_EQ(frame ? frame->title() : QString(), QStringLiteral("Object Action Description"));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(editor_->isEnabled());
    SavePicture(dialog, QStringLiteral("formObjectActionDesc"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_TRUE(editor_->isEnabled());
}

// The text read keeps its trailing line break; Done without typing stores nothing, and
// the next write gives the file back unchanged.
TEST_F(ObjectActionDesc, ATextReadWithItsLineBreakIsWrittenBackUnchanged) {
    const std::string before = readFile(QStringLiteral("30.obj"));
    QWidget* dialog = openDesc(0);
    EXPECT_EQ(TextBox(dialog)->toPlainText(),
              QStringLiteral("The lever creaks.\nSomething rumbles below.\n"));
    Click(dialog, QStringLiteral("buttonDone"));
    // Both line breaks survive, the last one included; trimming it would alter the record although
    // nobody typed.
    EXPECT_EQ(object(0).actionDesc, "The lever creaks.\nSomething rumbles below.\n");
    EXPECT_FALSE(editor_->isChanged());

    messages_.answerYes();
    editor_->Save();
    EXPECT_EQ(readFile(QStringLiteral("30.obj")), before);
}

TEST_F(ObjectActionDesc, TypingAndDoneStoresTheTextAsShown) {
    QWidget* dialog = openDesc(0);
    QPlainTextEdit* box = TextBox(dialog);
    box->setFocus();
    // The text ends in a line break, so its end is the start of an empty third line and the typed
    // sentence gets a line of its own. The Return after it gives the new text the same trailing
    // break.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("A door opens."));
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(object(0).actionDesc, "The lever creaks.\nSomething rumbles below.\nA door opens.\n");
    EXPECT_EQ(object(1).actionDesc, "");
    EXPECT_TRUE(editor_->isChanged());

    messages_.answerYes();
    editor_->Save();
    // Saving must not reshape the text in memory: it reads the same as before the save.
    EXPECT_EQ(object(0).actionDesc, "The lever creaks.\nSomething rumbles below.\nA door opens.\n");
}

TEST_F(ObjectActionDesc, ClearAllAndCancel) {
    QWidget* dialog = openDesc(0);
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    EXPECT_EQ(messages_.last().title, QStringLiteral("Confirm Clear"));
    EXPECT_EQ(TextBox(dialog)->toPlainText(), QString());
    messages_.answerYes();
    // An emptied box counts as an unsaved change, so Escape asks here too, and Yes drops the
    // clearing.
    Key(TextBox(dialog), Qt::Key_Escape);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Desc Not Saved"));
    EXPECT_EQ(messages_.last().text, QStringLiteral("Changes to Desc Not Saved.\nCancel Anyway?"));
    EXPECT_EQ(FindWindow(QStringLiteral("formObjectActionDesc")), nullptr);
    EXPECT_EQ(object(0).actionDesc, "The lever creaks.\nSomething rumbles below.\n");
    EXPECT_FALSE(editor_->isChanged());

    // The first window is gone, so the pointer is replaced. The new dialog starts from the record,
    // which still holds its text, and this time Done stores the clearing.
    dialog = openDesc(0);
    messages_.answerYes();
    Click(dialog, QStringLiteral("buttonClearAll"));
    Click(dialog, QStringLiteral("buttonDone"));
    EXPECT_EQ(object(0).actionDesc, "");
    EXPECT_TRUE(editor_->isChanged());
}

} // namespace
} // namespace zw::test
