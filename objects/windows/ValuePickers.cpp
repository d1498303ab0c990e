/*
 * Provides the dialogs that choose coded values for an object: three that pick one code from a
 * table, and one that builds a state out of check boxes. The three share a base class that holds
 * the current code, the changed flag and the handling of Done, Cancel and Clear All; each supplies
 * its definition, its grid layout and the name of the field to write. The caller sets a dialog up
 * through SetupForm, which loads the starting value and then clears the changed flag. Done puts
 * the value into the values dialog before closing.
 */
#include "objects/windows/ValuePickers.h"

#include "app/Messages.h"
#include "app/Widgets.h"
#include "core/AttackTypes.h"
#include "objects/records/ValueTables.h"
#include "objects/windows/formObjectValues.h"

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
namespace {

// The two null texts make Cancel close this picker without a question, unlike the two below. Its
// start code is NoSpell, which is therefore also what Clear All returns to.
constexpr OptionPickerDef SpellPicker{"formObjectSpells",
                                      "Object Spells",
                                      "frameObjectSpells",
                                      "Object Spells",
                                      Spells,
                                      5,
                                      NoSpell,
                                      nullptr,
                                      nullptr};
constexpr OptionPickerDef LiquidPicker{"formObjectLiquids",
                                       "Liquids",
                                       "frameLiquids",
                                       "Liquids",
                                       Liquids,
                                       2,
                                       0,
                                       "Liquid Changed",
                                       "Changes to Liquid Have Been Made."};
constexpr OptionPickerDef WeaponTypePicker{"formObjectWType",
                                           "Weapon Type",
                                           "frameWType",
                                           "Weapon Type",
                                           AttackTypes,
                                           3,
                                           0,
                                           "Weapon Type Changed",
                                           "Changes to Weapon Type Have Been Made."};

// The spell picker's grid: five columns of eleven rows.
constexpr int SpellRows = 11;

} // namespace

OptionPicker::OptionPicker(formObjectValues& values, const OptionPickerDef& def)
    : values_(values), def_(def), frame_(MakeFrame(this, def.frameName, def.frameCaption)),
      options_(frame_, def.table, def.columns, "option") {
    setObjectName(QString::fromLatin1(def.windowName));
    setWindowTitle(QString::fromLatin1(def.title));

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addLayout(MakeButtonRow({buttonClearAll_}, {buttonCancel_, buttonDone_}));

    // The start option is shown before the handler is connected, so that a new picker begins
    // unchanged.
    options_.select(def.startCode);
    current_ = def.startCode;
    options_.onClicked([this](int code) { optionClicked(code); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    buttonDone_->setDefault(true);
    setEnterButton(buttonDone_);
    // Escape and closing through the frame are tied to the Cancel button, so both go through
    // cancel() and its question.
    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
}

OptionPicker::~OptionPicker() = default;

QGridLayout* OptionPicker::grid() const {
    return qobject_cast<QGridLayout*>(frame_->layout());
}

// Takes the button out of the cell it held before adding it again, so that it occupies the new
// cell alone. The index counts table entries and is not the option's code.
void OptionPicker::placeOption(int index, int row, int column) {
    QRadioButton* option = options_.option(index);
    grid()->removeWidget(option);
    grid()->addWidget(option, row, column);
}

// Keeps the code even if the table has no option for it, so that Done can write it back. When
// there is an option, optionClicked also sets changed_, so a caller that is only loading a value
// must go through setupCode.
void OptionPicker::preselect(int code) {
    current_ = code;
    if (options_.optionFor(code)) {
        options_.select(code);
        optionClicked(code);
    }
}

void OptionPicker::setupCode(int code) {
    preselect(code);
    // Must follow preselect, which has just set the flag for a code with an option.
    changed_ = false;
}

void OptionPicker::optionClicked(int code) {
    changed_ = true;
    current_ = code;
}

// The code goes into the field whether or not it changed, while the values dialog is marked only
// for a change. Both happen before finish() closes the picker.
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

// Going back to the start code counts as a choice of its own: it runs through optionClicked, so
// Done reports a change and Cancel may ask.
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

formObjectSpells::formObjectSpells(formObjectValues& values) : OptionPicker(values, SpellPicker) {
    // Alphabetical order of the captions, column by column; "No Spell" after one empty
    // row below the last spell.
    std::vector<int> order;
    // The table has to contain a NoSpell entry, because this index goes to placeOption without a
    // further check.
    int noSpell = -1;
    for (int i = 0; i < static_cast<int>(def_.table.size()); ++i) {
        if (def_.table[static_cast<std::size_t>(i)].code == NoSpell) {
            noSpell = i;
        } else {
            order.push_back(i);
        }
    }
    // Sorts indexes rather than the table, so option numbers and codes stay as they are. strcmp
    // compares bytes, so capitals come before small letters.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return std::strcmp(def_.table[static_cast<std::size_t>(a)].caption,
                           def_.table[static_cast<std::size_t>(b)].caption) < 0;
    });
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        // Fills each column downwards before starting the next: with 11 rows, the fourteenth spell
        // (i = 13) goes to row 2 of column 1.
        placeOption(order[static_cast<std::size_t>(i)], i % SpellRows, i / SpellRows);
    }
    // Row count % SpellRows is the first free one, and the added 1 leaves it empty. With 50 spells
    // the last stands at row 5 of column 4, row 6 stays blank and "No Spell" goes to row 7.
    placeOption(noSpell, count % SpellRows + 1, count / SpellRows);
    setDefaultSize();
}

// Type and slot do not affect what is shown; they are kept so that targetField can find the right
// field when Done is pressed. A null name from it makes Done skip the write.
void formObjectSpells::SetupForm(int objectType, int slot, int spell) {
    type_ = objectType;
    slot_ = slot;
    setupCode(spell);
}

const char* formObjectSpells::targetField() const {
    return SpellFieldFor(type_, slot_);
}

formObjectLiquids::formObjectLiquids(formObjectValues& values)
    : OptionPicker(values, LiquidPicker) {
    // Two halves, codes 0 to 7 and 8 to 15, each a column of options and three columns of
    // what a drink does, under headings of their own.
    const int half = static_cast<int>(std::size(Liquids)) / 2;
    constexpr int HalfColumns = 4;
    const char* headings[] = {"Drunk", "Fill", "Thirst"};
    for (int side = 0; side < 2; ++side) {
        for (int h = 0; h < 3; ++h) {
            auto* heading = new QLabel(QString::fromLatin1(headings[h]), frame_);
            // The side number keeps the names apart, as in "labelDrunk1" on the left and
            // "labelDrunk2" on the right.
            heading->setObjectName(QStringLiteral("label%1%2").arg(headings[h]).arg(side + 1));
            heading->setAlignment(Qt::AlignCenter);
            grid()->addWidget(heading, 0, side * HalfColumns + 1 + h);
        }
    }
    for (int i = 0; i < static_cast<int>(std::size(Liquids)); ++i) {
        // Row 0 holds the headings, so options start at row 1. With halves of 8, liquid 10 goes to
        // row 3, column 4, and its three numbers to columns 5 to 7.
        const int row = i % half + 1;
        const int column = i / half * HalfColumns;
        placeOption(i, row, column);
        // Looked up by position, so the effects table must keep the same order as Liquids.
        const LiquidEffects& effects = LiquidEffectTable[static_cast<std::size_t>(i)];
        const int numbers[] = {effects.drunk, effects.fill, effects.thirst};
        for (int h = 0; h < 3; ++h) {
            auto* label = new QLabel(QString::number(numbers[h]), frame_);
            label->setObjectName(
                QStringLiteral("label%1%2")
                    .arg(QString::fromLatin1(Liquids[static_cast<std::size_t>(i)].objectName),
                         QString::fromLatin1(headings[h])));
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumWidth(48);
            grid()->addWidget(label, row, column + 1 + h);
        }
    }
    grid()->setColumnMinimumWidth(HalfColumns, 24);
    setDefaultSize();
}

formObjectWType::formObjectWType(formObjectValues& values)
    : OptionPicker(values, WeaponTypePicker) {
    setDefaultSize();
}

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
        boxes_.append(box);
    }

    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(MakeButtonRow({buttonClearAll_}, {buttonCancel_, buttonDone_}));

    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    buttonDone_->setDefault(true);
    setEnterButton(buttonDone_);
    // Esc does not cancel this picker; a close through the frame does.
    setFrameCloseButton(buttonCancel_);
    setDefaultSize();
}

formObjectContainerState::~formObjectContainerState() = default;

// Zeroes the sum first and lets the boxes build it up again through boxToggled. That needs
// unchecked boxes at the start, since a box that is already checked emits no toggled signal. The
// flag is cleared last because those toggles set it.
void formObjectContainerState::SetupForm(int state) {
    state_ = 0;
    ParseContainerState(state);
    changed_ = false;
}

// Only checks boxes and never unchecks one; state_ follows through the toggled signal. For state 5
// the boxes with codes 1 and 4 are checked and the sum goes from 0 to 1 to 5. A rejected state
// leaves the sum alone, which after SetupForm means 0.
void formObjectContainerState::ParseContainerState(int state) {
    if (state < 1 || state > MaxContainerState) {
        return;
    }
    for (int i = 0; i < boxes_.size(); ++i) {
        if (state & ContainerStateBits[i].code) {
            boxes_[i]->setChecked(true);
        }
    }
}

// Adding and subtracting stays correct because toggled fires only when a box really changes, so no
// value is counted twice in a row. The codes must be separate bits for the sum to work as a state.
void formObjectContainerState::boxToggled(int index, bool checked) {
    changed_ = true;
    const int value = ContainerStateBits[index].code;
    state_ = static_cast<std::int16_t>(checked ? state_ + value : state_ - value);
}

void formObjectContainerState::doneClicked() {
    values_.PutCode(QStringLiteral("textContainerState"), state_);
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

// Each checked box that is cleared here fires boxToggled, which subtracts its value and sets
// changed_. If no box was checked, nothing fires and the flag stays as it was.
void formObjectContainerState::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    for (QCheckBox* box : boxes_) {
        box->setChecked(false);
    }
    state_ = 0;
}

} // namespace zw
