// From the load request to the first drawn frame of the new game screen: the request, the
// loader's transition, the new screen's Initialize starting its game, then one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "PlayingScreen.h"

namespace {

constexpr const char* kScene = "TimeModeScene";

/// A new Hard Time game requested from a Time game in play, as the restart does.
void BM_LoadFromGameScreen(benchmark::State& state) {
    PlayingScreen screen;
    screen.RunUntilPlaying();
    uint64_t ticks = 0;
    for (auto _ : state) {
        screen.RequestLoad(kScene);
        ticks = screen.RunUntilScreenStarted();
        screen.Draw();
    }
    state.counters["ticks"] = double(ticks);
}
BENCHMARK(BM_LoadFromGameScreen)->Unit(benchmark::kMillisecond)->Repetitions(5);

/// The first game of a run: the session starts (themes, scene catalogue, the request from
/// the empty scene), then the same steps.
void BM_LoadAtStart(benchmark::State& state) {
    uint64_t ticks = 0;
    for (auto _ : state) {
        auto screen = std::make_unique<PlayingScreen>(kScene);
        ticks = screen->RunUntilScreenStarted();
        screen->Draw();
        state.PauseTiming();  // the run's end is not part of the load
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = double(ticks);
}
BENCHMARK(BM_LoadAtStart)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
