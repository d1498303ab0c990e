/*
 * Turns tables of flags and options into check boxes and radio buttons inside a frame, and
 * translates between those widgets and the stored values. Widget i belongs to table row i
 * throughout, and the tables are held as spans, so they must outlive these objects. Callbacks run
 * on a user's click but not when code sets a widget, so showing a record does not report a change.
 */
#include "app/FlagBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace zw {
namespace {

// Puts item i of n into a grid of `columns` columns, filled column by column. A frame
// that already has a grid layout gets the items added to it.
QGridLayout* GridOf(QGroupBox* frame) {
    // The cast gives null for a frame without a layout, which then gets a new grid. A frame
    // holding another kind of layout does not fit here, since a widget takes only one.
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) {
        return grid;
    }
    return new QGridLayout(frame);
}

void Place(QGridLayout* grid, QWidget* widget, int index, int count, int columns) {
    // Rounds up: 10 items in 3 columns need 4 rows, so item 5 lands in row 1 of column 1. columns
    // must be at least 1.
    const int rows = (count + columns - 1) / columns;
    grid->addWidget(widget, index % rows, index / rows);
}

} // namespace

FlagBoxes::FlagBoxes(QGroupBox* frame, std::span<const FlagDef> table, int columns)
    : table_(table) {
    QGridLayout* grid = GridOf(frame);
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(table[i].caption), frame);
        box->setObjectName(QString::fromLatin1(table[i].objectName));
        Place(grid, box, i, count, columns);
        // The lambda keeps this object's address, so the object must not move while its boxes can
        // be clicked.
        QObject::connect(box, &QCheckBox::clicked, box, [this] {
            if (clicked_) {
                clicked_();
            }
        });
        boxes_.append(box);
        letters_ += table[i].letter;
    }
}

void FlagBoxes::show(FlagBits bits) {
    for (int i = 0; i < size(); ++i) {
        boxes_[i]->setChecked((bits & FlagBit(table_[i].letter)) != 0);
    }
}

void FlagBoxes::clear() {
    show(0);
}

FlagBits FlagBoxes::checked() const {
    FlagBits bits = 0;
    for (int i = 0; i < size(); ++i) {
        if (boxes_[i]->isChecked()) {
            bits |= FlagBit(table_[i].letter);
        }
    }
    return bits;
}

// Flags that have no box here are carried over from the original, so saving does not lose them.
FlagBits FlagBoxes::merged(FlagBits original) const {
    return FlagsOutside(original, letters_) | checked();
}

std::string FlagBoxes::flagString(FlagBits original) const {
    return WriteFlagString(merged(original), letters_);
}

OptionGroup::OptionGroup(QGroupBox* frame, std::span<const OptionDef> table, int columns,
                         const char* namePrefix)
    : table_(table), group_(new QButtonGroup(frame)) {
    QGridLayout* grid = GridOf(frame);
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(table[i].caption), frame);
        option->setObjectName(QString::fromLatin1(namePrefix) +
                              QString::fromLatin1(table[i].objectName));
        Place(grid, option, i, count, columns);
        // The id is the table row, not the code. Rows are never negative, so they cannot be
        // mistaken for the -1 that checkedId gives when nothing is selected.
        group_->addButton(option, i);
        const int code = table[i].code;
        QObject::connect(option, &QRadioButton::clicked, option, [this, code] {
            if (clicked_) {
                clicked_(code);
            }
        });
        options_.append(option);
    }
}

bool OptionGroup::select(int code) {
    if (QRadioButton* option = optionFor(code)) {
        option->setChecked(true);
        return true;
    }
    // Without this, the option of the value shown before would stay selected for a code the table
    // lacks.
    selectNone();
    return false;
}

void OptionGroup::selectNone() {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop.
    group_->setExclusive(false);
    for (QRadioButton* option : options_) {
        option->setChecked(false);
    }
    group_->setExclusive(true);
}

std::optional<int> OptionGroup::selected() const {
    const int id = group_->checkedId();
    if (id < 0) {
        return std::nullopt;
    }
    return table_[static_cast<std::size_t>(id)].code;
}

QRadioButton* OptionGroup::optionFor(int code) const {
    for (int i = 0; i < size(); ++i) {
        if (table_[static_cast<std::size_t>(i)].code == code) {
            return options_[i];
        }
    }
    return nullptr;
}

} // namespace zw
