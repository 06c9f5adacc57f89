#include "engine/backend/sdl/render/UprightFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// In pixels: well below what a pixel's coverage can show, well above float noise at 4K.
constexpr float kTolerance = 1e-3f;
// The check compares every pair of triangles; a frame needs far fewer.
constexpr std::size_t kMostIndices = 3 * 16;

using Triangle = std::array<Vec2, 3>;

struct Bounds {
    Vec2 min;
    Vec2 max;

    bool HasCorner(Vec2 point) const {
        return (point.x == min.x || point.x == max.x) && (point.y == min.y || point.y == max.y);
    }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
    std::array<Vec2, 4> Corners() const {
        return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
    }
    Rect ToRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

/// The smallest rectangle around the points; nothing when there are none.
std::optional<Bounds> BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) {
        return std::nullopt;
    }
    Bounds bounds{points[0], points[0]};
    for (const Vec2 point : points) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

float TriangleArea(const Triangle& t) {
    return std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) *
           0.5f;
}

/// Whether an edge of `a` has every point of `b` on its outer side or on its line.
bool EdgeSeparates(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 from = a[i];
        const Vec2 to = a[(i + 1) % a.size()];
        const Vec2 normal{to.y - from.y, from.x - to.x};
        const auto side = [&](Vec2 p) {
            return normal.x * (p.x - from.x) + normal.y * (p.y - from.y);
        };
        // Which side is outside depends on the winding; take the one away from a's points.
        const float inside = side(a[(i + 2) % a.size()]);
        const float length = std::hypot(normal.x, normal.y);
        if (length == 0.0f) {
            continue;
        }
        const bool allOutside = std::all_of(b.begin(), b.end(), [&](Vec2 p) {
            return side(p) * std::copysign(1.0f, inside) <= kTolerance * length;
        });
        if (allOutside) {
            return true;
        }
    }
    return false;
}

/// Whether two convex polygons share no inner point (touching along an edge is allowed).
bool InteriorsApart(std::span<const Vec2> a, std::span<const Vec2> b) {
    return EdgeSeparates(a, b) || EdgeSeparates(b, a);
}

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles.push_back({mesh.vertices[mesh.indices[i]].position,
                             mesh.vertices[mesh.indices[i + 1]].position,
                             mesh.vertices[mesh.indices[i + 2]].position});
    }
    return triangles;
}

/// Triangles inside `outer` (their corners are), none over `hole` or another, that together
/// are as large as the area between: then they cover it exactly.
bool TilesBetween(const std::vector<Triangle>& triangles, const Bounds& outer, const Bounds& hole) {
    const std::array<Vec2, 4> holeCorners = hole.Corners();
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (!InteriorsApart(triangles[i], holeCorners)) {
            return false;
        }
        for (std::size_t j = i + 1; j < triangles.size(); ++j) {
            if (!InteriorsApart(triangles[i], triangles[j])) {
                return false;
            }
        }
        area += TriangleArea(triangles[i]);
    }
    const float between = outer.Area() - hole.Area();
    return std::abs(area - between) <= kTolerance * std::max(1.0f, between);
}

}  // namespace

std::array<Rect, 4> UprightFrame::Bands() const {
    const float right = outer.x + outer.width;
    const float bottom = outer.y + outer.height;
    const float holeRight = hole.x + hole.width;
    const float holeBottom = hole.y + hole.height;
    return {Rect{outer.x, outer.y, outer.width, hole.y - outer.y},
            Rect{outer.x, holeBottom, outer.width, bottom - holeBottom},
            Rect{outer.x, hole.y, hole.x - outer.x, hole.height},
            Rect{holeRight, hole.y, right - holeRight, hole.height}};
}

std::optional<UprightFrame> FindUprightFrame(const Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() % 3 != 0 ||
        mesh.indices.size() > kMostIndices ||
        std::any_of(mesh.indices.begin(), mesh.indices.end(),
                    [&](uint32_t i) { return i >= mesh.vertices.size(); })) {
        return std::nullopt;
    }
    std::vector<Vec2> points;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.color != mesh.vertices[0].color) {
            return std::nullopt;
        }
        points.push_back(vertex.position);
    }
    const Bounds outer = *BoundsOf(points);
    std::vector<Vec2> inside;
    std::copy_if(points.begin(), points.end(), std::back_inserter(inside),
                 [&](Vec2 p) { return !outer.HasCorner(p); });
    const std::optional<Bounds> hole = BoundsOf(inside);
    if (!hole || hole->Area() <= 0.0f ||
        !std::all_of(inside.begin(), inside.end(), [&](Vec2 p) { return hole->HasCorner(p); }) ||
        !TilesBetween(TrianglesOf(mesh), outer, *hole)) {
        return std::nullopt;
    }
    return UprightFrame{outer.ToRect(), hole->ToRect(), mesh.vertices[0].color};
}

}  // namespace engine
