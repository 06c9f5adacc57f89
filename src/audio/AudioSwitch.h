// The player's on/off choice for music or sound, kept in the preference store.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

/// What the switch components share. The choice is never cached: every read goes to the
/// store, so every switch and holder agrees with it.
class AudioSwitch {
  public:
    /// Any stored value but 0 is on, and so is an absent one (a fresh installation).
    static bool IsOn(std::string_view key);
    /// Flips the choice under key: the source goes to volume 0 or 1, the store keeps the
    /// new volume as 0 or 1 and is written at once. Returns the new choice. Without a
    /// source (its holder not created yet) logs an error and changes nothing.
    static bool Toggle(std::string_view key, engine::AudioSource* source);
    /// Puts onIcon or offIcon on the icon; a missing icon is skipped.
    static void ShowIcon(engine::Image* icon, bool on, const engine::Sprite& onIcon,
                         const engine::Sprite& offIcon);
};
