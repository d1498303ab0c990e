#include "zones/windows/ZoneWindows.h"

#include "toolkit/Paths.h"
#include "zones/records/ZoneReader.h"
#include "zones/windows/formNewZone.h"
#include "zones/windows/formZone.h"

#include <QFileInfo>

namespace zw {

const WindowKind& ZoneWindows() {
    static const WindowKind row{
        "Zone",
        "&Zone",
        "&New Zone File",
        "Open Zone File",
        ".zon",
        "New Zone File",
        "Open Zone File",
        "Zone files (*.zon)|*.zon",
        // The zone editor chooses a new file's dialect on its window.
        nullptr,
        nullptr,
        WorldKind::Zones,
        [](Globals& globals) { return std::make_unique<formZone>(globals); },
        [](const std::string& path) -> std::optional<Dialect> {
            const Result<ZoneDocument> read = LoadZone(path);
            return read ? std::optional(read.value().dialect) : std::nullopt;
        },
        {{"NewZone", "New Zone...", [](KindShell& shell) {
              // The room editor opens on the new zone's first room.
              auto window = std::make_unique<formNewZone>(
                  shell.lastWorld(), [&shell](const NewZonePlan& plan, std::int32_t zone) {
                      const QString folder = QFileInfo(FromFsPath(plan.roomFile)).absolutePath();
                      shell.openKindFile("Room", folder + QLatin1Char('/'), zone);
                  });
              shell.keepWindow(std::move(window));
          }}}};
    return row;
}

} // namespace zw
