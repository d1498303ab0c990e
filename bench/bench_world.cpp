// Speed of the world-file readers and writers over a whole world directory (ZW_WORLD_DIR
// for CircleMUD's stock files, ZW_TBA_WORLD_DIR for tbaMUD's; each world that is set is
// measured), in MB/s of world-file text, beside plainly reading the same files into
// memory. Files that do not read are left out of every figure, so that each one is over
// the same bytes.

#include "core/Document.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileReader.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw;

// One file of the world, read once, with its document for the writing benchmarks.
struct WorldFile {
    std::string path;
    std::string name;
    int zone;
    std::string text;
    std::variant<RoomDocument, MobileDocument, ObjectDocument> document;
};

struct World {
    std::vector<WorldFile> files;
    std::int64_t bytes = 0;
    std::string problem; // why there is nothing to measure
};

template <typename Record>
bool Add(World& world, const RecordKind<Record>& kind, const fs::path& path) {
    Result<std::string> text = ReadWholeFile(path.string());
    if (!text) {
        return false;
    }
    Result<Document<Record>> read = kind.parse(text.value(), path.filename().string());
    if (!read) {
        return false;
    }
    world.bytes += static_cast<std::int64_t>(text.value().size());
    world.files.push_back({path.string(), path.filename().string(),
                           std::atoi(path.stem().string().c_str()), std::move(text.value()),
                           std::move(read.value())});
    return true;
}

World LoadWorld(const char* variable) {
    World world;
    const char* dir = std::getenv(variable);
    if (dir == nullptr || !fs::is_directory(dir)) {
        world.problem =
            std::string("set ") + variable + " to a world directory (with wld/, mob/, obj/)";
        return world;
    }
    const auto folder = [&](const char* ext, const auto& kind) {
        const fs::path sub = fs::path(dir) / ext;
        if (!fs::is_directory(sub)) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(sub)) {
            if (entry.path().extension() == std::string(".") + ext) {
                Add(world, kind, entry.path());
            }
        }
    };
    folder("wld", RoomFile);
    folder("mob", MobileFile);
    folder("obj", ObjectFile);
    if (world.files.empty()) {
        world.problem = std::string("no world file in ") + variable + " reads";
    }
    return world;
}

const World& TheWorld(const char* variable) {
    static const World circle = LoadWorld("ZW_WORLD_DIR");
    static const World tba = LoadWorld("ZW_TBA_WORLD_DIR");
    return std::string(variable) == "ZW_TBA_WORLD_DIR" ? tba : circle;
}

bool Ready(benchmark::State& state, const World& world) {
    if (!world.problem.empty()) {
        state.SkipWithError(world.problem.c_str());
        return false;
    }
    return true;
}

void Finish(benchmark::State& state, const World& world) {
    state.SetBytesProcessed(state.iterations() * world.bytes);
    state.counters["files"] = static_cast<double>(world.files.size());
    state.counters["MB"] = static_cast<double>(world.bytes) / 1e6;
}

// Plain reading: the same files into memory, with no parsing.
void BM_ReadBytes(benchmark::State& state, const char* variable) {
    const World& world = TheWorld(variable);
    if (!Ready(state, world)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : world.files) {
            std::ifstream in(file.path, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            benchmark::DoNotOptimize(text.data());
        }
    }
    Finish(state, world);
}

// Reading from disk into documents, as the editor opens a file.
void BM_LoadFiles(benchmark::State& state, const char* variable) {
    const World& world = TheWorld(variable);
    if (!Ready(state, world)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : world.files) {
            bool ok = false;
            if (std::holds_alternative<RoomDocument>(file.document)) {
                ok = LoadRooms(file.path).ok();
            } else if (std::holds_alternative<MobileDocument>(file.document)) {
                ok = LoadMobiles(file.path).ok();
            } else {
                ok = LoadObjects(file.path).ok();
            }
            benchmark::DoNotOptimize(ok);
        }
    }
    Finish(state, world);
}

template <typename Record> const RecordKind<Record>& KindOf(const Document<Record>&);
template <> const RecordKind<RoomRecord>& KindOf(const RoomDocument&) {
    return RoomFile;
}
template <> const RecordKind<MobileRecord>& KindOf(const MobileDocument&) {
    return MobileFile;
}
template <> const RecordKind<ObjectRecord>& KindOf(const ObjectDocument&) {
    return ObjectFile;
}

// Writing the files' texts from their documents in memory, in `form`.
void BM_FormatTexts(benchmark::State& state, const char* variable, WriteForm form) {
    const World& world = TheWorld(variable);
    if (!Ready(state, world)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : world.files) {
            std::visit(
                [&](const auto& document) {
                    benchmark::DoNotOptimize(
                        FormatDocument(KindOf(document), document, file.zone, form).ok());
                },
                file.document);
        }
    }
    Finish(state, world);
}

// Plain writing: the files' own bytes written to disk atomically (flushed and renamed), as
// every save is, with no formatting: what a disk write of the same bytes costs.
void BM_WriteBytes(benchmark::State& state, const char* variable) {
    const World& world = TheWorld(variable);
    if (!Ready(state, world)) {
        return;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("zonewright-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto _ : state) {
        for (const auto& file : world.files) {
            benchmark::DoNotOptimize(
                WriteFileAtomically((dir / file.name).string(), file.text).ok());
        }
    }
    fs::remove_all(dir);
    Finish(state, world);
}

// Writing the files to disk as zonewright-check --rewrite does: the canonical text, then
// an atomic replacement of the file in a scratch directory.
void BM_WriteFiles(benchmark::State& state, const char* variable) {
    const World& world = TheWorld(variable);
    if (!Ready(state, world)) {
        return;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("zonewright-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto _ : state) {
        for (const auto& file : world.files) {
            const std::string path = (dir / file.name).string();
            std::visit(
                [&](const auto& document) {
                    benchmark::DoNotOptimize(WriteDocument(KindOf(document), path, document,
                                                           file.zone, WriteForm::Canonical)
                                                 .ok());
                },
                file.document);
        }
    }
    fs::remove_all(dir);
    Finish(state, world);
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadBytes, circle, "ZW_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFiles, circle, "ZW_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatTexts, circle_canonical, "ZW_WORLD_DIR", WriteForm::Canonical)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteBytes, circle, "ZW_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteFiles, circle, "ZW_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBytes, tba, "ZW_TBA_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFiles, tba, "ZW_TBA_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatTexts, tba_faithful, "ZW_TBA_WORLD_DIR", WriteForm::Faithful)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatTexts, tba_canonical, "ZW_TBA_WORLD_DIR", WriteForm::Canonical)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteBytes, tba, "ZW_TBA_WORLD_DIR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteFiles, tba, "ZW_TBA_WORLD_DIR")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
