// The one place where SDL events become engine events.
#pragma once

#include <SDL_events.h>

#include <optional>
#include <variant>

#include "engine/backend/sdl/window/AppNotice.h"
#include "engine/backend/sdl/window/WindowSize.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// An SDL event as the engine sees it: input for engine::Input, or a notice for Application.
using SdlTranslation = std::variant<InputEvent, AppNotice>;

/// Translates one event; nothing for events the game does not use (other buttons, key
/// repeats, mouse events that SDL made up from touches and touches made up from the mouse).
/// Pointer positions are in window coordinates; touches, which SDL gives as fractions of
/// the window, are scaled by `window`.
std::optional<SdlTranslation> TranslateSdlEvent(const SDL_Event& event, WindowSize window);

}  // namespace engine
