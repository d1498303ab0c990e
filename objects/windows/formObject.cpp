/*
 * Edits objects through a window whose fields, option buttons and flag boxes stand for one record
 * at a time. fillFields carries the record into the controls, storeFields carries the controls
 * back, and invalidField names the first field that cannot be stored. What the controls may be
 * unable to show is held beside them: type_ keeps a code without an option, and loadedEffects_ and
 * loadedWears_ keep the flags as read. The document's dialect decides which controls and tables
 * appear, so showDialectFields has to come before a record is shown. Values, affects and longer
 * descriptions have dialogs of their own, opened from here.
 */
#include "objects/windows/formObject.h"

#include "core/Limits.h"
#include "objects/records/ObjectTables.h"
#include "objects/records/ObjectWriter.h"
#include "objects/windows/formObjectActionDesc.h"
#include "objects/windows/formObjectAffects.h"
#include "objects/windows/formObjectExtraDescs.h"
#include "objects/windows/formObjectPermAffects.h"
#include "objects/windows/formObjectValues.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QVBoxLayout>

namespace zw {
namespace {

SessionKind ObjectKind() {
    SessionKind kind;
    kind.word = QStringLiteral("Object");
    kind.windowName = QStringLiteral("formObject");
    kind.designCaption = QStringLiteral("Object Editor");
    kind.listName = QStringLiteral("listObjectSelect");
    kind.listFrameName = QStringLiteral("frameObjectSelect");
    kind.listFrameCaption = QStringLiteral("Object Select");
    kind.extension = QStringLiteral(".obj");
    return kind;
}

// Weight, cost and rent per day.
constexpr NumberRule AmountRule{0, false, 0, 2147483647};

// The number fields a Save needs, with the words that name them in its refusal.
QString NotANumber(const QLineEdit* field, const char* name) {
    if (FieldNumber(field)) {
        return {};
    }
    return QStringLiteral("%1 must be a whole number from 0 to 2147483647.")
        .arg(QString::fromLatin1(name));
}

} // namespace

formObject::formObject(Globals& globals)
    : DocumentEditor<ObjectRecord>(globals, ObjectKind(), ObjectFile) {
    hideCloseBox();
    MakeNumberField(textVNum_, NumberRule{5, false, 0, 99999});
    KeepFileText(textVNum_);

    const DescFields descs = MakeDescFields(this);
    textAlias_ = descs.alias;
    textSDesc_ = descs.shortDesc;
    textLDesc_ = descs.longDesc;
    textLDesc_->setMinimumWidth(420);
    auto* frameWeight = MakeFrame(this, "frameWeight", "Weight");
    textWeight_ = MakeFramedField(frameWeight, "textWeight");
    MakeNumberField(textWeight_, AmountRule);
    auto* frameCost = MakeFrame(this, "frameCost", "Cost");
    textCost_ = MakeFramedField(frameCost, "textCost");
    MakeNumberField(textCost_, AmountRule);
    auto* frameRPD = MakeFrame(this, "frameRPD", "Rent/Day");
    textRPD_ = MakeFramedField(frameRPD, "textRPD");
    MakeNumberField(textRPD_, AmountRule);

    frameLevel_ = MakeFrame(this, "frameLevel", "Level");
    textLevel_ = MakeFramedField(frameLevel_, "textLevel");
    MakeNumberField(textLevel_, AmountRule);
    frameTimer_ = MakeFrame(this, "frameTimer", "Timer");
    textTimer_ = MakeFramedField(frameTimer_, "textTimer");
    MakeNumberField(textTimer_, AmountRule);
    triggers_ = std::make_unique<TriggerList>(this, globals_, 1);
    triggers_->onChanged([this] { HasChanged(); });

    auto* frameType = MakeFrame(this, "frameType", "Object Type");
    types_ = std::make_unique<OptionGroup>(frameType, ObjectTypeTable, 4);
    types_->onClicked([this](int code) { typeClicked(code); });

    auto* frameEBitV = MakeFrame(this, "frameEBitV", "Effect Bitvector");
    auto* effectGrid = new QGridLayout(frameEBitV);
    effects_ = std::make_unique<FlagBoxes>(frameEBitV, ObjectEffectTable, 3);
    effects_->onClicked([this] { HasChanged(); });
    buttonClearEBits_ = MakeButton(frameEBitV, "buttonClearEBits", "Clear Bits");
    // rowCount() is asked after the boxes are made, so the button gets a new row below everything
    // the grid holds by then, across three columns.
    effectGrid->addWidget(buttonClearEBits_, effectGrid->rowCount(), 0, 1, 3);

    auto* fraActionBit = MakeFrame(this, "fraActionBit", "Wear Bitvector");
    auto* wearGrid = new QGridLayout(fraActionBit);
    wears_ = std::make_unique<FlagBoxes>(fraActionBit, ObjectWearTable, 3);
    wears_->onClicked([this] { HasChanged(); });
    buttonClearWBits_ = MakeButton(fraActionBit, "buttonClearWBits", "Clear Bits");
    wearGrid->addWidget(buttonClearWBits_, wearGrid->rowCount(), 0, 1, 3);

    buttonValues_ = MakeButton(this, "buttonValues", "Object Values");
    buttonObjectAffects_ = MakeButton(this, "buttonObjectAffects", "Object Affects");
    buttonPermAffects_ = MakeButton(this, "buttonPermAffects", "Permanent Affects");
    buttonEDescs_ = MakeButton(this, "buttonEDescs", "Extra Descriptions");
    buttonADesc_ = MakeButton(this, "buttonADesc", "Action Description");

    auto* amounts = new QHBoxLayout;
    amounts->addWidget(frameVNum_);
    amounts->addWidget(frameWeight);
    amounts->addWidget(frameCost);
    amounts->addWidget(frameRPD);
    amounts->addWidget(frameLevel_);
    amounts->addWidget(frameTimer_);
    auto* fields = new QVBoxLayout;
    fields->addLayout(amounts);
    fields->addWidget(descs.aliasFrame);
    fields->addWidget(descs.shortFrame);
    fields->addWidget(descs.longFrame);
    fields->addWidget(frameType);
    fields->addStretch();
    auto* flags = new QVBoxLayout;
    flags->addWidget(frameEBitV);
    flags->addWidget(fraActionBit);
    flags->addWidget(triggers_->frame());
    flags->addStretch();
    QHBoxLayout* dialogs = MakeButtonRow(
        {buttonValues_, buttonObjectAffects_, buttonPermAffects_, buttonEDescs_, buttonADesc_}, {});
    QHBoxLayout* buttons = makeEditorButtonRow();

    frameSelect_->setMinimumWidth(280);
    // The list takes the left column beside two rows: fields and flags above, the dialog buttons
    // below them. The editor's buttons and the status line run across all three columns.
    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect_, 0, 0, 2, 1);
    layout->addLayout(fields, 0, 1);
    layout->addLayout(flags, 0, 2);
    layout->addLayout(dialogs, 1, 1, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 3);
    layout->addWidget(statusLine_, 3, 0, 1, 3);

    // These seven must hold text before Save is offered, so they go through fieldChanged.
    for (QLineEdit* field :
         {textVNum_, textAlias_, textSDesc_, textLDesc_, textWeight_, textCost_, textRPD_}) {
        connect(field, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
    }
    // An empty level or timer does not hold Save back, because storeFields takes it as 0; a change
    // is just noted.
    for (QLineEdit* field : {textLevel_, textTimer_}) {
        connect(field, &QLineEdit::textChanged, this, [this] { HasChanged(); });
    }
    // Must follow the building of the frames, the trigger list, the option and flag groups and the
    // permanent affects button, as it touches all of them.
    showDialectFields();
    connect(buttonClearEBits_, &QPushButton::clicked, this, [this] {
        if (AskConfirmClear(this, QStringLiteral("Effect Bits"))) {
            ClearEBits();
        }
    });
    connect(buttonClearWBits_, &QPushButton::clicked, this, [this] {
        if (AskConfirmClear(this, QStringLiteral("Wear Bits"))) {
            ClearWBits();
        }
    });
    connect(buttonValues_, &QPushButton::clicked, this, [this] { openValues(); });
    connect(buttonObjectAffects_, &QPushButton::clicked, this, [this] { openAffects(); });
    connect(buttonPermAffects_, &QPushButton::clicked, this, [this] { openPermAffects(); });
    connect(buttonEDescs_, &QPushButton::clicked, this, [this] { openExtraDescs(); });
    connect(buttonADesc_, &QPushButton::clicked, this, [this] { openActionDesc(); });

    setEscapeButton(buttonDone_);
    types_->select(ObjectTypeOther);
    // Called by hand so that type_ and the values button agree with the option just selected.
    typeClicked(ObjectTypeOther);
    setDefaultSize();
}

formObject::~formObject() = default;

// Resets controls and the state kept beside them; nothing here writes to the record. Clearing a
// field that held text runs fieldChanged, which keeps Save disabled because a needed field is now
// empty.
void formObject::ClearAll() {
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    for (QLineEdit* field :
         {textVNum_, textAlias_, textSDesc_, textLDesc_, textWeight_, textCost_, textRPD_}) {
        field->clear();
    }
    types_->select(ObjectTypeOther);
    typeClicked(ObjectTypeOther);
    // A cleared window stands for an object without flags of any kind.
    loadedEffects_ = 0;
    loadedWears_ = 0;
    // The loaded flags are zeroed as well because StoreFlags passes them to flagString, where
    // those of the previous object would otherwise still count.
    ClearEBits();
    ClearWBits();
    HasChanged();
}

// A type with an option goes through typeClicked, which also settles the values button. One
// without sets type_ directly, and storeFields later writes that same code back.
void formObject::ParseOType() {
    const std::int16_t type = current().type;
    if (types_->select(type)) {
        typeClicked(type);
        return;
    }
    // No option stands for it: nothing is selected, and Save keeps the code.
    type_ = type;
    buttonValues_->setEnabled(false);
}

namespace {

// Ticks the boxes of the flags in `bits`; the others are left as they are.
void TickBoxes(const FlagBoxes& boxes, FlagBits bits) {
    for (int i = 0; i < boxes.size(); ++i) {
        // Box i stands for the flag whose letter is letters()[i], so both must keep the same
        // order.
        if ((bits & FlagBit(boxes.letters()[static_cast<std::size_t>(i)])) != 0) {
            boxes.box(i)->setChecked(true);
        }
    }
}

} // namespace

// loadedEffects_ takes every flag read, including those without a box. Ticking only adds, so the
// boxes must be clear beforehand if they are to show this record's flags and no others.
void formObject::ParseEBitV() {
    loadedEffects_ = ReadFlagString(current().effectFlags);
    TickBoxes(*effects_, loadedEffects_);
}

void formObject::ParseWBitV() {
    loadedWears_ = ReadFlagString(current().wearFlags);
    TickBoxes(*wears_, loadedWears_);
}

namespace {

// The flags the boxes give, as letters; the string as the file wrote it while the boxes
// say what it says.
void StoreFlags(const FlagBoxes& boxes, FlagBits loaded, std::string& flags) {
    const std::string fromBoxes = boxes.flagString(loaded);
    // The comparison is by bits, not by text: if the file says "ba" and the boxes give "ab", the
    // file's spelling stays and an unedited record is not rewritten.
    if (ReadFlagString(fromBoxes) != ReadFlagString(flags)) {
        flags = fromBoxes;
    }
}

} // namespace

// Must run before the record is taken as complete, since ticking a box does not touch the record's
// string.
void formObject::CalculateEBitV() {
    StoreFlags(*effects_, loadedEffects_, current().effectFlags);
}

void formObject::CalculateWBitV() {
    StoreFlags(*wears_, loadedWears_, current().wearFlags);
}

// Clears the boxes alone. loadedEffects_ stays, unlike in ClearAll, so the next CalculateEBitV
// still hands the flags read from the record to flagString.
void formObject::ClearEBits() {
    effects_->clear();
    HasChanged();
}

void formObject::ClearWBits() {
    wears_->clear();
    HasChanged();
}

// The dialect is set on the document first because showDialectFields reads it from there. For
// tbaMUD the record also gets its further flag fields and the places for a level and timer.
void formObject::setNewFileDialect(Dialect dialect) {
    setDocumentDialect(dialect);
    if (dialect == Dialect::Tba) {
        UseTbaForm(working_);
    }
    showDialectFields();
}

void formObject::showDialectFields() {
    const bool tba = document().dialect == Dialect::Tba;
    SetTildeIsText(this, tba);
    frameLevel_->setVisible(tba);
    frameTimer_->setVisible(tba);
    triggers_->frame()->setVisible(tba);
    buttonPermAffects_->setVisible(tba);
    // The span gives both arms of the choice one type, which two arrays of different lengths would
    // not have. The wear flags keep one table for both dialects.
    types_->setTable(tba ? std::span<const OptionDef>(ObjectTbaTypeTable) : ObjectTypeTable, 4);
    effects_->setTable(tba ? std::span<const FlagDef>(ObjectTbaEffectTable) : ObjectEffectTable, 3);
}

void formObject::fillFields() {
    // Comes first so that the option and flag tables fit the dialect: with the other table in
    // place, a type known only to tbaMUD would find no option in ParseOType.
    showDialectFields();
    const ObjectRecord& object = working_;
    // Setting a different text fires textChanged, so filling the window runs the same handlers as
    // typing. Save becomes available once the last of the seven needed fields has text.
    textLevel_->setText(QString::number(object.level));
    textTimer_->setText(QString::number(object.timer));
    triggers_->setFile(ToFsPath(filePath()));
    triggers_->show(object.triggers);
    textVNum_->setText(QString::number(object.vnum));
    textAlias_->setText(ToDisplay(object.aliasList));
    textSDesc_->setText(ToDisplay(object.shortDesc));
    textLDesc_->setText(ToDisplay(object.longDesc));
    textWeight_->setText(QString::number(object.weight));
    textCost_->setText(QString::number(object.cost));
    textRPD_->setText(QString::number(object.rentPerDay));
    ParseOType();
    ParseEBitV();
    ParseWBitV();
}

// Gives the number fields a 0, which counts as filled in. The vnum, alias and descriptions get no
// default here, so Save waits until they have text.
void formObject::applyNewDefaults() {
    showDialectFields();
    if (document().dialect == Dialect::Tba) {
        UseTbaForm(working_);
    }
    textLevel_->setText(QStringLiteral("0"));
    textTimer_->setText(QStringLiteral("0"));
    triggers_->setFile(ToFsPath(filePath()));
    triggers_->show({});
    textWeight_->setText(QStringLiteral("0"));
    textCost_->setText(QStringLiteral("0"));
    textRPD_->setText(QStringLiteral("0"));
}

QString formObject::invalidField() const {
    // The base class's checks go first, and the first problem found is the one returned. Level and
    // Timer are not asked about, because storeFields falls back to 0 for them.
    if (QString problem = RecordEditor::invalidField(); !problem.isEmpty()) {
        return problem;
    }
    for (const auto& [field, name] :
         {std::pair{textWeight_, "Weight"}, std::pair{textCost_, "Cost"},
          std::pair{textRPD_, "Rent/Day"}}) {
        if (QString problem = NotANumber(field, name); !problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

void formObject::storeFields() {
    // Both calls may leave the strings as they are: they are replaced only when the boxes say
    // something else.
    CalculateEBitV();
    CalculateWBitV();
    ObjectRecord& object = working_;
    object.vnum = vnumField();
    // The cast loses nothing within the field's rule, whose upper limit of 2147483647 is the
    // largest std::int32_t. The 0 is a fallback for a field without a number, which invalidField
    // reports.
    object.weight = static_cast<std::int32_t>(FieldNumber(textWeight_).value_or(0));
    object.cost = static_cast<std::int32_t>(FieldNumber(textCost_).value_or(0));
    object.rentPerDay = static_cast<std::int32_t>(FieldNumber(textRPD_).value_or(0));
    object.aliasList = FromDisplay(textAlias_->text());
    object.shortDesc = FromDisplay(textSDesc_->text());
    object.longDesc = FromDisplay(textLDesc_->text());
    // Taken from type_ and not from the selected option, since a type without an option has none
    // selected.
    object.type = type_;
    // In a CircleMUD file these controls are hidden, so the record's level, timer and triggers
    // stay as they were read.
    if (document().dialect == Dialect::Tba) {
        object.level = static_cast<std::int32_t>(FieldNumber(textLevel_).value_or(0));
        object.timer = static_cast<std::int32_t>(FieldNumber(textTimer_).value_or(0));
        // A level or timer needs the weight line's places for them.
        if ((object.timer != 0 && object.weightLinePieces < 5) ||
            (object.level != 0 && object.weightLinePieces < 4)) {
            // Without this ObjectProblem would refuse the record. A line of three numbers with
            // level 12 grows to five, the timer written as 0; with level and timer both 0 it keeps
            // the three it was read with.
            object.weightLinePieces = 5;
        }
        object.triggers = triggers_->triggers();
    }
}

void formObject::afterLoad() {
    // The servers stop booting at an object with more applies than they keep.
    QStringList over;
    for (int i = 0; i < recordCount(); ++i) {
        // An object with exactly ServerApplyLimit applies is not listed. The records are not
        // altered; the builder is merely told.
        if (static_cast<int>(record(i).affects.size()) > ServerApplyLimit) {
            over << QStringLiteral("%1 (%2 applies)")
                        .arg(record(i).vnum)
                        .arg(record(i).affects.size());
        }
    }
    // All such objects go into a single message, so a file with many of them does not open one box
    // after another.
    if (!over.isEmpty()) {
        ShowMessage(this, QString(),
                    QStringLiteral("The server will refuse to boot with these objects, which "
                                   "have more than %1 applies:\n%2")
                        .arg(ServerApplyLimit)
                        .arg(over.join(QStringLiteral(", "))));
    }
}

QString formObject::itemLine(int index) const {
    const ObjectRecord& object = record(index);
    // A tab parts the vnum from the short description, so object 3001 is listed as 3001, a tab and
    // its name.
    return QString::number(object.vnum) + QLatin1Char('\t') + ToDisplay(object.shortDesc);
}

void formObject::fieldChanged() {
    HasChanged();
    bool allGiven = true;
    for (const QLineEdit* field :
         {textVNum_, textAlias_, textSDesc_, textLDesc_, textWeight_, textCost_, textRPD_}) {
        // Only emptiness counts here. Whether the text of a number field is a number is left to
        // invalidField, so Save can be enabled and still be refused.
        allGiven = allGiven && !field->text().isEmpty();
    }
    buttonSave_->setEnabled(allGiven);
}

// Runs for a click and also after a selection made in code. type_ is what storeFields and
// openValues use, so each selection has to be followed by this call.
void formObject::typeClicked(int code) {
    HasChanged();
    type_ = static_cast<std::int16_t>(code);
    buttonValues_->setEnabled(TypeHasValues(code));
}

void formObject::openValues() {
    auto dialog = std::make_unique<formObjectValues>(globals_, *this);
    // type_ is passed because the record may still hold the old type: the dialog must suit the
    // option chosen now, even before it is stored. The set-up has to precede the move, which
    // leaves the pointer empty and gives the dialog to openChild.
    dialog->SetupForm(currentIndex(), type_);
    openChild(std::move(dialog));
}

void formObject::openAffects() {
    openRecordDialog<formObjectAffects>(*this);
}

void formObject::openPermAffects() {
    openRecordDialog<formObjectPermAffects>(*this);
}

void formObject::openExtraDescs() {
    openRecordDialog<formObjectExtraDescs>(*this);
}

void formObject::openActionDesc() {
    openRecordDialog<formObjectActionDesc>(*this);
}

} // namespace zw
