// Which tappable button the keys have focused, for popups, dialogs and menus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/ScriptTargets.h"

namespace engine {

/// Remembers the focused button by name and finds it in the buttons a tap can reach now,
/// so a button that went (its popup closed) loses the focus by itself. Tab moves on through
/// the buttons in reading order (top to bottom, then left to right), Shift+Tab back, both
/// wrapping round; an arrow moves to the nearest button that way, and stays without one.
/// The first of these keys only shows the focus on the first button in reading order;
/// Input hides it at any pointer input.
class ButtonFocus {
  public:
    /// True for the keys that move the focus.
    static bool Moves(Key key);
    /// Shows or moves the focus among `buttons`; nothing without buttons.
    void Press(Key key, const std::vector<NamedButton>& buttons);
    void Hide() { name.reset(); }
    /// The focused button among `buttons`, or none.
    std::optional<NamedButton> Focused(const std::vector<NamedButton>& buttons) const;

  private:
    std::optional<std::string> name;
};

}  // namespace engine
