/*
 * Holds what the record editors share: the record list, the VNum field, the buttons and the round
 * trip between table and file. NewFile or LoadFile comes first, since the zone number they set
 * names the file. A record goes from the table into the fields through LoadRecord and back through
 * Save, which writes the whole table to disk and reads it in again; Delete ends in the same round
 * trip. changed_ marks unsaved fields, and count_ must agree with the table whenever the list is
 * filled.
 */
#include "app/RecordEditor.h"

#include "app/Fields.h"
#include "app/Messages.h"
#include "app/Paths.h"
#include "app/Widgets.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {
RecordEditor::RecordEditor(Globals& globals, EditorKind kind)
    : globals_(globals), kind_(std::move(kind)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.designCaption);

    frameSelect_ = MakeFrame(this, kind_.listFrameName, kind_.listFrameCaption);
    listSelect_ = MakeList(frameSelect_, kind_.listName);
    (new QVBoxLayout(frameSelect_))->addWidget(listSelect_);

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
    // Nothing is selected or changed at the start, so these three have nothing to act on yet.
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);

    connect(buttonNew_, &QPushButton::clicked, this, [this] { newRecord(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonEdit_, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(buttonDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { done(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(listSelect_, &QListWidget::clicked, this, [this] { listClicked(); });
    // A double click loads the row only when it is the single one selected.
    connect(listSelect_, &QListWidget::itemDoubleClicked, this, [this] {
        if (selectedRow() >= 0) {
            LoadRecord(selectedRow());
        }
    });
    setFrameCloseButton(buttonCancel_);
}

// The directory already ends in a separator, so the parts are simply joined: zone 30 with the
// extension ".wld" gives "30.wld" in that directory.
QString RecordEditor::filePath() const {
    return globals_.worldDir + QString::number(zone_) + kind_.extension;
}

// Fills the editor's word into a message: with the word "Room", "Overwrite Existing %1?" becomes
// "Overwrite Existing Room?".
QString RecordEditor::title(const QString& what) const {
    return what.arg(kind_.word);
}

void RecordEditor::NewFile(int zone) {
    zone_ = zone;
    count_ = 0;
    current_ = 0;
    lineEnd_ = NativeLineEnd();
    ClearAll();
    // Zone 30 starts with VNum 3000, the first number of its hundred.
    textVNum_->setText(QString::number(zone) + QStringLiteral("00"));
    applyNewFileDefaults();
    // Comes last, so that filling in the defaults does not leave the new file marked as changed.
    changed_ = false;
}

Status RecordEditor::LoadFile(int zone) {
    zone_ = zone;
    resetTable();
    Result<LoadInfo> read = readTable(ToFsPath(filePath()));
    if (!read) {
        resetTable();
        return read.error();
    }
    count_ = read.value().count;
    // The last record becomes the current one, or -1 for a file without records. The fields are
    // not filled here; LoadRecord does that.
    current_ = count_ - 1;
    lineEnd_ = read.value().lineEnd;
    fillList();
    return Done{};
}

void RecordEditor::fillList() {
    listSelect_->clear();
    for (int i = 0; i < count_; ++i) {
        listSelect_->addItem(listLine(i));
    }
}

void RecordEditor::LoadRecord(int index) {
    current_ = index;
    // Clears first, so that a field which fillFields leaves alone does not keep a value from the
    // record before.
    ClearAll();
    fillFields(index);
    setWindowTitle(QStringLiteral("%1 [%2/99]").arg(kind_.designCaption).arg(index));
    // Set after the fields are filled, because a field that reports its change through HasChanged
    // would turn both on again.
    buttonSave_->setEnabled(false);
    changed_ = false;
}

void RecordEditor::HasChanged() {
    changed_ = true;
    buttonSave_->setEnabled(true);
}

std::int32_t RecordEditor::vnumField() const {
    // Counts on invalidField having passed: an unreadable number would become 0 here, and one
    // outside 32 bits would be cut down.
    return static_cast<std::int32_t>(FieldNumber(textVNum_).value_or(0));
}

// The row has no parent yet, so the caller must add it to a layout, which then owns it. The
// stretch pushes Done and Cancel to the far end.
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
    // 2147483647 is still accepted and 2147483648 is not, since VNums are kept in 32 bits.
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
    // Edit and Delete work on one row, so they are off for an empty or multiple selection.
    const bool one = listSelect_->selectedItems().size() == 1;
    buttonEdit_->setEnabled(one);
    buttonDelete_->setEnabled(one);
    if (!one) {
        buttonSave_->setEnabled(false);
    }
}

void RecordEditor::newRecord() {
    if (changed_ &&
        !AskYesNo(this, title(QStringLiteral("%1 Not Saved")),
                  title(QStringLiteral("Changes to %1 Not Saved.\nDiscard Changes?")))) {
        return;
    }
    if (count_ >= EditorRecordLimit) {
        ShowMessage(this, QString(), title(QStringLiteral("Zone Already Contains 99 %1s")));
        return;
    }
    // Uses the first place after the stored records: with 5 records that is index 5. count_ stays
    // at 5 until Save, so a new record that is given up never reaches the list or the file.
    current_ = count_;
    resetRecord(current_);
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
    // Taken before beforeSearch and before any field is stored, so a failed write can undo the
    // whole command.
    const auto restore = snapshot();
    const int countBefore = count_;
    const int currentBefore = current_;
    beforeSearch();

    const std::int32_t vnum = vnumField();
    int target = current_;
    bool matched = false;
    for (int i = 0; i < count_; ++i) {
        if (!recordMatches(i, vnum)) {
            continue;
        }
        // Set whatever the answer is, so a declined overwrite does not add a second record with
        // the same number. When several records match, each is asked about separately.
        matched = true;
        if (AskYesNo(this, title(QStringLiteral("Overwrite Existing %1")),
                     title(QStringLiteral("Overwrite Existing %1?")))) {
            storeFields(i);
            target = i;
        }
    }
    if (!matched) {
        storeFields(count_);
        target = count_;
        ++count_;
    }
    // On a failed write the method returns with changed_ still set, so the input in the fields
    // still counts as unsaved.
    if (!writeAndReadBack([&] {
            restore();
            count_ = countBefore;
            current_ = currentBefore;
        })) {
        return;
    }
    current_ = target;
    textVNum_->setFocus();
    changed_ = false;
}

// Returns false only when the write failed. The caller's function must put back count_ along with
// the table, because fillList runs straight after it and reads both.
bool RecordEditor::writeAndReadBack(const std::function<void()>& before) {
    const std::string path = ToFsPath(filePath());
    if (Status written = writeTable(path); !written) {
        // The file on disk is untouched: put the table back as it was before the command.
        before();
        fillList();
        ShowMessage(this, QString(),
                    QStringLiteral("The file was not saved.\n") +
                        ToDisplay(FormatError(written.error())));
        return false;
    }
    // Kept because resetTable empties the table before the file is read, and a failed read would
    // leave nothing to show.
    const auto asWritten = snapshot();
    const int count = count_;
    resetTable();
    Result<LoadInfo> read = readTable(path);
    if (!read) {
        // What was written is on disk; keep showing it rather than an empty table.
        asWritten();
        count_ = count;
        fillList();
        ShowMessage(this, QString(),
                    QStringLiteral("The file was saved but could not be read back.\n") +
                        ToDisplay(FormatError(read.error())));
        return true;
    }
    // Takes the number of records found in the file, so the list shows what the next LoadFile
    // would.
    count_ = read.value().count;
    fillList();
    return true;
}

void RecordEditor::editSelected() {
    if (const int row = selectedRow(); row >= 0) {
        LoadRecord(row);
    }
}

void RecordEditor::deleteSelected() {
    const int row = selectedRow();
    if (row < 0 || row >= count_) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  title(QStringLiteral("Really Delete This %1?")))) {
        return;
    }
    // The list is filled anew after the write, which drops the selection these two buttons need.
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    const auto restore = snapshot();
    const int countBefore = count_;
    const int currentBefore = current_;
    removeRecord(row);
    // The item belongs to the caller once taken out. If the write fails, fillList builds the list
    // again with this row in it.
    delete listSelect_->takeItem(row);
    --count_;
    if (!writeAndReadBack([&] {
            restore();
            count_ = countBefore;
            current_ = currentBefore;
        })) {
        return;
    }
    // Points just past the last record, as newRecord does: after deleting one of 5 records,
    // current_ is 4.
    current_ = count_;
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

// Refuses to end while changes are unsaved, whereas cancel lets the user drop them after a
// question.
void RecordEditor::done() {
    if (changed_) {
        ShowMessage(this, title(QStringLiteral("%1 Not Saved")),
                    title(QStringLiteral("Changes to %1 Not Saved.\nEither Save or Use Cancel.")));
        return;
    }
    finish();
}

void RecordEditor::cancel() {
    if (changed_ && !AskCancelUnsaved(this, kind_.word)) {
        return;
    }
    finish();
}

// Empties the table so that this zone's records do not remain in it after the editor is done.
void RecordEditor::onFinished() {
    resetTable();
    globals_.ChProgDir();
}

} // namespace zw
