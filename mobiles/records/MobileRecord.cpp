#include "mobiles/records/MobileRecord.h"

namespace zw {

void ResetMobileTable(MobileTable& table) {
    // The record's own defaults are the reset state; the dice texts reset to "0".
    for (MobileRecord& record : table) {
        record = MobileRecord{};
    }
}

} // namespace zw
