// The world map of the stock tbaMUD world: Tools > World Map's window reading every room
// file of the world, laying the zones out and drawing them; and a room dug on the map of a
// generated 1,000-room zone, written and shown on the map and in the room editor.
//   ZW_TBA_WORLD_DIR=../shared/tba-world build-bench/bench/bench_world_map   (offscreen)

#include "WindowBench.h"
#include "bench/GeneratedZone.h"
#include "maps/layout/MapLayout.h"
#include "maps/windows/formWorldMap.h"
#include "maps/windows/formZoneMap.h"
#include "rooms/windows/formRoom.h"
#include "toolkit/Globals.h"
#include "toolkit/Messages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace zw;
using namespace zw::bench;

void BM_WorldMapOpenTba(benchmark::State& state) {
    const char* tba = std::getenv("ZW_TBA_WORLD_DIR");
    if (tba == nullptr) {
        state.SkipWithError("ZW_TBA_WORLD_DIR is not set");
        return;
    }
    for (auto _ : state) {
        formWorldMap map;
        map.show();
        map.showWorld(QString::fromLocal8Bit(tba));
        // The first paint of the window.
        QApplication::processEvents();
        benchmark::DoNotOptimize(map.world().zones.size());
        state.PauseTiming();
        map.forceClose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldMapOpenTba)->Unit(benchmark::kMillisecond);

class Quiet final : public MessageService {
public:
    std::optional<QString> askText(QWidget*, const TextRequest&) override { return std::nullopt; }
    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// A dig from the last room of a 1,000-room zone (its span 2,000 wide), by a direction it
// has no exit in: the file written, the map laid out and drawn, the editor showing the new
// room. The dig is undone between rounds, outside the timing.
void BM_DigOnTheMapOfThousandRooms(benchmark::State& state) {
    QTemporaryDir dir;
    Quiet answers;
    SetMessageService(&answers);
    Globals globals;
    globals.progDir = dir.path();
    globals.worldDir = dir.path() + QLatin1Char('/');
    {
        QFile file(dir.filePath(QString::number(Zone) + QStringLiteral(".wld")));
        const std::string text = GeneratedZone();
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.data(), static_cast<qint64>(text.size()));
        }
        QFile zone(dir.filePath(QString::number(Zone) + QStringLiteral(".zon")));
        const std::string header = "#" + std::to_string(Zone) + "\nBench~\nBench~\n" +
                                   std::to_string(Zone * 100) + " " +
                                   std::to_string(Zone * 100 + 1999) + " 30 2 0 0 0 0 1 33\nS\n$\n";
        if (zone.open(QIODevice::WriteOnly)) {
            zone.write(header.data(), static_cast<qint64>(header.size()));
        }
    }
    formRoom editor(globals);
    if (const Status read = editor.LoadFile(Zone); !read) {
        state.SkipWithError(FormatError(read.error()).c_str());
        return;
    }
    editor.LoadRecord(0);
    editor.show();
    editor.openMap();
    formZoneMap* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        shown = shown ? shown : qobject_cast<formZoneMap*>(window);
    }
    if (shown == nullptr) {
        state.SkipWithError("no map");
        return;
    }
    // The last room, by a direction it has no exit in.
    const int lastIndex = editor.recordCount() - 1;
    const RoomRecord& room = editor.recordAt(lastIndex);
    int direction = MapNorth;
    while (direction < MapUp && !room.exits[static_cast<std::size_t>(direction)].noExit) {
        ++direction;
    }
    const std::int32_t last = room.vnum;
    for (auto _ : state) {
        if (!shown->digRoom(last, direction)) {
            state.SkipWithError("the dig was refused");
            break;
        }
        QApplication::processEvents();
        state.PauseTiming();
        editor.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    editor.forceClose();
    SetMessageService(nullptr);
}
BENCHMARK(BM_DigOnTheMapOfThousandRooms)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zw::bench::RunWindowBenchmarks(argc, argv);
}
