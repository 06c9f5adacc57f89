/*
 * Keeps a table of open controllers and turns left-stick motion into direction-key events. Handle
 * sends arrivals to Add, departures to Remove and axis motion to Move, which compares the stick's
 * new key with the one remembered for that axis and emits only the change. An arrival carries a
 * device index while the later events carry an instance id, so Add looks the id up and keys the
 * table by it.
 */
#include "engine/backend/sdl/window/Gamepads.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

/// The direction key a stick axis at `value` holds, or none near the middle.
std::optional<Key> StickKey(Uint8 axis, Sint16 value) {
    // SDL's y axis grows downwards, so a negative value there means Up. The threshold itself
    // counts: -16000 holds a key, -15999 holds none.
    const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (value <= -Gamepads::kStickThreshold) {
        return across ? Key::Left : Key::Up;
    }
    if (value >= Gamepads::kStickThreshold) {
        return across ? Key::Right : Key::Down;
    }
    return std::nullopt;
}

}  // namespace

Gamepads::Gamepads() {
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) {
        Log::Warning(std::string("no game controllers: ") + SDL_GetError());
    }
}

Gamepads::~Gamepads() {
    // Controllers are closed while their subsystem still runs, so this loop must stay ahead of the
    // quit below.
    for (const auto& [id, pad] : open) {
        SDL_GameControllerClose(pad.controller);
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool Gamepads::Handle(const SDL_Event& event, std::vector<KeyEvent>& keys) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which, keys);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Move(event.caxis, keys);
            return true;
        default:
            return false;
    }
}

void Gamepads::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("a game controller did not open: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL may announce a controller twice (at the start and as it opens): keep one.
    if (!open.emplace(id, Pad{controller, {}}).second) {
        // SDL counts opens of the same controller, so this gives back only the second one and the
        // stored pointer stays valid.
        SDL_GameControllerClose(controller);
    }
}

void Gamepads::Remove(SDL_JoystickID id, std::vector<KeyEvent>& keys) {
    const auto found = open.find(id);
    if (found == open.end()) {
        return;
    }
    // A stick held as the controller goes must not leave its key held.
    for (const std::optional<Key>& held : found->second.held) {
        if (held) {
            keys.push_back({*held, KeyAction::Up});
        }
    }
    SDL_GameControllerClose(found->second.controller);
    open.erase(found);
}

void Gamepads::Move(const SDL_ControllerAxisEvent& axis, std::vector<KeyEvent>& keys) {
    const auto found = open.find(axis.which);
    if (found == open.end() ||
        (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY)) {
        return;
    }
    // A reference into the table, so the assignment at the end is what the next motion is compared
    // with.
    std::optional<Key>& held = found->second.held[axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    const std::optional<Key> now = StickKey(axis.axis, axis.value);
    if (now == held) {
        return;
    }
    // The old key goes up before the new one goes down: an x axis jumping from -20000 to 20000
    // gives Left up, then Right down.
    if (held) {
        keys.push_back({*held, KeyAction::Up});
    }
    if (now) {
        keys.push_back({*now, KeyAction::Down});
    }
    held = now;
}

}  // namespace engine
