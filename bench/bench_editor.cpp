// The room editor on a generated 1,000-room file: opening it (read, list filled, first
// record shown) and saving one record of it, as a builder does at the desk.
//   build-bench/bench/bench_editor   (offscreen; no display needed)

#include "bench/GeneratedZone.h"
#include "rooms/windows/formRoom.h"
#include "toolkit/Globals.h"
#include "toolkit/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace zw;
using namespace zw::bench;

// Every question of the editor answered Yes (the overwrite question at Save).
class AnswerYes final : public MessageService {
public:
    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

struct Desk {
    QTemporaryDir dir;
    Globals globals;
    AnswerYes answers;

    Desk() {
        globals.progDir = dir.path();
        globals.worldDir = dir.path() + QLatin1Char('/');
        QFile file(dir.filePath(QString::number(Zone) + QStringLiteral(".wld")));
        const std::string text = GeneratedZone();
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.data(), static_cast<qint64>(text.size()));
        }
        SetMessageService(&answers);
    }
    ~Desk() { SetMessageService(nullptr); }
};

Desk& TheDesk() {
    static Desk desk;
    return desk;
}

void BM_EditorOpenThousandRooms(benchmark::State& state) {
    Desk& desk = TheDesk();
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
}
BENCHMARK(BM_EditorOpenThousandRooms)->Unit(benchmark::kMillisecond);

void BM_EditorSaveOneOfThousandRooms(benchmark::State& state) {
    Desk& desk = TheDesk();
    formRoom editor(desk.globals);
    if (const Status read = editor.LoadFile(Zone); !read) {
        state.SkipWithError(FormatError(read.error()).c_str());
        return;
    }
    editor.LoadRecord(GeneratedRooms / 2);
    auto* name = editor.findChild<QLineEdit*>(QStringLiteral("textName"));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        name->setText(QStringLiteral("A room renamed %1").arg(++round));
        state.ResumeTiming();
        editor.Save();
    }
    editor.forceClose();
}
BENCHMARK(BM_EditorSaveOneOfThousandRooms)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
