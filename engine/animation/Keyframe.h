// One key of an animation track: a value at a time, and the curve to the next key.
#pragma once

#include "engine/tween/Ease.h"

namespace engine {

template <class T>
struct Keyframe {
    double time = 0.0;  // seconds from the start of the clip
    T value{};
    /// How the value moves from this key to the next one; unused on the last key.
    Ease ease = Ease::Linear;
};

}  // namespace engine
