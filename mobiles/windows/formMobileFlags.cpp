#include "mobiles/windows/formMobileFlags.h"

#include "app/Messages.h"
#include "app/RecordEditor.h"
#include "mobiles/records/MobileTables.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

MobileFlagsDialog::MobileFlagsDialog(MobileFlagsKind kind, Globals& globals, RecordEditor& editor)
    : kind_(std::move(kind)), globals_(globals), editor_(editor) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.caption);

    auto* frame = new QGroupBox(kind_.caption, this);
    frame->setObjectName(kind_.frameName);
    boxes_ = std::make_unique<FlagBoxes>(frame, kind_.table, kind_.columns);
    boxes_->onClicked([this] { changed_ = true; });

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonClearAll_);
    buttons->addStretch();
    buttons->addWidget(buttonDone_);
    buttons->addWidget(buttonCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { done(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });

    setEscapeButton(buttonCancel_);
    setEnterButton(buttonDone_);
    setFrameCloseButton(buttonCancel_);
    fixSize();
}

MobileFlagsDialog::~MobileFlagsDialog() = default;

std::string& MobileFlagsDialog::flags() {
    return globals_.mobileTable()[static_cast<std::size_t>(index_)].*kind_.field;
}

void MobileFlagsDialog::SetupForm(int index) {
    ParseBitV(index);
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
    if (!AskYesNo(this, QStringLiteral("Confirm Clear"),
                  QStringLiteral("Really Clear This Form?"))) {
        return;
    }
    changed_ = true;
    boxes_->clear();
}

void MobileFlagsDialog::done() {
    // Without a change the record keeps its text exactly as it was.
    if (changed_) {
        flags() = CalculateBitV();
        editor_.HasChanged();
    }
    finish();
}

void MobileFlagsDialog::cancel() {
    if (changed_ &&
        !AskYesNo(this, kind_.cancelTitle, kind_.cancelLine + QStringLiteral("\nCancel Anyway?"))) {
        return;
    }
    finish();
}

formMobileAction::formMobileAction(Globals& globals, RecordEditor& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAction"), QStringLiteral("Action Bitvector"),
                         QStringLiteral("frameActionBit"),
                         QStringLiteral("Action Bitvector Not Saved"),
                         QStringLiteral("Changes to Action Bitvector Not Saved."),
                         MobileActionTable, &MobileRecord::actionFlags, 3},
                        globals, editor) {}

formMobileAffect::formMobileAffect(Globals& globals, RecordEditor& editor)
    : MobileFlagsDialog({QStringLiteral("formMobileAffect"), QStringLiteral("Affection Bitvector"),
                         QStringLiteral("frameAffectionBit"),
                         QStringLiteral("Affection Bitvector Not Saved"),
                         QStringLiteral("Changes to Affection Bitvector Not Saved."),
                         MobileAffectTable, &MobileRecord::affectFlags, 3},
                        globals, editor) {}

} // namespace zw
