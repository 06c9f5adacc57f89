// The home screen "Home": the title, the two Time games, the saved game, the mode choice, the
// settings, rate and share, and the privacy statement.
#pragma once

namespace engine {
class Scene;
class TextureStore;
}  // namespace engine

class HomeScreenScene {
  public:
    static constexpr const char* kName = "Home";

    /// Builds the scene: its root object "Home" with HomeScene and PrivacyStatement, the
    /// templates of the music and sound holders while they are still to be made, the menu
    /// and the two panels. A scene loader
    /// and a main-thread dispatcher kept across loads are made when none exists. The continue
    /// button and the best scores show the store as it is now. Without textures the pictures
    /// stay empty.
    static void Build(engine::Scene& scene, engine::TextureStore* textures);
};
