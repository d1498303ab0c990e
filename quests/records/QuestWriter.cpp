/*
 * Checks quests for text that would not survive in a quest file and writes them in the form the
 * reader takes. QuestProblem does the checking and FormatQuest the layout of one quest. QuestFile
 * bundles both with the parsers and the file's names, and the general document functions work from
 * that bundle. A change to the layout has to be made in the reader's ReadQuest as well.
 */
#include "quests/records/QuestWriter.h"

#include "core/LineCursor.h"
#include "core/RecordLines.h"
#include "quests/records/QuestReader.h"

#include <initializer_list>
#include <utility>

namespace zw {

// Returns the first problem found, texts before flags, or an empty string when there is none. The
// list holds pointers, so the texts are looked at in place and not copied.
std::string QuestProblem(const QuestRecord& quest, Dialect) {
    const std::initializer_list<std::pair<const std::string*, const char*>> texts = {
        {&quest.name, "the name"},
        {&quest.description, "the description"},
        {&quest.info, "the accept message"},
        {&quest.done, "the completion message"},
        {&quest.quit, "the abandon message"},
    };
    for (const auto& [text, field] : texts) {
        if (TildeEndsEarly(*text, Dialect::Tba)) {
            return TildeRefusal(field, Dialect::Tba);
        }
        if (std::string problem = TextLimitProblem(*text, field); !problem.empty()) {
            return problem;
        }
    }
    // The quest line is cut at blanks only.
    if (quest.flags.find_first_of(" \t\n") != std::string::npos) {
        // Flags of "a b" would give the quest line eight pieces where the reader takes exactly
        // seven.
        return "the flags hold a blank or a line break, which would split the quest line";
    }
    return {};
}

namespace {

// Puts one blank between numbers and none at either end: {3, 100} gives "3 100". Callers that join
// two groups add the blank between them.
std::string Numbers(std::initializer_list<std::int32_t> numbers) {
    std::string line;
    for (const std::int32_t n : numbers) {
        line += (line.empty() ? "" : " ") + std::to_string(n);
    }
    return line;
}

std::int32_t QuestVnum(const QuestRecord& quest) {
    return quest.vnum;
}

} // namespace

// Writes the lines in the order ReadQuest reads them: number, five texts, three number lines and
// "S". It checks nothing itself; a "~" or a blank in the wrong place is for QuestProblem to find.
void FormatQuest(TextWriter& out, const QuestRecord& quest, int, Dialect) {
    out.Line("#" + std::to_string(quest.vnum));
    out.Tilde(quest.name);
    out.Tilde(quest.description);
    out.Tilde(quest.info);
    out.Tilde(quest.done);
    out.Tilde(quest.quit);
    // The flags are text, so they can't go through Numbers; they stand third, between the
    // questmaster and the target, where the reader's format has its 's'.
    out.Line(Numbers({quest.type, quest.questmaster}) + " " + FlagField(quest.flags) + " " +
             Numbers({quest.target, quest.previous, quest.next, quest.prerequisite}));
    out.Line(Numbers({quest.points, quest.penalty, quest.minLevel, quest.maxLevel, quest.timeLimit,
                      quest.returnMobile, quest.quantity}));
    out.Line(Numbers({quest.gold, quest.experience, quest.object}));
    out.Line("S");
}

// The entries are matched by position, so their order must follow the members of RecordKind.
// Loading, formatting and writing all go through this one object.
const RecordKind<QuestRecord> QuestFile{"quests",      "quest",      ".qst",      ParseQuests,
                                        ParseQuestsIn, QuestProblem, FormatQuest, QuestVnum,
                                        "$~",          "$~",         ""};

Result<std::string> FormatQuests(const QuestDocument& document, WriteForm form) {
    return FormatDocument(QuestFile, document, 0, form);
}

Status WriteQuests(const std::string& path, const QuestDocument& document) {
    return WriteDocument(QuestFile, path, document, 0);
}

} // namespace zw
