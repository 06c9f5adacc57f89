#include "engine/render/ButtonTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/World.h"
#include "engine/input/TopmostTarget.h"
#include "engine/render/Button.h"
#include "engine/trace/Trace.h"

namespace engine {

namespace {

/// A tap on the centre must reach the button itself: one under a popup's blocker cannot be
/// tapped, so it is not listed.
bool Uncovered(const World& world, const Button& button, const ScreenRect& rect) {
    const ScreenPoint centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    return TopmostTargetAt(world, centre) == &button;
}

bool Listed(const World& world, const Button& button, const ScreenRect& rect) {
    return button.IsActiveAndEnabled() && button.Interactable() && !button.TraceName().empty() &&
           rect.width > 0.0f && rect.height > 0.0f && Uncovered(world, button, rect);
}

bool InListOrder(const NamedButton& a, const NamedButton& b) {
    return std::tie(a.name, a.rect.x, a.rect.y, a.rect.width, a.rect.height) <
           std::tie(b.name, b.rect.x, b.rect.y, b.rect.width, b.rect.height);
}

Trace::Fields ButtonsEvent(const std::vector<NamedButton>& buttons) {
    Trace::Fields items = Trace::Fields::array();
    for (const NamedButton& button : buttons) {
        const ScreenRect& r = button.rect;
        items.push_back(
            {{"name", button.name}, {"rect", {r.x, r.y, r.x + r.width, r.y + r.height}}});
    }
    return {{"items", std::move(items)}};
}

}  // namespace

std::vector<NamedButton> ButtonTracker::VisibleButtons(const World& world) {
    std::vector<NamedButton> buttons;
    for (const Button* button : world.FindComponents<Button>()) {
        const ScreenRect rect = button->ScreenBounds();
        if (Listed(world, *button, rect)) {
            buttons.push_back({button->TraceName(), rect});
        }
    }
    std::sort(buttons.begin(), buttons.end(), InListOrder);
    return buttons;
}

void ButtonTracker::EndOfTick(const World& world) {
    std::vector<NamedButton> now = VisibleButtons(world);
    if (now == last) {
        return;
    }
    targets->SetButtons(now);
    Trace::Emit("buttons", ButtonsEvent(now));
    last = std::move(now);
}

}  // namespace engine
