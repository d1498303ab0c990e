#pragma once

#include "maps/layout/MapLayout.h"
#include "maps/layout/MapResets.h"
#include "rooms/records/RoomRecord.h"
#include "toolkit/OpenDocuments.h"
#include "toolkit/ZoneWindow.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLabel;
class QMenu;
class QPushButton;

namespace zw {

class MapView;
struct RoomChange;

// Where a window of `size` (at least `minimum`) goes beside a window whose frame is
// `frame`, within `available` (a screen's available geometry): see
// formZoneMap::placeBeside.
QRect PlaceBeside(const QRect& frame, const QSize& size, const QSize& minimum,
                  const QRect& available);

// The map of one zone's rooms, a window that stays open beside the room editor. Rooms are
// laid out from their exits (see LayOutRooms) around the cells the builder dragged rooms
// to, which are kept in the position file beside the zone file. A click on a room reports
// it (roomClicked); dragging a room to another cell writes the position file and lays the
// zone out again. The wheel and Ctrl+plus / Ctrl+minus zoom, dragging the background pans,
// Fit shows the whole zone; the drawing is exported as PNG or SVG.
//
// The map shows one level at a time (comboMapLevel); selecting a room shows its level.
// Each room is marked with what the zone's reset puts there (checkMapResets turns the
// markers off). A room file the map follows (setDocument) is built on the map: a drag
// from a room's edge to an empty cell digs a new room there (the zone's next free number,
// the room's sector, exits both ways), a drag from a room's edge to another room joins the
// two both ways, the exit leaving by the side the drag began on (by a corner, a diagonal
// of tbaMUD), and the menus of a room (Dig North ... Dig Down) and of an exit (Remove
// Exit, Remove Both Sides) do the same. Each is one step of the file's history, written
// at once; roomsEdited then names the room the editor should show.

class formZoneMap : public ZoneWindow {
    Q_OBJECT
public:
    formZoneMap();
    ~formZoneMap() override;

    // Shows `rooms`, the zone read from `zoneFilePath` (whose position file is read here).
    // Called again, it redraws with the new rooms and keeps the zoom.
    void setRooms(std::vector<MapRoom> rooms, const QString& zoneFilePath);
    // Shows the rooms of the open room file `file`, and follows every change of it (a
    // Save, a Delete, an undo or redo, the file read again) until the window closes.
    void setDocument(std::shared_ptr<OpenDocument<RoomDocument>> file);
    // Whether a room outside the zone exists in another zone's file: exits to a room that
    // does not are drawn red. Without it every room outside the zone is taken to exist.
    void setRoomExists(std::function<bool(std::int32_t)> exists);
    // Places the window to the right of `editor`'s frame, its top level with the
    // editor's, within the available part of the editor's screen: narrowed (to no less than
    // its minimum) where the screen ends, moved left over the editor only where even that
    // does not fit.
    void placeBeside(const QWidget* editor);
    // Outlines room `vnum` and scrolls it into view, showing its level; -1 selects none.
    void selectRoom(std::int32_t vnum);
    // Asked before the map changes rooms `touched`; false keeps the file as it is (the
    // room editor has unsaved edits of one of them, and the builder keeps them).
    void setEditGuard(std::function<bool(const std::vector<std::int32_t>& touched)> guard);

    // The level shown.
    int level() const { return level_; }
    void showLevel(int level);
    // The markers of what the zone's reset puts in each room, as read when the map
    // opened the zone or checkMapResets was last turned on.
    const RoomMarkers& markers() const { return markers_; }
    // Reads the markers again, where they are shown: a file of the world changed (the
    // zone file saved, a mobile renamed).
    void worldFileChanged();

    // The menu of what lies at `scenePoint`: a room's or an exit's; none over the
    // background.
    std::unique_ptr<QMenu> menuAt(QPointF scenePoint);
    // Digs a new room in `direction` from room `from` (onto `cell` of the level shown, when
    // given); joins two rooms; removes an exit. Each refuses with a message what it cannot
    // do. True when the file was changed.
    bool digRoom(std::int32_t from, int direction, std::optional<MapCell> cell = std::nullopt);
    bool joinRooms(std::int32_t from, int direction, std::int32_t to);
    bool removeExit(std::int32_t from, int direction, bool bothSides);

    std::int32_t selectedRoom() const { return selected_; }
    const MapLayout& layout() const { return layout_; }
    const MapPositions& positions() const { return positions_; }
    QGraphicsScene* scene() const { return scene_; }
    MapView* view() const { return view_; }
    // The position file in use.
    QString positionsPath() const;

signals:
    void roomClicked(std::int32_t vnum);
    // The map changed the file: the room it dug, or the first it changed.
    void roomsEdited(std::int32_t vnum);

protected:
    void showEvent(QShowEvent* event) override;

private:
    class SelectionHidden;
    // Shows the whole zone the first time the window shows rooms.
    void fitOnce();
    void relayout();
    void redraw();
    void roomDropped(std::int32_t vnum, MapCell cell);
    void roomDrawnTo(std::int32_t vnum, QPointF edge, QPointF point);
    void showMenu(QPointF scenePoint, QPoint globalPoint);
    void fillLevels();
    void readMarkers();
    // Commits `change` to the file as one step named `text`; `show` is the room the
    // editor then shows.
    bool commitChange(const RoomChange& change, const QString& text, std::int32_t show);
    bool refuse(const QString& title, const QString& why);
    void exportPng();
    void exportSvg();
    // The file name the builder picks for an export, or an empty text.
    QString chooseExport(const QString& title, const QString& filter, const QString& suffix);
    QRectF drawingRect() const;

    MapView* view_;
    QGraphicsScene* scene_;
    QLabel* labelStatus_;
    QPushButton* buttonFit_;
    QPushButton* buttonExportPng_;
    QPushButton* buttonExportSvg_;
    QComboBox* comboLevel_;
    QCheckBox* checkResets_;

    std::shared_ptr<OpenDocument<RoomDocument>> file_;
    QMetaObject::Connection fileLink_;
    std::vector<MapRoom> rooms_;
    QString zoneFile_;
    MapPositions positions_;
    // The position file could not be read: it is not written over, so nothing in it is lost.
    bool positionsUnreadable_ = false;
    MapLayout layout_;
    std::function<bool(std::int32_t)> exists_;
    std::int32_t selected_ = -1;
    bool fitted_ = false;
    int level_ = 0;
    RoomMarkers markers_;
    std::function<bool(const std::vector<std::int32_t>&)> editGuard_;
};

} // namespace zw
