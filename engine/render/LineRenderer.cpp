#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

namespace {

/// The unit normal to the left of a → b, scaled to half the width.
Vec2 HalfWidthNormal(Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    return Vec2{-d.y / length, d.x / length} * halfWidth;
}

std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points) {
        if (kept.empty() || !(kept.back() == point)) {
            kept.push_back(point);
        }
    }
    return kept;
}

}  // namespace

Mesh LineRenderer::Tessellate() const {
    Mesh mesh;
    const std::vector<Vec2> path = WithoutRepeats(points);
    const float halfWidth = width / 2.0f;
    Vec2 previousNormal;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i];
        const Vec2 b = path[i + 1];
        const Vec2 n = HalfWidthNormal(a, b, halfWidth);
        if (i > 0) {
            // Both wedges between the previous segment's end and this one's start: the
            // outer one closes the gap at the bend, the inner one lies under the quads.
            const uint32_t centre = mesh.AddVertex(a, color);
            const uint32_t prevLeft = mesh.AddVertex(a + previousNormal, color);
            const uint32_t prevRight = mesh.AddVertex(a - previousNormal, color);
            const uint32_t left = mesh.AddVertex(a + n, color);
            const uint32_t right = mesh.AddVertex(a - n, color);
            mesh.AddTriangle(centre, prevLeft, left);
            mesh.AddTriangle(centre, right, prevRight);
        }
        mesh.AddQuad({a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}},
                     {a - n, color, {}});
        previousNormal = n;
    }
    return mesh;
}

std::optional<DrawItem> LineRenderer::Draw(const Camera& camera) const {
    MeshDraw item{nullptr, Tessellate(), std::nullopt};
    if (item.mesh.vertices.empty()) {
        return std::nullopt;
    }
    for (Vertex& vertex : item.mesh.vertices) {
        const ScreenPoint point = camera.WorldToScreen({vertex.position.x, vertex.position.y});
        vertex.position = {point.x, point.y};
    }
    return item;
}

}  // namespace engine
