/*
 * Builds the pieces of an ad overlay as engine objects. CreateRoot makes the canvas object, and
 * panels, labels and buttons are added as children of it or of one another, each placed by
 * AddElement. A button is a panel with a click component and, if asked for, a label on top.
 * CreateRoot's result must be checked for null first, since the other functions take their parent
 * by reference.
 */
#include "ads/AdOverlayLayout.h"

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

namespace AdOverlayLayout {

namespace {

engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::GameObject& element = parent.CreateChild(name);
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // No extra size beyond the anchors: (0.25, 0) to (0.75, 1) covers the middle half of the
    // parent's width at full height.
    rect.SetSizeDelta({0.0f, 0.0f});
    return element;
}

}  // namespace

engine::GameObject* CreateRoot(const std::string& name) {
    engine::GameLoop* loop = engine::GameLoop::Current();
    if (!loop) {
        return nullptr;
    }
    engine::GameObject& root = loop->GetWorld().CreateObject(name);
    root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    // Scene loads leave the root in place, so something else has to destroy it when the ad ends.
    engine::GameObject::KeepAcrossLoads(root);
    return &root;
}

engine::Image& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                        engine::Vec2 anchorMax, engine::Color color) {
    auto& image = AddElement(parent, name, anchorMin, anchorMax).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                       engine::Vec2 anchorMax, const std::string& text, int fontSize) {
    auto& label = AddElement(parent, name, anchorMin, anchorMax).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetColor(engine::Color::White());
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Color color,
                          const std::string& label, std::function<void()> onClick) {
    // The button joins the panel's own object, so the coloured image and the click area share one
    // rectangle.
    engine::GameObject& object = AddPanel(parent, name, anchorMin, anchorMax, color).Object();
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(onClick));
    if (!label.empty()) {
        // Anchors from 0 to 1 stretch the label over the whole button, whatever size that has.
        AddLabel(object, "label", {0.0f, 0.0f}, {1.0f, 1.0f}, label, 28);
    }
    return button;
}

}  // namespace AdOverlayLayout
