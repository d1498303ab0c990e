#pragma once

#include "core/Dialect.h"
#include "core/LineEnd.h"
#include "zones/records/ZoneRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zw {

// A change of a zone document's commands as the file's history keeps it, in place of a
// copy of the document: the entries from `at` that the change replaced (`before`) and
// the ones that stand there after it (`after`).
struct ZoneSplice {
    int at = 0;
    std::vector<ZoneEntry> before;
    std::vector<ZoneEntry> after;

    // About what the splice keeps in memory.
    std::size_t bytes() const;
};

// A zone reset file as read: the header, the commands in file order with the comment
// lines among them, and the "S" line with whatever follows it.
struct ZoneDocument {
    Dialect dialect = Dialect::Circle;
    LineEnd lineEnd = NativeLineEnd();
    ZoneHeader header;
    std::vector<ZoneEntry> entries;
    // The lines from the "S" line to the end of the file, as read; empty for a new file,
    // which gets "S" and "$".
    std::vector<std::string> tail;
    // Whether the file's last line ended with a line break (a new file's does).
    bool endsWithBreak = true;

    // The number of commands, and the entry index of command `index` (0-based, in
    // file order); -1 when there is none.
    int commandCount() const;
    int entryOf(int index) const;
    ZoneCommand& command(int index) {
        return entries[static_cast<std::size_t>(entryOf(index))].command;
    }
    const ZoneCommand& command(int index) const {
        return entries[static_cast<std::size_t>(entryOf(index))].command;
    }
    // The commands in file order.
    std::vector<ZoneCommand> commands() const;

    // Puts `command` before command `index` (at the end after the last entry when
    // `index` is the count); returns its index.
    int insertCommand(int index, ZoneCommand command);
    // Removes command `index`; the comment lines around it stay where they stand.
    void removeCommand(int index);
    // Swaps commands `index` and `index + 1`; comment lines stay where they stand.
    void swapCommands(int index);

    // The same changes as splices of the entries, made by apply(): insertCommand's,
    // removeCommand's and swapCommands', and the one that puts `command` in the place of
    // command `index`. A command that is not there gives a splice that changes nothing.
    ZoneSplice insertion(int index, ZoneCommand command) const;
    ZoneSplice removal(int index) const;
    ZoneSplice exchange(int index) const;
    ZoneSplice replacement(int index, ZoneCommand command) const;
    // Makes the change of `splice`, or takes it back (`back`) once it was made.
    void apply(const ZoneSplice& splice, bool back = false);
};

} // namespace zw
