/*
 * Gathers one row from each window module; callers number the kinds by position, so moving a row
 * changes the numbers of those after it.
 */
#include "app/ProgramKinds.h"

#include "mobiles/windows/MobileWindows.h"
#include "objects/windows/ObjectWindows.h"
#include "quests/windows/QuestWindows.h"
#include "rooms/windows/RoomWindows.h"
#include "shops/windows/ShopWindows.h"
#include "triggers/windows/TriggerWindows.h"
#include "zones/windows/ZoneWindows.h"

namespace zw {

std::vector<WindowKind> ProgramKinds() {
    return {MobileWindows(), RoomWindows(),    ObjectWindows(), ShopWindows(),
            ZoneWindows(),   TriggerWindows(), QuestWindows()};
}

} // namespace zw
