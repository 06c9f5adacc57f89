/*
 * Turns one SDL event into an input event, an application notice, or nothing when the game has no
 * use for it. TranslateSdlEvent picks a helper by event type; the helpers for keys and buttons
 * search constant tables. Nothing is remembered between calls, so matching a release to its press
 * is left to the caller. Mouse and finger positions both come out in window coordinates.
 */
#include "engine/backend/sdl/window/TranslateSdlEvent.h"

#include <SDL_gamecontroller.h>

#include <cstddef>
#include <utility>

namespace engine {

namespace {

// SDL can imitate a mouse from touches. Those copies are dropped because the same touch also
// arrives as a finger event, and one tap would otherwise count twice.
std::optional<SdlTranslation> MouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const PointerAction action =
        button.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
    const ScreenPoint position{static_cast<float>(button.x), static_cast<float>(button.y)};
    return InputEvent{PointerEvent{action, position, PointerDevice::Mouse, 0}};
}

std::optional<SdlTranslation> MouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    const ScreenPoint position{static_cast<float>(motion.x), static_cast<float>(motion.y)};
    return InputEvent{PointerEvent{PointerAction::Move, position, PointerDevice::Mouse, 0}};
}

// The default stands for SDL_FINGERMOTION, the one other type that the dispatcher below sends
// here.
PointerAction FingerAction(Uint32 type) {
    switch (type) {
        case SDL_FINGERDOWN:
            return PointerAction::Down;
        case SDL_FINGERUP:
            return PointerAction::Up;
        default:
            return PointerAction::Move;
    }
}

// The mirror of the mouse check: touches that SDL imitates from a mouse are dropped, since the
// mouse events already report them.
std::optional<SdlTranslation> Finger(const SDL_TouchFingerEvent& finger, WindowSize window) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    // SDL gives finger positions as fractions of the window, so (0.5, 0.25) in a 1280 x 720 window
    // becomes (640, 180).
    const ScreenPoint position{finger.x * static_cast<float>(window.width),
                               finger.y * static_cast<float>(window.height)};
    return InputEvent{
        PointerEvent{FingerAction(finger.type), position, PointerDevice::Touch, finger.fingerId}};
}

/// Shift+Tab and Ctrl+Z (see KeyCapReleases for letting go of the modifier first).
std::optional<Key> ModifiedKey(const SDL_KeyboardEvent& keyboard) {
    // Each mask covers the left and the right modifier, and other modifiers held as well do not
    // prevent a match.
    const Uint16 mod = keyboard.keysym.mod;
    if (keyboard.keysym.sym == SDLK_TAB && (mod & KMOD_SHIFT) != 0) {
        return Key::FocusPrevious;
    }
    if (keyboard.keysym.sym == SDLK_z && (mod & KMOD_CTRL) != 0) {
        return Key::Undo;
    }
    return std::nullopt;
}

/// What each key cap does. S stays the shuffle shortcut, so of the WASD set only W, A and
/// D move; down is the arrow's alone.
constexpr std::pair<SDL_Keycode, Key> kKeyboardKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_F11, Key::Fullscreen},
    {SDLK_UP, Key::Up},         {SDLK_w, Key::Up},           {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},     {SDLK_a, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_d, Key::Right},       {SDLK_RETURN, Key::Confirm}, {SDLK_KP_ENTER, Key::Confirm},
    {SDLK_SPACE, Key::Confirm}, {SDLK_h, Key::Hint},         {SDLK_s, Key::Shuffle},
    {SDLK_t, Key::ExtraTime},   {SDLK_p, Key::Pause},        {SDLK_TAB, Key::FocusNext},
};

// Buttons not listed here produce no event. Sticks are absent because their motion arrives as axis
// events, which Gamepads handles.
constexpr std::pair<Uint8, Key> kGamepadKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_A, Key::Confirm},      {SDL_CONTROLLER_BUTTON_B, Key::Back},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Back},
};

// Scans in table order and returns the first match. The code's type must equal the table's
// exactly, as both deduce Code.
template <class Code, std::size_t N>
std::optional<Key> Lookup(const std::pair<Code, Key> (&table)[N], Code code) {
    for (const auto& [from, key] : table) {
        if (from == code) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<SdlTranslation> Keyboard(const SDL_KeyboardEvent& keyboard) {
    // Modified keys come first because Tab is also in the table: looked up directly, Shift+Tab
    // would give FocusNext.
    std::optional<Key> key = ModifiedKey(keyboard);
    if (!key) {
        key = Lookup(kKeyboardKeys, keyboard.keysym.sym);
    }
    // Auto-repeat is dropped, so a cap held down gives a single Down. This also keeps a held F11
    // from toggling fullscreen over and over.
    if (!key || keyboard.repeat != 0) {
        return std::nullopt;
    }
    const KeyAction action = keyboard.type == SDL_KEYDOWN ? KeyAction::Down : KeyAction::Up;
    return InputEvent{KeyEvent{*key, action}};
}

// The event's controller id is not passed on, so the same button on two controllers gives
// identical key events.
std::optional<SdlTranslation> GamepadButton(const SDL_ControllerButtonEvent& button) {
    const std::optional<Key> key = Lookup(kGamepadKeys, button.button);
    if (!key) {
        return std::nullopt;
    }
    const KeyAction action =
        button.type == SDL_CONTROLLERBUTTONDOWN ? KeyAction::Down : KeyAction::Up;
    return InputEvent{KeyEvent{*key, action}};
}

// Minimising pauses, while losing focus is reported separately, so a window that is visible but
// inactive does not pause from here.
std::optional<SdlTranslation> Window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return AppNotice::Pause;
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent after un-maximising; Application ignores a resume when not paused.
            return AppNotice::Resume;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppNotice::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return AppNotice::FocusGained;
        default:
            return std::nullopt;
    }
}

std::optional<SdlTranslation> Wheel(const SDL_MouseWheelEvent& wheel) {
    // Some systems report "natural" scrolling flipped; the game wants the physical turn.
    const float direction = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // A purely sideways scroll has y at 0 and gives no event. Otherwise the sign follows the
    // direction: y of 2 reported as flipped becomes -2.
    if (wheel.y == 0) {
        return std::nullopt;
    }
    return InputEvent{WheelEvent{direction * static_cast<float>(wheel.y)}};
}

}  // namespace

// The window size matters to finger events alone and must be in window coordinates, not pixels, to
// agree with the mouse positions.
std::optional<SdlTranslation> TranslateSdlEvent(const SDL_Event& event, WindowSize window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return MouseButton(event.button);
        case SDL_MOUSEMOTION:
            return MouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return Finger(event.tfinger, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Keyboard(event.key);
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return GamepadButton(event.cbutton);
        case SDL_WINDOWEVENT:
            return Window(event.window);
        // Mobile systems announce leaving and returning through these application events, which
        // map to the same notices as minimising and restoring a window.
        case SDL_APP_WILLENTERBACKGROUND:
            return AppNotice::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppNotice::Resume;
        case SDL_QUIT:
            return AppNotice::Quit;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
