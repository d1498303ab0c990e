#include "rooms/records/RoomRecord.h"

namespace zw {

void ResetRoomTable(RoomTable& table) {
    for (RoomRecord& room : table) {
        room = RoomRecord{};
    }
}

} // namespace zw
