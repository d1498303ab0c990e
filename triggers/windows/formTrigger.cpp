/*
 * Shows one trigger of the open file in widgets and stores the edits back into the working record.
 * Filling the form keeps the argument and the script as the widgets show them; storing compares
 * against these copies, so a text that was not edited keeps its bytes. The attach kind and the
 * type bits live in attachType_ and typeBits_, which the boxes merely display. Edits of the
 * script, the kind or the types start a short timer, after which the script is linted as it stands
 * on the screen and the findings are listed.
 */
#include "triggers/windows/formTrigger.h"

#include "toolkit/Fields.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "triggers/records/ScriptIndent.h"
#include "triggers/records/ScriptLint.h"
#include "triggers/records/TriggerTables.h"
#include "triggers/records/TriggerWriter.h"
#include "triggers/windows/ScriptEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace zw {
namespace {

SessionKind TriggerKind() {
    return {.word = QStringLiteral("Trigger"),
            .windowName = QStringLiteral("formTrigger"),
            .designCaption = QStringLiteral("Trigger Editor"),
            .listName = QStringLiteral("listTriggerSelect"),
            .listFrameName = QStringLiteral("frameTriggerSelect"),
            .listFrameCaption = QStringLiteral("Trigger Select"),
            .extension = QStringLiteral(".trg")};
}

constexpr int TypeColumns = 5;
// How long the script lint waits after an edit before it reads the script again.
constexpr int LintDelayMs = 300;
// The script line a finding's item is about.
constexpr int FindingLineRole = Qt::UserRole;

} // namespace

formTrigger::formTrigger(Globals& globals)
    : TbaRecordEditor<TriggerRecord, NewTrigger>(globals, TriggerKind(), TriggerFile) {
    // The loader stops at a number of 99999.
    MakeNumberField(textVNum_, NumberRule{5, false, 0, 99998});
    auto* frameName = MakeFrame(this, "frameName", "Name");
    textName_ = MakeFramedField(frameName, "textName");
    auto* frameNumArg = MakeFrame(this, "frameNumArg", "Numeric Argument");
    textNumArg_ = MakeFramedField(frameNumArg, "textNumArg");
    // The server's trigger editor takes 0 to 100; a door or a value read outside it stays.
    MakeNumberField(textNumArg_, NumberRule{11, true, INT32_MIN, INT32_MAX});

    auto* frameAttach = MakeFrame(this, "frameAttach", "Attaches To");
    attach_ = std::make_unique<OptionGroup>(frameAttach, TriggerAttachTable, 3);
    // showAttach comes first so that attachType_, which the lint and storeFields read, already
    // holds the new kind.
    attach_->onClicked([this](int code) {
        showAttach(code);
        HasChanged();
        lintTimer_->start();
    });
    auto* frameTypes = MakeFrame(this, "frameTypes", "Trigger Types");
    new QGridLayout(frameTypes);
    types_ = std::make_unique<FlagBoxes>(frameTypes, TriggerTypeTable(0), TypeColumns);
    types_->onClicked([this] {
        // The old bits are passed in because the table shown may have no box for some of them: "u"
        // is a type of mobiles but not of objects.
        typeBits_ = types_->merged(typeBits_);
        HasChanged();
        lintTimer_->start(); // the types set the script's variables
    });

    auto* frameArgument = MakeFrame(this, "frameArgument", "Argument List");
    textArgument_ = MakeFramedField(frameArgument, "textArgument");
    auto* frameScript = MakeFrame(this, "frameScript", "Script");
    textScript_ = new ScriptEdit(frameScript);
    PlaceFramedText(frameScript, textScript_, "textScript", QSize(560, 150));
    auto* buttonIndent = MakeButton(frameScript, "buttonIndent", "Indent");
    buttonIndent->setToolTip(QStringLiteral("Re-indent the whole script by its blocks"));
    connect(buttonIndent, &QPushButton::clicked, this, [this] { indentScript(); });
    auto* scriptButtons = new QHBoxLayout;
    scriptButtons->addWidget(buttonIndent);
    scriptButtons->addStretch(1);
    // The cast relies on PlaceFramedText having given the frame a QVBoxLayout.
    static_cast<QVBoxLayout*>(frameScript->layout())->addLayout(scriptButtons);
    listScriptFindings_ = MakeList(frameScript, QStringLiteral("listScriptFindings"));
    listScriptFindings_->setMaximumHeight(listScriptFindings_->fontMetrics().height() * 4);
    frameScript->layout()->addWidget(listScriptFindings_);
    lintTimer_ = new QTimer(this);
    lintTimer_->setObjectName(QStringLiteral("timerScriptLint"));
    // Each start() begins the wait anew, so a run of quick edits leads to one lint, 300 ms after
    // the last of them.
    lintTimer_->setSingleShot(true);
    lintTimer_->setInterval(LintDelayMs);
    connect(lintTimer_, &QTimer::timeout, this, [this] { lintScript(); });
    connect(listScriptFindings_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { goToFinding(item); });
    connect(listScriptFindings_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { goToFinding(item); });
    // A trigger file is tbaMUD's: a "~" inside a line is text.
    SetTildeIsText(this, true);

    // textEdited fires for the user's typing and not for setText(), so filling these fields from a
    // record does not mark it as changed.
    for (QLineEdit* field : {textVNum_, textName_, textNumArg_, textArgument_}) {
        connect(field, &QLineEdit::textEdited, this, [this] { HasChanged(); });
    }
    // Unlike textEdited, textChanged also fires when the program fills the box, so the text is
    // compared with what was last shown before the record counts as changed.
    connect(textScript_, &QPlainTextEdit::textChanged, this, [this] {
        if (textScript_->toPlainText() != shownScript_) {
            HasChanged();
        }
        lintTimer_->start();
    });

    auto* numbers = new QHBoxLayout;
    numbers->addWidget(frameVNum_);
    numbers->addWidget(frameName, 1);
    numbers->addWidget(frameNumArg);
    auto* attachRow = new QHBoxLayout;
    attachRow->addWidget(frameAttach);
    attachRow->addWidget(frameArgument, 1);
    auto* fields = new QVBoxLayout;
    fields->addLayout(numbers);
    fields->addLayout(attachRow);
    fields->addWidget(frameTypes);
    fields->addWidget(frameScript, 1);

    listSelect_->setMinimumWidth(260);
    layOutBesideList(fields);
    setEscapeButton(buttonDone_);
    setDefaultSize();
}

// Destroying the unique_ptr members needs the complete types of OptionGroup and FlagBoxes, which
// are known here.
formTrigger::~formTrigger() = default;

void formTrigger::ClearAll() {
    for (QLineEdit* field : {textVNum_, textName_, textNumArg_, textArgument_}) {
        field->clear();
    }
    // Emptied before the box, so that the textChanged handler finds the two equal and sees no
    // edit.
    shownScript_.clear();
    textScript_->clear();
    shownArgument_.clear();
    typeBits_ = 0;
    attach_->select(0);
    showAttach(0);
    HasChanged();
    lintScript();
}

// Expects typeBits_ to be set already. The bits are shown last because setTable changes the boxes
// they are shown in. A bit keeps its place but not its meaning: "g", bit 6, is Greet for a mobile,
// Get for an object and Enter for a room.
void formTrigger::showAttach(int attachType) {
    attachType_ = attachType;
    textScript_->highlighter()->setAttachType(attachType);
    types_->setTable(TriggerTypeTable(attachType), TypeColumns);
    // A bit keeps its place when the kind changes: the server keeps the bits as they are.
    types_->show(typeBits_);
}

void formTrigger::fillFields() {
    const TriggerRecord& trigger = working();
    textVNum_->setText(QString::number(trigger.vnum));
    textName_->setText(ToDisplay(trigger.name));
    textNumArg_->setText(QString::number(trigger.numericArg));
    textArgument_->setText(ToDisplay(trigger.argument));
    // Read back from the field rather than taken from the record, so that storeFields compares
    // like with like.
    shownArgument_ = textArgument_->text();
    typeBits_ = ReadFlagString(trigger.types);
    attach_->select(trigger.attachType);
    showAttach(trigger.attachType);
    shownScript_ = ToDisplay(trigger.script);
    textScript_->setPlainText(shownScript_);
    // The box may hand back other characters than it was given: "\r\n" comes back as "\n". Taking
    // its own version keeps an untouched script from looking edited.
    shownScript_ = textScript_->toPlainText();
    lintScript();
}

void formTrigger::lintScript() {
    // Ends a wait that is still running, such as the one begun by filling the box, so the same
    // text is not linted a second time.
    lintTimer_->stop();
    // Built from the widgets and not from working(), so the findings fit edits that are not stored
    // yet. The bits go in as a decimal number, which a types field may hold: Greet alone is "64".
    TriggerRecord shown;
    shown.attachType = attachType_;
    shown.types = std::to_string(typeBits_);
    shown.script = FromDisplay(textScript_->toPlainText());
    listScriptFindings_->clear();
    for (const ScriptFinding& finding :
         LintScript(shown, {}, worldGlobals_ ? &*worldGlobals_ : nullptr)) {
        auto* item =
            new QListWidgetItem(QStringLiteral("line %1: %2%3")
                                    .arg(finding.line)
                                    .arg(finding.note ? QStringLiteral("note: ") : QString())
                                    .arg(ToDisplay(finding.message)),
                                listScriptFindings_);
        item->setData(FindingLineRole, finding.line);
    }
}

void formTrigger::indentScript() {
    const QString shown = textScript_->toPlainText();
    const ScriptIndent indented = IndentScript(FromDisplay(shown));
    if (!indented.problem.empty()) {
        ShowMessage(this, QStringLiteral("Indent"),
                    QStringLiteral("The script was left as it is: ") + ToDisplay(indented.problem));
        return;
    }
    QString text = ToDisplay(indented.script);
    // Keeps the end of the text as the user had it: if "say hi" comes back as "say hi\n", the
    // added break is dropped.
    if (!shown.endsWith(QLatin1Char('\n')) && text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    // A script that is already indented is not replaced, which would add an undo step that changes
    // nothing.
    if (text == shown) {
        return;
    }
    // Remembered before the replacement, which moves the cursor. Only the line is restored, so the
    // cursor ends at its beginning.
    const int line = textScript_->textCursor().blockNumber();
    QTextCursor cursor(textScript_->document());
    // Replacing the text through a cursor in one edit block makes the indent a single undo step;
    // setPlainText() would drop the undo history.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    const QTextBlock block = textScript_->document()->findBlockByNumber(line);
    if (block.isValid()) {
        textScript_->setTextCursor(QTextCursor(block));
    }
}

void formTrigger::goToFinding(const QListWidgetItem* item) {
    // Findings count lines from 1, blocks from 0. The list can be older than the text until the
    // timer fires, so the line may be gone; the click then does nothing.
    const QTextBlock block =
        textScript_->document()->findBlockByNumber(item->data(FindingLineRole).toInt() - 1);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    textScript_->setTextCursor(cursor);
    textScript_->ensureCursorVisible();
    textScript_->setFocus(Qt::OtherFocusReason);
}

QString formTrigger::invalidField() const {
    if (QString problem = RecordEditor::invalidField(); !problem.isEmpty()) {
        return problem;
    }
    // The range is tested here because storeFields narrows the number to 32 bits with a plain
    // cast.
    if (const auto number = FieldNumber(textNumArg_);
        !number || *number < INT32_MIN || *number > INT32_MAX) {
        return QStringLiteral("Numeric Argument must be a whole number.");
    }
    return {};
}

void formTrigger::storeFields() {
    TriggerRecord& trigger = working();
    trigger.vnum = vnumField();
    trigger.name = FromDisplay(textName_->text());
    trigger.numericArg = static_cast<std::int32_t>(FieldNumber(textNumArg_).value_or(0));
    trigger.attachType = attachType_;
    // The types as written while they say what the trigger has.
    if (typeBits_ != ReadFlagString(trigger.types)) {
        trigger.types = WriteFlagString(typeBits_, types_->letters());
    }
    if (textArgument_->text() != shownArgument_) {
        trigger.argument = FromDisplay(textArgument_->text());
    }
    // Storing the box's text without this test would replace the file's line breaks with the box's
    // in a script nobody edited.
    if (textScript_->toPlainText() != shownScript_) {
        trigger.script = FromDisplay(textScript_->toPlainText());
    }
}

void formTrigger::afterLoad() {
    // Without save checks there are no world globals, and lintScript then passes a null pointer
    // for them.
    worldGlobals_ = globals_.saveChecks ? globals_.saveChecks->scriptGlobalsOf(ToFsPath(filePath()))
                                        : std::nullopt;
    lintScript();
}

void formTrigger::afterSave() {
    // The globals are looked up by the file's path, so they are fetched and the script is linted
    // again once the file has been saved.
    afterLoad();
}

QString formTrigger::itemLine(int index) const {
    const TriggerRecord& trigger = record(index);
    // The tab separates the number from the name in the list's line.
    return QString::number(trigger.vnum) + QLatin1Char('\t') + ToDisplay(trigger.name);
}

} // namespace zw
