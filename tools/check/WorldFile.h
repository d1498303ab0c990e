#pragma once

#include "core/LoadInfo.h"
#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"
#include "objects/records/ObjectRecord.h"
#include "rooms/records/RoomRecord.h"
#include "zones/records/ZoneDocument.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zw::check {

enum class FileKind { Rooms, Mobiles, Objects, Zones };

// What the name of a world file says: its kind by extension and the zone number, the
// part of the bare name before the first ".", as the editor takes it.
struct FileName {
    std::string bare; // "30.wld"
    FileKind kind = FileKind::Rooms;
    std::int32_t zone = 0;
};

// Refuses a name whose extension is not .wld, .mob, .obj or .zon, or whose part before the
// first "." is not a zone number.
Result<FileName> ReadFileName(const std::string& path);

// One world file read into the table of its kind. The tables are large (101 records,
// each room and object with 128 extra descriptions), so they live on the heap.
struct LoadedFile {
    FileName name;
    LoadInfo info;
    std::unique_ptr<RoomTable> rooms;
    std::unique_ptr<MobileTable> mobiles;
    std::unique_ptr<ObjectTable> objects;
    std::unique_ptr<ZoneDocument> zone; // a zone file; info.count is its command count
};

Result<LoadedFile> LoadWorldFile(const std::string& path);

// Writes the file again, in the editor's format, at `path`, keeping its line-end style
// and (for rooms) writing its zone number on every room.
Status WriteWorldFile(const std::string& path, LoadedFile& file);

// "57 rooms", "1 mobile", "40 objects", "27 commands".
std::string CountText(FileKind kind, int count);

// The line the checker prints for a file read: "30.wld: 57 rooms", and for a zone file
// its dialect too, "30.zon: 27 commands (CircleMUD 3)".
std::string SummaryText(const LoadedFile& file);

} // namespace zw::check
