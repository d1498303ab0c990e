/*
 * Lists one record's extra descriptions and lets the builder add, change and delete them through a
 * keywords line and a text box. SetupForm names the record, and from then on entries() asks the
 * constructor's callback for its list at each use, so no reference to it is stored here. Edit
 * copies a row into the boxes and remembers it in loaded_; Update writes the boxes back to that
 * row, while Add appends a new one. The entries, the lines of list_ and count_ must stay in step,
 * and changed_ marks typed input that is not stored yet.
 */
#include "toolkit/ExtraDescsDialog.h"

#include "core/ExtraDescLines.h"
#include "core/Limits.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Spelling.h"
#include "toolkit/Widgets.h"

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
    : ListDialog(editor, QStringLiteral("Desc"), QStringLiteral("listExtraDescs")),
      kind_(std::move(kind)), entries_(std::move(entries)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.designCaption);
    // The fields find the tilde rule by walking up their parents, so it has to stand on this
    // dialog for both boxes to follow the editor's rule.
    SetTildeIsText(this, TildeIsText(&editor));
    if (!kind_.closeBox) {
        hideCloseBox();
    }

    frameExtraDescs_ = MakeFrame(this, QStringLiteral("frameExtraDescs"), kind_.designCaption);
    (new QVBoxLayout(frameExtraDescs_))->addWidget(list_);

    auto* frameKeywords = MakeFrame(this, "frameKeywords", "Extra Description Keywords");
    textKeywords_ = MakeFramedField(frameKeywords, "textKeywords");

    auto* frameDesc = MakeFrame(this, "frameExtraDesc", "Extra Description");
    textDesc_ = MakeFramedText(frameDesc, "textDesc", QSize(520, 200));
    CheckSpelling(textDesc_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameExtraDescs_, 0, 0);
    layout->addLayout(listButtons_.column(), 0, 1);
    layout->addWidget(frameKeywords, 1, 0, 1, 2);
    layout->addWidget(frameDesc, 2, 0, 1, 2);
    layout->addLayout(MakeButtonRow({}, {buttonDone_, buttonCancel_}), 3, 0, 1, 2);

    // Both boxes report setText and clear as well as typing, so code that fills or empties them
    // has to put changed_ and the buttons right afterwards.
    connect(textKeywords_, &QLineEdit::textChanged, this,
            [this] { textChanged(textKeywords_->text()); });
    connect(textDesc_, &QPlainTextEdit::textChanged, this,
            [this] { textChanged(textDesc_->toPlainText()); });
    connectList();

    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
    setDefaultSize();
}

void ExtraDescsDialog::setCaption(int entry) {
    setWindowTitle(QStringLiteral("Extra Descriptions [%1/%2]").arg(entry).arg(MaxUsedSubRecords));
}

void ExtraDescsDialog::SetupForm(int index) {
    // Set before listing, because entries() passes index_ to the callback.
    index_ = index;
    listEntries();
    setCaption(0);
    changed_ = false;
}

int ExtraDescsDialog::entryCount() const {
    return static_cast<int>(entries().size());
}

QString ExtraDescsDialog::entryLine(int index) const {
    return ToDisplay(entries()[static_cast<std::size_t>(index)].keywords);
}

void ExtraDescsDialog::eraseEntry(int index) {
    entries().erase(entries().begin() + index);
}

void ExtraDescsDialog::clearEntries() {
    entries().clear();
}

void ExtraDescsDialog::ClearAll() {
    // The buttons are set first; emptying a box that held text then runs textChanged, which
    // disables Add and sets changed_. Callers that have just stored the input therefore reset
    // changed_ after this call, not before.
    listButtons_.cleared(list_->count() == 0);
    textKeywords_->clear();
    textDesc_->clear();
}

void ExtraDescsDialog::afterClearAll() {
    textKeywords_->setFocus();
}

void ExtraDescsDialog::afterDoneRefused() {
    if (kind_.doneMarksChanged) {
        editor_.HasChanged();
    }
}

// Takes the text of the box that just changed and does not look at the other one. Whether the
// keywords will do is decided later, by keywordsGiven.
void ExtraDescsDialog::textChanged(const QString& text) {
    changed_ = true;
    if (kind_.editingFlag) {
        listButtons_.add->setEnabled(!editing_ && !text.isEmpty());
        listButtons_.update->setEnabled(editing_ && !text.isEmpty());
    } else {
        listButtons_.add->setEnabled(!text.isEmpty());
    }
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
    // Filling the boxes may have run textChanged, which can enable Add and set changed_. Undone
    // here, so that a freshly loaded entry does not count as unstored input.
    listButtons_.add->setEnabled(false);
    listButtons_.update->setEnabled(true);
    changed_ = false;
}

// The core's rule, which the writer keeps too: an entry needs keywords.
bool ExtraDescsDialog::keywordsGiven() {
    // The description is left empty in the test, so the keywords alone decide, in the byte form
    // that would be stored.
    if (ExtraDescUsable({FromDisplay(textKeywords_->text()), {}})) {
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
    // Checked before anything is touched: the last entry accepted is the one added while count_ is
    // MaxUsedSubRecords - 1.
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
    // The line must be taken from the box before ClearAll empties it.
    list_->addItem(textKeywords_->text());
    ClearAll();
    changed_ = false;
    ++count_;
    editor_.HasChanged();
}

void ExtraDescsDialog::update() {
    // Goes by the row Edit loaded, not by the current selection, so selecting another line
    // meanwhile does not redirect the write.
    if (loaded_ < 0 || loaded_ >= count_) {
        return;
    }
    if (!keywordsGiven()) {
        return;
    }
    ExtraDescRecord& entry = entries()[static_cast<std::size_t>(loaded_)];
    entry.keywords = FromDisplay(textKeywords_->text());
    entry.description = FromDisplay(textDesc_->toPlainText());
    list_->item(loaded_)->setText(textKeywords_->text());
    editing_ = false;
    ClearAll();
    changed_ = false;
    editor_.HasChanged();
}

} // namespace zw
