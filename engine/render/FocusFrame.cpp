/*
 * Builds a hollow frame from four thin images and moves it every frame onto the button that Input
 * reports as focused. Create makes a kept root with the canvas and this component, and below it a
 * box with one child per side. LateUpdate then only places, sizes, shows or hides the box, and the
 * edges follow through their anchors.
 */
#include "engine/render/FocusFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/trace/Trace.h"

namespace engine {

FocusFrame& FocusFrame::Create(World& world) {
    GameObject& root = world.CreateObject("FocusFrame");
    GameObject::KeepAcrossLoads(root);
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<RectTransform>();
    FocusFrame& frame = root.AddComponent<FocusFrame>();
    GameObject& box = root.CreateChild("Focused");
    frame.box = &box.AddComponent<RectTransform>();
    // With anchor and pivot both at the bottom-left, the anchored position is simply the box's
    // lower left corner.
    frame.box->SetAnchor({0.0f, 0.0f});
    frame.box->SetPivot({0.0f, 0.0f});
    // Left, right, bottom and top: each edge spans its side of the box, plus the corners.
    frame.AddEdge(box, 0.0f, 0.0f, 0.0f, 1.0f);
    frame.AddEdge(box, 1.0f, 0.0f, 1.0f, 1.0f);
    frame.AddEdge(box, 0.0f, 0.0f, 1.0f, 0.0f);
    frame.AddEdge(box, 0.0f, 1.0f, 1.0f, 1.0f);
    // Only the box is switched off. The component sits on the root, so LateUpdate keeps running
    // and can show it again.
    box.SetActive(false);
    return frame;
}

void FocusFrame::AddEdge(GameObject& parent, float anchorX0, float anchorY0, float anchorX1,
                         float anchorY1) {
    GameObject& edge = parent.CreateChild("Edge");
    auto& rect = edge.AddComponent<RectTransform>();
    rect.SetAnchorMin({anchorX0, anchorY0});
    rect.SetAnchorMax({anchorX1, anchorY1});
    // Along its side an edge reaches past both corners; across it, it is kThickness wide.
    const bool upright = anchorX0 == anchorX1;
    // The size adds to the anchors' span: an upright edge beside a box 50 high becomes 4 wide and
    // 58 high, 4 past each corner.
    rect.SetSizeDelta(upright ? Vec2{kThickness, 2.0f * kThickness}
                              : Vec2{2.0f * kThickness, kThickness});
    // The pivot puts the edge outside the box: at anchor x 0 it is 1, so the left edge's right
    // side touches the box.
    rect.SetPivot({upright ? 1.0f - anchorX0 : 0.5f, upright ? 0.5f : 1.0f - anchorY0});
    edge.AddComponent<Image>().SetColor(kColor);
}

void FocusFrame::LateUpdate() {
    const Input* input = Input::Current();
    const std::optional<NamedButton> focused =
        input != nullptr ? input->FocusedButton() : std::nullopt;
    box->Object().SetActive(focused.has_value());
    const std::string name = focused ? focused->name : std::string();
    // Compares names only, so moving between two buttons of the same name traces nothing, nor does
    // starting without focus.
    if (name != traced) {
        Trace::Emit("focus", {{"name", name}});
        traced = name;
    }
    if (!focused) {
        return;
    }
    // One canvas pixel is one screen pixel; canvas y counts up from the bottom.
    Object().GetComponent<Canvas>()->SetReferenceResolution(Screen::Size());
    const ScreenRect& r = focused->rect;
    // ScreenRect counts y down from the top: on a screen 600 high, y 100 and height 50 put the
    // bottom at 450.
    box->SetAnchoredPosition({r.x, Screen::Height() - r.y - r.height});
    box->SetSizeDelta({r.width, r.height});
}

}  // namespace engine
