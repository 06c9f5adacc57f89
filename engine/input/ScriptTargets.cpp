/*
 * Turns a button name, a number or a board cell into the screen point to tap, from the buttons and
 * grid last set. Name and number lookups see only the named buttons; the unnamed ones appear in
 * Focusable alone.
 */
#include "engine/input/ScriptTargets.h"

#include <algorithm>

namespace engine {

namespace {

ScreenPoint Centre(const ScreenRect& rect) {
    return ScreenPoint{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

}  // namespace

std::optional<ScreenPoint> ScriptTargets::ButtonCentre(std::string_view name) const {
    // With duplicate names the earliest in the list wins.
    const auto found =
        std::find_if(buttons.begin(), buttons.end(),
                     [name](const NamedButton& button) { return button.name == name; });
    if (found == buttons.end()) {
        return std::nullopt;
    }
    return Centre(found->rect);
}

std::optional<ScreenPoint> ScriptTargets::PickedCentre(uint32_t pick) const {
    if (buttons.empty()) {
        return std::nullopt;
    }
    // With 3 buttons a pick of 7 gives index 1. The check for an empty list also keeps the modulo
    // from dividing by zero.
    return Centre(buttons[pick % buttons.size()].rect);
}

std::vector<NamedButton> ScriptTargets::Focusable() const {
    std::vector<NamedButton> all = buttons;
    all.insert(all.end(), unnamed.begin(), unnamed.end());
    return all;
}

std::optional<ScreenPoint> ScriptTargets::CellCentre(int row, int column) const {
    if (!grid) {
        return std::nullopt;
    }
    // The column moves along x and the row along y: with cell0 (100, 50) and step (40, 40), row 2,
    // column 1 is at (140, 130).
    return ScreenPoint{grid->cell0.x + static_cast<float>(column) * grid->step.x,
                       grid->cell0.y + static_cast<float>(row) * grid->step.y};
}

}  // namespace engine
