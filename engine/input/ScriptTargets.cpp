#include "engine/input/ScriptTargets.h"

#include <algorithm>

namespace engine {

std::optional<ScreenPoint> ScriptTargets::ButtonCentre(std::string_view name) const {
    const auto found =
        std::find_if(buttons.begin(), buttons.end(),
                     [name](const NamedButton& button) { return button.name == name; });
    if (found == buttons.end()) {
        return std::nullopt;
    }
    const ScreenRect& rect = found->rect;
    return ScreenPoint{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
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
    return ScreenPoint{grid->cell0.x + static_cast<float>(column) * grid->step.x,
                       grid->cell0.y + static_cast<float>(row) * grid->step.y};
}

}  // namespace engine
