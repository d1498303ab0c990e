/*
 * Edits the rooms of one file in a window, with working_ as the copy between the stored record and
 * the widgets. fillFields spreads working_ over the widgets through ParseExits, ParseSecType and
 * ParseBitV; storeFields gathers them back through SaveExits and CalculateBitV. The document's
 * dialect decides which flags, triggers and diagonal exits are on show. Edits in the widgets run
 * handlers that call HasChanged, and the zone map, made on demand, asks about unsaved edits before
 * it changes the room loaded here.
 */
#include "rooms/windows/formRoom.h"

#include "maps/layout/MapRooms.h"
#include "maps/windows/formZoneMap.h"
#include "rooms/records/RoomTables.h"
#include "rooms/records/RoomWriter.h"
#include "rooms/windows/formRoomDoor.h"
#include "rooms/windows/formRoomExtraDescs.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Spelling.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace zw {
namespace {

SessionKind RoomKind() {
    SessionKind kind;
    kind.word = QStringLiteral("Room");
    kind.windowName = QStringLiteral("formRoom");
    kind.designCaption = QStringLiteral("Room Editor");
    kind.listName = QStringLiteral("listRoomSelect");
    kind.listFrameName = QStringLiteral("frameRoomSelect");
    kind.listFrameCaption = QStringLiteral("Room Select");
    kind.extension = QStringLiteral(".wld");
    return kind;
}

} // namespace

// Builds the widgets and connects them, and only then calls showDialectFields, which needs the
// flag boxes, the trigger frame and the diagonal rows to exist. The number field, the list and the
// Save button come from the base class, whose constructor has run by now.
formRoom::formRoom(Globals& globals) : DocumentEditor<RoomRecord>(globals, RoomKind(), RoomFile) {
    MakeNumberField(textVNum_, NumberRule{5, true, -9999, 99999});

    auto* frameName = MakeFrame(this, "frameName", "Room Name");
    textName_ = MakeFramedField(frameName, "textName");

    auto* frameDesc = MakeFrame(this, "frameDesc", "Room Description");
    textDesc_ = MakeFramedText(frameDesc, "textDesc", QSize(560, 150));
    CheckSpelling(textDesc_);

    auto* frameSecType = MakeFrame(this, "frameSecType", "Sector Type");
    sectors_ = std::make_unique<OptionGroup>(frameSecType, RoomSectorTable, 2);
    // A click only notes the code in sector_; storeFields takes it to the record. The options run
    // from 0 to 9, so the cast to 16 bits loses nothing.
    sectors_->onClicked([this](int code) {
        HasChanged();
        sector_ = static_cast<std::int16_t>(code);
    });

    auto* frameBitV = MakeFrame(this, "frameBitV", "Room Bitvector");
    auto* bitsGrid = new QGridLayout(frameBitV);
    flags_ = std::make_unique<FlagBoxes>(frameBitV, RoomFlagTable, 2);
    flags_->onClicked([this] { HasChanged(); });
    buttonClearBits_ = MakeButton(frameBitV, "buttonClearBits", "Clear Bits");
    bitsGrid->addWidget(buttonClearBits_, bitsGrid->rowCount(), 0, 1, 2);

    auto* frameExits = MakeFrame(this, "frameExits", "Exits");
    auto* exitsLayout = new QVBoxLayout(frameExits);
    auto* exitsGrid = new QGridLayout;
    exitsLayout->addLayout(exitsGrid);
    int line = 0;
    // Makes one row and connects it. The direction is copied into d because the connected lambdas
    // outlive this call and need the number itself; line is the grid row, counted on across both
    // tables.
    const auto addRow = [&](const ExitRowDef& def) {
        const int d = def.direction;
        ExitRow& r = row(d);
        r.check = new QCheckBox(QString::fromLatin1(def.caption), frameExits);
        r.check->setObjectName(QString::fromLatin1(def.checkName));
        r.field = MakeFixedField(frameExits, def.fieldName);
        r.field->setEnabled(false);
        // "-99999" is one character longer than the longest number the rule below admits, 99999,
        // so a full destination fits.
        r.field->setFixedWidth(r.field->fontMetrics().horizontalAdvance(QStringLiteral("-99999")) +
                               16);
        MakeNumberField(r.field, NumberRule{0, true, MinRoomLink, MaxRoomLink});
        // "checkExitNorth": the row's controls are named after "North".
        const QString stem = QString::fromLatin1(def.checkName).mid(9);
        // The destination's name and the door's mark take the room the row has; the whole
        // of each is in its tooltip.
        r.name = new QLabel(frameExits);
        // The nine letters of "checkExit" are cut off above, so the controls become
        // "labelNorthToName", "labelNorthDoor" and "buttonWayBackNorth". A check name with another
        // prefix would garble all three.
        r.name->setObjectName(QStringLiteral("label%1ToName").arg(stem));
        r.name->setMinimumWidth(r.name->fontMetrics().horizontalAdvance(QString(18, 'x')));
        // Ignored leaves the text's own width out of the layout, so a long room name cannot widen
        // the window; the minimum of 18 letters still holds.
        r.name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        r.door = MakeButton(frameExits, def.buttonName, "D");
        r.door->setEnabled(false);
        r.door->setFixedWidth(32);
        r.doorMark = new QLabel(frameExits);
        r.doorMark->setObjectName(QStringLiteral("label%1Door").arg(stem));
        r.doorMark->setMinimumWidth(
            r.doorMark->fontMetrics().horizontalAdvance(QStringLiteral("pick-proof door")));
        r.doorMark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        r.wayBack = new QPushButton(QStringLiteral("Way Back"), frameExits);
        r.wayBack->setObjectName(QStringLiteral("buttonWayBack") + stem);
        r.wayBack->setEnabled(false);
        exitsGrid->addWidget(r.check, line, 0);
        exitsGrid->addWidget(r.field, line, 1);
        exitsGrid->addWidget(r.name, line, 2);
        exitsGrid->addWidget(r.door, line, 3);
        exitsGrid->addWidget(r.doorMark, line, 4);
        exitsGrid->addWidget(r.wayBack, line, 5);
        ++line;
        // Qt sends clicked for a click but not for setChecked, while textChanged also follows
        // setText. Code that ticks a box must therefore call exitClicked itself; code that fills a
        // field need not call exitFieldChanged.
        connect(r.check, &QCheckBox::clicked, this, [this, d] { exitClicked(d); });
        connect(r.field, &QLineEdit::textChanged, this, [this, d] { exitFieldChanged(d); });
        connect(r.door, &QPushButton::clicked, this, [this, d] { openDoor(d); });
        connect(r.wayBack, &QPushButton::clicked, this, [this, d] { makeWayBack(d); });
    };
    for (const ExitRowDef& def : RoomExitRows) {
        addRow(def);
    }
    checkDiagonals_ = new QCheckBox(QStringLiteral("Diagonal exits"), frameExits);
    checkDiagonals_->setObjectName(QStringLiteral("checkDiagonals"));
    // The six rows above took grid rows 0 to 5, so the box and its note share row 6; the increment
    // at the note puts the diagonals in rows 7 to 10.
    exitsGrid->addWidget(checkDiagonals_, line, 0, 1, 2);
    labelDiagonals_ = MakeLabel(frameExits, "labelDiagonals",
                                "tbaMUD loads these only with its diagonal_dirs setting on.");
    exitsGrid->addWidget(labelDiagonals_, line++, 2, 1, 4);
    connect(checkDiagonals_, &QCheckBox::clicked, this,
            [this](bool checked) { showDiagonals(checked); });
    for (const ExitRowDef& def : RoomDiagonalExitRows) {
        addRow(def);
    }
    // The spare width goes to the two labels, three parts to the destination's name and two to the
    // door's mark; the other columns do not stretch.
    exitsGrid->setColumnStretch(2, 3);
    exitsGrid->setColumnStretch(4, 2);
    // Under the rows: Clear Exits and where the names come from.
    auto* exitsFoot = new QHBoxLayout;
    exitsLayout->addLayout(exitsFoot);
    buttonClearExits_ = MakeButton(frameExits, "buttonClearExits", "Clear Exits");
    exitsFoot->addWidget(buttonClearExits_);
    worldNames_ = new NamesOfWorld(globals_, frameExits);
    worldNames_->onChanged([this] { showExitRows(); });
    exitsFoot->addStretch();
    exitsFoot->addWidget(worldNames_->label());

    triggers_ = std::make_unique<TriggerList>(this, globals_, 2);
    triggers_->onChanged([this] { HasChanged(); });

    buttonExtraDescs_ = MakeButton(this, "buttonExtraDescs", "Extra Descriptions");
    buttonMap_ = MakeButton(this, "buttonMap", "Map");

    // The exits under the description, the sector, flags and triggers beside them: the
    // window fits a laptop's screen.
    auto* fields = new QVBoxLayout;
    fields->addWidget(frameVNum_);
    fields->addWidget(frameName);
    fields->addWidget(frameDesc, 1);
    fields->addWidget(frameExits);
    auto* panels = new QVBoxLayout;
    panels->addWidget(frameSecType);
    panels->addWidget(frameBitV);
    panels->addWidget(triggers_->frame());
    panels->addStretch();
    QHBoxLayout* buttons = makeEditorButtonRow({buttonExtraDescs_, buttonMap_});

    frameSelect_->setMinimumWidth(300);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect_, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addLayout(panels, 0, 2);
    layout->addLayout(buttons, 1, 0, 1, 3);
    layout->addWidget(statusLine_, 2, 0, 1, 3);

    connect(textVNum_, &QLineEdit::textChanged, this, [this] { nameOrVNumChanged(); });
    connect(textName_, &QLineEdit::textChanged, this, [this] { nameOrVNumChanged(); });
    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { descChanged(); });
    connect(buttonClearBits_, &QPushButton::clicked, this, [this] {
        HasChanged();
        ClearBitV();
    });
    connect(buttonClearExits_, &QPushButton::clicked, this, [this] {
        HasChanged();
        ClearExits();
    });
    connect(buttonExtraDescs_, &QPushButton::clicked, this, [this] { openExtraDescs(); });
    connect(buttonMap_, &QPushButton::clicked, this, [this] { openMap(); });

    sectors_->select(0);
    showDialectFields();
    setDefaultSize();
}

// Defined here because the unique_ptr in map_ needs the whole type of formZoneMap to delete it.
formRoom::~formRoom() = default;

QString formRoom::vnumText() const {
    return textVNum_->text();
}

// Empties the window by way of the widgets, so their change handlers run and touch the buttons as
// they go. ClearExits leaves the destination numbers in place, which is why the fields are cleared
// separately after it.
void formRoom::ClearAll() {
    HasChanged();
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    textName_->clear();
    textDesc_->clear();
    ClearExits();
    for (ExitRow& r : rows_) {
        r.field->clear();
    }
    sectors_->select(0);
    sector_ = 0;
    // A cleared window stands for a room without flags of any kind.
    loadedFlags_ = 0;
    // This goes together with loadedFlags_: CalculateBitV gives this string back whenever the
    // flags match those bits, so clearing just one of them would bring old flags into the next
    // room.
    loadedFlagString_.clear();
    ClearBitV();
    textVNum_->clear();
    buttonSave_->setEnabled(false);
}

// Unticks all ten directions, hidden diagonals included, and calls exitClicked by hand since
// setChecked sends no click. The numbers stay in their disabled fields, so ticking a box again
// brings its destination back; SaveExits ignores them while the box is off.
void formRoom::ClearExits() {
    HasChanged();
    for (int d = 0; d < AllDirectionCount; ++d) {
        row(d).check->setChecked(false);
        exitClicked(d);
    }
}

// Clears the boxes alone. loadedFlags_ stays, and CalculateBitV still passes it to flagString;
// ClearAll zeroes it first to be rid of that too.
void formRoom::ClearBitV() {
    HasChanged();
    flags_->clear();
}

// Shows the exits of working_ and opens the diagonal rows when one of directions 6 to 9 has an
// exit. It ticks boxes but unticks none, so the rows must be cleared before another room is shown.
void formRoom::ParseExits() {
    // The const reference picks the lookup that makes no entries; through working_ itself, reading
    // the ten directions would add one for each the room lacks.
    const RoomRecord& room = working_;
    bool diagonal = false;
    for (int d = DirectionCount; d < AllDirectionCount; ++d) {
        diagonal = diagonal || !room.exits[static_cast<std::size_t>(d)].noExit;
    }
    showDiagonals(diagonal);
    for (int d = 0; d < AllDirectionCount; ++d) {
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.toVnum == 0) {
            continue;
        }
        row(d).check->setChecked(true);
        exitClicked(d);
        // Setting the text runs exitFieldChanged, which enables the door button; the call of
        // exitClicked above may have found the field still empty.
        row(d).field->setText(QString::number(exit.toVnum));
    }
    // A door the dialog changed shows, whether or not the destination did.
    showExitRows();
}

// sector_ holds the number beside the options because they cannot show every one: a room with
// sector 12 has no option ticked, and 12 is still what storeFields writes unless an option is
// clicked.
void formRoom::ParseSecType() {
    sector_ = working_.sectorType;
    sectors_->select(sector_);
}

void formRoom::ParseBitV() {
    loadedFlagString_ = working_.roomFlags;
    loadedFlags_ = ReadFlagString(loadedFlagString_);
    flags_->show(loadedFlags_);
}

// Keeps the file's own spelling when the flags were not changed. A room read with "ba" whose boxes
// give "ab" has the same bits, so "ba" is returned and the record does not differ; ticking "c" as
// well gives the newly built string. An empty loaded string is not kept, so the built one stands
// in for it.
std::string formRoom::CalculateBitV() const {
    const std::string flags = flags_->flagString(loadedFlags_);
    return ReadFlagString(flags) == loadedFlags_ && !loadedFlagString_.empty() ? loadedFlagString_
                                                                               : flags;
}

// Takes the presence and destination of each exit from the rows. The description, keywords, door
// flag and key of an exit that stays are not touched here, so they survive a new destination. A
// row that is unticked, or ticked without a number, loses its exit with all of these.
void formRoom::SaveExits() {
    RoomRecord& room = working_;
    for (int d = 0; d < AllDirectionCount; ++d) {
        ExitRow& r = row(d);
        const auto destination = FieldNumber(r.field);
        if (!r.check->isChecked() || !destination) {
            KillExits(d);
            continue;
        }
        ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        exit.noExit = false;
        exit.toVnum = static_cast<std::int32_t>(*destination);
    }
}

// Empties the door's values along with the exit, so that an exit made later in this direction does
// not inherit its key or keywords. For a direction without an entry the lookup makes one, which
// compares equal to having none.
void formRoom::KillExits(int direction) {
    ExitRecord& exit = working_.exits[static_cast<std::size_t>(direction)];
    exit.noExit = true;
    exit.description.clear();
    exit.keywords.clear();
    exit.doorFlag = 0;
    exit.keyVnum = 0;
    exit.toVnum = 0;
}

// The document's dialect has to be set first, as showDialectFields reads it from there. For tbaMUD
// the room being edited also gets its four flag fields.
void formRoom::setNewFileDialect(Dialect dialect) {
    setDocumentDialect(dialect);
    if (dialect == Dialect::Tba) {
        UseTbaForm(working_);
    }
    showDialectFields();
}

// Fits the window to the document's dialect. It must run before ParseBitV, which shows the flags
// in the boxes of the table chosen here, and before ParseExits, which has the last word on the
// diagonals.
void formRoom::showDialectFields() {
    const bool tba = document().dialect == Dialect::Tba;
    SetTildeIsText(this, tba);
    triggers_->frame()->setVisible(tba);
    checkDiagonals_->setVisible(tba);
    // For tbaMUD the diagonal rows stay as they are; ParseExits or a click on the box decides
    // about them.
    if (!tba) {
        showDiagonals(false);
    }
    // tbaMUD's flags in three columns: as many rows as CircleMUD's in two.
    if (tba) {
        flags_->setTable(RoomTbaFlagTable, 2);
    } else {
        flags_->setTable(RoomFlagTable, 2);
    }
}

// Changes only what is visible: the ticks and numbers of the rows remain, and SaveExits and
// ClearExits go over hidden rows too. Setting the box here sends no clicked signal, so the call
// does not come back through the box's handler.
void formRoom::showDiagonals(bool shown) {
    checkDiagonals_->setChecked(shown);
    labelDiagonals_->setVisible(shown);
    for (int d = DirectionCount; d < AllDirectionCount; ++d) {
        ExitRow& r = row(d);
        // The casts give the braced list a single element type, since the pointers are to
        // different widget classes.
        for (QWidget* w : {static_cast<QWidget*>(r.check), static_cast<QWidget*>(r.field),
                           static_cast<QWidget*>(r.name), static_cast<QWidget*>(r.door),
                           static_cast<QWidget*>(r.doorMark), static_cast<QWidget*>(r.wayBack)}) {
            w->setVisible(shown);
        }
    }
}

void formRoom::applyNewDefaults() {
    showDialectFields();
    // Only a new room is padded to four flag fields. fillFields does not do it, so a room read
    // with a single field keeps that form.
    if (document().dialect == Dialect::Tba) {
        UseTbaForm(working_);
    }
    triggers_->setFile(ToFsPath(filePath()));
    triggers_->show({});
}

// Shows working_ in the window. The dialect comes first because it chooses the flag table and
// hides what the dialect lacks. Setting the texts runs the same handlers as typing does,
// HasChanged included.
void formRoom::fillFields() {
    showDialectFields();
    const RoomRecord& room = working_;
    if (map_) {
        map_->selectRoom(loadedRoomVnum());
    }
    triggers_->setFile(ToFsPath(filePath()));
    triggers_->show(room.triggers);
    textVNum_->setText(QString::number(room.vnum));
    textName_->setText(ToDisplay(room.name));
    textDesc_->setPlainText(ToDisplay(room.description));
    ParseExits();
    ParseSecType();
    ParseBitV();
    if (map_) {
        map_->selectRoom(room.vnum);
    }
}

// The first complaint about a field, or an empty string; the base class's own checks go first. A
// ticked exit with an empty field passes, because SaveExits simply drops it, whereas a text that
// gives no number is reported instead of silently losing the exit.
QString formRoom::invalidField() const {
    if (QString problem = RecordEditor::invalidField(); !problem.isEmpty()) {
        return problem;
    }
    // The two tables are arrays of different lengths, 6 and 4, which spans bring to one type for
    // the loop.
    for (const auto& table : {std::span<const ExitRowDef>(RoomExitRows),
                              std::span<const ExitRowDef>(RoomDiagonalExitRows)}) {
        for (const ExitRowDef& def : table) {
            const ExitRow& r = rows_[static_cast<std::size_t>(def.direction)];
            if (r.check->isChecked() && !r.field->text().isEmpty() && !FieldNumber(r.field)) {
                return QStringLiteral("The %1 exit's destination must be a room number "
                                      "(-1 for nowhere).")
                    .arg(QString::fromLatin1(def.caption));
            }
        }
    }
    return {};
}

// Gathers the widgets into working_. Fields of the record without a widget, such as the zone
// number and the second to fourth flag fields, are left alone and so go back as they were read.
void formRoom::storeFields() {
    RoomRecord& room = working_;
    room.vnum = vnumField();
    // The trigger frame is hidden in a CircleMUD file, so its list is not taken over there.
    if (document().dialect == Dialect::Tba) {
        room.triggers = triggers_->triggers();
    }
    room.description = FromDisplay(textDesc_->toPlainText());
    room.name = FromDisplay(textName_->text());
    SaveExits();
    room.sectorType = sector_;
    room.roomFlags = CalculateBitV();
}

QString formRoom::itemLine(int index) const {
    const RoomRecord& room = record(index);
    return QString::number(room.vnum) + QLatin1Char('\t') + ToDisplay(room.name);
}

void formRoom::nameOrVNumChanged() {
    HasChanged();
    // An exit that leads into this room names it as the window shows it.
    showExitRows();
    buttonSave_->setEnabled(!textVNum_->text().isEmpty() && !textName_->text().isEmpty());
}

void formRoom::descChanged() {
    HasChanged();
    buttonSave_->setEnabled(!textDesc_->toPlainText().isEmpty());
}

// Also called directly by ClearExits and ParseExits after they set a box. Unticking only disables
// the field; its text stays.
void formRoom::exitClicked(int direction) {
    HasChanged();
    row(direction).field->setEnabled(row(direction).check->isChecked());
    updateDoorButton(direction);
    showExitRow(direction);
}

void formRoom::exitFieldChanged(int direction) {
    HasChanged();
    updateDoorButton(direction);
    showExitRow(direction);
}

// Asks for a tick and some text, not for a valid number; openDoor checks that and explains the
// trouble.
void formRoom::updateDoorButton(int direction) {
    const ExitRow& r = row(direction);
    r.door->setEnabled(r.check->isChecked() && !r.field->text().isEmpty());
}

// Opens the door dialog for one exit. The destination is taken from the field rather than from
// working_, which does not have it until SaveExits runs.
void formRoom::openDoor(int direction) {
    const ExitRow& r = row(direction);
    const QString caption = r.check->text();
    const auto destination = FieldNumber(r.field);
    if (!destination) {
        ShowMessage(this, QString(),
                    QStringLiteral("The %1 exit's destination must be a room number "
                                   "(-1 for nowhere).")
                        .arg(caption));
        return;
    }
    auto door = std::make_unique<formRoomDoor>(globals_, *this);
    // Set up before openChild, which takes over the dialog and leaves door empty.
    door->SetupForm(currentIndex(), direction, caption, static_cast<std::int32_t>(*destination));
    openChild(std::move(door));
}

// The names depend on the file's path, so they are read once it is known, and the rows are redrawn
// after that; applyNewFileDefaults does the same for a new file.
void formRoom::afterLoad() {
    worldNames_->read(ToFsPath(filePath()));
    showExitRows();
}

void formRoom::applyNewFileDefaults() {
    worldNames_->read(ToFsPath(filePath()));
    showExitRows();
}

void formRoom::openExtraDescs() {
    openRecordDialog<formRoomExtraDescs>(*this);
}

// ---------------------------------------------------------------------------------------
// The zone map

void formRoom::openMap() {
    // The map is made on the first request and kept until it is closed; later calls only give it
    // the document and selection again and bring it to the front.
    if (!map_) {
        map_ = std::make_unique<formZoneMap>();
        // The Window menu lists the map beside its editor.
        map_->setProperty("zwOwner", QVariant::fromValue<QObject*>(this));
        connect(map_.get(), &formZoneMap::roomClicked, this,
                [this](std::int32_t vnum) { mapRoomClicked(vnum); });
        // A room the map changes is not to be saved over from the window's edits.
        map_->setEditGuard([this](const std::vector<std::int32_t>& touched) {
            const bool shown =
                std::find(touched.begin(), touched.end(), loadedRoomVnum()) != touched.end();
            if (!isChanged() || !shown) {
                return true;
            }
            if (!AskYesNo(this, QStringLiteral("Room Not Saved"),
                          QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?"))) {
                return false;
            }
            // Loading the stored record drops the window's edits. With those gone, mapRoomEdited
            // finds the window unchanged and can load the room once the map has edited it.
            LoadRecord(currentIndex());
            return true;
        });
        connect(map_.get(), &formZoneMap::roomsEdited, this,
                [this](std::int32_t vnum) { mapRoomEdited(vnum); });
        // What the resets place follows the zone's and the world's files as they are saved
        // (the room file itself the map follows through its document).
        connect(globals_.documents.get(), &DocumentManager::fileChanged, map_.get(),
                [this](OpenFile* file, const DocumentChange&) {
                    // map_ is already empty between the map's closing and its later deletion,
                    // while this connection still lives, hence the test.
                    if (map_ && !file->fileName().endsWith(QLatin1String(".wld"))) {
                        map_->worldFileChanged();
                    }
                });
        // The signal comes from the map itself, so it must not be deleted on the spot: release
        // empties map_, letting openMap build a new one, and deleteLater waits until control is
        // back in the event loop.
        connect(map_.get(), &ZoneWindow::windowFinished, this,
                [this] { map_.release()->deleteLater(); });
        const QString file = QDir::toNativeSeparators(filePath());
        // Read once for each map made. The lambda shares ownership, so the list lives as long as
        // the map keeps the function, beyond the end of openMap.
        auto world = std::make_shared<WorldRooms>(ReadWorldRooms(
            ToFsPath(QFileInfo(file).absolutePath()), ToFsPath(QFileInfo(file).fileName())));
        map_->setRoomExists([world](std::int32_t vnum) { return world->mayExist(vnum); });
    }
    // Asked before show, after which the answer would be yes regardless. A map already on screen
    // is thus left where the builder moved it.
    const bool opening = !map_->isVisible();
    map_->setDocument(sharedDocument());
    map_->selectRoom(loadedRoomVnum());
    map_->show();
    if (opening) {
        // Placed once shown, when its frame is known.
        map_->placeBeside(this);
    }
    map_->raise();
    map_->activateWindow();
}

// The number of the record as stored, not as typed: changing 3001 to 3002 in the field still gives
// 3001 until it is saved. -1 means that no stored record is loaded, and the bounds test keeps
// record from being asked for one.
std::int32_t formRoom::loadedRoomVnum() const {
    const int index = currentIndex();
    return index >= 0 && index < recordCount() ? record(index).vnum : -1;
}

// Loads the room clicked on the map. The tests below stop at the first that refuses, so the
// question appears only when the room exists, the window is enabled and there are edits to lose.
void formRoom::mapRoomClicked(std::int32_t vnum) {
    int index = -1;
    // The search ends at the first match: with room 3001 at records 2 and 5, record 2 is loaded.
    for (int i = 0; i < recordCount() && index < 0; ++i) {
        index = record(i).vnum == vnum ? i : -1;
    }
    // A dialog of the editor is open, or the builder keeps the edits on the window.
    const bool refused =
        index < 0 || !isEnabled() ||
        (isChanged() && !AskYesNo(this, QStringLiteral("Room Not Saved"),
                                  QStringLiteral("Changes to Room Not Saved.\nDiscard Changes?")));
    if (refused) {
        // The map has to point back at the room the window still shows, or the two would disagree.
        map_->selectRoom(loadedRoomVnum());
        return;
    }
    LoadRecord(index);
    // The room clicked is the one the list's Delete and Edit now take.
    selectLine(index);
    raise();
}

// Shows the room the map has just changed, but never asks and never discards: with edits in the
// window or a dialog open it leaves everything as it is.
void formRoom::mapRoomEdited(std::int32_t vnum) {
    // A dialog of the editor is open, or the window holds edits of another room.
    const bool load = !isChanged() && isEnabled();
    // load does not change in the loop, so when it is false no record is looked at. A number that
    // no record has ends the loop without loading anything.
    for (int i = 0; i < recordCount() && load; ++i) {
        if (record(i).vnum == vnum) {
            LoadRecord(i);
            selectLine(i);
            return;
        }
    }
}

// The map goes first because its callbacks use this window; the base class finishes last, after
// the members it knows nothing of are dealt with.
void formRoom::onFinished() {
    if (map_) {
        map_->forceClose();
        // If closing the map already sent windowFinished, map_ is empty by now and this does
        // nothing; otherwise the map is deleted here.
        map_.reset();
    }
    // The other files close with their last window, their halves of the steps with them.
    wayBackFiles_.clear();
    DocumentEditor<RoomRecord>::onFinished();
}

} // namespace zw
