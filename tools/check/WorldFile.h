#pragma once

#include "core/LoadInfo.h"
#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"
#include "objects/records/ObjectRecord.h"
#include "rooms/records/RoomRecord.h"
#include "shops/records/ShopDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zw::check {

enum class FileKind { Rooms, Mobiles, Objects, Shops };

// What the name of a world file says: its kind by extension and the zone number, the
// part of the bare name before the first ".", as the editor takes it.
struct FileName {
    std::string bare; // "30.wld"
    FileKind kind = FileKind::Rooms;
    std::int32_t zone = 0;
};

// Refuses a name whose extension is not .wld, .mob, .obj or .shp, or whose part before the
// first "." is not a zone number.
Result<FileName> ReadFileName(const std::string& path);

// One world file read into the table of its kind (a shop file into its document). The
// tables are large (101 records, each room and object with 128 extra descriptions), so
// they live on the heap.
struct LoadedFile {
    FileName name;
    LoadInfo info;
    std::unique_ptr<RoomTable> rooms;
    std::unique_ptr<MobileTable> mobiles;
    std::unique_ptr<ObjectTable> objects;
    std::unique_ptr<ShopDocument> shops;
};

Result<LoadedFile> LoadWorldFile(const std::string& path);

// Writes the file again, in the editor's format, at `path`, keeping its line-end style
// and (for rooms) writing its zone number on every room.
Status WriteWorldFile(const std::string& path, LoadedFile& file);

// "57 rooms", "1 mobile", "40 objects", "3 shops".
std::string CountText(FileKind kind, int count);

// What the checker says of a file read: its count, and for a shop file with shops its
// dialect ("3 shops (CircleMUD 3)").
std::string SummaryText(const LoadedFile& file);

// The warnings of a file read that still loads: for a shop file, each message that
// breaks the message rules ("30.shp line 17: warning: shop 3000: the buy message ...").
std::vector<std::string> WarningTexts(const LoadedFile& file);

} // namespace zw::check
