#include "engine/animation/ClipBuilders.h"

namespace engine {

namespace {

// A straight move and fade between two ends, at full size all the way.
AnimationClip SlideAndFade(Vector3 from, Vector3 to, float fromAlpha, float toAlpha,
                           double duration, Ease ease) {
    AnimationClip clip;
    clip.position = {{0.0, from, ease}, {duration, to}};
    clip.alpha = {{0.0, fromAlpha, ease}, {duration, toAlpha}};
    clip.scale = {{0.0, Vector3::One()}, {duration, Vector3::One()}};
    return clip;
}

}  // namespace

AnimationClip SlideAndFadeIn(Vector3 shown, Vector3 offset, double duration, Ease ease) {
    return SlideAndFade(shown + offset, shown, 0.0f, 1.0f, duration, ease);
}

AnimationClip SlideAndFadeOut(Vector3 shown, Vector3 offset, double duration, Ease ease) {
    return SlideAndFade(shown, shown + offset, 1.0f, 0.0f, duration, ease);
}

}  // namespace engine
