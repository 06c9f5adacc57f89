// Counts heap allocations of the whole program, so a benchmark can report them per call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// Counts global operator new calls from its construction on. The counting operators are
/// replaced in AllocationCounter.cpp, which must be linked into the program.
class AllocationCounter {
  public:
    AllocationCounter() : start(Total()) {}

    /// Stores the allocations since construction, per iteration, as the counter "allocs".
    void Report(benchmark::State& state) const;

    /// Allocations since the program started.
    static uint64_t Total();

  private:
    uint64_t start;
};
