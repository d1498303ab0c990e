#pragma once

#include <string>

namespace zw::bench {

// A figure of this process's memory from /proc/self/status, in megabytes: "VmRSS:" its
// resident set now, "VmHWM:" its peak since the peak was reset (/proc/self/clear_refs).
double StatusMb(const std::string& wanted);

// The main of a benchmark of the windows: an offscreen QApplication around the
// benchmarks registered.
int RunWindowBenchmarks(int argc, char** argv);

} // namespace zw::bench
