#pragma once

#include <QGraphicsView>

namespace zw {

// The view of the zone map: the wheel zooms about the mouse, dragging the background pans,
// and a room's box takes its own clicks and drags.
class MapView : public QGraphicsView {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    // Zooms by `factor`, within MinZoom and MaxZoom.
    void zoomBy(double factor);
    // Shows the whole drawing, no larger than its own size.
    void fit();
    double zoom() const;

    static constexpr double MinZoom = 0.05;
    static constexpr double MaxZoom = 4.0;

signals:
    // The builder asked for a menu at `scenePoint` (the view's `globalPoint`).
    void menuWanted(QPointF scenePoint, QPoint globalPoint);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace zw
