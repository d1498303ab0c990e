/*
 * Edits one text of a record in a window of its own. SetupForm copies the text at an index into
 * the box, and Done writes it back through the `text_` accessor and tells the editor. The record
 * stays untouched until then, so Cancel only has to close. SetupForm must run before the user can
 * act, since it sets the index that Done stores to.
 */
#include "app/TextDialog.h"

#include "app/Fields.h"
#include "app/Messages.h"
#include "app/RecordEditor.h"
#include "app/Widgets.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QVBoxLayout>

namespace zw {
TextDialog::TextDialog(TextDialogKind kind, RecordEditor& editor, Text text)
    : kind_(std::move(kind)), editor_(editor), text_(std::move(text)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.caption);
    SetTildeIsText(this, TildeIsText(&editor));
    if (!kind_.closeBox) {
        hideCloseBox();
    }

    auto* frameDesc = MakeFrame(this, QStringLiteral("frameDesc"), kind_.caption);
    textDesc_ = MakeFramedText(frameDesc, "textDesc", QSize(560, 260));

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameDesc);
    layout->addLayout(MakeButtonRow({buttonClearAll_}, {buttonDone_, buttonCancel_}));

    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });

    // Enter starts a new line in the text; no button answers it.
    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
    setDefaultSize();
}

void TextDialog::SetupForm(int index) {
    index_ = index;
    textDesc_->setPlainText(ToDisplay(text_(index_)));
    // Filling the box fires textChanged, which sets the flag, so it can be cleared only
    // afterwards.
    changed_ = false;
}

void TextDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    textDesc_->clear();
    changed_ = true;
}

void TextDialog::doneClicked() {
    // An unchanged text is not written back, so the round trip through the display form cannot
    // alter it and the editor is not marked as changed. The accessor is asked again here instead
    // of keeping a reference since SetupForm.
    if (changed_) {
        text_(index_) = FromDisplay(textDesc_->toPlainText());
        editor_.HasChanged();
    }
    finish();
}

void TextDialog::cancel() {
    // The question comes only when there are edits to lose; a No leaves the window and its text as
    // they are.
    if (changed_ && !AskCancelUnsaved(this, QStringLiteral("Desc"))) {
        return;
    }
    finish();
}

} // namespace zw
