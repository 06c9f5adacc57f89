// Recognising a mesh that is one upright rectangle with an upright hole, which SDL draws
// far faster as four filled bands than as triangles.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

struct Mesh;

/// A rectangle in one colour with a rectangular hole, such as a dimmed screen around a panel.
struct UprightFrame {
    Rect outer;
    Rect hole;
    Color color;

    /// The area between the edges of the two rectangles as the bands above, below, left and
    /// right of the hole; a band may be empty.
    std::array<Rect, 4> Bands() const;
};

/// The frame, when the mesh's triangles (at most 16) cover exactly the area of its bounding
/// rectangle outside the rectangle of its remaining corners, once each, all in one colour; nothing
/// otherwise. Texture coordinates are not looked at.
std::optional<UprightFrame> FindUprightFrame(const Mesh& mesh);

}  // namespace engine
