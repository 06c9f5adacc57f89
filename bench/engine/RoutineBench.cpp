// Starting a routine, and resuming one after a NextFrame wait.
#include <benchmark/benchmark.h>

#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

Routine OneWait() {
    co_await NextFrame{};
}

Routine Forever(int64_t& steps) {
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

// Start runs the first step; the routine is then stopped so its frame is destroyed too.
void BM_StartAndStopRoutine(benchmark::State& state) {
    RoutineScheduler scheduler;
    for (auto _ : state) {
        RoutineHandle handle = scheduler.Start(OneWait());
        handle.Stop();
    }
}
BENCHMARK(BM_StartAndStopRoutine);

// Each iteration is one routine step over `range` suspended routines.
void BM_ResumeRoutines(benchmark::State& state) {
    RoutineScheduler scheduler;
    int64_t steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        scheduler.Start(Forever(steps));
    }
    uint64_t tick = 0;
    for (auto _ : state) {
        ++tick;
        scheduler.BeginTick(tick, tick / 60.0);
        scheduler.Step();
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeRoutines)->Arg(1)->Arg(1000);

}  // namespace
}  // namespace engine
