// A 1280 x 720 frame of a Hard Time game drawn in software: in play, during a removal, and
// with the pause popup open. The ticks between frames are not measured.
#include <benchmark/benchmark.h>

#include "PlayingScreen.h"

namespace {

// The pause popup slides in over a few ticks; a second is past its animation.
constexpr int kPopupSettleTicks = 60;

void BM_FrameInPlay(benchmark::State& state) {
    PlayingScreen screen;
    screen.RunUntilPlaying();
    MeasureFrames(state, screen);
}
BENCHMARK(BM_FrameInPlay)->Unit(benchmark::kMillisecond)->Repetitions(5);

/// Every frame is one of a removal: a new pair is tapped whenever the last one is gone.
void BM_FrameDuringRemoval(benchmark::State& state) {
    PlayingScreen screen;
    screen.RunUntilPlaying();
    screen.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        if (screen.Removing()) {
            screen.Tick();
        }
        if (!screen.Removing()) {
            screen.RunUntilPlaying();
            screen.StartRemoval();
        }
        state.ResumeTiming();
        screen.Draw();
    }
}
BENCHMARK(BM_FrameDuringRemoval)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FrameWithPausePopup(benchmark::State& state) {
    PlayingScreen screen;
    screen.RunUntilPlaying();
    screen.Script("frame 1 press GameScene.OnPauseClick\n");
    screen.Ticks(kPopupSettleTicks);
    if (!screen.Manager().isPause) {
        state.SkipWithError("the pause button did not pause the game");
        return;
    }
    MeasureFrames(state, screen);
}
BENCHMARK(BM_FrameWithPausePopup)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
