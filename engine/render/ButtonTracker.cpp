#include "engine/render/ButtonTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TargetAreas.h"
#include "engine/render/Button.h"
#include "engine/trace/Trace.h"

namespace engine {

namespace {

/// Can be tapped now: with an area, and a tap on its centre reaches the button itself, not a
/// blocker drawn over it such as a popup's. (The areas hold only the targets that are shown
/// and interactable.)
bool Reachable(const TargetAreas& areas, const Button& button, const ScreenRect& rect) {
    const ScreenPoint centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    return rect.width > 0.0f && rect.height > 0.0f && areas.TopmostAt(centre) == &button;
}

/// "#" and the object's names from the root down, joined by "/": what the focus knows an
/// unnamed button by, the same in every run.
std::string PlaceInHierarchy(const GameObject& object) {
    std::string place = object.Name();
    for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        place = above->Name() + "/" + place;
    }
    return "#" + place;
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

ButtonTracker::Lists ButtonTracker::ReachableButtons(const World& world) {
    Lists lists;
    // Every button asks which target is topmost at its centre: the rectangles are taken once.
    const TargetAreas areas(world);
    for (const TargetAreas::Area& area : areas.All()) {
        const auto* button = dynamic_cast<const Button*>(area.target);
        if (!button) {
            continue;
        }
        const bool named = !button->TraceName().empty();
        // A blocker has no listeners: a tap on it does nothing, so the focus skips it.
        if (!named && button->onClick.ListenerCount() == 0) {
            continue;
        }
        const ScreenRect& rect = area.bounds;
        if (!Reachable(areas, *button, rect)) {
            continue;
        }
        if (named) {
            lists.named.push_back({button->TraceName(), rect});
        } else {
            lists.unnamed.push_back({PlaceInHierarchy(button->Object()), rect});
        }
    }
    std::sort(lists.named.begin(), lists.named.end(), InListOrder);
    std::sort(lists.unnamed.begin(), lists.unnamed.end(), InListOrder);
    return lists;
}

std::vector<NamedButton> ButtonTracker::VisibleButtons(const World& world) {
    return ReachableButtons(world).named;
}

void ButtonTracker::EndOfTick(const World& world) {
    Lists now = ReachableButtons(world);
    if (now.unnamed != last.unnamed) {
        targets->SetUnnamedButtons(now.unnamed);
    }
    if (now.named != last.named) {
        targets->SetButtons(now.named);
        Trace::Emit("buttons", ButtonsEvent(now.named));
    }
    last = std::move(now);
}

}  // namespace engine
