// The habits of a desktop editor in the zone editor: undo and redo of the file's
// changes, the find box, the keyboard shortcuts, the Tab order, the status line and a
// window that may be made larger. The tbaMUD zone 50 is read with the names of zone 45.

#include "ZoneUiTest.h"
#include "worlds/checks/WorldChecks.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

namespace zw::test {
namespace {

// Drives the zone editor on a copy of zone 50 and compares the file, the list, the status line and
// the undo history after each action. Every test begins with open50(), which lays out the files of
// zone 45 so that lines like this one can show names beside the numbers. Actions come in through
// buttons, key chords or direct calls to Undo and Redo, and the answer to a question is put in
// messages_ before the step that asks it. The zone has three commands; list rows count them from
// 0, status texts from 1.
const QString GuardLine = QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 1)");

class ZoneDeskHabits : public ZoneUiTest {
protected:
    // The name files have to be in place before the zone is opened. Each goes from the flat
    // fixture folder to the folder of its kind, so zones-ui/45.mob becomes mob/45.mob.
    formZone* open50() {
        for (const char* kind : {"wld", "mob", "obj"}) {
            const QString k = QString::fromLatin1(kind);
            copyFixture(QStringLiteral("zones-ui/45.") + k, k + QStringLiteral("/45.") + k);
        }
        copyFixture(QStringLiteral("zones-ui/50.zon"), QStringLiteral("zon/50.zon"));
        formZone* zone = open(50);
        // Later checks count messages from zero, so one shown at opening would throw them off. It
        // is an EXPECT because a fatal assertion cannot stand in a function that returns a value.
        EXPECT_EQ(messages_.count(), 0u) << "zone 50 reads without findings";
        return zone;
    }
    std::string file() const { return zoneFile("zon/50.zon"); }
    // Presses `key` with `modifiers` on `widget`, its window active as under a builder's
    void chord(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Chord(editor_.get(), widget, key, modifiers);
    }
    QString status() { return editor_->lastAction(); }
    QStringList shownLines() { return ShownLines(list()); }
    QWidget* widget(const char* name) { return Child<QWidget>(editor_.get(), name); }
};

TEST_F(ZoneDeskHabits, UndoAndRedoWriteTheFileBackStepByStep) {
    formZone* zone = open50();
    const std::string fixture = file();
    edit(0);
    // This field is the maximum in the command's line: 1 becomes 3, and "(max 1)" turns into "(max
    // 3)".
    type("textArg2", QStringLiteral("3"));
    click("buttonSave");
    EXPECT_EQ(status(), QStringLiteral("Saved Zone 50: Command 1 (Mobile 4500 the guard in 4500 "
                                       "The Guard Post (max 3))"));
    // The whole text is kept after each write: fixture, saved, moved, deleted. Undo has to walk
    // back through them and redo forward again. The ASSERT_NE checks show that the save and the
    // move really changed the file, without which the comparisons below would prove nothing.
    const std::string saved = file();
    ASSERT_NE(saved, fixture);

    // Row 2 is Command 3; moving it up makes it Command 2.
    ClickLine(list(), 2);
    click("buttonMoveUp");
    EXPECT_EQ(status(), QStringLiteral("Moved Command 3 to 2 (Sets variable mood to \"quite "
                                       "cheerful\" on the mobile (context 0))"));
    const std::string moved = file();
    ASSERT_NE(moved, saved);

    ClickLine(list(), 0);
    messages_.answerYes();
    click("buttonDelete");
    EXPECT_EQ(status(), QStringLiteral("Deleted Command 1 (Mobile 4500 the guard in 4500 The "
                                       "Guard Post (max 3))"));
    const std::string deleted = file();
    EXPECT_EQ(list()->count(), 2);
    // One step for each write: the save, the move and the delete.
    EXPECT_EQ(zone->history().count(), 3);

    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), moved);
    EXPECT_EQ(status(), QStringLiteral("Undid Delete Command 1 (Mobile 4500 the guard in 4500 The "
                                       "Guard Post (max 3))"));
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->currentRow(), 0) << "the command the step concerned";
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), saved);
    // The move is undone, so the command goes from row 1 back to row 2 and the selection goes with
    // it.
    EXPECT_EQ(list()->currentRow(), 2);
    chord(list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), fixture);
    // The step keeps the text it was given when it was made, so it still says "max 3" although the
    // command is back at 1.
    EXPECT_EQ(status(), QStringLiteral("Undid Save Zone 50: Command 1 (Mobile 4500 the guard in "
                                       "4500 The Guard Post (max 3))"));
    EXPECT_EQ(line(0), GuardLine);
    EXPECT_EQ(text("textArg2"), QStringLiteral("1")) << "the command as it was";
    // Putting the old values back into the fields does not count as an edit.
    EXPECT_FALSE(zone->isChanged());

    chord(list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(file(), saved);
    EXPECT_EQ(status(), QStringLiteral("Redid Save Zone 50: Command 1 (Mobile 4500 the guard in "
                                       "4500 The Guard Post (max 3))"));
    // Ctrl+Shift+Z redoes just as Ctrl+Y does; the two are mixed here to go from saved to moved to
    // deleted.
    chord(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(file(), moved);
    chord(list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(file(), deleted);
    EXPECT_EQ(status(), QStringLiteral("Redid Delete Command 1 (Mobile 4500 the guard in 4500 The "
                                       "Guard Post (max 3))"));
    // The one message is the question of the delete itself; undoing and redoing that delete asked
    // nothing.
    EXPECT_EQ(messages_.count(), 1u) << "no question while nothing is unsaved";

    // Reading the file again starts a new history.
    ASSERT_TRUE(zone->LoadFile(50).ok());
    // The count is 0, not just the index, so there is nothing left to redo either.
    EXPECT_EQ(zone->history().count(), 0);
}

// A step keeps the command it changed, not the file: in tbaMUD's largest zone file a Save
// and its Undo leave the history holding a small part of what the file holds.
TEST_F(ZoneDeskHabits, AStepKeepsOnlyTheCommandItChanged) {
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    if (world.isEmpty()) {
        GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: stock zone 39 was not read";
    }
    for (const char* kind : {"zon", "wld", "mob", "obj"}) {
        const QString name = QString::fromLatin1(kind) + QStringLiteral("/39.") + kind;
        ASSERT_TRUE(QFile::copy(QDir(world).filePath(name), path(name))) << name.toStdString();
    }
    formZone* zone = open(39);
    messages_.clear(); // what the checks at Open find of the zones around
    const std::string fixture = zoneFile("zon/39.zon");
    edit(1);
    type("textArg2", QStringLiteral("50"));
    click("buttonSave");
    std::string expected = fixture;
    const std::string old = "E 1 3964 100 16 \t(a curving dagger)\n";
    ASSERT_NE(expected.find(old), std::string::npos);
    expected.replace(expected.find(old), old.size(), "E 1 3964 50 16 \t(a curving dagger)\n");
    EXPECT_EQ(zoneFile("zon/39.zon"), expected);
    ASSERT_EQ(zone->history().count(), 1);
    EXPECT_LT(zone->history().bytes(), fixture.size() / 20)
        << "the step keeps " << zone->history().bytes() << " bytes of a file of " << fixture.size();

    zone->Undo();
    EXPECT_EQ(zoneFile("zon/39.zon"), fixture);
    EXPECT_EQ(zone->history().index(), 0);
    EXPECT_LT(zone->history().bytes(), fixture.size() / 20) << "the step stays, as small";
    zone->Redo();
    EXPECT_EQ(zoneFile("zon/39.zon"), expected);
    EXPECT_EQ(messages_.count(), 0u);
}

// A finding names a line of the file as it now is: after a Save that inserts a command,
// and after its undo and redo, the commands below it are found at their new lines.
TEST_F(ZoneDeskHabits, FindingsReachTheirCommandsByTheLinesAsWritten) {
    formZone* zone = open50();
    edit(0);
    click("buttonNew");
    pick("comboArg1", 4500);
    type("textArg2", QStringLiteral("2"));
    pick("comboArg3", 4500);
    click("buttonSave");
    ASSERT_EQ(list()->count(), 4);
    const auto typeAtLine = [&](int line) {
        Finding finding;
        finding.line = line;
        zone->showFinding(finding);
        for (const char type : {'M', 'T', 'V'}) {
            if (Child<QRadioButton>(zone, QStringLiteral("optionCommand") + QLatin1Char(type))
                    ->isChecked()) {
                return QStringLiteral("%1 at %2").arg(type).arg(list()->currentRow());
            }
        }
        return QString();
    };
    // Lines 5 to 8: the guard, the new command, the trigger and the variable.
    EXPECT_EQ(typeAtLine(7), QStringLiteral("T at 2"));
    EXPECT_EQ(typeAtLine(8), QStringLiteral("V at 3"));
    zone->Undo();
    EXPECT_EQ(typeAtLine(7), QStringLiteral("V at 2"));
    zone->Redo();
    EXPECT_EQ(typeAtLine(6), QStringLiteral("M at 1"));
    EXPECT_EQ(typeAtLine(7), QStringLiteral("T at 2"));
    EXPECT_EQ(messages_.count(), 0u);
}

// With unsaved edits an undo asks New's question first; inside a text box, Ctrl+Z is the
// box's own.
TEST_F(ZoneDeskHabits, UndoAsksBeforeDroppingEditsAndLeavesTextBoxesTheirOwn) {
    formZone* zone = open50();
    const std::string fixture = file();
    type("textName", QStringLiteral("The Orchard"));
    click("buttonSave");
    // Only the header changed, so the status names the zone and no command.
    EXPECT_EQ(status(), QStringLiteral("Saved Zone 50"));
    const std::string saved = file();
    type("textName", QStringLiteral("Not yet saved"));

    // No calls the undo off: the file, the history and the typed name stay as they are.
    messages_.answerNo();
    zone->Undo();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().title, QStringLiteral("Command Not Saved"));
    EXPECT_EQ(messages_.last().text,
              QStringLiteral("Changes to Command Not Saved.\nDiscard Changes?"));
    EXPECT_EQ(file(), saved);
    EXPECT_EQ(text("textName"), QStringLiteral("Not yet saved"));

    // Ctrl+Z in the name box takes back the typing, not the Save.
    QLineEdit* name = Child<QLineEdit>(zone, "textName");
    // Typed as key presses, so that the box has an undo step of its own for Ctrl+Z to take back.
    QTest::keyClicks(name, QStringLiteral("!"));
    chord(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(file(), saved);
    // Index 1 means that the one step, the Save, is still applied.
    EXPECT_EQ(zone->history().index(), 1);

    // Yes drops the unsaved name and then undoes the Save, so the name goes past "The Orchard"
    // back to the fixture's.
    messages_.answerYes();
    zone->Undo();
    EXPECT_EQ(file(), fixture);
    EXPECT_EQ(text("textName"), QStringLiteral("The Garden")) << "the header as it was";
    EXPECT_FALSE(zone->isChanged());
    EXPECT_FALSE(Child<QPushButton>(zone, "buttonSave")->isEnabled());
}

// A failed undo changes nothing and says why; the step stays to be undone.
TEST_F(ZoneDeskHabits, AFailedUndoChangesNothingAndSaysWhy) {
    formZone* zone = open50();
    const std::string fixture = file();
    edit(0);
    type("textArg2", QStringLiteral("3"));
    click("buttonSave");
    const std::string saved = file();
    // Without its folder the file cannot be written, which makes the undo fail.
    ASSERT_TRUE(QDir(path(QStringLiteral("zon"))).removeRecursively());

    zone->Undo();
    ASSERT_EQ(messages_.count(), 1u);
    // Only the beginning is compared, because what follows the file name is the reason for the
    // failure.
    EXPECT_TRUE(
        messages_.last().text.startsWith(QStringLiteral("The file was not saved.\n50.zon: ")))
        << messages_.last().text.toStdString();
    EXPECT_EQ(status(), QStringLiteral("Could not undo Save Zone 50: Command 1 (Mobile 4500 the "
                                       "guard in 4500 The Guard Post (max 3))"));
    // The index moves only when the write succeeds. The document and the list also keep the saved
    // value 3, so the window still agrees with the last good file.
    EXPECT_EQ(zone->history().index(), 1);
    EXPECT_EQ(zone->document().command(0).arg2, 3) << "the document as saved";
    EXPECT_EQ(line(0), QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 3)"));

    // With the folder back, the same step undoes.
    QDir(dir_.path()).mkpath(QStringLiteral("zon"));
    // The file has to hold exactly what the window wrote last; a different text would count as
    // another program's change and bring up a question first.
    writeFile(QStringLiteral("zon/50.zon"), saved);
    zone->Undo();
    EXPECT_EQ(file(), fixture);
    EXPECT_EQ(zone->history().index(), 0);
}

// Undo, Redo and Save ask before they write over another program's changes to the file.
TEST_F(ZoneDeskHabits, WritesDoNotReplaceAnotherProgramsChangesUnasked) {
    formZone* zone = open50();
    const std::string fixture = file();
    type("textName", QStringLiteral("The Orchard"));
    click("buttonSave");
    const std::string saved = file();
    std::string changed = saved;
    // "The Orchard~" is 12 characters long, with the tilde that ends the name. The new name is one
    // shorter, so the file changes in length as well.
    changed.replace(changed.find("The Orchard~"), 12, "The Meadow~");
    writeFile(QStringLiteral("zon/50.zon"), changed);
    const QString question =
        QStringLiteral("50.zon was changed by another program since it was opened. Overwrite "
                       "it, or reload it and lose this edit?");

    // Cancel leaves the other program's text in the file and the step in the history.
    messages_.answer(MessageAnswer::Cancel);
    zone->Undo();
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text, question);
    EXPECT_EQ(file(), changed);
    EXPECT_EQ(zone->history().index(), 1) << "the step is still there to undo";
    EXPECT_EQ(status(), QStringLiteral("Could not undo Save Zone 50"));

    // Overwrite lets the undo write its own older text, and the other program's name is lost with
    // it.
    messages_.answer(MessageAnswer::Overwrite);
    zone->Undo();
    EXPECT_EQ(file(), fixture);
    // The file holds what this window wrote: no question.
    zone->Redo();
    EXPECT_EQ(file(), saved);
    // Two questions so far, for the cancelled and the overwriting undo; the redo added none.
    EXPECT_EQ(messages_.count(), 2u);

    writeFile(QStringLiteral("zon/50.zon"), changed);
    type("textName", QStringLiteral("The Copse"));
    // Reload gives up the edit in the window: "The Copse" is dropped and the name comes from the
    // file on disk.
    messages_.answer(MessageAnswer::Reload);
    click("buttonSave");
    EXPECT_EQ(messages_.last().text, question);
    EXPECT_EQ(file(), changed);
    EXPECT_EQ(text("textName"), QStringLiteral("The Meadow")) << "read again";
    EXPECT_FALSE(zone->isChanged());
    EXPECT_EQ(zone->history().count(), 0) << "the steps were of the file as it was";
}

// The find box leaves only the lines that contain its text, whatever the case. The filter has to
// outlast a save, which fills the list anew, and Esc has to empty the box without closing the
// window.
TEST_F(ZoneDeskHabits, FindNarrowsTheListAndEscClearsIt) {
    formZone* zone = open50();
    auto* find = Child<QLineEdit>(zone, "textFind");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->parentWidget()->objectName(), QStringLiteral("frameZoneCommands"));
    type("textFind", QStringLiteral("TRIGGER"));
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("  attaches trigger 4505 to the mobile")});
    // Numbers are searched as part of the line's text: 4500 is in the guard's line, while the
    // trigger's line has 4505.
    type("textFind", QStringLiteral("4500"));
    EXPECT_EQ(shownLines(), QStringList{GuardLine});
    // A write refills the list; the find still holds.
    ClickLine(list(), 0);
    // The click and this button work on the filtered list, where the guard's line is the only one
    // shown.
    click("buttonEdit");
    type("textArg2", QStringLiteral("2"));
    click("buttonSave");
    EXPECT_EQ(shownLines(),
              QStringList{QStringLiteral("Mobile 4500 the guard in 4500 The Guard Post (max 2)")});
    Key(find, Qt::Key_Escape);
    EXPECT_EQ(find->text(), QString());
    EXPECT_EQ(shownLines().size(), 3);
    EXPECT_TRUE(zone->isVisible()) << "Esc in the find box closes nothing";

    chord(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->hasFocus());
}

// Ctrl+S, Ctrl+N and Delete have to do what the Save, New and Delete buttons do, including the
// question before a delete.
TEST_F(ZoneDeskHabits, ShortcutsPressTheirButtons) {
    formZone* zone = open50();
    type("textName", QStringLiteral("Keyed"));
    // Pressed inside a text box on purpose: unlike Ctrl+Z, Ctrl+S is not left to the box.
    chord(Child<QLineEdit>(zone, "textName"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(file().find("#50\nAnna~\nKeyed~\n"), std::string::npos) << file();
    EXPECT_FALSE(zone->isChanged());

    // Loads an existing command first, so that the empty field and the M option below can only
    // come from Ctrl+N.
    edit(1);
    chord(list(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Child<QRadioButton>(zone, "optionCommandM")->isChecked()) << "a new command";
    EXPECT_EQ(text("textArg1"), QString());

    ClickLine(list(), 0);
    // The No shows that the key asks as the button does, and that all three commands then stay.
    messages_.answerNo();
    chord(list(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(messages_.last().text, QStringLiteral("Really Delete This Command?"));
    EXPECT_EQ(list()->count(), 3);
}

// Tab runs from the top left to the bottom right, every field before the buttons.
TEST_F(ZoneDeskHabits, TabVisitsTheFieldsBeforeTheButtons) {
    open50();
    // A command is opened before the walk because disabled and hidden widgets are left out of the
    // order, and at() gives -1 for them.
    edit(0);
    QWidget* start = widget("textFind");
    QWidget* w = start;
    QStringList order;
    // The focus chain is a ring, so the walk ends when it is back at the start. The limit of 300
    // stops the test if it never gets there.
    for (int i = 0; i < 300; ++i) {
        // The chain also holds labels, frames and hidden widgets; these conditions keep the ones
        // where Tab really stops.
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == editor_.get()) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
        if (w == start) {
            break;
        }
    }
    const auto at = [&order](const char* name) { return order.indexOf(QString::fromLatin1(name)); };
    const qsizetype firstButton = at("buttonNew");
    ASSERT_GE(firstButton, 0) << order.join(' ').toStdString();
    EXPECT_EQ(at("textFind"), 0);
    // Down the header, then the command's fields, then the buttons left to right.
    const char* const reading[] = {"textName",     "textBuilders", "textBottom",   "textTop",
                                   "textLifespan", "textMinLevel", "textMaxLevel", "textArg1",
                                   "buttonNew",    "buttonEdit",   "buttonDelete", "buttonMoveDown",
                                   "buttonDone",   "buttonCancel"};
    // Each name is compared with the one before it, which fixes the order of the whole row. Other
    // widgets may stand between two of them.
    for (std::size_t i = 0; i < std::size(reading); ++i) {
        EXPECT_GE(at(reading[i]), 0) << reading[i] << " in " << order.join(' ').toStdString();
        if (i > 0) {
            EXPECT_LT(at(reading[i - 1]), at(reading[i]))
                << reading[i - 1] << " before " << reading[i];
        }
    }
    EXPECT_LT(at("listZoneCommands"), firstButton);
}

// The label along the bottom gives the full path and the dialect, while the caption keeps the
// short file name. A file not yet written has to show a dialect too, which it takes from its
// neighbour.
TEST_F(ZoneDeskHabits, TheStatusLineNamesTheFileAndItsDialect) {
    formZone* zone = open50();
    auto* bar = Child<QStatusBar>(zone, "statusLine");
    auto* label = Child<QLabel>(zone, "labelFile");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QDir::toNativeSeparators(path(QStringLiteral("zon/50.zon"))) +
                                 QStringLiteral("  (tbaMUD)"));
    // Both positions are mapped to the window, since each widget's own coordinates start at its
    // parent. y grows downwards, so the larger one is lower.
    EXPECT_GT(bar->mapTo(zone, QPoint(0, 0)).y(),
              Child<QPushButton>(zone, "buttonSave")->mapTo(zone, QPoint(0, 0)).y())
        << "the status line stands along the bottom";
    EXPECT_EQ(zone->windowTitle(), QStringLiteral("Zone Editor [50.zon, tbaMUD]"))
        << "the caption stays";

    // A new file names the dialect it will be written in.
    openNew(45);
    // No 45.zon was copied, only the room, mobile and object files of that zone, so the dialect
    // can only come from 50.zon. The label is looked up again through editor_, the window that
    // openNew() leaves in use.
    EXPECT_EQ(Child<QLabel>(editor_.get(), "labelFile")->text(),
              QDir::toNativeSeparators(path(QStringLiteral("zon/45.zon"))) +
                  QStringLiteral("  (tbaMUD)"))
        << "the dialect of the zone file beside it";
}

// The window opens at its layout's size and grows; the list and the header's text boxes
// grow with it.
TEST_F(ZoneDeskHabits, TheWindowGrowsWithItsListAndTextBoxes) {
    formZone* zone = open50();
    QWidget* name = widget("textName");
    // The sizes are taken before the resize as values, to compare with the same widgets
    // afterwards.
    const QSize before = zone->size();
    const QSize listBefore = list()->size();
    const int nameWidth = name->width();
    // Larger in both directions, because the list has to gain width and height; the name box is
    // checked for width alone.
    zone->resize(before + QSize(300, 200));
    Settle();
    EXPECT_GT(list()->width(), listBefore.width());
    EXPECT_GT(list()->height(), listBefore.height());
    EXPECT_GT(name->width(), nameWidth);
}

} // namespace
} // namespace zw::test
