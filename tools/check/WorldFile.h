#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "quests/records/QuestWriter.h"
#include "rooms/records/RoomWriter.h"
#include "shops/records/ShopWriter.h"
#include "triggers/records/TriggerWriter.h"
#include "zones/records/ZoneDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace zw::check {

// The kinds of world file the checker reads, each by its row.
inline const std::tuple<const RecordKind<RoomRecord>&, const RecordKind<MobileRecord>&,
                        const RecordKind<ObjectRecord>&, const RecordKind<ShopRecord>&,
                        const RecordKind<TriggerRecord>&, const RecordKind<QuestRecord>&>
    Kinds{RoomFile, MobileFile, ObjectFile, ShopFile, TriggerFile, QuestFile};

// What the name of a world file says: the zone number, the part of the bare name before
// the first ".", as the editor takes it. The kind comes from the extension.
struct FileName {
    std::string bare; // "30.wld"
    std::int32_t zone = 0;
};

// A world file read into the document of its kind, with the row that read it.
template <typename Record> struct KindDocument {
    const RecordKind<Record>* kind;
    Document<Record> document;
};

// A zone reset file, read into its own document.
struct ZoneFile {
    ZoneDocument document;
};

struct LoadedFile {
    FileName name;
    std::variant<KindDocument<RoomRecord>, KindDocument<MobileRecord>, KindDocument<ObjectRecord>,
                 KindDocument<ShopRecord>, KindDocument<TriggerRecord>, KindDocument<QuestRecord>,
                 ZoneFile>
        file;
};

// Reads the file at `path` with the row of its extension. Refuses a name whose extension
// is not .wld, .mob, .obj, .shp, .trg, .qst or .zon, or whose part before the first "." is
// not a zone number.
Result<LoadedFile> LoadWorldFile(const std::string& path);

// Writes the file again at `path`, in the editor's canonical form, keeping its line-end
// style and (for rooms) writing its zone number on every room. A shop file is written as
// the editor's Save writes it: a shop that did not change keeps its bytes. Triggers and
// quests are written in tbaMUD's saver's form, which is how their stock files stand.
Status WriteWorldFile(const std::string& path, const LoadedFile& file);

// "57 rooms", "1 mobile", "40 objects", "3 shops", "12 triggers", "1 quest", "27 commands".
std::string CountText(const LoadedFile& file);

// The dialect a file read was told to be written in from its lines; nothing for a file
// without records, which has no lines to tell it by (a zone file always has its header).
std::optional<Dialect> FileDialect(const LoadedFile& file);

// What the checker says of a file read: its count, and for a file with records its
// dialect ("3 shops (CircleMUD 3)", "100 rooms (tbaMUD)", "27 commands (tbaMUD)").
std::string SummaryText(const LoadedFile& file);

// The warnings of a file read that still loads: for a shop file, each message that
// breaks the message rules ("30.shp line 17: warning: shop 3000: the buy message ...");
// for rooms, mobiles and objects what the read noted the server reads otherwise than the
// lines say (a second exit in a direction, "warning: ...", pieces the server ignores,
// "note: ...").
std::vector<std::string> WarningTexts(const LoadedFile& file);

// The errors of a file the editor reads but the server refuses: an object with more
// applies than the server holds ("30.obj line 4: error: object 3000 has 7 applies; the
// server stops at more than 6 ..."). The editor opens such a file, so that it can be
// mended; the checker fails it.
std::vector<std::string> ErrorTexts(const LoadedFile& file);

} // namespace zw::check
