/*
 * Zooms and pans the map and passes menu requests on as a signal, reading the current zoom from
 * the view's transform instead of keeping a second value.
 */
#include "maps/windows/MapView.h"

#include <QContextMenuEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace zw {

MapView::MapView(QWidget* parent) : QGraphicsView(parent) {
    setDragMode(ScrollHandDrag);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    setBackgroundBrush(Qt::white);
}

double MapView::zoom() const {
    return transform().m11();
}

void MapView::zoomBy(double factor) {
    const double target = std::clamp(zoom() * factor, MinZoom, MaxZoom);
    // At zoom 3 a factor of 2 is cut to the limit of 4, so only 4/3 is applied.
    const double applied = target / zoom();
    scale(applied, applied);
}

void MapView::fit() {
    if (scene() == nullptr) {
        return;
    }
    const QRectF drawing = scene()->itemsBoundingRect().adjusted(-20, -20, 20, 20);
    fitInView(drawing, Qt::KeepAspectRatio);
    // fitInView knows no zoom limits, so they are applied afterwards.
    if (zoom() > 1) {
        zoomBy(1 / zoom());
    }
    if (zoom() < MinZoom) {
        zoomBy(MinZoom / zoom());
    }
    centerOn(drawing.center());
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
    emit menuWanted(mapToScene(event->pos()), event->globalPos());
    event->accept();
}

void MapView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A usual wheel notch of 120 zooms by about 1.2, and -120 undoes it.
    zoomBy(std::pow(1.0015, steps));
    event->accept();
}

} // namespace zw
