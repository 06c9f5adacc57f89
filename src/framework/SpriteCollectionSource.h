// Fills a sprite collection, as its copy wakes, from the paths its template names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Cloneable.h"

namespace Zarn::Core {

/// Sits beside a SpriteCollection on a template. Each copy asks TextureManager for its
/// sprites when it wakes, so a collection made after an unload gets live textures rather
/// than copies of released ones. A path the cache cannot give leaves an empty slot.
class SpriteCollectionSource : public engine::Cloneable<SpriteCollectionSource> {
  public:
    /// Paths as TextureManager takes them, in the collection's order.
    std::vector<std::string> paths;

  protected:
    void Awake() override;
};

}  // namespace Zarn::Core
