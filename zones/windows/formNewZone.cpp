/*
 * Asks for a new zone's header and writes the zone's files into a world folder. Choosing the world
 * reads its zones and dialect and proposes a number, the number proposes the span, and each of
 * these changes plans the zone again to list what Create would write. Create plans once more,
 * prepares the undo, writes, and only then closes the window and hands plan and undo to the
 * caller's handler. Before Create the window only reads the world.
 */
#include "zones/windows/formNewZone.h"

#include "core/FlagString.h"
#include "rooms/records/RoomWriter.h"
#include "toolkit/Fields.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/FolderDialect.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "toolkit/WindowKind.h"
#include "zones/records/ZoneTables.h"
#include "zones/windows/ZoneHeaderFields.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {
namespace {

// A zone takes a hundred vnums, so the highest vnum divided by 100 is the highest zone number: a
// limit of 12345 would give 123.
constexpr NumberRule ZoneNumberRule{3, false, 0, HighestVnum(Dialect::Tba) / 100};
constexpr NumberRule VnumRule{5, false, 0, HighestVnum(Dialect::Tba)};
constexpr NumberRule MinutesRule{6, false, 0, 999999};

// The fallback stands for an empty field or one that holds no number. request() gives -1 for a
// missing zone number or span, which the rules above keep apart from typed values, as these start
// at 0.
std::int32_t Number(const QLineEdit* field, std::int32_t fallback) {
    return static_cast<std::int32_t>(FieldNumber(field).value_or(fallback));
}

// The dialect of the world in `world`: that of most of its room files, else of its zone
// files; a world with a trigger folder and no file to tell by is tbaMUD's.
Dialect WorldDialect(const QString& world) {
    const QDir dir(world);
    if (const std::optional<Dialect> rooms =
            FolderDialect(dir.filePath(QStringLiteral("wld")), ".wld", RecordDialect(RoomFile))) {
        return *rooms;
    }
    return dir.exists(QStringLiteral("trg")) ? Dialect::Tba : Dialect::Circle;
}

} // namespace

formNewZone::formNewZone(const QString& world, Made made) : made_(std::move(made)) {
    setObjectName(QStringLiteral("formNewZone"));
    setWindowTitle(QStringLiteral("New Zone"));

    auto* frameWorld = MakeFrame(this, "frameWorld", "World");
    textWorld_ = MakeFixedField(frameWorld, "textWorld");
    textWorld_->setText(QDir::toNativeSeparators(world));
    textWorld_->setMinimumWidth(textWorld_->fontMetrics().horizontalAdvance(QString(48, 'x')));
    auto* buttonBrowse = MakeButton(frameWorld, "buttonBrowse", "Browse...");
    auto* worldRow = new QHBoxLayout(frameWorld);
    worldRow->addWidget(textWorld_, 1);
    worldRow->addWidget(buttonBrowse);

    auto* frame = MakeFrame(this, "frameZoneHeader", "Zone");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    textZoneNumber_ = MakeZoneNumberField(frame, "textZoneNumber", ZoneNumberRule);
    grid->addWidget(MakeLabel(frame, "labelZoneNumber", "Zone Number"), row, 0);
    grid->addWidget(textZoneNumber_, row++, 1);
    textName_ = MakeTextField(frame, "textName");
    grid->addWidget(MakeLabel(frame, "labelName", "Name"), row, 0);
    grid->addWidget(textName_, row++, 1, 1, 3);
    labelBuilders_ = MakeLabel(frame, "labelBuilders", "Builders");
    textBuilders_ = MakeTextField(frame, "textBuilders");
    grid->addWidget(labelBuilders_, row, 0);
    grid->addWidget(textBuilders_, row++, 1, 1, 3);
    textBottom_ = MakeZoneNumberField(frame, "textBottom", VnumRule);
    textTop_ = MakeZoneNumberField(frame, "textTop", VnumRule);
    grid->addWidget(MakeLabel(frame, "labelBottom", "Bottom VNum"), row, 0);
    grid->addWidget(textBottom_, row, 1);
    grid->addWidget(MakeLabel(frame, "labelTop", "Top VNum"), row, 2);
    grid->addWidget(textTop_, row++, 3);
    textLifespan_ = MakeZoneNumberField(frame, "textLifespan", MinutesRule);
    // The same 30 is the fallback in request(), so emptying the field gives the lifespan first
    // offered.
    textLifespan_->setText(QStringLiteral("30"));
    grid->addWidget(MakeLabel(frame, "labelLifespan", "Lifespan (minutes)"), row, 0);
    grid->addWidget(textLifespan_, row++, 1);

    auto* frameReset = MakeFrame(frame, "frameResetMode", "Reset Mode");
    resetModes_ = std::make_unique<OptionGroup>(frameReset, ResetModeTable, 3);
    resetModes_->select(2);
    grid->addWidget(frameReset, row++, 0, 1, 4);

    auto* frameDialect = MakeFrame(frame, "frameDialect", "Server");
    dialects_ = std::make_unique<OptionGroup>(frameDialect, DialectTable, 2);
    // A click changes which header fields count and what would be written, so both the fields and
    // the file list follow. The span typed stays as it is.
    dialects_->onClicked([this](int) {
        showDialectFields();
        showPlan();
    });
    grid->addWidget(frameDialect, row++, 0, 1, 4);

    frameZoneFlags_ = MakeFrame(frame, "frameZoneFlags", "Zone Flags");
    zoneFlags_ = std::make_unique<FlagBoxes>(frameZoneFlags_, ZoneFlagTable, 3);
    grid->addWidget(frameZoneFlags_, row++, 0, 1, 4);
    const LevelRangeFields levels = MakeLevelRange(frame);
    frameLevels_ = levels.frame;
    textMinLevel_ = levels.lowest;
    textMaxLevel_ = levels.highest;
    grid->addWidget(frameLevels_, row++, 0, 1, 4);

    auto* frameFiles = MakeFrame(this, "frameFiles", "Files");
    labelFiles_ = MakeWrappingLabel(frameFiles, "labelFiles");
    labelFiles_->setTextFormat(Qt::PlainText);
    labelFiles_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(frameFiles))->addWidget(labelFiles_);

    auto* buttonCreate = MakeButton(this, "buttonCreate", "Create");
    auto* buttonCancel = MakeButton(this, "buttonCancel", "Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameWorld);
    layout->addWidget(frame);
    layout->addWidget(frameFiles, 1);
    layout->addLayout(MakeButtonRow({}, {buttonCreate, buttonCancel}));

    connect(buttonBrowse, &QPushButton::clicked, this, [this] { chooseWorld(); });
    // The folder is read when the typing ends and not at each key, because readWorld() goes to the
    // disk for the zones and the dialect.
    connect(textWorld_, &QLineEdit::editingFinished, this, [this] { readWorld(); });
    // textEdited tells of the user's typing only, not of setText(). numberEdited() can therefore
    // fill in the span without setting off the connections below, and lists the files itself.
    connect(textZoneNumber_, &QLineEdit::textEdited, this, [this] { numberEdited(); });
    for (QLineEdit* field : {textName_, textBottom_, textTop_}) {
        connect(field, &QLineEdit::textEdited, this, [this] { showPlan(); });
    }
    connect(buttonCreate, &QPushButton::clicked, this, [this] { create(); });
    connect(buttonCancel, &QPushButton::clicked, this, [this] { finish(); });
    setEnterButton(buttonCreate);
    setEscapeButton(buttonCancel);
    setFrameCloseButton(buttonCancel);

    // This comes last because it needs the fields made above: it selects the dialect, hides what
    // the dialect lacks, proposes a number and span and lists the files. The default size is set
    // once that is settled.
    readWorld();
    setDefaultSize();
}

// Defined here because the header only declares OptionGroup and FlagBoxes, and the unique pointers
// need the whole types to delete them.
formNewZone::~formNewZone() = default;

// The field shows the platform's separators, while the rest of the code works with forward
// slashes. Each read turns them back, so typed backslashes on Windows work too.
QString formNewZone::world() const {
    return QDir::fromNativeSeparators(textWorld_->text());
}

void formNewZone::chooseWorld() {
    FileDialogRequest ask;
    ask.title = QStringLiteral("World Folder");
    ask.initialDir = world();
    ask.folder = true;
    if (const std::optional<FileChoice> chosen = FileDialogs().choose(this, ask)) {
        // setText() does not count as finished editing, so the world is read by hand here. A
        // cancelled dialog leaves field and zones as they were.
        textWorld_->setText(QDir::toNativeSeparators(chosen->fullName));
        readWorld();
    }
}

// Zones and dialect are read first, since the number and the span proposed afterwards depend on
// both. A number already in the field is kept, and its span is proposed anew for this world.
void formNewZone::readWorld() {
    zones_ = ZonesOfWorld(ToFsPath(world()));
    dialects_->select(static_cast<int>(WorldDialect(world())));
    showDialectFields();
    // The first number no zone of the world has, above the highest zone below 100 that
    // the world holds: the numbers builders' zones take next.
    if (textZoneNumber_->text().isEmpty() || !FieldNumber(textZoneNumber_)) {
        for (std::int32_t n = 1; n <= HighestVnum(dialect()) / 100; ++n) {
            const bool taken = std::any_of(zones_.begin(), zones_.end(),
                                           [n](const ZoneOfWorld& z) { return z.number == n; });
            if (!taken && ProposedSpan(zones_, n, dialect())) {
                textZoneNumber_->setText(QString::number(n));
                break;
            }
        }
    }
    numberEdited();
}

// Replaces whatever span was typed, so a span of the builder's own lasts until the number changes
// again. With no number, or no span for it, both fields are emptied and request() gives -1 for
// them.
void formNewZone::numberEdited() {
    const std::optional<std::int64_t> number = FieldNumber(textZoneNumber_);
    const auto span =
        number ? ProposedSpan(zones_, static_cast<std::int32_t>(*number), dialect()) : std::nullopt;
    textBottom_->setText(span ? QString::number(span->first) : QString());
    textTop_->setText(span ? QString::number(span->second) : QString());
    showPlan();
}

void formNewZone::showDialectFields() {
    const bool tba = dialects_->selected().value_or(0) == static_cast<int>(Dialect::Tba);
    for (QWidget* field :
         {static_cast<QWidget*>(labelBuilders_), static_cast<QWidget*>(textBuilders_),
          static_cast<QWidget*>(frameZoneFlags_), static_cast<QWidget*>(frameLevels_)}) {
        field->setVisible(tba);
    }
}

Dialect formNewZone::dialect() const {
    return dialects_->selected().value_or(0) == static_cast<int>(Dialect::Tba) ? Dialect::Tba
                                                                               : Dialect::Circle;
}

NewZoneRequest formNewZone::request() const {
    NewZoneRequest r;
    r.world = ToFsPath(world());
    r.dialect = dialect();
    ZoneHeader& h = r.header;
    h.number = Number(textZoneNumber_, -1);
    h.name = FromDisplay(textName_->text());
    h.bottom = Number(textBottom_, -1);
    h.top = Number(textTop_, -1);
    h.lifespan = Number(textLifespan_, 30);
    h.resetMode = resetModes_->selected().value_or(2);
    // The tbaMUD fields keep their text while hidden, so they are read for that dialect only;
    // otherwise values typed before switching to CircleMUD would slip into the header.
    if (r.dialect == Dialect::Tba) {
        h.builders = FromDisplay(textBuilders_->text());
        h.flags[0] = zoneFlags_->flagString(0);
        h.minLevel = Number(textMinLevel_, -1);
        h.maxLevel = Number(textMaxLevel_, -1);
        // The header has levels as soon as a flag is ticked or either level is given. Lowest 10
        // with Highest empty gives 10 and -1, which counts; no flag and both fields empty gives -1
        // twice, which does not.
        h.hasLevels = ReadFlagString(h.flags[0]) != 0 || h.minLevel != -1 || h.maxLevel != -1;
    }
    return r;
}

void formNewZone::showPlan() {
    // Makes the plan only to describe it and keeps nothing of it. An error that concerns no file
    // is shown by its message alone, since there is no file name to put with it.
    const Result<NewZonePlan> plan = PlanNewZone(request());
    if (!plan) {
        labelFiles_->setText(QStringLiteral("Cannot be made: ") +
                             ToDisplay(plan.error().file.empty() ? plan.error().message
                                                                 : FormatError(plan.error())));
        return;
    }
    QStringList lines;
    const QDir top(world());
    for (const NewZoneWrite& write : plan.value().writes) {
        // Paths are shown from the world folder on: with the world /lib/world, the file
        // /lib/world/zon/30.zon is listed as zon/30.zon.
        const QString file = QDir::toNativeSeparators(top.relativeFilePath(FromFsPath(write.path)));
        lines << (write.isIndex ? QStringLiteral("adds a line to %1").arg(file)
                                : QStringLiteral("creates %1").arg(file));
    }
    labelFiles_->setText(lines.join(u'\n'));
}

void formNewZone::create() {
    if (textName_->text().trimmed().isEmpty()) {
        ShowMessage(this, QStringLiteral("New Zone"), QStringLiteral("The zone needs a name."));
        textName_->setFocus();
        return;
    }
    const NewZoneRequest asked = request();
    // Planned again from the fields as they are now: edits of the lifespan, builders, flags and
    // levels do not refresh the list shown, and the world's files may have changed since.
    const Result<NewZonePlan> plan = PlanNewZone(asked);
    if (!plan) {
        ShowMessage(this, QStringLiteral("New Zone"),
                    QStringLiteral("The zone cannot be made: ") +
                        ToDisplay(plan.error().file.empty() ? plan.error().message
                                                            : FormatError(plan.error())) +
                        QStringLiteral("."));
        return;
    }
    // What takes the zone back: the indexes as they are before it.
    const Result<NewZoneUndo> undo = UndoOf(plan.value());
    // The undo must be ready before the first write, because afterwards the indexes no longer hold
    // their old text. A failure here leaves the world untouched.
    if (!undo) {
        ShowMessage(this, QStringLiteral("New Zone"),
                    QStringLiteral("The zone was not made.\n") +
                        ToDisplay(FormatError(undo.error())));
        return;
    }
    if (const Status written = WriteNewZone(plan.value()); !written) {
        ShowMessage(this, QStringLiteral("New Zone"),
                    QStringLiteral("The zone was not made; every file is as it was.\n") +
                        ToDisplay(FormatError(written.error())));
        return;
    }
    // The handler is copied out of the window before finish(), so that the call after it does not
    // depend on the window. It comes last because it opens the room editor, which should find this
    // window closed.
    const Made made = made_;
    const NewZonePlan done = plan.value();
    const NewZoneUndo back = undo.value();
    finish();
    if (made) {
        made(done, back, asked.header.number);
    }
}

} // namespace zw
