// The progress of an asynchronous scene load.
#pragma once

#include <memory>

namespace engine {

/// Returned by World::LoadSceneAsync and shared with the world, which advances it at the
/// end of each tick. A routine can `co_await` it (it has Done()).
class SceneLoad {
  public:
    struct State {
        double progress = 0.0;
        bool done = false;
        bool succeeded = false;
    };

    explicit SceneLoad(std::shared_ptr<const State> state) : state(std::move(state)) {}

    /// From 0 to 1; 1 once the new scene is in place.
    double Progress() const { return state->progress; }
    /// True once the new scene has replaced the old one, or the load failed.
    bool Done() const { return state->done; }
    /// False when no scene of that name is registered.
    bool Succeeded() const { return state->succeeded; }

  private:
    std::shared_ptr<const State> state;
};

}  // namespace engine
