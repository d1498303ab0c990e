#include "quests/windows/QuestWindows.h"

#include "quests/records/QuestWriter.h"
#include "quests/windows/formQuest.h"

namespace zw {

const WindowKind& QuestWindows() {
    static const WindowKind row{
        "Quest", "&Quest", "&New Quest File", "&Open Quest File", ".qst", "New Quest File",
        "Open Quest File", "Quest files (*.qst)|*.qst",
        // Quest files are tbaMUD's alone: a new one is tbaMUD's, with no dialect to choose.
        nullptr, nullptr, WorldKind::Quests,
        [](Globals& globals) { return std::make_unique<formQuest>(globals); },
        RecordDialect(QuestFile)};
    return row;
}

} // namespace zw
