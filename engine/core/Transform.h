// Where an object is: local position, rotation and scale, and its place in the hierarchy.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

/// The transform of a GameObject; every object has exactly one. The hierarchy itself is
/// held by the objects (a parent owns its children); the transform is its view of it.
/// World conversion uses the parents' scale and their rotation about z, which is all a
/// 2D game needs.
class Transform {
  public:
    explicit Transform(GameObject& object) : object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return *object; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    /// Euler angles in degrees.
    Vector3 LocalEulerAngles() const { return localEulerAngles; }
    void SetLocalEulerAngles(Vector3 value) { localEulerAngles = value; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }

    /// The position in world space, through the parent chain.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// A point given in this transform's local space, in world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// The parent's transform, or null for a root.
    Transform* Parent() const;
    /// Moves the object under `parent` (null: to the root of its scene), last among the
    /// children. With `worldPositionStays` the world position is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    /// The child at `index` in order; the index must be below ChildCount().
    Transform& GetChild(std::size_t index) const;
    /// The first direct child with the name, or null.
    Transform* Find(std::string_view name) const;
    /// The position among the siblings (roots: among the scene's roots).
    std::size_t SiblingIndex() const;
    /// Moves the object to `index` among its siblings (clamped to the last place).
    void SetSiblingIndex(std::size_t index);

  private:
    GameObject* object;  // the owner of this transform
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();
};

}  // namespace engine
