/*
 * Lets the builder choose one code out of a table of radio buttons. Clicks and preselections both
 * end in current_, which Done hands to the values dialog. changed_ decides whether that dialog is
 * told of a change and whether Cancel may ask first. A derived picker supplies the table and names
 * the field to write through targetField.
 */
#include "objects/windows/OptionPicker.h"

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
// def is kept by reference and must outlive the picker. frame_ is declared before options_ because
// the options are built inside it.
OptionPicker::OptionPicker(formObjectValues& values, const OptionPickerDef& def)
    : values_(values), def_(def), frame_(MakeFrame(this, def.frameName, def.frameCaption)),
      options_(frame_, def.table, def.columns, "option") {
    setObjectName(QString::fromLatin1(def.windowName));
    setWindowTitle(QString::fromLatin1(def.title));

    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::AfterCancel, EnterKey::PressesDone, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addLayout(buttons);

    options_.select(def.startCode);
    current_ = def.startCode;
    // Attached after the opening selection, so that selection cannot mark the picker changed.
    options_.onClicked([this](int code) { optionClicked(code); });
}

OptionPicker::~OptionPicker() = default;

QGridLayout* OptionPicker::grid() const {
    return qobject_cast<QGridLayout*>(frame_->layout());
}

void OptionPicker::placeOption(int index, int row, int column) {
    QRadioButton* option = options_.option(index);
    grid()->removeWidget(option);
    grid()->addWidget(option, row, column);
}

// The code is kept before the table is asked: a liquid of 20 has no option, yet Done still writes
// 20. A code with an option goes through optionClicked and so sets changed_, which setupCode
// clears again.
void OptionPicker::preselect(int code) {
    current_ = code;
    if (options_.optionFor(code)) {
        options_.select(code);
        optionClicked(code);
    }
}

void OptionPicker::setupCode(int code) {
    preselect(code);
    changed_ = false;
}

void OptionPicker::optionClicked(int code) {
    changed_ = true;
    current_ = code;
}

void OptionPicker::doneClicked() {
    if (const char* field = targetField()) {
        values_.PutCode(QString::fromLatin1(field), current_);
    }
    if (changed_) {
        values_.HasChanged();
    }
    finish();
}

void OptionPicker::cancel() {
    if (def_.cancelTitle && changed_ &&
        !AskCancelAnyway(this, QString::fromLatin1(def_.cancelTitle),
                         QString::fromLatin1(def_.cancelLine))) {
        return;
    }
    finish();
}

void OptionPicker::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    // Selecting the option already selected changes nothing.
    if (options_.selected() != def_.startCode) {
        options_.select(def_.startCode);
        optionClicked(def_.startCode);
    }
}

} // namespace zw
