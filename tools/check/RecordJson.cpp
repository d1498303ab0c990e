/*
 * Builds JSON objects from the records of a world, for output that can be compared or read by
 * other programs. Texts of the records pass through Text(), which turns their bytes into valid
 * UTF-8, while numbers and flags held as numbers go in as they are. Each function builds a new
 * value from its argument and shares no state. The ordered JSON type keeps keys as they were
 * inserted, so the order of the lines here is the order in the output. Most objects have fixed
 * keys, but the zone functions add some only where the file or command has them.
 */
#include "tools/check/RecordJson.h"

#include "zones/records/ZoneTables.h"

namespace zw::check {

namespace {

using Json = nlohmann::ordered_json;

// The JSON library throws when it dumps a string that is not valid UTF-8, so a text with bytes of
// 0x80 and above must not be stored unconverted.
Json Text(const std::string& text) {
    return Latin1ToUtf8(text);
}

Json ExtraDescsJson(const ExtraDescs& extraDescs) {
    // Json::array() makes an empty list come out as [], where a default Json value would be null.
    Json list = Json::array();
    for (const auto& entry : extraDescs) {
        // Every inner pair starts with a string, which is how the library tells that the braces
        // mean an object and not an array.
        list.push_back({{"keywords", Text(entry.keywords)},
                        {"description", Text(entry.description)},
                        {"descriptionClosesText", entry.descriptionClosesText}});
    }
    return list;
}

// Keeps the order of the vector; an empty vector gives [].
Json Texts(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts) {
        list.push_back(Text(text));
    }
    return list;
}

} // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    // Exact for plain ASCII; the string grows further when bytes of 0x80 and above take two bytes
    // each.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the test below as
        // ASCII, hence the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // The top two bits go into the lead byte and the low six into the second. For 0xE9,
            // 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9. Since the input
            // ends at 0xFF, the lead byte is only ever 0xC2 or 0xC3, and two bytes are enough.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

Json RecordJson(const RoomRecord& room) {
    Json exits = Json::array();
    // The index is the direction number. Skipped slots leave no gap in the array: a room with
    // exits 1 and 3 only gives two entries, so a reader must go by "direction" and not by
    // position.
    for (int d = 0; d < AllDirectionCount; ++d) {
        const ExitRecord& exit = room.exits[d];
        if (exit.noExit) {
            continue;
        }
        exits.push_back({{"direction", d},
                         {"description", Text(exit.description)},
                         {"keywords", Text(exit.keywords)},
                         {"doorFlag", exit.doorFlag},
                         {"keyVnum", exit.keyVnum},
                         {"toVnum", exit.toVnum},
                         {"descriptionClosesText", exit.descriptionClosesText}});
    }
    // All these keys are present for every room, with empty arrays where it has no exits, extra
    // descriptions or further flags.
    return {{"vnum", room.vnum},
            {"name", Text(room.name)},
            {"description", Text(room.description)},
            {"roomFlags", Text(room.roomFlags)},
            {"sectorType", room.sectorType},
            {"exits", exits},
            {"extraDescs", ExtraDescsJson(room.extraDescs)},
            {"descriptionClosesText", room.descriptionClosesText},
            {"moreRoomFlags", Texts(room.moreRoomFlags)},
            {"triggers", room.triggers}};
}

// A flat object with the same keys for every mobile. Flags and dice are texts and are passed on as
// the record holds them, not worked out into numbers; the further flags and the espec lines are
// arrays, one text to an entry.
Json RecordJson(const MobileRecord& m) {
    return {{"vnum", m.vnum},
            {"aliasList", Text(m.aliasList)},
            {"shortDesc", Text(m.shortDesc)},
            {"longDesc", Text(m.longDesc)},
            {"detailedDesc", Text(m.detailedDesc)},
            {"actionFlags", Text(m.actionFlags)},
            {"affectFlags", Text(m.affectFlags)},
            {"alignment", m.alignment},
            {"mobType", Text(m.mobType)},
            {"level", m.level},
            {"thac0", m.thac0},
            {"armorClass", m.armorClass},
            {"hitPointDice", Text(m.hitPointDice)},
            {"bareHandDamage", Text(m.bareHandDamage)},
            {"gold", m.gold},
            {"experience", m.experience},
            {"loadPosition", m.loadPosition},
            {"defaultPosition", m.defaultPosition},
            {"gender", m.gender},
            {"bareHandAttack", m.bareHandAttack},
            {"strength", m.strength},
            {"strengthAdd", m.strengthAdd},
            {"intelligence", m.intelligence},
            {"wisdom", m.wisdom},
            {"dexterity", m.dexterity},
            {"constitution", m.constitution},
            {"charisma", m.charisma},
            {"savingPara", m.savingPara},
            {"savingRod", m.savingRod},
            {"savingPetri", m.savingPetri},
            {"savingBreath", m.savingBreath},
            {"savingSpell", m.savingSpell},
            {"triggers", m.triggers},
            {"longDescClosesText", m.longDescClosesText},
            {"detailedDescClosesText", m.detailedDescClosesText},
            {"moreActionFlags", Texts(m.moreActionFlags)},
            {"moreAffectFlags", Texts(m.moreAffectFlags)},
            {"especLines", Texts(m.especLines)}};
}

Json RecordJson(const ObjectRecord& o) {
    // Numeric pairs from the record, in its order; "affectFlags" below is a separate list of
    // texts.
    Json affects = Json::array();
    for (const auto& affect : o.affects) {
        affects.push_back({{"location", affect.location}, {"modifier", affect.modifier}});
    }
    // value0 to value3 are written without regard to the type, so a reader has to interpret them
    // by "type".
    return {{"vnum", o.vnum},
            {"aliasList", Text(o.aliasList)},
            {"shortDesc", Text(o.shortDesc)},
            {"longDesc", Text(o.longDesc)},
            {"actionDesc", Text(o.actionDesc)},
            {"type", o.type},
            {"effectFlags", Text(o.effectFlags)},
            {"wearFlags", Text(o.wearFlags)},
            {"value0", o.value0},
            {"value1", o.value1},
            {"value2", o.value2},
            {"value3", o.value3},
            {"weight", o.weight},
            {"cost", o.cost},
            {"rentPerDay", o.rentPerDay},
            {"extraDescs", ExtraDescsJson(o.extraDescs)},
            {"affects", affects},
            {"triggers", o.triggers},
            {"moreEffectFlags", Texts(o.moreEffectFlags)},
            {"moreWearFlags", Texts(o.moreWearFlags)},
            {"affectFlags", Texts(o.affectFlags)},
            {"level", o.level},
            {"timer", o.timer},
            {"weightLinePieces", o.weightLinePieces}};
}

Json RecordJson(const ShopRecord& shop) {
    // A buy type keeps its number beside the name, keywords and comment, so nothing of the entry
    // is lost when the name is empty.
    Json buyTypes = Json::array();
    for (const ShopBuyType& buy : shop.buyTypes) {
        buyTypes.push_back({{"type", buy.type},
                            {"name", Text(buy.name)},
                            {"keywords", Text(buy.keywords)},
                            {"comment", Text(buy.comment)}});
    }
    // The messages by the names of their purpose, in the order of the file.
    constexpr const char* MessageKeys[ShopMessageCount] = {
        "shopLacksItem",   "playerLacksItem", "doesNotBuy",  "shopCannotPay",
        "playerCannotPay", "playerBuys",      "playerSells",
    };
    Json messages = Json::object();
    // Names and messages are paired by position alone: index 2 stores shop.messages[2] under
    // "doesNotBuy". The name list must follow the order of the messages and have one name for
    // each; if ShopMessageCount grew without a new name, the last pointer would be null and could
    // not serve as a key.
    for (std::size_t i = 0; i < ShopMessageCount; ++i) {
        messages[MessageKeys[i]] = Text(shop.messages[i]);
    }
    // The keys are laid out two to a line here but are inserted left to right, then down: vnum,
    // products, buyFactor, sellFactor and so on.
    return {{"vnum", shop.vnum},           {"products", shop.products},
            {"buyFactor", shop.buyFactor}, {"sellFactor", shop.sellFactor},
            {"buyTypes", buyTypes},        {"messages", messages},
            {"temper", shop.temper},       {"flags", shop.flags},
            {"keeper", shop.keeper},       {"noTrade", shop.noTrade},
            {"rooms", shop.rooms},         {"open1", shop.open1},
            {"close1", shop.close1},       {"open2", shop.open2},
            {"close2", shop.close2}};
}

// The script is one string, so its line ends appear as \n escapes in the dumped JSON.
Json RecordJson(const TriggerRecord& t) {
    return {{"vnum", t.vnum},          {"name", Text(t.name)},       {"attachType", t.attachType},
            {"types", Text(t.types)},  {"numericArg", t.numericArg}, {"argument", Text(t.argument)},
            {"script", Text(t.script)}};
}

// Numbers are not checked or replaced, so a -1 reaches the output as -1. The flags are a text
// here, unlike those of a shop, which are passed without conversion.
Json RecordJson(const QuestRecord& q) {
    return {{"vnum", q.vnum},
            {"name", Text(q.name)},
            {"description", Text(q.description)},
            {"info", Text(q.info)},
            {"done", Text(q.done)},
            {"quit", Text(q.quit)},
            {"type", q.type},
            {"questmaster", q.questmaster},
            {"flags", Text(q.flags)},
            {"target", q.target},
            {"previous", q.previous},
            {"next", q.next},
            {"prerequisite", q.prerequisite},
            {"points", q.points},
            {"penalty", q.penalty},
            {"minLevel", q.minLevel},
            {"maxLevel", q.maxLevel},
            {"timeLimit", q.timeLimit},
            {"returnMobile", q.returnMobile},
            {"quantity", q.quantity},
            {"gold", q.gold},
            {"experience", q.experience},
            {"object", q.object}};
}

Json ZoneHeaderJson(const ZoneDocument& zone) {
    const ZoneHeader& h = zone.header;
    // The double braces matter: with a single pair, {"number", 30} would become the array
    // ["number", 30] instead of an object.
    Json header = {{"number", h.number}};
    // Leaving the key out lets a reader tell a file without builders from one whose builders text
    // is empty. It is added here, before the name, to keep its place in the order.
    if (h.hasBuilders) {
        header["builders"] = Text(h.builders);
    }
    header["name"] = Text(h.name);
    header["bottom"] = h.bottom;
    header["top"] = h.top;
    header["lifespan"] = h.lifespan;
    header["resetMode"] = h.resetMode;
    // One condition covers all three keys, so they are present or absent together; with levels but
    // no flags, "flags" is [].
    if (h.hasLevels) {
        Json flags = Json::array();
        for (const std::string& flag : h.flags) {
            flags.push_back(Text(flag));
        }
        header["flags"] = flags;
        header["minLevel"] = h.minLevel;
        header["maxLevel"] = h.maxLevel;
    }
    return header;
}

Json ZoneCommandsJson(const ZoneDocument& zone) {
    Json list = Json::array();
    for (const ZoneCommand& c : zone.commands()) {
        Json command = {{"line", c.line},
                        {"type", std::string(1, c.type)},
                        {"ifFlag", c.ifFlag},
                        {"arg1", c.arg1},
                        {"arg2", c.arg2}};
        // The four numbers are ifFlag and arg1 to arg3. In a dialect other than Tba, a command
        // that reads fewer has no "arg3" key at all, rather than a 0 that the line never held.
        if (NumbersRead(zone.dialect, c.type) == 4 || zone.dialect == Dialect::Tba) {
            command["arg3"] = c.arg3;
        }
        // Only V commands carry these two texts; for other types the keys are absent.
        if (c.type == 'V') {
            command["varName"] = Text(c.varName);
            command["varValue"] = Text(c.varValue);
        }
        // Added after the optional keys, so the note comes last in every command.
        command["note"] = Text(c.note);
        list.push_back(command);
    }
    return list;
}

} // namespace zw::check
