#pragma once

#include "maps/layout/MapLayout.h"

#include <QPointF>
#include <cstdint>
#include <functional>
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
};

// What a room's box reports: a click (pressed and released in place), and a drop after a
// drag, with the point the box's centre was dropped on.
struct MapRoomHandlers {
    std::function<void(std::int32_t)> clicked;
    std::function<void(std::int32_t, QPointF)> dropped;
};

// Fills the (cleared) scene with the zone: each room a box in its sector's colour with its
// number and its name (shortened to fit), marks for up and down; two-way exits as plain
// lines, one-way exits as arrows, bent lines for exits the cells contradict; a door as a
// bar across its exit, filled when it has a key; exits out of the zone as stubs with the
// number they lead to, red when no room has it; exits to nowhere as short grey stubs.
// The room boxes carry their number as data 0 and can be dragged.
void DrawMap(QGraphicsScene& scene, const MapDrawing& drawing, const MapRoomHandlers& handlers);

// The box of room `vnum` in the scene, or nullptr.
QGraphicsItem* RoomBox(const QGraphicsScene& scene, std::int32_t vnum);

// Outlines the box of room `vnum` as selected (and no other); -1 or a number the scene
// has no box for selects none.
void ShowSelected(const QGraphicsScene& scene, std::int32_t vnum);

} // namespace zw
