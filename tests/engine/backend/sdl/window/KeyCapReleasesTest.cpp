// A key cap's release matched to what its press pressed.
#include "engine/backend/sdl/window/KeyCapReleases.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

// The event is zeroed first, so fields not set here, such as the repeat flag, are 0. The keyboard
// part is returned by value and does not depend on the local event.
SDL_KeyboardEvent Cap(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event.key;
}

/// The keys a run of keyboard events gives, translated and matched, as "Key+" or "Key-".
std::vector<std::string> KeysOf(const std::vector<SDL_KeyboardEvent>& caps) {
    // One matcher serves the whole run, since it has to remember from a press what the later
    // release must let go.
    KeyCapReleases releases;
    std::vector<std::string> keys;
    for (const SDL_KeyboardEvent& cap : caps) {
        // The translation takes a whole SDL_Event, so the cap is wrapped in one again. The matcher
        // gets both the raw cap and its translation.
        SDL_Event event{};
        event.key = cap;
        const auto matched = releases.Match(cap, TranslateSdlEvent(event, {1280, 720}));
        // An empty result means that the cap gives the game nothing, so it adds no entry, as with
        // Z alone.
        if (matched) {
            // Both std::get calls throw if the result holds something other than a key event,
            // which fails the test.
            const KeyEvent key = std::get<KeyEvent>(std::get<InputEvent>(*matched));
            keys.push_back(std::to_string(static_cast<int>(key.key)) +
                           (key.action == KeyAction::Down ? "+" : "-"));
        }
    }
    return keys;
}

// Down and Up write the same form as KeysOf, so expected and actual lists can be compared
// directly.
std::string Down(Key key) {
    return std::to_string(static_cast<int>(key)) + "+";
}
std::string Up(Key key) {
    return std::to_string(static_cast<int>(key)) + "-";
}

TEST(KeyCapReleases, ACapGoesUpAsWhatItPressedWhateverTheModifiersDidMeanwhile) {
    struct Case {
        std::string name;
        std::vector<SDL_KeyboardEvent> caps;
        std::vector<std::string> keys;
    };
    // In the first three cases the modifiers differ between press and release. Tab pressed with
    // Shift is FocusPrevious, but its release without Shift would by itself read as FocusNext and
    // leave FocusPrevious held. A release with no remembered press goes through as translated.
    const Case cases[] = {
        {"Shift let go before Tab",
         {Cap(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT), Cap(SDL_KEYUP, SDLK_TAB)},
         {Down(Key::FocusPrevious), Up(Key::FocusPrevious)}},
        {"Ctrl let go before Z",
         {Cap(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL), Cap(SDL_KEYUP, SDLK_z)},
         {Down(Key::Undo), Up(Key::Undo)}},
        {"Shift pressed while Tab is down",
         {Cap(SDL_KEYDOWN, SDLK_TAB), Cap(SDL_KEYUP, SDLK_TAB, KMOD_LSHIFT)},
         {Down(Key::FocusNext), Up(Key::FocusNext)}},
        {"a plain key",
         {Cap(SDL_KEYDOWN, SDLK_h), Cap(SDL_KEYUP, SDLK_h)},
         {Down(Key::Hint), Up(Key::Hint)}},
        {"a release whose press came before", {Cap(SDL_KEYUP, SDLK_RETURN)}, {Up(Key::Confirm)}},
        {"Z alone presses nothing", {Cap(SDL_KEYDOWN, SDLK_z), Cap(SDL_KEYUP, SDLK_z)}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeysOf(c.caps), c.keys) << c.name;
    }
}

}  // namespace
}  // namespace engine
