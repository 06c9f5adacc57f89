// Game controllers plugged in and out while the game runs, on SDL's virtual joystick.
#include "engine/backend/sdl/window/Gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "DummyVideo.h"
#include "engine/backend/sdl/window/SdlEventPump.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class GamepadsTest : public ::testing::Test {
  protected:
    ~GamepadsTest() override { SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS); }
    /// Lets SDL read the virtual pad, then one frame of the game's input: pump and poll.
    void Frame() {
        SDL_JoystickUpdate();
        pump.Pump();
        input.Poll();
    }

    test::DummyVideo video;
    /// The dummy driver's window never has the focus, without which SDL holds a pad's input.
    bool background = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::unique_ptr<SdlWindow> window = SdlWindow::Open("Pads", 0);
    Input input;
    SdlEventPump pump{*window, input};
};

TEST_F(GamepadsTest, AControllerPluggedInPlaysAndUnpluggedLetsGoOfItsStick) {
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Frame();
    ASSERT_EQ(pump.GamepadCount(), 1u);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Frame();
    EXPECT_TRUE(Input::KeyDown(Key::Confirm)) << "A is Confirm";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Frame();
    EXPECT_TRUE(Input::KeyUp(Key::Confirm));
    EXPECT_TRUE(Input::BackKeyDown()) << "B is the back key";

    // A small drift holds nothing; past the threshold the stick holds the left key.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -2000);
    Frame();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Frame();
    EXPECT_TRUE(Input::KeyDown(Key::Left));

    // Unplugged with the stick still pushed: the key is let go and the controller closed.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    Frame();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_EQ(pump.GamepadCount(), 0u);

    // Plugged in again, it plays again.
    const int again = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(again, 0) << SDL_GetError();
    Frame();
    EXPECT_EQ(pump.GamepadCount(), 1u);
    SDL_JoystickDetachVirtual(again);
    Frame();
}

}  // namespace
}  // namespace engine
