// Sprite collection templates written as data files by the asset tools.
#pragma once

#include <string_view>

namespace engine {
class PrefabRegistry;
}

namespace Zarn::Core {

/// The template of collection N is the file "lang/common/Templates/SpriteCollections/N.json",
/// {"folderName": text, "sprites": [path, ...]}, each path taken by TextureManager when a
/// copy wakes (see SpriteCollectionSource).
class SpriteCollectionTemplate {
  public:
    /// Registers the prefab of a collection from its file, unless one is registered
    /// already; false when neither a prefab nor a file exists.
    static bool Register(engine::PrefabRegistry& prefabs, std::string_view name);
};

}  // namespace Zarn::Core
