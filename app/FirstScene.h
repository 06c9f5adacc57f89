// The first scene of a run and the long-lived objects that must be there before it.
#pragma once

#include "RunOptions.h"

namespace engine {
class World;
}  // namespace engine

class FirstScene {
  public:
    /// The home screen and the game scenes open through the scene loader: the empty scene
    /// comes first, with the main-thread dispatcher (which initialises the theme list) and
    /// the loader, both kept across loads. A game scene gets a new game at the options'
    /// difficulty. Any other scene is loaded directly, after the theme list is initialised.
    /// The themes must be loaded first.
    static void Open(engine::World& world, const RunOptions& options);
};
