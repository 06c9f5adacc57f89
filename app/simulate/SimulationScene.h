// The game screen of a simulated run, built from code instead of the game's scene files.
#pragma once

#include "SimulationBot.h"
#include "game/GameMode.h"

class GameManager;
class SimulationLog;

namespace engine {
class Scene;
}

class SimulationScene {
  public:
    static constexpr const char* kName = "Simulation";

    /// What the run drives and watches; both live as long as the scene.
    struct Objects {
        GameManager* manager = nullptr;
        SimulationBot* bot = nullptr;
    };

    /// Fills the scene with the mode's manager, the board view (wired as the manager's
    /// mapUI) carrying the bot, and the sound holder with the game's effects. Every board
    /// the view is given and every reshuffle are reported to `log`, which must outlive the
    /// scene.
    static Objects Build(engine::Scene& scene, GameMode mode, const SimulationBot::Plan& plan,
                         SimulationLog& log);
};
