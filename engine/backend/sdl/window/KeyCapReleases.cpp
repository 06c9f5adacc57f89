/*
 * Remembers which key each cap's press produced and answers the cap's release with that key,
 * whatever the release itself translated to.
 */
#include "engine/backend/sdl/window/KeyCapReleases.h"

#include <variant>

namespace engine {

std::optional<SdlTranslation> KeyCapReleases::Match(const SDL_KeyboardEvent& keyboard,
                                                    std::optional<SdlTranslation> translated) {
    const SDL_Keycode cap = keyboard.keysym.sym;
    if (keyboard.type == SDL_KEYUP) {
        const auto found = pressed.find(cap);
        if (found == pressed.end()) {
            return translated;
        }
        const Key key = found->second;
        pressed.erase(found);
        return InputEvent{KeyEvent{key, KeyAction::Up}};
    }
    const InputEvent* input = translated ? std::get_if<InputEvent>(&*translated) : nullptr;
    if (const KeyEvent* key = input ? std::get_if<KeyEvent>(input) : nullptr) {
        // Shift+Tab stores FocusPrevious under Tab; if Shift lifts first, the release still
        // becomes FocusPrevious up, not FocusNext up.
        pressed[cap] = key->key;
    }
    return translated;
}

}  // namespace engine
