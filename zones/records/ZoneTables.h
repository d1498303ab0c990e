#pragma once

#include "core/ControlTables.h"
#include "core/Dialect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zw {

// What a zone command's three numbers are.
enum class ArgKind {
    None,      // not used (written as -1 on tbaMUD)
    Mobile,    // a mobile's vnum
    Object,    // an object's vnum
    Room,      // a room's vnum
    Max,       // the most that may exist in the game
    WearPos,   // an equipment position (WearPositions)
    Direction, // an exit's direction (Directions)
    DoorState, // open, closed, closed and locked (DoorStates)
    Trigger,   // a trigger's vnum
    TriggerOn, // what a trigger or variable attaches to (TriggerTargets)
    Context,   // a script variable's context number
};

// One command type: its letter, its caption in the editor, and its three numbers with
// their captions.
struct CommandTypeDef {
    char letter;
    const char* caption;
    bool tbaOnly;
    std::array<ArgKind, 3> args;
    std::array<const char*, 3> captions;
};

inline constexpr std::array<CommandTypeDef, 9> CommandTypes{{
    {'M',
     "Load Mobile",
     false,
     {ArgKind::Mobile, ArgKind::Max, ArgKind::Room},
     {"Mobile", "Max", "Room"}},
    {'O',
     "Load Object",
     false,
     {ArgKind::Object, ArgKind::Max, ArgKind::Room},
     {"Object", "Max", "Room"}},
    {'G',
     "Give Object",
     false,
     {ArgKind::Object, ArgKind::Max, ArgKind::None},
     {"Object", "Max", ""}},
    {'E',
     "Equip Object",
     false,
     {ArgKind::Object, ArgKind::Max, ArgKind::WearPos},
     {"Object", "Max", "Position"}},
    {'P',
     "Put Object",
     false,
     {ArgKind::Object, ArgKind::Max, ArgKind::Object},
     {"Object", "Max", "Container"}},
    {'D',
     "Set Door",
     false,
     {ArgKind::Room, ArgKind::Direction, ArgKind::DoorState},
     {"Room", "Direction", "State"}},
    {'R',
     "Remove Object",
     false,
     {ArgKind::Room, ArgKind::Object, ArgKind::None},
     {"Room", "Object", ""}},
    {'T',
     "Attach Trigger",
     true,
     {ArgKind::TriggerOn, ArgKind::Trigger, ArgKind::Room},
     {"Attach To", "Trigger", "Room"}},
    {'V',
     "Set Variable",
     true,
     {ArgKind::TriggerOn, ArgKind::Context, ArgKind::Room},
     {"Attach To", "Context", "Room"}},
}};

// The type of letter `letter`, or nullptr.
inline const CommandTypeDef* FindCommandType(char letter) {
    for (const CommandTypeDef& def : CommandTypes) {
        if (def.letter == letter) {
            return &def;
        }
    }
    return nullptr;
}

// Whether a file of `dialect` can hold commands of `letter`.
inline bool DialectHasCommand(Dialect dialect, char letter) {
    const CommandTypeDef* def = FindCommandType(letter);
    return def != nullptr && (!def->tbaOnly || dialect == Dialect::Tba);
}

// How many numbers the server reads on a command line (the if-flag included): CircleMUD
// reads three for G and R, four for the others; tbaMUD four for all but R.
inline int NumbersRead(Dialect dialect, char letter) {
    if (letter == 'R' || (letter == 'G' && dialect == Dialect::Circle)) {
        return 3;
    }
    return 4;
}

// The equipment positions of E, by number (both servers: 0 to 17).
inline constexpr std::array<std::string_view, 18> WearPositions{
    "light",      "right finger", "left finger", "neck",       "neck (second)", "body",
    "head",       "legs",         "feet",        "hands",      "arms",          "shield",
    "about body", "waist",        "right wrist", "left wrist", "wield",         "hold"};

inline constexpr std::array<std::string_view, 6> Directions{"north", "east", "south",
                                                            "west",  "up",   "down"};

inline constexpr std::array<std::string_view, 3> DoorStates{"open", "closed", "closed and locked"};

// What T and V attach to: the mobile or object loaded last, or a room.
inline constexpr std::array<std::string_view, 3> TriggerTargets{"mobile", "object", "room"};

// The longest line the servers read as one line (they read in pieces of 256 bytes, the
// line break included).
inline constexpr std::size_t MaxZoneLine = 255;
// The longest V name and value the tbaMUD server reads.
inline constexpr std::size_t MaxVarText = 79;

template <typename Table> std::string_view NameAt(const Table& table, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(table.size())
               ? table[static_cast<std::size_t>(index)]
               : std::string_view();
}

// The zone editor's options and boxes.
inline constexpr std::array<OptionDef, 3> ResetModeTable{{
    {0, "optionResetNever", "Never"},
    {1, "optionResetEmpty", "When Empty"},
    {2, "optionResetAlways", "Always"},
}};

// The command types by letter (the option's code is the letter).
inline constexpr std::array<OptionDef, 9> CommandTypeTable{{
    {'M', "optionCommandM", "Load Mobile"},
    {'O', "optionCommandO", "Load Object"},
    {'G', "optionCommandG", "Give Object"},
    {'E', "optionCommandE", "Equip Object"},
    {'P', "optionCommandP", "Put Object"},
    {'D', "optionCommandD", "Set Door"},
    {'R', "optionCommandR", "Remove Object"},
    {'T', "optionCommandT", "Attach Trigger"},
    {'V', "optionCommandV", "Set Variable"},
}};

// tbaMUD's zone flags of the first flag field.
inline constexpr std::array<FlagDef, 7> ZoneFlagTable{{
    {'a', "checkZoneClosed", "Closed"},
    {'b', "checkZoneNoImmortal", "No Immortals"},
    {'c', "checkZoneQuest", "Quest"},
    {'d', "checkZoneGrid", "Grid"},
    {'e', "checkZoneNoBuild", "No Build"},
    {'f', "checkZoneNoAstral", "No Astral"},
    {'g', "checkZoneWorldMap", "World Map"},
}};

} // namespace zw
