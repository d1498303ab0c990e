#pragma once

#include "maps/layout/MapLayout.h"
#include "maps/layout/MapResets.h"

#include <QPointF>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

namespace zw {

// The grid in scene units: the centre of a cell, and the cell nearest a point.
QPointF CellCentre(MapCell cell);
MapCell CellAt(QPointF point);

// What the drawing of a zone needs.
struct MapDrawing {
    const std::vector<MapRoom>* rooms = nullptr;
    const MapLayout* layout = nullptr;
    // Whether a room of another zone has this number; none: every room outside the zone
    // is taken to exist.
    std::function<bool(std::int32_t)> existsElsewhere;
    // The level drawn: only its rooms and their exits.
    int level = 0;
    // What the zone's reset puts in each room, marked in its box; none: no markers.
    const RoomMarkers* markers = nullptr;
};

// What a room's box reports: a click (pressed and released in place), a drop after a
// drag, with the point the box's centre was dropped on, and a drag begun on the box's
// edge (EdgeBand wide), with where it began (from the box's centre) and the point of the
// scene it ended on.
struct MapRoomHandlers {
    std::function<void(std::int32_t)> clicked;
    std::function<void(std::int32_t, QPointF)> dropped;
    std::function<void(std::int32_t, QPointF, QPointF)> drawnFrom;
};

// The direction of the side of a room's box at `offset` from its centre: north, east,
// south or west; with `diagonals`, north-west ... south-west near a corner.
int EdgeDirection(QPointF offset, bool diagonals);

// How wide the edge of a room's box is that starts a drag out of the room.
inline constexpr double EdgeBand = 8;

// What the drawing's items carry as data: a room's box its number (0); a mark in a box
// what it marks (1: "up", "down", "mobile", "object"); the line of an exit the room it is
// drawn from (2) and its direction (3).
inline constexpr int RoomData = 0;
inline constexpr int MarkData = 1;
inline constexpr int ExitFromData = 2;
inline constexpr int ExitDirectionData = 3;

// Fills the (cleared) scene with the zone: each room a box in its sector's colour with its
// number and its name (shortened to fit), marks for up and down; two-way exits as plain
// lines, one-way exits as arrows, bent lines for exits the cells contradict; a door as a
// bar across its exit, filled when it has a key; exits out of the zone as stubs with the
// number they lead to, red when no room has it; exits to nowhere as short grey stubs.
// Only the rooms of the drawing's level are drawn; an up or down mark names the room and
// the level it leads to in its tooltip. With markers, each mobile the reset puts in a room
// is a red dot in its box and each object on its floor a blue square, named (with what it
// carries or holds) in the marker's tooltip. The room boxes carry their number as data 0 and
// can be dragged.
void DrawMap(QGraphicsScene& scene, const MapDrawing& drawing, const MapRoomHandlers& handlers);

// The box of room `vnum` in the scene, or nullptr.
QGraphicsItem* RoomBox(const QGraphicsScene& scene, std::int32_t vnum);

// The room whose box lies under `point` (on top of the others), or -1.
std::int32_t RoomAt(const QGraphicsScene& scene, QPointF point);
// The exit whose line lies under `point`, as its room and direction; none when no line
// does.
std::optional<std::pair<std::int32_t, int>> ExitAt(const QGraphicsScene& scene, QPointF point);

// Outlines the box of room `vnum` as selected (and no other); -1 or a number the scene
// has no box for selects none.
void ShowSelected(const QGraphicsScene& scene, std::int32_t vnum);

} // namespace zw
