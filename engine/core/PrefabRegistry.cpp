/*
 * Keeps builders in a map ordered by path and turns them into templates lazily. Registering stores
 * a builder with no template; the first Load builds one and later calls return that same object.
 * The ordering also serves PathsIn, which scans only the run of paths sharing the folder prefix.
 */
#include "engine/core/PrefabRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

PrefabRegistry::PrefabRegistry() = default;

PrefabRegistry::~PrefabRegistry() = default;

void PrefabRegistry::Register(std::string path, Builder builder) {
    // Overwriting an entry frees its template, so pointers from an earlier Load of this path
    // dangle.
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
        // "Templates/Card" gives "Card". Without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        std::string name(path.substr(path.find_last_of('/') + 1));
        entry->second.prefab = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        entry->second.builder(*entry->second.prefab);
    }
    return entry->second.prefab.get();
}

std::vector<std::string> PrefabRegistry::PathsIn(std::string_view folder) const {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    std::vector<std::string> paths;
    for (auto entry = entries.lower_bound(prefix);
         entry != entries.end() && entry->first.starts_with(prefix); ++entry) {
        if (entry->first.find('/', prefix.size()) == std::string::npos) {
            paths.push_back(entry->first);
        }
    }
    return paths;
}

}  // namespace engine
