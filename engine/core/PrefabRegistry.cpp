#include "engine/core/PrefabRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

PrefabRegistry::PrefabRegistry() = default;

PrefabRegistry::~PrefabRegistry() = default;

void PrefabRegistry::Register(std::string path, Builder builder) {
    entries[std::move(path)] = Entry{std::move(builder), nullptr};
}

bool PrefabRegistry::Has(std::string_view path) const {
    return entries.contains(path);
}

const GameObject* PrefabRegistry::Load(std::string_view path) {
    auto entry = entries.find(path);
    if (entry == entries.end()) {
        return nullptr;
    }
    if (!entry->second.prefab) {
        std::string name(path.substr(path.find_last_of('/') + 1));
        entry->second.prefab = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        entry->second.builder(*entry->second.prefab);
    }
    return entry->second.prefab.get();
}

}  // namespace engine
