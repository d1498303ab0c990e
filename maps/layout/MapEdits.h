#pragma once

#include "core/Document.h"
#include "core/ZoneSpan.h"
#include "rooms/records/RoomRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// What the map changes in a room file: the rooms as they become, each replacing the room
// of its number or, for a number the file does not hold, added in number order.
struct RoomChange {
    std::vector<RoomRecord> rooms;
    std::string refused; // why nothing changes, or ""
};

// The lowest number of `span` no room of `document` holds, or none when the span is full.
std::optional<std::int32_t> NextFreeRoom(const RoomDocument& document, const ZoneSpan& span);

// A new room numbered `vnum` in `direction` from room `from`, with `from`'s sector and
// plain exits both ways. Refused when `from` is not in the file, or already has an exit
// in that direction.
RoomChange DigRoom(const RoomDocument& document, std::int32_t from, int direction,
                   std::int32_t vnum);

// Plain exits both ways between two rooms of the file: `direction` from `from` to `to`,
// the opposite from `to` to `from`. An exit that leads there already is kept as it is
// (its door too); an exit in use to another room, or a room not in the file, refuses.
RoomChange JoinRooms(const RoomDocument& document, std::int32_t from, int direction,
                     std::int32_t to);

// Removes the exit of room `from` in `direction` and, with `bothSides`, the exit back
// from the room it leads to when that room is in the file and its exit the opposite way
// leads back to `from`. Refused when `from` has no exit there.
RoomChange RemoveExit(const RoomDocument& document, std::int32_t from, int direction,
                      bool bothSides);

// One room's entry of a file before and after a change: none where the file holds no
// room of the number.
struct EntrySwap {
    std::int32_t vnum = 0;
    std::optional<Entry<RoomRecord>> before;
    std::optional<Entry<RoomRecord>> after;
};

// Makes `change` in `document`: each room replaces its number's (marked edited) or is
// added where InsertPosition puts it. The swaps take it back (PutEntries with `back`) and
// make it again.
std::vector<EntrySwap> ApplyRoomChange(RoomDocument& document, const RoomChange& change);
// Puts the entries of `swaps` into `document`: those before them (`back`, in reverse
// order) or after.
void PutEntries(RoomDocument& document, const std::vector<EntrySwap>& swaps, bool back);

} // namespace zw
