/*
 * Turns box and polygon colliders into closed lists of world-space edges and tests those edges
 * pairwise for a crossing. DetectCollisionPoint drives this: it gets both outlines from
 * GetColliderEdges and hands each pair to LineSegmentIntersect until one meets. The work is done
 * in the x-y plane, and z is dropped once the corners are in world space. Nothing is cached, so
 * each call rebuilds both outlines.
 */
#include "framework/BaseUtilsGeometry.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Collider2D.h"
#include "engine/core/GameObject.h"
#include "framework/ClassExtensions.h"

namespace Zarn::Core::BaseUtils {
namespace {

using engine::Vec2;
using engine::Vector3;
using Zarn::Extensions::ClassExtensions;

// Both ends count as inside, so segments that only touch at an end point still meet.
bool Within(float value, float low, float high) {
    return low <= value && value <= high;
}

// Turns (a, b) by `degrees`; the two axes say which plane of the point turns.
void Turn(float& a, float& b, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Both results are computed before a or b is written, since each needs the two old values.
    // Turning (1, 0) by 90 degrees gives (0, 1).
    const double newA = a * c - b * s;
    const double newB = a * s + b * c;
    a = static_cast<float>(newA);
    b = static_cast<float>(newB);
}

Vec2 Flat(Vector3 point) {
    return {point.x, point.y};
}

// The engine turns children with their parents about z only.
Vector3 WorldEulerAngles(const engine::Transform& transform) {
    Vector3 angles = transform.LocalEulerAngles();
    // Only z is summed, while x and y stay the object's own. A child at z 30 under a parent at 45
    // gets 75, and the sum is not wrapped at 360.
    for (const engine::Transform* up = transform.Parent(); up; up = up->Parent()) {
        angles.z += up->LocalEulerAngles().z;
    }
    return angles;
}

// Needs at least one corner, because back() and front() are undefined on an empty vector. A list
// of n corners gives n edges.
std::vector<LineSegment2D> ClosedOutline(const std::vector<Vec2>& corners) {
    std::vector<LineSegment2D> edges;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        edges.push_back({corners[i], corners[i + 1]});
    }
    edges.push_back({corners.back(), corners.front()});
    return edges;
}

std::vector<LineSegment2D> BoxEdges(const engine::BoxCollider2D& box) {
    const engine::Transform& transform = box.GetTransform();
    const Vector3 centre = transform.Position();
    const Vector3 scale = transform.LocalScale();
    // Half the scaled size: a width of 2 at scale 3 reaches 3 to each side of the centre.
    const float hx = box.size.x * scale.x * 0.5f;
    const float hy = box.size.y * scale.y * 0.5f;
    const Vector3 angles = WorldEulerAngles(transform);
    std::vector<Vec2> corners;
    // The corners follow the perimeter; in another order the joined edges would include diagonals.
    // Each is turned about the origin first and moved to the centre afterwards.
    for (const Vec2 corner : {Vec2{-hx, -hy}, Vec2{-hx, hy}, Vec2{hx, hy}, Vec2{hx, -hy}}) {
        const Vector3 turned = RotatePointAroundPivot({corner.x, corner.y, 0.0f}, {}, angles);
        corners.push_back(Flat(turned + centre));
    }
    return ClosedOutline(corners);
}

std::vector<LineSegment2D> PolygonEdges(const engine::PolygonCollider2D& polygon) {
    // Rejected here because ClosedOutline cannot take an empty list.
    if (polygon.points.empty()) {
        throw std::invalid_argument("BaseUtils::GetColliderEdges : a polygon without points");
    }
    std::vector<Vec2> corners;
    for (const Vector3& point : polygon.points) {
        corners.push_back(Flat(polygon.GetTransform().TransformPoint(point)));
    }
    return ClosedOutline(corners);
}

}  // namespace

bool LineSegmentIntersect(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, Vec2& intersection,
                          bool considerCollinearOverlapAsIntersect) {
    // Cleared first, so a result without a crossing point does not leave the caller's earlier
    // value in place.
    intersection = {};
    const Vec2 r = p2 - p;
    const Vec2 s = q2 - q;
    const float rxs = ClassExtensions::Cross(r, s);
    const float qpxr = ClassExtensions::Cross(q - p, r);
    if (ClassExtensions::IsZero(rxs) && ClassExtensions::IsZero(qpxr)) {
        return considerCollinearOverlapAsIntersect &&
               (Within(ClassExtensions::Dot(q - p, r), 0.0f, ClassExtensions::Dot(r, r)) ||
                Within(ClassExtensions::Dot(p - q, s), 0.0f, ClassExtensions::Dot(s, s)));
    }
    // Parallel segments on different lines leave here, before the divisions by rxs.
    if (ClassExtensions::IsZero(rxs)) {
        return false;
    }
    // t and u are the fractions along the first and second segment where their lines cross. For
    // (0, 0)–(4, 0) and (1, -1)–(1, 3) both are 0.25, which puts the crossing at (1, 0).
    const float t = ClassExtensions::Cross(q - p, s) / rxs;
    const float u = qpxr / rxs;
    if (!Within(t, 0.0f, 1.0f) || !Within(u, 0.0f, 1.0f)) {
        return false;  // a NaN fails both tests too
    }
    intersection = p + r * t;
    return true;
}

bool LineSegmentIntersect(const LineSegment2D& a, const LineSegment2D& b, Vec2& intersection,
                          bool considerCollinearOverlapAsIntersect) {
    return LineSegmentIntersect(a.p1, a.p2, b.p1, b.p2, intersection,
                                considerCollinearOverlapAsIntersect);
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    Vector3 d = point - pivot;
    // The order matters: (1, 0, 0) with angles (90, 0, 90) goes to (0, 1, 0) about z and then to
    // (0, 0, 1) about x, whereas x first would end at (0, 1, 0). The axis pairs are cyclic (xy,
    // yz, zx), so all three turns have the same sense.
    Turn(d.x, d.y, angles.z);
    Turn(d.y, d.z, angles.x);
    Turn(d.z, d.x, angles.y);
    return d + pivot;
}

std::optional<std::vector<LineSegment2D>> GetColliderEdges(const engine::Collider2D& col) {
    // A circle is an expected kind without edges and gives no outline, while an unknown kind
    // throws at the end.
    if (dynamic_cast<const engine::CircleCollider2D*>(&col)) {
        return std::nullopt;
    }
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&col)) {
        return BoxEdges(*box);
    }
    if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&col)) {
        return PolygonEdges(*polygon);
    }
    throw std::invalid_argument("BaseUtils::GetColliderEdges : unsupported collider " +
                                col.TypeName());
}

bool DetectCollisionPoint(const engine::Collider2D& col, const engine::Collider2D& otherCol,
                          Vec2& collisionPoint) {
    // This value survives only when an outline is missing, since every segment test below
    // overwrites it.
    collisionPoint = Flat(otherCol.BoundsCenter());
    const auto edges = GetColliderEdges(col);
    const auto otherEdges = GetColliderEdges(otherCol);
    if (!edges || !otherEdges) {
        return false;
    }
    for (const LineSegment2D& edge : *edges) {
        for (const LineSegment2D& other : *otherEdges) {
            if (LineSegmentIntersect(edge, other, collisionPoint, true)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Zarn::Core::BaseUtils
