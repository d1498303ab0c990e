// The zone map window on generated zones of 1,000, 10,000 and 30,000 rooms: from the rooms
// handed to it to its first paint (targets: one frame for the stock zones, 200 ms and
// 300 MB at 10,000 rooms, 1 s at 30,000), and Export PNG of the same zones. The memory
// figure is how far the process's resident set grew at its peak.
//   build-bench/bench/bench_map_window   (offscreen; no display needed)

#include "WindowBench.h"
#include "maps/windows/formZoneMap.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/Messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace zw;
using zw::bench::StatusMb;

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// How far the resident set grew above where it stood when this was made.
class PeakGrowth {
public:
    // What earlier runs freed is handed back first, so that it is not counted as reused.
    PeakGrowth() : before_((malloc_trim(0), StatusMb("VmRSS:"))) { ResetPeak(); }
    double mb() const { return StatusMb("VmHWM:") - before_; }

private:
    double before_;
};

// `count` rooms on a square grid of streets, most joined east and south, now and then up.
std::vector<MapRoom> GridZone(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<MapRoom> rooms(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MapRoom& room = rooms[static_cast<std::size_t>(i)];
        room.vnum = 100000 + i;
        room.name = "A street of the town";
        room.sector = 1 + i % 5;
        const int x = i % side;
        if (x + 1 < side && i + 1 < count && i % 7 != 0) {
            room.exits.push_back({MapEast, 100000 + i + 1, 0, -1});
        }
        if (i + side < count && i % 11 != 0) {
            room.exits.push_back({MapSouth, 100000 + i + side, i % 13 == 0 ? 1 : 0, -1});
        }
        if (i % 97 == 0) {
            room.exits.push_back({MapUp, 100000 + (i * 31) % count, 0, -1});
        }
    }
    return rooms;
}

void BM_MapFirstPaint(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<MapRoom> rooms = GridZone(count);
    QTemporaryDir dir;
    const QString zone = dir.filePath(QStringLiteral("1000.wld"));
    double grown = 0;
    for (auto _ : state) {
        const PeakGrowth peak;
        auto map = std::make_unique<formZoneMap>();
        map->setRooms(rooms, zone);
        map->show();
        const QPixmap painted = map->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        grown = std::max(grown, peak.mb());
        state.PauseTiming(); // closing the window is not opening it
        map->close();
        map.reset();
        state.ResumeTiming();
    }
    state.counters["rooms"] = count;
    state.counters["MB"] = grown;
    state.counters["target_ms"] = count <= 1000 ? 1000.0 / 60 : count <= 10000 ? 200 : 1000;
    if (count == 10000) {
        state.counters["target_MB"] = 300;
    }
}
BENCHMARK(BM_MapFirstPaint)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Every file dialog answered with one file, every message with its first button.
class ExportTo final : public FileDialogService, public MessageService {
public:
    explicit ExportTo(QString path) : path_(std::move(path)) {}
    std::optional<FileChoice> choose(QWidget*, const FileDialogRequest&) override {
        return FileChoice{path_, QStringLiteral("map.png"), QString()};
    }
    std::optional<QString> askText(QWidget*, const TextRequest&) override { return std::nullopt; }
    MessageAnswer show(QWidget*, const MessageRequest&) override { return MessageAnswer::Ok; }

private:
    QString path_;
};

void BM_MapExportPng(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    ExportTo answers(dir.filePath(QStringLiteral("map.png")));
    SetFileDialogService(&answers);
    SetMessageService(&answers);
    formZoneMap map;
    map.setRooms(GridZone(count), dir.filePath(QStringLiteral("1000.wld")));
    map.show();
    auto* button = map.findChild<QPushButton*>(QStringLiteral("buttonExportPng"));
    double grown = 0;
    for (auto _ : state) {
        const PeakGrowth peak;
        button->click();
        grown = std::max(grown, peak.mb());
    }
    map.close();
    SetFileDialogService(nullptr);
    SetMessageService(nullptr);
    state.counters["rooms"] = count;
    state.counters["MB"] = grown;
}
BENCHMARK(BM_MapExportPng)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return zw::bench::RunWindowBenchmarks(argc, argv);
}
