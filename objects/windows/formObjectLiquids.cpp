/*
 * Builds the liquid picker: a table of options with the drunk, fill and thirst numbers of each
 * liquid beside it. The choosing itself is left to OptionPicker, which gets its texts and the
 * Liquids table from LiquidPicker; the constructor only lays out the grid.
 */
#include "objects/windows/formObjectLiquids.h"

#include "core/AttackTypes.h"
#include "objects/records/ValueTables.h"
#include "objects/windows/formObjectValues.h"
#include "toolkit/Messages.h"
#include "toolkit/Widgets.h"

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

constexpr OptionPickerDef LiquidPicker{"formObjectLiquids",
                                       "Liquids",
                                       "frameLiquids",
                                       "Liquids",
                                       Liquids,
                                       2,
                                       0,
                                       "Liquid Changed",
                                       "Changes to Liquid Have Been Made."};

} // namespace

formObjectLiquids::formObjectLiquids(formObjectValues& values)
    : OptionPicker(values, LiquidPicker) {
    // Two halves, codes 0 to 7 and 8 to 15, each a column of options and three columns of
    // what a drink does, under headings of their own.
    const int half = static_cast<int>(std::size(Liquids)) / 2;
    // One option column and three number columns, so the left half takes grid columns 0 to 3 and
    // the right half 4 to 7.
    constexpr int HalfColumns = 4;
    const char* headings[] = {"Drunk", "Fill", "Thirst"};
    for (int side = 0; side < 2; ++side) {
        for (int h = 0; h < 3; ++h) {
            auto* heading = new QLabel(QString::fromLatin1(headings[h]), frame_);
            heading->setObjectName(QStringLiteral("label%1%2").arg(headings[h]).arg(side + 1));
            heading->setAlignment(Qt::AlignCenter);
            grid()->addWidget(heading, 0, side * HalfColumns + 1 + h);
        }
    }
    for (int i = 0; i < static_cast<int>(std::size(Liquids)); ++i) {
        // Row 0 holds the headings, hence the + 1. Liquid 11 lands in row 11 % 8 + 1 = 4.
        const int row = i % half + 1;
        // The division comes first and drops the remainder: 11 / 8 * 4 = 4, the start of the right
        // half. A 17th liquid would start a third group at column 8, which has no headings.
        const int column = i / half * HalfColumns;
        placeOption(i, row, column);
        // Matched by position alone, so LiquidEffectTable must keep the order of Liquids.
        const LiquidEffects& effects = LiquidEffectTable[static_cast<std::size_t>(i)];
        // Same order as headings, as h picks both the number and the heading in the label's object
        // name.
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

} // namespace zw
