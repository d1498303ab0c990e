/*
 * Lays out the spell options of an OptionPicker in alphabetical order and names the values field
 * that a chosen code goes to. The constructor arranges the grid once from the picker's table.
 * SetupForm then stores the object type and slot, and targetField works from those two, so it
 * gives the right field only after SetupForm has run.
 */
#include "objects/windows/formObjectSpells.h"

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

constexpr OptionPickerDef SpellPicker{"formObjectSpells",
                                      "Object Spells",
                                      "frameObjectSpells",
                                      "Object Spells",
                                      Spells,
                                      5,
                                      NoSpell,
                                      nullptr,
                                      nullptr};

// The spell picker's grid: five columns of eleven rows.
constexpr int SpellRows = 11;

} // namespace

formObjectSpells::formObjectSpells(formObjectValues& values) : OptionPicker(values, SpellPicker) {
    // Alphabetical order of the captions, column by column; "No Spell" after one empty
    // row below the last spell.
    std::vector<int> order;
    // The table must hold an entry with the code NoSpell, because the index found here goes to
    // placeOption with no further check.
    int noSpell = -1;
    for (int i = 0; i < static_cast<int>(def_.table.size()); ++i) {
        if (def_.table[static_cast<std::size_t>(i)].code == NoSpell) {
            noSpell = i;
        } else {
            order.push_back(i);
        }
    }
    // Only the indices are sorted, since placeOption takes an index into the table, whose own
    // order stays as it is. strcmp compares bytes, so a capital letter sorts before a small one.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return std::strcmp(def_.table[static_cast<std::size_t>(a)].caption,
                           def_.table[static_cast<std::size_t>(b)].caption) < 0;
    });
    const int count = static_cast<int>(order.size());
    // The quotient picks the column and the remainder the row: index 10 lands in column 0, row 10,
    // and index 11 starts column 1 at row 0.
    for (int i = 0; i < count; ++i) {
        placeOption(order[static_cast<std::size_t>(i)], i % SpellRows, i / SpellRows);
    }
    // With 50 spells the last one, index 49, is in column 4, row 5; this puts "No Spell" in column
    // 4, row 7, and leaves row 6 empty.
    placeOption(noSpell, count % SpellRows + 1, count / SpellRows);
    setDefaultSize();
}

void formObjectSpells::SetupForm(int objectType, int slot, int spell) {
    type_ = objectType;
    slot_ = slot;
    setupCode(spell);
}

const char* formObjectSpells::targetField() const {
    return SpellFieldFor(type_, slot_);
}

} // namespace zw
