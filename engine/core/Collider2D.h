// 2D collision shapes attached to objects: a box, a circle and a polygon.
#pragma once

#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The shape of an object in its local space (x and y; z is ignored). The engine has no
/// physics: shapes are data that game code queries, such as outlines and bounds.
class Collider2D : public Component {
  public:
    /// The centre of the axis-aligned box around the shape in world space.
    virtual Vector3 BoundsCenter() const = 0;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
};

/// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vector3 size{1.0f, 1.0f, 0.0f};
    Vector3 offset;

    Vector3 BoundsCenter() const override;
};

/// A circle of `radius` centred on `offset`.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;
    Vector3 offset;

    Vector3 BoundsCenter() const override;
};

/// A closed outline through `points`, in order.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
  public:
    std::vector<Vector3> points;

    /// The origin's world position when there are no points.
    Vector3 BoundsCenter() const override;
};

}  // namespace engine
