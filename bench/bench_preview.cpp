// The reset preview of a zone of the tbaMUD world (ZW_TBA_WORLD_DIR) as the zone editor's
// Preview makes it: the world's zones in boot order taken from the kept world (the world
// read once before, as an editor's names are), and the zone after the boot and at the
// next reset. The zone is the last the index names, so that every other zone resets
// before it.

#include "worlds/checks/BootOrder.h"
#include "worlds/checks/SaveChecks.h"
#include "zones/records/ZonePreview.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

using namespace zw;

void PreviewLastTbaZone(benchmark::State& state) {
    const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
    if (!dir) {
        state.SkipWithError("ZW_TBA_WORLD_DIR is not set");
        return;
    }
    const Result<World> world = ReadWorld(dir);
    if (!world || BootOrder(world.value()).empty()) {
        state.SkipWithError("no zones read");
        return;
    }
    std::string path;
    for (const WorldFile& file : world.value().files) {
        if (file.kind == WorldKind::Zones && file.indexed && file.zone) {
            path = file.path;
        }
    }
    SaveChecker checker;
    const ZoneNames names = checker.namesOf(path); // reads the world once, as an editor does
    for (auto _ : state) {
        const SaveChecker::BootZones boot = checker.bootZonesOf(path);
        std::vector<const ZoneDocument*> zones;
        for (const ZoneDocument& zone : boot.zones) {
            zones.push_back(&zone);
        }
        const auto self = static_cast<std::size_t>(boot.self);
        benchmark::DoNotOptimize(PreviewBoot(zones, self, names, ResetMoment::Boot));
        benchmark::DoNotOptimize(PreviewBoot(zones, self, names, ResetMoment::NextReset));
    }
}
BENCHMARK(PreviewLastTbaZone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
