#include "toolkit/RecordEditor.h"

#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "worlds/checks/SaveChecks.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace zw {

RecordEditor::RecordEditor(Globals& globals, EditorKind kind)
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
    history_ = new QUndoStack(this);

    frameVNum_ = MakeFrame(this, "frameVNum", "VNum");
    // Each editor gives the VNum its number rule and the "~" rule as it needs.
    textVNum_ = MakeFixedField(frameVNum_, "textVNum");
    (new QVBoxLayout(frameVNum_))->addWidget(textVNum_);

    buttonNew_ = MakeButton(this, "buttonNew", "New");
    buttonSave_ = MakeButton(this, "buttonSave", "Save");
    buttonEdit_ = MakeButton(this, "buttonEdit", "Edit");
    buttonDelete_ = MakeButton(this, "buttonDelete", "Delete");
    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);

    connect(buttonNew_, &QPushButton::clicked, this, [this] { newRecord(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonEdit_, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(buttonDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(listSelect_, &QListWidget::clicked, this, [this] { listClicked(); });
    connect(listSelect_, &QListWidget::itemDoubleClicked, this, [this] {
        if (const int row = selectedRow(); row >= 0 && discardAsked()) {
            LoadRecord(row);
        }
    });
    PressOnDelete(listSelect_, buttonDelete_);
    setFrameCloseButton(buttonCancel_);
    InstallEditorKeys(this, EditorKeys{buttonSave_, buttonNew_, textFind_, [this] { Undo(); },
                                       [this] { Redo(); }});
    orderTabsWhenShown();
}

QString RecordEditor::lastAction() const {
    return statusLine_->currentMessage();
}

void RecordEditor::showFileStatus() {
    ShowFileStatus(labelFile_, filePath(), documentDialect());
}

void RecordEditor::fitListToNames() {
    // Whole names at the window's default size, up to 60 columns.
    const int widest = std::min(listSelect_->sizeHintForColumn(0),
                                listSelect_->fontMetrics().horizontalAdvance(QString(60, 'x')));
    const int wanted = widest + 2 * listSelect_->frameWidth() +
                       listSelect_->verticalScrollBar()->sizeHint().width() + 8;
    if (wanted > listSelect_->minimumWidth()) {
        listSelect_->setMinimumWidth(wanted);
        resize(size().expandedTo(sizeHint()));
    }
}

void RecordEditor::applyFind() {
    ApplyFind(textFind_, listSelect_);
}

QString RecordEditor::recordName(std::int32_t vnum) const {
    return kind_.word + QLatin1Char(' ') + QString::number(vnum);
}

void RecordEditor::recordStep(Step step, std::int32_t vnum, std::function<void()> before) {
    const QString record = recordName(vnum);
    const bool save = step == Step::Save;
    history_->push(
        new DocumentStep((save ? QStringLiteral("Save ") : QStringLiteral("Delete ")) + record,
                         vnum, std::move(before), snapshot()));
    statusLine_->showMessage((save ? QStringLiteral("Saved ") : QStringLiteral("Deleted ")) +
                             record);
}

void RecordEditor::Undo() {
    moveInHistory(true);
}

void RecordEditor::Redo() {
    moveInHistory(false);
}

void RecordEditor::moveInHistory(bool back) {
    const QString text = NextStepText(*history_, back);
    if (text.isEmpty()) {
        return;
    }
    if (!discardAsked()) {
        return;
    }
    const std::int32_t vnum = NextStepVnum(*history_, back);
    const int currentBefore = current_;
    // The document as the step leaves it; on a failed write it goes back.
    TakeStep(*history_, back);
    const bool written = writeDocument([&] {
        TakeStep(*history_, !back);
        current_ = currentBefore;
    });
    if (!written) {
        statusLine_->showMessage(
            (back ? QStringLiteral("Could not undo ") : QStringLiteral("Could not redo ")) + text);
        return;
    }
    statusLine_->showMessage((back ? QStringLiteral("Undid ") : QStringLiteral("Redid ")) + text);
    // The window shows the record the step concerned, where it still is.
    for (int i = 0; i < documentSize(); ++i) {
        if (vnumAt(i) == vnum) {
            current_ = i;
            break;
        }
    }
    if (documentSize() > 0) {
        LoadRecord(std::clamp(current_, 0, documentSize() - 1));
    } else {
        current_ = 0;
        newWorking();
        ClearAll();
        changed_ = false;
    }
}

QString RecordEditor::filePath() const {
    return globals_.worldDir + QString::number(zone_) + kind_.extension;
}

std::string RecordEditor::diskPath() const {
    return ToFsPath(filePath());
}

QString RecordEditor::title(const QString& what) const {
    return what.arg(kind_.word);
}

void RecordEditor::NewFile(int zone) {
    zone_ = zone;
    span_ = FindZoneSpan(ToFsPath(globals_.worldDir), zone);
    clearDocument(NativeLineEnd());
    file_.forget();
    current_ = 0;
    newWorking();
    ClearAll();
    textVNum_->setText(QString::number(zone) + QStringLiteral("00"));
    applyNewFileDefaults();
    changed_ = false;
    history_->clear();
    showFileStatus();
}

Status RecordEditor::LoadFile(int zone) {
    zone_ = zone;
    span_ = FindZoneSpan(ToFsPath(globals_.worldDir), zone);
    clearDocument(NativeLineEnd());
    const std::string path = diskPath();
    const Result<std::string> data = file_.read(path);
    if (!data) {
        return data.error();
    }
    if (Status read = readDocument(data.value(), BareFileName(path)); !read) {
        clearDocument(NativeLineEnd());
        return read;
    }
    current_ = documentSize() - 1;
    fillList();
    history_->clear();
    showFileStatus();
    fitListToNames();
    afterLoad();
    return Done{};
}

void RecordEditor::fillList() {
    listSelect_->clear();
    for (int i = 0; i < documentSize(); ++i) {
        listSelect_->addItem(listLine(i));
    }
    applyFind();
}

void RecordEditor::showCaption() {
    setWindowTitle(
        QStringLiteral("%1 [%2/%3]").arg(kind_.designCaption).arg(current_).arg(span_.size() - 1));
}

void RecordEditor::LoadRecord(int index) {
    current_ = index;
    // An empty file shows a record in its reset state.
    if (index >= 0 && index < documentSize()) {
        copyToWorking(index);
    } else {
        newWorking();
    }
    ClearAll();
    fillFields();
    showCaption();
    buttonSave_->setEnabled(false);
    changed_ = false;
}

void RecordEditor::HasChanged() {
    changed_ = true;
    buttonSave_->setEnabled(true);
}

std::int32_t RecordEditor::vnumField() const {
    return static_cast<std::int32_t>(FieldNumber(textVNum_).value_or(0));
}

QHBoxLayout* RecordEditor::makeEditorButtonRow(std::initializer_list<QPushButton*> more) const {
    auto* row = new QHBoxLayout;
    for (QPushButton* button :
         {buttonNew_, buttonSave_, buttonEdit_, buttonDelete_, buttonClearAll_}) {
        row->addWidget(button);
    }
    for (QPushButton* button : more) {
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(buttonDone_);
    row->addWidget(buttonCancel_);
    return row;
}

QString RecordEditor::invalidField() const {
    const auto vnum = FieldNumber(textVNum_);
    if (!vnum || *vnum < INT32_MIN || *vnum > INT32_MAX) {
        return QStringLiteral("VNum must be a whole number.");
    }
    return {};
}

int RecordEditor::selectedRow() const {
    const auto selected = listSelect_->selectedItems();
    return selected.size() == 1 ? listSelect_->row(selected.constFirst()) : -1;
}

void RecordEditor::listClicked() {
    const bool one = listSelect_->selectedItems().size() == 1;
    buttonEdit_->setEnabled(one);
    buttonDelete_->setEnabled(one);
    if (!one) {
        buttonSave_->setEnabled(false);
    }
}

bool RecordEditor::discardAsked() {
    return !changed_ ||
           AskYesNo(this, title(QStringLiteral("%1 Not Saved")),
                    title(QStringLiteral("Changes to %1 Not Saved.\nDiscard Changes?")));
}

void RecordEditor::newRecord() {
    if (!discardAsked()) {
        return;
    }
    if (documentSize() >= span_.size()) {
        ShowMessage(this, QString(),
                    title(QStringLiteral("Zone Already Contains %2 %1s")).arg(span_.size() - 1));
        return;
    }
    current_ = documentSize();
    newWorking();
    ClearAll();
    textVNum_->setText(QString::number(zone_));
    applyNewDefaults();
    textVNum_->setFocus();
    changed_ = false;
}

void RecordEditor::Save() {
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    if (const QString problem = invalidField(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    const std::int32_t vnum = vnumField();
    int match = -1;
    for (int i = 0; i < documentSize() && match < 0; ++i) {
        if (vnumAt(i) == vnum) {
            match = i;
        }
    }
    if (match < 0 && documentSize() >= span_.size()) {
        ShowMessage(this, QString(),
                    title(QStringLiteral("Zone Already Contains %2 %1s")).arg(span_.size() - 1));
        return;
    }

    const auto restore = snapshot();
    const auto restoreWorking = keepWorking();
    const int currentBefore = current_;
    const auto putBack = [&] {
        restore();
        restoreWorking();
        current_ = currentBefore;
    };
    storeFields();
    const int target = match >= 0 ? match : insertPosition(vnum);
    commitWorking(target, match < 0);
    // One question for all that the Save would break: the zone's span of a new number,
    // and what the world checks would call an error that the world does not have yet.
    QStringList problems;
    if (match < 0 && !span_.holds(vnum)) {
        problems << title(QStringLiteral("%1 %2 lies outside zone %3, which holds %4 to %5."))
                        .arg(vnum)
                        .arg(zone_)
                        .arg(span_.bottom)
                        .arg(span_.top);
    }
    problems << WorldCheckErrors(globals_, diskPath(), formatDocument(), vnum);
    bool go = true;
    if (match >= 0) {
        problems << title(QStringLiteral("Overwrite Existing %1?"));
        go = AskYesNo(this, title(QStringLiteral("Overwrite Existing %1")),
                      problems.join(QLatin1Char('\n')));
    } else if (!problems.isEmpty()) {
        go = AskYesNo(this,
                      title(span_.holds(vnum) ? QStringLiteral("%1 Breaks the World")
                                              : QStringLiteral("%1 Outside the Zone")),
                      problems.join(QLatin1Char('\n')) + QStringLiteral("\nSave It Anyway?"));
    }
    if (!go) {
        putBack();
        return;
    }
    if (!writeDocument(putBack)) {
        return;
    }
    current_ = target;
    recordStep(Step::Save, vnum, restore);
    textVNum_->setFocus();
    changed_ = false;
}

bool RecordEditor::mayOverwrite(const std::function<void()>& before) {
    if (file_.unchanged(diskPath())) {
        return true;
    }
    const QString name = QString::number(zone_) + kind_.extension;
    if (!file_.known()) {
        // A new file whose name a file on disk already has: the first Save would replace
        // that file's whole zone.
        if (AskYesNo(
                this, QStringLiteral("Replace Existing File"),
                QStringLiteral("%1 already exists.\nReplace It With This New File?").arg(name))) {
            return true;
        }
        before();
        return false;
    }
    bool reloadWanted = false;
    if (OverwriteChangedFile(this, name, [&] { reloadWanted = true; })) {
        return true;
    }
    // Nothing is written: the document goes back to what it was before the command.
    before();
    if (reloadWanted) {
        reload();
    }
    return false;
}

void RecordEditor::reload() {
    // LoadFile clears the history: its steps are of the file as it was.
    if (Status read = LoadFile(zone_); !read) {
        fillList();
        ShowReloadFailed(this, ToDisplay(FormatError(read.error())));
        return;
    }
    if (documentSize() > 0) {
        LoadRecord(0);
    } else {
        current_ = 0;
        newWorking();
        ClearAll();
        changed_ = false;
    }
}

bool RecordEditor::writeDocument(const std::function<void()>& before) {
    if (!mayOverwrite(before)) {
        return false;
    }
    const std::string path = diskPath();
    Result<std::string> text = formatDocument();
    Status written = text ? WriteFileAtomically(path, text.value()) : Status(text.error());
    if (!written) {
        // The file on disk is untouched: put the document back as it was before.
        before();
        fillList();
        Error error = written.error();
        error.file = BareFileName(path);
        ShowNotSaved(this, error);
        return false;
    }
    file_.wrote(text.value());
    fillList();
    return true;
}

void RecordEditor::editSelected() {
    if (const int row = selectedRow(); row >= 0 && discardAsked()) {
        LoadRecord(row);
    }
}

void RecordEditor::deleteSelected() {
    const int row = selectedRow();
    if (row < 0 || row >= documentSize()) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  title(QStringLiteral("Really Delete This %1?")))) {
        return;
    }
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    const auto restore = snapshot();
    const int currentBefore = current_;
    const std::int32_t vnum = vnumAt(row);
    removeRecord(row);
    if (!writeDocument([&] {
            restore();
            current_ = currentBefore;
        })) {
        return;
    }
    current_ = documentSize();
    recordStep(Step::Delete, vnum, restore);
}

void RecordEditor::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    ClearAll();
    if (kind_.focusVNumAfterClearAll) {
        textVNum_->setFocus();
    }
}

void RecordEditor::doneClicked() {
    doneWhenSaved(changed_, kind_.word);
}

void RecordEditor::cancel() {
    cancelAsking(changed_, kind_.word);
}

void RecordEditor::onFinished() {
    clearDocument(NativeLineEnd());
    globals_.ChProgDir();
}

} // namespace zw
