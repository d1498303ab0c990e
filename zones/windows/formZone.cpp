#include "zones/windows/formZone.h"

#include "core/FileError.h"
#include "core/TextReader.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/FolderDialect.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "worlds/checks/WorldChecks.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneTables.h"
#include "zones/records/ZoneWords.h"
#include "zones/records/ZoneWriter.h"
#include "zones/windows/ZoneCommandFields.h"
#include "zones/windows/formZonePreview.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace zw {
namespace {

const QString Caption = QStringLiteral("Zone Editor");

// The fields take every number the file can hold, so that showing one never changes it.
constexpr NumberRule VnumRule{6, true, -32768, 65535};
constexpr NumberRule NumberRule32{11, true, INT32_MIN, INT32_MAX};

QLineEdit* NumberField(QWidget* parent, const char* name, const NumberRule& rule) {
    QLineEdit* field = MakeFixedField(parent, name);
    MakeNumberField(field, rule);
    return field;
}

std::int32_t Number(const QLineEdit* field, std::int32_t fallback = 0) {
    return static_cast<std::int32_t>(FieldNumber(field).value_or(fallback));
}

// The dialect of the zone files in `folder` that read, for a new file beside them.
Dialect NeighbourDialect(const QString& folder) {
    return FolderDialect(folder, ".zon", [](const std::string& path) {
        const Result<ZoneDocument> doc = LoadZone(path);
        return doc ? std::optional(doc.value().dialect) : std::nullopt;
    });
}

} // namespace

formZone::formZone(Globals& globals) : globals_(globals) {
    setObjectName(QStringLiteral("formZone"));
    setWindowTitle(Caption);

    auto* frameCommands = MakeFrame(this, "frameZoneCommands", "Commands");
    listCommands_ = MakeList(frameCommands, QStringLiteral("listZoneCommands"));
    listCommands_->setMinimumSize(560, 420);
    labelNames_ = MakeLabel(frameCommands, "labelNames", "");
    labelNames_->setWordWrap(true);
    textFind_ = MakeFindBox(frameCommands, listCommands_);
    auto* commandsLayout = new QVBoxLayout(frameCommands);
    commandsLayout->addWidget(textFind_);
    commandsLayout->addWidget(listCommands_, 1);
    commandsLayout->addWidget(labelNames_);

    buildHeader();
    command_ = std::make_unique<ZoneCommandFields>(this, names_);
    command_->onEdited([this] { HasChanged(); });

    buttonNew_ = MakeButton(this, "buttonNew", "New");
    buttonSave_ = MakeButton(this, "buttonSave", "Save");
    buttonEdit_ = MakeButton(this, "buttonEdit", "Edit");
    buttonDelete_ = MakeButton(this, "buttonDelete", "Delete");
    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonMoveUp_ = MakeButton(this, "buttonMoveUp", "Move Up");
    buttonMoveDown_ = MakeButton(this, "buttonMoveDown", "Move Down");
    buttonPreview_ = MakeButton(this, "buttonPreview", "Preview");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");

    auto* right = new QVBoxLayout;
    right->addWidget(findChild<QGroupBox*>(QStringLiteral("frameZoneHeader")));
    right->addWidget(command_->frame());
    right->addStretch();
    const StatusLine status = MakeStatusLine(this);
    statusLine_ = status.bar;
    labelFile_ = status.file;
    history_ = new QUndoStack(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameCommands, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->addLayout(
        MakeButtonRow({buttonNew_, buttonSave_, buttonEdit_, buttonDelete_, buttonClearAll_,
                       buttonMoveUp_, buttonMoveDown_, buttonPreview_},
                      {buttonDone_, buttonCancel_}),
        1, 0, 1, 2);
    layout->addWidget(statusLine_, 2, 0, 1, 2);
    // A larger window widens the list and the header's text boxes; the list takes the
    // height.
    layout->setRowStretch(0, 1);

    connect(buttonNew_, &QPushButton::clicked, this, [this] { newCommand(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonEdit_, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(buttonDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonMoveUp_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(buttonMoveDown_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(buttonPreview_, &QPushButton::clicked, this, [this] { openPreview(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(listCommands_, &QListWidget::itemSelectionChanged, this,
            [this] { updateListButtons(); });
    connect(listCommands_, &QListWidget::itemDoubleClicked, this, [this] { editSelected(); });
    PressOnDelete(listCommands_, buttonDelete_);
    setFrameCloseButton(buttonCancel_);
    InstallEditorKeys(this, EditorKeys{buttonSave_, buttonNew_, textFind_, [this] { Undo(); },
                                       [this] { Redo(); }});
    orderTabsWhenShown();

    ClearCommand();
    updateListButtons();
    buttonSave_->setEnabled(false);
    setDefaultSize();
}

formZone::~formZone() = default;

void formZone::buildHeader() {
    auto* frame = MakeFrame(this, "frameZoneHeader", "Zone");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    const auto addRow = [&](const char* name, const char* caption, QWidget* field) {
        grid->addWidget(MakeLabel(frame, name, caption), row, 0);
        grid->addWidget(field, row, 1, 1, 3);
        ++row;
    };
    textName_ = MakeTextField(frame, "textName");
    addRow("labelName", "Name", textName_);
    textBuilders_ = MakeTextField(frame, "textBuilders");
    addRow("labelBuilders", "Builders", textBuilders_);

    textBottom_ = NumberField(frame, "textBottom", VnumRule);
    textTop_ = NumberField(frame, "textTop", VnumRule);
    grid->addWidget(MakeLabel(frame, "labelBottom", "Bottom VNum"), row, 0);
    grid->addWidget(textBottom_, row, 1);
    grid->addWidget(MakeLabel(frame, "labelTop", "Top VNum"), row, 2);
    grid->addWidget(textTop_, row, 3);
    ++row;
    textLifespan_ = NumberField(frame, "textLifespan", NumberRule32);
    addRow("labelLifespan", "Lifespan (minutes)", textLifespan_);

    auto* frameReset = MakeFrame(frame, "frameResetMode", "Reset Mode");
    resetModes_ = std::make_unique<OptionGroup>(frameReset, ResetModeTable, 3);
    resetModes_->onClicked([this](int) { headerChanged(); });
    grid->addWidget(frameReset, row++, 0, 1, 4);

    frameDialect_ = MakeFrame(frame, "frameDialect", "Server");
    dialects_ = std::make_unique<OptionGroup>(frameDialect_, DialectTable, 2);
    dialects_->onClicked([this](int) {
        headerChanged();
        updateDialectFields();
        showFileStatus();
    });
    grid->addWidget(frameDialect_, row++, 0, 1, 4);

    frameZoneFlags_ = MakeFrame(frame, "frameZoneFlags", "Zone Flags");
    zoneFlags_ = std::make_unique<FlagBoxes>(frameZoneFlags_, ZoneFlagTable, 3);
    zoneFlags_->onClicked([this] { headerChanged(); });
    grid->addWidget(frameZoneFlags_, row++, 0, 1, 4);

    frameLevels_ = MakeFrame(frame, "frameLevels", "Level Range");
    auto* levels = new QHBoxLayout(frameLevels_);
    textMinLevel_ = NumberField(frameLevels_, "textMinLevel", NumberRule32);
    textMaxLevel_ = NumberField(frameLevels_, "textMaxLevel", NumberRule32);
    levels->addWidget(MakeLabel(frameLevels_, "labelMinLevel", "Lowest"));
    levels->addWidget(textMinLevel_);
    levels->addWidget(MakeLabel(frameLevels_, "labelMaxLevel", "Highest"));
    levels->addWidget(textMaxLevel_);
    grid->addWidget(frameLevels_, row++, 0, 1, 4);

    for (QLineEdit* field : {textName_, textBuilders_, textBottom_, textTop_, textLifespan_,
                             textMinLevel_, textMaxLevel_}) {
        connect(field, &QLineEdit::textEdited, this, [this] { headerChanged(); });
    }
}

QString formZone::filePath() const {
    return folder_ + QString::number(zone_) + QStringLiteral(".zon");
}

std::string formZone::diskPath() const {
    return ToFsPath(filePath());
}

Dialect formZone::dialect() const {
    return dialects_->selected().value_or(0) == 1 ? Dialect::Tba : Dialect::Circle;
}

void formZone::NewFile(int zone) {
    zone_ = zone;
    folder_ = globals_.worldDir;
    doc_ = ZoneDocument{};
    doc_.dialect = NeighbourDialect(folder_);
    doc_.header.number = zone;
    doc_.header.hasBuilders = doc_.dialect == Dialect::Tba;
    doc_.header.bottom = zone * 100;
    doc_.header.top = zone * 100 + 99;
    names_ = WorldNames(globals_, diskPath());
    // A file there already was offered for replacing in the file dialog: the first Save
    // replaces it unless another program changes it in the meantime.
    file_.take(diskPath());
    command_->refreshPickers();
    neverSaved_ = true;
    openFindings_.clear();
    fillHeader();
    fillList();
    ClearCommand();
    changed_ = false;
    commandChanged_ = false;
    buttonSave_->setEnabled(false);
    history_->clear();
}

Status formZone::LoadFile(int zone) {
    zone_ = zone;
    folder_ = globals_.worldDir;
    return readZoneFile();
}

Status formZone::readZoneFile() {
    const std::string path = diskPath();
    const Result<std::string> data = file_.read(path);
    if (!data) {
        return data.error();
    }
    Result<ZoneDocument> read = ParseZone(data.value(), BareFileName(path));
    if (!read) {
        return read.error();
    }
    doc_ = std::move(read.value());
    names_ = WorldNames(globals_, path);
    command_->refreshPickers();
    neverSaved_ = false;
    openFindings_ = CheckZone(doc_, names_);
    findingsShown_ = openFindings_.empty();
    fillHeader();
    fillList();
    ClearCommand();
    changed_ = false;
    commandChanged_ = false;
    buttonSave_->setEnabled(false);
    // Its steps are of the file as it was.
    history_->clear();
    return Done{};
}

void formZone::showEvent(QShowEvent* event) {
    FileWindow::showEvent(event);
    if (findingsShown_) {
        return;
    }
    // The findings of the file read, once the window stands.
    findingsShown_ = true;
    QString text = QFileInfo(filePath()).fileName() + QStringLiteral(":");
    for (const ZoneFinding& finding : openFindings_) {
        text += QLatin1Char('\n') + ToDisplay(FindingText(finding));
    }
    ShowMessage(this, QStringLiteral("Zone Check"), text);
}

void formZone::fillHeader() {
    filling_ = true;
    const ZoneHeader& h = doc_.header;
    textName_->setText(ToDisplay(h.name));
    textBuilders_->setText(ToDisplay(h.builders));
    textBottom_->setText(QString::number(h.bottom));
    textTop_->setText(QString::number(h.top));
    textLifespan_->setText(QString::number(h.lifespan));
    if (!resetModes_->select(h.resetMode)) {
        resetModes_->selectNone();
    }
    dialects_->select(doc_.dialect == Dialect::Tba ? 1 : 0);
    loadedFlags_ = ReadFlagString(h.flags[0]);
    zoneFlags_->show(loadedFlags_);
    textMinLevel_->setText(QString::number(h.minLevel));
    textMaxLevel_->setText(QString::number(h.maxLevel));
    updateDialectFields();
    setWindowTitle(QStringLiteral("%1 [%2, %3]")
                       .arg(Caption, QFileInfo(filePath()).fileName(),
                            QString::fromLatin1(DialectName(doc_.dialect))));
    showFileStatus();
    filling_ = false;
}

void formZone::showFileStatus() {
    ShowFileStatus(labelFile_, filePath(), dialect());
}

QString formZone::lastAction() const {
    return statusLine_->currentMessage();
}

void formZone::updateDialectFields() {
    const bool tba = dialect() == Dialect::Tba;
    frameDialect_->setEnabled(neverSaved_);
    textBuilders_->setEnabled(tba);
    frameZoneFlags_->setEnabled(tba);
    frameLevels_->setEnabled(tba);
    command_->setDialect(dialect());
}

void formZone::fillList() {
    const int keep = listCommands_->currentRow();
    listCommands_->clear();
    for (const std::string& line : CommandListWords(doc_.commands(), names_)) {
        listCommands_->addItem(ToDisplay(line));
    }
    if (keep >= 0 && keep < listCommands_->count()) {
        listCommands_->setCurrentRow(keep);
    }
    ApplyFind(textFind_, listCommands_);
    QString names = QStringLiteral("Names from %1 files").arg(names_.filesRead.size());
    if (!names_.skipped.empty()) {
        QStringList skipped;
        for (const Error& error : names_.skipped) {
            skipped << ToDisplay(error.file);
        }
        names += QStringLiteral("; not read: ") + skipped.join(QStringLiteral(", "));
    }
    labelNames_->setText(names);
    labelNames_->setToolTip(names);
    updateListButtons();
}

int formZone::selectedRow() const {
    const auto selected = listCommands_->selectedItems();
    return selected.size() == 1 ? listCommands_->row(selected.constFirst()) : -1;
}

void formZone::updateListButtons() {
    const int row = selectedRow();
    buttonEdit_->setEnabled(row >= 0);
    buttonDelete_->setEnabled(row >= 0);
    buttonMoveUp_->setEnabled(row > 0);
    buttonMoveDown_->setEnabled(row >= 0 && row + 1 < listCommands_->count());
}

void formZone::HasChanged() {
    if (filling_) {
        return;
    }
    commandChanged_ = true;
    headerChanged();
}

void formZone::headerChanged() {
    if (filling_) {
        return;
    }
    changed_ = true;
    buttonSave_->setEnabled(true);
}

void formZone::ClearCommand() {
    command_->clear();
    current_ = -1;
    insertAt_ = doc_.commandCount();
}

void formZone::showFinding(const Finding& finding) {
    int found = -1;
    for (int i = 0; i < doc_.commandCount(); ++i) {
        const int line = doc_.command(i).line;
        if (line > 0 && line <= finding.line) {
            found = i;
        }
    }
    if (found >= 0) {
        listCommands_->setCurrentRow(found);
        LoadCommand(found);
    }
}

void formZone::LoadCommand(int index) {
    if (index < 0 || index >= doc_.commandCount()) {
        return;
    }
    command_->show(doc_.command(index));
    current_ = index;
    insertAt_ = index + 1;
    commandChanged_ = false;
}

QString formZone::invalidFields() const {
    const auto bottom = FieldNumber(textBottom_);
    const auto top = FieldNumber(textTop_);
    if (!bottom || !top || !FieldNumber(textLifespan_)) {
        return QStringLiteral("Bottom VNum, Top VNum and Lifespan must be whole numbers.");
    }
    if ((*bottom & 0xFFFF) > (*top & 0xFFFF)) {
        return QStringLiteral("Bottom VNum must not be above Top VNum.");
    }
    if (!resetModes_->selected()) {
        return QStringLiteral("Choose a Reset Mode.");
    }
    if (textName_->text().startsWith(QLatin1Char('*')) ||
        textBuilders_->text().startsWith(QLatin1Char('*'))) {
        return QStringLiteral("The name and builders must not begin with '*': the server would "
                              "pass over their line.");
    }
    return command_->invalidField();
}

void formZone::storeHeader(ZoneHeader& h) const {
    h.name = FromDisplay(textName_->text());
    h.builders = FromDisplay(textBuilders_->text());
    h.bottom = Number(textBottom_);
    h.top = Number(textTop_);
    h.lifespan = Number(textLifespan_);
    h.resetMode = resetModes_->selected().value_or(h.resetMode);
    if (dialect() == Dialect::Tba) {
        h.hasBuilders = true;
        const std::string flags = zoneFlags_->flagString(loadedFlags_);
        if (ReadFlagString(flags) != ReadFlagString(h.flags[0])) {
            h.flags[0] = flags;
        }
        h.minLevel = Number(textMinLevel_, -1);
        h.maxLevel = Number(textMaxLevel_, -1);
    }
}

QString formZone::commandTitle(const ZoneCommand& c, int index) const {
    return QStringLiteral("Command %1 (%2)")
        .arg(index + 1)
        .arg(ToDisplay(CommandWords(c, names_, true)));
}

void formZone::Save() {
    if (const QString problem = invalidFields(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    ZoneDocument next = doc_;
    if (neverSaved_) {
        next.dialect = dialect();
    }
    storeHeader(next.header);
    int index = -1;
    QStringList problems;
    if (command_->type()) {
        ZoneCommand command = current_ >= 0 ? next.command(current_) : ZoneCommand{};
        if (current_ < 0) {
            command.note.clear();
        }
        command_->store(command);
        if (command.note.empty()) {
            command.note = NoteFor(command, names_);
        }
        if (current_ >= 0) {
            next.command(current_) = command;
            index = current_;
        } else {
            index = next.insertCommand(std::min(insertAt_, next.commandCount()), command);
        }
        for (const ZoneFinding& finding : CheckZone(next, names_)) {
            if (finding.command == index) {
                problems << ToDisplay(finding.message);
            }
        }
    }
    // One question for the Save: what the zone's checks say of the command, and the
    // errors the world checks would find in the world with the file saved.
    const QStringList worldErrors =
        WorldCheckErrors(globals_, diskPath(), FormatZone(next), next.header.number);
    if (!problems.isEmpty() || !worldErrors.isEmpty()) {
        QString text;
        if (!problems.isEmpty()) {
            text = commandTitle(next.command(index), index) + QStringLiteral(":\n") +
                   problems.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        if (!worldErrors.isEmpty()) {
            text += worldErrors.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        if (!AskYesNo(this, QStringLiteral("Zone Check"), text + QStringLiteral("Save Anyway?"))) {
            return;
        }
    }
    const ZoneDocument before = doc_;
    const int rowBefore = current_;
    if (!writeDocument(next)) {
        return;
    }
    QString what = QStringLiteral("Zone %1").arg(zone_);
    if (index >= 0) {
        what += QStringLiteral(": ") + commandTitle(doc_.command(index), index);
    }
    recordStep(QStringLiteral("Save"), QStringLiteral("Saved"), what, before, rowBefore, index);
    if (index >= 0) {
        listCommands_->setCurrentRow(index);
        LoadCommand(index);
    }
    changed_ = false;
    commandChanged_ = false;
    buttonSave_->setEnabled(false);
}

bool formZone::writeDocument(const ZoneDocument& next) {
    const std::string path = diskPath();
    if (!WriteAndReadBack(
            this, file_, path, next, [this] { reload(); }, WriteZone,
            [&path](const std::string& bytes) { return ParseZone(bytes, BareFileName(path)); },
            doc_)) {
        return false;
    }
    neverSaved_ = false;
    const int keepCurrent = current_;
    const bool keepChanged = changed_;
    fillHeader();
    fillList();
    current_ = keepCurrent;
    changed_ = keepChanged;
    return true;
}

void formZone::reload() {
    // LoadFile clears the history: its steps are of the file as it was.
    if (const Status read = readZoneFile(); !read) {
        ShowReloadFailed(this, ToDisplay(FormatError(read.error())));
    }
}

bool formZone::discardAsked() {
    return AskYesNo(this, QStringLiteral("Command Not Saved"),
                    QStringLiteral("Changes to Command Not Saved.\nDiscard Changes?"));
}

std::function<void()> formZone::restoreTo(ZoneDocument doc, int row) {
    auto kept = std::make_shared<const ZoneDocument>(std::move(doc));
    return [this, kept, row] {
        doc_ = *kept;
        stepRow_ = row;
    };
}

void formZone::recordStep(const QString& verb, const QString& done, const QString& what,
                          const ZoneDocument& before, int rowBefore, int rowAfter) {
    history_->push(new DocumentStep(verb + QLatin1Char(' ') + what, zone_,
                                    restoreTo(before, rowBefore), restoreTo(doc_, rowAfter)));
    statusLine_->showMessage(done + QLatin1Char(' ') + what);
}

void formZone::Undo() {
    moveInHistory(true);
}

void formZone::Redo() {
    moveInHistory(false);
}

void formZone::moveInHistory(bool back) {
    const QString text = NextStepText(*history_, back);
    if (text.isEmpty()) {
        return;
    }
    if (changed_ && !discardAsked()) {
        return;
    }
    // The step puts its document in place; the file is written from it, and on a failed
    // write the step goes back and the document with it.
    const ZoneDocument now = doc_;
    TakeStep(*history_, back);
    const ZoneDocument next = std::move(doc_);
    const int row = stepRow_;
    doc_ = now;
    if (!writeDocument(next)) {
        // The step goes back; the document stays as it is (as it was, or read again).
        ZoneDocument kept = std::move(doc_);
        TakeStep(*history_, !back);
        doc_ = std::move(kept);
        statusLine_->showMessage(
            (back ? QStringLiteral("Could not undo ") : QStringLiteral("Could not redo ")) + text);
        return;
    }
    statusLine_->showMessage((back ? QStringLiteral("Undid ") : QStringLiteral("Redid ")) + text);
    // The edits on the window are dropped; it shows the command the step concerned.
    if (row >= 0 && row < doc_.commandCount()) {
        listCommands_->setCurrentRow(row);
        LoadCommand(row);
    } else {
        listCommands_->clearSelection();
        ClearCommand();
    }
    changed_ = false;
    commandChanged_ = false;
    buttonSave_->setEnabled(false);
}

void formZone::newCommand() {
    if (commandChanged_ && !discardAsked()) {
        return;
    }
    const int after = current_ >= 0 ? current_ + 1 : doc_.commandCount();
    ClearCommand();
    insertAt_ = after;
    command_->selectType('M');
    commandChanged_ = false;
}

void formZone::editSelected() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    if (commandChanged_ && row != current_ && !discardAsked()) {
        return;
    }
    LoadCommand(row);
}

void formZone::deleteSelected() {
    const int row = selectedRow();
    if (row < 0 || row >= doc_.commandCount()) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  QStringLiteral("Really Delete This Command?"))) {
        return;
    }
    const ZoneDocument before = doc_;
    const QString what = commandTitle(doc_.command(row), row);
    ZoneDocument next = doc_;
    next.removeCommand(row);
    if (!writeDocument(next)) {
        return;
    }
    recordStep(QStringLiteral("Delete"), QStringLiteral("Deleted"), what, before, row, -1);
    if (current_ == row) {
        ClearCommand();
    } else if (current_ > row) {
        --current_;
    }
}

void formZone::moveSelected(int by) {
    const int row = selectedRow();
    const int other = row + by;
    if (row < 0 || other < 0 || other >= doc_.commandCount()) {
        return;
    }
    const ZoneDocument before = doc_;
    const QString what = QStringLiteral("Command %1 to %2 (%3)")
                             .arg(row + 1)
                             .arg(other + 1)
                             .arg(ToDisplay(CommandWords(doc_.command(row), names_, true)));
    ZoneDocument next = doc_;
    next.swapCommands(std::min(row, other));
    if (!writeDocument(next)) {
        return;
    }
    recordStep(QStringLiteral("Move"), QStringLiteral("Moved"), what, before, row, other);
    if (current_ == row) {
        current_ = other;
    } else if (current_ == other) {
        current_ = row;
    }
    listCommands_->setCurrentRow(other);
}

void formZone::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    ClearCommand();
    HasChanged();
}

void formZone::doneClicked() {
    doneWhenSaved(changed_, QStringLiteral("Zone"));
}

void formZone::cancel() {
    cancelAsking(changed_, QStringLiteral("Zone"));
}

void formZone::openPreview() {
    auto preview = std::make_unique<formZonePreview>();
    preview->SetupForm(QFileInfo(filePath()).fileName(), PreviewReset(doc_, names_));
    openChild(std::move(preview));
}

void formZone::onFinished() {
    globals_.ChProgDir();
}

} // namespace zw
