// The small events a backend translates its platform events into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/ScreenPoint.h"

namespace engine {

enum class PointerAction { Down, Up, Move };
enum class PointerDevice { Mouse, Touch };

/// A mouse button or a finger going down or up, or the mouse or a finger moving.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    ScreenPoint position;
    PointerDevice device = PointerDevice::Mouse;
    /// The mouse button (0 is the primary one; unused for mouse moves) or the finger's id.
    int64_t id = 0;

    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

/// The keys the game reacts to. Back is Escape on a keyboard and the phone's back button;
/// Fullscreen is F11.
enum class Key { Back, Fullscreen };
inline constexpr std::size_t kKeyCount =
    static_cast<std::size_t>(Key::Fullscreen) + 1;  // the last key

enum class KeyAction { Down, Up };

/// A key pressed or released. Backends drop the platform's key repeats; Input ignores
/// them too.
struct KeyEvent {
    Key key = Key::Back;
    KeyAction action = KeyAction::Down;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

/// The mouse wheel turned; positive steps turn it away from the player (scroll up).
struct WheelEvent {
    float steps = 0.0f;

    friend bool operator==(const WheelEvent&, const WheelEvent&) = default;
};

/// A script's tap (down and up) on the centre of the named button visible when it comes
/// due; Input finds the button in its ScriptTargets.
struct ButtonTap {
    std::string name;

    friend bool operator==(const ButtonTap&, const ButtonTap&) = default;
};

/// A script's tap on the centre of cell (row, column) of the board shown when it comes due.
struct CellTap {
    int row = 0;
    int column = 0;

    friend bool operator==(const CellTap&, const CellTap&) = default;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent, ButtonTap, CellTap>;

}  // namespace engine
