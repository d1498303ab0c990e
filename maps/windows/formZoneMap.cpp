/*
 * Shows one level of a zone's rooms at a time as boxes to click and drag, and exports that
 * drawing. Rooms arrive through setDocument or setRooms; relayout turns rooms_ and positions_ into
 * layout_, and redraw rebuilds the scene from layout_, level_, exists_ and the markers. A change
 * to the rooms or their fixed places therefore needs relayout, while a change of level, markers or
 * known rooms needs only redraw. Mouse actions on the boxes come back as queued calls, since
 * redraw deletes the boxes that report them.
 */
#include "maps/windows/formZoneMap.h"

#include "core/TextReader.h"
#include "maps/layout/MapPositionFile.h"
#include "maps/layout/MapRooms.h"
#include "maps/windows/MapScene.h"
#include "maps/windows/MapView.h"
#include "toolkit/Fields.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace zw {

namespace {

// Exported pictures stay within this many pixels a side.
constexpr double MaxPictureSide = 8000;

// Takes the file name up to its first dot, so "world/30.wld" gives "30".
QString ZoneOf(const QString& zoneFilePath) {
    return QFileInfo(zoneFilePath).fileName().section(QLatin1Char('.'), 0, 0);
}

QString ErrorText(const Error& error) {
    return ToDisplay(FormatError(error));
}

} // namespace

// Tries three places in turn. On a screen 1920 wide, a window of 1000 with a minimum of 480 beside
// a frame whose right edge is at 1199 has 720 left, so it goes to x 1200 narrowed to 720. With the
// frame's right edge at 1599 only 320 is left, less than the minimum, so it keeps its 1000 and
// goes to x 920, over the frame.
QRect PlaceBeside(const QRect& frame, const QSize& size, const QSize& minimum,
                  const QRect& available) {
    const int height = std::min(size.height(), available.height());
    // QRect's bottom is the last row inside it, hence the + 1. The height was cut to the available
    // height first, which keeps the upper limit from falling below the lower one, as std::clamp
    // requires.
    const int top = std::clamp(frame.top(), available.top(), available.bottom() + 1 - height);
    const int room = available.right() - frame.right();
    const int width = std::min(size.width(), available.width());
    if (room >= width) {
        return {frame.right() + 1, top, width, height};
    }
    if (room >= minimum.width()) {
        return {frame.right() + 1, top, room, height};
    }
    return {std::max(available.left(), available.right() + 1 - width), top, width, height};
}

formZoneMap::formZoneMap() {
    setObjectName(QStringLiteral("formZoneMap"));
    setWindowTitle(QStringLiteral("Zone Map"));
    // Unlike the editors, the map is resized by the builder.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    scene_ = new QGraphicsScene(this);
    // The drawing is made once and then only painted and clicked: the tree of items the
    // scene would index it by costs more to build and hold than walking the items does.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    view_ = new MapView(this);
    view_->setObjectName(QStringLiteral("viewMap"));
    view_->setScene(scene_);
    view_->setMinimumSize(480, 320);

    labelStatus_ = MakeLabel(this, "labelStatus", "");
    // The counts give way to the controls when the window is narrow.
    labelStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    comboLevel_ = new QComboBox(this);
    comboLevel_->setObjectName(QStringLiteral("comboMapLevel"));
    comboLevel_->setToolTip(QStringLiteral("The level shown: up and down exits lead to the "
                                           "levels above and below"));
    checkResets_ = new QCheckBox(QStringLiteral("&Resets"), this);
    checkResets_->setObjectName(QStringLiteral("checkMapResets"));
    checkResets_->setToolTip(
        QStringLiteral("Marks the mobiles (dots) and objects (squares) the zone's reset puts "
                       "in each room"));
    // Checked before toggled is connected below, so building the window does not read markers
    // while there is no zone file yet.
    checkResets_->setChecked(true);
    buttonFit_ = MakeButton(this, "buttonFit", "Fit");
    buttonExportPng_ = MakeButton(this, "buttonExportPng", "Export PNG");
    buttonExportSvg_ = MakeButton(this, "buttonExportSvg", "Export SVG");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(labelStatus_, 1);
    buttons->addWidget(comboLevel_);
    buttons->addWidget(checkResets_);
    buttons->addWidget(buttonFit_);
    buttons->addWidget(buttonExportPng_);
    buttons->addWidget(buttonExportSvg_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    connect(buttonFit_, &QPushButton::clicked, view_, &MapView::fit);
    // activated comes only from the builder's own choice, so the setCurrentIndex and clear calls
    // in showLevel and fillLevels do not come back here.
    connect(comboLevel_, &QComboBox::activated, this,
            [this](int index) { showLevel(comboLevel_->itemData(index).toInt()); });
    // Turned on, the markers are read again: the zone file may have changed since.
    connect(checkResets_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            readMarkers();
        }
        redraw();
    });
    connect(view_, &MapView::menuWanted, this, &formZoneMap::showMenu);
    connect(buttonExportPng_, &QPushButton::clicked, this, &formZoneMap::exportPng);
    connect(buttonExportSvg_, &QPushButton::clicked, this, &formZoneMap::exportSvg);
    const auto zoomKey = [this](const QKeySequence& keys, double factor) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, view_, [this, factor] { view_->zoomBy(factor); });
    };
    zoomKey(QKeySequence::ZoomIn, 1.25);
    // On many keyboards plus is Shift with the equals key, so Ctrl with equals alone zooms in too.
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25);
    // The factor is 0.8, and 1.25 times 0.8 is 1, so a step out takes back a step in.
    zoomKey(QKeySequence::ZoomOut, 1 / 1.25);

    resize(1000, 720);
}

formZoneMap::~formZoneMap() = default;

// Worked out from zoneFile_ on each call, so it names the right file only once zoneFile_ has been
// set.
QString formZoneMap::positionsPath() const {
    return FromFsPath(MapPositionsPath(ToFsPath(zoneFile_)));
}

// The link to the previous file is cut first, or its changes would go on redrawing this map. The
// file must not be null, as show reads it at once.
void formZoneMap::setDocument(std::shared_ptr<OpenDocument<RoomDocument>> file) {
    disconnect(fileLink_);
    file_ = std::move(file);
    const auto show = [this] {
        // The rooms are laid out before the selection is shown, because selectRoom looks for the
        // room's level in the new layout. A selected room whose level changed thus takes the shown
        // level with it.
        setRooms(MapRoomsOf(file_->document()), file_->displayPath());
        selectRoom(selected_);
    };
    fileLink_ = connect(file_.get(), &OpenFile::changed, this, show);
    show();
}

// The positions and markers are read only when the path differs from the last one; the same zone
// with new rooms keeps both and is just laid out again. The zoom is kept because fitted_ is not
// reset.
void formZoneMap::setRooms(std::vector<MapRoom> rooms, const QString& zoneFilePath) {
    rooms_ = std::move(rooms);
    if (zoneFilePath != zoneFile_) {
        // Comes before the reads below, since positionsPath and readMarkers both work from
        // zoneFile_.
        zoneFile_ = zoneFilePath;
        setWindowTitle(QStringLiteral("Zone Map [%1]").arg(ZoneOf(zoneFile_)));
        const Result<MapPositions> read = LoadMapPositions(ToFsPath(positionsPath()));
        positionsUnreadable_ = !read.ok();
        // After a failed read the map goes on with no fixed places, and positionsUnreadable_ keeps
        // later moves from writing that empty set over the file.
        positions_ = read.ok() ? read.value() : MapPositions{};
        if (!read.ok()) {
            ShowMessage(this, QStringLiteral("Map Positions Not Read"),
                        ErrorText(read.error()) +
                            QStringLiteral("\nRooms cannot be moved until the file is mended."));
        }
        readMarkers();
    }
    relayout();
    // A hidden window may not have its final size yet, so the fit is then left to showEvent.
    if (isVisible()) {
        fitOnce();
    }
}

void formZoneMap::showEvent(QShowEvent* event) {
    ZoneWindow::showEvent(event);
    fitOnce();
}

void formZoneMap::fitOnce() {
    if (!fitted_ && !rooms_.empty()) {
        // Set only when there are rooms, so a window first shown empty still gets its one fit when
        // rooms arrive.
        fitted_ = true;
        view_->fit();
        // A zone larger than the window opens at zoom 1, its texts readable, at the room
        // the editor shows (Fit then shows all of it).
        if (view_->zoom() < 1) {
            // At a fitted zoom of 0.4 the factor is 2.5, which brings the zoom back to 1.
            view_->zoomBy(1 / view_->zoom());
            if (QGraphicsItem* box = RoomBox(*scene_, selected_)) {
                view_->centerOn(box);
            }
        }
    }
}

void formZoneMap::setRoomExists(std::function<bool(std::int32_t)> exists) {
    exists_ = std::move(exists);
    // The answer only changes how exits are drawn, so the layout can stay.
    redraw();
}

void formZoneMap::placeBeside(const QWidget* editor) {
    QScreen* screen = editor->screen();
    if (screen == nullptr) {
        return;
    }
    // The layout sets the window's minimum once it has been activated; the frame (known
    // once the window is shown) adds its borders around what lies inside it.
    QWidget::layout()->activate();
    // The borders are what the frame has beyond the window: a frame of 1016 by 759 around 1000 by
    // 720 gives 16 by 39. They are added to both sizes for the placing and taken off again for
    // resize.
    const QSize frame = frameGeometry().size() - size();
    const QRect place = PlaceBeside(editor->frameGeometry(), size() + frame,
                                    minimumSize().expandedTo(minimumSizeHint()) + frame,
                                    screen->availableGeometry());
    // move() places the frame; resize() sizes what lies inside it.
    move(place.topLeft());
    resize(place.size() - frame);
}

// While the markers are hidden nothing is read, and nothing goes stale: turning checkResets_ on
// reads them again.
void formZoneMap::worldFileChanged() {
    if (checkResets_->isChecked() && !zoneFile_.isEmpty()) {
        readMarkers();
        redraw();
    }
}

// Replaces the markers without drawing them; each caller follows with redraw or relayout.
void formZoneMap::readMarkers() {
    markers_ = LoadRoomMarkers(ToFsPath(zoneFile_));
}

// The box is set even when the level stays the same, so it agrees with level_ whoever called. A
// level that is not in the list leaves the box with no choice, as findData then gives -1.
void formZoneMap::showLevel(int level) {
    if (level != level_) {
        level_ = level;
        redraw();
    }
    comboLevel_->setCurrentIndex(comboLevel_->findData(level_));
}

// May change level_, so relayout calls it before redraw. With no rooms at all, level_ is kept and
// the list is empty.
void formZoneMap::fillLevels() {
    const std::vector<int> levels = layout_.levelsInUse();
    const auto inUse = [&](int level) {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    };
    // A level that lost its last room shows the selected room's, else level 0.
    if (!levels.empty() && !inUse(level_)) {
        level_ = layout_.levels.count(selected_) != 0 ? layout_.levelOf(selected_)
                 : inUse(0)                           ? 0
                                                      : levels.front();
    }
    // Counts the rooms of each level: rooms at levels 0, 0 and 1 give "Level 0 (2 rooms)" and
    // "Level 1 (1 rooms)".
    std::map<int, int> rooms;
    for (const auto& [vnum, level] : layout_.levels) {
        ++rooms[level];
    }
    comboLevel_->clear();
    for (int level : levels) {
        comboLevel_->addItem(QStringLiteral("Level %1 (%2 rooms)").arg(level).arg(rooms[level]),
                             level);
    }
    // Clearing and filling the list lost the current choice, so it is looked up again by level,
    // not by row.
    comboLevel_->setCurrentIndex(comboLevel_->findData(level_));
    comboLevel_->setEnabled(levels.size() > 1);
}

// A room that is not in the layout leaves the level as it is. selected_ is set before showLevel
// because the redraw in there outlines selected_.
void formZoneMap::selectRoom(std::int32_t vnum) {
    selected_ = vnum;
    if (layout_.levels.count(vnum) != 0 && layout_.levelOf(vnum) != level_) {
        showLevel(layout_.levelOf(vnum));
    }
    ShowSelected(*scene_, vnum);
    // Looked up only after the level was changed, since the redraw replaced the boxes.
    if (QGraphicsItem* box = RoomBox(*scene_, vnum)) {
        view_->ensureVisible(box, 40, 40);
    }
}

void formZoneMap::relayout() {
    // Needs rooms_ and positions_ to be up to date. The whole zone is laid out afresh, so moving
    // one room can shift others that have no fixed place.
    layout_ = LayOutRooms(rooms_, positions_);
    labelStatus_->setText(QStringLiteral("%1 rooms, %2 bent exits, %3 moved")
                              .arg(layout_.cells.size())
                              .arg(layout_.bent.size())
                              .arg(positions_.size()));
    fillLevels();
    redraw();
}

void formZoneMap::redraw() {
    // Deletes the boxes and exits of the last drawing, so a QGraphicsItem pointer must not be held
    // across a redraw.
    scene_->clear();
    MapRoomHandlers handlers;
    // A box reports from inside its own mouse handler, and the redraw destroys it: the
    // window acts once the event is done.
    handlers.clicked = [this](std::int32_t vnum) {
        QMetaObject::invokeMethod(
            this,
            [this, vnum] {
                selectRoom(vnum);
                emit roomClicked(vnum);
            },
            Qt::QueuedConnection);
    };
    handlers.dropped = [this](std::int32_t vnum, QPointF at) {
        // The cell is worked out at once, and the queued call carries only numbers, so it does not
        // depend on the box that was dropped.
        const MapCell cell = CellAt(at);
        QMetaObject::invokeMethod(
            this, [this, vnum, cell] { roomDropped(vnum, cell); }, Qt::QueuedConnection);
    };
    handlers.drawnFrom = [this](std::int32_t vnum, QPointF edge, QPointF at) {
        QMetaObject::invokeMethod(
            this, [this, vnum, edge, at] { roomDrawnTo(vnum, edge, at); }, Qt::QueuedConnection);
    };
    // The drawing is given pointers to the members, not copies. A null pointer for the markers is
    // how they are left out when the box is unchecked.
    DrawMap(*scene_,
            MapDrawing{&rooms_, &layout_, exists_, level_,
                       checkResets_->isChecked() ? &markers_ : nullptr},
            handlers);
    // With the 30 that drawingRect adds, this leaves 430 to pan on each side of the rooms.
    scene_->setSceneRect(drawingRect().adjusted(-400, -400, 400, 400));
    // The boxes are new, so the outline has to be put on again.
    ShowSelected(*scene_, selected_);
}

// Each way out redraws, also when nothing is saved, so that the dragged box goes back to the cell
// the layout gives it.
void formZoneMap::roomDropped(std::int32_t vnum, MapCell cell) {
    const auto current = layout_.cells.find(vnum);
    if (current == layout_.cells.end() || current->second == cell) {
        redraw();
        return;
    }
    if (positionsUnreadable_) {
        ShowMessage(this, QStringLiteral("Map Positions Not Read"),
                    QStringLiteral("%1 could not be read, so the room stays where it was.")
                        .arg(QFileInfo(positionsPath()).fileName()));
        redraw();
        return;
    }
    // The change is made on a copy that replaces positions_ only once it is written, so a failed
    // write leaves memory and file as they were.
    MapPositions moved = positions_;
    // The room keeps its own level. A place is a cell and a level together, so a room fixed on the
    // same cell of another level is not pushed out.
    const MapPlace place{cell, layout_.levelOf(vnum)};
    // A room fixed on that cell before gives it up and is laid out afresh.
    std::erase_if(moved, [&](const auto& entry) { return entry.second == place; });
    moved[vnum] = place;
    const Status written = WriteMapPositions(ToFsPath(positionsPath()), moved);
    if (!written) {
        ShowMessage(this, QStringLiteral("Map Positions Not Saved"), ErrorText(written.error()));
        redraw();
        return;
    }
    positions_ = std::move(moved);
    relayout();
}

// Bounds what is in the scene, which is the shown level, so an export covers that level and not
// the whole zone.
QRectF formZoneMap::drawingRect() const {
    return scene_->itemsBoundingRect().adjusted(-30, -30, 30, 30);
}

// The picture shows the zone, not the room the editor has loaded: its outline is drawn
// plain while the picture is made.
class formZoneMap::SelectionHidden {
public:
    explicit SelectionHidden(formZoneMap& map) : map_(map) { ShowSelected(*map_.scene_, -1); }
    // selected_ is left alone while the outline is hidden, which is what lets it be put back here,
    // however the block is left.
    ~SelectionHidden() { ShowSelected(*map_.scene_, map_.selected_); }
    SelectionHidden(const SelectionHidden&) = delete;
    SelectionHidden& operator=(const SelectionHidden&) = delete;

private:
    formZoneMap& map_;
};

// An empty text means the builder cancelled, and both exports then stop without a message.
QString formZoneMap::chooseExport(const QString& title, const QString& filter,
                                  const QString& suffix) {
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.initialDir = QFileInfo(zoneFile_).absolutePath();
    // The picture of 30.wld is proposed as 30.png beside it.
    request.initialName = ZoneOf(zoneFile_) + suffix;
    request.saveStyle = true;
    const auto choice = FileDialogs().choose(this, request);
    return choice ? choice->fullName : QString();
}

void formZoneMap::exportPng() {
    const QString file =
        chooseExport(QStringLiteral("Export PNG"), QStringLiteral("PNG images (*.png)|*.png"),
                     QStringLiteral(".png"));
    if (file.isEmpty()) {
        return;
    }
    const QRectF source = drawingRect();
    // The longer side decides: 16000 by 4000 is scaled by 0.5 to 8000 by 2000. The 1.0 keeps a
    // small zone at its own size, never enlarged.
    const double scale = std::min(1.0, MaxPictureSide / std::max(source.width(), source.height()));
    QImage image(source.size().toSize() * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted on
    // it.
    image.fill(Qt::white);
    {
        // Declared before the painter, so at the end of the block the painter finishes first and
        // the outline comes back after it. The image is saved only once no painter is active on
        // it.
        const SelectionHidden plain(*this);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene_->render(&painter, QRectF(QPointF(), QSizeF(image.size())), source);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failure here leaves a file already under the
    // chosen name untouched.
    if (!image.save(&buffer, "PNG")) {
        ShowMessage(this, QStringLiteral("Map Not Exported"),
                    QStringLiteral("The picture could not be made."));
        return;
    }
    const Status written =
        WriteFileAtomically(ToFsPath(file), std::string_view(bytes.constData(), bytes.size()));
    if (!written) {
        ShowMessage(this, QStringLiteral("Map Not Exported"), ErrorText(written.error()));
    }
}

void formZoneMap::exportSvg() {
    const QString file =
        chooseExport(QStringLiteral("Export SVG"), QStringLiteral("SVG drawings (*.svg)|*.svg"),
                     QStringLiteral(".svg"));
    if (file.isEmpty()) {
        return;
    }
    // No limit on the size is needed as for PNG, since the drawing is kept as shapes, not pixels.
    const QRectF source = drawingRect();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // The size, view box and texts must be set before the painter starts, as QSvgGenerator does
    // not take them while it is being painted on.
    svg.setSize(source.size().toSize());
    svg.setViewBox(QRectF(QPointF(), source.size()));
    svg.setTitle(windowTitle());
    svg.setDescription(
        QStringLiteral("The rooms of %1 and their exits").arg(QFileInfo(zoneFile_).fileName()));
    {
        const SelectionHidden plain(*this);
        // The generator writes out the finished document when the painter ends, so bytes is
        // complete only after this block.
        QPainter painter(&svg);
        scene_->render(&painter, QRectF(QPointF(), source.size()), source);
    }
    const Status written =
        WriteFileAtomically(ToFsPath(file), std::string_view(bytes.constData(), bytes.size()));
    if (!written) {
        ShowMessage(this, QStringLiteral("Map Not Exported"), ErrorText(written.error()));
    }
}

} // namespace zw
