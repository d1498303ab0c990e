/*
 * Runs the shared part of a list-and-fields dialog, while the subclass supplies the entries and
 * fields through virtual methods. The list widget's rows, the entry count and the loaded entry's
 * index mirror the record, so a removal has to adjust all of them together. The changed flag
 * stands for input not yet stored in an entry: it makes Done refuse and is handed to the Cancel
 * path.
 */
#include "toolkit/ListDialog.h"

#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"

#include <QListWidget>
#include <QPushButton>

namespace zw {

ListDialog::ListDialog(RecordEditor& editor, QString word, const QString& listName)
    : editor_(editor), list_(MakeList(this, listName)), word_(std::move(word)) {
    listButtons_ = MakeListButtons(this);
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
}

// The lambdas call the virtual methods at click time, so they reach the subclass's versions.
void ListDialog::connectList() {
    connect(list_, &QListWidget::clicked, this, [this] { listClicked(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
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
}

void ListDialog::listEntries() {
    editing_ = false;
    loaded_ = -1;
    list_->clear();
    count_ = entryCount();
    for (int i = 0; i < count_; ++i) {
        list_->addItem(entryLine(i));
    }
    listButtons_.removeAll->setEnabled(count_ > 0);
}

int ListDialog::selectedRow() const {
    const auto selected = list_->selectedItems();
    // No selection and a selection of several rows both give -1, so callers need only test for a
    // row of 0 or more.
    return selected.size() == 1 ? list_->row(selected.constFirst()) : -1;
}

void ListDialog::listClicked() {
    listButtons_.selected(selectedRow() >= 0);
}

void ListDialog::entryRemoved(int row) {
    // The entry an Edit loaded moves with the others; once removed, there is nothing left
    // for Update to store into.
    if (loaded_ == row) {
        loaded_ = -1;
        editing_ = false;
    } else if (loaded_ > row) {
        // With entry 4 loaded, removing row 1 makes it entry 3; removing row 6 leaves it at 4.
        --loaded_;
    }
}

void ListDialog::remove() {
    const int row = selectedRow();
    if (row < 0 || row >= count_) {
        return;
    }
    eraseEntry(row);
    // takeItem gives up the list's ownership of the item, so it has to be deleted here.
    delete list_->takeItem(row);
    entryRemoved(row);
    clearFields();
    --count_;
    // The fields were just emptied, so no unstored input is left for Done to refuse. The removal
    // itself is reported to the editor instead.
    changed_ = false;
    editor_.HasChanged();
}

void ListDialog::removeAll() {
    clearEntries();
    list_->clear();
    count_ = 0;
    loaded_ = -1;
    editing_ = false;
    clearFields();
    changed_ = false;
    editor_.HasChanged();
}

void ListDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    // Only the fields are emptied here, not the entries. Empty fields still count as unstored
    // input, so Done refuses until changed_ is reset.
    changed_ = true;
    clearFields();
    afterClearAll();
}

void ListDialog::doneClicked() {
    if (changed_) {
        ShowAddOrCancel(this, word_);
        afterDoneRefused();
        return;
    }
    finish();
}

void ListDialog::cancel() {
    cancelAsking(changed_, word_);
}

} // namespace zw
