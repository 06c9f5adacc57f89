/*
 * Converts points between local and world space by recursing along the parent chain, and edits the
 * hierarchy through the owning GameObject. Nothing is cached: world positions are computed from
 * the local values at each call, so moving a parent moves its descendants without further work.
 * Reparenting and reordering go through the object's owning lists, because those hold the
 * unique_ptrs.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

Vector3 RotateZ(Vector3 point, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

}  // namespace

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    // Scale, then rotate, then translate: with scale 2, 90 degrees and position (5, 0), the point
    // (1, 0) becomes (2, 0), (0, 2), then (5, 2).
    Vector3 inParent = RotateZ(scaled, localEulerAngles.z) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // The inverse undoes the outermost parent first, then this transform's translation, rotation
    // and scale, the reverse of TransformPoint.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = RotateZ(inParent - localPosition, -localEulerAngles.z);
    // A zero scale has no inverse; that axis yields 0 rather than infinity or NaN.
    auto divide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
    return {divide(unrotated.x, localScale.x), divide(unrotated.y, localScale.y),
            divide(unrotated.z, localScale.z)};
}

Transform* Transform::Parent() const {
    GameObject* parent = object->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        object->MoveUnder(parent ? &parent->Object() : nullptr);
        return;
    }
    // Read before the move, since Position depends on the current parent.
    const Vector3 world = Position();
    if (object->MoveUnder(parent ? &parent->Object() : nullptr)) {
        SetPosition(world);
    }
}

std::size_t Transform::ChildCount() const {
    return object->children.size();
}

Transform& Transform::GetChild(std::size_t index) const {
    return object->children.at(index)->GetTransform();
}

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : object->children) {
        if (child->Name() == name && !child->IsDestroyed()) {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

std::size_t Transform::SiblingIndex() const {
    const auto* list = object->OwningList();
    return list ? object->IndexIn(*list) : 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto* siblings = object->OwningList();
    if (!siblings) {
        return;
    }
    auto& list = *siblings;
    // The index counts places after removal: moving A to 1 in A, B, C leaves B, C and then gives
    // B, A, C.
    std::unique_ptr<GameObject> released = object->Release();
    list.insert(list.begin() + std::min(index, list.size()), std::move(released));
}

}  // namespace engine
