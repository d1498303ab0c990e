// Speed of the world-file readers and writers over a whole world directory (the
// server's stock files, from ZW_WORLD_DIR), in MB/s of world-file text, beside plainly
// reading the same files into memory; and over a generated zone of 1,000 rooms, with the
// memory its document takes as a multiple of the file's size.

#include "bench/GeneratedZone.h"
#include "core/Document.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <new>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>
#include <variant>
#include <vector>

// ---------------------------------------------------------------------------------------
// Counting the heap: every allocation of the program passes here, so the bytes a document
// holds are the bytes in use after reading it less those in use before.

namespace {
std::atomic<std::int64_t> heapInUse{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    heapInUse += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void Release(void* p) noexcept {
    if (p != nullptr) {
        heapInUse -= static_cast<std::int64_t>(malloc_usable_size(p));
        std::free(p);
    }
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

namespace fs = std::filesystem;
using namespace zw;
using namespace zw::bench;

// The kinds, each by its row.
const std::tuple<const RecordKind<RoomRecord>&, const RecordKind<MobileRecord>&,
                 const RecordKind<ObjectRecord>&>
    Kinds{RoomFile, MobileFile, ObjectFile};

// A document with the row that read it.
template <typename Record> struct KindDocument {
    const RecordKind<Record>* kind;
    Document<Record> document;
};
using AnyDocument =
    std::variant<KindDocument<RoomRecord>, KindDocument<MobileRecord>, KindDocument<ObjectRecord>>;

template <typename Record>
AnyDocument Read(const RecordKind<Record>& kind, const std::string& text, const std::string& name) {
    return KindDocument<Record>{&kind, kind.parse(text, name).value()};
}

struct WorldFile {
    std::string path;
    std::string name;
    int kind; // the index of its row in Kinds
    int zone;
    std::string text;
};

// Calls `f(row)` with the row of `kind`.
template <typename F> auto WithKind(int kind, F f) {
    switch (kind) {
    case 0:
        return f(std::get<0>(Kinds));
    case 1:
        return f(std::get<1>(Kinds));
    default:
        return f(std::get<2>(Kinds));
    }
}

// The files of the world directory that load, with their texts.
struct World {
    std::vector<WorldFile> files;
    std::int64_t bytes = 0;
    std::string problem; // why there is nothing to measure
};

World LoadWorld() {
    World world;
    const char* dir = std::getenv("ZW_WORLD_DIR");
    if (dir == nullptr || !fs::is_directory(dir)) {
        world.problem = "set ZW_WORLD_DIR to a world directory (with wld/, mob/, obj/)";
        return world;
    }
    const char* folders[] = {"wld", "mob", "obj"};
    for (int kind = 0; kind < 3; ++kind) {
        const fs::path sub = fs::path(dir) / folders[kind];
        if (!fs::is_directory(sub)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(sub)) {
            if (entry.path().extension() != std::string(".") + folders[kind]) {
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
            const bool ok = WithKind(
                kind, [&](const auto& row) { return row.parse(file.text, file.name).ok(); });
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

// Reading from disk into documents as the editor opens a file.
void BM_LoadFiles(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : TheWorld().files) {
            WithKind(file.kind, [&](const auto& row) {
                auto document = LoadDocument(row, file.path);
                benchmark::DoNotOptimize(document.ok());
                return 0;
            });
        }
    }
    Finish(state);
}

// Parsing texts already in memory into documents.
void BM_ParseTexts(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    for (auto _ : state) {
        for (const auto& file : TheWorld().files) {
            WithKind(file.kind, [&](const auto& row) {
                auto document = row.parse(file.text, file.name);
                benchmark::DoNotOptimize(document.ok());
                return 0;
            });
        }
    }
    Finish(state);
}

// Every file parsed once, kept for the writing benchmarks.
struct Loaded {
    const WorldFile* file;
    AnyDocument document;
};

std::vector<Loaded> LoadAll() {
    std::vector<Loaded> all;
    for (const auto& file : TheWorld().files) {
        all.push_back(Loaded{&file, WithKind(file.kind, [&](const auto& row) {
                                 return Read(row, file.text, file.name);
                             })});
    }
    return all;
}

Result<std::string> Format(const Loaded& loaded, WriteForm form) {
    return std::visit(
        [&](const auto& read) {
            return FormatDocument(*read.kind, read.document, loaded.file->zone, form);
        },
        loaded.document);
}

// Building the files' texts from the documents in memory: as read (each record its own
// bytes) and in the canonical form (every record written anew).
void BM_FormatTexts(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    const WriteForm form = state.range(0) == 0 ? WriteForm::Faithful : WriteForm::Canonical;
    state.SetLabel(form == WriteForm::Faithful ? "as read" : "canonical");
    const auto all = LoadAll();
    for (auto _ : state) {
        for (const auto& loaded : all) {
            auto text = Format(loaded, form);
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
    const auto all = LoadAll();
    const fs::path dir =
        fs::temp_directory_path() / ("zonewright-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto _ : state) {
        for (const auto& loaded : all) {
            const Status written = WriteFormatted((dir / loaded.file->name).string(),
                                                  Format(loaded, WriteForm::Faithful));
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

// ---------------------------------------------------------------------------------------
// A generated zone of 1,000 rooms as builders write them: a name, a description of 3 to
// 5 lines, 2 to 4 exits, and now and then an extra description.

const std::string& TheZone() {
    static const std::string zone = GeneratedZone();
    return zone;
}

void FinishZone(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(TheZone().size()));
    state.counters["rooms"] = GeneratedRooms;
}

// Reading the generated zone into its document.
void BM_ZoneRead(benchmark::State& state) {
    for (auto _ : state) {
        auto document = ParseRooms(TheZone(), "100.wld");
        benchmark::DoNotOptimize(document.ok());
    }
    FinishZone(state);
}

// Writing it as read, nothing edited: every record its own bytes.
void BM_ZoneWriteAsRead(benchmark::State& state) {
    const RoomDocument document = ParseRooms(TheZone(), "100.wld").value();
    for (auto _ : state) {
        auto text = FormatRooms(document, Zone);
        benchmark::DoNotOptimize(text.ok());
    }
    FinishZone(state);
}

// Writing it as read after one room's name was edited: that room written anew, keeping
// its unchanged lines.
void BM_ZoneWriteOneEdited(benchmark::State& state) {
    RoomDocument document = ParseRooms(TheZone(), "100.wld").value();
    Entry<RoomRecord>& edited = document.entries[GeneratedRooms / 2];
    edited.record.name = "A room renamed by its builder";
    edited.edited = true;
    for (auto _ : state) {
        auto text = FormatRooms(document, Zone);
        benchmark::DoNotOptimize(text.ok());
    }
    FinishZone(state);
}

// The heap the document of the generated zone holds, beside the size of its file; the
// text itself, read before, is not counted.
void BM_ZoneDocumentMemory(benchmark::State& state) {
    std::int64_t bytes = 0;
    std::int64_t exits = 0;
    std::int64_t raw = 0;
    std::int64_t entries = 0;
    const std::string& zone = TheZone(); // made before the count starts
    for (auto _ : state) {
        const std::int64_t before = heapInUse.load();
        auto document = ParseRooms(zone, "100.wld");
        bytes = heapInUse.load() - before + static_cast<std::int64_t>(sizeof(Result<RoomDocument>));
        state.PauseTiming();
        exits = 0;
        raw = 0;
        const auto& all = document.value().entries;
        entries = static_cast<std::int64_t>(all.capacity() * sizeof(Entry<RoomRecord>));
        for (const auto& entry : all) {
            raw += static_cast<std::int64_t>(entry.rawLength);
            for (int d = 0; d < DirectionCount; ++d) {
                exits += entry.record.exits[static_cast<std::size_t>(d)].noExit ? 0 : 1;
            }
        }
        state.ResumeTiming();
    }
    const double file = static_cast<double>(TheZone().size());
    state.counters["file_bytes"] = file;
    state.counters["document_bytes"] = static_cast<double>(bytes);
    state.counters["ratio"] = static_cast<double>(bytes) / file;
    // What takes it: the entries themselves (each room with room for six exits), the
    // copies of the records' bytes, and the records' texts (the rest).
    state.counters["entries_bytes"] = static_cast<double>(entries);
    state.counters["raw_bytes"] = static_cast<double>(raw);
    state.counters["entry_size"] = static_cast<double>(sizeof(Entry<RoomRecord>));
    state.counters["exit_size"] = static_cast<double>(sizeof(ExitRecord));
    state.counters["exits_in_use"] = static_cast<double>(exits);
}

} // namespace

BENCHMARK(BM_ReadBytes);
BENCHMARK(BM_LoadFiles);
BENCHMARK(BM_ParseTexts);
BENCHMARK(BM_FormatTexts)->Arg(0)->Arg(1);
BENCHMARK(BM_WriteFiles);
BENCHMARK(BM_ZoneRead);
BENCHMARK(BM_ZoneWriteAsRead);
BENCHMARK(BM_ZoneWriteOneEdited);
BENCHMARK(BM_ZoneDocumentMemory)->Iterations(1);

BENCHMARK_MAIN();
