/*
 * Finds a memory figure by reading the status file key by key, and sets up Qt before the benchmark
 * library takes the arguments.
 */
#include "WindowBench.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fstream>

namespace zw::bench {

double StatusMb(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    // Also the answer when the file can't be opened.
    return 0;
}

int RunWindowBenchmarks(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zw::bench
