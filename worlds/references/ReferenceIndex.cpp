/*
 * Keeps the numbers found in each world file and answers which of them name a given record.
 * IndexReferences scans the files side by side and then fills the index through setFile, one slot
 * for each file in the world's order. After an edit to one record, setRecord scans that record
 * again and moves the uses behind it, which spares a scan of the whole file. find goes through the
 * stored uses and puts each match into words with DescribeUse.
 */
#include "worlds/references/ReferenceIndex.h"

#include "core/FileRead.h"

#include <algorithm>
#include <filesystem>

namespace zw {
namespace {

std::string Named(WorldKind kind, std::int32_t vnum) {
    return std::string(InfoOf(kind).noun) + " " + std::to_string(vnum);
}

int CountLines(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// A record's own number, a room's zone number and the ends of a zone's span do not count, so
// asking for zone 30 does not list each of its rooms. A role without a case here counts as a
// reference.
bool IsReference(const NumberUse& use) {
    switch (use.role) {
    case NumberRole::Record:
    case NumberRole::RoomZone:
    case NumberRole::ZoneBottom:
    case NumberRole::ZoneTop:
        return false;
    default:
        return true;
    }
}

std::string DescribeUse(const NumberUse& use, WorldKind fileKind, const std::string& fileName) {
    // The owner takes the kind of the file, not of the number: a door key is an object, but it
    // stands in a room's record.
    const std::string owner = Named(fileKind, use.owner);
    const std::string bare = std::filesystem::path(fileName).filename().string();
    // detail is a direction only for exits; for commands and scripts it is a letter. The clamp
    // keeps the index within DirectionNames, and the result is used by the two exit roles alone.
    const int direction = std::clamp(static_cast<int>(use.detail), 0, AllDirectionCount - 1);
    switch (use.role) {
    case NumberRole::Record:
        return owner;
    case NumberRole::RoomZone:
        return "the zone number of " + owner;
    case NumberRole::ZoneBottom:
        return "the bottom of zone " + std::to_string(use.owner) + "'s span";
    case NumberRole::ZoneTop:
        return "the top of zone " + std::to_string(use.owner) + "'s span";
    case NumberRole::ExitTo:
        return ExitName(direction) + " of " + owner;
    case NumberRole::ExitKey:
        return std::string("the key of the ") + DirectionNames[direction] + " door of " + owner;
    case NumberRole::CommandArg:
        return std::string("the ") + use.detail + " command at line " + std::to_string(use.line) +
               " of " + bare;
    case NumberRole::ShopProduct:
        return "a product of " + owner;
    case NumberRole::ShopKeeper:
        return "the keeper of " + owner;
    case NumberRole::ShopRoom:
        return "a room of " + owner;
    case NumberRole::Trigger:
        return "a trigger of " + owner;
    case NumberRole::ContainerKey:
        return "the key of container " + owner;
    case NumberRole::QuestMaster:
        return "the questmaster of " + owner;
    case NumberRole::QuestTarget:
        return "the target of " + owner;
    case NumberRole::QuestPrevious:
        return "the quest before " + owner;
    case NumberRole::QuestNext:
        return "the quest after " + owner;
    case NumberRole::QuestPrereq:
        return "the object " + owner + " asks for";
    case NumberRole::QuestReturnMob:
        return "the mobile to return " + owner + "'s object to";
    case NumberRole::QuestReward:
        return "the reward of " + owner;
    case NumberRole::Script:
        return std::string(ScriptWordName(use.detail)) + " in " + owner + " line " +
               std::to_string(use.argument);
    }
    return owner;
}

void ReferenceIndex::setFile(int file, WorldKind kind, std::string name, std::string_view text) {
    setFile(file, kind, std::move(name), ScanNumbers(kind, text));
}

void ReferenceIndex::setFile(int file, WorldKind kind, std::string name,
                             std::vector<NumberUse> uses) {
    // Files may be set in any order: the list grows to fit, and slots passed over stay empty until
    // they are set. The reference below is taken after this, since a resize can move the entries.
    if (file >= fileCount()) {
        files_.resize(static_cast<std::size_t>(file) + 1);
    }
    File& entry = files_[static_cast<std::size_t>(file)];
    entry.kind = kind;
    entry.name = std::move(name);
    entry.uses = std::move(uses);
}

// The file must have been set before, as its slot is not checked. `text` is the record's new bytes
// from its "#" up to the next record, line break included, and holds one record only, because the
// places of the records after it are not counted anew.
void ReferenceIndex::setRecord(int file, int record, std::string_view text) {
    std::vector<NumberUse>& uses = files_[static_cast<std::size_t>(file)].uses;
    const auto first = std::find_if(uses.begin(), uses.end(),
                                    [&](const NumberUse& use) { return use.record == record; });
    if (first == uses.end() || first->role != NumberRole::Record) {
        return; // a record the index does not know: the caller sets the file anew
    }
    // A record's uses lie side by side, as the scan adds them in file order, so the first use of
    // another record ends the run.
    const auto last =
        std::find_if(first, uses.end(), [&](const NumberUse& use) { return use.record != record; });
    // The record's bytes begin at the start of its "#" line.
    const int lineBefore = first->line - 1;
    const std::uint32_t start = first->offset - 1;
    std::vector<NumberUse> fresh = ScanRecordNumbers(files_[static_cast<std::size_t>(file)].kind,
                                                     text, RecordAt{lineBefore, start, record});
    if (last != uses.end()) {
        const int lineShift = lineBefore + CountLines(text) - (last->line - 1);
        // From the old "#" of the next record to its new one: a start of 100 and 60 new bytes
        // against an old 150 gives 10. It is signed because a record may also shrink.
        const std::int64_t byteShift =
            std::int64_t{start} + static_cast<std::int64_t>(text.size()) - (last->offset - 1);
        for (auto after = last; after != uses.end(); ++after) {
            after->line += lineShift;
            after->offset = static_cast<std::uint32_t>(after->offset + byteShift);
        }
    }
    // Both shifts are worked out before this, since erase and insert make `first` and `last`
    // invalid. The fresh uses go in the same place, which keeps the list in file order.
    const auto at = uses.erase(first, last);
    uses.insert(at, fresh.begin(), fresh.end());
}

std::size_t ReferenceIndex::size() const {
    std::size_t count = 0;
    for (const File& file : files_) {
        count += file.uses.size();
    }
    return count;
}

std::vector<Reference> ReferenceIndex::find(WorldKind kind, std::int32_t vnum) const {
    std::vector<Reference> found;
    for (int f = 0; f < fileCount(); ++f) {
        const File& file = files_[static_cast<std::size_t>(f)];
        for (const NumberUse& use : file.uses) {
            // Number and kind must both match, as a room and an object may share a number.
            if (use.vnum == vnum && use.kind == kind && IsReference(use)) {
                found.push_back({f, file.name, use, DescribeUse(use, file.kind, file.name)});
            }
        }
    }
    return found;
}

namespace {

// Scans every file side by side; `text(f)` gives file f's text, or nullopt.
template <typename Text> ReferenceIndex IndexSideBySide(const World& world, Text text) {
    const int count = static_cast<int>(world.files.size());
    // Sized before the scans start, so that each one writes to its own slot and no two touch the
    // same element.
    std::vector<std::vector<NumberUse>> scanned(static_cast<std::size_t>(count));
    SideBySide(count, [&](int f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        // `text` is handed the scanner and calls it while its data is still there. The uses hold
        // numbers and no views, so they may outlive that data.
        scanned[static_cast<std::size_t>(f)] =
            text(f, [&](std::string_view data) { return ScanNumbers(file.kind, data); });
    });
    ReferenceIndex index;
    for (int f = 0; f < count; ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        index.setFile(f, file.kind, file.name, std::move(scanned[static_cast<std::size_t>(f)]));
    }
    return index;
}

} // namespace

ReferenceIndex IndexReferences(const World& world) {
    return IndexSideBySide(world, [&](int f, const auto& scan) {
        const Result<std::string> read =
            ReadWholeFile(world.files[static_cast<std::size_t>(f)].path);
        // A file that cannot be read gets no uses but keeps its slot, so the index's file numbers
        // still match world.files.
        return read ? scan(read.value()) : std::vector<NumberUse>{};
    });
}

// For texts already in memory: texts[f] belongs to world.files[f], so there must be at least as
// many texts as files.
ReferenceIndex IndexReferences(const World& world, const std::vector<std::string>& texts) {
    return IndexSideBySide(
        world, [&](int f, const auto& scan) { return scan(texts[static_cast<std::size_t>(f)]); });
}

} // namespace zw
