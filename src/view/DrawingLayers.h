// The sorting layers of the board view, bottom to top.
#pragma once

namespace DrawingLayers {

/// The cards and the hint markers.
inline constexpr int kDefault = 0;
/// "Foreground": the connection line, which must lie over the cards.
inline constexpr int kForeground = 1;

}  // namespace DrawingLayers
