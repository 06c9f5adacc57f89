#include "engine/core/Collider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

// A box or circle is symmetric about its centre, so its bounds are centred on it however
// the object turns.
Vector3 BoxCollider2D::BoundsCenter() const {
    return GetTransform().TransformPoint(offset);
}

Vector3 CircleCollider2D::BoundsCenter() const {
    return GetTransform().TransformPoint(offset);
}

Vector3 PolygonCollider2D::BoundsCenter() const {
    if (points.empty()) {
        return GetTransform().Position();
    }
    Vector3 low = GetTransform().TransformPoint(points.front());
    Vector3 high = low;
    for (const Vector3& point : points) {
        const Vector3 world = GetTransform().TransformPoint(point);
        low = {std::min(low.x, world.x), std::min(low.y, world.y), 0.0f};
        high = {std::max(high.x, world.x), std::max(high.y, world.y), 0.0f};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
}

}  // namespace engine
