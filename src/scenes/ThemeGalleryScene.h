// A scene that shows every card theme at once, so a person can judge the pictures.
#pragma once

namespace engine {
class Scene;
}

class ThemeResource;

/// Builds "ThemeGallery": each theme's name, avatar and 30 pictures in a grid, a sample
/// of the red connection line and two filled bars. The themes must be loaded already.
class ThemeGalleryScene {
  public:
    static constexpr const char* kName = "ThemeGallery";

    static void Build(engine::Scene& scene, const ThemeResource& themes);
};
