#pragma once

#include "core/ControlTables.h"
#include "core/FlagString.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace zw {

// Check boxes built from a flag table inside a frame, laid out in `columns` columns,
// filled column by column. They take a grid of their own: in the frame's grid, when the
// frame has one, on its first row, so that the frame can hold more below them.
class FlagBoxes {
public:
    FlagBoxes(QGroupBox* frame, std::span<const FlagDef> table, int columns);

    // Shows the boxes of another table (the file's dialect's) in place of the current
    // ones: a row whose objectName has a box already takes that box (and keeps its tick),
    // the others get new ones, and the boxes of neither are hidden. The table shown
    // already is left as it is.
    void setTable(std::span<const FlagDef> table, int columns);

    // Called after every click on a box.
    void onClicked(std::function<void()> handler) { clicked_ = std::move(handler); }

    // Checks exactly the boxes whose letters are set in `bits`.
    void show(FlagBits bits);
    // Unchecks every box.
    void clear();
    // The flags of the checked boxes.
    FlagBits checked() const;
    // `original` with its table letters replaced by the boxes: flags without a box stay.
    FlagBits merged(FlagBits original) const;
    // The flag string of merged(original): table letters in table order, then the rest.
    std::string flagString(FlagBits original) const;
    // The table's letters in table order.
    const std::string& letters() const { return letters_; }

    QCheckBox* box(int index) const { return boxes_.at(index); }
    int size() const { return static_cast<int>(boxes_.size()); }

private:
    QGroupBox* frame_;
    QGridLayout* grid_;
    std::span<const FlagDef> table_;
    QList<QCheckBox*> made_;  // every box made, shown or not
    QList<QCheckBox*> boxes_; // the table's boxes, in table order
    std::string letters_;
    std::function<void()> clicked_;
};

// Option buttons built from a code table inside a frame. One option is selected, or none
// for a code the table does not have.
class OptionGroup {
public:
    // `namePrefix` goes before each objectName of the table, so that one table serves
    // windows whose options are named differently ("optionBHA" + "Hit", "option" + "Hit").
    OptionGroup(QGroupBox* frame, std::span<const OptionDef> table, int columns,
                const char* namePrefix = "");

    // Shows the options of another table in place of the current ones, as
    // FlagBoxes::setTable does; the selected code stays selected if the table has it.
    void setTable(std::span<const OptionDef> table, int columns);

    // Called with the option's code after every click on an option.
    void onClicked(std::function<void(int)> handler) { clicked_ = std::move(handler); }

    // Selects the option of `code`; with no such option, none is selected and false is
    // returned.
    bool select(int code);
    // Selects no option.
    void selectNone();
    // The selected option's code, or nullopt.
    std::optional<int> selected() const;

    QRadioButton* option(int index) const { return options_.at(index); }
    QRadioButton* optionFor(int code) const;
    int size() const { return static_cast<int>(options_.size()); }

private:
    QGroupBox* frame_;
    QGridLayout* grid_;
    QString prefix_;
    std::span<const OptionDef> table_;
    QList<QRadioButton*> made_;
    QList<QRadioButton*> options_;
    QButtonGroup* group_;
    std::function<void(int)> clicked_;
};

} // namespace zw
