/*
 * Edits one flag string as a grid of check boxes. Loading a record parses its text into bits,
 * remembers them and ticks the matching boxes. Done rebuilds the text from the boxes and the
 * remembered bits, but only when something changed; the same changed flag goes to the Cancel path.
 */
#include "toolkit/FlagsDialog.h"

#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {

// The body reads kind_ and not `kind`, which has been moved from by then.
FlagsDialog::FlagsDialog(FlagsKind kind, FlagsField field, RecordEditor& editor)
    : kind_(std::move(kind)), field_(std::move(field)), editor_(editor) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.caption);

    auto* frame = MakeFrame(this, kind_.frameName, kind_.caption);
    boxes_ = std::make_unique<FlagBoxes>(frame, kind_.table, kind_.columns);
    boxes_->onClicked([this] { changed_ = true; });

    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::BeforeCancel, EnterKey::PressesDone, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setDefaultSize();
}

FlagsDialog::~FlagsDialog() = default;

void FlagsDialog::SetupForm(int index) {
    ParseBitV(index);
    // ParseBitV leaves changed_ true, so the reset has to come after it.
    changed_ = false;
}

void FlagsDialog::ParseBitV(int index) {
    index_ = index;
    // A decimal field is the server's bitmask; otherwise every letter counts.
    original_ = ReadFlagString(field_.read());
    boxes_->show(original_);
    // Checking the boxes counts as clicks.
    changed_ = true;
}

std::string FlagsDialog::CalculateBitV() {
    flagString_ = boxes_->flagString(original_);
    return flagString_;
}

void FlagsDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    changed_ = true;
    boxes_->clear();
}

void FlagsDialog::doneClicked() {
    // Without a change the record keeps its text exactly as it was.
    if (changed_) {
        // The remembered bits supply the flags without a box: with a, b and z held, no box for z
        // and b unticked, the stored text is "az".
        field_.store(CalculateBitV());
        editor_.HasChanged();
    }
    finish();
}

void FlagsDialog::cancel() {
    cancelAsking(changed_, kind_.caption);
}

} // namespace zw
