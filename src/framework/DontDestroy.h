// Keeps its object across scene loads.
#pragma once

#include "engine/core/Cloneable.h"

namespace Zarn::Core {

/// Marks its object, when it is created, to survive scene changes. The engine keeps whole
/// trees, so an object below a root keeps that root (and all below it) too.
class DontDestroy : public engine::Cloneable<DontDestroy> {
  protected:
    void Awake() override;
};

}  // namespace Zarn::Core
