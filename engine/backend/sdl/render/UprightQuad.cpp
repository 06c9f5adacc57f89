/*
 * Recognises a mesh that is one upright rectangle with an unmirrored piece of texture.
 * FindUprightQuad takes the bounds of the positions and texture coordinates, CornerOf names the
 * corner each vertex stands on, and TrianglesCoverRectangle checks the indices by those names.
 * Floats are compared exactly, which works because the bounds are copied from the vertices
 * themselves.
 */
#include "engine/backend/sdl/render/UprightQuad.h"

#include <algorithm>
#include <array>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

/// Which corner a vertex is at: bit 0 set on the right, bit 1 set at the bottom; -1 when
/// it is at none or its texture coordinates do not sit at the matching corner.
int CornerOf(const Vertex& vertex, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
    // Between (10, 20) and (30, 60), a vertex at (30, 20) is right but not bottom, so it is corner
    // 1 and its uv must be (uvMax.x, uvMin.y). A mirrored texture fails that test.
    const bool right = vertex.position.x == max.x;
    const bool bottom = vertex.position.y == max.y;
    const bool onCorner =
        (right || vertex.position.x == min.x) && (bottom || vertex.position.y == min.y);
    const bool uvMatches =
        vertex.uv.x == (right ? uvMax.x : uvMin.x) && vertex.uv.y == (bottom ? uvMax.y : uvMin.y);
    return onCorner && uvMatches ? int(right) | int(bottom) << 1 : -1;
}

/// Two triangles cover the rectangle only when each has three corners and they share
/// exactly two opposite ones.
bool TrianglesCoverRectangle(const Mesh& mesh, const std::array<int, 4>& corners) {
    std::array<int, 4> uses{};
    for (std::size_t first = 0; first < 6; first += 3) {
        const int a = corners[mesh.indices[first]];
        const int b = corners[mesh.indices[first + 1]];
        const int c = corners[mesh.indices[first + 2]];
        if (a == b || b == c || a == c) {
            return false;
        }
        ++uses[a];
        ++uses[b];
        ++uses[c];
    }
    // Corners 0 and 3 are opposite, as are 1 and 2. Triangles 0-1-2 and 1-3-2 give {1, 2, 2, 1}
    // and pass; 0-1-2 and 0-1-3 share a side, overlap, give {2, 2, 1, 1} and fail.
    const bool mainDiagonalShared = uses == std::array{2, 1, 1, 2};
    const bool otherDiagonalShared = uses == std::array{1, 2, 2, 1};
    return mainDiagonalShared || otherDiagonalShared;
}

}  // namespace

std::optional<UprightQuad> FindUprightQuad(const Mesh& mesh) {
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) {
        return std::nullopt;
    }
    Vec2 min = mesh.vertices[0].position;
    Vec2 max = min;
    Vec2 uvMin = mesh.vertices[0].uv;
    Vec2 uvMax = uvMin;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.color != mesh.vertices[0].color) {
            return std::nullopt;
        }
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        uvMin = {std::min(uvMin.x, vertex.uv.x), std::min(uvMin.y, vertex.uv.y)};
        uvMax = {std::max(uvMax.x, vertex.uv.x), std::max(uvMax.y, vertex.uv.y)};
    }
    std::array<int, 4> corners{};
    std::array<bool, 4> seen{};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = CornerOf(mesh.vertices[i], min, max, uvMin, uvMax);
        // A repeated corner means another is missing. This also refuses a rectangle without width,
        // whose vertices all count as right.
        if (corners[i] < 0 || seen[corners[i]]) {
            return std::nullopt;
        }
        seen[corners[i]] = true;
    }
    // The range check must come first, as TrianglesCoverRectangle uses the indices on `corners`
    // unchecked.
    if (std::any_of(mesh.indices.begin(), mesh.indices.end(), [](uint32_t i) { return i >= 4; }) ||
        !TrianglesCoverRectangle(mesh, corners)) {
        return std::nullopt;
    }
    return UprightQuad{{min.x, min.y, max.x - min.x, max.y - min.y},
                       {uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y},
                       mesh.vertices[0].color};
}

}  // namespace engine
