#include "app/TextDialog.h"

#include "app/Fields.h"
#include "app/Messages.h"
#include "app/RecordEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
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

TextDialog::TextDialog(TextDialogKind kind, RecordEditor& editor, Text text)
    : kind_(std::move(kind)), editor_(editor), text_(std::move(text)) {
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.caption);
    if (!kind_.closeBox) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setWindowFlag(Qt::WindowSystemMenuHint, false);
    }

    auto* frameDesc = new QGroupBox(kind_.caption, this);
    frameDesc->setObjectName(QStringLiteral("frameDesc"));
    textDesc_ = new QPlainTextEdit(frameDesc);
    textDesc_->setObjectName(QStringLiteral("textDesc"));
    textDesc_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textDesc_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textDesc_->setMinimumSize(560, 260);
    UseFixedFont(textDesc_);
    KeepFileText(textDesc_);
    (new QVBoxLayout(frameDesc))->addWidget(textDesc_);

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonClearAll_);
    buttons->addStretch();
    buttons->addWidget(buttonDone_);
    buttons->addWidget(buttonCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameDesc);
    layout->addLayout(buttons);

    connect(textDesc_, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { done(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });

    // Enter starts a new line in the text; no button answers it.
    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
    fixSize();
}

void TextDialog::SetupForm(int index) {
    index_ = index;
    textDesc_->setPlainText(ToDisplay(text_(index_)));
    changed_ = false;
}

void TextDialog::clearAllAsked() {
    if (!AskYesNo(this, QStringLiteral("Confirm Clear"),
                  QStringLiteral("Really Clear This Form?"))) {
        return;
    }
    textDesc_->clear();
    changed_ = true;
}

void TextDialog::done() {
    if (changed_) {
        text_(index_) = FromDisplay(textDesc_->toPlainText());
        editor_.HasChanged();
    }
    finish();
}

void TextDialog::cancel() {
    if (changed_ && !AskYesNo(this, QStringLiteral("Desc Not Saved"),
                              QStringLiteral("Changes to Desc Not Saved.\nCancel Anyway?"))) {
        return;
    }
    finish();
}

formMobileDesc::formMobileDesc(Globals& globals, RecordEditor& editor)
    : TextDialog(
          {QStringLiteral("formMobileDesc"), QStringLiteral("Mobile Detailed Description"), true},
          editor, [&globals](int index) -> std::string& {
              return globals.mobileTable()[static_cast<std::size_t>(index)].detailedDesc;
          }) {}

formObjectActionDesc::formObjectActionDesc(Globals& globals, RecordEditor& editor)
    : TextDialog({QStringLiteral("formObjectActionDesc"),
                  QStringLiteral("Object Action Description"), false},
                 editor, [&globals](int index) -> std::string& {
                     return globals.objectTable()[static_cast<std::size_t>(index)].actionDesc;
                 }) {}

} // namespace zw
