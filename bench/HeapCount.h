#pragma once

// The heap a benchmark's program holds, counted by its allocation functions (HeapCount.cpp
// replaces the global operator new and delete of the program that links it).

#include <cstddef>

namespace zw::bench {

// The bytes allocated and not yet freed.
std::size_t HeapInUse();
// The most HeapInUse was since the last ResetHeapPeak.
std::size_t HeapPeak();
void ResetHeapPeak();

} // namespace zw::bench
