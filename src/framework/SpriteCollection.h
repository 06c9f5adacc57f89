// An ordered list of sprites on a scene object, made from templates by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/Sprite.h"

namespace Zarn::Core {

/// Collections live as scene objects; the class-wide map remembers them by name and treats
/// a destroyed one as missing.
class SpriteCollection : public engine::Cloneable<SpriteCollection> {
  public:
    /// The prefab path of a collection's template is this followed by its name.
    static constexpr std::string_view kTemplateFolder = "Templates/SpriteCollections/";

    /// Setting: the pictures in order; an empty slot is a picture that could not be had.
    std::vector<std::optional<engine::Sprite>> sprites;
    /// The name the collection was loaded under.
    std::string collectionName;
    /// Setting, read by nothing.
    std::string folderName;

    /// The live collection of that name, else one made from its template at the origin;
    /// null when there is no template or it has no SpriteCollection. Needs a game loop.
    static SpriteCollection* GetCollection(std::string_view name);
    /// The collections by name; an entry whose object is destroyed counts as missing.
    static std::map<std::string, engine::ObjectHandle<SpriteCollection>, std::less<>>&
    AllCollections();

    /// The sprite at the index; null when it is out of range or its slot is empty.
    const engine::Sprite* GetSprite(int index) const;
    /// The first sprite present whose name is exactly `spriteName`; null when none is.
    const engine::Sprite* GetSprite(std::string_view spriteName) const;
};

}  // namespace Zarn::Core
