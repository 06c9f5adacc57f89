// One pending delayed despawn of a pool.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"

namespace Zarn::Core {

/// A clone waiting to go back to its pool. The pool recycles these records, so a record
/// outlives the clone it names: the handle tells when that clone was destroyed meanwhile.
struct DelayedDestruction {
    engine::ObjectHandle<engine::GameObject> Clone;
    /// Seconds of game time left.
    float Life = 0.0f;
};

}  // namespace Zarn::Core
