// The search a new level runs with clearable boards on, as the game runs it: one slice of
// SolverSlices::kNodesPerFrame nodes per frame. Per case a fixed set of seeded searches;
// the counters are the median and the longest slice (the frame work the search adds), the
// median and longest count of slices until the level starts, and the share of levels that
// got a clearable board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardSize.h"
#include "board/GameStrategy.h"
#include "board/Random.h"
#include "game/ClearableBoardDraw.h"
#include "game/SolverSlices.h"

namespace {

constexpr int kSearches = 100;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void SearchLevels(benchmark::State& state, DifficultLevel difficulty, int level) {
    const BoardSize size = *BoardSize::ForDifficulty(difficulty);
    std::vector<double> sliceMillis;
    std::vector<double> slicesPerLevel;
    int found = 0;
    for (auto _ : state) {
        sliceMillis.clear();
        slicesPerLevel.clear();
        found = 0;
        for (uint64_t seed = 1; seed <= kSearches; ++seed) {
            Random::Seed(seed);
            ClearableBoardDraw search(size.row, size.col, GameStrategyForLevel(level));
            int slices = 0;
            bool ended = false;
            while (!ended) {
                const auto start = std::chrono::steady_clock::now();
                ended = search.Step(SolverSlices::kNodesPerFrame);
                const std::chrono::duration<double, std::milli> spent =
                    std::chrono::steady_clock::now() - start;
                sliceMillis.push_back(spent.count());
                ++slices;
            }
            slicesPerLevel.push_back(slices);
            found += search.Found() ? 1 : 0;
        }
    }
    state.counters["slice_median_ms"] = Median(sliceMillis);
    state.counters["slice_max_ms"] = *std::max_element(sliceMillis.begin(), sliceMillis.end());
    state.counters["slices_median"] = Median(slicesPerLevel);
    state.counters["slices_max"] = *std::max_element(slicesPerLevel.begin(), slicesPerLevel.end());
    state.counters["found_share"] = static_cast<double>(found) / kSearches;
}

void Register() {
    for (const DifficultLevel difficulty : {DifficultLevel::Normal, DifficultLevel::Hard}) {
        for (const int level : {1, 2, 6, 9}) {
            const char* name = difficulty == DifficultLevel::Normal ? "Normal" : "Hard";
            benchmark::RegisterBenchmark(
                ("ClearableSearch/" + std::string(name) + "/level" + std::to_string(level)).c_str(),
                [difficulty, level](benchmark::State& state) {
                    SearchLevels(state, difficulty, level);
                })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

const bool registered = (Register(), true);

}  // namespace
