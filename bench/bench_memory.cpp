// The heap a document holds against its file's size, for every stock file of both worlds
// (ZW_WORLD_DIR, ZW_TBA_WORLD_DIR), by kind: the worst file of each kind and the whole
// kind's ratio (target: at most 4 for every file of every kind).
//   build-bench/bench/bench_memory

#include "bench/HeapCount.h"
#include "core/FileRead.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "quests/records/QuestWriter.h"
#include "rooms/records/RoomWriter.h"
#include "shops/records/ShopWriter.h"
#include "triggers/records/TriggerWriter.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zw::bench::HeapInUse;

// The heap `read` holds while what it made lives, in bytes; nothing when it fails.
using Holder = std::function<std::optional<std::size_t>(const std::string& data)>;

// The Holder keeps a reference to kind, not a copy, so the kind must outlive it; those main passes
// live as long as the program.
template <typename Record> Holder Holding(const zw::RecordKind<Record>& kind) {
    return [&kind](const std::string& data) -> std::optional<std::size_t> {
        // The file's text is already in memory here, so it is not counted: only what the parse
        // adds is.
        const std::size_t before = HeapInUse();
        const zw::Result<zw::Document<Record>> read = kind.parse(data, "file");
        if (!read) {
            return std::nullopt;
        }
        // The difference is taken while read is still alive. What the parse used and freed on its
        // way is already gone from it, so this is what the document keeps, not the peak.
        return HeapInUse() - before;
    };
}

// The same measure as Holding, for zones, which are read by ParseZone rather than through a
// RecordKind.
std::optional<std::size_t> HoldingZone(const std::string& data) {
    const std::size_t before = HeapInUse();
    const zw::Result<zw::ZoneDocument> read = zw::ParseZone(data, "file");
    if (!read) {
        return std::nullopt;
    }
    return HeapInUse() - before;
}

struct Kind {
    const char* folder;
    const char* extension;
    Holder hold;
};

} // namespace

int main() {
    const char* circle = std::getenv("ZW_WORLD_DIR");
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    // Without the variables the paths are relative, so they depend on the folder the program is
    // started from.
    const std::vector<std::pair<const char*, fs::path>> worlds = {
        {"CircleMUD", circle ? circle : "../shared/circle-world"},
        {"tbaMUD", tba ? tba : "../shared/tba-world"}};
    const std::vector<Kind> kinds = {
        {"wld", ".wld", Holding(zw::RoomFile)},
        {"mob", ".mob", Holding(zw::MobileFile)},
        {"obj", ".obj", Holding(zw::ObjectFile)},
        {"shp", ".shp", Holding(zw::ShopFile)},
        {"trg", ".trg", Holding(zw::TriggerFile)},
        {"qst", ".qst", Holding(zw::QuestFile)},
        {"zon", ".zon", HoldingZone},
    };
    std::printf("document heap / file size, target at most 4 for every file\n");
    std::printf("%-10s %-4s %6s %10s %10s %7s  %-12s %7s  %s\n", "world", "kind", "files",
                "file KB", "heap KB", "ratio", "worst file", "ratio", "target");
    for (const auto& [world, dir] : worlds) {
        for (const Kind& kind : kinds) {
            const fs::path folder = dir / kind.folder;
            // A world without a folder for this kind gets no line in the table.
            if (!fs::is_directory(folder)) {
                continue;
            }
            std::vector<fs::path> files;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                if (entry.path().extension() == kind.extension) {
                    files.push_back(entry.path());
                }
            }
            // The order of a directory_iterator is unspecified; sorted, the worst file named is
            // the same on each run even when two ratios tie.
            std::sort(files.begin(), files.end());
            std::size_t fileBytes = 0;
            std::size_t heapBytes = 0;
            double worst = 0;
            std::string worstName;
            int read = 0;
            for (const fs::path& path : files) {
                const zw::Result<std::string> data = zw::ReadWholeFile(path.string());
                // An empty file would make the ratio below a division by zero.
                if (!data || data.value().empty()) {
                    continue;
                }
                const std::optional<std::size_t> held = kind.hold(data.value());
                // A file that fails to parse is left out of both totals and of the count, so
                // "files" is the number measured, not the number found.
                if (!held) {
                    continue;
                }
                ++read;
                fileBytes += data.value().size();
                heapBytes += *held;
                const double ratio =
                    static_cast<double>(*held) / static_cast<double>(data.value().size());
                // Strictly greater, so the first by name of equal ratios is kept.
                if (ratio > worst) {
                    worst = ratio;
                    worstName = path.filename().string();
                }
            }
            // At least one file read also means fileBytes is above 0 for the division below.
            if (read == 0) {
                continue;
            }
            // The first ratio is total heap over total size, so large files weigh more; the target
            // is judged by the worst file alone. Files of 1,000 and 9,000 bytes holding 5,000 and
            // 18,000 give 2.30 for the kind and 5.00 for the worst: NOT met.
            std::printf("%-10s %-4s %6d %10.1f %10.1f %7.2f  %-12s %7.2f  %s\n", world, kind.folder,
                        read, static_cast<double>(fileBytes) / 1024,
                        static_cast<double>(heapBytes) / 1024,
                        static_cast<double>(heapBytes) / static_cast<double>(fileBytes),
                        worstName.c_str(), worst, worst <= 4 ? "met" : "NOT met");
        }
    }
    return 0;
}
