// One headless tick of a Hard Time game in play: the board full and the clock running.
#include <benchmark/benchmark.h>

#include "PlayingScreen.h"

namespace {

// Below this the clock is wound up again, so that the game is never lost while measured.
constexpr float kRefillBelowSeconds = 10.0f;

void BM_TimeModeTickInPlay(benchmark::State& state) {
    PlayingScreen screen;
    screen.RunUntilPlaying();
    GameManager& manager = screen.Manager();
    for (auto _ : state) {
        screen.Tick();
        if (manager.remainTime < kRefillBelowSeconds) {
            manager.remainTime = manager.matchTime;
        }
    }
    if (manager.CurrentState() != GameState::EnterLevel || manager.isPause) {
        state.SkipWithError("the game left play while measured");
    }
}
BENCHMARK(BM_TimeModeTickInPlay)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
