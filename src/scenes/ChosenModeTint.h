// Shows which mode of the home screen's mode choice is picked.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/GameMode.h"

class HomeScene;

namespace engine {
class Image;
}  // namespace engine

/// On a mode's row: each tick tints the row's image `chosen` while the screen's gameMode is
/// the row's mode and `other` otherwise, so the row follows every change of the mode.
class ChosenModeTint : public engine::Component {
  public:
    ChosenModeTint() { SetLateUpdates(true); }

    // Settings; the screen and the image are borrowed from the scene.
    const HomeScene* screen = nullptr;
    engine::Image* image = nullptr;
    GameMode mode = GameMode::Leisure;
    engine::Color chosen;
    engine::Color other;

  protected:
    void LateUpdate() override;
};
