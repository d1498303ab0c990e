#pragma once

#include "rooms/records/RoomTables.h"

#include <QColor>
#include <array>
#include <string_view>

namespace zw {

// How the map fills a room's box for its sector type (the servers' numbers). A sector not
// in the table is drawn hatched on white.
struct SectorStyle {
    int sector;
    const char* caption;
    QRgb fill;
};

inline constexpr std::array<SectorStyle, 10> MapSectorStyles{{
    {0, "Inside", 0xffe8dcc8},
    {1, "City", 0xffd4d4d4},
    {2, "Field", 0xffdcefa8},
    {3, "Forest", 0xff9fd08c},
    {4, "Hills", 0xffdcc494},
    {5, "Mountain", 0xffbca68e},
    {6, "Water (Swim)", 0xffb4dcf8},
    {7, "Water (Boat)", 0xff7cb0ec},
    {8, "Flying", 0xfff4f4ff},
    {9, "Underwater", 0xff5a88cc},
}};

// Every sector the room editor offers has its colour, under the editor's caption.
consteval bool EverySectorHasItsStyle() {
    for (const OptionDef& option : RoomSectorTable) {
        bool found = false;
        for (const SectorStyle& style : MapSectorStyles) {
            found = found || (style.sector == option.code &&
                              std::string_view(style.caption) == option.caption);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(EverySectorHasItsStyle(), "a sector of the room editor has no colour on the map");

// The size of the drawing's texts in points, at zoom 1: the map opens at zoom 1 or more.
inline constexpr double MapTextPoints = 9;

// The colours of the drawing.
inline constexpr QRgb MapLineColour = 0xff303030;     // exits
inline constexpr QRgb MapBentColour = 0xffc05a00;     // exits the cells contradict
inline constexpr QRgb MapMissingColour = 0xffd01010;  // exits to rooms that exist nowhere
inline constexpr QRgb MapNowhereColour = 0xff909090;  // exits to nowhere (-1)
inline constexpr QRgb MapSelectedColour = 0xff1060d0; // the outline of the selected room
inline constexpr QRgb MapMobileColour = 0xffc02828;   // a mobile the reset puts in a room
inline constexpr QRgb MapObjectColour = 0xff2050b0;   // an object it puts on the floor

} // namespace zw
