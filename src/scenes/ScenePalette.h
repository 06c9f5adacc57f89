// The colours of the game screens: a deep blue room, light panels and one warm accent.
#pragma once

#include "engine/render/Color.h"

namespace ScenePalette {

inline constexpr engine::Color kBackground{0.09f, 0.13f, 0.22f, 1.0f};
inline constexpr engine::Color kBar{0.14f, 0.19f, 0.31f, 1.0f};
inline constexpr engine::Color kBarTrack{0.06f, 0.09f, 0.16f, 1.0f};
inline constexpr engine::Color kClock{0.99f, 0.69f, 0.22f, 1.0f};
inline constexpr engine::Color kButton{0.18f, 0.62f, 0.86f, 1.0f};
inline constexpr engine::Color kButtonQuiet{0.36f, 0.42f, 0.55f, 1.0f};
inline constexpr engine::Color kBadge{0.93f, 0.29f, 0.33f, 1.0f};
inline constexpr engine::Color kPanel{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr engine::Color kPanelText{0.12f, 0.16f, 0.26f, 1.0f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
/// The popups' overlay: the game stays visible, but clearly behind.
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
/// A chosen card's frame: bright orange on every theme's pictures.
inline constexpr engine::Color kChosen{1.0f, 0.5f, 0.0f, 1.0f};

}  // namespace ScenePalette
