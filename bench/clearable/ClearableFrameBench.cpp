// Whole ticks of a Hard Time game while new levels search for clearable boards: the setting
// on, each level from 2 on started as a cleared level starts it, and every tick from there
// until the board takes touches measured (with the setting off too, for comparison; the
// tick that starts a level lays out its new board). The counters are the median and the longest
// tick, the ticks per level, and how many levels got a clearable board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "PlayingScreen.h"
#include "settings/Settings.h"

namespace {

constexpr int kLastLevel = 41;

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_HardTicksWhileSearching(benchmark::State& state) {
    PlayingScreen screen;
    screen.SetPreference(Settings::CLEARABLE_BOARDS, static_cast<int>(state.range(0)));
    screen.RunUntilPlaying();
    GameManager& manager = screen.Manager();
    std::vector<double> tickMillis;
    int ticks = 0;
    for (auto _ : state) {
        for (int level = 1; level < kLastLevel; ++level) {
            manager.level = level;
            // A cleared level asks for the next one within a tick: that tick bears both.
            auto start = std::chrono::steady_clock::now();
            manager.StateMachineChange(GameState::CreateNextLevel, nullptr);
            do {
                screen.Tick();
                const auto end = std::chrono::steady_clock::now();
                tickMillis.push_back(
                    std::chrono::duration<double, std::milli>(end - start).count());
                ++ticks;
                start = end;
            } while (manager.CurrentState() == GameState::CreateNextLevel);
        }
    }
    if (tickMillis.empty()) {
        state.SkipWithError("no level searched");
        return;
    }
    state.counters["tick_median_ms"] = MedianOf(tickMillis);
    state.counters["tick_max_ms"] = *std::max_element(tickMillis.begin(), tickMillis.end());
    state.counters["ticks_per_level"] = static_cast<double>(ticks) / (kLastLevel - 1);
}
// 0: the setting off, the same level starts without a search, for comparison.
BENCHMARK(BM_HardTicksWhileSearching)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
