/*
 * Builds a toast from a panel, a caption child and a timer component on the panel. Show puts them
 * together and sets the time to go; Update then compares the game clock with it each tick and
 * destroys the panel, its caption with it.
 */
#include "popups/Toast.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"

namespace {

// Shared by the panel and its caption, so that the text is centred over the whole panel.
constexpr engine::Vec2 kToastSize{520.0f, 80.0f};
// Near the bottom of the 720 pixel high reference screen, clear of the popups' buttons.
constexpr engine::Vec2 kToastPosition{0.0f, -280.0f};
constexpr engine::Color kToastBackground{0.08f, 0.09f, 0.12f, 0.9f};
constexpr int kToastFontSize = 34;

engine::GameObject& AddPanel(engine::GameObject& parent) {
    engine::GameObject& panel = parent.CreateChild("Toast");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(kToastPosition);
    rect.SetSizeDelta(kToastSize);
    panel.AddComponent<engine::Image>().SetColor(kToastBackground);
    return panel;
}

void AddCaption(engine::GameObject& panel, std::string text) {
    engine::GameObject& caption = panel.CreateChild("Text");
    caption.AddComponent<engine::RectTransform>().SetSizeDelta(kToastSize);
    auto& label = caption.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(kToastFontSize);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetColor(engine::Color::White());
}

}  // namespace

Toast::Toast() {
    SetUpdates(true);
}

Toast& Toast::Show(engine::GameObject& parent, std::string text) {
    // Traced first, because the text is moved into the caption below.
    engine::Trace::Emit("toast", {{"text", text}});
    engine::GameObject& panel = AddPanel(parent);
    AddCaption(panel, std::move(text));
    Toast& toast = panel.AddComponent<Toast>();
    // Shown at 10.0, the toast goes at the first update at or after 12.0.
    toast.hideAt = engine::Time::Now() + kSeconds;
    return toast;
}

void Toast::Update() {
    if (engine::Time::Now() >= hideAt) {
        engine::GameObject::Destroy(Object());
    }
}
