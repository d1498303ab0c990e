/*
 * Shows a container's state as check boxes and keeps their sum in state_ while they are toggled.
 * Both clicks and setChecked end in boxToggled, which adds or subtracts the box's code, so
 * SetupForm starts the sum at 0 and lets the checking of boxes build it up. Only Done hands the
 * result to the values window; Cancel drops it, asking first if anything changed.
 */
#include "objects/windows/formObjectContainerState.h"

#include "core/AttackTypes.h"
#include "objects/records/ValueTables.h"
#include "objects/windows/formObjectValues.h"
#include "toolkit/Messages.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zw {
formObjectContainerState::formObjectContainerState(formObjectValues& values) : values_(values) {
    setObjectName(QStringLiteral("formObjectContainerState"));
    setWindowTitle(QStringLiteral("Container State"));

    QGroupBox* frame = MakeFrame(this, "frameContainerState", "Container State");
    auto* grid = new QGridLayout(frame);
    // "Closeable" above "PickProof" at the left, "Closed" above "Locked" at the right.
    for (int i = 0; i < static_cast<int>(std::size(ContainerStateBits)); ++i) {
        const OptionDef& bit = ContainerStateBits[i];
        auto* box = new QCheckBox(QString::fromLatin1(bit.caption), frame);
        box->setObjectName(QString::fromLatin1(bit.objectName));
        grid->addWidget(box, i % 2, i / 2);
        // Checking a box from the program adds its value as a click does.
        connect(box, &QCheckBox::toggled, this,
                [this, i](bool checked) { boxToggled(i, checked); });
        // A box's position here is its index in ContainerStateBits, which ParseContainerState and
        // boxToggled both rely on.
        boxes_.append(box);
    }

    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::AfterCancel, EnterKey::PressesDone, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });
    // Esc does not cancel this picker; a close through the frame does.
    setEscapeButton(nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setDefaultSize();
}

formObjectContainerState::~formObjectContainerState() = default;

// Expects the boxes to be unchecked: one that is already checked sends no toggled signal, and its
// value would be missing from the sum. changed_ is reset last because checking the boxes sets it.
void formObjectContainerState::SetupForm(int state) {
    state_ = 0;
    ParseContainerState(state);
    changed_ = false;
}

void formObjectContainerState::ParseContainerState(int state) {
    if (state < 1 || state > MaxContainerState) {
        return;
    }
    for (int i = 0; i < boxes_.size(); ++i) {
        // State 5 checks the boxes with codes 1 and 4, and their signals bring state_ from 0 to 5.
        if (state & ContainerStateBits[i].code) {
            boxes_[i]->setChecked(true);
        }
    }
}

void formObjectContainerState::boxToggled(int index, bool checked) {
    changed_ = true;
    const int value = ContainerStateBits[index].code;
    // Adding and subtracting stay correct because toggled fires only on a real change, so no value
    // is counted twice.
    state_ = static_cast<std::int16_t>(checked ? state_ + value : state_ - value);
}

void formObjectContainerState::doneClicked() {
    values_.PutCode(QStringLiteral("textContainerState"), state_);
    // changed_ records that a box was toggled, not that the sum differs: checking a box and
    // unchecking it again still marks the values changed.
    if (changed_) {
        values_.HasChanged();
    }
    finish();
}

void formObjectContainerState::cancel() {
    if (changed_ &&
        !AskCancelAnyway(this, QStringLiteral("Container State Changed"),
                         QStringLiteral("Changes to Container State Have Been Made."))) {
        return;
    }
    finish();
}

void formObjectContainerState::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    for (QCheckBox* box : boxes_) {
        // Each checked box takes its own value off state_ and sets changed_; when none was
        // checked, changed_ stays as it was.
        box->setChecked(false);
    }
    state_ = 0;
}

} // namespace zw
