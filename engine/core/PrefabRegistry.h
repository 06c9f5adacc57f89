// Templates made on demand by resource path, from registered builder functions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Maps a resource path ("Templates/Card") to a function that fills a template object.
/// The template is built once, on first use, and kept; instantiation copies it.
class PrefabRegistry {
  public:
    using Builder = std::function<void(GameObject& prefab)>;

    PrefabRegistry();
    ~PrefabRegistry();
    PrefabRegistry(const PrefabRegistry&) = delete;
    PrefabRegistry& operator=(const PrefabRegistry&) = delete;

    /// Registers or replaces the builder of a path (a replaced template is built anew).
    void Register(std::string path, Builder builder);
    bool Has(std::string_view path) const;
    /// The template of the path, or null when none is registered.
    const GameObject* Load(std::string_view path);
    /// The registered paths directly inside a folder ("Templates/" or "Templates"), not in
    /// its subfolders, in name order.
    std::vector<std::string> PathsIn(std::string_view folder) const;

  private:
    struct Entry {
        Builder builder;
        std::unique_ptr<GameObject> prefab;  // built on first Load
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
