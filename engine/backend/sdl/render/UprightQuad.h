// Recognising a mesh that is one upright rectangle, which SDL draws faster as a copy.
#pragma once

#include <optional>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

struct Mesh;

/// A rectangle in one colour showing an unmirrored rectangle of its texture.
struct UprightQuad {
    Rect position;  // minimum corner top-left, in the mesh's units
    Rect uv;        // normalised, minimum corner top-left
    Color color;
};

/// The quad, when the mesh is exactly two triangles covering one axis-aligned rectangle
/// whose texture coordinates grow with x and y, all in one colour; nothing otherwise.
std::optional<UprightQuad> FindUprightQuad(const Mesh& mesh);

}  // namespace engine
