/*
 * Compares zone records by their fields and edits the command list of a ZoneDocument. Callers
 * count commands only, while `entries` also holds the passed-over lines; entryOf turns the one
 * count into the other for insertCommand, removeCommand and swapCommands.
 */
#include "zones/records/ZoneRecord.h"

#include "zones/records/ZoneDocument.h"

#include <tuple>
#include <utility>

namespace zw {

// A field missing from this list can change without the header counting as changed.
bool ZoneHeader::sameFields(const ZoneHeader& other) const {
    const auto fields = [](const ZoneHeader& h) {
        return std::tie(h.number, h.hasBuilders, h.builders, h.name, h.bottom, h.top, h.lifespan,
                        h.resetMode, h.hasLevels, h.flags, h.minLevel, h.maxLevel);
    };
    return fields(*this) == fields(other);
}

// The note counts as a field; `raw` and `line` do not.
bool ZoneCommand::sameFields(const ZoneCommand& other) const {
    const auto fields = [](const ZoneCommand& c) {
        return std::tie(c.type, c.ifFlag, c.arg1, c.arg2, c.arg3, c.varName, c.varValue, c.note);
    };
    return fields(*this) == fields(other);
}

int ZoneDocument::commandCount() const {
    int count = 0;
    for (const ZoneEntry& entry : entries) {
        count += entry.isCommand ? 1 : 0;
    }
    return count;
}

int ZoneDocument::entryOf(int index) const {
    int seen = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // `seen` goes up only on commands: with comment, M, comment, G, index 1 gives 3. A
        // negative or too large index gives -1.
        if (entries[i].isCommand && seen++ == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<ZoneCommand> ZoneDocument::commands() const {
    std::vector<ZoneCommand> list;
    for (const ZoneEntry& entry : entries) {
        if (entry.isCommand) {
            list.push_back(entry.command);
        }
    }
    return list;
}

int ZoneDocument::insertCommand(int index, ZoneCommand command) {
    ZoneEntry entry;
    entry.command = std::move(command);
    const int at = entryOf(index);
    // No such command: the new one goes last, behind trailing comments too.
    if (at < 0) {
        entries.push_back(std::move(entry));
        return commandCount() - 1;
    }
    entries.insert(entries.begin() + at, std::move(entry));
    return index;
}

void ZoneDocument::removeCommand(int index) {
    if (const int at = entryOf(index); at >= 0) {
        entries.erase(entries.begin() + at);
    }
}

void ZoneDocument::swapCommands(int index) {
    const int a = entryOf(index);
    const int b = entryOf(index + 1);
    if (a >= 0 && b >= 0) {
        // Only the commands trade places; comments between them stay.
        std::swap(entries[static_cast<std::size_t>(a)].command,
                  entries[static_cast<std::size_t>(b)].command);
    }
}

} // namespace zw
