/*
 * Finds commands in a zone's list of entries and changes that list through splices. Callers count
 * commands alone, and entryOf turns such an index into a position in `entries`, where comment and
 * empty lines take places too. Building a splice leaves the document as it is; apply puts it in,
 * or takes it back out when `back` is set. A splice holds a position and copies of entries, so it
 * fits just the state of `entries` it was built from or, going back, the state it left.
 */
#include "zones/records/ZoneRecord.h"

#include "zones/records/ZoneDocument.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zw {

bool ZoneHeader::sameFields(const ZoneHeader& other) const {
    const auto fields = [](const ZoneHeader& h) {
        // A field added to ZoneHeader has to be added to this list too, or a change to it would
        // count as no change.
        return std::tie(h.number, h.hasBuilders, h.builders, h.name, h.bottom, h.top, h.lifespan,
                        h.resetMode, h.hasLevels, h.flags, h.minLevel, h.maxLevel);
    };
    return fields(*this) == fields(other);
}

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

// Entries "comment, M, comment, G" give 1 for index 0, 3 for index 1, and -1 for index 2 or a
// negative one.
int ZoneDocument::entryOf(int index) const {
    int seen = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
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
    // Asked before the splice goes in, because an appended command may be found at `index`
    // afterwards. With three commands, index 9 appends and returns 3.
    const bool atEnd = entryOf(index) < 0;
    apply(insertion(index, std::move(command)));
    return atEnd ? commandCount() - 1 : index;
}

void ZoneDocument::removeCommand(int index) {
    apply(removal(index));
}

void ZoneDocument::swapCommands(int index) {
    apply(exchange(index));
}

ZoneSplice ZoneDocument::insertion(int index, ZoneCommand command) const {
    const int at = entryOf(index);
    ZoneSplice splice;
    splice.at = at < 0 ? static_cast<int>(entries.size()) : at;
    ZoneEntry entry;
    entry.command = std::move(command);
    splice.after.push_back(std::move(entry));
    return splice;
}

ZoneSplice ZoneDocument::removal(int index) const {
    ZoneSplice splice;
    if (const int at = entryOf(index); at >= 0) {
        splice.at = at;
        splice.before.push_back(entries[static_cast<std::size_t>(at)]);
    }
    return splice;
}

ZoneSplice ZoneDocument::exchange(int index) const {
    const int a = entryOf(index);
    const int b = entryOf(index + 1);
    ZoneSplice splice;
    if (a < 0 || b < 0) {
        return splice;
    }
    // The comment lines between the two come along unchanged.
    splice.at = a;
    // Both lists get the same length, so apply overwrites these entries in place and the positions
    // of all others stay.
    splice.before.assign(entries.begin() + a, entries.begin() + b + 1);
    splice.after = splice.before;
    std::swap(splice.after.front().command, splice.after.back().command);
    return splice;
}

ZoneSplice ZoneDocument::replacement(int index, ZoneCommand command) const {
    ZoneSplice splice = removal(index);
    if (!splice.before.empty()) {
        splice.after = splice.before;
        splice.after.front().command = std::move(command);
    }
    return splice;
}

void ZoneDocument::apply(const ZoneSplice& splice, bool back) {
    const std::vector<ZoneEntry>& gone = back ? splice.after : splice.before;
    const std::vector<ZoneEntry>& put = back ? splice.before : splice.after;
    const auto from = entries.begin() + splice.at;
    // The part both lists share is overwritten, which leaves `from` valid, and then the surplus of
    // the longer one is erased or inserted. An insertion has 0 entries before and 1 after, so it
    // inserts one; going back, it erases one.
    const auto common = std::min(gone.size(), put.size());
    std::copy(put.begin(), put.begin() + static_cast<std::ptrdiff_t>(common), from);
    if (gone.size() > common) {
        entries.erase(from + static_cast<std::ptrdiff_t>(common),
                      from + static_cast<std::ptrdiff_t>(gone.size()));
    } else {
        entries.insert(from + static_cast<std::ptrdiff_t>(common),
                       put.begin() + static_cast<std::ptrdiff_t>(common), put.end());
    }
}

std::size_t ZoneSplice::bytes() const {
    std::size_t total = sizeof(*this);
    for (const auto* list : {&before, &after}) {
        for (const ZoneEntry& entry : *list) {
            const ZoneCommand& c = entry.command;
            total += sizeof(entry) + entry.text.size() + c.raw.size() + c.note.size() +
                     c.varName.size() + c.varValue.size();
        }
    }
    return total;
}

} // namespace zw
