#include "engine/input/ButtonFocus.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

std::vector<NamedButton> InReadingOrder(std::vector<NamedButton> buttons) {
    std::sort(buttons.begin(), buttons.end(), [](const NamedButton& a, const NamedButton& b) {
        return std::tie(a.rect.y, a.rect.x, a.name) < std::tie(b.rect.y, b.rect.x, b.name);
    });
    return buttons;
}

bool IsArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

/// Whether `to` lies wholly past the arrow's side of `from`: from a wide button, Left and
/// Right never reach the buttons under it.
bool LiesBeyond(Key arrow, const ScreenRect& from, const ScreenRect& to) {
    switch (arrow) {
        case Key::Left:
            return to.x + to.width <= from.x;
        case Key::Right:
            return to.x >= from.x + from.width;
        case Key::Up:  // the screen's y grows downwards
            return to.y + to.height <= from.y;
        default:
            return to.y >= from.y + from.height;
    }
}

/// The space between the spans [a0, a1] and [b0, b1], 0 when they overlap.
float SpanGap(float a0, float a1, float b0, float b1) {
    return std::max({0.0f, b0 - a1, a0 - b1});
}

/// Edge to edge: the gap the arrow crosses, plus twice the gap aside, so that a button in
/// line wins over a nearer one off to the side, and one in the next row over any further on.
float DistanceToward(Key arrow, const ScreenRect& from, const ScreenRect& to) {
    const float horizontal = SpanGap(from.x, from.x + from.width, to.x, to.x + to.width);
    const float vertical = SpanGap(from.y, from.y + from.height, to.y, to.y + to.height);
    const bool sideways = arrow == Key::Left || arrow == Key::Right;
    return sideways ? horizontal + 2.0f * vertical : vertical + 2.0f * horizontal;
}

/// The nearest button past the arrow's side of `from`, the first in reading order of those
/// as near; none there.
const NamedButton* NearestToward(Key arrow, const NamedButton& from,
                                 const std::vector<NamedButton>& order) {
    const NamedButton* nearest = nullptr;
    float best = 0.0f;
    for (const NamedButton& button : order) {
        if (!LiesBeyond(arrow, from.rect, button.rect)) {
            continue;
        }
        const float distance = DistanceToward(arrow, from.rect, button.rect);
        if (nearest == nullptr || distance < best) {
            nearest = &button;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace

bool ButtonFocus::Moves(Key key) {
    return IsArrow(key) || key == Key::FocusNext || key == Key::FocusPrevious;
}

void ButtonFocus::Press(Key key, const std::vector<NamedButton>& buttons) {
    const std::vector<NamedButton> order = InReadingOrder(buttons);
    if (order.empty() || !Moves(key)) {
        return;
    }
    const auto at = std::find_if(order.begin(), order.end(),
                                 [this](const NamedButton& b) { return b.name == name; });
    if (at == order.end()) {
        name = order.front().name;
        return;
    }
    if (IsArrow(key)) {
        if (const NamedButton* nearest = NearestToward(key, *at, order)) {
            name = nearest->name;
        }
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t step = key == Key::FocusPrevious ? count - 1 : 1;
    name = order[static_cast<std::size_t>((at - order.begin() + step) % count)].name;
}

std::optional<NamedButton> ButtonFocus::Focused(const std::vector<NamedButton>& buttons) const {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [this](const NamedButton& b) { return b.name == name; });
    if (found == buttons.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace engine
