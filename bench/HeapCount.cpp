/*
 * Sends the global operator new and delete defined here through Allocate and Free, which keep a
 * running total of bytes and its highest value in two atomics, so that threads may allocate at
 * once.
 */
#include "bench/HeapCount.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
    // malloc may answer null for a size of 0, which would be taken for a failure below.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = inUse += malloc_usable_size(p);
    std::size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once the peak is at least now.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void Free(void* p) {
    if (p != nullptr) {
        inUse -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

namespace zw::bench {

std::size_t HeapInUse() {
    return inUse.load();
}
std::size_t HeapPeak() {
    return peak.load();
}
void ResetHeapPeak() {
    peak = inUse.load();
}

} // namespace zw::bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
