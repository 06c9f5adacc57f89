// One runner step over N playing tweens, each on an object of its own.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

void BM_TweenStep(benchmark::State& state) {
    GameLoop loop;
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        std::string name = "card ";
        name += std::to_string(i);
        Transform& card = loop.GetWorld().CreateObject(std::move(name)).GetTransform();
        // Endless, so that every iteration steps the same number of tweens.
        TweenScale(card, {2, 2, 2}, 0.5).SetLoops(-1, LoopType::Yoyo);
    }
    TweenRunner& runner = TweenRunner::ForCurrentLoop();
    for (auto _ : state) {
        runner.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_tween"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStep)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
