#pragma once

// Driving the zone map with the mouse as the builder does: clicks, drags of a room's box
// and drags out of a room's edge, on points of the scene.

#include "maps/layout/MapLayout.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/MapView.h"
#include "maps/windows/formZoneMap.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

namespace zw::test {

// A mouse event on the map's view at a point of the scene.
inline void Mouse(formZoneMap* map, QEvent::Type type, QPointF scenePoint,
                  Qt::MouseButtons buttons) {
    QWidget* viewport = map->view()->viewport();
    const QPointF at = map->view()->mapFromScene(scenePoint);
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The centre of room `vnum`'s box, scrolled into view.
inline QPointF BoxCentre(formZoneMap* map, std::int32_t vnum) {
    QGraphicsItem* box = RoomBox(*map->scene(), vnum);
    EXPECT_NE(box, nullptr) << "no box for room " << vnum;
    if (box == nullptr) {
        return {};
    }
    map->view()->ensureVisible(box, 10, 10);
    return box->pos();
}

inline void ClickRoom(formZoneMap* map, std::int32_t vnum) {
    const QPointF at = BoxCentre(map, vnum);
    Mouse(map, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(map, QEvent::MouseButtonRelease, at, Qt::NoButton);
    Settle();
}

// Presses at `from`, moves to `to` in steps (which keeps the point inside the view as it
// scrolls) and releases there.
inline void Drag(formZoneMap* map, QPointF from, QPointF to) {
    Mouse(map, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i) {
        Mouse(map, QEvent::MouseMove, from + (to - from) * (i / 10.0), Qt::LeftButton);
    }
    Mouse(map, QEvent::MouseButtonRelease, to, Qt::NoButton);
    Settle();
}

inline void DragRoom(formZoneMap* map, std::int32_t vnum, MapCell to) {
    Drag(map, BoxCentre(map, vnum), CellCentre(to));
}

// A point on the edge of room `vnum`'s box in `direction` (a side's middle, or a corner),
// inside the band a drag out of the room begins on.
inline QPointF EdgeOf(formZoneMap* map, std::int32_t vnum, int direction) {
    const QPointF centre = BoxCentre(map, vnum);
    QGraphicsItem* box = RoomBox(*map->scene(), vnum);
    if (box == nullptr) {
        return centre;
    }
    const QRectF rect = box->boundingRect();
    const MapCell step = DirectionStep(direction);
    return centre + QPointF(step.x * (rect.width() / 2 - EdgeBand / 2),
                            step.y * (rect.height() / 2 - EdgeBand / 2));
}

// Draws out of room `vnum`'s edge in `direction` to `to`.
inline void DrawFromEdge(formZoneMap* map, std::int32_t vnum, int direction, QPointF to) {
    Drag(map, EdgeOf(map, vnum, direction), to);
}

// The texts of a box (its number and its name as shown).
inline QStringList BoxTexts(formZoneMap* map, std::int32_t vnum) {
    QStringList texts;
    if (QGraphicsItem* box = RoomBox(*map->scene(), vnum)) {
        for (QGraphicsItem* child : box->childItems()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child)) {
                texts << text->text();
            }
        }
    }
    return texts;
}

} // namespace zw::test
