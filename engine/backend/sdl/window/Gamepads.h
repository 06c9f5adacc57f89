// The game controllers plugged in, and their left sticks as direction keys.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Opens every game controller SDL announces (those plugged in at the start come announced
/// too) and closes it when it is unplugged, so that controllers may come and go while the
/// game runs. A left stick pushed past kStickThreshold holds the direction key of its side,
/// like a d-pad, and lets it go when it comes back or turns. The buttons themselves are
/// translated by TranslateSdlEvent.
class Gamepads {
  public:
    /// Of the axis's full range (32767); a resting stick drifts well below it.
    static constexpr int kStickThreshold = 16000;

    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Takes a controller's arrival, removal or stick motion, and adds the key events the
    /// stick caused to `keys`. False, with nothing done, for every other event.
    bool Handle(const SDL_Event& event, std::vector<KeyEvent>& keys);
    /// The controllers open now.
    std::size_t Count() const { return open.size(); }

  private:
    struct Pad {
        SDL_GameController* controller;
        std::array<std::optional<Key>, 2> held;  // by stick axis: x, then y
    };

    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id, std::vector<KeyEvent>& keys);
    void Move(const SDL_ControllerAxisEvent& axis, std::vector<KeyEvent>& keys);

    bool started = false;
    std::map<SDL_JoystickID, Pad> open;
};

}  // namespace engine
