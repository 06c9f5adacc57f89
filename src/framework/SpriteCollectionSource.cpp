/*
 * Refills the sprite list of the SpriteCollection on the same object, loading each path through
 * the shared TextureManager.
 */
#include "framework/SpriteCollectionSource.h"

#include "engine/core/GameObject.h"
#include "framework/SpriteCollection.h"
#include "framework/TextureManager.h"

namespace Zarn::Core {

void SpriteCollectionSource::Awake() {
    auto* collection = Object().GetComponent<SpriteCollection>();
    if (collection == nullptr) {
        return;
    }
    collection->sprites.clear();
    for (const std::string& path : paths) {
        const engine::Sprite* sprite = TextureManager::Instance().LoadTexture(path);
        // A failed path still takes a slot, so index i keeps matching paths[i].
        collection->sprites.push_back(sprite ? std::optional(*sprite) : std::nullopt);
    }
}

}  // namespace Zarn::Core
