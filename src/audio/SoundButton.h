// The sound-effects on/off switch.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

/// Holds no state: its icon shows the stored choice each time it becomes active, and a
/// toggle reads and writes the store. Its button's onClick is wired to ToggleSound.
class SoundButton : public engine::Cloneable<SoundButton> {
  public:
    // Settings.
    engine::Image* soundIcon = nullptr;
    engine::Sprite toggleOffIcon;
    engine::Sprite toggleOnIcon;

    /// Flips sound effects on or off. The sound holder must exist.
    void ToggleSound();

  protected:
    void OnEnable() override;
};
