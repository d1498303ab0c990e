/*
 * Runs an editor window that shows a file's records in a list, with buttons and a status line
 * around it. attach() ties the window to an open file, and from then on the file's change signal
 * refills the list. Edits set changed_, which enables Save and starts a timer that keeps a
 * recovery copy. Writes, restores, undo and redo go through the open file; when one succeeds, or
 * the file is reloaded, the window is shown afresh by showAfterStep(). detach() must see the file
 * still open, because the recovery copy is found through the file's path.
 */
#include "toolkit/EditingSession.h"

#include "core/AtomicWrite.h"
#include "core/Recovery.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "toolkit/formFileHistory.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace zw {

// Makes the controls and connects them, but leaves the window's own layout to layOutBesideList()
// or to a caller of makeEditorButtonRow(). The frame comes before the list it holds, and the list
// before the find box that filters it. No file is open yet; that waits for attach().
EditingSession::EditingSession(Globals& globals, SessionKind kind)
    : globals_(globals), kind_(std::move(kind)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.designCaption);

    frameSelect_ = MakeFrame(this, kind_.listFrameName, kind_.listFrameCaption);
    listSelect_ = MakeList(frameSelect_, kind_.listName);
    textFind_ = MakeFindBox(frameSelect_, listSelect_);
    auto* selectLayout = new QVBoxLayout(frameSelect_);
    selectLayout->addWidget(textFind_);
    selectLayout->addWidget(listSelect_);

    const StatusLine status = MakeStatusLine(this);
    statusLine_ = status.bar;
    labelFile_ = status.file;

    buttonNew_ = MakeButton(this, "buttonNew", "New");
    buttonSave_ = MakeButton(this, "buttonSave", "Save");
    buttonEdit_ = MakeButton(this, "buttonEdit", "Edit");
    buttonDelete_ = MakeButton(this, "buttonDelete", "Delete");
    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    buttonHistory_ = MakeButton(this, "buttonHistory", "History");
    buttonReferences_ = MakeButton(this, "buttonReferences", "References");
    // References and Renumber start hidden, and the Ctrl+R shortcut below reads this same hidden
    // state.
    buttonReferences_->setVisible(false);
    buttonRenumber_ = MakeButton(this, "buttonRenumber", "Renumber");
    buttonRenumber_->setVisible(false);
    // Save waits for HasChanged(); Edit and Delete wait for selectionChanged() to find exactly one
    // chosen line.
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);

    connect(buttonNew_, &QPushButton::clicked, this, [this] { newItem(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonEdit_, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(buttonDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(buttonHistory_, &QPushButton::clicked, this, [this] { openHistory(); });
    // A single-shot timer starts its wait over at each start(), so a burst of typing gives one
    // recovery write after the last edit instead of one per key.
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(RecoveryIdleMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, [this] { keepRecovery(); });
    connect(buttonReferences_, &QPushButton::clicked, this, [this] { showReferences(); });
    connect(buttonRenumber_, &QPushButton::clicked, this, [this] { renumber(); });
    auto* references = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(references, &QShortcut::activated, this, [this] {
        // The shortcut goes through click(), which does nothing on a disabled button, so the key
        // obeys the button's enabled state as well as its hidden one.
        if (!buttonReferences_->isHidden()) {
            buttonReferences_->click();
        }
    });
    connect(listSelect_, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(listSelect_, &QListWidget::itemDoubleClicked, this, [this] { editSelected(); });
    PressOnDelete(listSelect_, buttonDelete_);
    setFrameCloseButton(buttonCancel_);
    InstallEditorKeys(this, EditorKeys{buttonSave_, buttonNew_, textFind_, [this] { Undo(); },
                                       [this] { Redo(); }});
}

// After onFinished() has already detached the file, this second detach() returns at once.
EditingSession::~EditingSession() {
    detach();
}

// With no file attached, the path is worked out from the zone number instead.
QString EditingSession::filePath() const {
    return file_ ? FromFsPath(file_->path()) : FromFsPath(zonePath(zone_));
}

// The parts are joined with nothing between them, so worldDir has to end in a separator: "w/",
// zone 30 and extension ".x" give "w/30.x".
std::string EditingSession::zonePath(int zone) const {
    return ToFsPath(globals_.worldDir + QString::number(zone) + kind_.extension);
}

// The file must not be null. Any earlier file is let go first, so its signals no longer reach this
// window. The window starts without unsaved edits, whatever the last file left behind.
void EditingSession::attach(int zone, std::shared_ptr<OpenFile> file) {
    detach();
    zone_ = zone;
    file_ = std::move(file);
    file_->setEditor(this);
    changedLink_ =
        connect(file_.get(), &OpenFile::changed, this, [this](const DocumentChange& change) {
            // documentChanged() comes last, so it finds the list and the status line already up to
            // date.
            fillList();
            showFileStatus();
            documentChanged(change);
        });
    diskLink_ = connect(file_.get(), &OpenFile::diskChanged, this, [this] { diskChanged(); });
    changed_ = false;
    buttonSave_->setEnabled(false);
    fillList();
    showFileStatus();
}

// Can be called again without effect once the file is gone. The recovery copy is dropped first,
// since recoveryPath() gives nothing after file_ is reset.
void EditingSession::detach() {
    if (!file_) {
        return;
    }
    dropRecovery();
    disconnect(changedLink_);
    disconnect(diskLink_);
    // Clears just this window's own claim; if another editor has been set on the file, that one
    // stays.
    if (file_->editor() == this) {
        file_->setEditor(nullptr);
    }
    file_.reset();
}

const History& EditingSession::history() const {
    // A shared empty history lets the method return a reference even when no file is open.
    static const History none;
    return file_ ? file_->history() : none;
}

QString EditingSession::lastAction() const {
    return statusLine_->currentMessage();
}

void EditingSession::showFileStatus() {
    if (file_) {
        ShowFileStatus(labelFile_, filePath(), file_->dialect());
    }
}

void EditingSession::HasChanged() {
    changed_ = true;
    buttonSave_->setEnabled(true);
    // Kept once the builder pauses.
    recoveryTimer_.start();
}

// Unlike clearChanged(), this leaves the Save button as it is.
void EditingSession::forgetChanges() {
    changed_ = false;
    dropRecovery();
}

void EditingSession::clearChanged() {
    changed_ = false;
    buttonSave_->setEnabled(false);
    dropRecovery();
}

// An empty path means that no copy can be kept: there is no open file or no recovery folder.
// Callers test for it before touching the disk.
QString EditingSession::recoveryPath() const {
    if (!file_ || globals_.recoveryDir.isEmpty()) {
        return {};
    }
    return QDir(globals_.recoveryDir).filePath(FromFsPath(RecoveryFileName(file_->path())));
}

void EditingSession::keepRecovery() {
    const QString path = recoveryPath();
    if (!changed_ || path.isEmpty()) {
        return;
    }
    // Without a working copy nothing is written, and a copy kept earlier stays on disk.
    const std::optional<WorkingCopy> copy = workingCopy();
    if (!copy) {
        return;
    }
    const Recovery recovery{file_->path(), kind_.word.toStdString(),   copy->vnum,
                            copy->index,   globals_.run.toStdString(), copy->text};
    // A folder that cannot be made and a write that fails end in the same Status. It is reported
    // in the status line, so no dialog interrupts the typing.
    Status kept = QDir().mkpath(globals_.recoveryDir)
                      ? WriteFileAtomically(ToFsPath(path), FormatRecovery(recovery))
                      : Status(Error{ToFsPath(globals_.recoveryDir), 0, "cannot make the folder"});
    if (!kept) {
        statusLine_->showMessage(QStringLiteral("The unsaved edits could not be kept for "
                                                "recovery: %1")
                                     .arg(ToDisplay(FormatError(kept.error()))));
    }
}

// The timer stops before the file is removed; a pending timeout would otherwise be left to run
// after the edits were settled.
void EditingSession::dropRecovery() {
    recoveryTimer_.stop();
    if (const QString path = recoveryPath(); !path.isEmpty()) {
        QFile::remove(path);
    }
}

void EditingSession::openHistory() {
    if (file_) {
        openChild(std::make_unique<formFileHistory>(*this));
    }
}

// Returns true only when the old bytes were put back. An error is shown in a dialog, while a false
// value ends quietly, after a reload if one was asked for.
bool EditingSession::restoreVersion(const std::string& bytes, const QString& when) {
    if (!file_ || !discardAsked()) {
        return false;
    }
    const QString what = QStringLiteral("%1 of %2").arg(file_->fileName(), when);
    // The callback just notes the wish; the reload runs after restore() has returned.
    bool reloadWanted = false;
    const Result<bool> restored = file_->restore(this, bytes, QStringLiteral("Restore ") + what,
                                                 [&reloadWanted] { reloadWanted = true; });
    if (!restored) {
        ShowMessage(this, QString(),
                    QStringLiteral("The version cannot be restored.\n") +
                        ToDisplay(FormatError(restored.error())));
        return false;
    }
    if (!restored.value()) {
        if (reloadWanted) {
            reload();
        }
        return false;
    }
    statusLine_->showMessage(QStringLiteral("Restored ") + what);
    // Edits the builder agreed to discard are let go here, after the restore has succeeded. If it
    // fails, changed_ and the recovery copy remain.
    clearChanged();
    showAfterStep(nullptr, false);
    return true;
}

// True means the caller may go on. Nothing is cleared here: callers clear the change mark
// themselves once their own step succeeds.
bool EditingSession::discardAsked() {
    const QString& what = kind_.discardWord.isEmpty() ? kind_.word : kind_.discardWord;
    return !changed_ ||
           AskYesNo(this, QStringLiteral("%1 Not Saved").arg(what),
                    QStringLiteral("Changes to %1 Not Saved.\nDiscard Changes?").arg(what));
}

// Needs an open file. On success changed_ and the Save button are left for the caller to settle.
bool EditingSession::commit(HistoryStep step, const QString& done,
                            const std::function<void()>& notWritten) {
    bool reloadWanted = false;
    if (!file_->commit(this, std::move(step), [&reloadWanted] { reloadWanted = true; })) {
        // The caller's own clean-up runs before the reload, which shows the window again from the
        // file.
        if (notWritten) {
            notWritten();
        }
        if (reloadWanted) {
            reload();
        }
        return false;
    }
    statusLine_->showMessage(done);
    return true;
}

void EditingSession::Undo() {
    moveInHistory(true);
}

void EditingSession::Redo() {
    moveInHistory(false);
}

void EditingSession::moveInHistory(bool back) {
    if (!file_) {
        return;
    }
    const HistoryStep* next = file_->history().next(back);
    // The question about unsaved edits comes second, so the builder is not asked when there is no
    // step to take.
    if (!next || !discardAsked()) {
        return;
    }
    // Copied because next points into the history that takeStep() works on, and the step is still
    // needed afterwards for the message and showAfterStep().
    const HistoryStep step = *next;
    if (!file_->takeStep(this, back, [this] { reload(); })) {
        statusLine_->showMessage(
            (back ? QStringLiteral("Could not undo ") : QStringLiteral("Could not redo ")) +
            step.text);
        return;
    }
    statusLine_->showMessage((back ? QStringLiteral("Undid ") : QStringLiteral("Redid ")) +
                             step.text);
    clearChanged();
    showAfterStep(&step, back);
}

// If the file cannot be read, the window keeps its edits, its change mark and its recovery copy.
void EditingSession::reload() {
    if (const Status read = file_->reload(); !read) {
        ShowReloadFailed(this, ToDisplay(FormatError(read.error())));
        return;
    }
    clearChanged();
    showAfterStep(nullptr, false);
}

void EditingSession::diskChanged() {
    // A window without unsaved edits shows the file as it now is; one with edits keeps
    // them, and its next write asks about the other program's change first.
    if (changed_) {
        statusLine_->showMessage(
            QStringLiteral("%1 was changed by another program").arg(file_->fileName()));
        return;
    }
    if (const Status read = file_->reload(); !read) {
        statusLine_->showMessage(QStringLiteral("%1 was changed by another program and cannot "
                                                "be read: %2")
                                     .arg(file_->fileName(), ToDisplay(FormatError(read.error()))));
        return;
    }
    statusLine_->showMessage(
        QStringLiteral("Read %1 again: another program changed it").arg(file_->fileName()));
    // Read again on its own: the window stays on what it showed, where it can.
    showAfterStep(nullptr, true);
}

void EditingSession::fillList() {
    // The selection goes with the old lines: a Delete needs a line chosen again.
    listSelect_->clear();
    const int count = itemCount();
    // Added at once, the lines are one insertion for the list's model and its view, where
    // one by one a file of tens of thousands of records made as many.
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines << itemLine(i);
    }
    listSelect_->addItems(lines);
    // The new lines arrive unfiltered, so the text in the find box is applied again.
    ApplyFind(textFind_, listSelect_);
    // Called directly, so the Edit and Delete buttons are right even if clearing the list sent no
    // selection signal.
    selectionChanged();
}

// Gives -1 both when no line is selected and when several are.
int EditingSession::selectedRow() const {
    const auto selected = listSelect_->selectedItems();
    return selected.size() == 1 ? listSelect_->row(selected.constFirst()) : -1;
}

void EditingSession::followSelection(int row) {
    if (selectedRow() >= 0 && selectedRow() != row) {
        selectLine(row);
    }
}

void EditingSession::selectLine(int row) {
    if (row >= 0 && row < listSelect_->count()) {
        listSelect_->setCurrentRow(row);
        listSelect_->scrollToItem(listSelect_->item(row));
    } else {
        listSelect_->clearSelection();
    }
}

void EditingSession::selectionChanged() {
    const bool one = selectedRow() >= 0;
    buttonEdit_->setEnabled(one);
    buttonDelete_->setEnabled(one);
}

namespace {

// The width the widest of the list's lines asks for. A long list has only its longest
// lines measured: laying out every line of tens of thousands takes longer than a frame,
// and the widest line is among the longest.
int WidestLine(const QListWidget* list) {
    constexpr int Measured = 256;
    const int count = list->count();
    if (count <= Measured) {
        return list->sizeHintForColumn(0);
    }
    std::vector<std::pair<qsizetype, int>> lengths; // (length, row)
    lengths.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        lengths.emplace_back(list->item(row)->text().size(), row);
    }
    // Puts the 256 longest texts in front, in no particular order, without sorting the rest. The
    // early return above guarantees more than 256 entries, so the middle position is a real
    // element. With 10,000 lines, all lengths are compared but 256 widths are measured.
    std::nth_element(lengths.begin(), lengths.begin() + Measured, lengths.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (auto it = lengths.begin(); it != lengths.begin() + Measured; ++it) {
        const QModelIndex index = list->model()->index(it->second, 0);
        widest = std::max(widest, list->sizeHintForIndex(index).width());
    }
    return widest;
}

} // namespace

// Measures the lines now in the list, so it belongs after fillList().
void EditingSession::fitListToNames() {
    // Whole names at the window's default size, up to 60 columns.
    const int widest = std::min(WidestLine(listSelect_),
                                listSelect_->fontMetrics().horizontalAdvance(QString(60, 'x')));
    // Adds both frame edges, the vertical scroll bar and 8 pixels to spare: a 300-pixel line, a
    // 1-pixel frame and a 14-pixel bar ask for 324.
    const int wanted = widest + 2 * listSelect_->frameWidth() +
                       listSelect_->verticalScrollBar()->sizeHint().width() + 8;
    // The minimum width can grow but not shrink, so a file with shorter names leaves the window as
    // it is.
    if (wanted > listSelect_->minimumWidth()) {
        listSelect_->setMinimumWidth(wanted);
        growToControls();
    }
}

void EditingSession::forgetTyping() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->isUndoAvailable() || box->isRedoAvailable()) {
            const QSignalBlocker quiet(box);
            const int cursor = box->cursorPosition();
            // Setting the same text again empties the box's undo history. Signals are blocked so
            // that this does not pass for an edit, and the cursor is put back because setText()
            // moves it to the end.
            box->setText(box->text());
            box->setCursorPosition(cursor);
        }
    }
}

// The caller must place the returned row in a layout. Buttons in more go before History, and the
// stretch pushes Done and Cancel to the far end. Renumber is not among the standard buttons, so a
// window showing it has to pass it in or place it itself.
QHBoxLayout* EditingSession::makeEditorButtonRow(std::initializer_list<QPushButton*> more) const {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {buttonNew_, buttonSave_, buttonEdit_, buttonDelete_,
                                buttonClearAll_, buttonReferences_}) {
        row->addWidget(button);
    }
    for (QPushButton* button : more) {
        row->addWidget(button);
    }
    row->addWidget(buttonHistory_);
    row->addStretch();
    row->addWidget(buttonDone_);
    row->addWidget(buttonCancel_);
    return row;
}

void EditingSession::layOutBesideList(QLayout* fields) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect_, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addLayout(makeEditorButtonRow(), 1, 0, 1, 2);
    layout->addWidget(statusLine_, 2, 0, 1, 2);
    // Spare height goes to the list and the fields; spare width is shared one part to the list and
    // two to the fields.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
}

void EditingSession::doneClicked() {
    doneWhenSaved(changed_, kind_.word);
}

void EditingSession::cancel() {
    cancelAsking(changed_, kind_.word);
}

// Detaching also removes the recovery copy, so a session that ends this way leaves none behind for
// its file.
void EditingSession::onFinished() {
    detach();
    globals_.ChProgDir();
}

} // namespace zw
