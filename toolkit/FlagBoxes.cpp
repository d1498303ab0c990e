/*
 * Fills a group frame with check boxes or radio buttons from a table and converts between their
 * state and flag bits or an option code. Button i belongs to row i of the current table, and the
 * conversions rest on that. Changing the table goes through Arrange, which reuses buttons by
 * object name and hides the rest. The table is viewed, not copied, so its array must outlive its
 * use here.
 */
#include "toolkit/FlagBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

namespace zw {
namespace {

// The grid of a frame's buttons: the frame's own layout, or a grid on the first row of the
// grid the frame has already (whose later rows are the frame's own).
QGridLayout* GridIn(QGroupBox* frame) {
    auto* frameGrid = qobject_cast<QGridLayout*>(frame->layout());
    if (!frameGrid) {
        return new QGridLayout(frame);
    }
    auto* grid = new QGridLayout;
    // The frame's own grid already has margins; a second set would indent the buttons.
    grid->setContentsMargins(0, 0, 0, 0);
    frameGrid->addLayout(grid, 0, 0, 1, -1);
    return grid;
}

// Lays out the buttons of `table` in `grid`, `columns` columns filled column by column,
// and hides the other buttons of `made`. A row takes the button of its objectName from
// `made`, or one `make` makes (and `made` keeps). Returns the table's buttons in order.
template <typename Button, typename Def, typename Make>
QList<Button*> Arrange(QGridLayout* grid, QList<Button*>& made, std::span<const Def> table,
                       int columns, const QString& prefix, Make make) {
    // The old buttons leave the grid first, so none keeps a cell of the earlier table. They stay
    // in made, and Arrange does not touch their check state.
    for (Button* button : made) {
        grid->removeWidget(button);
        button->hide();
    }
    QList<Button*> shown;
    const int count = static_cast<int>(table.size());
    // Rounded up: 16 rows of table in 3 columns give (16 + 2) / 3 = 6 grid rows, and item 7 lands
    // in row 1, column 1. columns must be above zero; an empty table gives zero rows, but then the
    // loop that divides by it does not run.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const Def& def = table[static_cast<std::size_t>(i)];
        const QString name = prefix + QString::fromLatin1(def.objectName);
        // Names must be unique within a table, or two of its rows would share one button.
        auto found = std::find_if(made.begin(), made.end(),
                                  [&name](const Button* b) { return b->objectName() == name; });
        Button* button = found != made.end() ? *found : nullptr;
        if (!button) {
            button = make();
            button->setObjectName(name);
            made.append(button);
        }
        button->setText(QString::fromLatin1(def.caption));
        grid->addWidget(button, i % rows, i / rows);
        button->setVisible(true);
        shown.append(button);
    }
    return shown;
}

} // namespace

FlagBoxes::FlagBoxes(QGroupBox* frame, std::span<const FlagDef> table, int columns)
    : frame_(frame), grid_(GridIn(frame)) {
    setTable(table, columns);
}

void FlagBoxes::setTable(std::span<const FlagDef> table, int columns) {
    // The same array and length means nothing to rebuild, and the check marks stay. The first call
    // has no boxes yet and goes on.
    if (!boxes_.isEmpty() && table.data() == table_.data() && table.size() == table_.size()) {
        return;
    }
    table_ = table;
    boxes_ = Arrange(grid_, made_, table, columns, QString(), [this] {
        auto* box = new QCheckBox(frame_);
        // clicked comes from the builder, not from setChecked, so show does not call clicked_. The
        // handler keeps this, so the object must stay at its address while its boxes live.
        QObject::connect(box, &QCheckBox::clicked, box, [this] {
            if (clicked_) {
                clicked_();
            }
        });
        return box;
    });
    letters_.clear();
    for (const FlagDef& def : table) {
        letters_ += def.letter;
    }
}

void FlagBoxes::show(FlagBits bits) {
    for (int i = 0; i < size(); ++i) {
        boxes_[i]->setChecked((bits & FlagBit(table_[static_cast<std::size_t>(i)].letter)) != 0);
    }
}

void FlagBoxes::clear() {
    show(0);
}

FlagBits FlagBoxes::checked() const {
    FlagBits bits = 0;
    for (int i = 0; i < size(); ++i) {
        if (boxes_[i]->isChecked()) {
            bits |= FlagBit(table_[static_cast<std::size_t>(i)].letter);
        }
    }
    return bits;
}

FlagBits FlagBoxes::merged(FlagBits original) const {
    // Flags without a box survive an edit: with boxes for a and b, an original of a and d, and
    // only b checked now, the result is b and d.
    return FlagsOutside(original, letters_) | checked();
}

std::string FlagBoxes::flagString(FlagBits original) const {
    return WriteFlagString(merged(original), letters_);
}

OptionGroup::OptionGroup(QGroupBox* frame, std::span<const OptionDef> table, int columns,
                         const char* namePrefix)
    : frame_(frame), grid_(GridIn(frame)), prefix_(QString::fromLatin1(namePrefix)),
      group_(new QButtonGroup(frame)) {
    setTable(table, columns);
}

void OptionGroup::setTable(std::span<const OptionDef> table, int columns) {
    if (!options_.isEmpty() && table.data() == table_.data() && table.size() == table_.size()) {
        return;
    }
    // Remembered by code, since the same code may stand in another row of the new table. It must
    // be read before table_ changes, because selected() uses the button's id as a row of it.
    const std::optional<int> was = selected();
    // Unchecks the old buttons while options_ still lists them, so that none is hidden while
    // checked.
    selectNone();
    for (QRadioButton* option : options_) {
        group_->removeButton(option);
    }
    table_ = table;
    options_ = Arrange(grid_, made_, table, columns, prefix_, [this] {
        auto* option = new QRadioButton(frame_);
        QObject::connect(option, &QRadioButton::clicked, option, [this, option] {
            // Looked up at the click, because a reused button may have moved to another row. A
            // button not in options_ gives -1, which turns into a huge index and fails the test
            // below.
            const auto index = static_cast<std::size_t>(options_.indexOf(option));
            if (clicked_ && index < table_.size()) {
                clicked_(table_[index].code);
            }
        });
        return option;
    });
    for (int i = 0; i < size(); ++i) {
        // The id is the table row, which selected() relies on.
        group_->addButton(options_[i], i);
    }
    if (was) {
        // If the new table lacks the code, nothing is left selected.
        select(*was);
    }
}

bool OptionGroup::select(int code) {
    if (QRadioButton* option = optionFor(code)) {
        option->setChecked(true);
        return true;
    }
    selectNone();
    return false;
}

void OptionGroup::selectNone() {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop and then restored.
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
        // If a code occurs twice, the first row wins.
        if (table_[static_cast<std::size_t>(i)].code == code) {
            return options_[i];
        }
    }
    return nullptr;
}

} // namespace zw
