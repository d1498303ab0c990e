#pragma once

#include "core/ControlTables.h"
#include "rooms/records/RoomRecord.h"

#include <array>

namespace zw {

// The sector types the room editor offers, in the order of their options: every sector
// both servers know (structs.h, SECT_INSIDE to SECT_UNDERWATER). A room of another number
// shows no option ticked and keeps its number.
inline constexpr std::array<OptionDef, 10> RoomSectorTable{{
    {0, "optionSecTypeInside", "Inside"},
    {1, "optionSecTypeCity", "City"},
    {2, "optionSecTypeField", "Field"},
    {3, "optionSecTypeForest", "Forest"},
    {4, "optionSecTypeHills", "Hills"},
    {5, "optionSecTypeMountain", "Mountain"},
    {6, "optionSecTypeWaterSwim", "Water (Swim)"},
    {7, "optionSecTypeWaterBoat", "Water (Boat)"},
    {8, "optionSecTypeFlying", "Flying"},
    {9, "optionSecTypeUnderwater", "Underwater"},
}};

// The room flags with a box on the room editor; the flag string lists them in this order.
inline constexpr std::array<FlagDef, 11> RoomFlagTable{{
    {'a', "checkBitVDark", "Dark"},
    {'b', "checkBitVDeath", "Death"},
    {'c', "checkBitVNoMob", "NoMob"},
    {'d', "checkBitVIndoors", "Indoors"},
    {'e', "checkBitVPeaceful", "Peaceful"},
    {'f', "checkBitVSoundProof", "SoundProof"},
    {'g', "checkBitVNoTrack", "NoTrack"},
    {'h', "checkBitVNoMagic", "NoMagic"},
    {'i', "checkBitVTunnel", "Tunnel"},
    {'j', "checkBitVPrivate", "Private"},
    {'k', "checkBitVGodRoom", "GodRoom"},
}};

// tbaMUD's room flags: CircleMUD's, then those tbaMUD's own room editor offers besides.
// Both servers keep a house's marks in l to n and the OLC mark in o, but only tbaMUD lets
// its builders set them. Its "*" (p) has no box: the server sets it on the rooms one path
// search passes and clears it on every room before the next, so in a file it means
// nothing; many stock rooms carry it from a save made while the game ran, and it is kept
// as read.
inline constexpr std::array<FlagDef, 5> RoomTbaOnlyFlags{{
    {'l', "checkBitVHouse", "House"},
    {'m', "checkBitVHouseCrash", "HouseCrash"},
    {'n', "checkBitVAtrium", "Atrium"},
    {'o', "checkBitVOLC", "OLC"},
    {'q', "checkBitVWorldMap", "WorldMap"},
}};
inline constexpr auto RoomTbaFlagTable = Joined(RoomFlagTable, RoomTbaOnlyFlags);

// One row of the exits panel: its direction and the names of its controls.
struct ExitRowDef {
    Direction direction;
    const char* caption;    // the box's caption, also the door dialog's direction text
    const char* checkName;  // the box that makes the exit present
    const char* fieldName;  // the destination field
    const char* buttonName; // the door button
};

// The rows in the order the panel shows them.
inline constexpr std::array<ExitRowDef, DirectionCount> RoomExitRows{{
    {North, "North", "checkExitNorth", "textNorthToVNum", "buttonExitNorth"},
    {South, "South", "checkExitSouth", "textSouthToVNum", "buttonExitSouth"},
    {East, "East", "checkExitEast", "textEastToVNum", "buttonExitEast"},
    {West, "West", "checkExitWest", "textWestToVNum", "buttonExitWest"},
    {Up, "Up", "checkExitUp", "textUpToVNum", "buttonExitUp"},
    {Down, "Down", "checkExitDown", "textDownToVNum", "buttonExitDown"},
}};

// tbaMUD's diagonal exits, shown below the six for a tbaMUD file that has one or whose
// builder turns them on ("checkDiagonals").
inline constexpr std::array<ExitRowDef, AllDirectionCount - DirectionCount> RoomDiagonalExitRows{{
    {NorthWest, "Northwest", "checkExitNorthWest", "textNorthWestToVNum", "buttonExitNorthWest"},
    {NorthEast, "Northeast", "checkExitNorthEast", "textNorthEastToVNum", "buttonExitNorthEast"},
    {SouthEast, "Southeast", "checkExitSouthEast", "textSouthEastToVNum", "buttonExitSouthEast"},
    {SouthWest, "Southwest", "checkExitSouthWest", "textSouthWestToVNum", "buttonExitSouthWest"},
}};

// Destinations and keys: a room or object number, or -1 for none.
inline constexpr int MinRoomLink = -1;
inline constexpr int MaxRoomLink = 99999;

} // namespace zw
