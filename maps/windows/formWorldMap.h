#pragma once

#include "maps/layout/WorldMap.h"
#include "toolkit/ZoneWindow.h"

#include <QString>

class QGraphicsScene;
class QLabel;
class QPushButton;

namespace zw {

class MapView;

// The map of a whole world: each zone a block (its number, its name or else its first
// room's, its room count), placed by the exits between zones (see ReadWorldMap), each
// pair of zones that exits join a line labelled with the number of their exits. A double-click on a
// zone's block asks for its map (zoneOpened). The wheel zooms, dragging pans, Fit shows the whole
// world.
class formWorldMap : public ZoneWindow {
    Q_OBJECT
public:
    formWorldMap();
    ~formWorldMap() override;

    // Reads and shows the world in `folder` (a world folder, or a folder of room files).
    void showWorld(const QString& folder);

    const WorldMap& world() const { return world_; }
    QGraphicsScene* scene() const { return scene_; }
    MapView* view() const { return view_; }

signals:
    // The builder asked for the map of the zone whose room file is `roomFile`.
    void zoneOpened(const QString& roomFile);

private:
    void draw();

    MapView* view_;
    QGraphicsScene* scene_;
    QLabel* labelStatus_;
    QPushButton* buttonFit_;
    WorldMap world_;
};

// What a zone's block carries as data: its zone number.
inline constexpr int ZoneBlockData = 0;
// What the label of the link between two zones carries: "30-31".
inline constexpr int ZoneLinkData = 1;

} // namespace zw
