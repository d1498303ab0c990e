/*
 * Edits a copy of one text in a box and writes it back only on Done. SetupForm must run first: it
 * picks the record index, fills the box and resets the changed flag that Done and Cancel rely on.
 * The text is fetched through text_ by index both when loading and when storing, so no reference
 * to the record is held in between.
 */
#include "toolkit/TextDialog.h"

#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Spelling.h"
#include "toolkit/Widgets.h"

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
    CheckSpelling(textDesc_);

    // Enter starts a new line in the text; no button answers it.
    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::BeforeCancel, EnterKey::TypesInText, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameDesc);
    layout->addLayout(buttons);

    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    setDefaultSize();
}

void TextDialog::SetupForm(int index) {
    index_ = index;
    textDesc_->setPlainText(ToDisplay(text_(index_)));
    // Must follow setPlainText, whose textChanged signal sets the flag.
    changed_ = false;
}

void TextDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    textDesc_->clear();
    changed_ = true;
}

// An untouched text is not written back, so merely viewing a record neither passes it through the
// display conversion nor marks the editor changed.
void TextDialog::doneClicked() {
    if (changed_) {
        text_(index_) = FromDisplay(textDesc_->toPlainText());
        editor_.HasChanged();
    }
    finish();
}

void TextDialog::cancel() {
    cancelAsking(changed_, QStringLiteral("Desc"));
}

} // namespace zw
