/*
 * Plans the files of a new zone in a world folder, writes them and takes them back. PlanNewZone
 * tests the number and span against the zones found on disk and builds the new files and changed
 * indexes in memory, writing nothing. WriteNewZone carries the plan out in its order and undoes
 * its own work when a write fails. UndoOf has to be called before the writing, since it keeps the
 * indexes as they stand at that moment. StillAsWritten and StillAsBefore compare the disk with the
 * plan or the undo, so that a caller can tell whether someone has changed the files in between.
 */
#include "worlds/newzone/NewZone.h"

#include "core/AtomicWrite.h"
#include "core/Document.h"
#include "core/FileRead.h"
#include "core/WorldIndex.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomWriter.h"
#include "shops/records/ShopWriter.h"
#include "triggers/records/TriggerWriter.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zw {
namespace {

namespace fs = std::filesystem;

Error Refusal(std::string message) {
    return Error{"", 0, std::move(message)};
}

std::string Span(std::int32_t bottom, std::int32_t top) {
    return std::to_string(bottom) + " to " + std::to_string(top);
}

// The file of one kind the new zone gets: its folder and its text.
struct KindFile {
    // The text may be an error: PlanNewZone formats all kinds first and looks at each result in
    // its loop, where the file's name is known.
    const char* folder;
    const char* extension;
    Result<std::string> text;
};

// Formats a document without records, so what an empty file of the kind must hold comes from that
// kind's writer and not from a text kept here.
template <typename Record>
Result<std::string> EmptyFile(const RecordKind<Record>& kind, int zone, Dialect dialect) {
    Document<Record> document;
    document.dialect = dialect;
    return FormatDocument(kind, document, zone, WriteForm::Canonical);
}

Result<std::string> FirstRoomFile(const NewZoneRequest& request, std::int32_t vnum) {
    RoomDocument document;
    document.dialect = request.dialect;
    RoomRecord room;
    room.vnum = vnum;
    room.name = request.roomName;
    room.roomFlags = "0";
    document.entries.push_back({room});
    return FormatDocument(RoomFile, document, request.header.number, WriteForm::Canonical);
}

Result<std::string> ZoneFileText(const NewZoneRequest& request) {
    ZoneDocument zone;
    zone.dialect = request.dialect;
    zone.header = request.header;
    // The header's form follows the dialect and not the request: builders and levels filled in for
    // tbaMUD are dropped for any other dialect.
    zone.header.hasBuilders = request.dialect == Dialect::Tba;
    if (request.dialect != Dialect::Tba) {
        zone.header.builders.clear();
        zone.header.hasLevels = false;
    }
    zone.header.lines.clear();
    return FormatZone(zone);
}

// Whether anything (a file, a folder, a broken link) stands at `path`.
bool Exists(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself and not at its target, so a link to nothing still
    // counts as taking the name.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

} // namespace

// Goes by the .zon files in the folder and not by its index, so a zone the index leaves out still
// counts. A file that cannot be read or parsed is passed over, and a world without a "zon" folder
// gives an empty list.
std::vector<ZoneOfWorld> ZonesOfWorld(const std::string& world) {
    std::vector<ZoneOfWorld> zones;
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(world) / "zon", error)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".zon" || !entry.is_regular_file(error)) {
            continue;
        }
        const Result<std::string> text = ReadWholeFile(path.string());
        if (!text) {
            continue;
        }
        const Result<ZoneDocument> read = ParseZone(text.value(), path.filename().string());
        if (!read) {
            continue;
        }
        const ZoneHeader& h = read.value().header;
        zones.push_back({h.number, h.name, h.bottom, h.top, path.filename().string()});
    }
    // A directory is listed in no particular order.
    std::sort(zones.begin(), zones.end(),
              [](const ZoneOfWorld& a, const ZoneOfWorld& b) { return a.number < b.number; });
    return zones;
}

// Proposes number * 100 and the 99 numbers after it, cut short before the next zone. For zone 30
// with another zone at 3050 to 3099, that is 3000 to 3049. When another zone already holds 3000
// there is no proposal.
std::optional<std::pair<std::int32_t, std::int32_t>>
ProposedSpan(const std::vector<ZoneOfWorld>& zones, std::int32_t number, Dialect dialect) {
    const std::int32_t highest = HighestVnum(dialect);
    const std::int32_t bottom = number * 100;
    if (number < 0 || bottom > highest) {
        return std::nullopt;
    }
    std::int32_t top = std::min(bottom + 99, highest);
    for (const ZoneOfWorld& z : zones) {
        if (z.bottom <= bottom && bottom <= z.top) {
            return std::nullopt;
        }
        // The top only ever shrinks, so the result does not depend on the order of `zones`.
        if (z.bottom > bottom && z.bottom <= top) {
            top = z.bottom - 1;
        }
    }
    return std::pair{bottom, top};
}

Result<NewZonePlan> PlanNewZone(const NewZoneRequest& request) {
    const ZoneHeader& h = request.header;
    const std::int32_t highest = HighestVnum(request.dialect);
    // The division keeps number * 100 within the servers' numbers: were the highest 32767, zone
    // 327 would be the last.
    if (h.number < 0 || h.number > highest / 100) {
        return Refusal("the zone number must lie from 0 to " + std::to_string(highest / 100));
    }
    if (h.bottom < 0 || h.top > highest || h.bottom > h.top) {
        return Refusal("the span " + Span(h.bottom, h.top) +
                       " must run upwards within the servers' numbers, 0 to " +
                       std::to_string(highest));
    }
    for (const ZoneOfWorld& z : ZonesOfWorld(request.world)) {
        if (z.number == h.number) {
            return Refusal("zone " + std::to_string(h.number) + " exists already (" + z.file + ")");
        }
        // Both ends belong to a span, so one shared number is an overlap: 3000 to 3099 clashes
        // with 3099 to 3150 but not with 3100 to 3150.
        if (z.bottom <= h.top && h.bottom <= z.top) {
            return Refusal("the span " + Span(h.bottom, h.top) + " overlaps zone " +
                           std::to_string(z.number) + " (" + Span(z.bottom, z.top) + ", " + z.file +
                           ")");
        }
    }

    const int zone = h.number;
    std::vector<KindFile> files;
    files.push_back({"zon", ".zon", ZoneFileText(request)});
    files.push_back({"wld", ".wld", FirstRoomFile(request, h.bottom)});
    files.push_back({"mob", ".mob", EmptyFile(MobileFile, zone, request.dialect)});
    files.push_back({"obj", ".obj", EmptyFile(ObjectFile, zone, request.dialect)});
    files.push_back({"shp", ".shp", EmptyFile(ShopFile, zone, request.dialect)});
    if (request.dialect == Dialect::Tba) {
        files.push_back({"trg", ".trg", EmptyFile(TriggerFile, zone, request.dialect)});
    }

    NewZonePlan plan;
    plan.room = h.bottom;
    // Kept apart from the new files so that they can be put behind all of them in the plan.
    std::vector<NewZoneWrite> indexes;
    for (const KindFile& kind : files) {
        const std::string name = std::to_string(zone) + kind.extension;
        const fs::path folder = fs::path(request.world) / kind.folder;
        const fs::path file = folder / name;
        if (!kind.text) {
            return Error{name, 0, kind.text.error().message};
        }
        if (!fs::is_directory(folder)) {
            return Refusal(std::string("the world has no folder ") + kind.folder + "/ for " + name);
        }
        if (Exists(file)) {
            return Refusal(std::string(kind.folder) + "/" + name + " exists already");
        }
        const fs::path index = folder / "index";
        const Result<std::string> listed = ReadWholeFile(index.string());
        if (!listed) {
            return Error{std::string(kind.folder) + "/index", 0, listed.error().message};
        }
        Result<std::string> added = AddToIndex(listed.value(), name);
        if (!added) {
            return Error{std::string(kind.folder) + "/index", added.error().line,
                         added.error().message};
        }
        plan.writes.push_back({file.string(), kind.text.value(), false});
        // An index that lists the name already is not written, and so is not part of the undo
        // either.
        if (!IndexLists(listed.value(), name)) {
            indexes.push_back({index.string(), added.value(), true});
        }
        // The std::string makes this a comparison of text; two `const char*` would be compared by
        // address.
        if (kind.folder == std::string("wld")) {
            plan.roomFile = file.string();
        }
    }
    // New files come first, so no index names a file that is not written yet, even when the
    // writing stops halfway.
    plan.writes.insert(plan.writes.end(), indexes.begin(), indexes.end());
    return plan;
}

// A new file needs only its path, as undoing it means removing it; an index was there before, so
// its whole content is kept.
Result<NewZoneUndo> UndoOf(const NewZonePlan& plan) {
    NewZoneUndo undo;
    for (const NewZoneWrite& write : plan.writes) {
        if (!write.isIndex) {
            undo.created.push_back(write.path);
            continue;
        }
        const Result<std::string> before = ReadWholeFile(write.path);
        if (!before) {
            return before.error();
        }
        undo.indexes.emplace_back(write.path, before.value());
    }
    return undo;
}

// Goes backwards: indexes are restored before the files they named are removed. A failure does not
// stop the rest, and the first error is the one returned.
Status TakeBack(const NewZoneUndo& undo) {
    Status result = Done{};
    for (const auto& [path, bytes] : undo.indexes) {
        if (const Status put = WriteFileAtomically(path, bytes); !put && result) {
            result = put;
        }
    }
    for (const std::string& path : undo.created) {
        std::error_code error;
        // A file that is already gone is no error to fs::remove, so taking back twice does no harm
        // here.
        fs::remove(path, error);
        if (error && result) {
            result = Error{fs::path(path).filename().string(), 0,
                           "cannot be removed: " + error.message()};
        }
    }
    return result;
}

// Compares every file byte for byte. TakeBack removes or overwrites without looking, so edits made
// since the writing are noticed only by asking here first.
Status StillAsWritten(const NewZonePlan& plan) {
    for (const NewZoneWrite& write : plan.writes) {
        const Result<std::string> now = ReadWholeFile(write.path);
        if (!now || now.value() != write.content) {
            return Error{fs::path(write.path).filename().string(), 0,
                         now ? "was changed since the zone was made"
                             : "is gone since the zone was made"};
        }
    }
    return Done{};
}

Status StillAsBefore(const NewZoneUndo& undo) {
    for (const std::string& path : undo.created) {
        if (Exists(path)) {
            return Error{fs::path(path).filename().string(), 0, "exists again"};
        }
    }
    for (const auto& [path, bytes] : undo.indexes) {
        const Result<std::string> now = ReadWholeFile(path);
        if (!now || now.value() != bytes) {
            // Every index has the same file name, so its folder is added to tell them apart, as in
            // "wld/index".
            return Error{fs::path(path).parent_path().filename().string() + "/index", 0,
                         "was changed since the zone was taken back"};
        }
    }
    return Done{};
}

Status WriteNewZone(const NewZonePlan& plan) {
    // Read before the first write: if an index cannot be read, nothing has been touched yet.
    const Result<NewZoneUndo> undo = UndoOf(plan);
    if (!undo) {
        return undo.error();
    }
    // Holds only what has been written so far. If the third write fails, the first two are taken
    // back and the paths not reached are left alone; the caller gets the write's error, not
    // TakeBack's result.
    NewZoneUndo done;
    for (const NewZoneWrite& write : plan.writes) {
        const Status written = WriteFileAtomically(write.path, write.content);
        if (!written) {
            TakeBack(done);
            return written;
        }
        if (write.isIndex) {
            for (const auto& before : undo.value().indexes) {
                if (before.first == write.path) {
                    done.indexes.push_back(before);
                }
            }
        } else {
            done.created.push_back(write.path);
        }
    }
    return Done{};
}

} // namespace zw
