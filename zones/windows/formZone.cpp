/*
 * Edits one zone file: its header, its list of commands and the fields of one command. Typing
 * stays in the fields; Save, Delete and Move each make a step with an undo and a redo, apply it to
 * the document, which other windows may share, and then commit it. current_ is the command in the
 * fields, or -1 for a new one that goes in at insertAt_, and it must follow every change of the
 * list. commandChanged_ tells when dropping typing needs a question, and filling_ keeps the
 * window's own filling from counting as an edit.
 */
#include "zones/windows/formZone.h"

#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "toolkit/WorldNames.h"
#include "worlds/checks/WorldChecks.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneTables.h"
#include "zones/records/ZoneWords.h"
#include "zones/records/ZoneWriter.h"
#include "zones/windows/ZoneCommandFields.h"
#include "zones/windows/ZoneHeaderFields.h"
#include "zones/windows/formZonePreview.h"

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
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace zw {
namespace {

// The fields take every number the file can hold, so that showing one never changes it.
constexpr NumberRule VnumRule{6, true, -32768, 65535};
constexpr NumberRule NumberRule32{11, true, INT32_MIN, INT32_MAX};

// The fallback covers an empty field or one without a number. Save and workingCopy() refuse a
// missing span or lifespan beforehand, so in practice it matters for the levels, which may be
// empty.
std::int32_t Number(const QLineEdit* field, std::int32_t fallback = 0) {
    return static_cast<std::int32_t>(FieldNumber(field).value_or(fallback));
}

// The session's words for the zone editor. New's question, asked before the command
// fields are dropped, speaks of the command.
SessionKind ZoneKind() {
    return SessionKind{.word = QStringLiteral("Zone"),
                       .windowName = QStringLiteral("formZone"),
                       .designCaption = QStringLiteral("Zone Editor"),
                       .listName = QStringLiteral("listZoneCommands"),
                       .listFrameName = QStringLiteral("frameZoneCommands"),
                       .listFrameCaption = QStringLiteral("Commands"),
                       .extension = QStringLiteral(".zon"),
                       .discardWord = QStringLiteral("Command")};
}

// The open zone file at `path`. Every write is read back: the document holds the
// commands' lines as written and their numbers, which showFinding and the checks give.
std::shared_ptr<formZone::File> MakeZoneFile(const std::string& path, const QString& kindName) {
    auto file = std::make_shared<formZone::File>(
        path, kindName,
        [](std::string_view data, const std::string& name) { return ParseZone(data, name); },
        [](const ZoneDocument& doc) { return FormatZone(doc); });
    file->readBackWrites();
    return file;
}

// About what a header kept by a step takes.
std::size_t HeaderBytes(const ZoneHeader& h) {
    std::size_t total = sizeof(h) + h.name.size() + h.builders.size();
    for (const std::string& line : h.lines) {
        total += sizeof(line) + line.size();
    }
    return total;
}

} // namespace

formZone::formZone(Globals& globals) : EditingSession(globals, ZoneKind()) {
    listSelect_->setMinimumSize(560, 420);
    worldNames_ = new NamesOfWorld(globals_, frameSelect_);
    auto* commandsLayout = static_cast<QVBoxLayout*>(frameSelect_->layout());
    commandsLayout->setStretchFactor(listSelect_, 1);
    commandsLayout->addWidget(worldNames_->label());

    // The header's frame must exist before the layout below looks it up by name, and the names
    // before the command fields, which keep a reference to them.
    buildHeader();
    command_ = std::make_unique<ZoneCommandFields>(this, worldNames_->names());
    // The commands' words and the pickers follow the world's other files.
    worldNames_->onChanged([this] {
        command_->refreshPickers();
        fillList();
    });
    command_->onEdited([this] { commandEdited(); });
    // The pickers list first the records of the span the header shows, once it is typed.
    for (QLineEdit* field : {textBottom_, textTop_}) {
        // Setting the span fills the pickers again, so this waits for the end of the typing, and
        // for both numbers: half a span would sort the records wrongly.
        connect(field, &QLineEdit::editingFinished, this, [this] {
            const auto bottom = FieldNumber(textBottom_);
            const auto top = FieldNumber(textTop_);
            if (bottom && top) {
                command_->setZoneSpan(static_cast<std::int32_t>(*bottom),
                                      static_cast<std::int32_t>(*top));
            }
        });
    }

    buttonMoveUp_ = MakeButton(this, "buttonMoveUp", "Move Up");
    buttonMoveDown_ = MakeButton(this, "buttonMoveDown", "Move Down");
    buttonPreview_ = MakeButton(this, "buttonPreview", "Preview");

    auto* right = new QVBoxLayout;
    right->addWidget(findChild<QGroupBox*>(QStringLiteral("frameZoneHeader")));
    right->addWidget(command_->frame());
    right->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect_, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->addLayout(makeEditorButtonRow({buttonMoveUp_, buttonMoveDown_, buttonPreview_}), 1, 0,
                      1, 2);
    layout->addWidget(statusLine_, 2, 0, 1, 2);
    // A larger window widens the list and the header's text boxes; the list takes the
    // height.
    layout->setRowStretch(0, 1);

    connect(buttonMoveUp_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(buttonMoveDown_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(buttonPreview_, &QPushButton::clicked, this, [this] { openPreview(); });

    ClearCommand();
    selectionChanged();
    setDefaultSize();
}

formZone::~formZone() = default;

void formZone::buildHeader() {
    auto* frame = MakeFrame(this, "frameZoneHeader", "Zone");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // The grid has six columns: a text row gives its field the last five, while the row of the
    // vnums and the lifespan holds three pairs of caption and field. Each call moves `row` on for
    // the rows added after it.
    const auto addRow = [&](const char* name, const char* caption, QWidget* field) {
        grid->addWidget(MakeLabel(frame, name, caption), row, 0);
        grid->addWidget(field, row, 1, 1, 5);
        ++row;
    };
    textName_ = MakeTextField(frame, "textName");
    addRow("labelName", "Name", textName_);
    textBuilders_ = MakeTextField(frame, "textBuilders");
    addRow("labelBuilders", "Builders", textBuilders_);

    textBottom_ = MakeZoneNumberField(frame, "textBottom", VnumRule);
    textTop_ = MakeZoneNumberField(frame, "textTop", VnumRule);
    grid->addWidget(MakeLabel(frame, "labelBottom", "Bottom VNum"), row, 0);
    grid->addWidget(textBottom_, row, 1);
    grid->addWidget(MakeLabel(frame, "labelTop", "Top VNum"), row, 2);
    grid->addWidget(textTop_, row, 3);
    textLifespan_ = MakeZoneNumberField(frame, "textLifespan", NumberRule32);
    grid->addWidget(MakeLabel(frame, "labelLifespan", "Lifespan (minutes)"), row, 4);
    grid->addWidget(textLifespan_, row, 5);
    ++row;

    auto* frameReset = MakeFrame(frame, "frameResetMode", "Reset Mode");
    resetModes_ = std::make_unique<OptionGroup>(frameReset, ResetModeTable, 3);
    resetModes_->onClicked([this](int) { headerEdited(); });
    grid->addWidget(frameReset, row, 0, 1, 3);

    frameDialect_ = MakeFrame(frame, "frameDialect", "Server");
    dialects_ = std::make_unique<OptionGroup>(frameDialect_, DialectTable, 2);
    dialects_->onClicked([this](int) { dialectChosen(); });
    grid->addWidget(frameDialect_, row++, 3, 1, 3);

    frameZoneFlags_ = MakeFrame(frame, "frameZoneFlags", "Zone Flags");
    zoneFlags_ = std::make_unique<FlagBoxes>(frameZoneFlags_, ZoneFlagTable, 3);
    zoneFlags_->onClicked([this] { headerEdited(); });
    grid->addWidget(frameZoneFlags_, row, 0, 1, 3);

    const LevelRangeFields levels = MakeLevelRange(frame);
    frameLevels_ = levels.frame;
    textMinLevel_ = levels.lowest;
    textMaxLevel_ = levels.highest;
    grid->addWidget(frameLevels_, row++, 3, 1, 3, Qt::AlignTop);

    for (QLineEdit* field : {textName_, textBuilders_, textBottom_, textTop_, textLifespan_,
                             textMinLevel_, textMaxLevel_}) {
        // textEdited does not fire for setText(), so filling these fields from the document is no
        // edit.
        connect(field, &QLineEdit::textEdited, this, [this] { headerEdited(); });
    }
}

// Lets the rest of the window read a document before a file is open, after a failed open and once
// the window has finished. The empty one is shared by all zone windows and is never written to.
const ZoneDocument& formZone::document() const {
    static const ZoneDocument none;
    return shared_ ? shared_->document() : none;
}

// Option 1 is tbaMUD, as fillHeader() selects it; no choice counts as CircleMUD.
Dialect formZone::dialect() const {
    return dialects_->selected().value_or(0) == 1 ? Dialect::Tba : Dialect::Circle;
}

// The status can be dropped: a fresh file is not read from the disk, and open() has no failing
// return on that path.
void formZone::NewFile(int zone) {
    open(zone, true);
}

// Works only until the first save. It changes the document directly and leaves no step to undo,
// since the dialect belongs to how the new file begins; the builders line comes and goes with it.
void formZone::setNewFileDialect(Dialect dialect) {
    if (!shared_ || !neverSaved_) {
        return;
    }
    ZoneDocument& doc = shared_->document();
    doc.dialect = dialect;
    doc.header.hasBuilders = dialect == Dialect::Tba;
    fillHeader();
}

Status formZone::LoadFile(int zone) {
    return open(zone, false);
}

Status formZone::open(int zone, bool fresh) {
    // The window lets go of the file it showed: a file no other window holds is read
    // afresh, with a history of its own.
    detach();
    shared_.reset();
    aimAt(zone);
    const std::string path = zonePath(zone);
    if (fresh) {
        shared_ = MakeZoneFile(path, kind_.word);
        ZoneDocument& doc = shared_->document();
        // CircleMUD 3's until the main window tells the dialect of the world it joins.
        doc.dialect = Dialect::Circle;
        doc.header.number = zone;
        doc.header.hasBuilders = false;
        // Zone 30 spans 3000 to 3099.
        doc.header.bottom = zone * 100;
        doc.header.top = zone * 100 + 99;
        // A file there already was offered for replacing in the file dialog: the first
        // Save replaces it unless another program changes it in the meantime.
        shared_->disk().take(path);
        globals_.documents->add(shared_);
    } else {
        Result<std::shared_ptr<File>> opened = openShared<File>(
            path, [this](const std::string& at) { return MakeZoneFile(at, kind_.word); });
        if (!opened) {
            return opened.error();
        }
        shared_ = opened.value();
    }
    // The names are read before CheckZone(), which takes them, and before the list's words are
    // made from them. neverSaved_ is set before fillHeader(), which enables the server options by
    // it.
    worldNames_->read(path);
    command_->refreshPickers();
    neverSaved_ = fresh;
    openFindings_ = fresh ? std::vector<ZoneFinding>{} : CheckZone(document(), names());
    findingsShown_ = openFindings_.empty();
    attach(zone, shared_);
    fillHeader();
    ClearCommand();
    commandChanged_ = false;
    return Done{};
}

// A window gets a show event each time it appears, so findingsShown_ limits the message to the
// first one after an open. It is set before the message box, which runs its own event loop and
// could otherwise let a second event repeat it.
void formZone::showEvent(QShowEvent* event) {
    EditingSession::showEvent(event);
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
    fillHeader(document().header);
}

// The fields come from `h` but the dialect from the document, so restoreWorkingCopy() can show a
// recovered header without changing the file. filling_ is false at the end whatever it was before,
// so a caller that needs the guard itself must set it after this call.
void formZone::fillHeader(const ZoneHeader& h) {
    filling_ = true;
    const ZoneDocument& doc = document();
    textName_->setText(ToDisplay(h.name));
    textBuilders_->setText(ToDisplay(h.builders));
    textBottom_->setText(QString::number(h.bottom));
    textTop_->setText(QString::number(h.top));
    textLifespan_->setText(QString::number(h.lifespan));
    command_->setZoneSpan(h.bottom, h.top);
    // A reset mode without an option leaves none chosen. invalidFields() then asks for one, so an
    // odd number in the file is never replaced unnoticed.
    if (!resetModes_->select(h.resetMode)) {
        resetModes_->selectNone();
    }
    dialects_->select(doc.dialect == Dialect::Tba ? 1 : 0);
    // The bits as shown are kept because storeHeader() hands them back to flagString() when it
    // reads the boxes.
    loadedFlags_ = ReadFlagString(h.flags[0]);
    zoneFlags_->show(loadedFlags_);
    textMinLevel_->setText(QString::number(h.minLevel));
    textMaxLevel_->setText(QString::number(h.maxLevel));
    updateDialectFields();
    setWindowTitle(QStringLiteral("%1 [%2, %3]")
                       .arg(kind_.designCaption, QFileInfo(filePath()).fileName(),
                            QString::fromLatin1(DialectName(doc.dialect))));
    showFileStatus();
    filling_ = false;
}

// Other header fields wait for Save, but the dialect goes into the document at once: steps carry
// the header and commands only, and the checks and the writing take the dialect from the document.
void formZone::dialectChosen() {
    headerEdited();
    // Only a file not written yet offers the choice: it is written in the dialect chosen.
    if (shared_ && neverSaved_) {
        shared_->document().dialect = dialect();
        showFileStatus();
    }
    updateDialectFields();
}

// The choice of server is open only until the first save. The builders' caption is found by its
// name because buildHeader() keeps no pointer to it, and the command fields follow since T and V
// are tbaMUD's.
void formZone::updateDialectFields() {
    const bool tba = dialect() == Dialect::Tba;
    frameDialect_->setEnabled(neverSaved_);
    // tbaMUD's header fields take no room on a CircleMUD file's window.
    for (QWidget* field :
         {static_cast<QWidget*>(textBuilders_),
          findChild<QWidget*>(QStringLiteral("labelBuilders")),
          static_cast<QWidget*>(frameZoneFlags_), static_cast<QWidget*>(frameLevels_)}) {
        field->setEnabled(tba);
        field->setVisible(tba);
    }
    command_->setDialect(dialect());
}

int formZone::itemCount() const {
    return document().commandCount();
}

QString formZone::itemLine(int index) const {
    // The last argument is true for the first command, which has none before it to depend on.
    // commandTitle() passes true for every command, as a title stands by itself.
    return ToDisplay(CommandWords(document().command(index), names(), index == 0));
}

// With nothing selected the row is -1 and both buttons are off. In a list of five, row 0 can only
// move down and row 4 only up.
void formZone::selectionChanged() {
    EditingSession::selectionChanged();
    const int row = selectedRow();
    buttonMoveUp_->setEnabled(row > 0);
    buttonMoveDown_->setEnabled(row >= 0 && row + 1 < listSelect_->count());
}

// A changed command sets two marks: commandChanged_, which makes New and Edit ask before dropping
// the fields, and the window's own mark, which header edits set as well.
void formZone::commandEdited() {
    if (filling_) {
        return;
    }
    commandChanged_ = true;
    headerEdited();
}

void formZone::headerEdited() {
    if (!filling_) {
        HasChanged();
    }
}

// Leaves the fields ready for a command that is not in the list yet, to be added at the end.
// newItem() and restoreWorkingCopy() set insertAt_ afterwards when it belongs elsewhere.
void formZone::ClearCommand() {
    command_->clear();
    current_ = -1;
    insertAt_ = document().commandCount();
}

void formZone::showFinding(const Finding& finding) {
    int found = -1;
    for (int i = 0; i < document().commandCount(); ++i) {
        const int line = document().command(i).line;
        if (line > 0 && line <= finding.line) {
            found = i;
        }
    }
    if (found >= 0) {
        selectLine(found);
        LoadCommand(found);
    }
}

// An index outside the list leaves the fields alone. insertAt_ is set behind the command shown,
// and the typing mark is cleared because the fields now match the document.
void formZone::LoadCommand(int index) {
    if (index < 0 || index >= document().commandCount()) {
        return;
    }
    command_->show(document().command(index));
    current_ = index;
    insertAt_ = index + 1;
    commandChanged_ = false;
}

// Gives the first problem found, or an empty text when storeHeader() and the command's store() may
// run. Save shows it, while workingCopy() just makes no copy.
QString formZone::invalidFields() const {
    const auto bottom = FieldNumber(textBottom_);
    const auto top = FieldNumber(textTop_);
    if (!bottom || !top || !FieldNumber(textLifespan_)) {
        return QStringLiteral("Bottom VNum, Top VNum and Lifespan must be whole numbers.");
    }
    // The vnums are compared by their low 16 bits, so a negative number counts as the unsigned one
    // with the same bits: -1 becomes 65535, and a span of 0 to -1 passes while 100 to 50 does not.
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

// Writes over a header that already holds the stored values, so what the fields do not show is
// kept. For a CircleMUD file the flags and levels stay as they are, because their boxes are
// hidden.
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
        // Compared by their bits and not as text: a file that spells the same flags another way
        // keeps its spelling, and the header does not count as changed.
        if (ReadFlagString(flags) != ReadFlagString(h.flags[0])) {
            h.flags[0] = flags;
        }
        // An empty level is stored as -1, the same value formNewZone gives for a level left out.
        h.minLevel = Number(textMinLevel_, -1);
        h.maxLevel = Number(textMaxLevel_, -1);
    }
}

QString formZone::commandTitle(const ZoneCommand& c, int index) const {
    return QStringLiteral("Command %1 (%2)")
        .arg(index + 1)
        .arg(ToDisplay(CommandWords(c, names(), true)));
}

// Only builds the step; the caller runs redo() to apply it. It must be called before the document
// changes, since it takes the present header as the one to go back to. `rowBefore` is the row to
// show after an undo and `row` after a redo, with -1 for none.
HistoryStep formZone::makeStep(ZoneSplice splice, std::optional<ZoneHeader> header, int rowBefore,
                               int row) {
    // What the step keeps: the entries it changed and the header before and after, when
    // it changed that. Undo and redo share it.
    struct Change {
        ZoneSplice commands;
        std::unique_ptr<const std::pair<ZoneHeader, ZoneHeader>> header;
    };
    // Shared because undo and redo each hold it and std::function needs what it holds to be
    // copyable, which the unique pointer inside the change is not.
    auto change = std::make_shared<Change>();
    change->commands = std::move(splice);
    HistoryStep step;
    step.bytes = sizeof(Change) + change->commands.bytes();
    if (header) {
        change->header = std::make_unique<const std::pair<ZoneHeader, ZoneHeader>>(
            document().header, std::move(*header));
        step.bytes += HeaderBytes(change->header->first) + HeaderBytes(change->header->second);
    }
    // The steps live in the file's history: they reach the document through the file.
    File* file = shared_.get();
    // The plain pointer is enough, as the file owns its history and so outlives the steps; a
    // shared pointer would make the file keep itself alive. Commands and header change together,
    // in both directions.
    const auto make = [file, change](bool back) {
        ZoneDocument& doc = file->document();
        doc.apply(change->commands, back);
        if (change->header) {
            doc.header = back ? change->header->first : change->header->second;
        }
    };
    step.vnum = zoneNumber();
    step.rowBefore = rowBefore;
    step.row = row;
    step.undo = [make] { make(true); };
    step.redo = [make] { make(false); };
    return step;
}

// Makes two texts from one `what`: "Save Zone 30" names the step in the history and "Saved Zone
// 30" reports it. On false the callers return at once and leave current_ and the fields as they
// are.
bool formZone::commitAs(HistoryStep step, const QString& verb, const QString& done,
                        const QString& what) {
    step.text = verb + QLatin1Char(' ') + what;
    return commit(std::move(step), done + QLatin1Char(' ') + what);
}

// Stores header and command as one step, so a single undo takes back both. The step is applied
// first, then checked, and undone again if the builder declines.
void formZone::Save() {
    if (const QString problem = invalidFields(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    const ZoneDocument& doc = document();
    std::optional<ZoneHeader> header = doc.header;
    storeHeader(*header);
    // An unchanged header is left out, so the step does not carry two equal copies of it.
    if (header->sameFields(doc.header)) {
        header.reset();
    }
    int index = -1;
    ZoneSplice splice;
    // With no type chosen only the header is saved: the splice stays empty and index stays -1,
    // which skips the command's part from here on.
    if (command_->type()) {
        // An existing command is the starting point, because store() keeps what the fields do not
        // show. A new one starts empty.
        ZoneCommand command = current_ >= 0 ? doc.command(current_) : ZoneCommand{};
        command_->store(command);
        if (command.note.empty()) {
            command.note = NoteFor(command, names());
        }
        // The list may have become shorter since insertAt_ was set, through an undo for instance:
        // 12 in a list of 10 becomes 10, the end.
        index = current_ >= 0 ? current_ : std::min(insertAt_, doc.commandCount());
        splice = current_ >= 0 ? doc.replacement(index, std::move(command))
                               : doc.insertion(index, std::move(command));
    }
    HistoryStep step = makeStep(std::move(splice), std::move(header), current_, index);
    // Applied before the checks, so that they judge the zone as it would be saved. `doc` refers to
    // the live document and shows the change from here on, so every way out must either commit the
    // step or undo it.
    step.redo();
    // One question for the Save: what the zone's checks say of the command, and the
    // errors the world checks would find in the world with the file saved.
    QStringList problems;
    if (index >= 0) {
        // Only findings on the command being saved are raised; older ones elsewhere in the zone
        // were told when the file was opened.
        for (const ZoneFinding& finding : CheckZone(doc, names())) {
            if (finding.command == index) {
                problems << ToDisplay(finding.message);
            }
        }
    }
    const QStringList worldErrors =
        WorldCheckErrors(globals_, ToFsPath(filePath()), openFile()->format(), doc.header.number);
    if (!problems.isEmpty() || !worldErrors.isEmpty()) {
        QString text;
        if (!problems.isEmpty()) {
            text = commandTitle(doc.command(index), index) + QStringLiteral(":\n") +
                   problems.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        if (!worldErrors.isEmpty()) {
            text += worldErrors.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        if (!AskYesNo(this, QStringLiteral("Zone Check"), text + QStringLiteral("Save Anyway?"))) {
            step.undo();
            return;
        }
    }
    QString what = QStringLiteral("Zone %1").arg(zoneNumber());
    if (index >= 0) {
        what += QStringLiteral(": ") + commandTitle(doc.command(index), index);
    }
    // Not written: the document is as it was, the window too.
    if (!commitAs(std::move(step), QStringLiteral("Save"), QStringLiteral("Saved"), what)) {
        return;
    }
    // Cleared before fillHeader(), which then locks the choice of server: the file now exists in
    // its dialect.
    neverSaved_ = false;
    fillHeader();
    if (index >= 0) {
        listSelect_->setCurrentRow(index);
        LoadCommand(index);
    }
    // The marks are cleared last, after the fields were filled again, so nothing done while
    // filling leaves the window marked as changed.
    forgetTyping();
    commandChanged_ = false;
    clearChanged();
}

// Brings the window in line after an undo, a redo or, with no step, a fresh reading of the file.
// Typing in the fields is replaced by what the document holds.
void formZone::showAfterStep(const HistoryStep* step, bool back) {
    if (!step) {
        // The file was read again, and the names around it with it.
        neverSaved_ = false;
        worldNames_->read(openFile()->path());
        command_->refreshPickers();
        fillList();
    }
    fillHeader();
    // The window shows the command the step concerned, where it is.
    const int row = !step ? -1 : back ? step->rowBefore : step->row;
    // A move from row 3 to 4 selects 3 after its undo and 4 after its redo. A deletion has -1 as
    // its later row, so its redo clears the fields, as does the undo of an added command.
    if (row >= 0 && row < document().commandCount()) {
        listSelect_->setCurrentRow(row);
        LoadCommand(row);
    } else {
        listSelect_->clearSelection();
        ClearCommand();
    }
    commandChanged_ = false;
    clearChanged();
}

// Builds what Save would write, but on a copy of the document: no step, no checks and no question,
// and the shared document stays untouched. Gives nothing while a field is invalid or the zone
// cannot be written as text.
std::optional<WorkingCopy> formZone::workingCopy() {
    if (!shared_ || !invalidFields().isEmpty()) {
        return std::nullopt;
    }
    ZoneDocument copy = document();
    storeHeader(copy.header);
    int index = -1;
    if (command_->type()) {
        ZoneCommand command = current_ >= 0 ? copy.command(current_) : ZoneCommand{};
        command_->store(command);
        index = current_ >= 0 ? current_ : std::min(insertAt_, copy.commandCount());
        copy.apply(current_ >= 0 ? copy.replacement(index, std::move(command))
                                 : copy.insertion(index, std::move(command)));
    }
    const Result<std::string> text = FormatZone(copy);
    if (!text) {
        return std::nullopt;
    }
    // The index tells restoreWorkingCopy() which command was in the fields; -1 means there was
    // none.
    return WorkingCopy{copy.header.number, index, text.value()};
}

// Puts the recovered values into the fields only; the document changes when the builder saves. A
// text that cannot be parsed, or that is of the other dialect, is refused before anything is
// touched.
bool formZone::restoreWorkingCopy(const WorkingCopy& copy) {
    const Result<ZoneDocument> read =
        ParseZone(copy.text, QFileInfo(filePath()).fileName().toStdString());
    if (!read || read.value().dialect != document().dialect) {
        return false;
    }
    const ZoneDocument& recovered = read.value();
    fillHeader(recovered.header);
    listSelect_->clearSelection();
    ClearCommand();
    if (copy.index >= 0 && copy.index < recovered.commandCount()) {
        // One command more than the document has means the copy held a new one: with 10 stored and
        // 11 recovered, current_ becomes -1 and Save inserts at the copy's index. With equal
        // counts Save replaces the command there.
        const bool added = recovered.commandCount() == document().commandCount() + 1;
        filling_ = true;
        command_->show(recovered.command(copy.index));
        filling_ = false;
        current_ = added ? -1 : copy.index;
        insertAt_ = copy.index;
        commandChanged_ = true;
        if (!added) {
            listSelect_->setCurrentRow(copy.index);
        }
    }
    // The mark is set at the end because the filling above does not count as editing, yet the
    // fields now differ from the file.
    HasChanged();
    return true;
}

void formZone::newItem() {
    if (commandChanged_ && !discardAsked()) {
        return;
    }
    // Worked out before ClearCommand(), which resets current_ and insertAt_. With the command at
    // index 4 shown, the new one goes in at 5; with none shown, at the end.
    const int after = current_ >= 0 ? current_ + 1 : document().commandCount();
    ClearCommand();
    insertAt_ = after;
    command_->startNew('M');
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
    if (row < 0 || row >= document().commandCount()) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  QStringLiteral("Really Delete This Command?"))) {
        return;
    }
    // The title is made first, because after redo() the row holds the next command or none.
    const QString what = commandTitle(document().command(row), row);
    HistoryStep step = makeStep(document().removal(row), std::nullopt, row, -1);
    step.redo();
    if (!commitAs(std::move(step), QStringLiteral("Delete"), QStringLiteral("Deleted"), what)) {
        return;
    }
    // The fields must go on pointing at the same command: with index 6 shown, deleting 2 makes it
    // 5. Deleting the command shown empties the fields.
    if (current_ == row) {
        ClearCommand();
    } else if (current_ > row) {
        --current_;
    }
}

void formZone::moveSelected(int by) {
    const int row = selectedRow();
    const int other = row + by;
    if (row < 0 || other < 0 || other >= document().commandCount()) {
        return;
    }
    const QString what = QStringLiteral("Command %1 to %2 (%3)")
                             .arg(row + 1)
                             .arg(other + 1)
                             .arg(ToDisplay(CommandWords(document().command(row), names(), true)));
    // exchange() gets the upper row of the pair, so moving row 4 up and moving row 3 down both
    // swap 3 and 4.
    HistoryStep step =
        makeStep(document().exchange(std::min(row, other)), std::nullopt, row, other);
    step.redo();
    if (!commitAs(std::move(step), QStringLiteral("Move"), QStringLiteral("Moved"), what)) {
        return;
    }
    // Either of the two swapped commands may be the one in the fields, so current_ follows it;
    // otherwise Save would overwrite its neighbour.
    if (current_ == row) {
        current_ = other;
    } else if (current_ == other) {
        current_ = row;
    }
    listSelect_->setCurrentRow(other);
}

// Empties the command's fields only; the header fields and the stored commands stay. The clearing
// counts as an edit.
void formZone::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    ClearCommand();
    commandEdited();
}

// Previews the documents, so typing that is not saved yet does not appear. `zones` holds plain
// pointers into `boot`, into the open files and to this window's document, all of which must last
// until the previews are made.
void formZone::openPreview() {
    SaveChecker::BootZones boot;
    if (globals_.saveChecks) {
        boot = globals_.saveChecks->bootZonesOf(ToFsPath(filePath()));
    }
    // The world's zones in boot order, each as an editor holds it when one is open.
    std::vector<const ZoneDocument*> zones;
    std::vector<std::shared_ptr<File>> open; // held while the preview is made
    for (std::size_t i = 0; i < boot.zones.size(); ++i) {
        if (auto file = globals_.documents->findAs<ZoneDocument>(boot.paths[i])) {
            zones.push_back(&file->document());
            open.push_back(std::move(file));
        } else {
            zones.push_back(&boot.zones[i]);
        }
    }
    QString placement;
    std::size_t self = 0;
    // This window's own document takes the place the index gives it, so its zone resets in its
    // true order among the others.
    if (boot.self >= 0) {
        self = static_cast<std::size_t>(boot.self);
        zones[self] = &document();
    } else {
        // Not in the index: shown where Add to Index would put it, in zone number order.
        const auto at = std::find_if(zones.begin(), zones.end(), [&](const ZoneDocument* zone) {
            return zone->header.number > document().header.number;
        });
        // Lands before the first zone with a higher number, or at the end: zone 30 among 10, 20
        // and 40 gets position 2. The position is taken before insert(), which invalidates the
        // iterator.
        self = static_cast<std::size_t>(at - zones.begin());
        zones.insert(at, &document());
        if (zones.size() > 1) {
            placement = QStringLiteral("The zone index does not name this file, so the server "
                                       "does not load it: shown as if the index named it at "
                                       "its place in zone number order.");
        }
    }
    auto preview = std::make_unique<formZonePreview>();
    preview->SetupForm(QFileInfo(filePath()).fileName(),
                       PreviewBoot(zones, self, names(), ResetMoment::Boot),
                       PreviewBoot(zones, self, names(), ResetMoment::NextReset), placement);
    openChild(std::move(preview));
}

void formZone::onFinished() {
    EditingSession::onFinished();
    shared_.reset();
}

} // namespace zw
