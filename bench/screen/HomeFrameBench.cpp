// A 1280 x 720 frame of the home screen drawn in software, as a returning player sees it:
// the privacy statement accepted, the menu settled. The ticks between frames are not
// measured.
#include <benchmark/benchmark.h>

#include "PlayingScreen.h"
#include "settings/Settings.h"

namespace {

// The menu's buttons pop in over a few ticks; a second is past them.
constexpr int kHomeSettleTicks = 60;

void BM_HomeFrame(benchmark::State& state) {
    PlayingScreen screen("Home");
    screen.SetPreference(Settings::PRIVACY_STATEMENT, 1);
    screen.RunUntilLoaded("Home");
    screen.Ticks(kHomeSettleTicks);
    MeasureFrames(state, screen);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
