// Ready-made clips for panels that come into view and leave it.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A panel coming in: from `shown + offset` at alpha 0 to `shown` at full alpha and full
/// size, over `duration` seconds. The size is keyed too, so a panel shrunk meanwhile comes
/// back whole.
AnimationClip SlideAndFadeIn(Vector3 shown, Vector3 offset, double duration,
                             Ease ease = Ease::OutQuad);
/// The way back: from `shown` at full alpha to `shown + offset` at alpha 0.
AnimationClip SlideAndFadeOut(Vector3 shown, Vector3 offset, double duration,
                              Ease ease = Ease::InOutQuad);

}  // namespace engine
