// The home screen's mode choice: the four modes with a line on each and their best scores,
// and the two difficulty buttons that start the chosen one.
#pragma once

namespace engine {
class GameObject;
class TextureStore;
}  // namespace engine

class HomeScene;

class HomeModeChoice {
  public:
    /// Builds the choice under `parent` (a screen-sized UI object) on the right half of the
    /// screen. The best scores are read from the store now, as the scene is built.
    static void Build(engine::GameObject& parent, engine::TextureStore* textures,
                      HomeScene& screen);
};
