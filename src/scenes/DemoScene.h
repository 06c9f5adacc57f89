// The scene of the demo: a Leisure game screen that plays itself.
#pragma once

namespace engine {
class Scene;
class TextureStore;
}  // namespace engine

class DemoScene {
  public:
    /// The Leisure game screen (GameModeScene), its root named like the scene, a TapMarker,
    /// then the DemoPlayer last of all, so that it keeps the demo's stored data until every other
    /// object of the scene is gone.
    static void Build(engine::Scene& scene, engine::TextureStore* textures);
};
