// The quest file's grammar as tbaMUD's loader reads it (parse_quest in quest.c and
// discrete_load in db.c), what it refuses with its line, and the writer's forms.

#include "CoreTestSupport.h"
#include "quests/records/QuestReader.h"
#include "quests/records/QuestWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zw;
using zw::test::ExpectMessage;
using zw::test::Written;

// The texts show both places a '~' can stand: after the last word, as in "   Well done!~", or on a
// line of its own, as after "Please.". The spacing is already the writer's canonical form, because
// the first test expects this exact string back; an extra blank between two numbers would break
// that check even if each field still parsed.
const std::string Mice = "#100\n"
                         "Kill the Mice!~\n"
                         "mice~\n"
                         "   I really need some help killing these mice.\n"
                         "Please.\n"
                         "~\n"
                         "   Well done!~\n"
                         "You have abandoned the quest.\n"
                         "~\n"
                         "3 179 a 194 -1 101 -1\n"
                         "5 2 1 34 60 -1 3\n"
                         "10 20 65535\n"
                         "S\n"
                         "$~\n";

TEST(QuestFileRead, EveryFieldOfAQuest) {
    const Result<QuestDocument> read = ParseQuests(Mice, "1.qst");
    // The streamed message is evaluated only when the assertion fails, so error() is never asked
    // of a successful result. ASSERT leaves the test here, which keeps value() below from being
    // reached without a document.
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value().size(), 1);
    const QuestRecord& q = read.value()[0];
    EXPECT_EQ(q.vnum, 100);
    EXPECT_EQ(q.name, "Kill the Mice!");
    EXPECT_EQ(q.description, "mice");
    // A '~' on its own line leaves the line break before it in the text, so this ends in "\n",
    // while the completion text, closed on its last line, has none. Leading blanks are kept as
    // well.
    EXPECT_EQ(q.info, "   I really need some help killing these mice.\nPlease.\n");
    EXPECT_EQ(q.done, "   Well done!");
    EXPECT_EQ(q.quit, "You have abandoned the quest.\n");
    EXPECT_EQ(q.type, 3);
    EXPECT_EQ(q.questmaster, 179);
    EXPECT_EQ(q.flags, "a");
    EXPECT_EQ(q.target, 194);
    EXPECT_EQ(q.previous, -1);
    EXPECT_EQ(q.next, 101);
    EXPECT_EQ(q.prerequisite, -1);
    EXPECT_EQ(q.points, 5);
    EXPECT_EQ(q.penalty, 2);
    EXPECT_EQ(q.minLevel, 1);
    EXPECT_EQ(q.maxLevel, 34);
    EXPECT_EQ(q.timeLimit, 60);
    EXPECT_EQ(q.returnMobile, -1);
    EXPECT_EQ(q.quantity, 3);
    EXPECT_EQ(q.gold, 10);
    EXPECT_EQ(q.experience, 20);
    // 65535 is kept as read and not turned into -1; the next test reads a plain -1 in the same
    // place.
    EXPECT_EQ(q.object, 65535);
    EXPECT_EQ(read.value().dialect, Dialect::Tba);
    EXPECT_EQ(Written(FormatQuests(read.value(), WriteForm::Canonical)), Mice);
}

// Comment and blank lines stand before the quest, between the texts and the numeric lines, between
// the numeric lines and before the 'S', which itself has trailing blanks.
TEST(QuestFileRead, LinesTheLoaderPassesOver) {
    const std::string file = "* quests of zone 1\n#100\nn~\nd~\ni~\nc~\nq~\n\n*type line\n"
                             "3 179 0 194 -1 -1 -1\n* values\n0 0 1 34 60 -1 3\n\n10 0 -1\n"
                             "*end\nS  \n* after\n$~\nanything\n";
    const Result<QuestDocument> read = ParseQuests(file, "1.qst");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    ASSERT_EQ(read.value().size(), 1);
    EXPECT_EQ(read.value()[0].object, -1);
    // The tail starts right after the 'S' line and is kept verbatim, including what follows the
    // '$~'.
    EXPECT_EQ(read.value().tail, "* after\n$~\nanything\n");
    // With no form given, an unedited document is written back byte for byte, down to the two
    // blanks after the 'S'.
    EXPECT_EQ(Written(FormatQuests(read.value())), file);
}

// Lines count from 1. The file is a std::string because most cases build it by joining Texts to a
// literal.
struct BrokenCase {
    const char* what;
    std::string file;
    int line;
    const char* message;
};

// These six lines put the quest line at 7, the values at 8, the rewards at 9 and the 'S' at 10, so
// adding a line here shifts the expected line of each case that uses it. It must stay defined
// above Broken, whose initializers read it.
const std::string Texts = "#7\nn~\nd~\ni~\nc~\nq~\n";

// The server's "got" counts the values converted before the first failure: '0 x 1 34 60 -1 3'
// gives 1, since x stops it after the 0. When the file runs out, the error carries the last line
// present, so a missing 'S' after the rewards is reported at 9, not 10.
const BrokenCase Broken[] = {
    {"a quest line with six values",
     Texts + "3 179 0 194 -1 -1\n0 0 1 34 60 -1 3\n10 0 -1\nS\n$~\n", 7,
     "expected the quest line of quest 7 (type, questmaster, flags, target, previous, next and "
     "prerequisite), found '3 179 0 194 -1 -1' (the server: \"Format error in numeric line "
     "(expected 7, got 6)\")"},
    {"a values line with a word where a number is due",
     Texts + "3 179 0 194 -1 -1 -1\n0 x 1 34 60 -1 3\n10 0 -1\nS\n$~\n", 8,
     "expected the values line of quest 7 (points, penalty, minimum and maximum level, time "
     "limit, return mobile and quantity), found '0 x 1 34 60 -1 3' (the server: \"Format error "
     "in numeric line (expected 7, got 1)\")"},
    {"a rewards line of two numbers",
     Texts + "3 179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10 0\nS\n$~\n", 9,
     "expected the rewards line of quest 7 (gold, experience and object), found '10 0' (the "
     "server: \"Format error in numeric (rewards) line (expected 3, got 2)\")"},
    {"a piece after the rewards",
     Texts + "3 179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10 0 -1 4\nS\n$~\n", 9,
     "expected the end of the line after the object, found '4'"},
    {"a number with letters after it",
     Texts + "3 179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10k 0 -1\nS\n$~\n", 9,
     "expected the gold as a number, found '10k'"},
    {"a line before the 'S'",
     Texts + "3 179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10 0 -1\nextra\nS\n$~\n", 10,
     "expected 'S' (the end of quest 7), found 'extra' (the server passes over such a line, which "
     "would be lost)"},
    {"a file that ends before the 'S'", Texts + "3 179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10 0 -1\n",
     9, "expected 'S' (the end of quest 7), found the end of the file"},
    {"a file that ends in a text", "#7\nn~\nd~\ninfo\n", 4,
     "expected the rest of the accept message of quest 7 ending in '~', found the end of the "
     "file"},
    {"a line that is no quest", "S\n$~\n", 1,
     "expected a quest ('#' and its number) or '$', found 'S' (the server: \"Format error in qst "
     "file\")"},
};

TEST(QuestFileRead, BrokenFilesAreRefusedWithTheirLine) {
    for (const BrokenCase& c : Broken) {
        // All cases fail at the same assertions, so the trace is what names the case in the
        // output.
        SCOPED_TRACE(c.what);
        const Result<QuestDocument> read = ParseQuests(c.file, "7.qst");
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().file, "7.qst");
        EXPECT_EQ(read.error().line, c.line);
        ExpectMessage(read.error().message, c.message);
    }
}

TEST(QuestFileWrite, AnEditedQuestKeepsItsOtherLines) {
    // The two blanks after the 3 are the marker: they must survive an edit that touches only the
    // rewards line.
    const std::string file = "#7\nn~\nd~\ni~\nc~\nq~\n3  179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n"
                             "10 0 -1\nS\n$~\n";
    Result<QuestDocument> read = ParseQuests(file, "7.qst");
    ASSERT_TRUE(read.ok()) << FormatError(read.error());
    QuestDocument document = read.value();
    document.entries[0].record.experience = 500;
    document.entries[0].edited = true;
    EXPECT_EQ(
        Written(FormatQuests(document)),
        "#7\nn~\nd~\ni~\nc~\nq~\n3  179 0 194 -1 -1 -1\n0 0 1 34 60 -1 3\n10 500 -1\nS\n$~\n");
    // A new quest takes the saver's form; a new file ends in "$~" in either dialect.
    QuestDocument fresh;
    fresh.dialect = Dialect::Circle;
    QuestRecord quest;
    quest.vnum = 8;
    quest.flags = "";
    // The entry is made from a record alone, with no lines of a file behind it, so the whole quest
    // is written out.
    fresh.entries.push_back({quest});
    // Empty flags are written as 0, because a blank would leave six values where the reader wants
    // seven. Empty texts become a lone '~'.
    EXPECT_EQ(Written(FormatQuests(fresh)),
              "#8\n~\n~\n~\n~\n~\n-1 -1 0 -1 -1 -1 -1\n0 0 0 34 -1 -1 1\n0 0 -1\nS\n$~\n");
    // The quest editor's new quest reads back as it was made.
    fresh.entries[0].record = NewQuest(9);
    const std::string made = Written(FormatQuests(fresh));
    EXPECT_EQ(made, "#9\nUndefined Quest~\nQuest definition is incomplete.~\n"
                    "There is no information on this quest.\n~\nYou have completed the quest.\n~\n"
                    "You have abandoned the quest.\n~\n-1 -1 0 -1 -1 -1 -1\n0 0 0 34 -1 -1 1\n"
                    "0 0 -1\nS\n$~\n");
    const Result<QuestDocument> back = ParseQuests(made, "0.qst");
    ASSERT_TRUE(back.ok()) << FormatError(back.error());
    EXPECT_TRUE(back.value()[0] == NewQuest(9));
}

TEST(QuestFileWrite, QuestsTheFileCannotHoldAreRefused) {
    QuestDocument document;
    QuestRecord quest;
    quest.vnum = 8;
    // The text would end at "first", leaving "second" to be read as part of what follows.
    quest.info = "first~\nsecond";
    document.entries.push_back({quest});
    Result<std::string> text = FormatQuests(document);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message, "quest 8 (record 1): the accept message holds a '~' at the end "
                                    "of a line, which would end it early");
    // The closing '~' counts towards the length of the last line: 510 letters and the '~' make
    // 511, one too many.
    document.entries[0].record.info = std::string(509, 'i') + "\n" + std::string(510, 'i');
    text = FormatQuests(document);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message, "quest 8 (record 1): the accept message has a line of 511 "
                                    "characters, where the server reads at most 510 as one line");
    // With the lengths swapped both lines fit: the first has 510 characters, as its line break is
    // not counted, and the last has 509 and the '~'.
    document.entries[0].record.info = std::string(510, 'i') + "\n" + std::string(509, 'i');
    EXPECT_TRUE(FormatQuests(document).ok());
    // The same record is reused, so the long text is cleared to leave the flags as the only thing
    // to refuse. Written out, "a b" would give the quest line eight values instead of seven.
    document.entries[0].record.info = "";
    document.entries[0].record.flags = "a b";
    text = FormatQuests(document);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message, "quest 8 (record 1): the flags hold a blank or a line break, "
                                    "which would split the quest line");
}

} // namespace
