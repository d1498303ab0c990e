/*
 * Runs the dialog for a single exit of the room editor. SetupForm must run before the dialog is
 * used, since it picks the exit and loads the widgets from the editor's working copy and from the
 * destination passed in. From then on the widgets hold the pending values, changed_ records that
 * something was touched, and the click handlers keep the fields, check boxes and doorFlag_ in
 * step. Only Done writes back, through exit(), and then has the editor refresh its exits panel;
 * Cancel leaves the exit as it was.
 */
#include "rooms/windows/formRoomDoor.h"

#include "core/ControlTables.h"
#include "rooms/records/RoomTables.h"
#include "rooms/windows/formRoom.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Spelling.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace zw {
namespace {

constexpr std::array<OptionDef, 3> DoorFlagTable{{
    {0, "optionNormal", "Normal"},
    {1, "optionDoor", "Door"},
    {2, "optionPickProof", "PickProof"},
}};

} // namespace

// Keeps references to the globals and the editor, so both must outlive the dialog.
formRoomDoor::formRoomDoor(Globals& globals, formRoom& editor)
    : globals_(globals), editor_(editor) {
    setObjectName(QStringLiteral("formRoomDoor"));
    setWindowTitle(QStringLiteral("Door Properties"));
    SetTildeIsText(this, TildeIsText(&editor));

    auto* frameExit = MakeFrame(this, "frameExit", "Exit");
    textFromVNum_ = MakeFixedField(frameExit, "textFromVNum");
    textFromVNum_->setReadOnly(true);
    textFromVNum_->setFixedWidth(80);
    textDirection_ = MakeFixedField(frameExit, "textDirection");
    textDirection_->setReadOnly(true);
    textDirection_->setFixedWidth(80);
    auto* lblTo = new QLabel(QStringLiteral("to"), frameExit);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    textToVNum_ = MakeFixedField(frameExit, "textToVNum");
    textToVNum_->setFixedWidth(80);
    MakeNumberField(textToVNum_, NumberRule{0, true, MinRoomLink, MaxRoomLink});
    checkNowhere_ = new QCheckBox(QStringLiteral("Nowhere"), frameExit);
    checkNowhere_->setObjectName(QStringLiteral("checkNowhere"));
    auto* exitLayout = new QHBoxLayout(frameExit);
    exitLayout->addWidget(textFromVNum_);
    exitLayout->addWidget(textDirection_);
    exitLayout->addWidget(lblTo);
    exitLayout->addWidget(textToVNum_);
    exitLayout->addWidget(checkNowhere_);
    exitLayout->addStretch();

    auto* frameDoorFlag = MakeFrame(this, "frameDoorFlag", "Door Flag");
    doorFlags_ = std::make_unique<OptionGroup>(frameDoorFlag, DoorFlagTable, 1);

    auto* dKeyFrame = MakeFrame(this, "dKeyFrame", "Key");
    checkNoKey_ = new QCheckBox(QStringLiteral("No Key"), dKeyFrame);
    checkNoKey_->setObjectName(QStringLiteral("checkNoKey"));
    textKeyVNum_ = MakeFixedField(dKeyFrame, "textKeyVNum");
    textKeyVNum_->setFixedWidth(80);
    MakeNumberField(textKeyVNum_, NumberRule{0, true, MinRoomLink, MaxRoomLink});
    auto* keyLayout = new QVBoxLayout(dKeyFrame);
    keyLayout->addWidget(checkNoKey_);
    keyLayout->addWidget(textKeyVNum_);
    keyLayout->addStretch();

    auto* frameKeyword = MakeFrame(this, "frameKeyword", "Keyword List");
    textKeywords_ = MakeFramedField(frameKeyword, "textKeywords");

    auto* frameDoorDesc = MakeFrame(this, "frameDoorDesc", "Door Description");
    textDesc_ = MakeFramedText(frameDoorDesc, "textDesc", QSize(480, 160));
    CheckSpelling(textDesc_);

    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");

    auto* flagsAndKey = new QHBoxLayout;
    flagsAndKey->addWidget(frameDoorFlag);
    flagsAndKey->addWidget(dKeyFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameExit);
    layout->addLayout(flagsAndKey);
    layout->addWidget(frameKeyword);
    layout->addWidget(frameDoorDesc);
    layout->addLayout(MakeButtonRow({buttonClearAll_}, {buttonDone_, buttonCancel_}));

    // The key controls start as a door without a door leaves them.
    doorFlags_->select(0);
    checkNoKey_->setEnabled(false);
    textKeyVNum_->setEnabled(false);

    doorFlags_->onClicked([this](int code) { doorFlagClicked(code); });
    // clicked, unlike toggled, is not emitted by setChecked, so code that checks Nowhere or No Key
    // itself has to call nowhereClicked or noKeyClicked afterwards.
    connect(checkNowhere_, &QCheckBox::clicked, this, [this] { nowhereClicked(); });
    connect(checkNoKey_, &QCheckBox::clicked, this, [this] { noKeyClicked(); });
    // textChanged also fires for setText, so filling the fields from code sets changed_ just as
    // typing does.
    connect(textKeywords_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    connect(textKeyVNum_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    connect(textToVNum_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });

    setFrameCloseButton(buttonCancel_);
    setDefaultSize();
}

// Refers into the editor's working copy, so writes through it change the room being edited at
// once. direction_ is used as the index unchecked and must be a valid direction number.
ExitRecord& formRoomDoor::exit() {
    return editor_.working().exits[static_cast<std::size_t>(direction_)];
}

void formRoomDoor::SetupForm(int room, int direction, const QString& directionText,
                             std::int32_t toVNum) {
    doorFlag_ = 0;
    room_ = room;
    // exit() indexes by this, so it has to be set before the record is read below.
    direction_ = direction;
    given_ = toVNum;

    textFromVNum_->setText(editor_.vnumText());
    textDirection_->setText(directionText);
    textToVNum_->setText(QString::number(toVNum));
    if (toVNum == -1) {
        checkNowhere_->setChecked(true);
        nowhereClicked();
    }

    const ExitRecord& e = exit();
    // Runs before the key is filled in: the door flag decides whether the key controls are
    // enabled, and noKeyClicked below may then disable the field again.
    if (doorFlags_->optionFor(e.doorFlag)) {
        doorFlags_->select(e.doorFlag);
        doorFlagClicked(e.doorFlag);
    }

    textKeyVNum_->setText(QString::number(e.keyVnum));
    if (e.keyVnum == -1) {
        checkNoKey_->setChecked(true);
        noKeyClicked();
    }

    textKeywords_->setText(ToDisplay(e.keywords));
    textDesc_->setPlainText(ToDisplay(e.description));
    // Has to come last: the setText calls and click handlers above set it, and a dialog merely
    // opened would then ask before closing.
    changed_ = false;
}

void formRoomDoor::nowhereClicked() {
    changed_ = true;
    if (checkNowhere_->isChecked()) {
        // Read before the field is overwritten. With 3001 in the field, checking stores 3001 in
        // savedToVnum_ and shows -1; unchecking shows 3001 again.
        const auto number = FieldNumber(textToVNum_);
        toSetAside_ = number.has_value();
        if (number) {
            savedToVnum_ = static_cast<std::int32_t>(*number);
        }
        textToVNum_->setText(QStringLiteral("-1"));
        textToVNum_->setEnabled(false);
    } else {
        textToVNum_->setText(toSetAside_ ? QString::number(savedToVnum_) : QString());
        textToVNum_->setEnabled(true);
    }
}

void formRoomDoor::noKeyClicked() {
    changed_ = true;
    if (checkNoKey_->isChecked()) {
        const auto number = FieldNumber(textKeyVNum_);
        keySetAside_ = number.has_value();
        if (number) {
            savedKeyVnum_ = static_cast<std::int32_t>(*number);
        }
        textKeyVNum_->setText(QStringLiteral("-1"));
        textKeyVNum_->setEnabled(false);
    } else {
        textKeyVNum_->setText(keySetAside_ ? QString::number(savedKeyVnum_) : QString());
        // The No Key box is enabled only while a door is chosen, so on a Normal exit the key field
        // stays disabled.
        textKeyVNum_->setEnabled(checkNoKey_->isEnabled());
    }
}

// Keeps doorFlag_, the value Done stores, equal to the chosen option. The key text stays when
// Normal is chosen, so picking Door again shows the same key.
void formRoomDoor::doorFlagClicked(int code) {
    changed_ = true;
    doorFlag_ = static_cast<std::int16_t>(code);
    if (code == 0) {
        textKeyVNum_->setEnabled(false);
        checkNoKey_->setEnabled(false);
    } else {
        checkNoKey_->setEnabled(true);
        textKeyVNum_->setEnabled(!checkNoKey_->isChecked());
    }
}

void formRoomDoor::ClearAll() {
    textToVNum_->setText(QString::number(given_));
    textToVNum_->setEnabled(true);
    // Unchecked without nowhereClicked, which would put the set-aside number over the destination
    // just restored.
    checkNowhere_->setChecked(false);
    if (given_ == -1) {
        checkNowhere_->setChecked(true);
        nowhereClicked();
    }
    doorFlags_->select(0);
    doorFlagClicked(0);
    textKeyVNum_->clear();
    checkNoKey_->setChecked(false);
    checkNoKey_->setEnabled(false);
    textKeyVNum_->setEnabled(false);
    textKeywords_->clear();
    textDesc_->clear();
}

void formRoomDoor::doneClicked() {
    // A key field without a number ("" or a lone "-") means no key.
    if (!FieldNumber(textKeyVNum_)) {
        textKeyVNum_->setText(QStringLiteral("-1"));
    }
    if (changed_) {
        const auto destination = FieldNumber(textToVNum_);
        // Returning without finish keeps the dialog and its edits, so the user can enter a number,
        // or check Nowhere for -1.
        if (!destination) {
            ShowMessage(this, QStringLiteral("No ToVNum Supplied"),
                        QStringLiteral("ToVNum Must Be Supplied\nTo Open This Exit"));
            return;
        }
        ExitRecord& e = exit();
        e.description = FromDisplay(textDesc_->toPlainText());
        e.keywords = FromDisplay(textKeywords_->text());
        e.doorFlag = doorFlag_;
        // Without a door the key is stored as -1 whatever the field still shows: flag 0 with 3010
        // in the field gives -1, flag 1 gives 3010.
        e.keyVnum =
            doorFlag_ != 0 ? static_cast<std::int32_t>(FieldNumber(textKeyVNum_).value_or(-1)) : -1;
        e.toVnum = static_cast<std::int32_t>(*destination);
        editor_.ParseExits();
        editor_.HasChanged();
    }
    finish();
}

// Asks only if something was touched; declining keeps the dialog open with its edits.
void formRoomDoor::cancel() {
    if (changed_ && !AskCancelUnsaved(this, QStringLiteral("Door"))) {
        return;
    }
    finish();
}

void formRoomDoor::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    changed_ = true;
    ClearAll();
    textKeywords_->setFocus();
}

} // namespace zw
