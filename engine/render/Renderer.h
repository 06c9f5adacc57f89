// The base of everything drawn in world space, and its place in the drawing order.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;

/// World-space items are drawn by sorting layer, then order in layer (lower first, so
/// higher ones cover them), then depth (greater z is farther and drawn first), then in the
/// world's search order.
class Renderer : public Component {
  public:
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    int OrderInLayer() const { return orderInLayer; }
    void SetOrderInLayer(int value) { orderInLayer = value; }
    /// The world z of the object, which orders items of equal layer and order.
    float Depth() const;

    /// What to draw this frame as seen by `camera`, or nothing.
    virtual std::optional<DrawItem> Draw(const Camera& camera) const = 0;

  protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

  private:
    int sortingLayer = 0;
    int orderInLayer = 0;
};

}  // namespace engine
