#pragma once

class QGroupBox;
class QLineEdit;
class QWidget;

namespace zw {

struct NumberRule;

// A number field of the zone windows: the fixed font and the number rule.
QLineEdit* MakeZoneNumberField(QWidget* parent, const char* name, const NumberRule& rule);

// tbaMUD's level range of a zone header: the frame frameLevels with its two number
// fields, textMinLevel ("Lowest") and textMaxLevel ("Highest").
struct LevelRangeFields {
    QGroupBox* frame = nullptr;
    QLineEdit* lowest = nullptr;
    QLineEdit* highest = nullptr;
};
LevelRangeFields MakeLevelRange(QWidget* parent);

} // namespace zw
