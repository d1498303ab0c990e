#pragma once

#include "mobiles/records/MobileRecord.h"
#include "objects/records/ObjectRecord.h"
#include "quests/records/QuestRecord.h"
#include "rooms/records/RoomRecord.h"
#include "shops/records/ShopRecord.h"
#include "triggers/records/TriggerRecord.h"
#include "zones/records/ZoneDocument.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zw::check {

// The texts of world files are 8-bit and carry no encoding of their own. In JSON every
// byte is taken as the ISO 8859-1 character of the same value, so any file gives valid
// UTF-8 and a reader of the JSON gets the exact bytes back by encoding to ISO 8859-1.
std::string Latin1ToUtf8(std::string_view bytes);

// One JSON object per record, named by the record's fields. Exits are listed only where
// the room has one, each with its direction number; extra descriptions and applies as
// arrays of their entries, in the record's order. Fields that live in memory only (the
// saved key and destination of a door, a saved light duration) are left out.
nlohmann::ordered_json RecordJson(const RoomRecord& room);
nlohmann::ordered_json RecordJson(const MobileRecord& mobile);
nlohmann::ordered_json RecordJson(const ObjectRecord& object);
// A shop's item types each give their type, the name they were written with ("" for a
// number), keywords and comment; its messages are one object named by message.
nlohmann::ordered_json RecordJson(const ShopRecord& shop);
// A trigger's vnum, name, attachType (0 mobile, 1 object, 2 room), types as written,
// numericArg, argument and script (its lines, each ended by "\n" as read).
nlohmann::ordered_json RecordJson(const TriggerRecord& trigger);
// A quest's vnum, its texts (name, description, info, done, quit), the quest line (type,
// questmaster, flags as written, target, previous, next, prerequisite), its values
// (points, penalty, minLevel, maxLevel, timeLimit, returnMobile, quantity) and rewards
// (gold, experience, object), each number as written (-1 for none).
nlohmann::ordered_json RecordJson(const QuestRecord& quest);

// A zone file's header by field name ("number", "builders" only where the file has
// them, "name", "bottom", "top", "lifespan", "resetMode", and on the long tbaMUD line
// "flags", "minLevel", "maxLevel"), and one object per command ("line", "type",
// "ifFlag", "arg1" to "arg3" as far as the line has them, "varName" and "varValue" for
// V, "note"). Comment lines are not listed.
nlohmann::ordered_json ZoneHeaderJson(const ZoneDocument& zone);
nlohmann::ordered_json ZoneCommandsJson(const ZoneDocument& zone);

} // namespace zw::check
