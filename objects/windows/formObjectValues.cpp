/*
 * Builds the frames of the values dialog from the ValueFrames table and moves numbers between
 * their fields and the editor's working record. SetupForm picks the frame of the object type and
 * fills it; from then on the text fields hold the state, and pickers read their start code from
 * them and write back through PutCode. Done passes through SaveValues, which checks every field of
 * the active frame before it writes. The flag changed_ ties these steps together: edits set it,
 * and Done and Cancel act on the record or ask a question only when it is set.
 */
#include "objects/windows/formObjectValues.h"

#include "objects/records/ValueTables.h"
#include "objects/windows/formObject.h"
#include "objects/windows/formObjectContainerState.h"
#include "objects/windows/formObjectLiquids.h"
#include "objects/windows/formObjectSpells.h"
#include "objects/windows/formObjectWType.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace zw {
namespace {

// The field's rules: its key set, the characters that can be typed, and its range.
void ApplyLimits(QLineEdit* field, const ValueFieldDef& def) {
    // Fields open to any key get no key filter; of the others, only DigitsMinus lets a minus sign
    // be typed.
    if (def.keys != ValueKeys::Any) {
        FilterNumberKeys(field, def.keys == ValueKeys::DigitsMinus);
    }
    LimitTypedLength(field, def.length);
    ClampNumberField(field, def.min, def.max);
}

// Gives a reference, so the same helper serves for reading in ParseValues and for writing in
// SaveValues. Any number other than 0, 1 or 2 means value3.
std::int32_t& Value(ObjectRecord& record, int which) {
    switch (which) {
    case 0:
        return record.value0;
    case 1:
        return record.value1;
    case 2:
        return record.value2;
    default:
        return record.value3;
    }
}

// The code a picker starts from when its field holds no number: the selection it has
// when created.
int PickerStartCode(ValuePicker picker) {
    return picker == ValuePicker::Spell ? NoSpell : 0;
}

} // namespace

// Creates every frame of the table, disabled, whatever the object type. Fields go into the one
// flat list fields_, and each frame keeps the indices of its own, so a field can be found by name
// across frames or walked frame by frame.
formObjectValues::formObjectValues(Globals& globals, formObject& editor)
    : globals_(globals), editor_(editor) {
    setObjectName(QStringLiteral("formObjectValues"));
    setWindowTitle(QStringLiteral("Object Values"));

    std::array<QVBoxLayout*, 4> columns{};
    auto* columnsLayout = new QHBoxLayout;
    for (auto& column : columns) {
        column = new QVBoxLayout;
        columnsLayout->addLayout(column);
    }

    for (const ValueFrameDef& frameDef : ValueFrames) {
        Frame frame;
        frame.box = MakeFrame(this, frameDef.objectName, frameDef.caption);
        auto* grid = new QGridLayout(frame.box);
        int row = 0;
        for (const ValueFieldDef& def : frameDef.fields) {
            QWidget* caption = nullptr;
            if (def.picker == ValuePicker::None) {
                caption = MakeLabel(frame.box, def.captionName, def.caption);
            } else {
                QPushButton* button = MakeButton(frame.box, def.captionName, def.caption);
                // The reference captured here is to an entry of the ValueFrames table, not to a
                // copy made by the loop, so it still holds when the button is clicked later.
                connect(button, &QPushButton::clicked, this, [this, &def] { openPicker(def); });
                caption = button;
            }
            QLineEdit* text = MakeFixedField(frame.box, def.objectName);
            text->setFixedWidth(100);
            ApplyLimits(text, def);
            // textChanged also fires when code sets the text, so filling the fields marks the
            // dialog changed too; SetupForm resets the flag for that reason.
            connect(text, &QLineEdit::textChanged, this, [this] { changed_ = true; });
            grid->addWidget(caption, row, 0);
            grid->addWidget(text, row, 1);
            ++row;
            // The size before the append is the index the new field is about to get, so this line
            // must stay ahead of the append.
            frame.fields.append(static_cast<int>(fields_.size()));
            fields_.append(Field{&def, text, frame.box});
        }
        if (frameDef.check != ValueCheck::None) {
            frame.check = new QCheckBox(QString::fromLatin1(frameDef.checkCaption), frame.box);
            frame.check->setObjectName(QString::fromLatin1(frameDef.checkName));
            // After the loop, row is the first free one, so the box stands below the fields and
            // spans the caption and text columns.
            grid->addWidget(frame.check, row, 0, 1, 2);
            if (frameDef.check == ValueCheck::Eternal) {
                checkEternal_ = frame.check;
                // clicked comes only from the user, not from setChecked. Code that changes a box
                // must therefore update changed_ and the duration field itself, as ClearAll does.
                connect(frame.check, &QCheckBox::clicked, this, [this] { eternalClicked(); });
            } else {
                connect(frame.check, &QCheckBox::clicked, this, [this] { changed_ = true; });
            }
        }
        frame.box->setEnabled(false);
        columns[static_cast<std::size_t>(frameDef.column)]->addWidget(frame.box);
        frames_.append(frame);
    }
    for (auto* column : columns) {
        column->addStretch();
    }
    // The lookup goes through fields_, so it has to follow the loop that fills the list.
    textLightDuration_ = field("textLightDuration");

    QHBoxLayout* buttons = makeDialogButtons(
        DoneSide::AfterCancel, EnterKey::PressesDone, [this] { clearAllAsked(); },
        [this] { doneClicked(); }, [this] { cancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columnsLayout);
    layout->addLayout(buttons);
    setDefaultSize();
}

formObjectValues::~formObjectValues() = default;

// The record is asked of the editor at each use and not kept, so the dialog works on whatever
// working record the editor holds at that moment.
ObjectRecord& formObjectValues::record() {
    return editor_.working();
}

QLineEdit* formObjectValues::field(const char* objectName) const {
    for (const Field& f : fields_) {
        if (f.text->objectName() == QLatin1String(objectName)) {
            return f.text;
        }
    }
    return nullptr;
}

// The flag is cleared last because ParseValues sets the texts, which marks the dialog changed.
void formObjectValues::SetupForm(int index, int type) {
    index_ = index;
    type_ = type;
    ParseValues(type);
    changed_ = false;
}

void formObjectValues::ParseValues(int type) {
    // A type without a frame gives a negative index: every frame then stays disabled, and
    // SaveValues and ClearAll have nothing to do. Other indices fit frames_ because the
    // constructor appends one frame per table entry, in table order.
    active_ = ValueFrameFor(type);
    if (active_ < 0) {
        return;
    }
    const Frame& frame = frames_[active_];
    frame.box->setEnabled(true);
    ObjectRecord& r = record();
    for (int i : frame.fields) {
        const Field& f = fields_[i];
        f.text->setText(QString::number(Value(r, f.def->value)));
    }
    // A box other than Eternal stands for value3 itself, and any value but 0 shows as checked.
    // Eternal is left out because it works on the duration field instead.
    if (frame.check && frame.check != checkEternal_) {
        frame.check->setChecked(r.value3 != 0);
    }
}

// Works in two passes: the numbers are gathered in a local array first and copied to the record
// only when every field has passed. A bad second field thus can't leave the first one already
// written.
bool formObjectValues::SaveValues() {
    if (active_ < 0) {
        return true;
    }
    const Frame& frame = frames_[active_];
    // Starts at zero and is written back whole, so a value that has neither a field nor a box in
    // the active frame becomes 0 in the record.
    std::array<std::int32_t, 4> values{};
    for (int i : frame.fields) {
        const Field& f = fields_[i];
        const auto number = FieldNumber(f.text);
        if (!number) {
            ShowMessage(this, QStringLiteral("Object Values Not Saved"),
                        QStringLiteral("%1 %2 Must Be a Whole Number.\nEnter a Number or Use "
                                       "Cancel.")
                            .arg(frame.box->title(), QString::fromLatin1(f.def->caption)));
            f.text->setFocus();
            f.text->selectAll();
            return false;
        }
        values[static_cast<std::size_t>(f.def->value)] = static_cast<std::int32_t>(*number);
    }
    if (frame.check && frame.check != checkEternal_) {
        // Checked is stored as -1, not 1; since reading tests only for nonzero, a record that held
        // 1 comes back as -1 after a save.
        values[3] = frame.check->isChecked() ? -1 : 0;
    }
    ObjectRecord& r = record();
    for (int v = 0; v < 4; ++v) {
        Value(r, v) = values[static_cast<std::size_t>(v)];
    }
    return true;
}

// Touches only the widgets; the record keeps its values until Done. The emptied fields hold no
// number, so SaveValues refuses them until they are filled again.
void formObjectValues::ClearAll() {
    if (active_ < 0) {
        return;
    }
    const Frame& frame = frames_[active_];
    if (frame.check && frame.check->isChecked()) {
        // setChecked doesn't emit clicked, so the flag is set by hand here and the duration field,
        // which Eternal disables, is enabled again below.
        frame.check->setChecked(false);
        changed_ = true;
    }
    if (frame.check == checkEternal_ && textLightDuration_) {
        textLightDuration_->setEnabled(true);
    }
    for (int i : frame.fields) {
        fields_[i].text->clear();
    }
}

// The comparison is by text, not by number: a field showing "07" that is given 7 is rewritten as
// "7" and marks the dialog changed. A name that matches no field is ignored.
void formObjectValues::PutCode(const QString& fieldName, int code) {
    for (const Field& f : fields_) {
        if (f.text->objectName() == fieldName) {
            const QString text = QString::number(code);
            if (f.text->text() != text) {
                f.text->setText(text);
            }
            return;
        }
    }
}

// With 24 in the field, checking stores 24 in savedLightDuration, shows -1 and locks the field;
// unchecking shows 24 again and unlocks it. The number set aside goes straight into the working
// record, without waiting for Done.
void formObjectValues::eternalClicked() {
    changed_ = true;
    ObjectRecord& r = record();
    if (checkEternal_->isChecked()) {
        // A duration field without a number sets nothing aside; unchecking then gives an
        // empty field back.
        const auto duration = FieldNumber(textLightDuration_);
        durationSetAside_ = duration.has_value();
        if (duration) {
            r.savedLightDuration = static_cast<std::int32_t>(*duration);
        }
        textLightDuration_->setText(QStringLiteral("-1"));
        textLightDuration_->setEnabled(false);
    } else {
        textLightDuration_->setText(durationSetAside_ ? QString::number(r.savedLightDuration)
                                                      : QString());
        textLightDuration_->setEnabled(true);
    }
}

// The start code comes from the field as it stands, not from the record, so a picker opens on a
// number typed but not yet saved. Each picker is given this dialog to write back to, and its
// ownership passes to openChild.
void formObjectValues::openPicker(const ValueFieldDef& def) {
    QLineEdit* text = field(def.objectName);
    const auto number = FieldNumber(text);
    const auto code = static_cast<std::int16_t>(number ? *number : PickerStartCode(def.picker));
    switch (def.picker) {
    case ValuePicker::Spell: {
        auto picker = std::make_unique<formObjectSpells>(*this);
        // The spell picker alone needs the type and slot as well, since its target field differs
        // with them; the other pickers have one fixed field each.
        picker->SetupForm(type_, def.slot, code);
        openChild(std::move(picker));
        break;
    }
    case ValuePicker::Liquid: {
        auto picker = std::make_unique<formObjectLiquids>(*this);
        picker->SetupForm(code);
        openChild(std::move(picker));
        break;
    }
    case ValuePicker::WeaponType: {
        auto picker = std::make_unique<formObjectWType>(*this);
        picker->SetupForm(code);
        openChild(std::move(picker));
        break;
    }
    case ValuePicker::ContainerState: {
        auto picker = std::make_unique<formObjectContainerState>(*this);
        picker->SetupForm(code);
        openChild(std::move(picker));
        break;
    }
    case ValuePicker::None:
        break;
    }
}

// An unchanged dialog closes without writing, which leaves the record and the editor's state
// alone. A failed save keeps the dialog open, with the faulty field focused and selected by
// SaveValues.
void formObjectValues::doneClicked() {
    if (changed_) {
        if (!SaveValues()) {
            return;
        }
        editor_.HasChanged();
    }
    finish();
}

// When AskCancelUnsaved returns false the dialog stays open with its fields as they are; with no
// changes there is no question.
void formObjectValues::cancel() {
    if (changed_) {
        if (!AskCancelUnsaved(this, QStringLiteral("Object Values"))) {
            return;
        }
        editor_.HasChanged();
    }
    finish();
}

void formObjectValues::clearAllAsked() {
    if (AskConfirmClear(this)) {
        ClearAll();
    }
}

} // namespace zw
