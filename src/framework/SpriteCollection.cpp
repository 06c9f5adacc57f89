/*
 * Finds sprite collections by name and builds the ones that are missing. GetCollection first tries
 * the shared map of handles; on a miss it makes sure the template's prefab is registered,
 * instantiates it and stores a handle under the name for the next call. The two GetSprite
 * overloads then read the slots of a collection.
 */
#include "framework/SpriteCollection.h"

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "framework/SpriteCollectionTemplate.h"

namespace Zarn::Core {

std::map<std::string, engine::ObjectHandle<SpriteCollection>, std::less<>>&
SpriteCollection::AllCollections() {
    static std::map<std::string, engine::ObjectHandle<SpriteCollection>, std::less<>> collections;
    return collections;
}

SpriteCollection* SpriteCollection::GetCollection(std::string_view name) {
    auto& collections = AllCollections();
    if (const auto known = collections.find(name); known != collections.end() && known->second) {
        return known->second.Get();
    }
    engine::GameLoop* loop = engine::GameLoop::Current();
    if (loop == nullptr || !SpriteCollectionTemplate::Register(loop->GetWorld().Prefabs(), name)) {
        return nullptr;
    }
    engine::GameObject* made =
        loop->GetWorld().Instantiate(std::string(kTemplateFolder) + std::string(name));
    // At the origin, unturned (the engine keeps rotations as angles).
    made->GetTransform().SetLocalPosition({});
    made->GetTransform().SetLocalEulerAngles({});
    auto* collection = made->GetComponent<SpriteCollection>();
    if (collection == nullptr) {
        engine::GameObject::Destroy(*made);  // of no use to anyone
        return nullptr;
    }
    collection->collectionName = std::string(name);
    // A handle to a destroyed collection may still sit under this name, so the entry has to be
    // overwritten; a plain insert would keep the dead one.
    collections.insert_or_assign(std::string(name), engine::HandleOf(*collection));
    return collection;
}

const engine::Sprite* SpriteCollection::GetSprite(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size() || !sprites[index]) {
        return nullptr;
    }
    // Points into the vector's own storage, so it holds only until `sprites` is changed.
    return &*sprites[index];
}

const engine::Sprite* SpriteCollection::GetSprite(std::string_view spriteName) const {
    for (const std::optional<engine::Sprite>& sprite : sprites) {
        if (sprite && sprite->name == spriteName) {
            return &*sprite;
        }
    }
    return nullptr;
}

}  // namespace Zarn::Core
