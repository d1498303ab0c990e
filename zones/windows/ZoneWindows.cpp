#include "zones/windows/ZoneWindows.h"

#include "zones/records/ZoneReader.h"
#include "zones/windows/formZone.h"

namespace zw {

const WindowKind& ZoneWindows() {
    static const WindowKind row{
        "Zone", "&Zone", "&New Zone File", "Open Zone File", ".zon", "New Zone File",
        "Open Zone File", "Zone files (*.zon)|*.zon",
        // The zone editor chooses a new file's dialect on its window.
        nullptr, nullptr, WorldKind::Zones,
        [](Globals& globals) { return std::make_unique<formZone>(globals); },
        [](const std::string& path) -> std::optional<Dialect> {
            const Result<ZoneDocument> read = LoadZone(path);
            return read ? std::optional(read.value().dialect) : std::nullopt;
        }};
    return row;
}

} // namespace zw
