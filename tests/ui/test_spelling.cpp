// The spelling of the texts players read, as a builder meets it: words underlined in the
// room editor's description, corrections and the world's word list on the right mouse
// button, the Tools menu's switch, and no checks where the text is no prose.

#include "ShellTest.h"
#include "rooms/windows/formRoom.h"
#include "toolkit/Settings.h"
#include "toolkit/Spelling.h"
#include "triggers/windows/formTrigger.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace zw::test {
namespace {

TEST(SpellingWords, TheWordsOfALineAreThoseAPlayerReads) {
    const struct {
        const char* line;
        QStringList words;
    } rows[] = {
        {"The north door is shut.", {"The", "north", "door", "is", "shut"}},
        {"@RA red@n glow", {"red", "glow"}},         // tbaMUD colour codes
        {"\\tYbright\\tn lamp", {"bright", "lamp"}}, // "\t" codes
        {"don't touch the 'idol'", {"don't", "touch", "the", "idol"}},
        {"room 3001, x2 and a_b", {"room", "and"}}, // numbers and names of code
        {"a I o", {}},                              // single letters
        {"caf\u00e9 na\u00efve", {"caf\u00e9", "na\u00efve"}},
    };
    for (const auto& row : rows) {
        const QString line = QString::fromUtf8(row.line);
        QStringList words;
        for (const WordSpan& w : WordsToCheck(line)) {
            words << line.mid(w.start, w.length);
        }
        EXPECT_EQ(words, row.words) << row.line;
    }
}

class Spelling : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(SpellChecker::Shared().hasDictionary())
            << "no English hunspell dictionary (Debian's hunspell-en-us)";
        SpellChecker::SetEnabled(true);
        writeFile(QStringLiteral("wld/30.wld"), "#3001\nThe Gate~\nThe gaet of Midgaard stands "
                                                "open.\n~\n30 0 0\nS\n$\n");
        EditorFactories editors = StandInEditors();
        editors.room = [](Globals& g) { return std::make_unique<formRoom>(g); };
        startMain(editors);
        ASSERT_TRUE(
            openThrough(QStringLiteral("menuRoomOpen"), path(QStringLiteral("wld/30.wld"))));
        room_ = FindWindowAs<formRoom>(QStringLiteral("formRoom"));
        ASSERT_NE(room_, nullptr);
        desc_ = Child<QPlainTextEdit>(room_, QStringLiteral("textDesc"));
        ASSERT_NE(desc_, nullptr);
    }
    void TearDown() override {
        SpellChecker::SetEnabled(true);
        ShellTest::TearDown();
    }

    // The words of the box drawn with the spelling's underline.
    QStringList underlined() const {
        Settle();
        QStringList words;
        for (const QTextEdit::ExtraSelection& mark : desc_->extraSelections()) {
            if (mark.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                words << mark.cursor.selectedText();
            }
        }
        return words;
    }
    // The context menu on the first letter of `word` in the box.
    std::unique_ptr<QMenu> menuOn(const QString& word) {
        const int at = desc_->toPlainText().indexOf(word);
        EXPECT_GE(at, 0) << word.toStdString();
        QTextCursor cursor(desc_->document());
        cursor.setPosition(at + 1);
        return std::unique_ptr<QMenu>(SpellingMenu(desc_, desc_->cursorRect(cursor).center()));
    }
    static QAction* action(QMenu* menu, const QString& name) {
        for (QAction* a : menu->actions()) {
            if (a->objectName() == name) {
                return a;
            }
        }
        return nullptr;
    }

    formRoom* room_ = nullptr;
    QPlainTextEdit* desc_ = nullptr;
};

TEST_F(Spelling, UnknownWordsAreUnderlinedAndACorrectionLandsInTheFile) {
    EXPECT_EQ(underlined(), (QStringList{"gaet", "Midgaard"}));

    std::unique_ptr<QMenu> menu = menuOn(QStringLiteral("gaet"));
    QStringList offered;
    for (int i = 0; QAction* a = action(menu.get(), QStringLiteral("menuSpellSuggestion%1").arg(i));
         ++i) {
        offered << a->text();
    }
    const qsizetype gate = offered.indexOf(QStringLiteral("gate"));
    ASSERT_GE(gate, 0) << offered.join(u',').toStdString();
    // The standard items (Undo, Copy, Paste ...) stay below the spelling's.
    EXPECT_TRUE(menu->actions().last()->text().contains(QStringLiteral("Select All")));
    action(menu.get(), QStringLiteral("menuSpellSuggestion%1").arg(gate))->trigger();
    Settle();

    EXPECT_EQ(desc_->toPlainText(), QStringLiteral("The gate of Midgaard stands open."));
    EXPECT_EQ(underlined(), QStringList{"Midgaard"});
    // The correction is an edit like any typing: Save writes it.
    messages_.answerYes();
    Click(room_, QStringLiteral("buttonSave"));
    EXPECT_NE(readFile(QStringLiteral("wld/30.wld")).find("The gate of Midgaard"),
              std::string::npos);
}

TEST_F(Spelling, AWordAddedToTheWorldsListCountsAsRightForEveryBox) {
    EXPECT_EQ(underlined(), (QStringList{"gaet", "Midgaard"}));
    std::unique_ptr<QMenu> menu = menuOn(QStringLiteral("Midgaard"));
    QAction* add = action(menu.get(), QStringLiteral("menuSpellAddWord"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("Add \"Midgaard\" to Word List"));
    add->trigger();
    Settle();

    EXPECT_EQ(underlined(), QStringList{"gaet"});
    // The list lies in the world's folder, above wld/, for every builder of the world.
    const std::string list = readFile(QStringLiteral("zonewright-words.txt"));
    EXPECT_NE(list.find("\nMidgaard\n"), std::string::npos) << list;
    SpellChecker fresh;
    EXPECT_TRUE(fresh.isKnown(QStringLiteral("Midgaard"), dir_.path()));
    EXPECT_FALSE(fresh.isKnown(QStringLiteral("Midgaard"), path(QStringLiteral("prog"))));
    // Adding a word is no edit of the room.
    EXPECT_FALSE(room_->isChanged());
    // A word the dictionary knows offers nothing of the spelling's.
    std::unique_ptr<QMenu> onKnown = menuOn(QStringLiteral("stands"));
    EXPECT_EQ(action(onKnown.get(), QStringLiteral("menuSpellAddWord")), nullptr);
}

TEST_F(Spelling, TheToolsSwitchTurnsTheUnderliningOffAndOnAndIsKept) {
    ASSERT_TRUE(item(QStringLiteral("menuToolsSpelling"))->isChecked());
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsSpelling")));
    EXPECT_TRUE(underlined().isEmpty());
    EXPECT_EQ(action(menuOn(QStringLiteral("gaet")).get(), QStringLiteral("menuSpellAddWord")),
              nullptr);
    // The next start finds the setting as left.
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("spelling/enabled"), false);
    ASSERT_TRUE(trigger(QStringLiteral("menuToolsSpelling")));
    EXPECT_EQ(underlined(), (QStringList{"gaet", "Midgaard"}));
}

TEST_F(Spelling, AScriptIsNoProse) {
    folder(QStringLiteral("trg"));
    writeFile(QStringLiteral("trg/30.trg"), "#3000\nGreet~\n0 g 100\n~\nsay Helo tehre\n~\n$~\n");
    ASSERT_TRUE(openThrough(QStringLiteral("menuTriggerOpen"), path(QStringLiteral("trg/30.trg"))));
    auto* editor = FindWindowAs<formTrigger>(QStringLiteral("formTrigger"));
    ASSERT_NE(editor, nullptr);
    auto* script = Child<QPlainTextEdit>(editor, QStringLiteral("textScript"));
    ASSERT_NE(script, nullptr);
    Settle();
    EXPECT_EQ(script->findChild<QObject*>(QStringLiteral("spellUnderliner")), nullptr);
    EXPECT_TRUE(script->extraSelections().isEmpty());
}

} // namespace
} // namespace zw::test
