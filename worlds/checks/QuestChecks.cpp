// The checks of tbaMUD's quests beyond their questmaster's number: the numbers a quest
// names, whether its questmaster is ever in the game, the chain of quests before and
// after it, and its levels.

#include "worlds/checks/FindingSink.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace zw::checks {
namespace {

// The quest of number `vnum` the server finds (the first holder in load order), or
// nullptr when no quest file that was read holds it.
const QuestRecord* QuestOf(const World& world, std::int32_t vnum) {
    const std::span<const VnumHolder> holders = world.holders(WorldKind::Quests, vnum);
    if (holders.empty()) {
        return nullptr;
    }
    const WorldFile& file = world.files[static_cast<std::size_t>(holders[0].file)];
    const auto record = static_cast<std::size_t>(holders[0].record);
    return record < file.quests.size() ? &file.quests[record] : nullptr;
}

// Whether `word` (lowered) is "mob" or a start of it, as the load commands take it.
bool NamesMobile(const std::string& word) {
    return !word.empty() && std::string_view("mob").starts_with(word);
}

// The mobiles something puts in the game: a zone's M command, or a script's load.
std::set<std::int32_t> LoadedMobiles(const World& world) {
    std::set<std::int32_t> loaded;
    for (const WorldFile& file : world.files) {
        if (file.zone) {
            for (const ZoneEntry& entry : file.zone->entries) {
                if (entry.isCommand && entry.command.type == 'M') {
                    for (const Named& named : NamedBy(entry.command)) {
                        if (named.kind == WorldKind::Mobiles) {
                            loaded.insert(named.vnum);
                        }
                    }
                }
            }
        }
        for (const TriggerRecord& trigger : file.scripts) {
            const std::string_view script = trigger.script;
            for (std::size_t from = 0; from < script.size();) {
                const std::size_t nl = script.find('\n', from);
                const std::size_t end = nl == std::string_view::npos ? script.size() : nl;
                std::vector<std::string> words;
                std::string word;
                for (const char c : script.substr(from, end - from)) {
                    if (std::isspace(static_cast<unsigned char>(c))) {
                        if (!word.empty()) {
                            words.push_back(std::move(word));
                        }
                        word.clear();
                    } else {
                        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    }
                }
                if (!word.empty()) {
                    words.push_back(std::move(word));
                }
                static constexpr std::string_view Loads[] = {"mload", "oload", "wload", "%load%"};
                if (words.size() >= 3 &&
                    std::find(std::begin(Loads), std::end(Loads), words[0]) != std::end(Loads) &&
                    NamesMobile(words[1]) && words[2].size() < 10 &&
                    std::all_of(words[2].begin(), words[2].end(), [](char c) {
                        return std::isdigit(static_cast<unsigned char>(c));
                    })) {
                    loaded.insert(std::stoi(words[2]));
                }
                from = end + 1;
            }
        }
    }
    return loaded;
}

// What a quest of `type` seeks: an object, a room or a mobile (quest_types of quest.c).
WorldKind TargetKind(std::int32_t type) {
    switch (type) {
    case 0: // find an object
    case 5: // return an object
        return WorldKind::Objects;
    case 1: // find a room
    case 6: // clear a room
        return WorldKind::Rooms;
    default: // find, kill or save a mobile
        return WorldKind::Mobiles;
    }
}

// Whether an object number of a quest stands for none: the server's saver writes -1, and
// NOTHING (65535) for a reward; 0 gives no reward either.
bool NoObject(std::int32_t vnum) {
    return vnum == -1 || vnum == 65535;
}

class QuestChecker {
public:
    explicit QuestChecker(FindingSink& sink) : sink_(sink), world_(sink.world()) {}

    void run() {
        if (sink_.runs("questmaster-not-loaded")) {
            loaded_ = LoadedMobiles(world_);
        }
        for (int f = 0; f < static_cast<int>(world_.files.size()); ++f) {
            const WorldFile& file = world_.files[static_cast<std::size_t>(f)];
            const std::size_t count = std::min(file.records.size(), file.quests.size());
            for (std::size_t q = 0; q < count; ++q) {
                check(f, file.records[q].line, file.quests[q]);
            }
        }
    }

private:
    void check(int f, int line, const QuestRecord& quest) {
        const std::string name = "quest " + std::to_string(quest.vnum);
        const auto add = [&](const char* check, const std::string& message) {
            sink_.Add(check, f, line, WorldKind::Quests, quest.vnum, name + message);
        };
        // The numbers it names that nothing holds.
        const auto missing = [&](WorldKind kind, std::int32_t vnum, const char* role,
                                 const char* why) {
            if (!world_.has(kind, vnum)) {
                const std::string noun = RecordName(kind, vnum);
                add("missing-quest-vnum", ": its " + std::string(role) + " is " + noun +
                                              ", which no " + noun.substr(0, noun.find(' ')) +
                                              " file holds (" + why + ")");
            }
        };
        if (quest.type >= 0 && quest.type <= 6 && quest.target != -1) {
            missing(TargetKind(quest.type), quest.target, "target",
                    "no player can meet it, and the quest is never completed");
        }
        if (quest.type == 5 && quest.returnMobile != -1) {
            missing(WorldKind::Mobiles, quest.returnMobile, "mobile to return to",
                    "the object can be given to no one");
        }
        if (quest.previous != -1) {
            missing(WorldKind::Quests, quest.previous, "previous quest",
                    "no player completes it, so none may join this one");
        }
        if (quest.next != -1) {
            missing(WorldKind::Quests, quest.next, "next quest",
                    "the server passes over it when this one is done");
        }
        if (!NoObject(quest.prerequisite)) {
            missing(WorldKind::Objects, quest.prerequisite, "prerequisite object",
                    "the server asks no one for it");
        }
        if (!NoObject(quest.object) && quest.object != 0) {
            missing(WorldKind::Objects, quest.object, "reward object", "the server gives nothing");
        }

        // A questmaster no zone or script puts in the game offers the quest to no one.
        if (sink_.runs("questmaster-not-loaded") &&
            world_.has(WorldKind::Mobiles, quest.questmaster) &&
            !loaded_.count(quest.questmaster)) {
            add("questmaster-not-loaded",
                ": its questmaster, mobile " + std::to_string(quest.questmaster) +
                    ", is loaded by no zone's M command and no script: the server gives the "
                    "mobile its questmaster procedure at boot, but only a mobile in the game "
                    "offers the quest");
        }

        // The quests before and after it, which should name it back.
        if (const QuestRecord* previous = QuestOf(world_, quest.previous);
            previous && previous->vnum != quest.vnum && previous->next != quest.vnum) {
            add("quest-chain", ": its previous quest " + std::to_string(quest.previous) + " has " +
                                   NextText(previous->next) +
                                   ": a player who completes it is not led on to this one");
        }
        if (const QuestRecord* next = QuestOf(world_, quest.next);
            next && next->vnum != quest.vnum && next->previous != quest.vnum) {
            add("quest-chain", ": its next quest " + std::to_string(quest.next) + " has " +
                                   PreviousText(next->previous) +
                                   ": any player may join it without this one done");
        }

        // Levels that no player's level lies between.
        if (quest.minLevel > quest.maxLevel) {
            add("quest-levels", ": its minimum level " + std::to_string(quest.minLevel) +
                                    " is above its maximum " + std::to_string(quest.maxLevel) +
                                    ": the server lets no one join it");
        }
    }

    static std::string NextText(std::int32_t next) {
        return next == -1 ? std::string("no next quest")
                          : "quest " + std::to_string(next) + " as its next";
    }
    static std::string PreviousText(std::int32_t previous) {
        return previous == -1 ? std::string("no previous quest")
                              : "quest " + std::to_string(previous) + " as its previous";
    }

    FindingSink& sink_;
    const World& world_;
    std::set<std::int32_t> loaded_;
};

} // namespace

void CheckQuestLinks(FindingSink& sink) {
    if (sink.runs("missing-quest-vnum") || sink.runs("questmaster-not-loaded") ||
        sink.runs("quest-chain") || sink.runs("quest-levels")) {
        QuestChecker(sink).run();
    }
}

} // namespace zw::checks
