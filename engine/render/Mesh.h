// Coloured, textured triangles: what lines, filled images and custom graphics are made of.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vec2.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color color;
    /// Normalised texture coordinates, (0, 0) the texture's top-left corner.
    Vec2 uv;
};

/// Vertices and triangles as index triples into them. The space of the positions is the
/// owner's to say: world units, a UI element's local pixels, or screen pixels.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    void Clear();
    /// Adds a vertex and gives its index.
    uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Adds corners a, b, c, d (in turn around the quad) as two triangles.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
