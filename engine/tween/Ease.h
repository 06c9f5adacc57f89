// Easing curves: how far a tween's value has moved at a given share of its time.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    OutQuad,    // fast start, gentle stop; the default
    InOutQuad,  // gentle start and stop
    OutBack,    // overshoots a little and settles: dialogs "pop"
};

/// The ease of a tween that was given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased share for a share of time t in [0, 1]. Every curve gives exactly 0 at 0 and
/// exactly 1 at 1; OutBack goes above 1 on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine
