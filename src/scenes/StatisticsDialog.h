// The home screen's statistics dialog: a mode and difficulty choice, the table, the chart
// and the reset with its confirmation.
#pragma once

namespace engine {
class GameObject;
class TextureStore;
}  // namespace engine

class HomeScene;

class StatisticsDialog {
  public:
    /// The dialog over a dimmed screen, inactive, with its StatisticsPanel showing the
    /// screen's chosen mode and difficulty. The confirmation popup goes over it on `canvas`.
    static engine::GameObject& Build(engine::GameObject& canvas, engine::TextureStore* textures,
                                     HomeScene& screen);
};
