// Draws a polyline of a given width and colour through world points.
#pragma once

#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vec2.h"

namespace engine {

/// The points are in world space, whatever the object's transform; the object only gives
/// the line its place in the drawing order.
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
  public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    std::size_t PositionCount() const { return points.size(); }
    /// Full width in world units.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// The line as world-space triangles: a quad along each segment and a bevel filling
    /// the outside of each bend. Repeated points are skipped; fewer than two distinct
    /// points give nothing.
    Mesh Tessellate() const;

    std::optional<DrawItem> Draw(const Camera& camera) const override;

  private:
    std::vector<Vec2> points;
    float width = 0.1f;
    Color color = Color::White();
};

}  // namespace engine
