/*
 * Builds the form for one zone command and moves values between it and a ZoneCommand: show fills
 * the form, store writes it back, and invalidField says what is wrong with the input. The chosen
 * type decides the captions, the visible rows and the lists, which typeChosen and fillPicker bring
 * in line. In each row the number field holds the value; the picker mirrors it through
 * fieldChanged and writes into it through pickerChosen. User input ends in edited(), which calls
 * the owner's callback, while values set by code update the pickers without it.
 */
#include "zones/windows/ZoneCommandFields.h"

#include "toolkit/Fields.h"
#include "toolkit/TriggerList.h"
#include "toolkit/Widgets.h"
#include "zones/records/ZoneTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zw {
namespace {

// The bounds are those of std::int32_t, the type Number casts to and the type of the command's
// numbers.
constexpr NumberRule NumberRule32{11, true, INT32_MIN, INT32_MAX};

QLineEdit* NumberField(QWidget* parent, const char* name, const NumberRule& rule) {
    QLineEdit* field = MakeFixedField(parent, name);
    MakeNumberField(field, rule);
    return field;
}

// A field without a number counts as 0 here. Where that must be told apart from a typed 0, as in
// invalidField, FieldNumber is asked directly.
std::int32_t Number(const QLineEdit* field) {
    return static_cast<std::int32_t>(FieldNumber(field).value_or(0));
}

// The commands that act on what the command before them loaded.
bool FollowsThePrevious(char letter) {
    return letter == 'E' || letter == 'G' || letter == 'P';
}

} // namespace

// The handlers capture `this` and use the frame as their context object, so the connections end
// with the frame. This object has to stay alive as long as the frame's widgets can send signals.
ZoneCommandFields::ZoneCommandFields(QWidget* parent, const ZoneNames& names) : names_(names) {
    frame_ = MakeFrame(parent, "frameCommand", "Command");
    QGroupBox* frame = frame_;
    auto* layout = new QVBoxLayout(frame);
    auto* frameType = MakeFrame(frame, "frameCommandType", "Type");
    types_ = std::make_unique<OptionGroup>(frameType, CommandTypeTable, 5);
    types_->onClicked([this](int letter) {
        typeChosen(letter);
        // In a new command the box follows the type until the user clicks it: choosing E checks
        // it, and going on to M clears it again. The if-flag of a command loaded by show is not
        // changed by a new type.
        if (new_ && !ifTouched_) {
            checkIfFlag_->setChecked(FollowsThePrevious(static_cast<char>(letter)));
        }
        edited();
    });
    layout->addWidget(frameType);
    checkIfFlag_ = new QCheckBox(QStringLiteral("Only if the previous command succeeded"), frame);
    checkIfFlag_->setObjectName(QStringLiteral("checkIfFlag"));
    // QCheckBox sends clicked for the user's clicks and not for setChecked, so the defaults set by
    // code do not count as touching the box.
    QObject::connect(checkIfFlag_, &QCheckBox::clicked, frame, [this] {
        ifTouched_ = true;
        edited();
    });
    layout->addWidget(checkIfFlag_);

    auto* grid = new QGridLayout;
    static const char* const labels[] = {"labelArg1", "labelArg2", "labelArg3"};
    static const char* const fields[] = {"textArg1", "textArg2", "textArg3"};
    static const char* const pickers[] = {"comboArg1", "comboArg2", "comboArg3"};
    for (int i = 0; i < 3; ++i) {
        ArgRow& r = args_[static_cast<std::size_t>(i)];
        r.label = MakeLabel(frame, labels[i], "");
        r.label->setMinimumWidth(80);
        r.field = NumberField(frame, fields[i], NumberRule32);
        r.field->setFixedWidth(100);
        r.picker = new QComboBox(frame);
        r.picker->setObjectName(QString::fromLatin1(pickers[i]));
        r.picker->setMinimumWidth(300);
        r.picker->setMaxVisibleItems(20);
        // Typing a number or a part of a name lists the entries that hold it.
        MakeFindingPicker(r.picker);
        UseFixedFont(r.picker);
        grid->addWidget(r.label, i, 0);
        grid->addWidget(r.field, i, 1);
        grid->addWidget(r.picker, i, 2);
        // textEdited comes from typing alone and reports a change to the owner. textChanged comes
        // from setText as well and keeps the picker in step. activated is not sent by
        // setCurrentIndex, so moving the picker to match the field does not write back into the
        // field.
        QObject::connect(r.field, &QLineEdit::textEdited, frame, [this] { edited(); });
        QObject::connect(r.field, &QLineEdit::textChanged, frame, [this, i] { fieldChanged(i); });
        QObject::connect(r.picker, &QComboBox::activated, frame, [this, i] { pickerChosen(i); });
    }
    labelVarName_ = MakeLabel(frame, "labelVarName", "Variable");
    textVarName_ = MakeTextField(frame, "textVarName");
    textVarName_->setMaxLength(static_cast<int>(MaxVarText));
    labelVarValue_ = MakeLabel(frame, "labelVarValue", "Value");
    textVarValue_ = MakeTextField(frame, "textVarValue");
    textVarValue_->setMaxLength(static_cast<int>(MaxVarText));
    grid->addWidget(labelVarName_, 3, 0);
    grid->addWidget(textVarName_, 3, 1, 1, 2);
    grid->addWidget(labelVarValue_, 4, 0);
    grid->addWidget(textVarValue_, 4, 1, 1, 2);
    for (QLineEdit* field : {textVarName_, textVarValue_}) {
        QObject::connect(field, &QLineEdit::textEdited, frame, [this] { edited(); });
    }
    layout->addLayout(grid);
    labelTriggerWarning_ = MakeWrappingLabel(frame, "labelTriggerWarning");
    QPalette warning = labelTriggerWarning_->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    labelTriggerWarning_->setPalette(warning);
    labelTriggerWarning_->setVisible(false);
    layout->addWidget(labelTriggerWarning_);
    // The rows keep their place while a type hides some of them: the window keeps its size.
    // (The trigger warning, seldom shown, takes its line only then.)
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (w == labelTriggerWarning_) {
            continue;
        }
        // findChildren sees just the widgets that exist by now, so this loop has to come after the
        // last of them is made.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

void ZoneCommandFields::edited() {
    if (edited_) {
        edited_();
    }
}

void ZoneCommandFields::clear() {
    new_ = false;
    // The selection goes first because clearing a field runs fieldChanged, which looks at the
    // selected type. With T still selected, it would refill the trigger list along the way.
    types_->selectNone();
    checkIfFlag_->setChecked(false);
    for (ArgRow& r : args_) {
        r.field->clear();
    }
    textVarName_->clear();
    textVarValue_->clear();
    typeChosen(0);
}

void ZoneCommandFields::startNew(char letter) {
    clear();
    selectType(letter);
    // Set after clear, which resets it. From here on, a click on another type also sets the
    // if-flag box.
    new_ = true;
    ifTouched_ = false;
    checkIfFlag_->setChecked(FollowsThePrevious(letter));
}

void ZoneCommandFields::setZoneSpan(std::int32_t bottom, std::int32_t top) {
    // An unchanged span leaves the lists alone, which spares filling all three again.
    if (bottom == bottom_ && top == top_) {
        return;
    }
    bottom_ = bottom;
    top_ = top;
    refreshPickers();
}

void ZoneCommandFields::selectType(char letter) {
    // The option has to be selected before typeChosen runs, since fillPicker takes the type from
    // the option group and not from the letter passed along.
    types_->select(letter);
    typeChosen(letter);
}

std::optional<char> ZoneCommandFields::type() const {
    const auto selected = types_->selected();
    return selected ? std::optional<char>(static_cast<char>(*selected)) : std::nullopt;
}

void ZoneCommandFields::setDialect(Dialect dialect) {
    // Only the options are switched on or off; a T or V that is already selected is not changed
    // here.
    types_->optionFor('T')->setEnabled(dialect == Dialect::Tba);
    types_->optionFor('V')->setEnabled(dialect == Dialect::Tba);
}

// Fills the lists again from the names and the zone's span. The number fields keep their text, and
// each picker goes back to the entry that matches its field.
void ZoneCommandFields::refreshPickers() {
    for (int i = 0; i < 3; ++i) {
        fillPicker(i);
    }
}

void ZoneCommandFields::show(const ZoneCommand& c) {
    clear();
    selectType(c.type);
    checkIfFlag_->setChecked(c.ifFlag != 0);
    const std::int32_t values[] = {c.arg1, c.arg2, c.arg3};
    // The type is already selected, and the numbers go in from first to last. For T, a first
    // number of 2 fills the second list with the triggers that attach to rooms, and the second
    // number then finds its entry there. Unused numbers are set too, in hidden fields.
    for (int i = 0; i < 3; ++i) {
        args_[static_cast<std::size_t>(i)].field->setText(QString::number(values[i]));
    }
    textVarName_->setText(ToDisplay(c.varName));
    textVarValue_->setText(ToDisplay(c.varValue));
}

QString ZoneCommandFields::invalidField() const {
    const auto chosen = type();
    // An empty result means nothing to complain of, and that includes a form with no type
    // selected.
    if (!chosen) {
        return {};
    }
    // Not null, because each letter the option group offers from CommandTypeTable also has an
    // entry in CommandTypes.
    const CommandTypeDef* def = FindCommandType(*chosen);
    for (std::size_t i = 0; i < 3; ++i) {
        if (def->args[i] != ArgKind::None && !FieldNumber(args_[i].field)) {
            return QStringLiteral("%1 must be a whole number.")
                .arg(QString::fromLatin1(def->captions[i]));
        }
    }
    if (*chosen == 'V' &&
        (textVarName_->text().isEmpty() || textVarName_->text().contains(QLatin1Char(' ')) ||
         textVarValue_->text().isEmpty() || textVarValue_->text().startsWith(QLatin1Char(' ')))) {
        return QStringLiteral("The variable needs a one-word name and a value that does not "
                              "begin with a blank.");
    }
    return {};
}

void ZoneCommandFields::typeChosen(int letter) {
    // Letter 0, passed by clear, matches no type, so all rows and the variable fields are hidden.
    const CommandTypeDef* def = FindCommandType(static_cast<char>(letter));
    for (int i = 0; i < 3; ++i) {
        ArgRow& r = args_[static_cast<std::size_t>(i)];
        const bool used = def != nullptr && def->args[static_cast<std::size_t>(i)] != ArgKind::None;
        r.label->setText(used ? QString::fromLatin1(def->captions[static_cast<std::size_t>(i)])
                              : QString());
        r.label->setVisible(used);
        r.field->setVisible(used);
        fillPicker(i);
    }
    const bool variable = letter == 'V';
    for (QWidget* w : std::initializer_list<QWidget*>{labelVarName_, textVarName_, labelVarValue_,
                                                      textVarValue_}) {
        w->setVisible(variable);
    }
}

void ZoneCommandFields::fillPicker(int row) {
    ArgRow& r = args_[static_cast<std::size_t>(row)];
    const CommandTypeDef* def = FindCommandType(static_cast<char>(types_->selected().value_or(0)));
    const ArgKind kind = def ? def->args[static_cast<std::size_t>(row)] : ArgKind::None;
    r.picker->clear();
    const auto add = [&](std::int64_t code, const std::string& name) {
        r.picker->addItem(QString::number(code) + QLatin1Char(' ') + ToDisplay(name),
                          QVariant::fromValue<qlonglong>(code));
    };
    // The zone's own records, then (after a line) the rest of the world's.
    const auto addRecords = [&](const auto& records, const auto& nameOf) {
        const auto own = [this](std::int32_t vnum) { return vnum >= bottom_ && vnum <= top_; };
        // Two passes put the zone's own records first, each group in the order of the map. With
        // the span 3000 to 3099, the vnums 1200, 3000, 3001 and 5000 are listed as 3000, 3001, a
        // separator, 1200, 5000. The separator is left out when either group is empty.
        for (const auto& [vnum, record] : records) {
            if (own(vnum)) {
                add(vnum, nameOf(record));
            }
        }
        const int owned = r.picker->count();
        for (const auto& [vnum, record] : records) {
            if (!own(vnum)) {
                add(vnum, nameOf(record));
            }
        }
        if (owned > 0 && owned < r.picker->count()) {
            r.picker->insertSeparator(owned);
        }
    };
    const auto itself = [](const std::string& name) -> const std::string& { return name; };
    switch (kind) {
    case ArgKind::Mobile:
        addRecords(names_.mobiles, itself);
        break;
    case ArgKind::Object:
        addRecords(names_.objects, itself);
        break;
    case ArgKind::Room:
        addRecords(names_.rooms,
                   [](const ZoneNames::Room& room) -> const std::string& { return room.name; });
        break;
    case ArgKind::WearPos:
        for (std::size_t i = 0; i < WearPositions.size(); ++i) {
            add(static_cast<std::int64_t>(i), std::string(WearPositions[i]));
        }
        break;
    case ArgKind::Direction:
        for (std::size_t i = 0; i < Directions.size(); ++i) {
            add(static_cast<std::int64_t>(i), std::string(Directions[i]));
        }
        break;
    case ArgKind::DoorState:
        for (std::size_t i = 0; i < DoorStates.size(); ++i) {
            add(static_cast<std::int64_t>(i), std::string(DoorStates[i]));
        }
        break;
    case ArgKind::Trigger: {
        // The triggers of the kind the command attaches to.
        const std::int32_t attachType = Number(args_[0].field);
        for (const auto& [vnum, trigger] : names_.triggers) {
            if (trigger.attachType == attachType) {
                add(vnum, trigger.name);
            }
        }
        break;
    }
    case ArgKind::TriggerOn:
        for (std::size_t i = 0; i < TriggerTargets.size(); ++i) {
            add(static_cast<std::int64_t>(i), std::string(TriggerTargets[i]));
        }
        break;
    default:
        break;
    }
    // Kinds without a list, such as Max and Context, leave the picker empty and so hidden, and the
    // number is typed by hand.
    r.picker->setVisible(r.picker->count() > 0);
    // Adding the first item to an emptied QComboBox can make it the current one, so the entry that
    // matches the field is chosen anew.
    fieldChanged(row);
}

void ZoneCommandFields::pickerChosen(int row) {
    ArgRow& r = args_[static_cast<std::size_t>(row)];
    if (r.picker->currentIndex() < 0) {
        return;
    }
    // setText runs fieldChanged through textChanged but sends no textEdited, so the owner has to
    // be told separately.
    r.field->setText(QString::number(r.picker->currentData().toLongLong()));
    edited();
}

void ZoneCommandFields::fieldChanged(int row) {
    ArgRow& r = args_[static_cast<std::size_t>(row)];
    const auto number = FieldNumber(r.field);
    // A number that is not in the list gives -1 from findData, so the picker shows no choice while
    // the field keeps the number. The lookup uses the same qlonglong type the items were stored
    // with.
    r.picker->setCurrentIndex(number ? r.picker->findData(QVariant::fromValue<qlonglong>(*number))
                                     : -1);
    const bool attaching = type() == 'T';
    if (attaching && row == 0) {
        // Filling row 1 calls fieldChanged again, for row 1, and the test for row 0 ends the
        // recursion there.
        fillPicker(1); // the triggers of the kind now chosen
    }
    const QString problem =
        attaching && FieldNumber(args_[1].field)
            ? TriggerProblem(names_.triggers, Number(args_[1].field), Number(args_[0].field))
            : QString();
    // The rows are connected before the constructor makes this label, hence the test.
    if (labelTriggerWarning_) {
        labelTriggerWarning_->setText(problem);
        labelTriggerWarning_->setVisible(!problem.isEmpty());
    }
}

void ZoneCommandFields::store(ZoneCommand& c) const {
    // With no type selected the command becomes an M.
    const char type = static_cast<char>(types_->selected().value_or('M'));
    const bool typeChanged = c.type != type;
    if (typeChanged) {
        c.note.clear(); // the note named what the old type loaded
    }
    c.type = type;
    // An if-flag other than 1 that the file held is kept while the box stays checked.
    c.ifFlag = checkIfFlag_->isChecked() ? (c.ifFlag != 0 ? c.ifFlag : 1) : 0;
    const CommandTypeDef* def = FindCommandType(type);
    std::int32_t* values[] = {&c.arg1, &c.arg2, &c.arg3};
    for (std::size_t i = 0; i < 3; ++i) {
        // A number the type does not use keeps what the file held as long as the type stays the
        // same, so storing an untouched command does not alter it. On a change from M to G, a room
        // of 3033 in arg3 becomes -1.
        if (def->args[i] != ArgKind::None) {
            *values[i] = Number(args_[i].field);
        } else if (typeChanged) {
            *values[i] = -1;
        }
    }
    if (type == 'V') {
        c.varName = FromDisplay(textVarName_->text());
        c.varValue = FromDisplay(textVarValue_->text());
    } else {
        // A command turned from V into another type must not keep its variable, since sameFields
        // compares these texts for every type.
        c.varName.clear();
        c.varValue.clear();
    }
}

} // namespace zw
