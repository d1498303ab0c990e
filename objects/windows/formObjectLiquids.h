#pragma once

#include "objects/windows/OptionPicker.h"

namespace zw {

// "Liquids": the liquid of a drink container or fountain, each with what a drink of it
// does (Drunk, Fill, Thirst).
class formObjectLiquids : public OptionPicker {
    Q_OBJECT
public:
    explicit formObjectLiquids(formObjectValues& values);

    void SetupForm(int liquid) { setupCode(liquid); }
    void ParseLiquid(int liquid) { preselect(liquid); }

private:
    const char* targetField() const override { return "textDrinkConFountainLiquid"; }
};

} // namespace zw
