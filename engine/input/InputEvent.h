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

/// The keys the game reacts to, by what they do rather than by the key cap: a backend maps
/// keyboard keys and gamepad buttons onto them. Back is Escape, the phone's back button and a
/// gamepad's B or Back; Fullscreen is F11; Up to Right move the board cursor and the focus
/// (arrows, W A D, d-pad, left stick); Confirm taps what the cursor or the focus is on
/// (Enter, Space, gamepad A); Hint, Shuffle, ExtraTime and Pause are the game screen's
/// shortcuts (H, S, T, P); Undo is Ctrl+Z; FocusNext and FocusPrevious are Tab and Shift+Tab.
enum class Key {
    Back,
    Fullscreen,
    Up,
    Down,
    Left,
    Right,
    Confirm,
    Hint,
    Shuffle,
    ExtraTime,
    Pause,
    Undo,
    FocusNext,
    FocusPrevious,
};
inline constexpr std::size_t kKeyCount =
    static_cast<std::size_t>(Key::FocusPrevious) + 1;  // the last key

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

/// A script's tap on the centre of the button at `pick` modulo the count of the buttons
/// visible when it comes due, in their order; no tap when none is visible. For random play,
/// which cannot know the names on the screen in advance.
struct PickedButtonTap {
    uint32_t pick = 0;

    friend bool operator==(const PickedButtonTap&, const PickedButtonTap&) = default;
};

/// A script's tap on the centre of cell (row, column) of the board shown when it comes due.
struct CellTap {
    int row = 0;
    int column = 0;

    friend bool operator==(const CellTap&, const CellTap&) = default;
};

using InputEvent =
    std::variant<PointerEvent, KeyEvent, WheelEvent, ButtonTap, PickedButtonTap, CellTap>;

}  // namespace engine
