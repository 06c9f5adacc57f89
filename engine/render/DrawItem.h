// One entry of a frame's draw list, in screen pixels, ready for the backend.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/input/ScreenRect.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Texture.h"

namespace engine {

/// A sprite cut drawn onto a quad. `corners` are where the cut's top-left, top-right,
/// bottom-right and bottom-left corners land on the screen, flips and rotation applied;
/// `mesh` is the same quad as two triangles, for drawing it as geometry.
struct SpriteDraw {
    const Texture* texture = nullptr;  // borrowed from the texture store
    Rect sourceRect;                   // texture pixels, y down
    std::array<Vec2, 4> corners;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Mesh mesh;
};

/// Triangles in screen pixels: lines, UI images and custom graphics. Without a texture only
/// the vertex colours are drawn.
struct MeshDraw {
    const Texture* texture = nullptr;  // borrowed from the texture store, or null
    Mesh mesh;
    /// Draw only inside this screen rectangle (a scroll view's viewport).
    std::optional<ScreenRect> clip;
};

/// A text to lay out and draw in a screen rectangle. `source` and `revision` together say
/// whether a rendering cached from an earlier frame still shows it.
struct TextDraw {
    std::string text;
    float pixelFontSize = 0.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    Color color;
    ScreenRect rect;
    std::optional<ScreenRect> clip;
    const void* source = nullptr;  // identifies the text component; never dereferenced
    uint64_t revision = 0;
};

using DrawItem = std::variant<SpriteDraw, MeshDraw, TextDraw>;

}  // namespace engine
