// The outline of the button the keys have focused.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"

namespace engine {

class GameObject;
class RectTransform;
class World;

/// Draws a frame just outside Input's FocusedButton(), over every canvas, and hides it
/// while nothing is focused. Lives on an object kept across scene loads, on a canvas of
/// the screen's own pixels (the buttons' rectangles are in those). Each change of the
/// focused button (a name, or an empty one when hidden) is traced as "focus" {name}.
class FocusFrame : public Cloneable<FocusFrame> {
  public:
    static constexpr float kThickness = 4.0f;  // screen pixels
    static constexpr int kSortingOrder = 10000;
    static constexpr Color kColor{1.0f, 0.85f, 0.0f, 1.0f};

    FocusFrame() { SetLateUpdates(true); }
    /// The frame's kept object in `world`, with its four edges.
    static FocusFrame& Create(World& world);

  protected:
    void LateUpdate() override;

  private:
    void AddEdge(GameObject& box, float anchorX0, float anchorY0, float anchorX1, float anchorY1);

    RectTransform* box = nullptr;  // the focused rectangle; the edges sit around it
    std::string traced;
};

}  // namespace engine
