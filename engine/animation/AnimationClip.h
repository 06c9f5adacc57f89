// A clip: how an object's local position, local scale and alpha change over time.
#pragma once

#include "engine/animation/KeyTrack.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A track without keys leaves its value alone. Alpha scales each graphic's own alpha
/// (see TreeAlpha): 1 shows it as authored, 0 hides it.
struct AnimationClip {
    KeyTrack<Vector3> position;  // local
    KeyTrack<Vector3> scale;     // local
    KeyTrack<float> alpha;

    /// The time of the latest key of any track.
    double Length() const;
};

}  // namespace engine
