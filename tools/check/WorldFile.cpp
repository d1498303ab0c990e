#include "tools/check/WorldFile.h"

#include "core/TextReader.h"
#include "mobiles/records/MobileFile.h"
#include "objects/records/ObjectFile.h"
#include "rooms/records/RoomFile.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <charconv>
#include <string_view>

namespace zw::check {

Result<FileName> ReadFileName(const std::string& path) {
    FileName name;
    name.bare = BareFileName(path);
    const std::string_view bare = name.bare;

    const auto lastDot = bare.rfind('.');
    const std::string_view extension =
        lastDot == std::string_view::npos ? std::string_view{} : bare.substr(lastDot);
    if (extension == ".wld") {
        name.kind = FileKind::Rooms;
    } else if (extension == ".mob") {
        name.kind = FileKind::Mobiles;
    } else if (extension == ".obj") {
        name.kind = FileKind::Objects;
    } else if (extension == ".zon") {
        name.kind = FileKind::Zones;
    } else {
        return Error{name.bare, 0, "expected a name ending in .wld, .mob, .obj or .zon"};
    }

    const std::string_view zoneText = bare.substr(0, bare.find('.'));
    const char* first = zoneText.data();
    const char* last = first + zoneText.size();
    const auto [end, ec] = std::from_chars(first, last, name.zone);
    if (zoneText.empty() || zoneText.front() == '-' || ec != std::errc{} || end != last) {
        return Error{name.bare, 0,
                     "expected the zone number before the first '.' of the name, found '" +
                         std::string(zoneText) + "'"};
    }
    return name;
}

Result<LoadedFile> LoadWorldFile(const std::string& path) {
    auto name = ReadFileName(path);
    if (!name) {
        return name.error();
    }
    LoadedFile file;
    file.name = name.value();
    Result<LoadInfo> info = Error{};
    switch (file.name.kind) {
    case FileKind::Rooms:
        file.rooms = std::make_unique<RoomTable>();
        ResetRoomTable(*file.rooms);
        info = LoadRooms(path, *file.rooms);
        break;
    case FileKind::Mobiles:
        file.mobiles = std::make_unique<MobileTable>();
        ResetMobileTable(*file.mobiles);
        info = LoadMobiles(path, *file.mobiles);
        break;
    case FileKind::Objects:
        file.objects = std::make_unique<ObjectTable>();
        ResetObjectTable(*file.objects);
        info = LoadObjects(path, *file.objects);
        break;
    case FileKind::Zones: {
        Result<ZoneDocument> zone = LoadZone(path);
        if (!zone) {
            return zone.error();
        }
        file.zone = std::make_unique<ZoneDocument>(std::move(zone.value()));
        LoadInfo zoneInfo;
        zoneInfo.count = file.zone->commandCount();
        zoneInfo.lineEnd = file.zone->lineEnd;
        info = zoneInfo;
        break;
    }
    }
    if (!info) {
        return info.error();
    }
    file.info = info.value();
    return file;
}

Status WriteWorldFile(const std::string& path, LoadedFile& file) {
    switch (file.name.kind) {
    case FileKind::Rooms:
        return WriteRooms(path, *file.rooms, file.info.count, file.name.zone, file.info.lineEnd);
    case FileKind::Mobiles:
        return WriteMobiles(path, *file.mobiles, file.info.count, file.info.lineEnd);
    case FileKind::Objects:
        return WriteObjects(path, *file.objects, file.info.count, file.info.lineEnd);
    case FileKind::Zones:
        return WriteZone(path, *file.zone);
    }
    return Error{file.name.bare, 0, "unknown kind of world file"};
}

std::string CountText(FileKind kind, int count) {
    const char* noun = "room";
    switch (kind) {
    case FileKind::Rooms:
        noun = "room";
        break;
    case FileKind::Mobiles:
        noun = "mobile";
        break;
    case FileKind::Objects:
        noun = "object";
        break;
    case FileKind::Zones:
        noun = "command";
        break;
    }
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string SummaryText(const LoadedFile& file) {
    std::string text = file.name.bare + ": " + CountText(file.name.kind, file.info.count);
    if (file.zone) {
        text += std::string(" (") + DialectName(file.zone->dialect) + ")";
    }
    return text;
}

} // namespace zw::check
