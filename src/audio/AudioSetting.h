// The settings panel's pair of switches, music and sound, sharing one pair of icons.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

/// Behaves as a MusicButton and a SoundButton in one; its buttons' onClick are wired to
/// ToggleMusic and ToggleSound.
class AudioSetting : public engine::Cloneable<AudioSetting> {
  public:
    // Settings.
    engine::Image* soundIcon = nullptr;
    engine::Image* musicIcon = nullptr;
    engine::Sprite toggleOffIcon;
    engine::Sprite toggleOnIcon;

    /// Flips music on or off. The music holder must exist.
    void ToggleMusic();
    /// Flips sound effects on or off. The sound holder must exist.
    void ToggleSound();

  protected:
    void OnEnable() override;
};
