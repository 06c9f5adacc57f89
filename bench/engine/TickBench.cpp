// One tick of a scene of 1,000 objects, each with one updating component.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameLoop.h"

namespace engine {
namespace {

class Spinner : public Component {
  public:
    Spinner() { SetUpdates(true); }

  protected:
    void Update() override {
        Vector3 angles = GetTransform().LocalEulerAngles();
        angles.z += 1.0f;
        GetTransform().SetLocalEulerAngles(angles);
    }
};

void BM_TickOfObjects(benchmark::State& state) {
    GameLoop loop;
    World& world = loop.GetWorld();
    for (int64_t i = 0; i < state.range(0); ++i) {
        world.CreateObject("card " + std::to_string(i)).AddComponent<Spinner>();
    }
    loop.Tick(1.0 / 60.0);  // every Start out of the way
    for (auto _ : state) {
        loop.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickOfObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
