/*
 * Lets the user edit a mobile's bare-hand attack, abilities and, for tbaMUD, saving throws. The
 * constructor builds one framed box for each row of a table and appends it to abilities_, so box i
 * and row i belong together from then on. SetupForm loads the record into the widgets and then
 * clears changed_. Done stores through CalculateESpecs and tells the editor, but only when
 * changed_ is set. Loading and storing both go to the editor's working record; index_ does not
 * choose it.
 */
#include "mobiles/windows/formMobileESpecs.h"

#include "core/AttackTypes.h"
#include "mobiles/windows/formMobile.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zw {
namespace {

// The number E-specs: frame and caption, box, record field, typing limit and upper bound
// in each dialect (the lower bound is 1; an empty box stands for a value not given). The
// seven abilities stand in the first row; tbaMUD's saving throws, which only its server
// reads, in a second row shown for tbaMUD files. tbaMUD's loader takes abilities up to 25.
struct Ability {
    const char* frameName;
    const char* caption;
    const char* boxName;
    std::int16_t MobileRecord::*field;
    int maxLength;
    int max;
    int tbaMax;
    bool tbaOnly;
};

// Loading and storing walk this table and abilities_ by the same index, so a row added here gets
// its box, its bounds and its storage without other changes.
constexpr Ability Abilities[] = {
    {"frameStr", "Str", "textStr", &MobileRecord::strength, 2, 18, 25, false},
    {"frameStrAdd", "StrAdd", "textStrAdd", &MobileRecord::strengthAdd, 3, 100, 100, false},
    {"frameInt", "Int", "textInt", &MobileRecord::intelligence, 2, 18, 25, false},
    {"frameWis", "Wis", "textWis", &MobileRecord::wisdom, 2, 18, 25, false},
    {"frameDex", "Dex", "textDex", &MobileRecord::dexterity, 2, 18, 25, false},
    {"frameCon", "Con", "textCon", &MobileRecord::constitution, 2, 18, 25, false},
    {"frameCha", "Cha", "textCha", &MobileRecord::charisma, 2, 18, 25, false},
    {"frameSavingPara", "SavingPara", "textSavingPara", &MobileRecord::savingPara, 3, 100, 100,
     true},
    {"frameSavingRod", "SavingRod", "textSavingRod", &MobileRecord::savingRod, 3, 100, 100, true},
    {"frameSavingPetri", "SavingPetri", "textSavingPetri", &MobileRecord::savingPetri, 3, 100, 100,
     true},
    {"frameSavingBreath", "SavingBreath", "textSavingBreath", &MobileRecord::savingBreath, 3, 100,
     100, true},
    {"frameSavingSpell", "SavingSpell", "textSavingSpell", &MobileRecord::savingSpell, 3, 100, 100,
     true},
};

// Code of the hit/hits option, which is selected at the start and after Clear All, and is stored
// when no option is selected.
constexpr int AttackHit = 0;

} // namespace

formMobileESpecs::formMobileESpecs(Globals& globals, formMobile& editor)
    : globals_(globals), editor_(editor) {
    setObjectName(QStringLiteral("formMobileESpecs"));
    setWindowTitle(QStringLiteral("Mobile ESpecs"));

    auto* frameBHA = MakeFrame(this, "frameBHA", "BareHandAttack");
    attacks_ = std::make_unique<OptionGroup>(frameBHA, AttackTypes, 3, "optionBHA");
    attacks_->onClicked([this](int) { changed_ = true; });
    attacks_->select(AttackHit);

    const bool tba = editor.document().dialect == Dialect::Tba;
    auto* abilities = new QGridLayout;
    int columns[2] = {0, 0};
    for (const Ability& ability : Abilities) {
        QGroupBox* frame = MakeFrame(this, ability.frameName, ability.caption);
        QLineEdit* box = MakeFramedField(frame, ability.boxName);
        FilterNumberKeys(box, false);
        LimitTypedLength(box, ability.maxLength);
        // Str, for example, is bounded to 1 to 18, or 1 to 25 in a tbaMUD file.
        ClampNumberField(box, 1, tba ? ability.tbaMax : ability.max);
        box->setMaximumWidth(70);
        connect(box, &QLineEdit::textChanged, this, [this] { changed_ = true; });
        const int row = ability.tbaOnly ? 1 : 0;
        // Each grid row counts its own columns: the seven abilities take columns 0 to 6 of row 0,
        // the five saving throws columns 0 to 4 of row 1.
        abilities->addWidget(frame, row, columns[row]++);
        frame->setVisible(tba || !ability.tbaOnly);
        // Hidden boxes are appended too, which keeps the indexes in step with the table.
        abilities_.append(box);
    }

    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::BeforeCancel, EnterKey::PressesDone, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameBHA);
    layout->addLayout(abilities);
    layout->addLayout(buttons);
    setDefaultSize();
}

formMobileESpecs::~formMobileESpecs() = default;

MobileRecord& formMobileESpecs::record() {
    return editor_.working();
}

void formMobileESpecs::SetupForm(int index) {
    ParseESpecs(index);
    // Must come last: setText in ParseESpecs fires textChanged, which sets changed_.
    changed_ = false;
}

void formMobileESpecs::ParseESpecs(int index) {
    index_ = index;
    const MobileRecord& mobile = record();
    // An attack code without an option leaves hit/hits selected.
    if (attacks_->optionFor(mobile.bareHandAttack)) {
        attacks_->select(mobile.bareHandAttack);
    }
    for (int i = 0; i < abilities_.size(); ++i) {
        const std::int16_t value = mobile.*Abilities[i].field;
        if (value != 0) {
            abilities_[i]->setText(QString::number(value));
        }
    }
}

void formMobileESpecs::CalculateESpecs() {
    MobileRecord& mobile = record();
    mobile.bareHandAttack = static_cast<std::int16_t>(attacks_->selected().value_or(AttackHit));
    for (int i = 0; i < abilities_.size(); ++i) {
        // A typed 0, or text that gives no number, leaves the record's value as it was; only an
        // empty box sets it to 0.
        std::int16_t& value = mobile.*Abilities[i].field;
        if (abilities_[i]->text().isEmpty()) {
            // An emptied box removes the ability.
            value = 0;
        } else if (const auto number = FieldNumber(abilities_[i]); number && *number != 0) {
            value = static_cast<std::int16_t>(*number);
        }
    }
}

// Clears the widgets only. The record keeps its values until Done, so Cancel can still drop the
// clearing.
void formMobileESpecs::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    attacks_->select(AttackHit);
    for (QLineEdit* box : abilities_) {
        box->clear();
    }
    changed_ = true;
}

void formMobileESpecs::doneClicked() {
    // Without a change nothing is written back, so an attack code that has no option survives Done
    // although hit is shown.
    if (changed_) {
        CalculateESpecs();
        editor_.HasChanged();
    }
    finish();
}

void formMobileESpecs::cancel() {
    cancelAsking(changed_, QStringLiteral("ESpecs"));
}

} // namespace zw
