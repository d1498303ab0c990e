// Helpers of the documents that the editors use: where a new record goes in number order,
// and which records stand out of it.

#include "CoreTestSupport.h"
#include "core/Document.h"
#include "rooms/records/RoomRecord.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace zw;
using namespace zw::test;

RoomDocument Numbered(const std::vector<std::int32_t>& vnums) {
    std::vector<RoomRecord> rooms;
    for (const std::int32_t vnum : vnums) {
        RoomRecord room;
        room.vnum = vnum;
        rooms.push_back(room);
    }
    return NewDocument(rooms);
}

struct OrderCase {
    const char* what;
    std::vector<std::int32_t> vnums;
    std::int32_t vnum;                    // a new record's number
    int position;                         // where it goes
    std::vector<std::int32_t> outOfOrder; // the records standing out of order
};

TEST(Document, InsertPositionAndOutOfOrder) {
    const OrderCase cases[] = {
        {"an empty file", {}, 3000, 0, {}},
        {"before every record", {3001, 3002}, 3000, 0, {}},
        {"between two", {3000, 3002}, 3001, 1, {}},
        {"after every record", {3000, 3001}, 3005, 2, {}},
        {"a number already there goes before it", {3000, 3001, 3002}, 3001, 1, {}},
        {"negative numbers", {-5, -1, 2}, 0, 2, {}},
        {"out of order: after the last lower number", {3000, 3005, 3001, 3010}, 3003, 3, {3001}},
        {"out of order: a lower number late in the file",
         {3005, 3006, 3001, 3007},
         3004,
         3,
         {3001}},
        {"out of order: no lower number goes first", {3005, 3001}, 3000, 0, {3001}},
        {"a number twice is out of order", {3000, 3001, 3001, 3002}, 3003, 4, {3001}},
        {"in reverse", {3003, 3002, 3001}, 3004, 3, {3002, 3001}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RoomDocument document = Numbered(c.vnums);
        EXPECT_EQ(InsertPosition(document, c.vnum), c.position);
        EXPECT_EQ(OutOfOrder(document), c.outOfOrder);
    }
}

} // namespace
