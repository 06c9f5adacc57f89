// Every scene of the game, by name.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

class SceneCatalog {
  public:
    /// A scene with nothing in it, for runs that only need the engine.
    static constexpr const char* kEmpty = "Empty";

    /// Registers each scene's builder with the world. Scenes that show cards take them from
    /// ThemeResource::Instance(), so load the themes first.
    static void RegisterAll(engine::World& world);
    /// Every scene's name, in the order of the catalogue.
    static std::vector<std::string> Names();
};
