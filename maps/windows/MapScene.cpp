/*
 * Builds the graphics items of one level of a zone and later finds rooms and exits among them
 * again. DrawMap runs a short-lived Painter, which indexes the rooms by number, draws the level's
 * exits and then its boxes, with boxes centred on a fixed grid of cells. The lookups work from the
 * scene alone: they read back the data keys that drawing set on boxes and exit lines. Each box
 * reports clicks, drops and drawn lines through its own copy of the handlers, long after the
 * painter is gone. DrawMap adds to the scene without clearing it, so the caller empties it first.
 */
#include "maps/windows/MapScene.h"

#include "maps/windows/MapStyle.h"
#include "toolkit/Fields.h"

#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <unordered_map>

namespace zw {

namespace {

// Scene units. A box is smaller than its cell, so neighbours stand 170 - 124 = 46 apart across and
// 110 - 54 = 56 down, which is the room left for lines and doors.
constexpr double CellWidth = 170;
constexpr double CellHeight = 110;
constexpr double BoxWidth = 124;
constexpr double BoxHeight = 54;
constexpr double StubLength = 26;
constexpr double DoorLength = 18;
constexpr double DoorThickness = 6;

// Indexed by direction number, so the order must stay that of the direction constants, with up and
// down before the diagonals.
const char* const DirectionWords[MapDirectionCount] = {
    "north", "east",       "south",      "west",       "up",
    "down",  "north-west", "north-east", "south-east", "south-west"};

// The range is tested before the table is read, so a direction of -1 gives "direction -1" instead
// of an access outside the array.
QString DirectionWord(int direction) {
    return direction >= 0 && direction < MapDirectionCount
               ? QString::fromLatin1(DirectionWords[direction])
               : QStringLiteral("direction %1").arg(direction);
}

// The unit vector of a flat direction in the scene.
QPointF Unit(int direction) {
    const MapCell step = DirectionStep(direction);
    // A step of (1, 1) has length 1.414 and becomes (0.707, 0.707), so stubs are equally long in
    // every direction. A zero step stays zero instead of being divided by zero.
    const double length = std::hypot(step.x, step.y);
    return length == 0 ? QPointF() : QPointF(step.x / length, step.y / length);
}

// Where an exit leaves the box centred at `centre`: the middle of a side, or a corner.
QPointF Anchor(QPointF centre, int direction) {
    // A step of (1, 0) gives the point 62 right of the centre, the middle of the east side; (1, 1)
    // gives (62, 27), the lower right corner.
    const MapCell step = DirectionStep(direction);
    return centre + QPointF(step.x * BoxWidth / 2, step.y * BoxHeight / 2);
}

QPen LinePen(QRgb colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen{QColor::fromRgba(colour)};
    pen.setWidthF(2);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

bool HasKey(const MapExit& exit) {
    return exit.keyVnum > 0;
}

// A room's box: a click or a drag reported to the handlers. A drag begun on the box's
// edge draws a line from the room to the mouse instead of moving the box.
class RoomBoxItem : public QGraphicsRectItem {
public:
    // The rectangle is centred on the item's origin, so pos() is the box's centre and event
    // positions are offsets from it.
    RoomBoxItem(std::int32_t vnum, const MapRoomHandlers& handlers)
        : QGraphicsRectItem(-BoxWidth / 2, -BoxHeight / 2, BoxWidth, BoxHeight), vnum_(vnum),
          handlers_(handlers) {
        setFlag(ItemIsMovable);
        setCursor(Qt::PointingHandCursor);
        setData(RoomData, vnum);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        pressedAt_ = pos();
        // The inner part is 108 by 38, so a press at (58, 0) is outside it and starts a line,
        // while one at (50, 0) starts a move. Without a drawnFrom handler the edge moves the box
        // too.
        const QRectF inner = rect().adjusted(EdgeBand, EdgeBand, -EdgeBand, -EdgeBand);
        if (event->button() == Qt::LeftButton && !inner.contains(event->pos()) &&
            handlers_.drawnFrom && scene() != nullptr) {
            pressedOn_ = event->pos();
            drawing_ = scene()->addLine(QLineF(pos(), event->scenePos()),
                                        LinePen(MapSelectedColour, Qt::DashLine));
            // Above every other item of the map, so the line stays visible while it crosses boxes
            // and numbers.
            drawing_->setZValue(3);
            // Accepting the press brings the following moves and the release to this box. The base
            // class is not called, so the box stays where it is.
            event->accept();
            return;
        }
        QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
        if (drawing_ != nullptr) {
            drawing_->setLine(QLineF(pos(), event->scenePos()));
            return;
        }
        QGraphicsRectItem::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        if (drawing_ != nullptr) {
            // Deleting the line also takes it out of the scene. Both steps come before the
            // handler, so it finds neither a leftover line nor a drag still in progress.
            delete drawing_;
            drawing_ = nullptr;
            handlers_.drawnFrom(vnum_, pressedOn_, event->scenePos());
            return;
        }
        QGraphicsRectItem::mouseReleaseEvent(event);
        // Small slips of the mouse count as a click: 1 across and 2 down makes 3, and the box is
        // put back exactly on its cell. From 4 on it is a drop.
        if ((pos() - pressedAt_).manhattanLength() < 4) {
            setPos(pressedAt_);
            if (handlers_.clicked) {
                handlers_.clicked(vnum_);
            }
        } else if (handlers_.dropped) {
            // The box stays where it was let go and the point is not rounded to a cell; CellAt
            // does that for whoever handles the drop.
            handlers_.dropped(vnum_, pos());
        }
    }

private:
    std::int32_t vnum_;
    // A copy, because the box outlives the DrawMap call that was given the handlers.
    MapRoomHandlers handlers_;
    QPointF pressedAt_;
    // Set only during a drag from the edge, and so also the sign that tells such a drag from a
    // move of the box.
    QGraphicsLineItem* drawing_ = nullptr;
    QPointF pressedOn_;
};

class Painter {
public:
    Painter(QGraphicsScene& scene, const MapDrawing& drawing)
        : scene_(scene), rooms_(*drawing.rooms), layout_(*drawing.layout),
          exists_(drawing.existsElsewhere), level_(drawing.level), markers_(drawing.markers) {
        for (const MapRoom& room : rooms_) {
            // If two rooms share a number, the first one is kept.
            byVnum_.emplace(room.vnum, &room);
        }
    }

    void draw(const MapRoomHandlers& handlers) {
        for (const auto& [vnum, cell] : layout_.cells) {
            if (layout_.levelOf(vnum) != level_) {
                continue;
            }
            // at() throws for a number without a room, so every cell of the layout on this level
            // needs its room in the drawing.
            const MapRoom& room = *byVnum_.at(vnum);
            for (const MapExit& exit : room.exits) {
                drawExit(room, cell, exit);
            }
        }
        for (const auto& [vnum, cell] : layout_.cells) {
            if (layout_.levelOf(vnum) == level_) {
                drawRoom(*byVnum_.at(vnum), cell, handlers);
            }
        }
    }

private:
    // Having a cell on any level is enough; the room need not be on the level drawn.
    bool inZone(std::int32_t vnum) const { return layout_.cells.count(vnum) != 0; }
    bool existsNowhere(std::int32_t vnum) const {
        // -1 is an exit to nowhere, not a missing room. The callback is tested before it is
        // called, because calling an empty std::function throws.
        return vnum != -1 && !inZone(vnum) && exists_ && !exists_(vnum);
    }
    // Only an exit in the opposite direction counts as the way back. If 10 leads north to 11 and
    // 11 leads west to 10, neither has one, and both are drawn as arrows.
    const MapExit* wayBack(const MapRoom& from, const MapExit& exit) const {
        const auto to = byVnum_.find(exit.toVnum);
        if (to == byVnum_.end()) {
            return nullptr;
        }
        for (const MapExit& back : to->second->exits) {
            if (back.direction == OppositeDirection(exit.direction) && back.toVnum == from.vnum) {
                return &back;
            }
        }
        return nullptr;
    }

    void drawExit(const MapRoom& room, MapCell cell, const MapExit& exit) {
        if (!IsFlatDirection(exit.direction)) {
            return; // up and down are marks in the box
        }
        const QPointF from = Anchor(CellCentre(cell), exit.direction);
        const QPointF unit = Unit(exit.direction);
        if (exit.toVnum == -1) {
            tag(line({from, from + unit * StubLength / 2}, LinePen(MapNowhereColour, Qt::DashLine)),
                room, exit);
        } else if (!inZone(exit.toVnum) || exit.toVnum == room.vnum) {
            // An exit back into its own room comes here too and gets a stub with the room's own
            // number, as there is no second box to run a line to.
            const QRgb colour = existsNowhere(exit.toVnum) ? MapMissingColour : MapLineColour;
            const QPointF end = from + unit * StubLength;
            tag(line({from, end}, LinePen(colour)), room, exit);
            label(QString::number(exit.toVnum), end, unit, colour);
        } else {
            drawLink(room, cell, exit);
        }
        if (exit.doorFlag != 0) {
            // The bar is 6 thick and centred 9 from the box, so it covers 6 to 12 units out and
            // fits even on the 13-unit stub to nowhere. Each room draws its own door, so a two-way
            // line can have one at either end.
            door(from + unit * 9, unit, HasKey(exit));
        }
    }

    // An exit between two rooms of the zone; a two-way pair is drawn once.
    void drawLink(const MapRoom& room, MapCell cell, const MapExit& exit) {
        const MapExit* back = wayBack(room, exit);
        // The lower number draws the pair: with 10 and 11 joined both ways, 11 returns here. The
        // line is therefore tagged with room 10 and its direction.
        if (back != nullptr && exit.toVnum < room.vnum) {
            return;
        }
        const MapCell target = layout_.cells.at(exit.toVnum);
        const int opposite = OppositeDirection(exit.direction);
        const QPointF from = Anchor(CellCentre(cell), exit.direction);
        const QPointF to = Anchor(CellCentre(target), opposite);
        QPolygonF points;
        QRgb colour = MapLineColour;
        if (LiesInDirection(cell, target, exit.direction)) {
            points = {from, to};
        } else {
            colour = MapBentColour;
            // The line first runs 26 straight out of the box and ends with 26 straight into the
            // other, so it still shows which sides the exit joins although the cells lie
            // otherwise.
            points = {from, from + Unit(exit.direction) * StubLength,
                      to + Unit(opposite) * StubLength, to};
        }
        tag(line(points, LinePen(colour)), room, exit);
        if (back == nullptr) {
            // The point before the tip gives the direction of the last stretch, so on a bent line
            // the head follows the final stub and not the slanting middle.
            arrowHead(points[points.size() - 2], to, colour);
        }
    }

    // The line of an exit knows its room and direction (for the exit's own menu).
    static void tag(QGraphicsItem* item, const MapRoom& room, const MapExit& exit) {
        item->setData(ExitFromData, room.vnum);
        item->setData(ExitDirectionData, exit.direction);
    }

    QGraphicsItem* line(const QPolygonF& points, const QPen& pen) {
        // A path stays open, whereas a polygon item would also draw a line from the last point
        // back to the first.
        QPainterPath path;
        path.addPolygon(points);
        QGraphicsPathItem* item = scene_.addPath(path, pen);
        item->setZValue(0);
        return item;
    }

    void arrowHead(QPointF before, QPointF tip, QRgb colour) {
        QPointF along = tip - before;
        const double length = std::hypot(along.x(), along.y());
        // Two points in the same place give no direction, and dividing by the zero length would
        // spoil the coordinates.
        if (length == 0) {
            return;
        }
        along /= length;
        const QPointF across(-along.y(), along.x());
        // For a tip at (100, 0) reached from the left, the other corners are (88, 6) and (88, -6):
        // a head 12 long and 12 wide.
        const QPolygonF head{tip, tip - along * 12 + across * 6, tip - along * 12 - across * 6};
        scene_.addPolygon(head, QPen(Qt::NoPen), QBrush(QColor::fromRgba(colour)))->setZValue(0.5);
    }

    // A bar across the exit at `at`; filled when the door has a key.
    void door(QPointF at, QPointF unit, bool keyed) {
        const QPointF across(-unit.y(), unit.x());
        // The corners go round the bar in order, so its outline does not cross itself. At (0, 0)
        // on an eastward exit they are (-3, 9), (3, 9), (3, -9) and (-3, -9).
        const QPolygonF bar{at + across * DoorLength / 2 - unit * DoorThickness / 2,
                            at + across * DoorLength / 2 + unit * DoorThickness / 2,
                            at - across * DoorLength / 2 + unit * DoorThickness / 2,
                            at - across * DoorLength / 2 - unit * DoorThickness / 2};
        QPen pen{QColor::fromRgba(MapLineColour)};
        pen.setWidthF(1.5);
        scene_
            .addPolygon(bar, pen,
                        keyed ? QBrush(QColor::fromRgba(MapLineColour)) : QBrush(Qt::white))
            ->setZValue(0.6);
    }

    // The number of a stub ending at `end`, which runs along `unit`: the text stands past
    // the end, clear of the line whichever way the stub points (its centre as far out as
    // the text reaches along `unit`, and a gap more).
    void label(const QString& text, QPointF end, QPointF unit, QRgb colour) {
        auto* item = scene_.addSimpleText(text, textFont());
        item->setBrush(QColor::fromRgba(colour));
        const QRectF box = item->boundingRect();
        // For a text of 40 by 14, an east stub gives a reach of 20 and a north stub 7, so in both
        // cases the text begins 3 units past the end.
        const double reach =
            std::abs(unit.x()) * box.width() / 2 + std::abs(unit.y()) * box.height() / 2;
        const QPointF centre = end + unit * (reach + 3);
        item->setPos(centre - QPointF(box.width() / 2, box.height() / 2));
        item->setZValue(2);
    }

    // Every text of the map: 9 points, readable at the zoom the map opens with.
    static QFont textFont() {
        QFont font;
        font.setPointSizeF(MapTextPoints);
        return font;
    }

    void drawRoom(const MapRoom& room, MapCell cell, const MapRoomHandlers& handlers) {
        auto* box = new RoomBoxItem(room.vnum, handlers);
        box->setPos(CellCentre(cell));
        box->setPen(QPen(QColor::fromRgba(MapLineColour), 1.5));
        QBrush fill(Qt::white, Qt::BDiagPattern);
        for (const SectorStyle& style : MapSectorStyles) {
            if (style.sector == room.sector) {
                fill = QBrush(QColor::fromRgba(style.fill));
            }
        }
        box->setBrush(fill);
        box->setZValue(1);
        // The scene owns the box from here on. The texts and marks made below are its children:
        // they are placed from its centre, move with it in a drag and are deleted with it.
        scene_.addItem(box);

        // Each text is given its font before its words, so that it is laid out once.
        auto* number = new QGraphicsSimpleTextItem(box);
        number->setFont(boldFont_);
        number->setText(QString::number(room.vnum));
        number->setPos(-BoxWidth / 2 + 5, -BoxHeight / 2 + 4);

        auto* caption = new QGraphicsSimpleTextItem(box);
        caption->setFont(plainFont_);
        caption->setText(shortName(room.name));
        caption->setPos(-BoxWidth / 2 + 5, 2);

        // The name is filled in last, so a "%1" inside it is shown as it is and not replaced.
        QStringList tip{QStringLiteral("%1 %2").arg(room.vnum).arg(ToDisplay(room.name))};
        for (const MapExit& exit : room.exits) {
            tip << QStringLiteral("%1: %2").arg(DirectionWord(exit.direction)).arg(exit.toVnum);
            if (exit.direction == MapUp || exit.direction == MapDown) {
                verticalMark(box, exit);
            }
        }
        box->setToolTip(tip.join(QLatin1Char('\n')));
        if (markers_ != nullptr) {
            if (const auto found = markers_->find(room.vnum); found != markers_->end()) {
                resetMarks(box, found->second);
            }
        }
    }

    // A dot for each mobile and a square for each object along the foot of the box, as
    // many as fit; the last one that fits counts the rest in its tooltip.
    static void resetMarks(QGraphicsRectItem* box, const std::vector<ResetMarker>& markers) {
        constexpr double Size = 8;
        constexpr double Step = 11;
        // (124 - 10) / 11 is 10.36, so ten marks fit. The tenth starts at -57 + 99 = 42 and ends
        // at 50, inside the right edge at 62.
        const int fit = static_cast<int>((BoxWidth - 10) / Step);
        for (int i = 0; i < static_cast<int>(markers.size()) && i < fit; ++i) {
            const ResetMarker& marker = markers[static_cast<std::size_t>(i)];
            const bool mobile = marker.kind == ResetMarker::Kind::Mobile;
            const QRectF place(-BoxWidth / 2 + 5 + i * Step, BoxHeight / 2 - Size - 4, Size, Size);
            QAbstractGraphicsShapeItem* item = nullptr;
            if (mobile) {
                item = new QGraphicsEllipseItem(place, box);
            } else {
                item = new QGraphicsRectItem(place, box);
            }
            item->setPen(Qt::NoPen);
            item->setBrush(QColor::fromRgba(mobile ? MapMobileColour : MapObjectColour));
            item->setData(MarkData, mobile ? QStringLiteral("mobile") : QStringLiteral("object"));
            QStringList tip{QStringLiteral("%1 %2 %3")
                                .arg(mobile ? QStringLiteral("mobile") : QStringLiteral("object"))
                                .arg(marker.vnum)
                                .arg(ToDisplay(marker.name))};
            for (const std::string& line : marker.details) {
                tip << QStringLiteral("  ") + ToDisplay(line);
            }
            // With 13 markers the tenth keeps its own text and adds "and 3 more"; with exactly ten
            // nothing is added.
            if (i == fit - 1 && static_cast<int>(markers.size()) > fit) {
                tip << QStringLiteral("and %1 more").arg(markers.size() - fit);
            }
            item->setToolTip(tip.join(QLatin1Char('\n')));
        }
    }

    // A room's name shortened to fit its box; names repeat across a zone's rooms, and each
    // is measured once.
    const QString& shortName(const std::string& name) {
        // The reference returned stays valid as more names are added, because an unordered_map
        // does not move its elements when it grows.
        auto found = shortNames_.find(name);
        if (found == shortNames_.end()) {
            found = shortNames_
                        .emplace(name, plainMetrics_.elidedText(ToDisplay(name), Qt::ElideRight,
                                                                BoxWidth - 10))
                        .first;
        }
        return found->second;
    }

    // A triangle in the box's right-hand corner: up at the top, down at the bottom.
    void verticalMark(QGraphicsRectItem* box, const MapExit& exit) {
        const bool up = exit.direction == MapUp;
        const double x = BoxWidth / 2 - 12;
        // Scene y grows downwards, so the up mark has its tip at -21 and its base at -11, and the
        // down mark has 21 and 11.
        const double tipY = up ? -BoxHeight / 2 + 6 : BoxHeight / 2 - 6;
        const double baseY = up ? tipY + 10 : tipY - 10;
        const QPolygonF mark{QPointF(x, tipY), QPointF(x - 6, baseY), QPointF(x + 6, baseY)};
        const QRgb colour = existsNowhere(exit.toVnum) ? MapMissingColour : MapLineColour;
        auto* item = new QGraphicsPolygonItem(mark, box);
        item->setPen(Qt::NoPen);
        item->setBrush(QColor::fromRgba(colour));
        item->setData(MarkData, up ? QStringLiteral("up") : QStringLiteral("down"));
        QString tip =
            QStringLiteral("%1 to %2").arg(DirectionWord(exit.direction)).arg(exit.toVnum);
        // Only a room with a cell has a level to name; for other targets the tooltip ends with the
        // number.
        if (inZone(exit.toVnum)) {
            tip += QStringLiteral(", level %1").arg(layout_.levelOf(exit.toVnum));
        }
        item->setToolTip(tip);
    }

    QGraphicsScene& scene_;
    const std::vector<MapRoom>& rooms_;
    const MapLayout& layout_;
    std::function<bool(std::int32_t)> exists_;
    int level_;
    const RoomMarkers* markers_;
    std::unordered_map<std::int32_t, const MapRoom*> byVnum_;
    const QFont plainFont_ = textFont();
    const QFont boldFont_ = [] {
        QFont font = textFont();
        font.setBold(true);
        return font;
    }();
    // Must stay declared after plainFont_, since members are initialised in the order of
    // declaration. Using the captions' own font makes the shortened names fit.
    const QFontMetricsF plainMetrics_{plainFont_};
    std::unordered_map<std::string, QString> shortNames_;
};

} // namespace

int EdgeDirection(QPointF offset, bool diagonals) {
    // Scaling puts the box's sides at -1 and 1 on both axes, so the wide shape does not favour
    // east and west. An offset of (40, 20) becomes (0.65, 0.74) and means south, although 40 is
    // the larger number.
    const double x = offset.x() / (BoxWidth / 2);
    const double y = offset.y() / (BoxHeight / 2);
    // Within a corner's fifth of both sides.
    if (diagonals && std::abs(x) > 0.8 && std::abs(y) > 0.6) {
        return y < 0 ? (x < 0 ? MapNorthWest : MapNorthEast)
                     : (x < 0 ? MapSouthWest : MapSouthEast);
    }
    // A tie goes to the sides, so the exact centre counts as east.
    if (std::abs(x) >= std::abs(y)) {
        return x < 0 ? MapWest : MapEast;
    }
    return y < 0 ? MapNorth : MapSouth;
}

QPointF CellCentre(MapCell cell) {
    return {cell.x * CellWidth, cell.y * CellHeight};
}

MapCell CellAt(QPointF point) {
    // Rounds to the nearest cell, halves away from zero: x = 100 gives 0.59 and cell 1, and -100
    // gives -1, where a plain cast would give 0 for both.
    return {static_cast<int>(std::lround(point.x() / CellWidth)),
            static_cast<int>(std::lround(point.y() / CellHeight))};
}

void DrawMap(QGraphicsScene& scene, const MapDrawing& drawing, const MapRoomHandlers& handlers) {
    Painter(scene, drawing).draw(handlers);
}

QGraphicsItem* RoomBox(const QGraphicsScene& scene, std::int32_t vnum) {
    for (QGraphicsItem* item : scene.items()) {
        // The key must be tested for presence first: absent data reads as 0, so a search for room
        // 0 would otherwise match an exit line.
        if (item->parentItem() == nullptr && item->data(RoomData).isValid() &&
            item->data(RoomData).toInt() == vnum) {
            return item;
        }
    }
    return nullptr;
}

std::int32_t RoomAt(const QGraphicsScene& scene, QPointF point) {
    for (QGraphicsItem* item : scene.items(point)) {
        // The topmost item at the point may be a text or mark inside a box, so its parents are
        // climbed to the box. Lines and stub numbers have no box above them and are passed over.
        for (QGraphicsItem* at = item; at != nullptr; at = at->parentItem()) {
            if (dynamic_cast<RoomBoxItem*>(at) != nullptr) {
                return at->data(RoomData).toInt();
            }
        }
    }
    return -1;
}

std::optional<std::pair<std::int32_t, int>> ExitAt(const QGraphicsScene& scene, QPointF point) {
    for (QGraphicsItem* item : scene.items(point)) {
        // Doors, arrow heads and numbers carry no exit data, so the search goes on to the line
        // beneath them. It also finds a line hidden under a box.
        if (item->data(ExitFromData).isValid()) {
            return std::make_pair(item->data(ExitFromData).toInt(),
                                  item->data(ExitDirectionData).toInt());
        }
    }
    return std::nullopt;
}

void ShowSelected(const QGraphicsScene& scene, std::int32_t vnum) {
    // Every box is set again on each call, which clears the previous selection without having to
    // remember it. Newly drawn boxes start unselected.
    for (QGraphicsItem* item : scene.items()) {
        if (auto* box = dynamic_cast<RoomBoxItem*>(item)) {
            const bool selected = vnum != -1 && box->data(RoomData).toInt() == vnum;
            QPen pen(QColor::fromRgba(selected ? MapSelectedColour : MapLineColour),
                     selected ? 4 : 1.5);
            box->setPen(pen);
            // Raised above the other boxes so that none of them covers the thick outline.
            box->setZValue(selected ? 1.5 : 1);
        }
    }
}

} // namespace zw
