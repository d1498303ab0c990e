/*
 * Picks the boot-time zones out of a world's file list, as pointers valid only while that list
 * stays unchanged.
 */
#include "worlds/checks/BootOrder.h"

namespace zw {

std::vector<const ZoneDocument*> BootOrder(const World& world) {
    std::vector<const ZoneDocument*> zones;
    for (const WorldFile& file : world.files) {
        if (file.kind == WorldKind::Zones && file.indexed && file.zone) {
            zones.push_back(&*file.zone);
        }
    }
    return zones;
}

} // namespace zw
