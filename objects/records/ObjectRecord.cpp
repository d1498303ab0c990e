#include "objects/records/ObjectRecord.h"

namespace zw {

void ResetObjectTable(ObjectTable& table) {
    for (ObjectRecord& record : table) {
        record.vnum = 0;
        record.aliasList.clear();
        record.shortDesc.clear();
        record.longDesc.clear();
        record.actionDesc.clear();
        record.type = 0;
        record.effectFlags.clear();
        record.wearFlags.clear();
        record.value0 = 0;
        record.value1 = 0;
        record.value2 = 0;
        record.value3 = 0;
        record.weight = 0;
        record.cost = 0;
        record.rentPerDay = 0;
        for (ExtraDescRecord& extra : record.extraDescs) {
            extra.keywords.clear();
            extra.description.clear();
        }
        // An apply's locationName belongs to the affects dialog and survives the reset,
        // as does the light duration the values dialog has set aside.
        for (AffectRecord& affect : record.affects) {
            affect.location = 0;
            affect.modifier = 0;
        }
    }
}

} // namespace zw
