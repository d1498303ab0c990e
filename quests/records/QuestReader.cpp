/*
 * Turns the text of a quest file into a QuestDocument, stopping at the first line that breaks the
 * form. One cursor moves through the text: Read finds where each quest starts, ReadQuest takes its
 * texts and number lines in file order, and ReadNumbers handles each number line. Failures travel
 * as ParseError up to the free function Read, which turns them into the error side of the Result.
 * The public functions add no parsing of their own.
 */
#include "quests/records/QuestReader.h"

#include "core/LineCursor.h"
#include "core/RecordLines.h"
#include "quests/records/QuestWriter.h"

#include <array>

namespace zw {

namespace {

// Serves for one pass: Read uses up the cursor and moves the document out, so each text needs a
// new reader.
class QuestReader {
public:
    QuestReader(std::string_view data, const std::string& fileName)
        : in_(data, fileName), built_{data, {}, 0} {}

    // Close is called after ReadQuest because only then does the cursor's offset mark the end of
    // the quest's bytes. End must come last, once the "$" line has been read.
    QuestDocument Read() {
        for (;;) {
            const FileLine line = in_.NextValue("a quest ('#' and its number) or '$'");
            // Only the first character is tested, so "$" and "$~" both end the file.
            if (line.text.starts_with('$')) {
                break; // the "$" line and what follows it, with the lines before it, are the tail
            }
            if (!line.text.starts_with('#')) {
                in_.Fail(line.number, "expected a quest ('#' and its number) or '$', found " +
                                          QuoteFound(line.text) +
                                          " (the server: \"Format error in qst file\")");
            }
            ReadQuest(built_.Next(), line);
            built_.Close(in_.offset());
        }
        built_.End(in_.lineEnd());
        // Set whatever dialect the caller asked for, since ParseQuestsIn doesn't pass its own on.
        built_.document.dialect = Dialect::Tba;
        return std::move(built_.document);
    }

private:
    // A number line of `names.size()` pieces, numbers but where `format` has 's' (a word,
    // kept as text in `word`). `server` is the loader's message for a line it stops at.
    template <std::size_t N>
    std::array<std::int32_t, N> ReadNumbers(const std::array<const char*, N>& names,
                                            std::string_view format, std::string_view line,
                                            std::string_view server, std::string* word = nullptr) {
        // The line is cut into pieces, counted against the format, converted and then checked for
        // leftovers. A line of six numbers where seven are wanted is refused at the count, before
        // any piece is used. The code after Fail relies on it not returning, because the loop
        // below reads N pieces.
        const FileLine read = in_.NextValue(line);
        const Pieces pieces = SplitBlanks(read.text);
        const int scanned = ScannedCount(pieces, format);
        if (scanned < static_cast<int>(N)) {
            in_.Fail(
                read.number,
                "expected " + std::string(line) + ", found " +
                    (read.text.empty() ? std::string("an empty line") : QuoteFound(read.text)) +
                    " (the server: \"" + std::string(server) + " (expected " + std::to_string(N) +
                    ", got " + std::to_string(scanned) + ")\")");
        }
        // The slot of a word keeps its 0, so the other values stay at the same index as their
        // piece. A format with 's' needs a non-null word to write to.
        std::array<std::int32_t, N> values{};
        for (std::size_t i = 0; i < N; ++i) {
            if (format[i] == 's') {
                *word = std::string(pieces[i]);
            } else {
                values[i] = ToInt32(in_.errors(), read.number, pieces[i], names[i]);
            }
        }
        // Runs after the conversion, so a piece that isn't a number is reported before any surplus
        // piece.
        NoMorePieces(in_.errors(), read.number, pieces, N, names[N - 1]);
        return values;
    }

    // Every read moves the shared cursor on, so the order of these calls is the file format itself
    // and must match FormatQuest. The number is read first because the error texts of all later
    // lines name the quest by it.
    void ReadQuest(QuestRecord& quest, const FileLine& numberLine) {
        quest.vnum = ReadRecordNumber(in_, numberLine, "quest");
        const std::string of = " of quest " + std::to_string(quest.vnum);
        quest.name = in_.ReadTilde("the name" + of);
        quest.description = in_.ReadTilde("the description" + of);
        quest.info = in_.ReadTilde("the accept message" + of);
        quest.done = in_.ReadTilde("the completion message" + of);
        quest.quit = in_.ReadTilde("the abandon message" + of);

        const auto line = ReadNumbers<7>(
            {"the type", "the questmaster", "the flags", "the target", "the previous quest",
             "the next quest", "the prerequisite"},
            "ddsdddd",
            "the quest line" + of +
                " (type, questmaster, flags, target, previous, next and prerequisite)",
            "Format error in numeric line", &quest.flags);
        // Index 2 is skipped because the flags went to quest.flags as text. For "3 100 a 200 -1 -1
        // -1" the type is 3, the questmaster 100, the flags "a" and the target 200.
        quest.type = line[0];
        quest.questmaster = line[1];
        quest.target = line[3];
        quest.previous = line[4];
        quest.next = line[5];
        quest.prerequisite = line[6];

        const auto values = ReadNumbers<7>(
            {"the quest points", "the penalty", "the minimum level", "the maximum level",
             "the time limit", "the return mobile", "the quantity"},
            "ddddddd",
            "the values line" + of +
                " (points, penalty, minimum and maximum level, time limit, return mobile and "
                "quantity)",
            "Format error in numeric line");
        quest.points = values[0];
        quest.penalty = values[1];
        quest.minLevel = values[2];
        quest.maxLevel = values[3];
        quest.timeLimit = values[4];
        quest.returnMobile = values[5];
        quest.quantity = values[6];

        const auto rewards =
            ReadNumbers<3>({"the gold", "the experience", "the object"}, "ddd",
                           "the rewards line" + of + " (gold, experience and object)",
                           "Format error in numeric (rewards) line");
        quest.gold = rewards[0];
        quest.experience = rewards[1];
        quest.object = rewards[2];

        const FileLine end =
            in_.NextValue("'S' (the end of quest " + std::to_string(quest.vnum) + ")");
        // Trailing blanks are allowed, so "S  " ends the quest, but "S 1" is refused.
        if (TrimTrailingBlanks(end.text) != "S") {
            in_.Fail(end.number, "expected 'S' (the end of quest " + std::to_string(quest.vnum) +
                                     "), found " + QuoteFound(end.text) +
                                     " (the server passes over such a line, which would be lost)");
        }
    }

    // Shared by all the reading methods; its position decides both what is read next and where
    // built_ closes a quest.
    LineCursor in_;
    DocumentBuilder<QuestRecord> built_;
};

// The one place where ParseError is caught, so a failure at any depth reaches the caller as a
// Result, and the quests read before it are dropped with the reader.
Result<QuestDocument> Read(std::string_view data, const std::string& fileName) {
    try {
        return QuestReader(data, fileName).Read();
    } catch (const ParseError& e) {
        return e.error;
    }
}

} // namespace

Result<QuestDocument> ParseQuests(std::string_view data, const std::string& fileName) {
    return Read(data, fileName);
}

// The dialect is accepted but not read; QuestFile lists this function beside ParseQuests as a
// second way to parse.
Result<QuestDocument> ParseQuestsIn(std::string_view data, const std::string& fileName, Dialect) {
    return Read(data, fileName);
}

// The parsers reach LoadDocument through QuestFile, which is defined with the writer, so reader
// and writer depend on each other.
Result<QuestDocument> LoadQuests(const std::string& path) {
    return LoadDocument(QuestFile, path);
}

} // namespace zw
