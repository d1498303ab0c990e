// The room editor on a generated file of 1,000, 10,000 and 30,000 rooms: opening it (read,
// list filled, first record shown) and saving one record of it, as a builder does at the
// desk; the target of each is one frame at 60 Hz (16.7 ms).
//   build-bench/bench/bench_editor   (offscreen; no display needed)

#include "WindowBench.h"
#include "bench/GeneratedZone.h"
#include "rooms/windows/formRoom.h"
#include "shops/windows/formShop.h"
#include "toolkit/Globals.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace zw;
using namespace zw::bench;

// Every question of the editor answered Yes (the overwrite question at Save).
class AnswerYes final : public MessageService {
public:
    std::optional<QString> askText(QWidget*, const TextRequest&) override { return std::nullopt; }
    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

constexpr double FrameMs = 1000.0 / 60;

// A folder holding one generated room file of `rooms` rooms, its world.
struct Desk {
    QTemporaryDir dir;
    Globals globals;
    AnswerYes answers;

    explicit Desk(int rooms) {
        globals.progDir = dir.path();
        globals.worldDir = dir.path() + QLatin1Char('/');
        QFile file(dir.filePath(QString::number(Zone) + QStringLiteral(".wld")));
        const std::string text = GeneratedZone(rooms);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.data(), static_cast<qint64>(text.size()));
        }
        SetMessageService(&answers);
    }
    ~Desk() { SetMessageService(nullptr); }
};

void BM_EditorOpen(benchmark::State& state) {
    Desk desk(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        formRoom editor(desk.globals);
        const Status read = editor.LoadFile(Zone);
        if (!read) {
            state.SkipWithError(FormatError(read.error()).c_str());
            break;
        }
        editor.LoadRecord(0);
        benchmark::DoNotOptimize(editor.recordCount());
        state.PauseTiming(); // closing the window is not opening it
        editor.forceClose();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = FrameMs;
}
BENCHMARK(BM_EditorOpen)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The Saves after the first: the first reads the world for its checks.
void BM_EditorSaveOne(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    Desk desk(rooms);
    formRoom editor(desk.globals);
    if (const Status read = editor.LoadFile(Zone); !read) {
        state.SkipWithError(FormatError(read.error()).c_str());
        return;
    }
    editor.LoadRecord(rooms / 2);
    auto* name = editor.findChild<QLineEdit*>(QStringLiteral("textName"));
    int round = 0;
    name->setText(QStringLiteral("A room renamed %1").arg(++round));
    editor.Save();
    for (auto _ : state) {
        state.PauseTiming();
        name->setText(QStringLiteral("A room renamed %1").arg(++round));
        state.ResumeTiming();
        editor.Save();
    }
    editor.forceClose();
    state.counters["target_ms"] = FrameMs;
}
BENCHMARK(BM_EditorSaveOne)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The shop editor opening stock shop file 315.shp of the tbaMUD world, whose pickers offer
// every mobile and object of the world: the world read once before, as an editor open
// beside it would have; the resident set's growth at its peak beside the file's size.
void BM_ShopEditorOpenStock(benchmark::State& state) {
    const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
    const QString shops =
        QString::fromLocal8Bit(dir ? dir : "../shared/tba-world") + QStringLiteral("/shp/");
    const QFileInfo file(shops + QStringLiteral("315.shp"));
    if (!file.exists()) {
        state.SkipWithError("no tbaMUD world: set ZW_TBA_WORLD_DIR");
        return;
    }
    Globals globals;
    globals.worldDir = shops;
    (void)globals.saveChecks->namesOf(ToFsPath(file.filePath()));
    double grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const double before = StatusMb("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        state.ResumeTiming();
        auto editor = std::make_unique<formShop>(globals);
        const Status read = editor->LoadFile(315);
        if (!read) {
            state.SkipWithError(FormatError(read.error()).c_str());
            break;
        }
        editor->LoadRecord(0);
        state.PauseTiming();
        grown = std::max(grown, StatusMb("VmHWM:") - before);
        editor->forceClose();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = grown;
    state.counters["file_KB"] = static_cast<double>(file.size()) / 1024;
    state.counters["target_MB"] = 4.0 * static_cast<double>(file.size()) / (1024 * 1024);
    state.counters["target_ms"] = FrameMs;
}
BENCHMARK(BM_ShopEditorOpenStock)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zw::bench::RunWindowBenchmarks(argc, argv);
}
