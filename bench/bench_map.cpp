// Speed of the map's layout: a generated zone of 1,000 rooms, streets of a town on a
// 40 by 25 grid with some exits missing, some one-way, some that contradict the grid and
// a few up and down, laid out without and with fixed cells.

#include "maps/layout/MapLayout.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace zw;

constexpr int Width = 40;
constexpr int Height = 25;

// Return exits are added in the same step as the way out, so a room also receives exits during the
// turns of its west and north neighbours.
std::vector<MapRoom> GeneratedZone() {
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
        // The low 16 bits are dropped because the lowest bits of such a generator repeat after
        // short periods.
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % 100;
    };
    std::vector<MapRoom> rooms(Width * Height);
    const auto vnum = [](int x, int y) { return 10000 + y * Width + x; };
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            MapRoom& room = rooms[static_cast<std::size_t>(y * Width + x)];
            room.vnum = vnum(x, y);
            room.name = "A street of the town";
            room.sector = 1;
        }
    }
    const auto link = [&](int x, int y, int direction, std::int32_t to) {
        rooms[static_cast<std::size_t>(y * Width + x)].exits.push_back({direction, to, 0, -1});
    };
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The edge test comes first, so the last column draws no number here. About 85 in 100
            // of these streets exist, and about 90 in 100 of those get a way back; the others are
            // one-way.
            if (x + 1 < Width && next() < 85) {
                link(x, y, MapEast, vnum(x + 1, y));
                if (next() < 90) {
                    link(x + 1, y, MapWest, vnum(x, y));
                }
            }
            if (y + 1 < Height && next() < 70) {
                link(x, y, MapSouth, vnum(x, y + 1));
                link(x, y + 1, MapNorth, vnum(x, y));
            }
            if (next() < 3) {
                // An extra north exit that ignores the grid, possibly beside a regular one: (10,
                // 10) leads to (70 % 40, 30 % 25) = (30, 5), vnum 10230.
                link(x, y, MapNorth, vnum((x * 7) % Width, (y * 3) % Height));
            }
            if (next() < 2) {
                link(x, y, MapUp, vnum((x + 5) % Width, y));
            }
        }
    }
    return rooms;
}

void BM_LayOut1000Rooms(benchmark::State& state) {
    const std::vector<MapRoom> rooms = GeneratedZone();
    MapPositions fixed;
    // With a nonzero argument every fiftieth room, 20 in all, gets a fixed cell. No two share one,
    // since i / 7 grows by at least 7 each step: i = 100 gives (2 * 3, 14) = (6, 14).
    if (state.range(0) != 0) {
        for (std::size_t i = 0; i < rooms.size(); i += 50) {
            fixed[rooms[i].vnum] = {static_cast<int>(i % 7) * 3, static_cast<int>(i / 7)};
        }
    }
    std::size_t bent = 0;
    for (auto _ : state) {
        const MapLayout layout = LayOutRooms(rooms, fixed);
        bent = layout.bent.size();
        benchmark::DoNotOptimize(layout.cells.size());
    }
    state.counters["rooms"] = static_cast<double>(rooms.size());
    state.counters["bent"] = static_cast<double>(bent);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rooms.size()));
}

} // namespace

BENCHMARK(BM_LayOut1000Rooms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
