#pragma once

#include "core/ControlTables.h"
#include "core/Document.h"

#include <array>
#include <cstdint>
#include <string>

namespace zw {

// One of tbaMUD's autoquests, as a quest file holds it. Numbers are kept as written: the
// server's saver writes "no one" and "nothing" as -1, and an object reward of none as
// 65535 (its NOTHING).
struct QuestRecord {
    std::int32_t vnum = 0;
    std::string name;
    std::string description;        // the keywords a player lists the quest by
    std::string info;               // told when the quest is accepted
    std::string done;               // told when it is completed
    std::string quit;               // told when it is abandoned
    std::int32_t type = -1;         // QuestTypeTable; -1: not yet given
    std::int32_t questmaster = -1;  // the mobile that offers it
    std::string flags = "0";        // QuestFlagTable letters, or their bits as a number
    std::int32_t target = -1;       // what the type seeks: an object, room or mobile
    std::int32_t previous = -1;     // the quest to complete before this one
    std::int32_t next = -1;         // the quest that follows this one
    std::int32_t prerequisite = -1; // an object the player must hold
    std::int32_t points = 0;        // quest points given when completed
    std::int32_t penalty = 0;       // quest points taken when abandoned
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 34;     // the server's highest level
    std::int32_t timeLimit = -1;    // in ticks; -1: none
    std::int32_t returnMobile = -1; // the mobile to return to
    std::int32_t quantity = 1;      // how many times the target must be met
    std::int32_t gold = 0;
    std::int32_t experience = 0;
    std::int32_t object = -1; // the object given as a reward

    bool operator==(const QuestRecord&) const = default;
};

// A new quest as tbaMUD's quest editor makes one (qedit_setup_new): its texts say it is
// not done, and it has no type, questmaster or target yet.
inline QuestRecord NewQuest(std::int32_t vnum) {
    QuestRecord quest;
    quest.vnum = vnum;
    quest.name = "Undefined Quest";
    quest.description = "Quest definition is incomplete.";
    quest.info = "There is no information on this quest.\n";
    quest.done = "You have completed the quest.\n";
    quest.quit = "You have abandoned the quest.\n";
    return quest;
}

// A quest file: its quests, and its "$~" line with what follows as its tail.
using QuestDocument = Document<QuestRecord>;

// The quest types (quest_types in quest.c), the first number of the quest line.
inline constexpr std::array<OptionDef, 7> QuestTypeTable{{
    {0, "optionTypeObjectFind", "Find an object"},
    {1, "optionTypeRoomFind", "Find a room"},
    {2, "optionTypeMobileFind", "Find a mobile"},
    {3, "optionTypeMobileKill", "Kill a mobile"},
    {4, "optionTypeMobileSave", "Save a mobile"},
    {5, "optionTypeObjectReturn", "Return an object"},
    {6, "optionTypeRoomClear", "Clear a room"},
}};

// The quest flags (aq_flags in quest.c).
inline constexpr std::array<FlagDef, 1> QuestFlagTable{{
    {'a', "checkRepeatable", "Repeatable"},
}};

} // namespace zw
