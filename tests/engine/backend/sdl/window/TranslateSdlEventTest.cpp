/*
 * Checks TranslateSdlEvent by feeding it hand-built SDL events and comparing the whole answer.
 * Small builders each fill in one kind of SDL_Event, two more wrap the expected engine event in
 * the optional that the function returns, and a table pairs the two sides under a readable name. A
 * single loop translates the rows against one window size, so no row depends on another and new
 * ones can go anywhere. An expected std::nullopt means that the event must be dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/sdl/window/TranslateSdlEvent.h"

namespace engine {
namespace {

constexpr WindowSize kWindow{1280, 720};

// The default `which` is an ordinary mouse. SDL_TOUCH_MOUSEID there marks an event that SDL made
// up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Takes x and y as SDL reports them for touches, as fractions of the window from 0 to 1, not
// pixels. The default touch device only has to differ from SDL_MOUSE_TOUCHID, which marks a touch
// made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks the events SDL sends while a key is held; mod holds the modifier bits,
// such as KMOD_LCTRL, at that moment.
SDL_Event SdlKey(Uint32 type, SDL_Keycode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

// Window events carry two kinds: the type is SDL_WINDOWEVENT for each of them, and what happened
// is in a second field.
SDL_Event Window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Sets the vertical turn and leaves x alone, so a y of 0 stands for a wheel without vertical
// movement.
SDL_Event Wheel(Sint32 y, Uint32 direction) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event PadButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.cbutton.type = type;
    event.cbutton.button = button;
    return event;
}

// For events that are told apart by their type alone, such as SDL_QUIT.
SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Expected positions are in window pixels, after scaling, unlike the fractions given to Finger.
// The InputEvent converts to the optional on return.
std::optional<SdlTranslation> Pointer(PointerAction action, float x, float y, PointerDevice device,
                                      int64_t id) {
    return InputEvent{PointerEvent{action, {x, y}, device, id}};
}

std::optional<SdlTranslation> Pressed(engine::Key key, KeyAction action) {
    return InputEvent{KeyEvent{key, action}};
}

// One row of the table; the name is there to be printed when the row fails.
struct Case {
    std::string name;
    SDL_Event event;
    std::optional<SdlTranslation> expected;
};

TEST(TranslateSdlEvent, TableOfEvents) {
    using enum PointerAction;
    // The rows pin down rules that are easy to break. The same press may arrive as both a mouse
    // and a touch event, so the made-up one is dropped in either direction. A finger's id passes
    // through, while the mouse reports id 0. Undo needs ctrl, on either side, both when z goes
    // down and when it is lifted. Shift turns tab from FocusNext into FocusPrevious. A flipped
    // wheel has its sign reversed, so 2 becomes -2.
    const Case cases[] = {
        {"left button down", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
         Pointer(Down, 10, 20, PointerDevice::Mouse, 0)},
        {"left button up", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40),
         Pointer(Up, 30, 40, PointerDevice::Mouse, 0)},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), std::nullopt},
        {"button made up from a touch",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
        {"mouse motion", MouseMotion(5, 6), Pointer(Move, 5, 6, PointerDevice::Mouse, 0)},
        {"motion made up from a touch", MouseMotion(5, 6, SDL_TOUCH_MOUSEID), std::nullopt},
        {"finger down scales to the window", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f),
         Pointer(Down, 640, 180, PointerDevice::Touch, 3)},
        {"finger up", Finger(SDL_FINGERUP, 4, 1.0f, 1.0f),
         Pointer(Up, 1280, 720, PointerDevice::Touch, 4)},
        {"finger motion", Finger(SDL_FINGERMOTION, 3, 0.0f, 0.5f),
         Pointer(Move, 0, 360, PointerDevice::Touch, 3)},
        {"touch made up from the mouse", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
         std::nullopt},
        {"escape down", SdlKey(SDL_KEYDOWN, SDLK_ESCAPE), Pressed(Key::Back, KeyAction::Down)},
        {"escape up", SdlKey(SDL_KEYUP, SDLK_ESCAPE), Pressed(Key::Back, KeyAction::Up)},
        {"phone back button", SdlKey(SDL_KEYDOWN, SDLK_AC_BACK),
         Pressed(Key::Back, KeyAction::Down)},
        {"F11", SdlKey(SDL_KEYDOWN, SDLK_F11), Pressed(Key::Fullscreen, KeyAction::Down)},
        {"key repeat", SdlKey(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt},
        {"other key", SdlKey(SDL_KEYDOWN, SDLK_q), std::nullopt},
        {"arrow up", SdlKey(SDL_KEYDOWN, SDLK_UP), Pressed(Key::Up, KeyAction::Down)},
        {"W is up too", SdlKey(SDL_KEYUP, SDLK_w), Pressed(Key::Up, KeyAction::Up)},
        {"arrow down", SdlKey(SDL_KEYDOWN, SDLK_DOWN), Pressed(Key::Down, KeyAction::Down)},
        {"A is left", SdlKey(SDL_KEYDOWN, SDLK_a), Pressed(Key::Left, KeyAction::Down)},
        {"D is right", SdlKey(SDL_KEYDOWN, SDLK_d), Pressed(Key::Right, KeyAction::Down)},
        {"arrow left", SdlKey(SDL_KEYDOWN, SDLK_LEFT), Pressed(Key::Left, KeyAction::Down)},
        {"arrow right", SdlKey(SDL_KEYDOWN, SDLK_RIGHT), Pressed(Key::Right, KeyAction::Down)},
        {"enter", SdlKey(SDL_KEYDOWN, SDLK_RETURN), Pressed(Key::Confirm, KeyAction::Down)},
        {"space", SdlKey(SDL_KEYUP, SDLK_SPACE), Pressed(Key::Confirm, KeyAction::Up)},
        {"S shuffles rather than moves", SdlKey(SDL_KEYDOWN, SDLK_s),
         Pressed(Key::Shuffle, KeyAction::Down)},
        {"H", SdlKey(SDL_KEYDOWN, SDLK_h), Pressed(Key::Hint, KeyAction::Down)},
        {"T", SdlKey(SDL_KEYDOWN, SDLK_t), Pressed(Key::ExtraTime, KeyAction::Down)},
        {"P", SdlKey(SDL_KEYDOWN, SDLK_p), Pressed(Key::Pause, KeyAction::Down)},
        {"tab", SdlKey(SDL_KEYDOWN, SDLK_TAB), Pressed(Key::FocusNext, KeyAction::Down)},
        {"shift+tab", SdlKey(SDL_KEYDOWN, SDLK_TAB, 0, KMOD_LSHIFT),
         Pressed(Key::FocusPrevious, KeyAction::Down)},
        {"ctrl+z", SdlKey(SDL_KEYDOWN, SDLK_z, 0, KMOD_RCTRL), Pressed(Key::Undo, KeyAction::Down)},
        {"z alone", SdlKey(SDL_KEYDOWN, SDLK_z), std::nullopt},
        {"ctrl+z lifted", SdlKey(SDL_KEYUP, SDLK_z, 0, KMOD_LCTRL),
         Pressed(Key::Undo, KeyAction::Up)},
        {"d-pad up", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP),
         Pressed(Key::Up, KeyAction::Down)},
        {"pad's back button up", PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_BACK),
         Pressed(Key::Back, KeyAction::Up)},
        {"pad's X", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), std::nullopt},
        {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), AppNotice::Pause},
        {"restored", Window(SDL_WINDOWEVENT_RESTORED), AppNotice::Resume},
        {"resized", Window(SDL_WINDOWEVENT_RESIZED), std::nullopt},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), AppNotice::FocusLost},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), AppNotice::FocusGained},
        {"phone to background", Plain(SDL_APP_WILLENTERBACKGROUND), AppNotice::Pause},
        {"phone to foreground", Plain(SDL_APP_DIDENTERFOREGROUND), AppNotice::Resume},
        {"window closed", Plain(SDL_QUIT), AppNotice::Quit},
        {"wheel turned away", Wheel(2, SDL_MOUSEWHEEL_NORMAL), InputEvent{WheelEvent{2.0f}}},
        {"wheel reported flipped", Wheel(2, SDL_MOUSEWHEEL_FLIPPED), InputEvent{WheelEvent{-2.0f}}},
        {"wheel turned sideways only", Wheel(0, SDL_MOUSEWHEEL_NORMAL), std::nullopt},
    };
    for (const Case& c : cases) {
        // Positions are compared exactly, which works because the fractions used, 0, 0.25, 0.5 and
        // 1, give whole pixels without rounding. EXPECT rather than ASSERT lets the remaining rows
        // run after a failure.
        EXPECT_EQ(TranslateSdlEvent(c.event, kWindow), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace engine
