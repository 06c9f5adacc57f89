#include "engine/input/ButtonFocus.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

std::vector<NamedButton> InReadingOrder(std::vector<NamedButton> buttons) {
    std::sort(buttons.begin(), buttons.end(), [](const NamedButton& a, const NamedButton& b) {
        return std::tie(a.rect.y, a.rect.x, a.name) < std::tie(b.rect.y, b.rect.x, b.name);
    });
    return buttons;
}

bool MovesBack(Key key) {
    return key == Key::FocusPrevious || key == Key::Up || key == Key::Left;
}

}  // namespace

bool ButtonFocus::Moves(Key key) {
    return MovesBack(key) || key == Key::FocusNext || key == Key::Down || key == Key::Right;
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
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t step = MovesBack(key) ? count - 1 : 1;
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
