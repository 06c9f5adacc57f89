// Linear blending between two numbers, as the layout and the image slicing use it.
#pragma once

namespace engine {

/// `from` at t = 0, `to` at t = 1, in single precision in this order of operations.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace engine
