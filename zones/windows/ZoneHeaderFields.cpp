/*
 * Makes the number fields and the level range frame that the new zone window and the zone editor
 * share, so that both show the same widgets under the same rules.
 */
#include "zones/windows/ZoneHeaderFields.h"

#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>

namespace zw {

QLineEdit* MakeZoneNumberField(QWidget* parent, const char* name, const NumberRule& rule) {
    QLineEdit* field = MakeFixedField(parent, name);
    MakeNumberField(field, rule);
    return field;
}

LevelRangeFields MakeLevelRange(QWidget* parent) {
    // The fields take every number the file can hold, so that showing one never changes it.
    constexpr NumberRule LevelRule{11, true, INT32_MIN, INT32_MAX};
    LevelRangeFields fields;
    fields.frame = MakeFrame(parent, "frameLevels", "Level Range");
    auto* row = new QHBoxLayout(fields.frame);
    // Fields and captions are made as children of the frame, so the windows show or hide the whole
    // range through the frame alone; the pointers returned are plain ones and own nothing.
    fields.lowest = MakeZoneNumberField(fields.frame, "textMinLevel", LevelRule);
    fields.highest = MakeZoneNumberField(fields.frame, "textMaxLevel", LevelRule);
    row->addWidget(MakeLabel(fields.frame, "labelMinLevel", "Lowest"));
    row->addWidget(fields.lowest);
    row->addWidget(MakeLabel(fields.frame, "labelMaxLevel", "Highest"));
    row->addWidget(fields.highest);
    return fields;
}

} // namespace zw
