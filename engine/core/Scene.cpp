#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, World& world) : name(std::move(name)), world(&world) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(objectName)));
    object->scene = this;
    GameObject& created = *object;
    roots.push_back(std::move(object));
    return created;
}

GameObject& Scene::CreateTemplate(std::string objectName) {
    templates.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(objectName))));
    return *templates.back();
}

void Scene::Wake() {
    awake = true;
    // Over a copy: an Awake may move its root to the kept objects, which shifts the roots
    // after it, or create more roots (already live, so they need no waking here).
    std::vector<GameObject*> waking;
    waking.reserve(roots.size());
    for (const auto& root : roots) {
        waking.push_back(root.get());
    }
    for (GameObject* root : waking) {
        if (!root->IsDestroyed()) {
            root->WakeTree(root->ActiveSelf());
        }
    }
}

}  // namespace engine
