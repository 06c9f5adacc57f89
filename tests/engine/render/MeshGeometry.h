// Measures of triangle meshes for tests: covered area and whether a point is covered.
#pragma once

#include <cmath>
#include <cstddef>

#include "engine/render/Mesh.h"

namespace engine::test {

inline float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The corners of triangle `t`.
struct Triangle {
    Vec2 a, b, c;
};
inline Triangle TriangleAt(const Mesh& mesh, std::size_t t) {
    return {mesh.vertices[mesh.indices[3 * t]].position,
            mesh.vertices[mesh.indices[3 * t + 1]].position,
            mesh.vertices[mesh.indices[3 * t + 2]].position};
}

/// The sum of the triangles' areas (overlaps counted twice).
inline float TotalArea(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Triangle tri = TriangleAt(mesh, t);
        area += std::abs(Cross(tri.a, tri.b, tri.c)) / 2.0f;
    }
    return area;
}

/// Some triangle covers the point (edges included).
inline bool Covers(const Mesh& mesh, Vec2 p) {
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Triangle tri = TriangleAt(mesh, t);
        const float d1 = Cross(tri.a, tri.b, p);
        const float d2 = Cross(tri.b, tri.c, p);
        const float d3 = Cross(tri.c, tri.a, p);
        const bool hasNegative = d1 < -1e-5f || d2 < -1e-5f || d3 < -1e-5f;
        const bool hasPositive = d1 > 1e-5f || d2 > 1e-5f || d3 > 1e-5f;
        if (!(hasNegative && hasPositive)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::test
