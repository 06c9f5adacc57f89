// Building blocks of the ad overlays: a canvas over everything and its UI elements.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

/// Elements stretch between two anchors, fractions of their parent's rectangle.
namespace AdOverlayLayout {

/// Above every canvas of the game.
constexpr int kSortingOrder = 1000;

/// A new root object with a screen-space canvas, kept across scene loads, in the running
/// game loop's world; null when no loop runs (the ad is then shown without a picture).
engine::GameObject* CreateRoot(const std::string& name);
engine::Image& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                        engine::Vec2 anchorMax, engine::Color color);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                       engine::Vec2 anchorMax, const std::string& text, int fontSize);
/// A panel that runs `onClick` when clicked, labelled with `label` unless it is empty.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Color color,
                          const std::string& label, std::function<void()> onClick);

}  // namespace AdOverlayLayout
