// Every scene of the game, by name.
#pragma once

#include <string>
#include <vector>

namespace engine {
class TextureStore;
class World;
}  // namespace engine

class SceneCatalog {
  public:
    /// A scene with nothing in it, for runs that only need the engine.
    static constexpr const char* kEmpty = "Empty";

    /// Registers each scene's builder with the world. Scenes that show cards take them from
    /// ThemeResource::Instance(), so load the themes first. The game screens draw their UI
    /// from `textures`, which must outlive the world; without them they show no pictures.
    static void RegisterAll(engine::World& world, engine::TextureStore* textures = nullptr);
    /// Every scene's name, in the order of the catalogue.
    static std::vector<std::string> Names();
};
