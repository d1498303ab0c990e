/*
 * Draws a world as zone blocks joined by lines that carry exit counts, in a window with a status
 * line and a Fit button. showWorld fills world_ from a folder, and draw then rebuilds the scene
 * from world_ alone, so reading comes before drawing and drawing before fitting. A double-click on
 * a block travels back through a callback that looks the zone up in world_ and emits zoneOpened
 * once the mouse event is over. Z values keep the layers apart: lines at 0, blocks at 1, the white
 * backing of a count at 1.5 and the count at 2.
 */
#include "maps/windows/formWorldMap.h"

#include "maps/windows/MapScene.h"
#include "maps/windows/MapStyle.h"
#include "maps/windows/MapView.h"
#include "toolkit/Fields.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"

#include <QBrush>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPen>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace zw {

namespace {

constexpr double BlockWidth = 124;
constexpr double BlockHeight = 64;
constexpr QRgb BlockColour = 0xffe8e4d8;

// A zone's block: a double-click asks for the zone's map.
class ZoneBlockItem : public QGraphicsRectItem {
public:
    // The rectangle is centred on the item's origin, so setPos with a cell's centre centres the
    // block there, and child texts are placed from the middle.
    ZoneBlockItem(int zone, std::function<void(int)> opened)
        : QGraphicsRectItem(-BlockWidth / 2, -BlockHeight / 2, BlockWidth, BlockHeight),
          zone_(zone), opened_(std::move(opened)) {
        setData(ZoneBlockData, zone);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
        // The callback runs while the block is still handling its event, so it must not delete the
        // block itself; draw passes one that queues its work.
        event->accept();
        opened_(zone_);
    }

private:
    int zone_;
    std::function<void(int)> opened_;
};

QFont TextFont(bool bold = false) {
    QFont font;
    font.setPointSizeF(MapTextPoints);
    font.setBold(bold);
    return font;
}

} // namespace

formWorldMap::formWorldMap() {
    setObjectName(QStringLiteral("formWorldMap"));
    setWindowTitle(QStringLiteral("World Map"));
    // The flags are set before the window is first shown, because changing them on a visible
    // window hides it.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    scene_ = new QGraphicsScene(this);
    view_ = new MapView(this);
    view_->setObjectName(QStringLiteral("viewWorldMap"));
    view_->setScene(scene_);
    view_->setMinimumSize(480, 320);
    labelStatus_ = MakeLabel(this, "labelStatus", "");
    // With the width ignored, a long list of unread files is cut off in the label and cannot force
    // the window wider.
    labelStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    buttonFit_ = MakeButton(this, "buttonFit", "Fit");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(labelStatus_, 1);
    buttons->addWidget(buttonFit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(buttonFit_, &QPushButton::clicked, view_, &MapView::fit);
    resize(1000, 720);
}

formWorldMap::~formWorldMap() = default;

void formWorldMap::showWorld(const QString& folder) {
    // Files that cannot be read do not stop the map: the rest is drawn and the status line names
    // them.
    world_ = ReadWorldMap(ToFsPath(folder));
    setWindowTitle(QStringLiteral("World Map [%1]").arg(QDir::toNativeSeparators(folder)));
    QString status = QStringLiteral("%1 zones, %2 joined pairs")
                         .arg(world_.zones.size())
                         .arg(world_.links.size());
    if (!world_.unread.empty()) {
        QStringList unread;
        for (const std::string& file : world_.unread) {
            unread << FromFsPath(file);
        }
        status += QStringLiteral("; not read: ") + unread.join(QStringLiteral(", "));
    }
    labelStatus_->setText(status);
    draw();
    view_->fit();
}

void formWorldMap::draw() {
    // The scene owns its items and deletes them here, so no pointer to a block or line may be kept
    // from one drawing to the next.
    scene_->clear();
    // at() throws for a zone without a cell, so the layout must hold a cell for both ends of each
    // link and for each listed zone.
    const auto centre = [this](int zone) { return CellCentre(world_.layout.cells.at(zone)); };
    QPen linePen{QColor::fromRgba(MapLineColour)};
    linePen.setWidthF(2);
    for (const ZoneLink& link : world_.links) {
        const QPointF a = centre(link.a);
        const QPointF b = centre(link.b);
        auto* line = scene_->addLine(QLineF(a, b), linePen);
        line->setZValue(0);
        const QString tip =
            QStringLiteral("Zones %1 and %2: %3 exits").arg(link.a).arg(link.b).arg(link.exits);
        line->setToolTip(tip);
        auto* label = scene_->addSimpleText(QString::number(link.exits), TextFont(true));
        const QRectF box = label->boundingRect();
        // setPos sets the top left corner, so half the text's size is taken off the middle of the
        // line. For ends at (0, 0) and (200, 100) and a text of 14 by 16, the corner goes to (93,
        // 42).
        label->setPos((a + b) / 2 - QPointF(box.width() / 2, box.height() / 2));
        label->setZValue(2);
        label->setToolTip(tip);
        label->setData(ZoneLinkData, QStringLiteral("%1-%2").arg(link.a).arg(link.b));
        // Taken after setPos, since the scene rectangle follows the label's position. The white
        // box hides the line behind the digits.
        auto* back = scene_->addRect(label->sceneBoundingRect().adjusted(-2, 0, 2, 0), Qt::NoPen,
                                     QBrush(Qt::white));
        back->setZValue(1.5);
    }
    const auto opened = [this](int zone) {
        for (const WorldZone& z : world_.zones) {
            if (z.zone == zone) {
                // The path is copied into the queued call, so it stays valid even if world_ is
                // read again before the call runs.
                const QString file = FromFsPath(z.file);
                // The block is destroyed if the scene is drawn again: the window acts once
                // the event is done.
                QMetaObject::invokeMethod(
                    this, [this, file] { emit zoneOpened(file); }, Qt::QueuedConnection);
            }
        }
    };
    for (const WorldZone& zone : world_.zones) {
        auto* block = new ZoneBlockItem(zone.zone, opened);
        block->setPos(centre(zone.zone));
        block->setPen(QPen(QColor::fromRgba(MapLineColour), 1.5));
        block->setBrush(QColor::fromRgba(BlockColour));
        block->setZValue(1);
        scene_->addItem(block);
        // The three texts are children of the block: they move with it and are deleted with it.
        // Their positions count from its centre, so this one starts at (-57, -28), 5 in from the
        // left edge and 4 below the top.
        auto* number = new QGraphicsSimpleTextItem(QStringLiteral("Zone %1").arg(zone.zone), block);
        number->setFont(TextFont(true));
        number->setPos(-BlockWidth / 2 + 5, -BlockHeight / 2 + 4);
        // The zone's own name, else the name of its first room.
        const QString name =
            QFontMetricsF(TextFont())
                .elidedText(ToDisplay(zone.name.empty() ? zone.firstRoom : zone.name),
                            Qt::ElideRight, BlockWidth - 10);
        // The name was elided to 114, the block's 124 less a margin of 5 on each side, measured in
        // the same font it is drawn with.
        auto* caption = new QGraphicsSimpleTextItem(name, block);
        caption->setFont(TextFont());
        caption->setPos(-BlockWidth / 2 + 5, -4);
        auto* rooms =
            new QGraphicsSimpleTextItem(QStringLiteral("%1 rooms").arg(zone.rooms), block);
        rooms->setFont(TextFont());
        rooms->setPos(-BlockWidth / 2 + 5, BlockHeight / 2 - 18);
        block->setToolTip(QStringLiteral("Zone %1 %2: %3 rooms, from %4\nDouble-click for its map")
                              .arg(zone.zone)
                              .arg(ToDisplay(zone.name))
                              .arg(zone.rooms)
                              .arg(ToDisplay(zone.firstRoom)));
    }
    // Set on each drawing, because a scene left to work out its own rectangle only ever grows it,
    // and a smaller world would keep the bounds of a larger one. The 400 on each side leaves room
    // to pan past the outer blocks.
    scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-400, -400, 400, 400));
}

} // namespace zw
