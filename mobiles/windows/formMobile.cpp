/*
 * Runs the mobile editor window, moving a mobile between working_ and the controls. fillFields
 * shows working_, and storeFields writes the controls back over it, leaving the detailed
 * description, flags and E-specs alone because they have dialogs of their own. Between the two,
 * fieldChanged keeps Save off while a box is empty and invalidField names the first box whose
 * content is no usable number. The document's dialect decides whether triggers are shown and
 * stored and whether a new mobile gets tbaMUD's flag fields.
 */
#include "mobiles/windows/formMobile.h"

#include "mobiles/records/MobileTables.h"
#include "mobiles/records/MobileWriter.h"
#include "mobiles/windows/formMobileAction.h"
#include "mobiles/windows/formMobileAffect.h"
#include "mobiles/windows/formMobileDesc.h"
#include "mobiles/windows/formMobileESpecs.h"
#include "toolkit/Fields.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zw {
namespace {

// Held in 64 bits like the ranges below. Int32Min as a box's minimum also tells invalidField to
// leave the range out of its message.
constexpr std::int64_t Int32Min = -2147483648LL;
constexpr std::int64_t Int32Max = 2147483647LL;

// A numeric box's rules: the typing limit, whether "-" can be typed, its range, and the
// words naming it when Save refuses what it holds. The limit and the range hold what the
// builder types; a stored value is shown and kept as it is, in range or not.
struct NumberBox {
    // The box's object name, by which RuleOf finds the rule.
    const char* name;
    // Begins the refusal sentence, as in "Level must be a whole number from 1 to 30."
    const char* what;
    int maxLength; // 0: no limit
    bool allowMinus;
    std::int64_t min;
    std::int64_t max;
};

// The names must equal those given to the boxes in the constructor; a box whose name is not found
// here gets no limits and is passed over by invalidField. AC allows three characters so that "-10"
// fits.
constexpr NumberBox NumberBoxes[] = {
    {"textLevel", "Level", 2, false, 1, 30},
    {"textTHAC0", "THAC0", 2, false, 1, 20},
    {"textAC", "AC", 3, true, -10, 10},
    {"textAlign", "Align", 5, false, -1000, 1000},
    {"textGold", "Gold", 0, false, Int32Min, Int32Max},
    {"textXP", "Experience", 0, false, Int32Min, Int32Max},
    {"textMHPNumD", "The number of hit-point dice", 2, false, 1, 99},
    {"textMHPSizeD", "The size of the hit-point dice", 2, false, 1, 99},
    {"textMHPPlus", "The hit-point bonus", 6, true, Int32Min, Int32Max},
    {"textBHDNumD", "The number of bare-hand damage dice", 2, true, 1, 99},
    {"textBHDSizeD", "The size of the bare-hand damage dice", 2, false, 1, 99},
    {"textBHDPlus", "The bare-hand damage bonus", 6, true, Int32Min, Int32Max},
};

// Called once for each box that has a rule, before its change signal is connected.
void ApplyRule(QLineEdit* box, const NumberBox& rule) {
    FilterNumberKeys(box, rule.allowMinus);
    if (rule.maxLength > 0) {
        LimitTypedLength(box, rule.maxLength);
    }
    ClampNumberField(box, rule.min, rule.max);
    // Wide enough for the longest value the box takes.
    const int digits = rule.maxLength > 0 ? rule.maxLength : 11;
    // Two digits' width is added to the longest value: Level gets room for 4 zeros, Gold for 13,
    // as "-2147483648" has 11 characters.
    box->setMaximumWidth(
        box->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))));
}

// The rules of a numeric box; nullptr for the VNum and the three texts.
const NumberBox* RuleOf(const QLineEdit* box) {
    // Callers take a null result as "no numeric rule" and not as an error.
    for (const NumberBox& rule : NumberBoxes) {
        if (box->objectName() == QLatin1String(rule.name)) {
            return &rule;
        }
    }
    return nullptr;
}

// A free function because its result goes to the base class constructor, before any member of
// formMobile exists.
SessionKind MobileKind() {
    SessionKind kind;
    kind.word = QStringLiteral("Mobile");
    kind.windowName = QStringLiteral("formMobile");
    kind.designCaption = QStringLiteral("Mobile Editor");
    kind.listName = QStringLiteral("listMobileSelect");
    kind.listFrameName = QStringLiteral("frameMobileSelect");
    kind.listFrameCaption = QStringLiteral("Mobile Select");
    kind.extension = QStringLiteral(".mob");
    return kind;
}

// Whether the mobile has E-specs, those the server knows or lines it does not.
bool HasESpecs(const MobileRecord& mobile) {
    // Lines of unknown keywords count too, since FormatMobile writes them only for type E. This is
    // the same test MobileProblem makes, and the two must agree, or storeFields would choose a
    // type that is then refused.
    if (!mobile.especLines.empty()) {
        return true;
    }
    for (const ESpec& spec : MobileESpecs) {
        if (mobile.*spec.field != 0) {
            return true;
        }
    }
    return false;
}

// A box without a readable number gives 0, and the cast does not check the range of T.
// invalidField therefore has to pass before storeFields uses this.
template <typename T> T NumberOf(const QLineEdit* box) {
    return static_cast<T>(FieldNumber(box).value_or(0));
}

} // namespace

// Remembers the code as well as selecting its option, so that a code the table does not list is
// not lost.
void formMobile::CodeGroup::parse(std::int16_t code) {
    loaded = code;
    options->select(code);
}

std::int16_t formMobile::CodeGroup::calculate() const {
    // With no option selected, the loaded code goes back unchanged. Position 7, for example, is in
    // neither position table and is stored as 7 again unless the builder picks an option.
    return static_cast<std::int16_t>(options->selected().value_or(loaded));
}

// Splits at the first "d" and the first "+" after it: "2d10+40" fills the boxes with 2, 10 and 40,
// and "1d6+-2" gives the bonus -2. An empty box keeps Save off through fieldChanged, so incomplete
// dice must be completed first.
void formMobile::DiceRow::parse(const std::string& dice) const {
    // count "d" size "+" bonus; a piece that is missing leaves its box empty.
    const std::size_t d = dice.find('d');
    // Without a "d" the position is npos and substr takes the whole text, so "5" lands in the
    // count box.
    count->setText(ToDisplay(dice.substr(0, d)));
    if (d == std::string::npos) {
        size->clear();
        bonus->clear();
        return;
    }
    const std::string rest = dice.substr(d + 1);
    const std::size_t plus = rest.find('+');
    size->setText(ToDisplay(rest.substr(0, plus)));
    if (plus == std::string::npos) {
        bonus->clear();
    } else {
        bonus->setText(ToDisplay(rest.substr(plus + 1)));
    }
}

// The reverse of parse. Both separators are written whatever the boxes hold, so a negative bonus
// gives "1d6+-2", a form IsServerDice accepts.
std::string formMobile::DiceRow::text() const {
    return FromDisplay(count->text() + QLatin1Char('d') + size->text() + QLatin1Char('+') +
                       bonus->text());
}

// Builds the controls first, then lists the text boxes in boxes_ and connects them, then lays
// everything out. The dialect and the starting options are applied last, when the controls they
// touch exist.
formMobile::formMobile(Globals& globals)
    : DocumentEditor<MobileRecord>(globals, MobileKind(), MobileFile, false) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    FilterNumberKeys(textVNum_, false);
    LimitTypedLength(textVNum_, 5);
    textVNum_->setMaximumWidth(
        textVNum_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    KeepFileText(textVNum_);

    // The three fields come with frames, which are placed in the layout further down.
    const DescFields descs = MakeDescFields(this);
    textAlias_ = descs.alias;
    textSDesc_ = descs.shortDesc;
    textLDesc_ = descs.longDesc;
    textLDesc_->setMinimumWidth(460);

    auto* frameLevel = MakeFrame(this, "frameLevel", "Level");
    textLevel_ = MakeFramedField(frameLevel, "textLevel");
    auto* frameTHAC0 = MakeFrame(this, "frameTHAC0", "THAC0");
    textTHAC0_ = MakeFramedField(frameTHAC0, "textTHAC0");
    auto* frameAC = MakeFrame(this, "frameAC", "AC");
    textAC_ = MakeFramedField(frameAC, "textAC");
    auto* frameAlign = MakeFrame(this, "frameAlign", "Align");
    textAlign_ = MakeFramedField(frameAlign, "textAlign");
    auto* frameGold = MakeFrame(this, "frameGold", "Gold");
    textGold_ = MakeFramedField(frameGold, "textGold");
    auto* frameXP = MakeFrame(this, "frameXP", "Experience");
    textXP_ = MakeFramedField(frameXP, "textXP");

    // A dice row: count "d" size "+" bonus.
    const auto makeDice = [this](QGroupBox* frame, const char* count, const char* die,
                                 const char* size, const char* plus, const char* bonus) {
        // Size and bonus start as null and are made in reading order between the labels, because
        // Qt's default tab order follows the order in which widgets are created.
        DiceRow row{MakeTextField(frame, count), nullptr, nullptr};
        auto* layout = new QHBoxLayout(frame);
        layout->addWidget(row.count);
        layout->addWidget(MakeLabel(frame, die, "d"));
        row.size = MakeTextField(frame, size);
        layout->addWidget(row.size);
        layout->addWidget(MakeLabel(frame, plus, "+"));
        row.bonus = MakeTextField(frame, bonus);
        layout->addWidget(row.bonus);
        layout->addStretch();
        return row;
    };
    auto* frameMHP = MakeFrame(this, "frameMHP", "Maximum Hit Points");
    hitPoints_ = makeDice(frameMHP, "textMHPNumD", "labelHPDie", "textMHPSizeD", "labelMaxHPPlus",
                          "textMHPPlus");
    auto* frameBHD = MakeFrame(this, "frameBHD", "Bare Hand Damage");
    damage_ = makeDice(frameBHD, "textBHDNumD", "labelBHDDie", "textBHDSizeD", "labelBHDPlus",
                       "textBHDPlus");

    // Every text box of the window belongs here: ClearAll empties them, fieldChanged wants them
    // all filled, and invalidField reports the first bad one in this order. A box left out would
    // miss its rule and its change signal too.
    boxes_ = {textVNum_,        textAlias_,    textSDesc_,       textLDesc_,
              textLevel_,       textTHAC0_,    textAC_,          textAlign_,
              textGold_,        textXP_,       hitPoints_.count, hitPoints_.size,
              hitPoints_.bonus, damage_.count, damage_.size,     damage_.bonus};
    for (QLineEdit* box : boxes_) {
        if (const NumberBox* rule = RuleOf(box)) {
            ApplyRule(box, *rule);
        }
        // Qt sends textChanged for setText as well as for typing, so filling the fields from code
        // also runs fieldChanged.
        connect(box, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
    }

    auto* frameGender = MakeFrame(this, "frameGender", "Gender");
    gender_.options = std::make_unique<OptionGroup>(frameGender, MobileGenderTable, 1);
    auto* frameDefault = MakeFrame(this, "frameDefaultPosition", "Default Position");
    defaultPosition_.options =
        std::make_unique<OptionGroup>(frameDefault, MobileDefaultPositionTable, 1);
    auto* frameLoad = MakeFrame(this, "frameLoadPosition", "Load Position");
    loadPosition_.options = std::make_unique<OptionGroup>(frameLoad, MobileLoadPositionTable, 1);
    // An option click cannot leave a box empty, so HasChanged is enough and Save need not be
    // worked out again.
    for (CodeGroup* group : {&gender_, &defaultPosition_, &loadPosition_}) {
        group->options->onClicked([this](int) { HasChanged(); });
    }

    buttonDDesc_ = MakeButton(this, "buttonDDesc", "Detailed Desc");
    buttonActionBitV_ = MakeButton(this, "buttonActionBitV", "Action Bitvector");
    buttonAffectBitV_ = MakeButton(this, "buttonAffectBitV", "Affection Bitvector");
    buttonESpecs_ = MakeButton(this, "buttonESpecs", "ESpecs");
    connect(buttonDDesc_, &QPushButton::clicked, this, [this] { openDetailedDesc(); });
    connect(buttonActionBitV_, &QPushButton::clicked, this, [this] { openActionFlags(); });
    connect(buttonAffectBitV_, &QPushButton::clicked, this, [this] { openAffectFlags(); });
    connect(buttonESpecs_, &QPushButton::clicked, this, [this] { openESpecs(); });

    auto* numbers = new QHBoxLayout;
    for (QGroupBox* frame :
         {frameVNum_, frameLevel, frameTHAC0, frameAC, frameAlign, frameGold, frameXP}) {
        numbers->addWidget(frame);
    }
    auto* dice = new QHBoxLayout;
    dice->addWidget(frameMHP);
    dice->addWidget(frameBHD);
    auto* options = new QHBoxLayout;
    options->addWidget(frameGender);
    options->addWidget(frameDefault);
    options->addWidget(frameLoad);
    options->addLayout(
        MakeButtonColumn({buttonDDesc_, buttonActionBitV_, buttonAffectBitV_, buttonESpecs_}));
    auto* fields = new QVBoxLayout;
    fields->addLayout(numbers);
    fields->addWidget(descs.aliasFrame);
    fields->addWidget(descs.shortFrame);
    fields->addWidget(descs.longFrame);
    fields->addLayout(dice);
    fields->addLayout(options);
    // Must be made before showDialectFields runs, which uses its frame without a null test.
    triggers_ = std::make_unique<TriggerList>(this, globals_, 0);
    triggers_->onChanged([this] { HasChanged(); });
    fields->addWidget(triggers_->frame());
    fields->addStretch();
    QHBoxLayout* buttons = makeEditorButtonRow();

    frameSelect_->setMinimumWidth(280);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect_, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->addWidget(statusLine_, 2, 0, 1, 2);

    setEscapeButton(buttonCancel_);
    showDialectFields();
    // parse also sets the loaded code, which gives calculate a defined result (0 for gender, 8 for
    // the positions) before any mobile is shown.
    gender_.parse(GenderNeutral);
    loadPosition_.parse(PositionStanding);
    defaultPosition_.parse(PositionStanding);
    setDefaultSize();
}

formMobile::~formMobile() = default;

// Empties the controls only; working_ and the trigger list keep what they hold.
void formMobile::ClearAll() {
    // Save stays off afterwards as well, because the closing fieldChanged finds the boxes empty.
    buttonSave_->setEnabled(false);
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    for (QLineEdit* box : boxes_) {
        box->clear();
    }
    gender_.parse(GenderNeutral);
    loadPosition_.parse(PositionStanding);
    defaultPosition_.parse(PositionStanding);
    // A cleared window is a change even when every box was empty already.
    fieldChanged();
}

// This and the Parse methods after it read working_, which must already hold the mobile to be
// shown.
void formMobile::ParseMHP() {
    hitPoints_.parse(working_.hitPointDice);
}

void formMobile::ParseBHD() {
    damage_.parse(working_.bareHandDamage);
}

void formMobile::ParseGender() {
    gender_.parse(working_.gender);
}

void formMobile::ParseLPos() {
    loadPosition_.parse(working_.loadPosition);
}

void formMobile::ParseDPos() {
    defaultPosition_.parse(working_.defaultPosition);
}

// The Calculate methods read the controls and leave working_ alone; storeFields puts their results
// there.
std::int16_t formMobile::CalculateGender() const {
    return gender_.calculate();
}

std::int16_t formMobile::CalculateLPos() const {
    return loadPosition_.calculate();
}

std::int16_t formMobile::CalculateDPos() const {
    return defaultPosition_.calculate();
}

// The dialect has to be set on the document first, because showDialectFields reads it from there.
void formMobile::setNewFileDialect(Dialect dialect) {
    setDocumentDialect(dialect);
    if (dialect == Dialect::Tba) {
        // FormatMobile goes by the record's own flag fields and not by the file's dialect, so the
        // mobile being edited has to be given the four-field form here.
        UseTbaForm(working_);
    }
    showDialectFields();
}

// The trigger list is only hidden for CircleMUD, not emptied; storeFields tests the dialect again
// before it takes triggers from it.
void formMobile::showDialectFields() {
    const bool tba = document().dialect == Dialect::Tba;
    SetTildeIsText(this, tba);
    triggers_->frame()->setVisible(tba);
}

// Shows working_ in the controls. Numbers go in unclamped, so a level of 50 appears as 50 although
// typing is held to 1 to 30.
void formMobile::fillFields() {
    showDialectFields();
    const MobileRecord& mobile = working_;
    triggers_->setFile(ToFsPath(filePath()));
    triggers_->show(mobile.triggers);
    textVNum_->setText(QString::number(mobile.vnum));
    // ToDisplay here and FromDisplay in storeFields form a pair: a text shown through one must go
    // back through the other.
    textAlias_->setText(ToDisplay(mobile.aliasList));
    textSDesc_->setText(ToDisplay(mobile.shortDesc));
    textLDesc_->setText(ToDisplay(mobile.longDesc));
    textLevel_->setText(QString::number(mobile.level));
    textAlign_->setText(QString::number(mobile.alignment));
    textXP_->setText(QString::number(mobile.experience));
    textTHAC0_->setText(QString::number(mobile.thac0));
    textAC_->setText(QString::number(mobile.armorClass));
    textGold_->setText(QString::number(mobile.gold));
    ParseMHP();
    ParseBHD();
    ParseGender();
    ParseLPos();
    ParseDPos();
}

// Fills only the boxes that have a usual starting value. The VNum, the alias list and the
// descriptions are not touched, and since Save needs every box filled, the builder has to supply
// whichever are empty.
void formMobile::applyNewDefaults() {
    showDialectFields();
    if (document().dialect == Dialect::Tba) {
        UseTbaForm(working_);
    }
    triggers_->setFile(ToFsPath(filePath()));
    // Without this, the triggers of the mobile shown before would stay in the list and storeFields
    // would give them to the new one.
    triggers_->show({});
    textLevel_->setText(QStringLiteral("1"));
    textAlign_->setText(QStringLiteral("0"));
    textGold_->setText(QStringLiteral("0"));
    textTHAC0_->setText(QStringLiteral("20"));
    textAC_->setText(QStringLiteral("0"));
    textXP_->setText(QStringLiteral("0"));
    // The dice start at the lowest their boxes take: 1d1+0.
    for (QLineEdit* box : {hitPoints_.count, hitPoints_.size, damage_.count, damage_.size}) {
        box->setText(QStringLiteral("1"));
    }
    for (QLineEdit* box : {hitPoints_.bonus, damage_.bonus}) {
        box->setText(QStringLiteral("0"));
    }
}

// The first mobile of a new file starts out like any other new mobile.
void formMobile::applyNewFileDefaults() {
    applyNewDefaults();
}

// Returns the first problem as a sentence for the builder, or an empty string. The base class's
// checks come first, then the boxes in the order of boxes_.
QString formMobile::invalidField() const {
    if (QString problem = RecordEditor::invalidField(); !problem.isEmpty()) {
        return problem;
    }
    for (const QLineEdit* box : boxes_) {
        const NumberBox* rule = RuleOf(box);
        // Boxes without a rule (the VNum and the texts) are not judged here.
        if (!rule || FieldNumber(box)) {
            continue;
        }
        const QString what = QString::fromLatin1(rule->what);
        // The full 32-bit range would tell the builder nothing useful, so Gold gets "Gold must be
        // a whole number." while AC gets "AC must be a whole number from -10 to 10."
        if (rule->min == Int32Min) {
            return QStringLiteral("%1 must be a whole number.").arg(what);
        }
        return QStringLiteral("%1 must be a whole number from %2 to %3.")
            .arg(what)
            .arg(rule->min)
            .arg(rule->max);
    }
    return {};
}

// Overwrites working_ field by field instead of building a new record, so that whatever the window
// does not show survives: flags, detailed description, E-specs and the ClosesText marks.
void formMobile::storeFields() {
    MobileRecord& mobile = working_;
    mobile.vnum = vnumField();
    mobile.aliasList = FromDisplay(textAlias_->text());
    mobile.shortDesc = FromDisplay(textSDesc_->text());
    mobile.longDesc = FromDisplay(textLDesc_->text());
    mobile.level = NumberOf<std::int16_t>(textLevel_);
    mobile.alignment = NumberOf<std::int32_t>(textAlign_);
    // tbaMUD's saver writes every mobile as type E: a tbaMUD mobile keeps its E. A type
    // that stays is kept as written ("e").
    const char letter = MobTypeLetter(mobile.mobType);
    // A CircleMUD mobile of type E without E-specs becomes S, while a tbaMUD one keeps E. With
    // E-specs the type is E in both dialects, as MobileProblem demands.
    const bool keepE = document().dialect == Dialect::Tba && letter == 'E';
    const char wanted = HasESpecs(mobile) || keepE ? 'E' : 'S';
    // Compared by letter, so "e" is left alone when E is wanted. An empty type has the letter 0
    // and is always replaced.
    if (letter != wanted) {
        mobile.mobType = std::string(1, wanted);
    }
    // For CircleMUD the hidden list is ignored and the record's own triggers stay as they are.
    if (document().dialect == Dialect::Tba) {
        mobile.triggers = triggers_->triggers();
    }
    mobile.thac0 = NumberOf<std::int16_t>(textTHAC0_);
    mobile.armorClass = NumberOf<std::int16_t>(textAC_);
    mobile.hitPointDice = hitPoints_.text();
    mobile.bareHandDamage = damage_.text();
    mobile.gold = NumberOf<std::int32_t>(textGold_);
    mobile.experience = NumberOf<std::int32_t>(textXP_);
    mobile.loadPosition = CalculateLPos();
    mobile.defaultPosition = CalculateDPos();
    mobile.gender = CalculateGender();
}

// The tab parts the list's two columns: the number, then the short description.
QString formMobile::itemLine(int index) const {
    const MobileRecord& mobile = record(index);
    return QString::number(mobile.vnum) + QLatin1Char('\t') + ToDisplay(mobile.shortDesc);
}

// Tests only for emptiness: a lone "-" lets Save be pressed and is left to invalidField.
void formMobile::fieldChanged() {
    HasChanged();
    bool allGiven = true;
    for (const QLineEdit* box : boxes_) {
        allGiven = allGiven && !box->text().isEmpty();
    }
    // Set after HasChanged, so that this test has the last word on the button.
    buttonSave_->setEnabled(allGiven);
}

// The dialog is chosen by the template argument and is handed this editor.
void formMobile::openDetailedDesc() {
    openRecordDialog<formMobileDesc>(*this);
}

void formMobile::openActionFlags() {
    openRecordDialog<formMobileAction>(*this);
}

void formMobile::openAffectFlags() {
    openRecordDialog<formMobileAffect>(*this);
}

// No type is set here: storeFields looks for E-specs in working_ and turns S into E when it finds
// some.
void formMobile::openESpecs() {
    openRecordDialog<formMobileESpecs>(*this);
}

} // namespace zw
