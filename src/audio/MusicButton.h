// The music on/off switch.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

/// Holds no state: its icon shows the stored choice each time it becomes active, and a
/// toggle reads and writes the store. Its button's onClick is wired to ToggleMusic.
class MusicButton : public engine::Cloneable<MusicButton> {
  public:
    // Settings.
    engine::Image* musicIcon = nullptr;
    engine::Sprite toggleOffIcon;
    engine::Sprite toggleOnIcon;

    /// Flips music on or off. The music holder must exist.
    void ToggleMusic();

  protected:
    void OnEnable() override;
};
