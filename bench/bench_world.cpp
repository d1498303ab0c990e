// Speed of the world-file readers and writers over a whole world directory (the
// server's stock files, from ZW_WORLD_DIR), in MB/s of world-file text, beside plainly
// reading the same files into memory. Files the table cannot hold are left out of every
// figure, so each one is over the same bytes.

#include "core/TextReader.h"
#include "mobiles/records/MobileFile.h"
#include "objects/records/ObjectFile.h"
#include "rooms/records/RoomFile.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zw;

enum class Kind { Rooms, Mobiles, Objects };

struct WorldFile {
    std::string path;
    std::string name;
    Kind kind;
    int zone;
    std::string text;
};

// The files of the world directory that load, with their texts.
struct World {
    std::vector<WorldFile> files;
    std::int64_t bytes = 0;
    std::string problem; // why there is nothing to measure
};

template <typename Table, typename Parse> bool Loads(const WorldFile& file, Parse parse) {
    auto table = std::make_unique<Table>();
    return parse(file.text, file.name, *table).ok();
}

World LoadWorld() {
    World world;
    const char* dir = std::getenv("ZW_WORLD_DIR");
    if (dir == nullptr || !fs::is_directory(dir)) {
        world.problem = "set ZW_WORLD_DIR to a world directory (with wld/, mob/, obj/)";
        return world;
    }
    const std::pair<const char*, Kind> kinds[] = {
        {"wld", Kind::Rooms}, {"mob", Kind::Mobiles}, {"obj", Kind::Objects}};
    for (const auto& [ext, kind] : kinds) {
        const fs::path sub = fs::path(dir) / ext;
        if (!fs::is_directory(sub)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(sub)) {
            if (entry.path().extension() != std::string(".") + ext) {
                continue;
            }
            WorldFile file{entry.path().string(),
                           entry.path().filename().string(),
                           kind,
                           std::atoi(entry.path().stem().string().c_str()),
                           {}};
            auto text = ReadWholeFile(file.path);
            if (!text) {
                continue;
            }
            file.text = std::move(text.value());
            bool ok = false;
            switch (kind) {
            case Kind::Rooms:
                ok = Loads<RoomTable>(file, ParseRooms);
                break;
            case Kind::Mobiles:
                ok = Loads<MobileTable>(file, ParseMobiles);
                break;
            case Kind::Objects:
                ok = Loads<ObjectTable>(file, ParseObjects);
                break;
            }
            if (ok) {
                world.bytes += static_cast<std::int64_t>(file.text.size());
                world.files.push_back(std::move(file));
            }
        }
    }
    if (world.files.empty()) {
        world.problem = "no world file in ZW_WORLD_DIR loads";
    }
    return world;
}

const World& TheWorld() {
    static const World world = LoadWorld();
    return world;
}

bool Ready(benchmark::State& state) {
    if (!TheWorld().problem.empty()) {
        state.SkipWithError(TheWorld().problem.c_str());
        return false;
    }
    return true;
}

void Finish(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * TheWorld().bytes);
    state.counters["files"] = static_cast<double>(TheWorld().files.size());
}

// The tables, on the heap: rooms and objects carry 128 extra descriptions each.
struct Tables {
    std::unique_ptr<RoomTable> rooms = std::make_unique<RoomTable>();
    std::unique_ptr<MobileTable> mobiles = std::make_unique<MobileTable>();
    std::unique_ptr<ObjectTable> objects = std::make_unique<ObjectTable>();
};

// Reads one file from disk into its table, as the editor does when it opens a file.
int LoadFile(const WorldFile& file, Tables& tables) {
    Result<LoadInfo> info = Error{};
    switch (file.kind) {
    case Kind::Rooms:
        ResetRoomTable(*tables.rooms);
        info = LoadRooms(file.path, *tables.rooms);
        break;
    case Kind::Mobiles:
        ResetMobileTable(*tables.mobiles);
        info = LoadMobiles(file.path, *tables.mobiles);
        break;
    case Kind::Objects:
        ResetObjectTable(*tables.objects);
        info = LoadObjects(file.path, *tables.objects);
        break;
    }
    return info ? info.value().count : -1;
}

// Plain reading: the same files into memory, with no parsing.
void BM_ReadBytes(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : TheWorld().files) {
            std::ifstream in(file.path, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            benchmark::DoNotOptimize(text.data());
        }
    }
    Finish(state);
}

// Reading from disk into the tables as the editor opens a file: the table is reset, the
// file read and parsed.
void BM_LoadFiles(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    Tables tables;
    for (auto _ : state) {
        for (const auto& file : TheWorld().files) {
            benchmark::DoNotOptimize(LoadFile(file, tables));
        }
    }
    Finish(state);
}

// Parsing texts already in memory into tables in their reset state. Resetting the
// tables (one per file) is left out of the timing.
void BM_ParseTexts(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    std::vector<Tables> tables(TheWorld().files.size());
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            switch (TheWorld().files[i].kind) {
            case Kind::Rooms:
                ResetRoomTable(*tables[i].rooms);
                break;
            case Kind::Mobiles:
                ResetMobileTable(*tables[i].mobiles);
                break;
            case Kind::Objects:
                ResetObjectTable(*tables[i].objects);
                break;
            }
        }
        state.ResumeTiming();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const WorldFile& file = TheWorld().files[i];
            switch (file.kind) {
            case Kind::Rooms:
                benchmark::DoNotOptimize(ParseRooms(file.text, file.name, *tables[i].rooms).ok());
                break;
            case Kind::Mobiles:
                benchmark::DoNotOptimize(
                    ParseMobiles(file.text, file.name, *tables[i].mobiles).ok());
                break;
            case Kind::Objects:
                benchmark::DoNotOptimize(
                    ParseObjects(file.text, file.name, *tables[i].objects).ok());
                break;
            }
        }
    }
    Finish(state);
}

// Every file parsed once, kept in its own tables for the writing benchmarks.
struct Loaded {
    const WorldFile* file;
    Tables tables;
    LoadInfo info;
};

std::vector<Loaded> LoadAll() {
    std::vector<Loaded> all;
    for (const auto& file : TheWorld().files) {
        Loaded loaded{&file, {}, {}};
        Result<LoadInfo> info = Error{};
        switch (file.kind) {
        case Kind::Rooms:
            info = ParseRooms(file.text, file.name, *loaded.tables.rooms);
            break;
        case Kind::Mobiles:
            info = ParseMobiles(file.text, file.name, *loaded.tables.mobiles);
            break;
        case Kind::Objects:
            info = ParseObjects(file.text, file.name, *loaded.tables.objects);
            break;
        }
        loaded.info = info.value();
        all.push_back(std::move(loaded));
    }
    return all;
}

Result<std::string> Format(Loaded& loaded) {
    switch (loaded.file->kind) {
    case Kind::Rooms:
        return FormatRooms(*loaded.tables.rooms, loaded.info.count, loaded.file->zone,
                           loaded.info.lineEnd);
    case Kind::Mobiles:
        return FormatMobiles(*loaded.tables.mobiles, loaded.info.count, loaded.info.lineEnd);
    case Kind::Objects:
        return FormatObjects(*loaded.tables.objects, loaded.info.count, loaded.info.lineEnd);
    }
    return Error{};
}

// Building the files' texts from the tables in memory.
void BM_FormatTexts(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    auto all = LoadAll();
    for (auto _ : state) {
        for (auto& loaded : all) {
            auto text = Format(loaded);
            benchmark::DoNotOptimize(text.ok());
        }
    }
    Finish(state);
}

// Writing the files to disk as the editor's Save does: the text, then an atomic
// replacement of the file in a scratch directory.
void BM_WriteFiles(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    auto all = LoadAll();
    const fs::path dir =
        fs::temp_directory_path() / ("zonewright-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto _ : state) {
        for (auto& loaded : all) {
            const std::string path = (dir / loaded.file->name).string();
            Status written = Error{};
            switch (loaded.file->kind) {
            case Kind::Rooms:
                written = WriteRooms(path, *loaded.tables.rooms, loaded.info.count,
                                     loaded.file->zone, loaded.info.lineEnd);
                break;
            case Kind::Mobiles:
                written = WriteMobiles(path, *loaded.tables.mobiles, loaded.info.count,
                                       loaded.info.lineEnd);
                break;
            case Kind::Objects:
                written = WriteObjects(path, *loaded.tables.objects, loaded.info.count,
                                       loaded.info.lineEnd);
                break;
            }
            if (!written) {
                state.SkipWithError(FormatError(written.error()).c_str());
                break;
            }
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    Finish(state);
}

} // namespace

BENCHMARK(BM_ReadBytes);
BENCHMARK(BM_LoadFiles);
BENCHMARK(BM_ParseTexts);
BENCHMARK(BM_FormatTexts);
BENCHMARK(BM_WriteFiles);

BENCHMARK_MAIN();
