#include "engine/backend/sdl/window/Gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/window/TranslateSdlEvent.h"

namespace engine {
namespace {

/// Every key the waiting events give: the pads' own (stick) and the translated buttons.
std::vector<KeyEvent> DrainPadKeys(Gamepads& pads) {
    std::vector<KeyEvent> keys;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (pads.Handle(event, keys)) {
            continue;
        }
        const auto translated = TranslateSdlEvent(event, {1280, 720});
        if (translated && std::holds_alternative<InputEvent>(*translated)) {
            if (const auto* key = std::get_if<KeyEvent>(&std::get<InputEvent>(*translated))) {
                keys.push_back(*key);
            }
        }
    }
    return keys;
}

TEST(Gamepads, AControllerPluggedInPlaysAndUnpluggedLetsGo) {
    Gamepads pads;
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    DrainPadKeys(pads);
    ASSERT_EQ(pads.Count(), 1u);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);

    // The virtual pad is read at each update: a press and a release need one each.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickUpdate();
    EXPECT_EQ(DrainPadKeys(pads), (std::vector<KeyEvent>{{Key::Confirm, KeyAction::Down}}));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickUpdate();
    EXPECT_EQ(DrainPadKeys(pads), (std::vector<KeyEvent>{{Key::Confirm, KeyAction::Up}}));

    // A small drift holds nothing; past the threshold the stick is the left key.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -2000);
    SDL_JoystickUpdate();
    EXPECT_TRUE(DrainPadKeys(pads).empty());
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    SDL_JoystickUpdate();
    EXPECT_EQ(DrainPadKeys(pads), (std::vector<KeyEvent>{{Key::Left, KeyAction::Down}}));

    // Unplugged with the stick still pushed: the key is let go, the controller closed.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    EXPECT_EQ(DrainPadKeys(pads), (std::vector<KeyEvent>{{Key::Left, KeyAction::Up}}));
    EXPECT_EQ(pads.Count(), 0u);
}

}  // namespace
}  // namespace engine
