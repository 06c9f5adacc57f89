// A pooled clone of a ten-object template, spawned and despawned, against a fresh clone of
// the same template instantiated and destroyed.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/GameLoop.h"
#include "engine/core/World.h"
#include "framework/SimplePool.h"

namespace {

constexpr const char* kBenchTemplate = "lang/common/Templates/Battle/Effects/Burst";

/// Stands for the small state a template's parts carry.
class BurstPart : public engine::Cloneable<BurstPart> {
  public:
    float strength = 1.0f;
};

/// A root and nine parts, three of them one level deeper, each with a component.
void BuildBurst(engine::GameObject& prefab) {
    prefab.AddComponent<BurstPart>();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& part = prefab.CreateChild("part " + std::to_string(i));
        part.AddComponent<BurstPart>();
        if (i % 2 == 0) {
            part.CreateChild("spark").AddComponent<BurstPart>();
        }
    }
}

/// A loop with the template registered; destruction is freed at a tick's end, so each
/// iteration of the clone case ends with an empty tick.
class BurstWorld {
  public:
    BurstWorld() { loop.GetWorld().Prefabs().Register(kBenchTemplate, BuildBurst); }
    engine::GameLoop loop;
};

void BM_CloneAndDestroy(benchmark::State& state) {
    BurstWorld burst;
    engine::World& world = burst.loop.GetWorld();
    const engine::GameObject& prefab = *world.Prefabs().Load(kBenchTemplate);
    for (auto _ : state) {
        engine::GameObject& clone = world.Instantiate(prefab);
        engine::GameObject::Destroy(clone);
        burst.loop.Tick(0.0);
    }
}
BENCHMARK(BM_CloneAndDestroy);

// With tick 1 each iteration also runs the empty tick of the clone case, so that the two
// differ only in the object work.
void BM_PooledSpawnAndDespawn(benchmark::State& state) {
    BurstWorld burst;
    const bool tick = state.range(0) != 0;
    Zarn::Core::SimplePool::Despawn(Zarn::Core::SimplePool::Spawn(kBenchTemplate), 0.0f);
    for (auto _ : state) {
        engine::GameObject* clone = Zarn::Core::SimplePool::Spawn(kBenchTemplate);
        Zarn::Core::SimplePool::Despawn(clone, 0.0f);
        if (tick) {
            burst.loop.Tick(0.0);
        }
    }
}
BENCHMARK(BM_PooledSpawnAndDespawn)->ArgName("tick")->Arg(0)->Arg(1);

}  // namespace
