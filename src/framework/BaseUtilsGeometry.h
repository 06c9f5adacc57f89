// Segment intersection, collider outlines and rotation about a pivot.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Vec2.h"

namespace engine {
class Collider2D;
}

namespace Zarn::Core::BaseUtils {

/// A segment from p1 to p2.
struct LineSegment2D {
    engine::Vec2 p1;
    engine::Vec2 p2;
};

/// Whether segment p–p2 meets segment q–q2. On a single crossing point `intersection`
/// holds it; otherwise it is (0, 0). Segments on one line meet only when they overlap and
/// `considerCollinearOverlapAsIntersect` is set, and then `intersection` stays (0, 0).
bool LineSegmentIntersect(engine::Vec2 p, engine::Vec2 p2, engine::Vec2 q, engine::Vec2 q2,
                          engine::Vec2& intersection,
                          bool considerCollinearOverlapAsIntersect = false);
bool LineSegmentIntersect(const LineSegment2D& a, const LineSegment2D& b,
                          engine::Vec2& intersection,
                          bool considerCollinearOverlapAsIntersect = false);

/// `point` turned about `pivot` by Euler angles in degrees: about z, then x, then y.
engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                       engine::Vector3 angles);

/// The outline of a box or polygon collider in world space, closed; none for a circle.
/// A box turns with its object's rotation about its origin but ignores its offset and its
/// parents' scale. Throws std::invalid_argument for a polygon without points or an
/// unknown kind of collider.
std::optional<std::vector<LineSegment2D>> GetColliderEdges(const engine::Collider2D& col);

/// Whether the outlines of the two colliders cross; `collisionPoint` gets the first
/// crossing found (edges of `col` in order, each against those of `otherCol`). With a
/// circle on either side nothing is tested and `collisionPoint` is the centre of the
/// bounds of `otherCol`.
bool DetectCollisionPoint(const engine::Collider2D& col, const engine::Collider2D& otherCol,
                          engine::Vec2& collisionPoint);

}  // namespace Zarn::Core::BaseUtils
