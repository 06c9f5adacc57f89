// A scene: the root objects it owns and the templates that belong to it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

/// Owns its root objects (and through them every object below) and its templates. A scene
/// is filled by its builder while dormant; it wakes when the builder has finished, so the
/// builder can wire components before their Awake runs.
class Scene {
  public:
    Scene(std::string name, World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    World& GetWorld() const { return *world; }
    bool IsAwake() const { return awake; }

    /// A new active root object, last among the roots.
    GameObject& CreateObject(std::string objectName);
    /// A template owned by the scene: never found by searches, never updated, no hooks;
    /// copied with World::Instantiate. It goes away with the scene.
    GameObject& CreateTemplate(std::string objectName);

    std::size_t RootCount() const { return roots.size(); }
    GameObject& Root(std::size_t index) const { return *roots.at(index); }

  private:
    friend class GameObject;
    friend class World;

    void Wake();

    std::string name;
    World* world;  // owns the scene
    bool awake = false;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::unique_ptr<GameObject>> templates;
};

}  // namespace engine
