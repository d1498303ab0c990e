#pragma once

#include "worlds/checks/World.h"
#include "worlds/references/NumberScan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// A place that names a record by its number.
struct Reference {
    int file = 0;      // in the index's files
    std::string name;  // the file's name in its world: "zon/30.zon"
    NumberUse use;     // where and as what
    std::string where; // "the north exit of room 3014"
};

// Whether a number names another record (an exit, a command, a shop's keeper ...), not
// the record it stands in, its span or its zone.
bool IsReference(const NumberUse& use);

// What a reference is, for a builder: "the north exit of room 3014", "the M command at
// line 12 of 30.zon", "the keeper of shop 3001", "the key of the east door of room
// 3040", "load in trigger 3000 line 4", "the target of quest 1". `fileKind` is the kind
// of the file it stands in; `fileName` its name.
std::string DescribeUse(const NumberUse& use, WorldKind fileKind, const std::string& fileName);

// Every number of every file of a world that names a record, by file, kept up to date a
// record or a file at a time.
class ReferenceIndex {
public:
    struct File {
        WorldKind kind = WorldKind::Rooms;
        std::string name;
        std::vector<NumberUse> uses; // in file order
    };

    // Sets the numbers of file `file` (added when it is past the last) from its text.
    void setFile(int file, WorldKind kind, std::string name, std::string_view text);
    // Sets them as scanned already (ScanNumbers).
    void setFile(int file, WorldKind kind, std::string name, std::vector<NumberUse> uses);
    // Replaces the numbers of record `record` of file `file` (by its place in the file) by
    // those of `text`, the record's new bytes from its "#" line to the next record's. The
    // numbers after it move by the lines and bytes the record gained or lost.
    void setRecord(int file, int record, std::string_view text);

    int fileCount() const { return static_cast<int>(files_.size()); }
    const File& file(int index) const { return files_[static_cast<std::size_t>(index)]; }
    std::size_t size() const;

    // Every place that names `vnum` of `kind`, in file order, described.
    std::vector<Reference> find(WorldKind kind, std::int32_t vnum) const;

private:
    std::vector<File> files_;
};

// The index of the world's files, read from their paths side by side. A file that cannot
// be read has no numbers.
ReferenceIndex IndexReferences(const World& world);
// The same from the files' texts, by file of the world.
ReferenceIndex IndexReferences(const World& world, const std::vector<std::string>& texts);

} // namespace zw
