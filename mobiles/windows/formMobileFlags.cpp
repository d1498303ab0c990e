/*
 * Shows a mobile's action or affect flag string as check boxes and writes the ticked set back into
 * the working record. SetupForm fills the boxes through ParseBitV; Done turns them into text again
 * through CalculateBitV and marks the editor changed, while Cancel leaves the record alone. The
 * shared changed_ decides whether Done stores and whether Cancel asks first. The two dialogs
 * differ only in the MobileFlagsKind they pass.
 */
#include "mobiles/windows/formMobileFlags.h"

#include "app/Messages.h"
#include "app/RecordEditor.h"
#include "app/Widgets.h"
#include "mobiles/records/MobileTables.h"
#include "mobiles/windows/formMobile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {
MobileFlagsDialog::MobileFlagsDialog(MobileFlagsKind kind, Globals& globals, formMobile& editor)
    : kind_(std::move(kind)), globals_(globals), editor_(editor) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.caption);

    auto* frame = MakeFrame(this, kind_.frameName, kind_.caption);
    boxes_ = std::make_unique<FlagBoxes>(frame, kind_.table, kind_.columns);
    boxes_->onClicked([this] { changed_ = true; });

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(MakeButtonRow({buttonClearAll_}, {buttonDone_, buttonCancel_}));

    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });

    setEscapeButton(buttonCancel_);
    setEnterButton(buttonDone_);
    setFrameCloseButton(buttonCancel_);
    fixSize();
}

MobileFlagsDialog::~MobileFlagsDialog() = default;

// The kind's pointer to member picks the field, so one class serves both strings. The result is a
// reference into the working record: assigning to it edits the record.
std::string& MobileFlagsDialog::flags() {
    return editor_.working().*kind_.field;
}

void MobileFlagsDialog::SetupForm(int index) {
    ParseBitV(index);
    // Must follow ParseBitV, which leaves changed_ true; otherwise an untouched dialog would ask
    // on Cancel and rewrite the string on Done.
    changed_ = false;
}

void MobileFlagsDialog::ParseBitV(int index) {
    index_ = index;
    // A decimal field is the server's bitmask; otherwise every letter counts.
    original_ = ReadFlagString(flags());
    boxes_->show(original_);
    // Checking the boxes counts as clicks.
    changed_ = true;
}

std::string MobileFlagsDialog::CalculateBitV() {
    flagString_ = boxes_->flagString(original_);
    return flagString_;
}

void MobileFlagsDialog::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    // Clearing counts as a change even if no box was clicked, so Done stores the result.
    changed_ = true;
    boxes_->clear();
}

void MobileFlagsDialog::doneClicked() {
    // Without a change the record keeps its text exactly as it was.
    if (changed_) {
        flags() = CalculateBitV();
        editor_.HasChanged();
    }
    finish();
}

void MobileFlagsDialog::cancel() {
    // A refusal keeps the dialog open with its boxes as they are.
    if (changed_ && !AskCancelUnsaved(this, kind_.caption)) {
        return;
    }
    finish();
}

formMobileAction::formMobileAction(Globals& globals, formMobile& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAction"), QStringLiteral("Action Bitvector"),
                         QStringLiteral("frameActionBit"), MobileActionTable,
                         &MobileRecord::actionFlags, 3},
                        globals, editor) {}

namespace {

// The affect table of the mobile's flags line: tbaMUD's four fields count from bit 1.
std::span<const FlagDef> AffectTableOf(const MobileRecord& mobile) {
    // The record's own flags line decides here, not the document's dialect: an empty
    // moreAffectFlags means a line with one affect field.
    if (mobile.moreAffectFlags.empty()) {
        return MobileAffectTable;
    }
    return MobileTbaAffectTable;
}

} // namespace

formMobileAffect::formMobileAffect(Globals& globals, formMobile& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAffect"), QStringLiteral("Affection Bitvector"),
                         QStringLiteral("frameAffectionBit"), AffectTableOf(editor.working()),
                         &MobileRecord::affectFlags, 3},
                        globals, editor) {}

} // namespace zw
