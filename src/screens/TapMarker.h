// A dot where a tap lands, fading away: taps that no hand makes are seen all the same.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/ScreenPoint.h"

/// Sits beside a SpriteRenderer (its picture, made by the scene) and shows it over the board
/// at a tapped point, then fades it out.
class TapMarker : public engine::Component {
  public:
    /// How long the dot takes to fade.
    static constexpr double kFadeSeconds = 0.45;
    /// The dot's side, as a part of the screen's height.
    static constexpr float kScreenFraction = 1.0f / 24.0f;
    /// Above the cards, their frames, the hint markers and the line.
    static constexpr int kOrderInLayer = 10;

    /// Shows the dot at `point` (window pixels), whole, and starts its fade; nothing
    /// without a camera or a picture.
    void ShowAt(engine::ScreenPoint point);
};
