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
    // By index: an Awake may create more roots (already live, so waking them is a no-op).
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]->IsDestroyed()) {
            roots[i]->WakeTree(roots[i]->ActiveSelf());
        }
    }
}

}  // namespace engine
