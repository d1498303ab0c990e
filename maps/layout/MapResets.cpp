/*
 * Finds what stands in each room after a boot by previewing that boot and reading the preview's
 * text back. LoadRoomMarkers loads the zone, puts it in its place among the world's zones and
 * passes the resulting tree to MarkersOf, which depends on the wording of its lines. A zone file
 * that is not found or not readable gives no markers instead of an error, and a world that cannot
 * be read leaves the zone to boot alone.
 */
#include "maps/layout/MapResets.h"

#include "worlds/checks/BootOrder.h"
#include "worlds/checks/World.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace zw {

namespace {

// The number a preview line begins with ("3033 The Wizard's Shop") and the text after
// its blank.
std::optional<std::pair<std::int32_t, std::string>> Numbered(std::string_view text) {
    std::size_t end = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    // At most nine digits keep std::stoi in range: 999999999 fits in 32 bits, ten digits may not.
    // Text without a digit, such as a lone "-", is no number.
    if (end == digits || end > digits + 9) {
        return std::nullopt;
    }
    const std::int32_t vnum = std::stoi(std::string(text.substr(0, end)));
    std::string rest(text.substr(end));
    if (!rest.empty() && rest.front() == ' ') {
        rest.erase(0, 1);
    }
    return std::make_pair(vnum, rest);
}

// Goes depth first and leaves out the text of `node` itself: a mobile with a bag that holds bread
// gives the bag's line, then the bread's, indented by two blanks.
void Flatten(const PreviewNode& node, const std::string& indent, std::vector<std::string>& out) {
    for (const PreviewNode& child : node.children) {
        out.push_back(indent + child.text);
        Flatten(child, indent + "  ", out);
    }
}

} // namespace

RoomMarkers MarkersOf(const std::vector<PreviewNode>& preview) {
    RoomMarkers markers;
    for (const PreviewNode& room : preview) {
        const auto number = Numbered(room.text);
        if (!number) {
            continue;
        }
        // Nodes with the same room number add to one list. The entry is made before anything is
        // known to go in, so it is erased below if still empty; `list` refers into it and ends
        // with it.
        std::vector<ResetMarker>& list = markers[number->first];
        for (const PreviewNode& line : room.children) {
            const std::string_view text = line.text;
            ResetMarker marker;
            std::string_view rest;
            if (text.starts_with("mobile ")) {
                marker.kind = ResetMarker::Kind::Mobile;
                rest = text.substr(7);
            } else if (text.starts_with("object ")) {
                marker.kind = ResetMarker::Kind::Object;
                rest = text.substr(7);
            } else {
                continue;
            }
            const auto named = Numbered(rest);
            if (!named) {
                continue;
            }
            marker.vnum = named->first;
            marker.name = named->second;
            Flatten(line, "", marker.details);
            list.push_back(std::move(marker));
        }
        if (list.empty()) {
            markers.erase(number->first);
        }
    }
    return markers;
}

std::string ZoneFileOf(const std::string& roomFilePath) {
    namespace fs = std::filesystem;
    const fs::path room(roomFilePath);
    const fs::path name = room.stem().string() + ".zon";
    std::error_code ec;
    // For a bare "30.wld" both parent folders are empty, and the candidates are "30.zon" and
    // "zon/30.zon" from the current folder.
    for (const fs::path& candidate :
         {room.parent_path() / name, room.parent_path().parent_path() / "zon" / name}) {
        if (fs::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    return {};
}

RoomMarkers LoadRoomMarkers(const std::string& roomFilePath) {
    const std::string zoneFile = ZoneFileOf(roomFilePath);
    if (zoneFile.empty()) {
        return {};
    }
    const Result<ZoneDocument> zone = LoadZone(zoneFile);
    if (!zone) {
        return {};
    }
    // What the boot leaves in the zone's rooms: the zones its index names before it reset
    // first, their loads counted against the maximums, as the server resets them.
    std::vector<const ZoneDocument*> zones;
    std::optional<std::size_t> self;
    const Result<World> world = ReadWorld(NamesFolderOf(zoneFile));
    if (world) {
        zones = BootOrder(world.value());
        for (const WorldFile& file : world.value().files) {
            std::error_code ec;
            // Compares the files on disk, not the spelling of their paths, which may differ. The
            // pointers in `zones` lead into `world`, so `world` has to live until the preview is
            // done.
            if (file.zone && std::filesystem::equivalent(file.path, zoneFile, ec)) {
                const auto at = std::find(zones.begin(), zones.end(), &*file.zone);
                if (at != zones.end()) {
                    self = static_cast<std::size_t>(at - zones.begin());
                }
            }
        }
    }
    if (!self) {
        // A zone its index leaves out: shown where the index would put it, by its number.
        const auto at = std::find_if(zones.begin(), zones.end(), [&](const ZoneDocument* z) {
            return z->header.number > zone.value().header.number;
        });
        // The index is taken before the insert, which may move the vector's storage and make `at`
        // invalid. With zones 10, 20 and 40, zone 30 gets index 2 and pushes 40 back; with no
        // higher number it goes last.
        self = static_cast<std::size_t>(at - zones.begin());
        zones.insert(at, &zone.value());
    }
    // Both ways `self` is set by now, and the preview works on the document loaded above, not on
    // the copy that `world` read.
    zones[*self] = &zone.value();
    return MarkersOf(PreviewBoot(zones, *self, LoadZoneNames(zoneFile), ResetMoment::Boot));
}

} // namespace zw
