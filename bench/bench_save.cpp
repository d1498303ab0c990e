// Save of one edited room whose lines are many: the faithful writer compares the record's
// lines before and after the edit, which must cost in proportion to the lines and their
// differences. Each run reports its time and the heap it took at its peak beside the
// file's size (targets: the 600,000-line room in under 1 s and under twice the file).
//   build-bench/bench/bench_save   (ZW_WORLD_DIR for stock room 3001 with long extras)

#include "bench/HeapCount.h"
#include "core/FileRead.h"
#include "rooms/records/RoomReader.h"
#include "rooms/records/RoomWriter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace zw;

// A room whose description has `lines` lines, `changed` of them rewritten.
std::string LongRoom(int lines, int changed = -1) {
    std::string text = "#3001\nThe Long Hall~\n";
    for (int i = 0; i < lines; ++i) {
        text += i == changed ? "A line the builder rewrote.\n"
                             : "The hall runs on, stone " + std::to_string(i % 977) + ".\n";
    }
    return text + "~\n30 d 0\nD0\n~\n~\n0 -1 3002\nS\n$\n";
}

// Times the Save of `file` with its room `vnum` edited by `edit`; reports the heap's peak
// over the file's size.
template <typename Edit>
void TimeSave(benchmark::State& state, const std::string& file, std::int32_t vnum, Edit edit,
              double targetMs) {
    Result<RoomDocument> read = ParseRooms(file, "30.wld");
    if (!read) {
        state.SkipWithError(FormatError(read.error()).c_str());
        return;
    }
    RoomDocument document = std::move(read.value());
    for (Entry<RoomRecord>& entry : document.entries) {
        if (entry.record.vnum == vnum) {
            edit(entry.record);
            entry.edited = true;
        }
    }
    double peak = 0;
    for (auto _ : state) {
        const std::size_t base = bench::HeapInUse();
        bench::ResetHeapPeak();
        Result<std::string> written = FormatRooms(document, 30);
        peak = std::max(peak, static_cast<double>(bench::HeapPeak() - base));
        benchmark::DoNotOptimize(written);
    }
    state.counters["lines"] = static_cast<double>(std::count(file.begin(), file.end(), '\n'));
    state.counters["heap/file"] = peak / static_cast<double>(file.size());
    state.counters["heap/file_target"] = 2;
    state.counters["target_ms"] = targetMs;
}

void BM_SaveLongRoom(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string edited =
        ParseRooms(LongRoom(lines, lines / 2), "30.wld").value()[0].description;
    // The target scales the 600,000-line room's second with the lines.
    TimeSave(
        state, LongRoom(lines), 3001, [&](RoomRecord& room) { room.description = edited; },
        1000.0 * lines / 600000);
}
BENCHMARK(BM_SaveLongRoom)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(600000)
    ->Unit(benchmark::kMillisecond);

// Stock room 3001 of 30.wld given 127 extra descriptions of 2,700 lines each, a file both
// servers boot; its name edited.
void BM_SaveStockRoomWithLongExtras(benchmark::State& state) {
    const char* dir = std::getenv("ZW_WORLD_DIR");
    const std::filesystem::path path =
        std::filesystem::path(dir ? dir : "../shared/circle-world") / "wld" / "30.wld";
    Result<std::string> stock = ReadWholeFile(path.string());
    if (!stock) {
        state.SkipWithError("no stock 30.wld: set ZW_WORLD_DIR");
        return;
    }
    std::string file = stock.value();
    const std::size_t room = file.find("#3001\n");
    const std::size_t end = file.find("\nS\n", room) + 1;
    std::string extras;
    for (int e = 0; e < 127; ++e) {
        extras += "E\nmural" + std::to_string(e) + "~\n";
        for (int l = 0; l < 2700; ++l) {
            extras += "Figures of the old kings, row " + std::to_string(l) + ".\n";
        }
        extras += "~\n";
    }
    file.insert(end, extras);
    TimeSave(
        state, file, 3001, [](RoomRecord& r) { r.name = "The Great Temple"; }, 1000);
}
BENCHMARK(BM_SaveStockRoomWithLongExtras)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
