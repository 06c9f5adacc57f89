// The scene loads the popups ask for.
#pragma once

/// Each request runs on the world's shared routine runner, so that it outlives the popup's
/// own scene; without a scene loader it is an error line and nothing more.
class SceneRequests {
  public:
    /// A new game of the Time mode, whichever mode is being played, at the current game's
    /// difficulty: "TimeModeScene" with "difficultLevel", "gameMode" and "isSavedGame" false.
    static void Restart();
    /// The current game again from its start: its own scene with its mode and difficulty,
    /// "isSavedGame" false and its "deal"; nothing without a game.
    static void ReplayDeal();
    /// The home screen, with no options.
    static void Home();
};
