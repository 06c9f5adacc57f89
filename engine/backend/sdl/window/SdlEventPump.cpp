/*
 * Empties SDL's queue, giving controller arrivals, departures and stick motion to the gamepads
 * first and translating the rest. A translated event is either a notice, which changes the
 * application's state, or input, which is pushed to Input in queue order.
 */
#include "engine/backend/sdl/window/SdlEventPump.h"

#include <SDL_events.h>

#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/backend/sdl/window/TranslateSdlEvent.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

void Notify(AppNotice notice) {
    switch (notice) {
        case AppNotice::Pause:
            Application::SetPaused(true);
            break;
        case AppNotice::Resume:
            Application::SetPaused(false);
            break;
        case AppNotice::Quit:
            Application::Quit();
            break;
        case AppNotice::FocusLost:
            Application::SetFocused(false);
            break;
        case AppNotice::FocusGained:
            Application::SetFocused(true);
            break;
    }
}

// Matches the press alone, so that releasing the key does not toggle fullscreen back.
bool IsFullscreenPress(const InputEvent& event) {
    const KeyEvent* key = std::get_if<KeyEvent>(&event);
    return key != nullptr && *key == KeyEvent{Key::Fullscreen, KeyAction::Down};
}

}  // namespace

void SdlEventPump::Pump() {
    SDL_Event event;
    std::vector<KeyEvent> stickKeys;
    while (SDL_PollEvent(&event) != 0) {
        if (gamepads.Handle(event, stickKeys)) {
            for (const KeyEvent& key : stickKeys) {
                input->Push(key);
            }
            // Handle appends to the list, so keys left here would be pushed again with the next
            // controller event.
            stickKeys.clear();
            continue;
        }
        std::optional<SdlTranslation> translated = TranslateSdlEvent(event, window->Size());
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            // Runs before the empty check because a release may translate to nothing: Z lifted
            // after Ctrl has no key of its own, yet must release Undo.
            translated = keyCaps.Match(event.key, std::move(translated));
        }
        if (!translated) {
            continue;
        }
        if (const AppNotice* notice = std::get_if<AppNotice>(&*translated)) {
            Notify(*notice);
            continue;
        }
        const InputEvent& engineEvent = std::get<InputEvent>(*translated);
        if (IsFullscreenPress(engineEvent)) {
            window->ToggleFullscreen();
        }
        input->Push(engineEvent);
    }
}

}  // namespace engine
