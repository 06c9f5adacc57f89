/*
 * Measures a clip by its longest track, keyless ones counting 0.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

double AnimationClip::Length() const {
    return std::max({position.EndTime(), scale.EndTime(), alpha.EndTime()});
}

}  // namespace engine
