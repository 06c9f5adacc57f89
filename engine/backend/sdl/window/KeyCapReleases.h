// Lets a key cap go up as the key it went down as.
#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>

#include "engine/backend/sdl/window/TranslateSdlEvent.h"

namespace engine {

/// Shift+Tab and Ctrl+Z press other keys than Tab and Z alone. A player who lets go of Shift
/// or Ctrl first lifts a plain Tab or Z, which would leave the pressed key held for good
/// (a held key takes no new press): the cap's release is made the release of what it pressed.
class KeyCapReleases {
  public:
    /// The translation of a keyboard event, its release matched to the cap's press.
    std::optional<SdlTranslation> Match(const SDL_KeyboardEvent& keyboard,
                                        std::optional<SdlTranslation> translated);

  private:
    std::map<SDL_Keycode, Key> pressed;  // caps down now, and the key each pressed
};

}  // namespace engine
