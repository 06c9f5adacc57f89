// The popup that holds the theme chooser.
#pragma once

#include "frames/MonoFrame.h"

/// The chooser is placed below this popup's object in the scene, so the popup needs no
/// member for it. The game is paused for as long as the popup's object is active.
class ChangeThemePopup : public MonoFrame {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};
