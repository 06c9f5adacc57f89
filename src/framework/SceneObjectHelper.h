// Searches of every loaded object, inactive ones included, that never return a template.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zarn::Extensions {

/// Searches run over the world of the current loop in its search order (the active scene,
/// then the kept objects); the engine's walk never visits templates. Without a loop nothing
/// is loaded. The single forms throw std::runtime_error when nothing matches.
class SceneObjectHelper {
  public:
    /// A template is an object outside every scene; a component is one when its object is.
    static bool IsTemplate(const engine::GameObject& o) { return o.IsTemplate(); }
    static bool IsTemplate(const engine::Component& o) { return o.Object().IsTemplate(); }
    /// Anything that is neither an object nor a component is no template.
    template <class T>
    requires(!std::is_base_of_v<engine::Component, T> &&
             !std::is_same_v<T, engine::GameObject>) static bool IsTemplate(const T& /*o*/) {
        return false;
    }

    /// The first object named exactly `name`.
    static engine::GameObject& Find(std::string_view name);

    /// The first object whose kind is exactly `t`: typeid(engine::GameObject) for objects,
    /// else a component's class. A component found comes back as null, for only objects are
    /// returned; throws when none.
    static engine::GameObject* FindObjectOfType(const std::type_info& t);
    /// Every such object, with a null entry for each component found.
    static std::vector<engine::GameObject*> FindObjectsOfType(const std::type_info& t);
    /// The first object (T = engine::GameObject) or component of class T or derived from it.
    template <class T>
    static T& FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

    static engine::GameObject& FindSceneObjectWithTag(std::string_view tag);
    static std::vector<engine::GameObject*> FindSceneObjectsWithTag(std::string_view tag);

  private:
    /// The current loop's world, or null when no loop runs.
    static const engine::World* LoadedWorld();
    /// Every live object in search order, inactive ones included.
    static std::vector<engine::GameObject*> AllObjects();
    [[noreturn]] static void NotFound(std::string_view operation, std::string_view what);
};

template <class T>
T& SceneObjectHelper::FindObjectOfType() {
    std::vector<T*> found = FindObjectsOfType<T>();
    if (found.empty()) {
        NotFound("FindObjectOfType", std::string("object of type ") + typeid(T).name());
    }
    return *found.front();
}

template <class T>
std::vector<T*> SceneObjectHelper::FindObjectsOfType() {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return AllObjects();
    } else {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "FindObjectsOfType looks for objects or components");
        const engine::World* world = LoadedWorld();
        return world ? world->FindComponents<T>(true) : std::vector<T*>{};
    }
}

}  // namespace Zarn::Extensions
