// The four game screens: one builder, the mode choosing the screen and its manager.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/DifficultLevel.h"
#include "game/GameMode.h"

namespace engine {
class Scene;
class TextureStore;
class World;
}  // namespace engine

class GameModeScene {
  public:
    /// The scene of each mode, in GameMode's order.
    static constexpr const char* kNames[] = {"LeisureModeScene", "TimeModeScene",
                                             "ChallengeModeScene", "SurvivalModeScene"};

    /// Builds the mode's scene: its root object (named like the scene) with the screen, the
    /// manager, the board view, the top bar, the buttons, the screen's pause dialog, HUD1
    /// with its popups, and for Survival the shop. A scene loader kept across loads is made
    /// when none exists. Without textures the pictures stay empty.
    static void Build(engine::Scene& scene, GameMode mode, engine::TextureStore* textures);

    /// Whether `name` is one of the four game scenes.
    static bool IsGameScene(const std::string& name);
    /// Loads the game scene through the scene loader, which is made in the current scene
    /// when there is none, with a game of the scene's mode at `difficulty`: a new one, or
    /// with `savedGame` the mode's saved game (the manager decides what a missing save gives).
    /// A new game plays `deal` when there is one.
    static void Open(engine::World& world, const std::string& name, DifficultLevel difficulty,
                     bool savedGame = false, std::optional<uint64_t> deal = std::nullopt);
};
