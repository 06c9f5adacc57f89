/*
 * Finds loaded objects by name, tag or runtime type by collecting candidates from the current
 * loop's world and filtering them. The single-result tag and type searches take the front of the
 * matching list search, so world order decides which match wins. With no loop the lists are empty,
 * and the single forms therefore throw.
 */
#include "framework/SceneObjectHelper.h"

#include <string>

#include "engine/core/GameLoop.h"

namespace Zarn::Extensions {

const engine::World* SceneObjectHelper::LoadedWorld() {
    engine::GameLoop* loop = engine::GameLoop::Current();
    return loop ? &loop->GetWorld() : nullptr;
}

std::vector<engine::GameObject*> SceneObjectHelper::AllObjects() {
    std::vector<engine::GameObject*> objects;
    if (const engine::World* world = LoadedWorld()) {
        world->Walk(true, [&objects](engine::GameObject& object) {
            objects.push_back(&object);
            // Returning false lets the walk go on to the next object, so the list ends up
            // complete.
            return false;
        });
    }
    return objects;
}

void SceneObjectHelper::NotFound(std::string_view operation, std::string_view what) {
    throw std::runtime_error("SceneObjectHelper::" + std::string(operation) + " : no " +
                             std::string(what) + " found");
}

engine::GameObject& SceneObjectHelper::Find(std::string_view name) {
    for (engine::GameObject* object : AllObjects()) {
        if (object->Name() == name) {
            return *object;
        }
    }
    // NotFound always throws and is declared noreturn, so no return statement has to follow.
    NotFound("Find", "object named '" + std::string(name) + "'");
}

std::vector<engine::GameObject*> SceneObjectHelper::FindObjectsOfType(const std::type_info& t) {
    if (t == typeid(engine::GameObject)) {
        return AllObjects();
    }
    // Components are of the kind but are no objects: each one found counts as null.
    std::vector<engine::GameObject*> entries;
    for (const engine::Component* component : FindObjectsOfType<engine::Component>()) {
        // The dereference yields the component's runtime class, so a class derived from `t` does
        // not match here, unlike in the template search.
        if (typeid(*component) == t) {
            entries.push_back(nullptr);
        }
    }
    return entries;
}

engine::GameObject* SceneObjectHelper::FindObjectOfType(const std::type_info& t) {
    const std::vector<engine::GameObject*> found = FindObjectsOfType(t);
    if (found.empty()) {
        NotFound("FindObjectOfType", std::string("object of type ") + t.name());
    }
    // For a component type this is null even though something was found; the absence of a match is
    // reported by the exception instead.
    return found.front();
}

engine::GameObject& SceneObjectHelper::FindSceneObjectWithTag(std::string_view tag) {
    std::vector<engine::GameObject*> found = FindSceneObjectsWithTag(tag);
    if (found.empty()) {
        NotFound("FindSceneObjectWithTag", "object tagged '" + std::string(tag) + "'");
    }
    return *found.front();
}

std::vector<engine::GameObject*> SceneObjectHelper::FindSceneObjectsWithTag(std::string_view tag) {
    std::vector<engine::GameObject*> tagged;
    for (engine::GameObject* object : AllObjects()) {
        if (object->CompareTag(tag)) {
            tagged.push_back(object);
        }
    }
    return tagged;
}

}  // namespace Zarn::Extensions
