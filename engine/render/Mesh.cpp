/*
 * Appends vertices and index triples to a mesh, keeping what is there.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

uint32_t Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Indices count from the vertices already present: with 4 of them, the new triangles are 4, 5,
    // 6 and 6, 7, 4.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
