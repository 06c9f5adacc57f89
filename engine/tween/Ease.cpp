/*
 * Picks one polynomial per ease and evaluates it at t, without clamping t.
 */
#include "engine/tween/Ease.h"

namespace engine {

namespace {

// The usual overshoot of a back curve: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

float OutQuad(float t) {
    // At t = 0.5 rest is 0.5 and the result is 0.75.
    const float rest = 1.0f - t;
    return 1.0f - rest * rest;
}

float InOutQuad(float t) {
    if (t < 0.5f) {
        return 2.0f * t * t;
    }
    // At t = 0.5 rest is 1 and the result is 0.5, which is also where the first half ends, so the
    // curve has no jump.
    const float rest = 2.0f - 2.0f * t;
    return 1.0f - rest * rest / 2.0f;
}

float OutBack(float t) {
    // Runs from -1 to 0. At t = 0.5 the result is 1 - 0.338 + 0.425, about 1.088, already past the
    // end.
    const float rest = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * rest * rest * rest + kBackOvershoot * rest * rest;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::OutBack:
            return OutBack(t);
    }
    return t;
}

}  // namespace engine
