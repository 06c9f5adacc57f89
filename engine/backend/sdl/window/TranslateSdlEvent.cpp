#include "engine/backend/sdl/window/TranslateSdlEvent.h"

#include <SDL_gamecontroller.h>

namespace engine {

namespace {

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

std::optional<SdlTranslation> Finger(const SDL_TouchFingerEvent& finger, WindowSize window) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    const ScreenPoint position{finger.x * static_cast<float>(window.width),
                               finger.y * static_cast<float>(window.height)};
    return InputEvent{
        PointerEvent{FingerAction(finger.type), position, PointerDevice::Touch, finger.fingerId}};
}

/// Shift+Tab and Ctrl+Z. Z lifted is always Undo's release, so that letting go of Ctrl
/// first cannot leave Undo held (a held key takes no new press).
std::optional<Key> ModifiedKey(const SDL_KeyboardEvent& keyboard) {
    const Uint16 mod = keyboard.keysym.mod;
    if (keyboard.keysym.sym == SDLK_TAB && (mod & KMOD_SHIFT) != 0) {
        return Key::FocusPrevious;
    }
    if (keyboard.keysym.sym == SDLK_z && ((mod & KMOD_CTRL) != 0 || keyboard.type == SDL_KEYUP)) {
        return Key::Undo;
    }
    return std::nullopt;
}

/// S stays the shuffle shortcut, so the WASD set moves down with the arrow only.
std::optional<Key> EngineKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_F11:
            return Key::Fullscreen;
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return Key::Confirm;
        case SDLK_h:
            return Key::Hint;
        case SDLK_s:
            return Key::Shuffle;
        case SDLK_t:
            return Key::ExtraTime;
        case SDLK_p:
            return Key::Pause;
        case SDLK_TAB:
            return Key::FocusNext;
        default:
            return std::nullopt;
    }
}

std::optional<SdlTranslation> Keyboard(const SDL_KeyboardEvent& keyboard) {
    const std::optional<Key> key =
        ModifiedKey(keyboard).has_value() ? ModifiedKey(keyboard) : EngineKey(keyboard.keysym.sym);
    if (!key || keyboard.repeat != 0) {
        return std::nullopt;
    }
    const KeyAction action = keyboard.type == SDL_KEYDOWN ? KeyAction::Down : KeyAction::Up;
    return InputEvent{KeyEvent{*key, action}};
}

std::optional<Key> GamepadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

std::optional<SdlTranslation> GamepadButton(const SDL_ControllerButtonEvent& button) {
    const std::optional<Key> key = GamepadKey(button.button);
    if (!key) {
        return std::nullopt;
    }
    const KeyAction action =
        button.type == SDL_CONTROLLERBUTTONDOWN ? KeyAction::Down : KeyAction::Up;
    return InputEvent{KeyEvent{*key, action}};
}

std::optional<SdlTranslation> Window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return AppNotice::Pause;
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent after un-maximising; Application ignores a resume when not paused.
            return AppNotice::Resume;
        default:
            return std::nullopt;
    }
}

std::optional<SdlTranslation> Wheel(const SDL_MouseWheelEvent& wheel) {
    // Some systems report "natural" scrolling flipped; the game wants the physical turn.
    const float direction = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    if (wheel.y == 0) {
        return std::nullopt;
    }
    return InputEvent{WheelEvent{direction * static_cast<float>(wheel.y)}};
}

}  // namespace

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
