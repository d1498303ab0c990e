#include "triggers/windows/TriggerWindows.h"

#include "triggers/records/TriggerWriter.h"
#include "triggers/windows/formTrigger.h"

namespace zw {

const WindowKind& TriggerWindows() {
    static const WindowKind row{
        "Trigger", "&Trigger", "&New Trigger File", "&Open Trigger File", ".trg",
        "New Trigger File", "Open Trigger File", "Trigger files (*.trg)|*.trg",
        // Trigger files are tbaMUD's alone: a new one is tbaMUD's, with no dialect to choose.
        nullptr, nullptr, WorldKind::Triggers,
        [](Globals& globals) { return std::make_unique<formTrigger>(globals); },
        RecordDialect(TriggerFile)};
    return row;
}

} // namespace zw
