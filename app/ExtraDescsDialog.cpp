/*
 * Runs the window that lists a record's extra descriptions and edits one of them at a time in two
 * text boxes. SetupForm fills the list from the editor's working copy, Edit copies a row into the
 * boxes, and Add or Update stores the boxes back. The entries, the list rows and count_ move in
 * step, so one row number serves for them all, while loaded_ remembers the row that Update writes
 * to. changed_ stands for input not yet stored, and both Done and Cancel look at it before the
 * window ends.
 */
#include "app/ExtraDescsDialog.h"

#include "objects/windows/formObject.h"
#include "rooms/windows/formRoom.h"

#include "app/Fields.h"
#include "app/Messages.h"
#include "app/RecordEditor.h"
#include "app/Widgets.h"
#include "core/Limits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QVBoxLayout>

namespace zw {
ExtraDescsDialog::ExtraDescsDialog(ExtraDescsKind kind, RecordEditor& editor, Entries entries)
    : kind_(std::move(kind)), editor_(editor), entries_(std::move(entries)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.designCaption);
    SetTildeIsText(this, TildeIsText(&editor));
    if (!kind_.closeBox) {
        hideCloseBox();
    }

    frameExtraDescs_ = MakeFrame(this, QStringLiteral("frameExtraDescs"), kind_.designCaption);
    listExtraDescs_ = MakeList(frameExtraDescs_, QStringLiteral("listExtraDescs"));
    (new QVBoxLayout(frameExtraDescs_))->addWidget(listExtraDescs_);

    auto* frameKeywords = MakeFrame(this, "frameKeywords", "Extra Description Keywords");
    textKeywords_ = MakeFramedField(frameKeywords, "textKeywords");

    auto* frameDesc = MakeFrame(this, "frameExtraDesc", "Extra Description");
    textDesc_ = MakeFramedText(frameDesc, "textDesc", QSize(520, 200));

    listButtons_ = MakeListButtons(this);
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameExtraDescs_, 0, 0);
    layout->addLayout(listButtons_.column(), 0, 1);
    layout->addWidget(frameKeywords, 1, 0, 1, 2);
    layout->addWidget(frameDesc, 2, 0, 1, 2);
    layout->addLayout(MakeButtonRow({}, {buttonDone_, buttonCancel_}), 3, 0, 1, 2);

    // Both signals fire for setText, setPlainText and clear as well as for typing, so a method
    // that fills or empties the boxes has to set changed_ afterwards.
    connect(textKeywords_, &QLineEdit::textChanged, this, [this] { keywordsChanged(); });
    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { descChanged(); });
    connect(listExtraDescs_, &QListWidget::clicked, this, [this] { listClicked(); });
    connect(listExtraDescs_, &QListWidget::itemDoubleClicked, this, [this] {
        if (selectedRow() >= 0) {
            edit();
        }
    });
    connect(listButtons_.add, &QPushButton::clicked, this, [this] { add(); });
    connect(listButtons_.edit, &QPushButton::clicked, this, [this] { edit(); });
    connect(listButtons_.update, &QPushButton::clicked, this, [this] { update(); });
    connect(listButtons_.remove, &QPushButton::clicked, this, [this] { remove(); });
    connect(listButtons_.removeAll, &QPushButton::clicked, this, [this] { removeAll(); });
    connect(listButtons_.clearAll, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });

    // Escape and the frame's close button go through Cancel, so neither skips the question about
    // unstored input.
    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
    fixSize();
}

// The number is the row as the list counts it, from 0, and 127 is fixed text rather than the
// number of entries.
void ExtraDescsDialog::setCaption(int entry) {
    setWindowTitle(QStringLiteral("Extra Descriptions [%1/127]").arg(entry));
}

void ExtraDescsDialog::SetupForm(int index) {
    count_ = 0;
    index_ = index;
    editing_ = false;
    loaded_ = -1;
    listExtraDescs_->clear();
    for (const ExtraDescRecord& entry : entries()) {
        listExtraDescs_->addItem(ToDisplay(entry.keywords));
    }
    listButtons_.removeAll->setEnabled(listExtraDescs_->count() > 0);
    count_ = static_cast<int>(entries().size());
    setCaption(0);
    changed_ = false;
}

void ExtraDescsDialog::ClearAll() {
    // Passes on whether the list is empty, so rows must be added or taken out before ClearAll
    // runs.
    listButtons_.cleared(listExtraDescs_->count() == 0);
    textKeywords_->clear();
    textDesc_->clear();
}

// The buttons follow only the text of the box that just changed, so an enabled button does not
// prove that there are keywords; keywordsGiven checks that once Add or Update is pressed.
void ExtraDescsDialog::textChanged(const QString& text) {
    changed_ = true;
    if (kind_.editingFlag) {
        listButtons_.add->setEnabled(!editing_ && !text.isEmpty());
        listButtons_.update->setEnabled(editing_ && !text.isEmpty());
    } else {
        listButtons_.add->setEnabled(!text.isEmpty());
    }
}

void ExtraDescsDialog::keywordsChanged() {
    textChanged(textKeywords_->text());
}

void ExtraDescsDialog::descChanged() {
    textChanged(textDesc_->toPlainText());
}

// Gives -1 both for no selection and for several selected rows, so callers need only one test.
int ExtraDescsDialog::selectedRow() const {
    const auto selected = listExtraDescs_->selectedItems();
    return selected.size() == 1 ? listExtraDescs_->row(selected.constFirst()) : -1;
}

void ExtraDescsDialog::listClicked() {
    listButtons_.selected(selectedRow() >= 0);
}

void ExtraDescsDialog::edit() {
    const int row = selectedRow();
    if (row < 0 || row >= count_) {
        return;
    }
    const ExtraDescRecord& entry = entries()[static_cast<std::size_t>(row)];
    textKeywords_->setText(ToDisplay(entry.keywords));
    textDesc_->setPlainText(ToDisplay(entry.description));
    setCaption(row);
    loaded_ = row;
    if (kind_.editingFlag) {
        editing_ = true;
    }
    // Filling the boxes ran textChanged while editing_ could still be false, which may have
    // enabled Add. The buttons are therefore set here, after the boxes.
    listButtons_.add->setEnabled(false);
    listButtons_.update->setEnabled(true);
    changed_ = false;
}

// An entry without keywords could never be looked at in the game.
bool ExtraDescsDialog::keywordsGiven() {
    if (!textKeywords_->text().isEmpty()) {
        return true;
    }
    ShowMessage(this, QStringLiteral("No Keywords Supplied"),
                QStringLiteral("Keywords Must Be Supplied\nFor This Extra Description"));
    return false;
}

void ExtraDescsDialog::add() {
    if (!keywordsGiven()) {
        return;
    }
    // Tested before anything is appended, so a full record stays as it was and the typed text
    // remains in the boxes.
    if (count_ >= MaxUsedSubRecords) {
        ShowMessage(this, QString(),
                    QStringLiteral("This %1 already has %2 extra descriptions,\n"
                                   "as many as its file can hold.")
                        .arg(kind_.recordWord)
                        .arg(MaxUsedSubRecords));
        return;
    }
    listButtons_.added();
    ExtraDescRecord& entry = entries().emplace_back();
    entry.keywords = FromDisplay(textKeywords_->text());
    entry.description = FromDisplay(textDesc_->toPlainText());
    listExtraDescs_->addItem(textKeywords_->text());
    // The row is already in the list here, so ClearAll sees a list that is not empty. Clearing the
    // boxes sets changed_ through textChanged, which is why changed_ is reset only after it.
    ClearAll();
    changed_ = false;
    ++count_;
    editor_.HasChanged();
}

// Stores into loaded_, not into the row selected now: after Edit on row 2 and a click on row 5,
// Update still writes row 2.
void ExtraDescsDialog::update() {
    if (loaded_ < 0 || loaded_ >= count_) {
        return;
    }
    if (!keywordsGiven()) {
        return;
    }
    ExtraDescRecord& entry = entries()[static_cast<std::size_t>(loaded_)];
    entry.keywords = FromDisplay(textKeywords_->text());
    entry.description = FromDisplay(textDesc_->toPlainText());
    listExtraDescs_->item(loaded_)->setText(textKeywords_->text());
    editing_ = false;
    ClearAll();
    changed_ = false;
    editor_.HasChanged();
}

void ExtraDescsDialog::remove() {
    const int row = selectedRow();
    if (row < 0 || row >= count_) {
        return;
    }
    entries().erase(entries().begin() + row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete listExtraDescs_->takeItem(row);
    ClearAll();
    --count_;
    editing_ = false;
    // The rows below have moved up, so the old number could mean another entry; -1 makes Update do
    // nothing until the next Edit.
    loaded_ = -1;
    changed_ = false;
    editor_.HasChanged();
}

void ExtraDescsDialog::removeAll() {
    entries().clear();
    listExtraDescs_->clear();
    count_ = 0;
    editing_ = false;
    loaded_ = -1;
    ClearAll();
    changed_ = false;
    editor_.HasChanged();
}

void ExtraDescsDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    // Set even when the boxes are already empty, so after Clear All the Done button finds unstored
    // input.
    changed_ = true;
    ClearAll();
    textKeywords_->setFocus();
}

void ExtraDescsDialog::doneClicked() {
    if (changed_) {
        ShowAddOrCancel(this, QStringLiteral("Desc"));
        if (kind_.doneMarksChanged) {
            editor_.HasChanged();
        }
        return;
    }
    finish();
}

void ExtraDescsDialog::cancel() {
    // Only unstored input brings up the question; entries already stored stay in the working copy
    // whatever the answer.
    if (changed_ && !AskCancelUnsaved(this, QStringLiteral("Desc"))) {
        return;
    }
    finish();
}

namespace {

// The values follow the field order of ExtraDescsKind. The last three are editingFlag,
// doneMarksChanged and closeBox, and swapping two of them would still compile.
ExtraDescsKind RoomKind() {
    return {QStringLiteral("formRoomExtraDescs"),
            QStringLiteral("Room Extra Descriptions"),
            QStringLiteral("room"),
            true,
            true,
            true};
}

ExtraDescsKind ObjectKind() {
    return {QStringLiteral("formObjectExtraDescs"),
            QStringLiteral("Object Extra Descriptions"),
            QStringLiteral("object"),
            false,
            false,
            false};
}

} // namespace

// The entries are looked up through working() at each use instead of being kept, so the dialog
// follows the editor's present working copy. The index is ignored, and the editor must outlive the
// dialog.
formRoomExtraDescs::formRoomExtraDescs(Globals&, formRoom& editor)
    : ExtraDescsDialog(RoomKind(), editor,
                       [&editor](int) -> ExtraDescs& { return editor.working().extraDescs; }) {}

formObjectExtraDescs::formObjectExtraDescs(Globals&, formObject& editor)
    : ExtraDescsDialog(ObjectKind(), editor,
                       [&editor](int) -> ExtraDescs& { return editor.working().extraDescs; }) {}

} // namespace zw
