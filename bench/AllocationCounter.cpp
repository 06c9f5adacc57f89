/*
 * Replaces the global operator new and delete so that each allocation passing through them raises
 * one shared counter. A counter object remembers the total at its construction, and Report
 * publishes the difference.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialized at compile time, so allocations made by other static initializers are counted
// correctly.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which would look like a failure here, so at least one
    // byte is requested.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

void AllocationCounter::Report(benchmark::State& state) const {
    // kAvgIterations divides by the iteration count: 300 allocations over 100 iterations are shown
    // as 3.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Total() - start),
                                                  benchmark::Counter::kAvgIterations);
}

uint64_t AllocationCounter::Total() {
    return allocations.load(std::memory_order_relaxed);
}

// libstdc++ forwards the array and nothrow forms to these, so replacing them counts all.
void* operator new(std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
