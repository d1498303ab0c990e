/*
 * Works out edits to a room file as data first and carries them out second. DigRoom, JoinRooms and
 * RemoveExit only read the document: they check the request, alter copies of the rooms concerned
 * and hand them back, or give a reason for refusing. ApplyRoomChange writes such a change into the
 * document and returns one swap per room, which PutEntries can replay in either direction. Rooms
 * are found by number at each step, because positions shift as entries come and go.
 */
#include "maps/layout/MapEdits.h"

#include "maps/layout/MapLayout.h"
#include "rooms/records/RoomWriter.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace zw {

namespace {

// The pointer leads into the document, so it holds only until the entries change. If a number
// occurs twice, the first room is found.
const RoomRecord* Find(const RoomDocument& document, std::int32_t vnum) {
    for (int i = 0; i < document.size(); ++i) {
        if (document[i].vnum == vnum) {
            return &document[i];
        }
    }
    return nullptr;
}

int IndexOf(const RoomDocument& document, std::int32_t vnum) {
    for (int i = 0; i < document.size(); ++i) {
        if (document[i].vnum == vnum) {
            return i;
        }
    }
    return -1;
}

std::string RoomText(std::int32_t vnum) {
    return "room " + std::to_string(vnum);
}

// Left open at the end so that JoinRooms can add where the exit leads, as in ", to 3005".
std::string ExitText(std::int32_t vnum, int direction) {
    return RoomText(vnum) + " has " + ExitName(direction) + " already";
}

// Why `direction` cannot be an exit of a room of `document`, or "".
std::string DirectionProblem(const RoomDocument& document, int direction) {
    // DigRoom and JoinRooms index `exits` with the direction once this has passed, so negative and
    // too large values have to stop here.
    if (direction < 0 || direction >= AllDirectionCount) {
        return "direction " + std::to_string(direction) + " is no exit's";
    }
    if (direction >= DirectionCount && document.dialect != Dialect::Tba) {
        return ExitName(direction) + " is a tbaMUD direction, which " +
               std::string(DialectName(Dialect::Circle)) + " does not read";
    }
    return {};
}

// Overwrites the whole exit first, so nothing of an earlier one stays behind. The direction is
// used as an index unchecked and must be valid already.
void PlainExit(RoomRecord& room, int direction, std::int32_t to) {
    ExitRecord& exit = room.exits[static_cast<std::size_t>(direction)];
    exit = ExitRecord{};
    exit.noExit = false;
    exit.toVnum = to;
    exit.keyVnum = -1;
}

// Leaves `rooms` empty, so applying a refused change does nothing to the document.
RoomChange Refused(std::string why) {
    return {{}, std::move(why)};
}

} // namespace

// Gathers the numbers once instead of searching the file for each candidate. With 3000, 3001 and
// 3003 held and a span of 3000 to 3099, the answer is 3002; a span whose bottom is above its top
// gives none.
std::optional<std::int32_t> NextFreeRoom(const RoomDocument& document, const ZoneSpan& span) {
    std::set<std::int32_t> taken;
    for (int i = 0; i < document.size(); ++i) {
        taken.insert(document[i].vnum);
    }
    for (std::int32_t vnum = span.bottom; vnum <= span.top; ++vnum) {
        if (taken.count(vnum) == 0) {
            return vnum;
        }
    }
    return std::nullopt;
}

// Digging east from 3001 to an unused 3002 gives two records: 3001 with an east exit to 3002, and
// 3002 with a west exit to 3001.
RoomChange DigRoom(const RoomDocument& document, std::int32_t from, int direction,
                   std::int32_t vnum) {
    const RoomRecord* source = Find(document, from);
    if (source == nullptr) {
        return Refused(RoomText(from) + " is not in the file");
    }
    if (std::string problem = DirectionProblem(document, direction); !problem.empty()) {
        return Refused(std::move(problem));
    }
    if (Find(document, vnum) != nullptr) {
        return Refused(RoomText(vnum) + " is in the file already");
    }
    if (!source->exits[static_cast<std::size_t>(direction)].noExit) {
        return Refused(ExitText(from, direction));
    }
    RoomRecord made;
    made.vnum = vnum;
    made.name = "A New Room";
    // The form in which the writer puts no flags, so the room reads back as the same record.
    made.roomFlags = "0";
    made.sectorType = source->sectorType;
    if (document.dialect == Dialect::Tba) {
        UseTbaForm(made);
    }
    PlainExit(made, OppositeDirection(direction), from);
    RoomRecord changed = *source;
    PlainExit(changed, direction, vnum);
    return {{changed, made}, {}};
}

RoomChange JoinRooms(const RoomDocument& document, std::int32_t from, int direction,
                     std::int32_t to) {
    const RoomRecord* a = Find(document, from);
    const RoomRecord* b = Find(document, to);
    if (a == nullptr || b == nullptr) {
        return Refused(RoomText(a == nullptr ? from : to) + " is not in the file");
    }
    // Both sides would be separate copies of one room, and applying the second would undo the exit
    // set in the first.
    if (from == to) {
        return Refused("a room is not joined to itself");
    }
    if (std::string problem = DirectionProblem(document, direction); !problem.empty()) {
        return Refused(std::move(problem));
    }
    const int back = OppositeDirection(direction);
    const ExitRecord& there = a->exits[static_cast<std::size_t>(direction)];
    const ExitRecord& here = b->exits[static_cast<std::size_t>(back)];
    // Each side is judged alone: an exit that leads to the right room is done, one that leads
    // elsewhere refuses, and a missing one is added below. The change therefore holds one room or
    // two.
    const bool thereDone = !there.noExit && there.toVnum == to;
    const bool hereDone = !here.noExit && here.toVnum == from;
    if (!there.noExit && !thereDone) {
        return Refused(ExitText(from, direction) + ", to " + std::to_string(there.toVnum));
    }
    if (!here.noExit && !hereDone) {
        return Refused(ExitText(to, back) + ", to " + std::to_string(here.toVnum));
    }
    if (thereDone && hereDone) {
        return Refused(RoomText(from) + " and " + RoomText(to) + " are joined both ways already");
    }
    RoomChange change;
    if (!thereDone) {
        RoomRecord changed = *a;
        PlainExit(changed, direction, to);
        change.rooms.push_back(std::move(changed));
    }
    if (!hereDone) {
        RoomRecord changed = *b;
        PlainExit(changed, back, from);
        change.rooms.push_back(std::move(changed));
    }
    return change;
}

RoomChange RemoveExit(const RoomDocument& document, std::int32_t from, int direction,
                      bool bothSides) {
    const RoomRecord* a = Find(document, from);
    if (a == nullptr) {
        return Refused(RoomText(from) + " is not in the file");
    }
    // Only the range is checked, not the dialect, and it is checked before the index is used.
    if (direction < 0 || direction >= AllDirectionCount ||
        a->exits[static_cast<std::size_t>(direction)].noExit) {
        return Refused(RoomText(from) + " has no such exit");
    }
    const std::int32_t to = a->exits[static_cast<std::size_t>(direction)].toVnum;
    RoomChange change;
    RoomRecord changed = *a;
    changed.exits[static_cast<std::size_t>(direction)] = ExitRecord{};
    change.rooms.push_back(std::move(changed));
    // For an exit that leads back into its own room the far side is left out; a second copy of the
    // same room would replace the first and bring the removed exit back.
    const RoomRecord* b = to == from ? nullptr : Find(document, to);
    const int back = OppositeDirection(direction);
    if (bothSides && b != nullptr && !b->exits[static_cast<std::size_t>(back)].noExit &&
        b->exits[static_cast<std::size_t>(back)].toVnum == from) {
        RoomRecord other = *b;
        other.exits[static_cast<std::size_t>(back)] = ExitRecord{};
        change.rooms.push_back(std::move(other));
    }
    return change;
}

std::vector<EntrySwap> ApplyRoomChange(RoomDocument& document, const RoomChange& change) {
    std::vector<EntrySwap> swaps;
    for (const RoomRecord& room : change.rooms) {
        EntrySwap swap;
        swap.vnum = room.vnum;
        const int index = IndexOf(document, room.vnum);
        if (index >= 0) {
            swap.before = document.entries[static_cast<std::size_t>(index)];
        }
        // Starting from the entry as it stands keeps whatever else it carries. A record equal to
        // the one in the file is not marked edited.
        Entry<RoomRecord> after = swap.before.value_or(Entry<RoomRecord>{});
        if (!swap.before || !(after.record == room)) {
            after.record = room;
            after.edited = true;
        }
        swap.after = after;
        swaps.push_back(swap);
        // Put in at once, so that the next room's lookup sees the document with this one already
        // changed.
        PutEntries(document, {swap}, false);
    }
    return swaps;
}

// An entry of none means the room is absent on that side: undoing an added room erases it, and
// erasing one that is not there does nothing.
void PutEntries(RoomDocument& document, const std::vector<EntrySwap>& swaps, bool back) {
    const auto put = [&document](const EntrySwap& swap,
                                 const std::optional<Entry<RoomRecord>>& to) {
        auto& list = document.entries;
        const int index = IndexOf(document, swap.vnum);
        if (!to) {
            if (index >= 0) {
                list.erase(list.begin() + index);
            }
        } else if (index >= 0) {
            list[static_cast<std::size_t>(index)] = *to;
        } else {
            list.insert(list.begin() + InsertPosition(document, swap.vnum), *to);
        }
    };
    // Reverse order matters when a number occurs twice in the swaps, since the later swap's
    // `before` is the earlier one's `after`.
    if (back) {
        std::for_each(swaps.rbegin(), swaps.rend(),
                      [&](const EntrySwap& swap) { put(swap, swap.before); });
    } else {
        for (const EntrySwap& swap : swaps) {
            put(swap, swap.after);
        }
    }
}

} // namespace zw
