// What a frame draws, in order: the world through the camera, then the UI over it.
#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawItem.h"

namespace engine {

class GameObject;
class World;

/// The backend clears the screen to ClearColor() and draws Items() first to last, each
/// over the ones before. Only enabled components on active objects appear. World items
/// come first, in the order Renderer describes, seen by Camera::Main (without a camera
/// there are none); then each canvas in its order, its graphics in hierarchy order.
class RenderList {
  public:
    static RenderList Build(const World& world);

    const std::vector<DrawItem>& Items() const& { return items; }
    /// From a temporary list the items are moved out, so a loop over them does not dangle.
    std::vector<DrawItem> Items() && { return std::move(items); }
    Color ClearColor() const { return clearColor; }

  private:
    void AddWorldItems(const World& world);
    void AddCanvasItems(const World& world);
    void AddGraphicsBelow(const GameObject& object);

    std::vector<DrawItem> items;
    Color clearColor = Color::Black();
};

}  // namespace engine
